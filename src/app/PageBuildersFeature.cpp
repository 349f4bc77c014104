#include "PageBuildersFeature.h"

#include "CommandTable.h"
#include "InsTager.h"
#include "InterfaceLanguages.h"
#include "MainWindow.h"
#include "SlotsFeature.h"
#include "SourceEditor.h"
#include "TFormFontTag.h"
#include "TFormHrTag.h"
#include "TFormListTag.h"
#include "TFormMetaTag.h"
#include "TTableCreator.h"
#include "Workspace.h"

PageBuildersFeature::PageBuildersFeature(MainWindow &window) : QObject(&window), m_window(window)
{
    setObjectName(QStringLiteral("PageBuildersFeature"));
    CommandTable *commands = m_window.commands();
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
    Workspace *workspace = m_window.workspace();
    std::function<QString()> documentText;
    if (workspace->currentEditor())
        documentText = [workspace] {
            const SourceEditor *editor = workspace->currentEditor();
            return editor ? editor->text() : QString();
        };
    TFormMetaTag dialog(m_window.prompter(), documentText, &m_window);
    connect(&dialog, &TFormMetaTag::insertRequested, this, &PageBuildersFeature::insert);
    connect(&dialog, &TFormMetaTag::slotRequested, this, &PageBuildersFeature::toSlot3);
    dialog.exec();
    m_window.FocusEditor();
}

void PageBuildersFeature::tableClick()
{
    TTableCreator dialog(m_window.prompter(), &m_window);
    connect(&dialog, &TTableCreator::insertRequested, this, &PageBuildersFeature::insert);
    connect(&dialog, &TTableCreator::slotRequested, this, &PageBuildersFeature::toSlot3);
    dialog.exec();
    m_window.FocusEditor();
}

void PageBuildersFeature::ruleClick()
{
    TFormHrTag dialog(m_window.prompter(), m_window.settings(), &m_window);
    if (dialog.exec() == QDialog::Accepted)
        insert(dialog.tag());
    m_window.FocusEditor();
}

void PageBuildersFeature::fontClick()
{
    const SourceEditor *editor = m_window.workspace()->currentEditor();
    TFormFontTag dialog(
        m_window.prompter(), editor ? editor->selText() : QString(),
        [](int n) { return InterfaceLanguages::instance().text(n); }, &m_window);
    if (dialog.exec() == QDialog::Accepted)
        insert(dialog.text());
    m_window.FocusEditor();
}

void PageBuildersFeature::listClick()
{
    TFormListTag dialog(
        m_window.prompter(), m_window.settings(),
        [](int n) { return InterfaceLanguages::instance().text(n); }, &m_window);
    if (dialog.exec() == QDialog::Accepted)
        insert(dialog.text());
    m_window.FocusEditor();
}

void PageBuildersFeature::insert(const QString &text)
{
    if (SourceEditor *editor = m_window.workspace()->currentEditor())
        editor->replaceSelection(InsTager::editorLines(text), SourceEditor::UndoTemplate);
}

void PageBuildersFeature::toSlot3(const QString &text)
{
    if (auto *slotsFeature = m_window.findChild<SlotsFeature *>())
        slotsFeature->setSlotText(3, text);
}
