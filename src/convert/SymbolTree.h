#pragma once

#include <QList>
#include <QString>

// The fixed tree of named character entities behind the "Символы" page. It is part of the program,
// not a data file, so the page can always offer it.
namespace SymbolTree {

struct Node
{
    QString text; // a group name, or an entity reference, a blank and a description
    QList<Node> children;
};

// The seven groups in display order (the Greek group holds two sub-groups).
const QList<Node> &groups();

// What a double click or a drop inserts: the node text from its first character through the first
// ";" when it begins with "&"; empty for group nodes, which insert nothing.
QString reference(const QString &nodeText);

// The page written into the one-line preview strip when a node is selected.
QString previewHtml(const Node &node);

} // namespace SymbolTree
