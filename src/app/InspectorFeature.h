#pragma once

#include "IndentedTree.h"
#include "TagCompletion.h"

#include <QHash>
#include <QObject>

class FeatureHost;
class InspectorPage;
class QDropEvent;
class SourceEditor;

// Glue of the tag inspector: the "Инспектор" side page with the six lists of the interface
// language, node insertion by double click, menu and drag, the reference page window, the editor's
// "Проверить в инспекторе" and "Справка по тегу", and completion of tags, attributes and CSS
// while typing, from the HTML and CSS lists of the same language.
class InspectorFeature : public QObject
{
    Q_OBJECT

public:
    explicit InspectorFeature(FeatureHost &host);

    InspectorPage *page() const { return m_page; }
    const TagCompletion &completion() const { return m_completion; }

    // The folder of the current interface language's lists and pages.
    QString languageFolder() const;
    // Reads the list of the index into the tree; a missing file leaves the tree as it was.
    void LoadToInspector(int index);
    // Inserts the node's text into the current document by the insertion rule; nothing when no
    // document is open or when onlyLeaves is set.
    void SniperInspector(const QString &item, bool onlyLeaves = false);
    // "Проверить в инспекторе" and the editor's "Справка по тегу".
    void checkInInspector();
    void tagHelp();
    // Offers completion at the caret of the editor, as typing does.
    void offerCompletion(SourceEditor *editor);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildPage();
    void buildCommands();
    void reloadLanguage();
    void watchEditor(SourceEditor *editor);
    void completionChosen(SourceEditor *editor, const QString &word);
    bool lookUpSelection(QString *selection);
    void showNodePage();
    bool acceptsDrag(SourceEditor *editor, const QDropEvent *event) const;

    FeatureHost &m_host;
    InspectorPage *m_page = nullptr;
    TagCompletion m_completion;
    // Each editor's viewport, where drags arrive, to its editor.
    QHash<QObject *, SourceEditor *> m_viewports;
};
