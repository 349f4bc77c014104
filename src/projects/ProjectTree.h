#pragma once

#include "FolderScan.h"
#include "IndentedTree.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QIODevice;

// A project's file tree: nodes whose text holds up to two columns, "name;full path" for a file and
// a full folder path for a folder. Siblings are kept sorted by text. The tree is stored as an
// indented tree file (".mpr").
class ProjectTree
{
public:
    struct Node
    {
        QString text;
        Node *parent = nullptr;
        std::vector<std::unique_ptr<Node>> children;

        int row() const;
        int childCount() const { return int(children.size()); }
        Node *child(int row) const { return children[size_t(row)].get(); }
    };

    ProjectTree();

    // The invisible node above the root-level nodes.
    Node *top() const { return m_top.get(); }
    bool isEmpty() const { return m_top->children.empty(); }
    // Every node below the top.
    int count() const { return m_count; }
    void clear();

    // The text of a file node. A name cannot hold a separator and a path starts with one, so the
    // first ";/" always splits them, whatever ";" the name itself holds.
    static QString fileNodeText(const QString &name, const QString &path);
    // Column 0 ("Файл") and column 1 ("Путь к файлу") of a node text.
    static QString column(const QString &text, int column);
    // Why a text cannot be kept in the project file: it would be read back as another text (line
    // breaks, leading blanks taken for depth, characters without a Windows-1251 byte). Empty when
    // it can.
    static QString unstorableReason(const QString &text);

    // Where a node of this text goes among parent's children, and the insertion itself.
    int insertRow(const Node *parent, const QString &text) const;
    Node *add(Node *parent, const QString &text);
    // Removes the node with all nodes under it.
    void remove(Node *node);
    // Whether node may be moved under target: never a root-level node, nor onto itself or into
    // its own subtree.
    static bool canMove(const Node *node, const Node *target);
    // Moves node with its subtree under target (sorted in); false when canMove refuses.
    bool move(Node *node, Node *target);
    // Whether node lies inside the subtree of ancestor (or is it).
    static bool isWithin(const Node *node, const Node *ancestor);

    // Adds a scan with a new root of text rootText: each folder of a taken file becomes a child of
    // the new root unless some node of the tree already has that text; each file goes under the
    // first node, in tree order, whose text is its folder. Files whose node text cannot be stored
    // are left out; their paths are returned.
    QStringList addScan(const QString &rootText, const FolderScan::Result &scan);

    // The tree in depth-first order with levels, as the file keeps it, and back. fromNodes sorts
    // the siblings as the tree keeps them.
    QList<IndentedTree::Node> toNodes() const;
    void fromNodes(const QList<IndentedTree::Node> &nodes);
    // The indented tree file of this tree, as IndentedTree::write gives it for toNodes(), made
    // straight from the nodes: saving a large project copies no list of it first. write() gives
    // false with the device's error string when a write fails; save() replaces the file at path
    // as SafeWrite::writeFile does, false with the system's reason.
    [[nodiscard]] bool write(QIODevice &device) const;
    QByteArray fileBytes() const;
    [[nodiscard]] bool save(const QString &path, QString *error = nullptr) const;

    // Nodes in depth-first (display) order.
    template <typename F> void forEach(F &&f) const { forEachBelow(m_top.get(), f); }

private:
    template <typename F> static void forEachBelow(const Node *node, F &f)
    {
        for (const auto &child : node->children) {
            f(child.get());
            forEachBelow(child.get(), f);
        }
    }
    static int subtreeSize(const Node *node);
    // Adds these parentless nodes under parent, keeping the order of the tree.
    void addSorted(Node *parent, std::vector<std::unique_ptr<Node>> nodes);

    std::unique_ptr<Node> m_top;
    int m_count = 0;
};
