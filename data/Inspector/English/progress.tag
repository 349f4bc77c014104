<progress> - HTML element
=========================

The progress element represents the completion progress of a task. The progress is either
indeterminate, indicating that progress is being made but that it is not clear how much more
work remains to be done before the task is complete (e.g. because the task is waiting for a
remote host to respond), or the progress is a number in the range zero to a maximum, giving the
fraction of work that has so far been completed.

Syntax:
  <progress>...</progress>

Attributes:
  max - This attribute describes how much work the task indicated by the `progress` element
  requires. The `max` attribute, if present, must have a value greater than zero and be a valid
  floating point number. The default value is 1.
  value - This attribute specifies how much of the task that has been completed. It must be a
  valid floating point number between 0 and `max`, or between 0 and 1 if `max` is omitted. If
  there is no `value` attribute, the progress bar is indeterminate; this indicates that an
  activity is ongoing with no indication of how long it is expected to take.

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<progress>Text</progress>
