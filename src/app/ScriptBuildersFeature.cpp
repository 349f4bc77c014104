/*
 * Registers six commands with the host's command table, each of which runs a modal dialog, a file
 * chooser or a line comment on the current editor. Dialog results and Flash markup all go through
 * insert(), which replaces the selection as one template undo step and returns focus to the
 * editor. When there is no current editor, insert() does nothing. The Flash chooser's filters are
 * set once in the constructor and kept in a member between uses.
 */
#include "ScriptBuildersFeature.h"

#include "CommandTable.h"
#include "CommentLines.h"
#include "InsTager.h"
#include "InterfaceLanguages.h"
#include "FeatureHost.h"
#include "ScriptMarkup.h"
#include "SourceEditor.h"
#include "TFormAnchorTag.h"
#include "TFormJSWindow.h"
#include "TFormJSWizard.h"
#include "TFormRemTag.h"
#include "Workspace.h"

#include <QFileInfo>

ScriptBuildersFeature::ScriptBuildersFeature(FeatureHost &host) : QObject(host.window()), m_host(host)
{
    setObjectName(QStringLiteral("ScriptBuildersFeature"));
    // Each filter is a caption and a pattern joined by '|'.
    m_flashDialog.filters = {QStringLiteral("Flash - ролик (*.swf)|*.swf"),
                             QStringLiteral("Все файлы (*.*)|*")};

    CommandTable *commands = m_host.commands();
    const QString insertMenu = QStringLiteral("Вставка");
    commands->add("IAnchor", "Вставка ссылки...", QKeySequence(Qt::ALT | Qt::Key_A), insertMenu,
                  [this] { runAnchor(); });
    commands->add("IRemTag", "Вставка комментария...", QKeySequence(Qt::ALT | Qt::Key_R), insertMenu,
                  [this] { runComment(); });
    commands->add("IRemLines", "Закомментировать ", {}, insertMenu, [this] { commentOutLines(); });
    commands->add("IFlash", "Вставка Flash - ролика...", {}, insertMenu, [this] { insertFlash(); });
    // The two script builders live on the tag panel's "JavaScript" page.
    commands->add("JSWizard", "Подготовить заголовок скрипта...", {}, {}, [this] { runScriptWizard(); });
    commands->add("JSWindow", "Вставить host.open()", {}, {}, [this] { runWindowOpen(); });
}

void ScriptBuildersFeature::insert(const QString &text)
{
    SourceEditor *editor = m_host.workspace()->currentEditor();
    if (!editor)
        return;
    // The text passes through InsTager::editorLines before it replaces the selection.
    editor->replaceSelection(InsTager::editorLines(text), SourceEditor::UndoTemplate);
    // Focus goes back to the editor, since the modal dialog held it.
    m_host.FocusEditor();
}

void ScriptBuildersFeature::runWindowOpen()
{
    if (!m_host.workspace()->currentEditor())
        return;
    // The lambda lets the dialog look up interface-language texts by number.
    TFormJSWindow dialog(
        m_host.settings(), m_host.prompter(), m_host.workspace()->openDialog(),
        [](int n) { return InterfaceLanguages::instance().text(n); }, m_host.window());
    if (dialog.exec() == QDialog::Accepted)
        insert(dialog.text());
}

void ScriptBuildersFeature::runScriptWizard()
{
    if (!m_host.workspace()->currentEditor())
        return;
    TFormJSWizard dialog(m_host.prompter(), m_scriptDialog, m_host.window());
    if (dialog.exec() == QDialog::Accepted)
        insert(dialog.text());
}

void ScriptBuildersFeature::runAnchor()
{
    TFormAnchorTag dialog(m_host.settings(), m_host.prompter(), m_host.workspace()->openDialog(),
                          m_host.window());
    if (dialog.exec() == QDialog::Accepted)
        insert(dialog.text());
}

void ScriptBuildersFeature::runComment()
{
    TFormRemTag dialog(m_host.window());
    if (dialog.exec() == QDialog::Accepted)
        insert(dialog.text());
}

void ScriptBuildersFeature::commentOutLines()
{
    SourceEditor *editor = m_host.workspace()->currentEditor();
    if (!editor)
        return;
    // Commenting out works on the editor directly rather than through insert(), and then restores
    // focus the same way.
    CommentLines::commentOut(*editor);
    m_host.FocusEditor();
}

void ScriptBuildersFeature::insertFlash()
{
    // A movie chosen with no document to take it would be lost without a word.
    if (!m_host.workspace()->currentEditor())
        return;
    // Only one file may be chosen. value(0) gives an empty string when the chooser returns
    // nothing, and the check below catches that.
    m_flashDialog.multiple = false;
    const QString path = m_host.prompter().openFiles(m_flashDialog).value(0);
    if (!path.isEmpty())
        insert(ScriptMarkup::flashObject(QFileInfo(path).fileName()));
}
