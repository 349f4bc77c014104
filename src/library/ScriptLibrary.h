#pragma once

#include "IndentedTree.h"

#include <QList>
#include <QString>
#include <QStringList>

// The script library without its window: the tree of Scripts/scripts.dat (categories,
// sub-categories "Category :: Name", scripts) and the Scripts/<name>.jsl files. Every change to the
// tree is written at once; a change that cannot be written is undone in memory and reported, so
// what the tree shows is always what the file holds.
class ScriptLibrary
{
public:
    enum Level { Category = 0, SubCategory = 1, Script = 2 };

    // How an operation ended: ok, or the caption and text of the box that explains why not.
    struct Result
    {
        bool ok = true;
        QString caption;
        QString text;
        // The node the operation made or moved, -1 when none.
        qsizetype node = -1;
        static Result failed(const QString &caption, const QString &text) { return {false, caption, text, -1}; }
    };

    // folder is the Scripts folder.
    explicit ScriptLibrary(const QString &folder);

    QString folder() const { return m_folder; }
    QString treePath() const;
    QString scriptPath(const QString &name) const;

    // Reads scripts.dat; a missing file is an empty library. A damaged file keeps the nodes before
    // the damage and gives the error.
    bool load(QString *error = nullptr);

    const QList<IndentedTree::Node> &nodes() const { return m_nodes; }
    int level(qsizetype node) const { return m_nodes.value(node).level; }
    QString text(qsizetype node) const { return m_nodes.value(node).text; }
    bool isScript(qsizetype node) const;
    bool hasChildren(qsizetype node) const { return IndentedTree::hasChildren(m_nodes, node); }
    // The first node, in tree order, whose text is exactly text; -1 when none.
    qsizetype find(const QString &text) const;
    // The node's parent, -1 for a top-level node.
    qsizetype parent(qsizetype node) const;
    // The texts of every sub-category in tree order: the choices of the script windows.
    QStringList subCategories() const;

    // The text of a script's file; false with the reason when it cannot be read.
    bool readScript(const QString &name, QString *text, QString *reason = nullptr) const;

    // "Добавить категорию" and "Добавить подкатегорию".
    Result addCategory(const QString &name);
    Result addSubCategory(qsizetype category, const QString &name);
    // "Удалить категорию": only a category or sub-category without children.
    Result removeCategory(qsizetype node);

    // Whether saving a new script under name would replace a file no node names: the window asks first.
    bool orphanFileExists(const QString &name) const;
    // "Сохранить скрипт" of a new script: checks the name, writes the script's file, then adds it
    // as the last script of the sub-category and writes the tree.
    Result addScript(const QString &name, const QString &subCategory, const QString &text);
    // "Сохранить скрипт" of a script in the library: its file only.
    Result saveScript(const QString &name, const QString &text);
    // "Переименовать скрипт": the file is renamed first, the tree changes only when that worked.
    Result renameScript(qsizetype node, const QString &newName, const QString &subCategory);
    // "Удалить скрипт": the file goes first, the node only when the file is gone.
    Result removeScript(qsizetype node);

    // Why a name cannot be a script's name (empty, a separator, "..", a leading blank, or a clash
    // with another node), or empty when it can.
    QString nameRefusal(const QString &name, qsizetype ignoring = -1) const;

private:
    // Writes the tree; on failure puts back the nodes as they were before the change.
    Result commit(const QList<IndentedTree::Node> &before, qsizetype node);
    qsizetype insertLastChild(qsizetype parent, const QString &text);

    QString m_folder;
    QList<IndentedTree::Node> m_nodes;
};
