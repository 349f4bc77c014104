/*
 * Reads a palette text file into a tree of Node values, keeps only valid colour lines, and
 * upper-cases their codes so that find can compare them with an upper-cased selection. find
 * returns the child-index path of the first match by depth-first search. insertItems and insertion
 * turn a colour node into the texts the page's menu inserts.
 */
#include "PaletteTree.h"

#include <QFile>

namespace PaletteTree {

namespace {

bool isHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

// Nesting depth of a line and where its text starts.
std::pair<int, int> indentation(const QString &line)
{
    // A tab is one level and every two blanks another; an odd blank rounds down: "\t   " gives
    // depth 2, with the text starting at index 4.
    int tabs = 0;
    int blanks = 0;
    int i = 0;
    for (; i < line.size(); ++i) {
        if (line[i] == u'\t')
            ++tabs;
        else if (line[i] == u' ')
            ++blanks;
        else
            break;
    }
    return {tabs + blanks / 2, i};
}

QString nodeText(QString text)
{
    // A quoted text is returned as it is inside the quotes, blanks kept; only unquoted text loses
    // its trailing blanks. Leading blanks were already consumed as indentation.
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        return text.mid(1, text.size() - 2);
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

bool findIn(const QList<Node> &nodes, const QString &wanted, bool withHash, QList<int> &path)
{
    // Depth-first, in display order: each index is pushed before a node is tried and popped when
    // it fails, so on success path holds exactly the route to the match.
    for (int i = 0; i < nodes.size(); ++i) {
        const QString &text = nodes[i].text;
        path.append(i);
        // A colour node compares "#RRGGBB" when the selection had a hash, else just "RRGGBB"; a
        // group searches its children instead.
        if (isColor(text) ? (withHash ? text.left(7) : text.mid(1, 6)) == wanted
                          : findIn(nodes[i].children, wanted, withHash, path))
            return true;
        path.removeLast();
    }
    return false;
}

} // namespace

bool isColor(const QString &nodeText)
{
    // At least ten characters: "#", six hex digits, two blanks and a name of one character or
    // more; "#FF0000 Red" fails at index 8.
    if (nodeText.size() < 10 || nodeText[0] != u'#' || nodeText[7] != u' ' || nodeText[8] != u' ')
        return false;
    for (int i = 1; i <= 6; ++i)
        if (!isHexDigit(nodeText[i]))
            return false;
    return true;
}

QList<Node> parse(const QString &text)
{
    QList<Node> top;
    // The children of each open group, outermost first. Appending to a list only ever happens
    // after every deeper entry is dropped, so the pointers stay valid.
    QList<QList<Node> *> open;
    // Split on LF only; a CR left over from CRLF is removed next.
    for (QStringView raw : QStringView(text).split(u'\n')) {
        QString line = raw.toString();
        if (line.endsWith(u'\r'))
            line.chop(1);
        const auto [depthWanted, start] = indentation(line);
        // Blank lines and ";" lines are skipped even when indented, since the test looks past the
        // indentation.
        if (start == line.size() || line[start] == u';')
            continue;
        QString content = nodeText(line.mid(start));
        if (content.isEmpty())
            continue;
        // A "#" line that is no valid colour is dropped rather than becoming a group.
        if (content.startsWith(u'#')) {
            if (!isColor(content))
                continue;
            // Codes are compared in upper case when a selected colour is looked up.
            content.replace(1, 6, content.mid(1, 6).toUpper());
        }
        // A line can go at most one level below the deepest open group: with one group open, depth
        // 3 becomes 1.
        const int depth = std::min<int>(depthWanted, open.size());
        // Dropping the deeper entries closes every group the line is not inside.
        open.resize(depth);
        QList<Node> *siblings = depth == 0 ? &top : open.back();
        siblings->append(Node{content, {}});
        // Only groups open a level; a line indented under a colour is therefore clamped into the
        // colour's own group.
        if (!isColor(content))
            open.append(&siblings->back().children);
    }
    return top;
}

QList<Node> load(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty palette list; the caller gets no error.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parse(QString::fromUtf8(file.readAll()));
}

int colorCount(const Node &node)
{
    // Counts the node's descendants only, never the node itself; groups add their own colour
    // counts.
    int count = 0;
    for (const Node &child : node.children)
        count += isColor(child.text) ? 1 : colorCount(child);
    return count;
}

QList<int> find(const QList<Node> &nodes, const QString &selection)
{
    QList<int> path;
    // The hash decides the form of the comparison, so "ff0000" matches "#FF0000  Red" by its six
    // digits.
    const bool withHash = selection.startsWith(u'#');
    if (!findIn(nodes, selection.toUpper(), withHash, path))
        path.clear();
    return path;
}

const QList<InsertItem> &insertItems()
{
    // Built once on first use; the returned reference stays valid.
    static const QList<InsertItem> items = {
        {Insert::Code, QStringLiteral("Вставить")},
        {Insert::FontColor, QStringLiteral("Вставить как <font color>")},
        {Insert::BgColor, QStringLiteral("Вставить как bgColor")},
        {Insert::CssColor, QStringLiteral("Вставить как color: #")},
        {Insert::Name, QStringLiteral("Вставить название цвета")},
    };
    return items;
}

QString insertion(Insert kind, const QString &nodeText, const QString &selection)
{
    // The code is inserted in lower case even though the tree holds it in upper case: "#FF0000
    // Red" gives "#ff0000".
    const QString code = nodeText.left(7).toLower();
    switch (kind) {
    case Insert::Code:
        return code;
    case Insert::FontColor:
        return QStringLiteral("<font color=\"") + code + QStringLiteral("\">") + selection +
               QStringLiteral("</font>");
    case Insert::BgColor:
        return QStringLiteral("bgColor=\"") + code + u'"';
    case Insert::CssColor:
        return QStringLiteral("color: ") + code;
    case Insert::Name:
        // Skips the code and its two blanks, giving just the name, e.g. "Red".
        return nodeText.mid(9);
    }
    return {};
}

} // namespace PaletteTree
