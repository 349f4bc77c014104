scrollbar-gutter - CSS property
===============================

The scrollbar-gutter CSS property allows authors to reserve space for the scrollbar, preventing
unwanted layout changes as the content grows while also avoiding unnecessary visuals when
scrolling isn't needed.

Syntax:
  scrollbar-gutter: auto | stable && both-edges?;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { scrollbar-gutter: inherit; }
<p style="scrollbar-gutter: inherit">Text</p>
