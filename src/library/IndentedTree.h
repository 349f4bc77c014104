#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The indented tree file shared by the inspector lists, the script library index and project
// trees: Windows-1251 text, one node per line, its depth the count of leading TAB or blank
// characters. The tree is kept flat, in depth-first order, each node with its level (0 for a
// root): that order is the file's own, so reading and writing never reorder anything.
class IndentedTree
{
public:
    struct Node
    {
        int level = 0;
        QString text;
        bool operator==(const Node &) const = default;
    };

    // What reading gives: the nodes read, and the error of the line reading stopped at (empty
    // when the whole text was read). Nodes before a bad line are kept.
    struct ReadResult
    {
        QList<Node> nodes;
        QString error;
        // 1-based line number of the bad line, 0 when there is none.
        int errorLine = 0;
        bool ok() const { return error.isEmpty(); }
    };

    // Reads file bytes. CR LF, a lone CR and a lone LF each end a line; a final line end does not
    // start another node. The first line is a root whatever its indentation; a line more than one
    // level deeper than the node before it stops reading.
    static ReadResult read(const QByteArray &bytes);
    // Reads a file; a file that cannot be opened gives an error naming the system's reason.
    static ReadResult readFile(const QString &path);

    // The file bytes of a tree: one TAB per level, the text and CR LF for every node.
    static QByteArray write(const QList<Node> &nodes);
    // Writes the tree over the file atomically; false with the system's reason when it fails.
    static bool writeFile(const QString &path, const QList<Node> &nodes, QString *error = nullptr);

    // Whether the node at index has children: the next node is one level deeper.
    static bool hasChildren(const QList<Node> &nodes, qsizetype index);
    // The index just past the node's subtree.
    static qsizetype subtreeEnd(const QList<Node> &nodes, qsizetype index);
    // The indexes of the node's direct children, in order.
    static QList<qsizetype> children(const QList<Node> &nodes, qsizetype index);
};
