#pragma once

#include <QChar>
#include <QString>

// Text the user typed, made safe to stand inside a generated JavaScript string literal: it can end
// neither the literal nor the surrounding script block.
namespace JsText {

// Backslashes, the literal's own quote and line breaks get their escapes, and "</" becomes "<\/"
// so that a "</script>" in the text does not close the block.
QString literal(const QString &text, QChar quote);

// The same for a literal that itself stands in a double-quoted HTML attribute (onClick="…'…'").
QString literalInAttribute(const QString &text, QChar quote);

} // namespace JsText
