#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// Symbol set files: the national alphabets of the slots page, "*.dat" files in INI layout below the
// program's UserSymbol folder (sub-folders included). Section "General" holds SymbolName (the
// set's name in the list), Registr (1 when the set has upper- and lower-case forms) and Count;
// then one section per symbol, named 0, 1, ..., with ImageIndex, Caption, Hint, UpperSym and
// LowerSym (the texts inserted for the two cases).
//
// The files are UTF-8 (a byte-order mark is allowed), so any alphabet fits; a file that is not
// valid UTF-8 is read as Windows-1251, the encoding older sets were written in. Section and key
// names ignore case, the first of repeated keys counts, blanks around a value are dropped, and a
// value in double quotes keeps its blanks (UpperSym=" ").
namespace SymbolSets {

struct Symbol
{
    // A picture of the program's symbol list; -1 for none.
    int imageIndex = -1;
    QString caption;
    QString hint;
    QString upper;
    QString lower;
};

struct SymbolSet
{
    QString name;
    bool registr = false;
    QList<Symbol> symbols;
};

// A set found on disk, for the list: its name and where it lives.
struct Entry
{
    QString name;
    QString path;
};

// Files larger than this are no symbol sets and are not read.
constexpr qint64 kMaxFileSize = 1024 * 1024;

// The symbols numbered 0 ... Count - 1; a number whose section is missing is skipped, and a Count
// that is no whole number counts as 0.
SymbolSet parse(const QByteArray &bytes);

// Reads one file; nullopt when it cannot be read or is too large.
std::optional<SymbolSet> load(const QString &path);

// Every set below folder, in alphabetical order of the names. A set without a SymbolName is listed under its
// file name; files that cannot be read are left out.
QList<Entry> scan(const QString &folder);

// The text a symbol's button inserts: the upper-case form when the case box is enabled and on or
// when it is disabled (the set has one case only), the lower-case form when enabled and off.
QString insertion(const Symbol &symbol, bool upperCaseEnabled, bool upperCase);

// What the symbol's button shows: its caption, else the text it inserts in upper case.
QString buttonText(const Symbol &symbol);

} // namespace SymbolSets
