#pragma once

#include "IndentedTree.h"

#include <QList>
#include <QString>
#include <QStringList>

// The inspector's files and rules apart from any widget: where the six lists and the reference
// pages of an interface language lie, how a tag name is looked up in a list, which page a node has,
// and what inserting a node puts into the text.
namespace InspectorTree {

// The captions of the list selector, in the order of its indexes 0 to 5.
QStringList listCaptions();
// "html.dat" ... "asp.dat" by list index; empty outside 0 to 5.
QString listFileName(int index);

// The folder of a language's lists and pages: "Inspector/<language>", or "Inspector" itself
// when no interface language is active.
QString languageFolder(const QString &programFolder, const QString &languageName);
// The list file of an index in the language folder; empty outside 0 to 5.
QString listPath(const QString &languageFolder, int index);

// "<" + the text with ASCII letters lowered + ">": the node a selected text is looked for as.
// The text is not trimmed, so a selection with a blank finds nothing.
QString lookupKey(const QString &text);
// The first node, depth first, whose text is the key exactly; -1 when none is.
qsizetype find(const QList<IndentedTree::Node> &nodes, const QString &text);
// The message shown when the lookup of the selected text fails.
QString notFoundMessage(const QString &text);

// Whether a node stands for a tag or keyword: its text begins with "<" and ends with ">".
bool isTagNode(const QString &nodeText);
// The name of a tag node's page (the text without its first and last character); empty for any
// other node.
QString pageName(const QString &nodeText);
// Whether a name may name a page file: not empty, no folder separators, no "..", no NUL. Names
// come from the editor's selection, so anything else is refused rather than looked for.
bool isPlainPageName(const QString &name);
// The existing page file of a name in the folder, its letter case ignored; empty when the name is
// refused or the folder has no such page.
QString pagePath(const QString &languageFolder, const QString &name);

// The text that replaces the selection when a node is inserted: the selection itself, then the
// node's text with a leading blank or without, decided by the selection and by the last
// non-blank character of the highlighter token just before the caret.
QString insertion(const QString &selection, const QString &tokenBeforeCaret, const QString &item);

} // namespace InspectorTree
