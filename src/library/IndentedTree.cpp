/*
 * Parses and writes the indented tree text and answers structural questions about the flat node
 * list. read decodes the bytes as Windows-1251, splits the lines itself and appends one node per
 * line until a line jumps more than one level. write emits the reverse, so a list read back in and
 * written out uses TABs for every indent. hasChildren, subtreeEnd and children rely only on the
 * depth-first order and the levels.
 */
#include "IndentedTree.h"

#include "Cp1251.h"
#include "SafeWrite.h"

#include <QFile>

IndentedTree::ReadResult IndentedTree::read(const QByteArray &bytes)
{
    ReadResult result;
    const QString text = Cp1251::decode(bytes);
    const qsizetype size = text.size();
    qsizetype pos = 0;
    int lineNumber = 0;
    while (pos < size) {
        qsizetype end = pos;
        while (end < size && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        const QStringView line = QStringView(text).mid(pos, end - pos);
        pos = end;
        if (pos < size)
            pos += (text[pos] == u'\r' && pos + 1 < size && text[pos + 1] == u'\n') ? 2 : 1;
        ++lineNumber;

        int depth = 0;
        while (depth < line.size() && (line[depth] == u'\t' || line[depth] == u' '))
            ++depth;
        Node node{depth, line.mid(depth).toString()};
        if (result.nodes.isEmpty()) {
            node.level = 0;
        } else if (depth > result.nodes.constLast().level + 1) {
            result.error = QStringLiteral("Invalid level (%1) for item \"%2\"").arg(depth).arg(node.text);
            result.errorLine = lineNumber;
            break;
        }
        result.nodes.append(std::move(node));
    }
    return result;
}

IndentedTree::ReadResult IndentedTree::readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ReadResult result;
        result.error = file.errorString();
        return result;
    }
    return read(file.readAll());
}

QByteArray IndentedTree::write(const QList<Node> &nodes)
{
    qsizetype size = 0;
    for (const Node &node : nodes)
        size += node.level + node.text.size() + 2;
    QByteArray out;
    // One byte per character and per level, plus CR LF, since Windows-1251 is a single-byte code.
    out.reserve(size);
    for (const Node &node : nodes) {
        out.append(node.level, '\t');
        Cp1251::encodeAppend(out, node.text);
        out.append("\r\n", 2);
    }
    return out;
}

bool IndentedTree::writeFile(const QString &path, const QList<Node> &nodes, QString *error)
{
    return SafeWrite::writeFile(path, write(nodes), error);
}

bool IndentedTree::hasChildren(const QList<Node> &nodes, qsizetype index)
{
    // An index of -1 and the last node both give false.
    return index >= 0 && index + 1 < nodes.size() && nodes[index + 1].level > nodes[index].level;
}

qsizetype IndentedTree::subtreeEnd(const QList<Node> &nodes, qsizetype index)
{
    // For levels 0, 1, 2, 1, 0 the subtree of node 0 ends at 4, and children(0) gives 1 and 3.
    qsizetype end = index + 1;
    while (end < nodes.size() && nodes[end].level > nodes[index].level)
        ++end;
    return end;
}

QList<qsizetype> IndentedTree::children(const QList<Node> &nodes, qsizetype index)
{
    QList<qsizetype> result;
    const qsizetype end = subtreeEnd(nodes, index);
    for (qsizetype i = index + 1; i < end; ++i)
        if (nodes[i].level == nodes[index].level + 1)
            result.append(i);
    return result;
}
