/*
 * Asks for a web address in an editable combo box whose list is the history given by setHistory.
 * "Открыть..." calls the chooseFile callback and puts the chosen path into the box. address()
 * reads back the box's text after ask() returns true.
 */
#include "OpenWebDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

OpenWebDialog::OpenWebDialog(std::function<QString()> chooseFile, QWidget *parent)
    : QDialog(parent), m_chooseFile(std::move(chooseFile)), m_address(new QComboBox(this))
{
    setObjectName(QStringLiteral("OpenWebDialog"));
    setWindowTitle(QStringLiteral("Открыть как Web"));
    m_address->setEditable(true);
    // The history is kept by its owner; the box only shows it.
    m_address->setInsertPolicy(QComboBox::NoInsert);
    m_address->setMinimumWidth(380);

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    auto *open = new QPushButton(QStringLiteral("Открыть..."), this);
    auto *cancel = new QPushButton(QStringLiteral("Отмена"), this);
    ok->setDefault(true);
    // Only OK is a default button, so Enter in the box accepts the dialog rather than opening the
    // file chooser or cancelling.
    open->setAutoDefault(false);
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(open, &QPushButton::clicked, this, [this] {
        // A null callback or a cancelled choice leaves the typed text as it was.
        const QString file = m_chooseFile ? m_chooseFile() : QString();
        if (!file.isEmpty())
            m_address->setEditText(file);
    });

    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("URL:"), this), 0, 0);
    // The box spans the three button columns. Only column 1 stretches, so the label keeps its
    // width and OK sits at the right of the stretching column, beside the other two buttons.
    layout->addWidget(m_address, 0, 1, 1, 3);
    layout->setColumnStretch(0, 0);
    layout->setColumnStretch(1, 1);
    layout->addWidget(ok, 1, 1, Qt::AlignRight);
    layout->addWidget(open, 1, 2);
    layout->addWidget(cancel, 1, 3);
}

void OpenWebDialog::setHistory(const QStringList &addresses)
{
    m_address->clear();
    m_address->addItems(addresses);
    // addItems would leave the first address showing; clearing the edit text keeps the box blank
    // until an item is picked.
    m_address->setEditText(QString());
}

bool OpenWebDialog::ask()
{
    // Cleared on every showing, so a previous address comes back only by choosing it from the
    // list.
    m_address->setEditText(QString());
    m_address->setFocus();
    return exec() == QDialog::Accepted;
}

QString OpenWebDialog::address() const
{
    return m_address->currentText();
}
