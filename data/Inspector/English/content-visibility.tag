content-visibility - CSS property
=================================

Controls whether or not an element renders its contents at all, along with forcing a strong set
of containments, allowing user agents to potentially omit large swathes of layout and rendering
work until it becomes needed.

Syntax:
  content-visibility: visible | auto | hidden;

Values:
  visible
  auto
  hidden

Example:
p { content-visibility: visible; }
<p style="content-visibility: visible">Text</p>
