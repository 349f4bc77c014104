/*
 * Builds a page with a tool bar above a read-only SourceEditor that uses the HTML highlighter, and
 * gives it a context menu. The editor stays read-only except during load() and clear(), which lift
 * the flag for their one change and then set it again. The context menu is built afresh on each
 * request and deleted once it closes.
 */
#include "QuickViewPage.h"

#include "SourceEditor.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QVBoxLayout>
QuickViewPage::QuickViewPage(HighlighterSet *highlighters, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QuickViewPage"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_tools = new QToolBar(this);
    m_tools->setIconSize(QSize(16, 16));
    column->addWidget(m_tools);
    m_viewer = new SourceEditor(this);
    m_viewer->setObjectName(QStringLiteral("QuickViewer"));
    m_viewer->setHighlighters(highlighters);
    m_viewer->setActiveHighlighter(SourceEditor::SlotHtml);
    m_viewer->setReadOnly(true);
    // Stretch factor 1 gives the viewer all the height the tool bar leaves.
    column->addWidget(m_viewer, 1);
    // The custom policy makes the text widget emit customContextMenuRequested with pos in its own
    // coordinates, hence mapToGlobal below.
    m_viewer->textWidget()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_viewer->textWidget(), &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        QMenu *menu = createContextMenu();
        menu->exec(m_viewer->textWidget()->mapToGlobal(pos));
        // The caller owns the menu from createContextMenu, so it is deleted here once exec
        // returns; building a new one each time keeps Copy in step with the current selection.
        delete menu;
    });
}

void QuickViewPage::addTool(QAction *action)
{
    m_tools->addAction(action);
}

bool QuickViewPage::load(const QString &path, QString *error)
{
    // A read-only editor refuses every change, loading included.
    m_viewer->setReadOnly(false);
    const bool loaded = m_viewer->loadFromFile(path, error);
    // Read-only is set again whether or not the load succeeded.
    m_viewer->setReadOnly(true);
    return loaded;
}

void QuickViewPage::clear()
{
    m_viewer->setReadOnly(false);
    m_viewer->setText(QString());
    // Clearing the undo history and the modified flag leaves no step back to the old text and no
    // pending change.
    m_viewer->clearUndo();
    m_viewer->setModified(false);
    m_viewer->setReadOnly(true);
}

QMenu *QuickViewPage::createContextMenu()
{
    auto *menu = new QMenu(this);
    // Ctrl+C is the viewer's own copy key; the menu only names it.
    QAction *copy = menu->addAction(QIcon::fromTheme(QStringLiteral("edit-copy")),
                                    QStringLiteral("Копировать\tCtrl+C"), m_viewer, &SourceEditor::copy);
    copy->setObjectName(QStringLiteral("QuickViewCopy"));
    // Copy is only enabled when the viewer has a selection at the moment the menu is built.
    copy->setEnabled(m_viewer->hasSelection());
    return menu;
}
