<del> - HTML element
====================

The del element represents a removal from the document.

Syntax:
  <del>...</del>

Attributes:
  cite - A URI for a resource that explains the change (for example, meeting minutes).
  datetime - This attribute indicates the time and date of the change and must be a valid date
  string with an optional time. If the value cannot be parsed as a date with an optional time
  string, the element does not have an associated time stamp. For the format of the string
  without a time, see Format of a valid date string in Date and time formats used in HTML. The
  format of the string if it includes both date and time is covered in Format of a valid local
  date and time string in Date and time formats used in HTML.

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<del>Text</del>
