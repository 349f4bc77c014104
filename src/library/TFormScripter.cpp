/*
 * Edits one script of a ScriptLibrary in a modal window with a toolbar, name and sub-category
 * fields and a highlighted editor. startNew or startEdit sets the mode: new mode enables name and
 * category and saves through addScript, edit mode locks them and saves through saveScript. A
 * successful save switches to edit mode and emits saved, so the window stays usable for further
 * edits. The insert menu hands the text to the document or slot 3 through signals, or to the
 * clipboard.
 */
#include "TFormScripter.h"

#include "Prompter.h"
#include "ScriptLibrary.h"
#include "SourceEditor.h"

#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TFormScripter::TFormScripter(ScriptLibrary &library, Prompter &prompter, HighlighterSet *highlighters, QWidget *parent)
    : QDialog(parent), m_library(library), m_prompter(prompter)
{
    setObjectName(QStringLiteral("TFormScripter"));
    setWindowTitle(QStringLiteral("Добавление/Корректировка скрипта"));
    setModal(true);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint);
    resize(640, 480);

    auto *column = new QVBoxLayout(this);
    auto *tools = new QToolBar(this);
    column->addWidget(tools);
    QAction *saveAction = tools->addAction(QIcon::fromTheme(QStringLiteral("document-save")),
                                           QStringLiteral("Сохранить скрипт"), this, [this] { save(); });
    saveAction->setObjectName(QStringLiteral("SaveScript"));
    auto *insertMenu = new QMenu(this);
    insertMenu->addAction(QStringLiteral("Вставить скрипт в редактор"), this,
                          [this] { emit insertRequested(m_editor->text()); });
    insertMenu->addAction(QStringLiteral("Вставить скрипт в буфер обмена"), this, [this] { copyToClipboard(); });
    insertMenu->addAction(QStringLiteral("Вставить скрипт в слот №3"), this,
                          [this] { emit slotRequested(m_editor->text()); });
    QAction *insertAction = tools->addAction(QIcon::fromTheme(QStringLiteral("insert-text")),
                                             QStringLiteral("Вставить скрипт..."), this,
                                             [insertMenu] { insertMenu->exec(QCursor::pos()); });
    insertAction->setObjectName(QStringLiteral("InsertScript"));
    tools->addAction(QIcon::fromTheme(QStringLiteral("window-close")), QStringLiteral("Закрыть"), this,
                     &QDialog::reject);

    auto *group = new QGroupBox(QStringLiteral("Название и категория скрипта"), this);
    auto *row = new QHBoxLayout(group);
    m_name = new QLineEdit(group);
    m_name->setObjectName(QStringLiteral("ScriptName"));
    m_subCategory = new QComboBox(group);
    m_subCategory->setObjectName(QStringLiteral("ScriptCategory"));
    m_subCategory->addItems(m_library.subCategories());
    row->addWidget(m_name, 1);
    row->addWidget(m_subCategory, 1);
    column->addWidget(group);

    m_editor = new SourceEditor(this);
    m_editor->setObjectName(QStringLiteral("ScriptText"));
    m_editor->setHighlighters(highlighters);
    m_editor->setActiveHighlighter(SourceEditor::SlotHtml);
    column->addWidget(m_editor, 1);
    // The editor's own context menu is replaced by one limited to the clipboard actions and
    // select-all.
    m_editor->textWidget()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_editor->textWidget(), &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        QMenu menu;
        // Cut and copy are disabled without a selection; paste and select-all are offered in every
        // case.
        const bool selected = m_editor->hasSelection();
        menu.addAction(QStringLiteral("Вырезать"), m_editor, &SourceEditor::cut)->setEnabled(selected);
        menu.addAction(QStringLiteral("Копировать"), m_editor, &SourceEditor::copy)->setEnabled(selected);
        menu.addAction(QStringLiteral("Вставить"), m_editor, &SourceEditor::paste);
        menu.addAction(QStringLiteral("Выделить все"), m_editor, &SourceEditor::selectAll);
        menu.exec(m_editor->textWidget()->mapToGlobal(pos));
    });
}

void TFormScripter::setNewMode(bool on)
{
    m_newMode = on;
    m_name->setEnabled(on);
    m_subCategory->setEnabled(on);
}

void TFormScripter::startNew(const QString &text)
{
    setNewMode(true);
    m_name->clear();
    // The first sub-category is preselected, or none when the list is empty.
    m_subCategory->setCurrentIndex(m_subCategory->count() > 0 ? 0 : -1);
    m_editor->setText(text);
}

void TFormScripter::startEdit(const QString &name, const QString &subCategory, const QString &text)
{
    setNewMode(false);
    m_name->setText(name);
    // A sub-category not in the list leaves the combo box with no selection.
    m_subCategory->setCurrentIndex(m_subCategory->findText(subCategory, Qt::MatchExactly));
    m_editor->setText(text);
}

bool TFormScripter::save()
{
    const QString name = m_name->text();
    const QString text = m_editor->text();
    ScriptLibrary::Result result;
    if (m_newMode) {
        // A file no script names would be overwritten without a word otherwise.
        if (!name.trimmed().isEmpty() && m_library.orphanFileExists(name)
            && m_prompter.message(Prompter::Icon::Question, QStringLiteral("Сохранение скрипта"),
                                  QStringLiteral("Файл \"") + m_library.scriptPath(name) +
                                      QStringLiteral("\" уже существует. Заменить его?"),
                                  Prompter::Yes | Prompter::No) != Prompter::Yes)
            return false;
        // A blank name skips the overwrite question and reaches addScript as typed.
        result = m_library.addScript(name, m_subCategory->currentText(), text);
    } else {
        // Edit mode saves the text under the name shown; the sub-category is not passed.
        result = m_library.saveScript(name, text);
    }
    if (!result.ok) {
        m_prompter.error(result.caption, result.text);
        return false;
    }
    // The mode is read before setNewMode clears it, so the signal tells whether this save added
    // the script.
    const bool added = m_newMode;
    setNewMode(false);
    emit saved(name, added);
    return true;
}

void TFormScripter::copyToClipboard()
{
    // Selecting all first makes copy take the whole text; the selection remains afterwards.
    m_editor->selectAll();
    m_editor->copy();
}
