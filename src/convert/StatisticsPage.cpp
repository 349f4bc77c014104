#include "StatisticsPage.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

StatisticsPage::StatisticsPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("StatisticsPage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    auto *buttons = new QHBoxLayout;
    auto button = [&](const char *caption, const char *name, const char *icon) {
        auto *b = new QToolButton;
        b->setObjectName(QString::fromLatin1(name));
        b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
        b->setToolTip(QString::fromUtf8(caption));
        b->setText(QString::fromUtf8(caption));
        b->setAutoRaise(true);
        buttons->addWidget(b);
        return b;
    };
    m_fileButton = button("Статистика файла", "StatFileButton", "document-properties");
    QToolButton *take = button("Взять результаты статистики в...", "StatTakeButton", "edit-copy");
    QToolButton *clear = button("Очистить статистику", "StatClearButton", "edit-clear");
    buttons->addStretch();
    layout->addLayout(buttons);
    m_memo = new QPlainTextEdit;
    m_memo->setObjectName(QStringLiteral("MemoStat1"));
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(m_memo);

    m_results = new QMenu(this);
    QAction *toEditor = m_results->addAction(QStringLiteral("Вставить результаты статистики в редактор"));
    toEditor->setObjectName(QStringLiteral("StatToEditor"));
    QAction *toClipboard = m_results->addAction(QStringLiteral("Взять результаты статистики в буфер обмена"));
    toClipboard->setObjectName(QStringLiteral("StatToClipboard"));
    QAction *toSlot = m_results->addAction(QStringLiteral("Вставить результаты статистики в слот №3"));
    toSlot->setObjectName(QStringLiteral("StatToSlot3"));
    connect(toSlot, &QAction::triggered, this, [this] { emit insertIntoSlot3Requested(m_memo->toPlainText()); });

    connect(m_fileButton, &QToolButton::clicked, this, &StatisticsPage::fileStatisticsRequested);
    connect(take, &QToolButton::clicked, this, [this] { m_results->exec(QCursor::pos()); });
    connect(clear, &QToolButton::clicked, m_memo, &QPlainTextEdit::clear);
    connect(toEditor, &QAction::triggered, this, [this] { emit insertIntoEditorRequested(m_memo->toPlainText()); });
    connect(toClipboard, &QAction::triggered, this, [this] {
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

void StatisticsPage::setFileStatisticsEnabled(bool on)
{
    m_fileButton->setEnabled(on);
}
