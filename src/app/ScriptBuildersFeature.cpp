#include "ScriptBuildersFeature.h"

#include "CommandTable.h"
#include "CommentLines.h"
#include "InsTager.h"
#include "InterfaceLanguages.h"
#include "MainWindow.h"
#include "ScriptMarkup.h"
#include "SourceEditor.h"
#include "TFormAnchorTag.h"
#include "TFormJSWindow.h"
#include "TFormJSWizard.h"
#include "TFormRemTag.h"
#include "Workspace.h"

#include <QFileInfo>

ScriptBuildersFeature::ScriptBuildersFeature(MainWindow &window) : QObject(&window), m_window(window)
{
    setObjectName(QStringLiteral("ScriptBuildersFeature"));
    m_flashDialog.filters = {QStringLiteral("Flash - ролик (*.swf)|*.swf"),
                             QStringLiteral("Все файлы (*.*)|*")};

    CommandTable *commands = m_window.commands();
    const QString insertMenu = QStringLiteral("Вставка");
    commands->add("IAnchor", "Вставка ссылки...", QKeySequence(Qt::ALT | Qt::Key_A), insertMenu,
                  [this] { runAnchor(); });
    commands->add("IRemTag", "Вставка комментария...", QKeySequence(Qt::ALT | Qt::Key_R), insertMenu,
                  [this] { runComment(); });
    commands->add("IRemLines", "Закомментировать ", {}, insertMenu, [this] { commentOutLines(); });
    commands->add("IFlash", "Вставка Flash - ролика...", {}, insertMenu, [this] { insertFlash(); });
    // The two script builders live on the tag panel's "JavaScript" page.
    commands->add("JSWizard", "Подготовить заголовок скрипта...", {}, {}, [this] { runScriptWizard(); });
    commands->add("JSWindow", "Вставить window.open()", {}, {}, [this] { runWindowOpen(); });
}

void ScriptBuildersFeature::insert(const QString &text)
{
    SourceEditor *editor = m_window.workspace()->currentEditor();
    if (!editor)
        return;
    editor->replaceSelection(InsTager::editorLines(text), SourceEditor::UndoTemplate);
    m_window.FocusEditor();
}

void ScriptBuildersFeature::runWindowOpen()
{
    if (!m_window.workspace()->currentEditor())
        return;
    TFormJSWindow dialog(
        m_window.settings(), m_window.prompter(), m_window.workspace()->openDialog(),
        [](int n) { return InterfaceLanguages::instance().text(n); }, &m_window);
    if (dialog.exec() == QDialog::Accepted)
        insert(dialog.text());
}

void ScriptBuildersFeature::runScriptWizard()
{
    if (!m_window.workspace()->currentEditor())
        return;
    TFormJSWizard dialog(m_window.prompter(), m_scriptDialog, &m_window);
    if (dialog.exec() == QDialog::Accepted)
        insert(dialog.text());
}

void ScriptBuildersFeature::runAnchor()
{
    TFormAnchorTag dialog(m_window.settings(), m_window.prompter(), m_window.workspace()->openDialog(),
                          &m_window);
    if (dialog.exec() == QDialog::Accepted)
        insert(dialog.text());
}

void ScriptBuildersFeature::runComment()
{
    TFormRemTag dialog(&m_window);
    if (dialog.exec() == QDialog::Accepted)
        insert(dialog.text());
}

void ScriptBuildersFeature::commentOutLines()
{
    SourceEditor *editor = m_window.workspace()->currentEditor();
    if (!editor)
        return;
    CommentLines::commentOut(*editor);
    m_window.FocusEditor();
}

void ScriptBuildersFeature::insertFlash()
{
    // A movie chosen with no document to take it would be lost without a word.
    if (!m_window.workspace()->currentEditor())
        return;
    m_flashDialog.multiple = false;
    const QString path = m_window.prompter().openFiles(m_flashDialog).value(0);
    if (!path.isEmpty())
        insert(ScriptMarkup::flashObject(QFileInfo(path).fileName()));
}
