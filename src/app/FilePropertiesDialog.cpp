/*
 * Builds the properties window from FileProperties::describe: each label and value pair becomes a
 * form row with a selectable plain-text value, above a single close button. ShowPropertiesDialog
 * is the way in: it skips empty paths and hands the window to Qt to delete when it closes, so
 * callers keep no pointer to it.
 */
#include "FilePropertiesDialog.h"

#include "FileProperties.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FilePropertiesDialog::FilePropertiesDialog(const QString &path, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FilePropertiesDialog"));
    const QString name = QFileInfo(path).fileName();
    // A path ending in a separator, such as "/home/user/", has an empty fileName(), so the title
    // falls back to the bare caption with no trailing dash.
    setWindowTitle(name.isEmpty() ? QStringLiteral("Свойства файла")
                                  : QStringLiteral("Свойства файла - ") + name);

    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    form->setHorizontalSpacing(12);
    for (const auto &[label, value] : FileProperties::describe(path, QLocale())) {
        auto *text = new QLabel(value, this);
        // Names and paths are often wanted elsewhere: they can be selected and copied.
        text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // Plain text keeps a file name that contains "<" or "&" from being read as rich text.
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        form->addRow(label + u':', text);
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Закрыть"));
    // The only button is Close, and its rejected signal closes the window; the dialog has no
    // accepted outcome.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addWidget(buttons);
    setMinimumWidth(460);
}

void FilePropertiesDialog::ShowPropertiesDialog(const QString &path, QWidget *parent)
{
    if (path.isEmpty())
        return;
    auto *dialog = new FilePropertiesDialog(path, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}
