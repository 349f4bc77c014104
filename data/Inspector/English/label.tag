<label> - HTML element
======================

The label element represents a caption in a user interface. The caption can be associated with a
specific form control, known as the label element's labeled control, either using the for
attribute, or by putting the form control inside the label element itself.

Syntax:
  <label>...</label>

Attributes:
  for - The `id` of a labelable form-related element in the same document as the `<label>`
  element. The first element in the document with an `id` matching the value of the `for`
  attribute is the _labeled control_ for this label element, if it is a labelable element. If it
  is not labelable then the `for` attribute has no effect. If there are other elements which
  also match the `id` value, later in the document, they are not considered. **Note**: A
  `<label>` element can have both a `for` attribute and a contained control element, as long as
  the `for` attribute points to the contained control element.
  form - The `<form>` element with which the label is associated (its _form owner_). If
  specified, the value of the attribute is the `id` of a `<form>` element in the same document.
  This lets you place label elements anywhere within a document, not just as descendants of
  their form elements.

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<label>Text</label>
