border-style - CSS property
===========================

The style of the border around edges of an element.

Syntax:
  border-style: <line-style>{1,4};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-style: inherit; }
<p style="border-style: inherit">Text</p>
