/*
 * Implements the panel-page helpers: keeping tabs in a fixed order and dropping a tree node into
 * the editor.
 */
#include "PanelPages.h"

#include "SourceEditor.h"

#include <QDropEvent>
#include <QTabWidget>
namespace PanelPages {

void insertPage(QTabWidget *tabs, QWidget *page, const QString &caption, const QStringList &after)
{
    // Tabs are scanned left to right. The first tab whose caption appears in after gets the page
    // in front of it. With no match the page goes to the end.
    for (int i = 0; i < tabs->count(); ++i)
        if (after.contains(tabs->tabText(i))) {
            tabs->insertTab(i, page, caption);
            return;
        }
    tabs->addTab(page, caption);
}

void takeTreeDrop(QWidget *viewport, SourceEditor *editor, QDropEvent *event,
                  const std::function<QString()> &insertion)
{
    // The caret follows the mouse, so the drop lands where the author sees it.
    const int offset = editor->offsetAt(viewport->mapTo(editor, event->position().toPoint()));
    // A negative offset leaves the caret where it was.
    if (offset >= 0)
        editor->setSelStart(offset);
    editor->textWidget()->setFocus();
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // Drag-enter and drag-move events only get the accepted copy action. Only the real drop asks
    // insertion() for text, and an empty result inserts nothing.
    if (event->type() != QEvent::Drop)
        return;
    const QString text = insertion();
    if (!text.isEmpty())
        editor->replaceSelection(text, SourceEditor::UndoDragDrop);
}

} // namespace PanelPages
