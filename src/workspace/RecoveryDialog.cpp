/*
 * Lists the recovery records left by a crashed copy, each with a tick box, and turns the user's
 * button into a choice that offer() then carries out through RecoveryKeeper. The rows are built in
 * the order of the records, so row i and m_records[i] always describe the same record, and
 * chosen() depends on that. Recover and discard each accept the dialog with their own choice. Any
 * other way of closing it leaves the choice at Later and touches no record.
 */
#include "RecoveryDialog.h"

#include "AppStrings.h"
#include "Prompter.h"
#include "RecoveryKeeper.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// Every row starts ticked, so pressing Recover at once brings back all the texts.
RecoveryDialog::RecoveryDialog(const QList<RecoveryStore::Record> &records, QWidget *parent)
    : QDialog(parent), m_records(records), m_list(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Восстановление несохраненных текстов"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Работа программы была прервана. Эти тексты не были сохранены.\n"
                                                "Отмеченные тексты откроются как измененные документы; "
                                                "файлы на диске не меняются, пока вы их не сохраните.")));
    for (const RecoveryStore::Record &record : records) {
        auto *item = new QListWidgetItem(record.fileName + QStringLiteral("  (") +
                                         record.written.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) + u')');
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        m_list->addItem(item);
    }
    layout->addWidget(m_list);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *recover = buttons->addButton(QStringLiteral("Восстановить"), QDialogButtonBox::AcceptRole);
    QPushButton *discard = buttons->addButton(QStringLiteral("Удалить отмеченные"), QDialogButtonBox::DestructiveRole);
    // Later, Escape and closing the window all reject the dialog, and m_choice keeps its initial
    // Later.
    buttons->addButton(QStringLiteral("Позже"), QDialogButtonBox::RejectRole);
    recover->setDefault(true);
    connect(recover, &QPushButton::clicked, this, [this] {
        m_choice = Recover;
        accept();
    });
    connect(discard, &QPushButton::clicked, this, [this] {
        m_choice = Discard;
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(640, 320);
}

QList<RecoveryStore::Record> RecoveryDialog::chosen() const
{
    QList<RecoveryStore::Record> out;
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i)->checkState() == Qt::Checked)
            out << m_records.at(i);
    return out;
}

void RecoveryDialog::offer(RecoveryKeeper &keeper, Prompter &prompter, QWidget *parent)
{
    const QList<RecoveryStore::Record> records = keeper.orphans();
    if (records.isEmpty())
        return;
    RecoveryDialog dialog(records, parent);
    dialog.exec();
    // The ticks are read after exec() returns, while the dialog object is still alive on the
    // stack.
    const QList<RecoveryStore::Record> chosen = dialog.chosen();
    // Each ticked record is recovered on its own. A failure is reported, the rest continue, and
    // the failed record's file stays for the next start.
    if (dialog.choice() == Recover) {
        for (const RecoveryStore::Record &record : chosen)
            if (!keeper.recover(record))
                prompter.error(AppStrings::errorCaption(),
                               QStringLiteral("Текст файла \"") + record.fileName +
                                   QStringLiteral("\" не может быть восстановлен.\r(") + record.path + u')');
    } else if (dialog.choice() == Discard && !chosen.isEmpty() &&
               prompter.message(Prompter::Icon::Warning, AppStrings::warningCaption(),
                                QStringLiteral("Удалить отмеченные тексты без восстановления?"),
                                Prompter::Yes | Prompter::No) == Prompter::Yes) {
        // Reached only after the user confirms. With nothing ticked, no question is asked and
        // nothing is removed.
        for (const RecoveryStore::Record &record : chosen)
            keeper.discard(record);
    }
}
