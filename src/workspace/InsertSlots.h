#pragma once

#include <QString>
#include <QStringList>

// The rules of the three insert slots, apart from their widgets: the history of slots 1 and 2 and
// the repeated insertion of slot 3.
namespace InsertSlots {

// What slot 3 puts into the document, or why it puts nothing.
struct Insertion
{
    QString text;
    // The message to show instead of inserting; empty when the text is to be inserted.
    QString error;
};

// Puts text at the top of a slot's history unless the history already holds it; an empty text is
// not worth a line in the drop-down.
void remember(QStringList &history, const QString &text);

// Slot 3's text as inserted: once, or with repeat on count times (count is the field's text, a
// whole number), each copy followed by a line break when newLine is set. A count that is not a
// whole number gives the standard conversion error; one whose result would not fit in memory
// gives a message of its own rather than exhausting it.
Insertion repeated(const QString &text, bool repeat, const QString &count, bool newLine);

// The most characters a repeated insertion may produce.
constexpr qsizetype kMaxInsertion = qsizetype(64) * 1024 * 1024;

} // namespace InsertSlots
