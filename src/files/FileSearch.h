#pragma once

#include "TextFormat.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

class SearchPattern;

// Finding and replacing in one file's text, in the editor's own form (UTF-8 with LF line breaks),
// so that lines, columns and what an expression sees are what the editor would show.
namespace FileSearch {

struct Hit
{
    // 1-based line; column and length in characters of the editor (UTF-16 units), as the editor
    // selects them.
    int line = 0;
    int column = 0;
    int length = 0;
    // The line's text, cut to a readable length.
    QString lineText;
};

// One changed stretch of a replacement: the whole lines it touches, before and after.
struct Change
{
    int line = 0;
    QString before;
    QString after;
};

// A file's text as the editor would hold it, and how it is kept on disk. ok is false for a file
// that is not text (it holds zero bytes), which is neither searched nor written.
struct Text
{
    bool ok = false;
    TextFormat format;
    QByteArray utf8;
};
Text fromDisk(const QByteArray &bytes);

// Every match of pattern in text (UTF-8, LF line breaks).
QList<Hit> find(const SearchPattern &pattern, QByteArrayView text);

// text with every match replaced; changes lists what the preview shows. Unchanged text comes
// back equal when there is no match.
QByteArray replace(const SearchPattern &pattern, QByteArrayView text, QList<Change> *changes);

} // namespace FileSearch
