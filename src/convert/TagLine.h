#pragma once

#include <QString>
#include <QStringList>

// The line tool of `TFormLineTag`: wraps or numbers each selected line.
namespace TagLine {

// The window's settings under their stored names.
struct Options
{
    bool NumLinePr = false;
    bool TrimLinePr = false;
    bool EmptyLinePr = true;
    QString StartLinePr = QStringLiteral("1");
    QString BeginLinePr;
    QString EndLinePr;
};

// The 0-based lines touched by a selection, whole lines even when it starts or ends inside one; a
// selection ending at the very start of a line includes that line.
struct LineRange
{
    qsizetype first = 0;
    qsizetype last = 0;
};
LineRange lineRange(const QString &text, qsizetype selStart, qsizetype selLength);

// The rewritten lines, or an error when numbering starts from something that is not a whole
// number; the lines are checked before any is rewritten, so an error leaves all of them alone.
struct Result
{
    QStringList lines;
    QString error;
};
Result process(const Options &options, const QStringList &lines);

} // namespace TagLine
