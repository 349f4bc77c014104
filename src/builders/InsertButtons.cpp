/*
 * Builds the builders' shared row of an insert button and a cancel button, parented to the dialog,
 * with their roles driving accept() and reject().
 */
#include "InsertButtons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

QDialogButtonBox *insertButtons(QDialog *dialog, const QString &cancelCaption)
{
    auto *buttons = new QDialogButtonBox(dialog);
    QPushButton *insert = buttons->addButton(QStringLiteral("Вставить"), QDialogButtonBox::AcceptRole);
    insert->setObjectName(QStringLiteral("InsertButton"));
    // As the default, the insert button answers Enter. The object names let the buttons be found
    // by name.
    insert->setDefault(true);
    buttons->addButton(cancelCaption, QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("CancelButton"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}
