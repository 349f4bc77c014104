/*
 * A modal dialog with one plain-text box above the row that insertButtons builds with the caption
 * "Отмена"; text() wraps whatever was typed through ScriptMarkup::comment.
 */
#include "TFormRemTag.h"

#include "InsertButtons.h"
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
    // Tab moves focus on to the buttons instead of typing a tab into the comment.
    m_text->setTabChangesFocus(true);
    layout->addWidget(m_text);
    layout->addWidget(insertButtons(this, QStringLiteral("Отмена")));
    resize(400, 220);
    m_text->setFocus();
}

QString TFormRemTag::text() const
{
    return ScriptMarkup::comment(m_text->toPlainText());
}
