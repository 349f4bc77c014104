#pragma once

#include "CaretMoves.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The one-click tag snippets of the tag panel and of "Вставка › Форматирование текста". Each has a
// number: the panel's buttons are named "TagSB" + number, the menu items "IFormat" + two digits.
namespace QuickTags {

// The options of the tag panel's menu, stored as FltagPopt1 … FltagPopt4 (the fourth is the radio
// partner of alignDiv).
struct Options
{
    bool closingParagraph = false;
    bool singleReplaces = true;
    bool alignDiv = true;
};

struct Entry
{
    int number;
    // The button's hint; empty for snippets reached only from the menu.
    QString hint;
    // The caption in "Форматирование текста"; empty for snippets only on the panel.
    QString caption;
    // The default shortcut of the menu item, in portable text ("Ctrl+B").
    QString shortcut;
};

// The numbered buttons and menu items of the text, link, table and form pages and of the menu, in
// number order; numbers 14, 18, 22, 23 and 45 have actions of their own rather than a snippet.
const QList<Entry> &entries();
const Entry *entry(int number);
// The menu's items, in menu order.
QList<int> menuOrder();

// The snippet of a number with the alignment element and its closing part resolved; empty for
// numbers that have no snippet.
QString snippet(int number, const Options &options);

// "Комментарий <!-- -->": what replaces the selection.
QString comment(const QString &selection);

// "Ссылка на документ (<a href>)": the pair of tags, with "http://" or without and the target
// text (a leading blank and the attribute, or empty).
QString link(bool http, const QString &target);
// The offered targets of the link button.
QStringList linkTargets();

// "Построить таблицу...": rows of cells, each cell holding a non-breaking blank. Rows and columns
// are limited to 1 … 10, the grid's size.
QString tableGrid(int rows, int columns);

// "Стандартная таблица" and "Группа управляющих элементов (fieldset)", with the caret inside.
CaretMoves::Insertion standardTable();
CaretMoves::Insertion fieldset();

// "Специальный комментарий": the comment with the date as dd.mm.yyyy and the 24-hour time with the
// given separator between hours and minutes.
QString specialComment(const QDateTime &when, const QString &timeSeparator);

// "Вставка содержимого файла...": a text file's lines (ended by CR LF, LF or CR) as the editor's
// lines; the last line gets no line break after it.
QString fileLines(const QString &text);

} // namespace QuickTags
