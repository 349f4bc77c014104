mask-border - CSS property
==========================

The mask-border CSS property lets you create a mask along the edge of an element's border. This
property is a shorthand for mask-border-source, mask-border-slice, mask-border-width,
mask-border-outset, mask-border-repeat, and mask-border-mode. As with all shorthand properties,
any omitted sub-values will be set to their initial value.

Syntax:
  mask-border: <'mask-border-source'> || <'mask-border-slice'> [ / <'mask-border-width'>? [ / <'mask-border-outset'> ]? ]? || <'mask-border-repeat'> || <'mask-border-mode'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { mask-border: inherit; }
<p style="mask-border: inherit">Text</p>
