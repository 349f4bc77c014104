/*
 * Registers five Alt-shortcut commands in the "Вставка" menu, and each one opens a modal builder
 * dialog over the window. Results come back in two ways: the table and meta dialogs emit
 * insertRequested or slotRequested while they are open, and those are routed to insert or to
 * insert slot 3. The rule, font and list dialogs are read only after Accept. Every handler returns
 * focus to the editor once its dialog closes, whether it was accepted or cancelled.
 */
#include "PageBuildersFeature.h"

#include "CommandTable.h"
#include "InsTager.h"
#include "InterfaceLanguages.h"
#include "FeatureHost.h"
#include "SourceEditor.h"
#include "TFormFontTag.h"
#include "TFormHrTag.h"
#include "TFormListTag.h"
#include "TFormMetaTag.h"
#include "TTableCreator.h"
#include "Workspace.h"

PageBuildersFeature::PageBuildersFeature(FeatureHost &host) : QObject(host.window()), m_host(host)
{
    setObjectName(QStringLiteral("PageBuildersFeature"));
    CommandTable *commands = m_host.commands();
    const QString insertMenu = QStringLiteral("Вставка");
    commands->add("ITable", "Вставка таблицы...", QKeySequence(Qt::ALT | Qt::Key_T), insertMenu,
                  [this] { tableClick(); });
    commands->add("IFont", "Вставка текста...", QKeySequence(Qt::ALT | Qt::Key_F), insertMenu,
                  [this] { fontClick(); });
    commands->add("IList", "Вставка списка...", QKeySequence(Qt::ALT | Qt::Key_L), insertMenu,
                  [this] { listClick(); });
    commands->add("IMeta", "Вставка meta-тегов...", QKeySequence(Qt::ALT | Qt::Key_M), insertMenu,
                  [this] { metaTagsClick(); });
    commands->add("IRule", "Вставка разделителя...", QKeySequence(Qt::ALT | Qt::Key_H), insertMenu,
                  [this] { ruleClick(); });
}

void PageBuildersFeature::metaTagsClick()
{
    Workspace *workspace = m_host.workspace();
    // documentText stays empty when no editor is open as the dialog starts; otherwise it looks up
    // the current editor on each call and gives an empty string if there is none by then.
    std::function<QString()> documentText;
    if (workspace->currentEditor())
        documentText = [workspace] {
            const SourceEditor *editor = workspace->currentEditor();
            return editor ? editor->text() : QString();
        };
    TFormMetaTag dialog(m_host.prompter(), documentText, m_host.window());
    // The connections last only as long as the stack dialog, and the dialog may emit several
    // requests before it closes.
    connect(&dialog, &TFormMetaTag::insertRequested, this, &PageBuildersFeature::insert);
    connect(&dialog, &TFormMetaTag::slotRequested, this, &PageBuildersFeature::toSlot3);
    dialog.exec();
    m_host.FocusEditor();
}

void PageBuildersFeature::tableClick()
{
    TTableCreator dialog(m_host.prompter(), m_host.window());
    connect(&dialog, &TTableCreator::insertRequested, this, &PageBuildersFeature::insert);
    connect(&dialog, &TTableCreator::slotRequested, this, &PageBuildersFeature::toSlot3);
    dialog.exec();
    m_host.FocusEditor();
}

void PageBuildersFeature::ruleClick()
{
    TFormHrTag dialog(m_host.prompter(), m_host.settings(), m_host.window());
    if (dialog.exec() == QDialog::Accepted)
        insert(dialog.tag());
    m_host.FocusEditor();
}

void PageBuildersFeature::fontClick()
{
    const SourceEditor *editor = m_host.workspace()->currentEditor();
    // The dialog starts from the current selection, or from empty text when there is no editor;
    // its captions come from InterfaceLanguages by number.
    TFormFontTag dialog(
        m_host.prompter(), editor ? editor->selText() : QString(),
        [](int n) { return InterfaceLanguages::instance().text(n); }, m_host.window());
    if (dialog.exec() == QDialog::Accepted)
        insert(dialog.text());
    m_host.FocusEditor();
}

void PageBuildersFeature::listClick()
{
    TFormListTag dialog(
        m_host.prompter(), m_host.settings(),
        [](int n) { return InterfaceLanguages::instance().text(n); }, m_host.window());
    if (dialog.exec() == QDialog::Accepted)
        insert(dialog.text());
    m_host.FocusEditor();
}

void PageBuildersFeature::insert(const QString &text)
{
    // Without a current editor the text is dropped silently; otherwise it is converted by
    // InsTager::editorLines and replaces the selection with the UndoTemplate kind.
    if (SourceEditor *editor = m_host.workspace()->currentEditor())
        editor->replaceSelection(InsTager::editorLines(text), SourceEditor::UndoTemplate);
}

void PageBuildersFeature::toSlot3(const QString &text)
{
    // Slot 3 is fixed for both the table and the meta dialog.
    m_host.setSlotText(3, text);
}
