/*
 * Builds a script block from a language, an external source file name, inline content and text
 * shown when scripts are off. The source field and the content box exclude each other:
 * updateExclusion disables one side while the other holds text. options() drops the content
 * whenever a source is given.
 */
#include "TFormJSWizard.h"

#include "InsertButtons.h"
#include "Prompter.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The box height is lines times the font's line spacing plus 12 pixels; at a spacing of 16 the
// eight-line content box is 140 pixels high.
QPlainTextEdit *textBox(const char *name, int lines)
{
    auto *box = new QPlainTextEdit;
    box->setObjectName(QString::fromLatin1(name));
    // Tab moves on, as everywhere else in the dialog.
    box->setTabChangesFocus(true);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setFixedHeight(box->fontMetrics().lineSpacing() * lines + 12);
    return box;
}

} // namespace

TFormJSWizard::TFormJSWizard(Prompter &prompter, FileDialogState &scriptDialog, QWidget *parent)
    : QDialog(parent), m_prompter(prompter), m_scriptDialog(scriptDialog)
{
    setObjectName(QStringLiteral("TFormJSWizard"));
    setWindowTitle(QStringLiteral("JavaScript - Заголовок скрипта"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_language = new QComboBox;
    m_language->setObjectName(QStringLiteral("JSLanguage"));
    m_language->addItems(ScriptMarkup::languages());
    form->addRow(QStringLiteral("Language"), m_language);
    m_source = new QLineEdit;
    m_source->setObjectName(QStringLiteral("JSSource"));
    m_choose = new QPushButton(QStringLiteral("Выбрать скрипт..."));
    m_choose->setObjectName(QStringLiteral("JSChooseScript"));
    m_choose->setAutoDefault(false);
    connect(m_choose, &QPushButton::clicked, this, &TFormJSWizard::chooseScript);
    auto *sourceRow = new QHBoxLayout;
    sourceRow->addWidget(m_source, 1);
    sourceRow->addWidget(m_choose);
    form->addRow(QStringLiteral("Source"), sourceRow);
    layout->addLayout(form);

    m_content = textBox("JSContent", 8);
    m_noScript = textBox("JSNoScript", 3);
    // Captions are UTF-8 byte strings, so fromUtf8 is needed to keep the Cyrillic text.
    for (const auto &[caption, box] :
         {std::pair{"Содержимое", m_content}, std::pair{"Текст при отключенном скрипте", m_noScript}}) {
        layout->addWidget(new QLabel(QString::fromUtf8(caption)));
        layout->addWidget(box);
    }
    // textChanged also fires on setText, so a script picked through chooseScript disables the
    // content box as well.
    connect(m_source, &QLineEdit::textChanged, this, &TFormJSWizard::updateExclusion);
    connect(m_content, &QPlainTextEdit::textChanged, this, &TFormJSWizard::updateExclusion);

    layout->addWidget(insertButtons(this, QStringLiteral("Отменить")));
    // The width is fixed at 480 and the height follows the layout.
    resize(480, sizeHint().height());
    m_language->setFocus();
}

ScriptMarkup::BlockOptions TFormJSWizard::options() const
{
    ScriptMarkup::BlockOptions o;
    o.language = m_language->currentText();
    o.source = m_source->text();
    // A script element with a source carries no inline content, so any content text is left out.
    if (o.source.isEmpty())
        o.content = m_content->toPlainText();
    o.noScript = m_noScript->toPlainText();
    return o;
}

void TFormJSWizard::chooseScript()
{
    m_scriptDialog.multiple = false;
    // Each choice resets the filter list to scripts only and selects that one filter.
    m_scriptDialog.filters = {QStringLiteral("JavaScript, VBScript|*.js;*.vbs")};
    m_scriptDialog.selectedFilter = 0;
    const QString path = m_prompter.openFiles(m_scriptDialog).value(0);
    if (!path.isEmpty())
        m_source->setText(QFileInfo(path).fileName());
}

void TFormJSWizard::updateExclusion()
{
    // Text on either side disables the other side; with both empty, both are enabled.
    const bool source = !m_source->text().isEmpty();
    const bool content = !m_content->toPlainText().isEmpty();
    m_source->setEnabled(!content);
    m_choose->setEnabled(!content);
    m_content->setEnabled(!source);
}
