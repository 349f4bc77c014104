#pragma once

#include <QWidget>

class HighlighterSet;
class QAction;
class QMenu;
class QToolBar;
class SourceEditor;

// The page "Быстрый просмотр": a read-only editor, tied to no document, that shows a file as the
// documents' editors would, with the page's buttons above it.
class QuickViewPage : public QWidget
{
    Q_OBJECT

public:
    QuickViewPage(HighlighterSet *highlighters, QWidget *parent = nullptr);

    SourceEditor *viewer() const { return m_viewer; }
    // The page's buttons are commands of the window; they are placed here.
    void addTool(QAction *action);
    // Shows the file; false with a reason when it cannot be read.
    bool load(const QString &path, QString *error);
    // "Очистить окно быстрого просмотра".
    void clear();
    // The viewer's context menu as it opens; the caller owns it.
    QMenu *createContextMenu();

private:
    QToolBar *m_tools;
    SourceEditor *m_viewer;
};
