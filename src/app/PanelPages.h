#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QDropEvent;
class QTabWidget;
class QWidget;
class SourceEditor;

// What the feature glue shares about the panel pages.
namespace PanelPages {

// Adds page to tabs in front of the first page named in after, so the pages keep their order
// whichever feature is installed first.
void insertPage(QTabWidget *tabs, QWidget *page, const QString &caption, const QStringList &after);

// A drag from a page's tree over the editor's viewport, already accepted by the caller: the caret
// follows the mouse, the editor takes the focus, and a drop inserts insertion() as a drag-and-drop
// step. Always a copy: the tree keeps its node.
void takeTreeDrop(QWidget *viewport, SourceEditor *editor, QDropEvent *event,
                  const std::function<QString()> &insertion);

} // namespace PanelPages
