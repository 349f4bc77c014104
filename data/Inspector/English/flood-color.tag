flood-color - CSS property
==========================

Indicates what color to use to flood the current filter primitive subregion.

Syntax:
  flood-color: <color>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { flood-color: navy; }
<p style="flood-color: navy">Text</p>
