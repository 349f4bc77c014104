hyphenate-limit-chars - CSS property
====================================

The hyphenate-limit-chars CSS property specifies the minimum word length to allow hyphenation of
words as well as the minimum number of characters before and after the hyphen.

Syntax:
  hyphenate-limit-chars: [ auto | <integer> ]{1,3};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { hyphenate-limit-chars: 2; }
<p style="hyphenate-limit-chars: 2">Text</p>
