/*
 * Shows what the clipboard holds, its text or else its image, in a read-only text view without
 * line wrapping. Every clipboard change refreshes the view while the page is visible. A change
 * seen while the page is hidden only sets m_stale, and showEvent() turns that into a single
 * refresh. The context menu empties the clipboard itself, but for saving and loading it only emits
 * saveRequested or loadRequested for the owner.
 */
#include "ClipboardPage.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// The one resource name under which the clipboard image is stored in the view's document and
// referenced by the generated HTML.
const QUrl kImage(QStringLiteral("clipboard://image"));
}

ClipboardPage::ClipboardPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ClipboardPage"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_view = new QTextEdit(this);
    m_view->setReadOnly(true);
    m_view->setLineWrapMode(QTextEdit::NoWrap);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    column->addWidget(m_view);
    connect(m_view, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        // A new menu is built for each request; exec() blocks until it closes, so deleting it
        // right after is what frees it.
        QMenu *menu = createContextMenu();
        menu->exec(m_view->viewport()->mapToGlobal(pos));
        delete menu;
    });
    // Taking the clipboard's data asks its owner for it (another program, over the display
    // connection) and lays out all of it: done while the page is seen, else when it is next shown.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        if (isVisible())
            showClipboard();
        else
            m_stale = true;
    });
}

void ClipboardPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // m_stale starts true, so the first showing reads the clipboard even when it never changed.
    if (m_stale)
        showClipboard();
}

QString ClipboardPage::shownText() const
{
    return m_view->toPlainText();
}

void ClipboardPage::showClipboard()
{
    m_stale = false;
    const QMimeData *data = QApplication::clipboard()->mimeData();
    // When the clipboard holds both text and an image, the text is shown.
    if (data && data->hasText()) {
        m_view->setPlainText(data->text());
    } else if (data && data->hasImage()) {
        // The image is registered as a document resource before the HTML that names it is set, so
        // the img tag resolves to the clipboard's image.
        m_view->document()->addResource(QTextDocument::ImageResource, kImage, data->imageData());
        m_view->setHtml(QStringLiteral("<img src=\"%1\">").arg(kImage.toString()));
    } else {
        // No data, or data with neither text nor an image, leaves the view empty.
        m_view->clear();
    }
}

QMenu *ClipboardPage::createContextMenu()
{
    auto *menu = new QMenu(this);
    menu->addAction(QIcon::fromTheme(QStringLiteral("edit-clear")), QStringLiteral("Очистить буфер обмена"), this,
                    [] { QApplication::clipboard()->clear(); });
    menu->addAction(QIcon::fromTheme(QStringLiteral("document-save")),
                    QStringLiteral("Сохранить содержимое буфера в файл..."), this, &ClipboardPage::saveRequested);
    menu->addAction(QIcon::fromTheme(QStringLiteral("document-open")),
                    QStringLiteral("Загрузить содержимое буфера из файла..."), this, &ClipboardPage::loadRequested);
    return menu;
}
