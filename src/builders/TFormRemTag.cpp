#include "TFormRemTag.h"

#include "ScriptMarkup.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormRemTag::TFormRemTag(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFormRemTag"));
    setWindowTitle(QStringLiteral("Вставка комментария"));
    auto *layout = new QVBoxLayout(this);
    m_text = new QPlainTextEdit;
    m_text->setObjectName(QStringLiteral("RemText"));
    m_text->setTabChangesFocus(true);
    layout->addWidget(m_text);
    auto *buttons = new QDialogButtonBox;
    QPushButton *insert = buttons->addButton(QStringLiteral("Вставить"), QDialogButtonBox::AcceptRole);
    insert->setObjectName(QStringLiteral("InsertButton"));
    insert->setDefault(true);
    buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("CancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(400, 220);
    m_text->setFocus();
}

QString TFormRemTag::text() const
{
    return ScriptMarkup::comment(m_text->toPlainText());
}
