flood-opacity - CSS property
============================

Indicates what opacity to use to flood the current filter primitive subregion.

Syntax:
  flood-opacity: <'opacity'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { flood-opacity: inherit; }
<p style="flood-opacity: inherit">Text</p>
