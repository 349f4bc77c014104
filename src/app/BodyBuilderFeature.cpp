#include "BodyBuilderFeature.h"

#include "CommandTable.h"
#include "InsTager.h"
#include "MainWindow.h"
#include "ProgramFolder.h"
#include "SlotsFeature.h"
#include "SourceEditor.h"
#include "TFormBody.h"
#include "Workspace.h"

BodyBuilderFeature::BodyBuilderFeature(MainWindow &window) : QObject(&window), m_window(window)
{
    setObjectName(QStringLiteral("BodyBuilderFeature"));
    m_window.commands()->add({QStringLiteral("IBody"),
                              QStringLiteral("Подготовка страницы..."),
                              QKeySequence(Qt::ALT | Qt::Key_B),
                              true,
                              QStringLiteral("Вставка"),
                              [this] { bodyClick(); },
                              {}});
}

void BodyBuilderFeature::bodyClick()
{
    TFormBody dialog(m_window.prompter(), m_window.settings(), ProgramFolder::path(), &m_window);
    connect(&dialog, &TFormBody::insertRequested, this, &BodyBuilderFeature::insert);
    connect(&dialog, &TFormBody::slotRequested, this, &BodyBuilderFeature::toSlot3);
    connect(&dialog, &TFormBody::undoRequested, this, &BodyBuilderFeature::undo);
    dialog.exec();
    m_window.FocusEditor();
}

void BodyBuilderFeature::insert(const QString &text)
{
    if (SourceEditor *editor = m_window.workspace()->currentEditor())
        editor->replaceSelection(InsTager::editorLines(text), SourceEditor::UndoTemplate);
}

void BodyBuilderFeature::toSlot3(const QString &text)
{
    if (auto *slotsFeature = m_window.findChild<SlotsFeature *>())
        slotsFeature->setSlotText(3, text);
}

void BodyBuilderFeature::undo()
{
    if (SourceEditor *editor = m_window.workspace()->currentEditor())
        editor->undo();
}
