#pragma once

// The editing control's own accessibility support counts the characters from the start of the text
// at every change and at every repaint after one, as soon as anything has asked for the control's
// accessible interface, and the widget kit asks for it on every accessibility event, whether or not
// an assistive tool listens. On a page of megabytes that was half of every key's cost.
//
// Installed once after the first editing control exists, this gives the controls a plain
// interface (an editable text, without the text calls) while no tool listens; once one starts,
// the plain interfaces are let go and each control gets its own full one at the next question.
namespace EditorAccessibility {

void install();
// Whether an assistive tool listens, as the activation reports last said.
bool toolListening();

} // namespace EditorAccessibility
