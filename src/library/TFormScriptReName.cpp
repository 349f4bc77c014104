/*
 * Asks for a script's new name and sub-category, prefilled from the node's text and its parent's
 * text in the library tree, and hands both to renameScript when Ok is pressed. A failed rename
 * shows the library's caption and text and keeps the dialog open; a successful one stores the node
 * the library returns and closes.
 */
#include "TFormScriptReName.h"

#include "Prompter.h"
#include "ScriptLibrary.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormScriptReName::TFormScriptReName(ScriptLibrary &library, Prompter &prompter, qsizetype node, QWidget *parent)
    : QDialog(parent), m_library(library), m_prompter(prompter), m_node(node)
{
    setObjectName(QStringLiteral("TFormScriptReName"));
    setWindowTitle(QStringLiteral("Переименовать скрипт"));
    setModal(true);

    auto *column = new QVBoxLayout(this);
    auto *group = new QGroupBox(QStringLiteral("Название и категория скрипта"), this);
    auto *fields = new QVBoxLayout(group);
    m_name = new QLineEdit(m_library.text(node), group);
    m_name->setObjectName(QStringLiteral("ScriptName"));
    m_subCategory = new QComboBox(group);
    m_subCategory->setObjectName(QStringLiteral("ScriptCategory"));
    m_subCategory->addItems(m_library.subCategories());
    // findText gives -1 when the parent's text is not among the sub-categories, which leaves the
    // combo box with no selection.
    m_subCategory->setCurrentIndex(m_subCategory->findText(m_library.text(m_library.parent(node)), Qt::MatchExactly));
    fields->addWidget(m_name);
    fields->addWidget(m_subCategory);
    column->addWidget(group);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("Ok"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("Cancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    column->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &TFormScriptReName::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Width is at least 380 while height follows the hint: a 300×150 hint becomes 380×150, a
    // 420×150 one stays as it is.
    setFixedSize(sizeHint().expandedTo(QSize(380, 0)));
}

void TFormScriptReName::accept()
{
    const ScriptLibrary::Result result = m_library.renameScript(m_node, m_name->text(), m_subCategory->currentText());
    if (!result.ok) {
        m_prompter.error(result.caption, result.text);
        return;
    }
    m_result = result.node;
    QDialog::accept();
}
