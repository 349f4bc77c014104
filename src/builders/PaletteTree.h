#pragma once

#include <QList>
#include <QString>

// The named colour palettes behind the "Палитры" page, read from a small text file the program
// ships (Colors/Palettes.txt) so that shades can be added without building anew.
//
// File format (UTF-8): one node a line; its depth is its indentation, one tab or two blanks a
// level. A colour line is "#RRGGBB", two blanks and the colour's name; any other line is a group.
// A text in double quotes is taken without them, so leading and trailing blanks survive editors
// that trim lines. Empty lines and lines starting with ";" are skipped.
namespace PaletteTree {

struct Node
{
    QString text; // a group's caption, or "#RRGGBB  name"
    QList<Node> children;
};

// True for the text of a colour node: "#", six hexadecimal digits, two blanks and a name.
bool isColor(const QString &nodeText);

// The tree of a palette file. Malformed lines never stop the reading: a colour line that is not
// "#RRGGBB  name" is skipped, a line indented deeper than its place allows joins the deepest open
// group, and a line under a colour joins that colour's group.
QList<Node> parse(const QString &text);
// The tree of the file at path; empty when it cannot be read.
QList<Node> load(const QString &path);

// Colour nodes below node, sub-groups included.
int colorCount(const Node &node);

// The first colour node, in display order, that the author's selection names: the node's first
// seven characters equal it in upper case when it starts with "#", else the node's characters
// 2-7 do. Gives the child indices from the top level down; empty when none matches.
QList<int> find(const QList<Node> &nodes, const QString &selection);

// What the tree's context menu (and a double click, as Code) puts into the document.
enum class Insert { Code, FontColor, BgColor, CssColor, Name };
struct InsertItem
{
    Insert kind;
    QString caption;
};
// The insert items in menu order.
const QList<InsertItem> &insertItems();

// The text inserted for a colour node; the selection is wrapped by FontColor only.
QString insertion(Insert kind, const QString &nodeText, const QString &selection = QString());

} // namespace PaletteTree
