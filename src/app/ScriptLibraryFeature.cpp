/*
 * Creates the script library page from the program's Scripts folder and inserts it into the side
 * panel. The page's four requests are connected to the host: insertion into the current editor,
 * slot 3, writing HTML to the web view, and bringing the page forward after a script is added. It
 * also registers a "Save as script" command that hands the current editor's selection to the page,
 * and keeps that command enabled only while a document is open.
 */
#include "ScriptLibraryFeature.h"

#include "CommandIds.h"
#include "CommandTable.h"
#include "FeatureHost.h"
#include "InsTager.h"
#include "LibraryMenus.h"
#include "PanelPages.h"
#include "ProgramFolder.h"
#include "ScriptsPage.h"
#include "SettingKeys.h"
#include "SettingsStore.h"
#include "SourceEditor.h"
#include "WebView.h"
#include "Workspace.h"

#include <QAction>
#include <QTabWidget>

ScriptLibraryFeature::ScriptLibraryFeature(FeatureHost &host)
    : QObject(host.window()), m_host(host),
      m_page(new ScriptsPage(ProgramFolder::file(QStringLiteral("Scripts")), host.prompter(), host.highlighters()))
{
    setObjectName(QStringLiteral("ScriptLibraryFeature"));
    PanelPages::insertPage(m_host.sidePages(), m_page, QStringLiteral("Скрипты"), {QStringLiteral("Статистика")});
    // The tests are lambdas, so the page asks the workspace and settings each time it needs the
    // answer rather than keeping a copy.
    m_page->setDocumentOpenTest([this] { return m_host.workspace()->CurrentEntry() != nullptr; });
    // The preview's "Разрешить выполнение скриптов" is kept in this setting.
    m_page->setScriptsAllowedTest([this] { return m_host.settings().value(Keys::OnScriptBrowser); });
    connect(m_page, &ScriptsPage::insertRequested, this, &ScriptLibraryFeature::insertIntoDocument);
    connect(m_page, &ScriptsPage::slotRequested, this, [this](const QString &text) { m_host.setSlotText(3, text); });
    connect(m_page, &ScriptsPage::runRequested, this, [this](const QString &text) { m_host.WebBrowser()->writeHtml(text); });
    connect(m_page, &ScriptsPage::scriptAdded, this, [this] { m_host.showSidePage(m_page); });

    CommandTable *commands = m_host.commands();
    QAction *save = commands->add({QStringLiteral("FSaveAsScript"), QStringLiteral("Сохранить как скрипт..."), {}, true,
                                   QStringLiteral("Файл"), [this] {
                                       SourceEditor *editor = m_host.workspace()->currentEditor();
                                       // With no current editor, an empty string is passed and the
                                       // page decides what to do with it.
                                       m_page->saveAsScript(editor ? editor->selText() : QString());
                                   },
                                   QStringLiteral("document-save-as")});
    // The command is moved in the File menu to follow FSaveAll.
    LibraryMenus::placeAfter(commands, Ids::Menu::File, save->objectName(), Ids::FSaveAll);
    m_host.addSidePanelButton(save);
    auto followDocument = [this, save] { save->setEnabled(m_host.workspace()->CurrentEntry() != nullptr); };
    connect(m_host.workspace(), &Workspace::documentCommandsUpdate, this, followDocument);
    // One call now gives the command the right state before the first documentCommandsUpdate
    // arrives.
    followDocument();
}

void ScriptLibraryFeature::insertIntoDocument(const QString &text)
{
    // With no current editor, the text is dropped.
    if (SourceEditor *editor = m_host.workspace()->currentEditor())
        editor->replaceSelection(InsTager::editorLines(text), SourceEditor::UndoTemplate);
}
