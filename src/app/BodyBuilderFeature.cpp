/*
 * Registers the IBody command (Alt+B, in the "Вставка" menu), whose handler opens the TFormBody
 * dialog modally and routes its three signals. Sent text replaces the current editor's selection
 * as a template undo step, slot text goes to the host's slot 3, and undo undoes in the current
 * editor. The dialog lives on the stack only for exec(), so its connections end with it, and focus
 * then goes back to the editor.
 */
#include "BodyBuilderFeature.h"

#include "CommandTable.h"
#include "InsTager.h"
#include "FeatureHost.h"
#include "ProgramFolder.h"
#include "SourceEditor.h"
#include "TFormBody.h"
#include "Workspace.h"

// Parented to the host's window, so the feature is destroyed together with that window.
BodyBuilderFeature::BodyBuilderFeature(FeatureHost &host) : QObject(host.window()), m_host(host)
{
    setObjectName(QStringLiteral("BodyBuilderFeature"));
    m_host.commands()->add({QStringLiteral("IBody"),
                              QStringLiteral("Подготовка страницы..."),
                              QKeySequence(Qt::ALT | Qt::Key_B),
                              true,
                              QStringLiteral("Вставка"),
                              [this] { bodyClick(); },
                              {}});
}

void BodyBuilderFeature::bodyClick()
{
    TFormBody dialog(m_host.prompter(), m_host.settings(), ProgramFolder::path(), m_host.window());
    connect(&dialog, &TFormBody::insertRequested, this, &BodyBuilderFeature::insert);
    connect(&dialog, &TFormBody::slotRequested, this, &BodyBuilderFeature::toSlot3);
    connect(&dialog, &TFormBody::undoRequested, this, &BodyBuilderFeature::undo);
    dialog.exec();
    // Runs after exec() returns, however the dialog was closed.
    m_host.FocusEditor();
}

void BodyBuilderFeature::insert(const QString &text)
{
    // With no current editor the text is silently dropped; the same holds for undo below.
    if (SourceEditor *editor = m_host.workspace()->currentEditor())
        editor->replaceSelection(InsTager::editorLines(text), SourceEditor::UndoTemplate);
}

void BodyBuilderFeature::toSlot3(const QString &text)
{
    m_host.setSlotText(3, text);
}

void BodyBuilderFeature::undo()
{
    if (SourceEditor *editor = m_host.workspace()->currentEditor())
        editor->undo();
}
