/*
 * Builds the replace dialog on top of the find dialog's shared controls by adding a replacement
 * row, a confirm option and a replace-all button. execute copies a ReplaceDialogState into the
 * controls, runs the dialog modally, then copies the controls back. The three ways the dialog can
 * close become the state's outcome: cancel, replace all, or accept.
 */
#include "TEdReplDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The dialog result "Заменить все" closes with, beside Accepted and Rejected.
constexpr int kReplaceAllResult = 8;
} // namespace

// The base constructor builds m_grid, m_optionsBox and m_buttons under help context 88, so they
// exist before this body adds to them.
TEdReplDlg::TEdReplDlg(const Context &context, QWidget *parent)
    : TEdFindDlg(context, 88, QStringLiteral("Поиск и замена текста"), parent)
{
    setObjectName(QStringLiteral("TEdReplDlg"));
    auto *label = new QLabel(QStringLiteral("Заменить на"));
    m_replace = new QComboBox;
    m_replace->setObjectName(QStringLiteral("ReplaceText"));
    m_replace->setEditable(true);
    // NoInsert keeps the list equal to the state's history; typed text stays only in the edit box,
    // and currentText reads it back.
    m_replace->setInsertPolicy(QComboBox::NoInsert);
    label->setBuddy(m_replace);
    // Row 1, directly under the search box in row 0.
    m_grid->addWidget(label, 1, 0);
    m_grid->addWidget(m_replace, 1, 1);

    m_confirm = new QCheckBox(QStringLiteral("Диалог замены"));
    m_confirm->setObjectName(QStringLiteral("Confirm"));
    m_optionsBox->addWidget(m_confirm);

    m_replaceAll = new QPushButton(QStringLiteral("Заменить все"));
    m_replaceAll->setObjectName(QStringLiteral("ReplaceAll"));
    // Focusing this button does not make it the default that Enter presses.
    m_replaceAll->setAutoDefault(false);
    // Index 1 puts it after the first entry of the button column.
    m_buttons->insertWidget(1, m_replaceAll);
    // done(8) ends exec with 8, which execute tells apart from Rejected (0) and Accepted (1).
    connect(m_replaceAll, &QPushButton::clicked, this, [this] { done(kReplaceAllResult); });
}

int TEdReplDlg::execute(ReplaceDialogState &state)
{
    showState(state);
    m_replace->clear();
    m_replace->addItems(state.replaceHistory);
    // indexOf gives -1 when the text is not in the history, which selects no item; setEditText
    // then shows the text either way.
    m_replace->setCurrentIndex(int(state.replaceHistory.indexOf(state.replaceText)));
    m_replace->setEditText(state.replaceText);
    m_confirm->setChecked(state.confirm);
    // Runs after every control is filled, so replace-all reflects the search text shown.
    updateEnabling();
    const int result = exec();
    // On cancel nothing is read back, so the state keeps what it held before.
    if (result == QDialog::Rejected) {
        state.cancel();
        return state.outcome;
    }
    readState(state);
    state.replaceText = m_replace->currentText();
    state.confirm = m_confirm->isChecked();
    if (result == kReplaceAllResult)
        state.acceptReplaceAll();
    else
        state.accept();
    return state.outcome;
}

void TEdReplDlg::updateEnabling()
{
    TEdFindDlg::updateEnabling();
    // m_replaceAll stays null until the constructor creates it, so the guard covers calls made
    // before then.
    if (m_replaceAll)
        m_replaceAll->setEnabled(FindDialogState::okEnabled(searchBoxText()));
}
