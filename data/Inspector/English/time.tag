<time> - HTML element
=====================

The time element represents its contents, along with a machine-readable form of those contents
in the datetime attribute. The kind of content is limited to various kinds of dates, times,
time-zone offsets, and durations, as described below.

Syntax:
  <time>...</time>

Attributes:
  datetime - This attribute indicates the time and/or date of the element and must be in one of
  the formats described below.

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<time>Text</time>
