/*
 * A plain-text box where generated lines collect. appendLines rewrites the whole text with the new
 * lines, after passing them through InsTager::editorLines. sendMenu builds a menu whose three
 * actions hand the current text onward, and each action's enabled state is refreshed just before
 * the menu shows.
 */
#include "ResultBox.h"

#include "InsTager.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>

ResultBox::ResultBox(QWidget *parent) : QPlainTextEdit(parent)
{
    // Tab moves focus on instead of typing a tab, and long markup lines scroll instead of
    // wrapping; the minimum height keeps six lines visible.
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setMinimumHeight(fontMetrics().lineSpacing() * 6);
}

void ResultBox::appendLines(const QString &lines)
{
    QString text = toPlainText();
    // A line break is added only when the box already holds text that does not end in one, so the
    // first batch starts on line one and no blank line appears between batches.
    if (!text.isEmpty() && !text.endsWith(u'\n'))
        text += u'\n';
    setPlainText(text + InsTager::editorLines(lines));
    // The whole text was replaced, so the caret is put back at the end, where the new lines are.
    moveCursor(QTextCursor::End);
}

QMenu *ResultBox::sendMenu(const QString &toEditor, const QString &toClipboard, const QString &toSlot)
{
    auto *menu = new QMenu(this);
    QAction *editor = menu->addAction(toEditor, this, [this] { emit insertRequested(toPlainText()); });
    QAction *clipboard =
        menu->addAction(toClipboard, this, [this] { QApplication::clipboard()->setText(toPlainText()); });
    QAction *slot = menu->addAction(toSlot, this, [this] { emit slotRequested(toPlainText()); });
    // The state is computed at show time because the author may edit the box between showings; an
    // empty or blanks-only box disables all three actions.
    connect(menu, &QMenu::aboutToShow, this, [=, this] {
        for (QAction *a : {editor, clipboard, slot})
            a->setEnabled(hasContent());
    });
    return menu;
}
