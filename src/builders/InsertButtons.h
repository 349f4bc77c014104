#pragma once

#include <QString>

class QDialog;
class QDialogButtonBox;

// The builders' button row: "Вставить" (the default, accepting the dialog) and a cancel button
// with the caption the dialog uses.
QDialogButtonBox *insertButtons(QDialog *dialog, const QString &cancelCaption);
