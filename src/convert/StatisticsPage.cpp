/*
 * Shows statistics results in an editable plain-text box and offers three actions for the side
 * panel's button row: request file statistics, take the results, and clear them. The results menu
 * sends the text to the editor or to slot 3 through signals, or copies it to the clipboard.
 * setResult() and text() set and read the box.
 */
#include "StatisticsPage.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPlainTextEdit>
#include <QVBoxLayout>

StatisticsPage::StatisticsPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("StatisticsPage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    // The three buttons live in the side panel's button row, above every page.
    auto action = [this](const char *caption, const char *name, const char *icon) {
        auto *a = new QAction(QIcon::fromTheme(QString::fromLatin1(icon)), QString::fromUtf8(caption), this);
        a->setObjectName(QString::fromLatin1(name));
        a->setToolTip(a->text());
        m_panelActions.append(a);
        return a;
    };
    m_fileAction = action("Статистика файла", "StatFileButton", "document-properties");
    m_takeAction = action("Взять результаты статистики в...", "StatTakeButton", "edit-copy");
    m_clearAction = action("Очистить статистику", "StatClearButton", "edit-clear");
    m_memo = new QPlainTextEdit;
    m_memo->setObjectName(QStringLiteral("MemoStat1"));
    // With wrapping off, each line of results stays on one row.
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(m_memo);

    m_results = new QMenu(this);
    QAction *toEditor = m_results->addAction(QStringLiteral("Вставить результаты статистики в редактор"));
    toEditor->setObjectName(QStringLiteral("StatToEditor"));
    QAction *toClipboard = m_results->addAction(QStringLiteral("Взять результаты статистики в буфер обмена"));
    toClipboard->setObjectName(QStringLiteral("StatToClipboard"));
    QAction *toSlot = m_results->addAction(QStringLiteral("Вставить результаты статистики в слот №3"));
    toSlot->setObjectName(QStringLiteral("StatToSlot3"));
    // The text is read when the item is triggered, so the signal carries the box as it is at that
    // moment.
    connect(toSlot, &QAction::triggered, this, [this] { emit insertIntoSlot3Requested(m_memo->toPlainText()); });

    connect(m_fileAction, &QAction::triggered, this, &StatisticsPage::fileStatisticsRequested);
    // The menu opens at the mouse pointer and blocks until an item is chosen or the menu is
    // dismissed.
    connect(m_takeAction, &QAction::triggered, this, [this] { m_results->exec(QCursor::pos()); });
    connect(m_clearAction, &QAction::triggered, m_memo, &QPlainTextEdit::clear);
    connect(toEditor, &QAction::triggered, this, [this] { emit insertIntoEditorRequested(m_memo->toPlainText()); });
    connect(toClipboard, &QAction::triggered, this, [this] {
        // Copying selects the whole box, so the user's selection there is replaced.
        m_memo->selectAll();
        m_memo->copy();
    });
}

void StatisticsPage::setResult(const QString &text)
{
    m_memo->setPlainText(text);
}

QString StatisticsPage::text() const
{
    return m_memo->toPlainText();
}

// Controls only the file statistics action; setShown() controls the other two.
void StatisticsPage::setFileStatisticsEnabled(bool on)
{
    m_fileAction->setEnabled(on);
}

void StatisticsPage::setShown(bool shown)
{
    m_takeAction->setEnabled(shown);
    m_clearAction->setEnabled(shown);
}
