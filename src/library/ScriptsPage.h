#pragma once

#include "ScriptLibrary.h"

#include <QWidget>

#include <functional>

class HighlighterSet;
class Prompter;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;
class SourceEditor;

// The "Скрипты" page: the library tree over a read-only viewer of the selected script, the tree's
// menu and the script windows it opens. What goes into the document, slot 3 or the preview is
// asked for through signals; the page itself never sees them.
class ScriptsPage : public QWidget
{
    Q_OBJECT

public:
    // scriptsFolder is the program's Scripts folder; the tree is read from it at once.
    ScriptsPage(const QString &scriptsFolder, Prompter &prompter, HighlighterSet *highlighters,
                QWidget *parent = nullptr);

    // What the menu's rules ask of the window: whether a document is open, and whether the
    // preview runs scripts.
    void setDocumentOpenTest(std::function<bool()> test) { m_documentOpen = std::move(test); }
    void setScriptsAllowedTest(std::function<bool()> test) { m_scriptsAllowed = std::move(test); }

    ScriptLibrary &library() { return m_library; }
    QTreeWidget *tree() const { return m_tree; }
    SourceEditor *viewer() const { return m_viewer; }
    QString viewerText() const;

    // Makes node current and loads it as a click would; -1 clears the selection.
    void selectNode(qsizetype node);
    qsizetype selectedNode() const;
    // The tree menu with its items enabled for the node selected now.
    QMenu *createTreeMenu();

    // "Сохранить как скрипт...": the script window in new mode, starting with text.
    void saveAsScript(const QString &text);
    // "Редактировать скрипт" and "Переименовать скрипт" on the selected script.
    void editScript();
    void renameScript();
    void removeScript();
    void addCategory();
    void addSubCategory();
    void removeCategory();

signals:
    // The viewer's (or the script window's) text for the document's selection, slot 3 or the preview.
    void insertRequested(const QString &text);
    void slotRequested(const QString &text);
    void runRequested(const QString &text);
    // A script was saved into the tree: the window shows this page.
    void scriptAdded();

private:
    void rebuildTree();
    void loadNode(qsizetype node);
    void setViewerText(const QString &text);
    bool usableScript() const;
    void report(const ScriptLibrary::Result &result);
    void openScripter(bool newMode, const QString &text);

    ScriptLibrary m_library;
    Prompter &m_prompter;
    HighlighterSet *m_highlighters;
    QTreeWidget *m_tree = nullptr;
    SourceEditor *m_viewer = nullptr;
    std::function<bool()> m_documentOpen;
    std::function<bool()> m_scriptsAllowed;
};
