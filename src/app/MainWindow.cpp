/*
 * Owns the workspace of open documents, the preview browser, the command table and the status
 * panels, and relays its own signals to HostEvents for the features. Start-up has two stages: the
 * constructor builds layout, commands and features, then loads settings, selects the language and
 * applies settings; deferredStartup restores the layout, reopens the session or a file, shows the
 * preview and opens files handed over by other copies. closeEvent stores the last file and the
 * session before closing documents, then collects and saves settings and highlighter files.
 */
#include "MainWindow.h"

#include "controls/IoLog.h"
#include "CommandIds.h"
#include "AppStrings.h"
#include "CommandTable.h"
#include "EditorCommands.h"
#include "FilePropertiesDialog.h"
#include "FileTabs.h"
#include "HelpWindow.h"
#include "HighlighterSet.h"
#include "InterfaceLanguages.h"
#include "NewDocuments.h"
#include "PaintWatch.h"
#include "ProgramFolder.h"
#include "RecoveryDialog.h"
#include "RecoveryKeeper.h"
#include "SettingKeys.h"
#include "SettingsStore.h"
#include "TOptForm.h"
#include "SourceEditor.h"
#include "StoredSizes.h"
#include "WebView.h"
#include "Workspace.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

MainWindow::MainWindow(SettingsStore &settings, Prompter *prompter, QWidget *parent)
    : QMainWindow(parent), m_settings(settings),
      m_ownPrompter(prompter ? nullptr : std::make_unique<QtPrompter>(this)),
      m_prompter(prompter ? *prompter : *m_ownPrompter), m_highlighters(new HighlighterSet(this))
{
    setObjectName(QStringLiteral("MainWindow"));
    m_events = new HostEvents(this);
    // Features connect to HostEvents; these relays carry the window's settingsApplied,
    // optionsChanged and documentShown to it.
    connect(this, &MainWindow::settingsApplied, m_events, &HostEvents::settingsApplied);
    connect(this, &MainWindow::optionsChanged, m_events, &HostEvents::optionsChanged);
    connect(this, &MainWindow::documentShown, m_events, &HostEvents::documentShown);
    m_workspace = new Workspace(m_settings, m_prompter, m_highlighters, this, this);
    m_workspace->enableRecovery(RecoveryStore::defaultFolder());
    m_newDocuments = std::make_unique<NewDocuments>(*m_workspace, m_prompter, m_settings, ProgramFolder::path(),
                                                    [](int n) { return InterfaceLanguages::instance().text(n); });
    m_editorCommands = new EditorCommands(*m_workspace, m_prompter, m_settings, this);
    m_browser = new WebView(this);
    m_browser->setObjectName(QStringLiteral("WebBrowser"));
    m_browser->setPrompter(&m_prompter);
    buildLayout();
    // Commands come before installFeatures, since features add their own to the table and look up
    // ones already there; default keys, tool bars and empty-menu hiding follow once every command
    // exists.
    buildCommands();
    installFeatures();
    assignFreeDefaultKeys();
    fillToolBars();
    hideEmptyMenus();

    connect(m_workspace, &Workspace::statusBarUpdate, this, &MainWindow::UpdateStatusBar);
    connect(m_workspace, &Workspace::captionUpdate, this, &MainWindow::UpdateCaption);
    connect(m_workspace, &Workspace::documentCommandsUpdate, this, &MainWindow::UpdateDocumentCommands);
    connect(m_workspace, &Workspace::showInPreview, this, &MainWindow::ShowInPreview);
    connect(m_workspace, &Workspace::focusPreviewRequested, this, &MainWindow::FocusPreview);
    connect(m_workspace->fileTabs(), &FileTabs::contextMenuAt, this, &MainWindow::showTabMenu);
    connect(m_workspace, &Workspace::currentDocumentChanged, this, &MainWindow::followCurrentDocument);
    // Each new editor refreshes the status bar on overwrite-mode changes, and on format changes
    // only while it is the one in front.
    connect(m_workspace, &Workspace::editorCreated, this, [this](SourceEditor *editor) {
        connect(editor, &SourceEditor::overwriteModeChanged, this, [this] { UpdateStatusBar(false, false); });
        connect(editor, &SourceEditor::formatChanged, this, [this, editor] {
            if (editor == m_workspace->currentEditor())
                UpdateStatusBar(false, false);
        });
    });
    connect(m_browser, &WebView::titleChanged, this, [this](const QString &title) {
        m_pageTitle = title;
        UpdateCaption();
    });
    connect(m_browser, &WebView::documentComplete, this, &MainWindow::UpdateCaption);
    // Focus that leaves the preview for nowhere is offered to the editor, then back to the preview.
    connect(m_browser, &WebView::focusLost, this, [this] {
        // Deferred one event loop turn so focus has settled; only with a document open, the window
        // active and no widget focused is the editor focused, and the preview again if the editor
        // did not take it.
        QTimer::singleShot(0, this, [this] {
            if (!m_workspace->CurrentEntry() || QApplication::focusWidget() || !isActiveWindow())
                return;
            FocusEditor();
            if (!m_workspace->currentEditor()->editorHasFocus())
                FocusPreview();
        });
    });
    connect(m_browser, &WebView::statusTextChanged, this, [this](const QString &text) { m_panels[4]->setText(text); });
    // Any change of application state, becoming active included, checks the open files against the
    // disk.
    connect(qApp, &QApplication::applicationStateChanged, this, [this](Qt::ApplicationState) {
        if (m_workspace->CurrentEntry())
            m_workspace->CheckFilesOnDisk();
    });

    // Defaults are the store's own; then what was stored, then the highlighter data beside the program.
    m_settings.LoadSettings();
    InterfaceLanguages::instance().scan(ProgramFolder::file(QStringLiteral("Language")));
    // startIndex picks the starting language from the two stored flags written by collectSettings.
    selectLanguage(InterfaceLanguages::startIndex(m_settings.value(Keys::LngRus),
                                                  m_settings.value(Keys::LngEng)));
    // Applies the settings just loaded; features restore their stored values on the
    // settingsApplied it emits.
    applySettings();
    // A highlighter file that cannot be read keeps its defaults, and save() leaves that file alone.
    QString highlighterError;
    // The highlighter data is loaded after settings are applied.
    if (!m_highlighters->load(ProgramFolder::path(), &highlighterError))
        qCWarning(lcIo) << "highlighter files:" << highlighterError;

    UpdateDocumentCommands();
    UpdateCaption();
    WebView::prepareWindow(this);
}

MainWindow::~MainWindow() = default;

void MainWindow::applySettings()
{
    // Before anything sizes its pane from them.
    if (const QScreen *where = screen())
        StoredSizes::clampToScreen(m_settings, where->availableGeometry().size());
    m_workspace->recentFiles().setFiles(m_settings.recentFiles());
    loadCaptionOptions();
    // Stored splitter percent of the editor area.
    setEditorAreaHeight(m_settings.value(Keys::SplitterPercent));
    applyOptionChecks();

    // Unknown names are commands that no longer exist: ignored.
    const QMap<QString, int> stored = m_settings.shortcuts();
    // Only configurable commands with a stored code take it; others keep the shortcut they were
    // built with.
    for (const CommandEntry &entry : m_commands->entries()) {
        if (entry.configurable && stored.contains(entry.name))
            m_commands->action(entry.name)->setShortcut(ShortcutCode::toKeySequence(stored.value(entry.name)));
    }
    releaseTakenDefaultKeys(stored);
    m_highlighters->keysFromText(m_settings.editorValues().value(QStringLiteral("Key Assignments")));
    // Emitted before the panel sizes are applied.
    emit settingsApplied();
    applyPanelSizes();
}

void MainWindow::applyPanelSizes()
{
    const QSize screenSize = screen() ? screen()->availableGeometry().size() : QSize(1280, 1024);
    // Example: on a 1920-wide screen the width is kept within 50 to 1720, so a stored 3000 becomes
    // 1720; on a screen under 250 wide the upper bound stays 50.
    const int width = std::clamp(m_settings.value(Keys::SidePanelWidth), 50,
                                 std::max(50, screenSize.width() - 200));
    const int height = std::clamp(m_settings.value(Keys::ProcessingPanelHeight), 30,
                                  std::max(30, screenSize.height() - 200));
    // The other part of each splitter stretches; only the panel's own size matters here.
    m_sideSplitter->setSizes({width, std::max(100, m_sideSplitter->width() - width)});
    m_editorSplitter->setSizes({std::max(100, m_editorSplitter->height() - height), height});
    const auto page = [this](QTabWidget *pages, const char *setting) {
        const int index = m_settings.intValue(QLatin1String(setting));
        // Only a stored page above 0 and within the current tab count is selected; anything else
        // leaves the page as it is.
        if (index > 0 && index < pages->count())
            pages->setCurrentIndex(index);
    };
    page(m_sidePages, "SidePanelPage");
    page(m_processing, "ProcessingPanelPage");
}

void MainWindow::loadCaptionOptions()
{
    m_captionOptions.PNVisible = m_settings.value(Keys::PNVisible);
    m_captionOptions.BFVisible = m_settings.value(Keys::BFVisible);
    m_captionOptions.EFVisible = m_settings.value(Keys::EFVisible);
    m_captionOptions.BFType = m_settings.value(Keys::BFType);
    m_captionOptions.EFType = m_settings.value(Keys::EFType);
    m_captionOptions.PNIncludeVersion = m_settings.value(Keys::PNIncludeVersion);
    m_captionOptions.PNFirst = m_settings.value(Keys::PNFirst);
    m_captionOptions.FFBrowser = m_settings.value(Keys::FFBrowser);
}

void MainWindow::OOptionsClick(const QString &page)
{
    QList<TOptForm::ShortcutRow> rows;
    for (const CommandEntry &entry : m_commands->entries())
        if (entry.configurable) {
            QAction *a = m_commands->action(entry.name);
            // One row per configurable command, with its name, current caption and current
            // shortcut, in table order.
            rows.append({entry.name, a->text(), a->shortcut()});
        }
    TOptForm dialog(m_settings, rows, m_prompter, this);
    if (m_browserDetection)
        dialog.setBrowserDetection(m_browserDetection);
    // Context 60 is shown with the help window placed under the widget the dialog passes, so it
    // can be read while the modal dialog is open.
    dialog.setHelp([](QWidget *over) {
        HelpWindow::showHelpContext(ProgramFolder::file(QStringLiteral("Help/index.html")), 60, over);
    });
    if (!page.isEmpty())
        dialog.showPage(page);
    // A cancelled dialog returns here: shortcuts and caption options are left as they were.
    if (dialog.exec() != QDialog::Accepted)
        return;
    for (const TOptForm::ShortcutRow &row : dialog.values().shortcuts)
        m_commands->action(row.name)->setShortcut(row.key);
    loadCaptionOptions();
    UpdateCaption();
    emit optionsChanged();
}

void MainWindow::collectSettings()
{
    m_settings.setRecentFiles(m_workspace->recentFiles().files());
    // Language 0 is stored as LngEng and 1 as LngRus; any other index clears both flags.
    m_settings.setValue(Keys::LngEng, InterfaceLanguages::instance().current() == 0);
    m_settings.setValue(Keys::LngRus, InterfaceLanguages::instance().current() == 1);
    // Outside the normal layout the splitter does not show the normal editor height, so the kept
    // m_editorHeight is stored instead.
    m_settings.setValue(Keys::SplitterPercent, m_editorState == Normal ? editorAreaHeight() : m_editorHeight);
    m_settings.setValue(Keys::EditorState, int(m_editorState));
    m_settings.setValue(Keys::WindowGeometry, QString::fromLatin1(saveGeometry().toBase64()));
    // A hidden panel keeps the size it had when last shown.
    if (!m_sidePanel->isHidden() && m_sideSplitter->sizes().value(0) > 0)
        m_settings.setValue(Keys::SidePanelWidth, m_sideSplitter->sizes().value(0));
    if (!m_processing->isHidden() && m_editorSplitter->sizes().value(1) > 0)
        m_settings.setValue(Keys::ProcessingPanelHeight, m_editorSplitter->sizes().value(1));
    // max turns the -1 of a tab widget without pages into 0.
    m_settings.setValue(Keys::SidePanelPage, std::max(0, m_sidePages->currentIndex()));
    m_settings.setValue(Keys::ProcessingPanelPage, std::max(0, m_processing->currentIndex()));
    QMap<QString, int> codes;
    for (const CommandEntry &entry : m_commands->entries())
        if (entry.configurable)
            codes.insert(entry.name, ShortcutCode::fromKeySequence(m_commands->action(entry.name)->shortcut()));
    m_settings.setShortcuts(codes);
    // The editor values are copied, changed and written back, so their other keys survive.
    QMap<QString, QString> editor = m_settings.editorValues();
    editor.insert(QStringLiteral("Key Assignments"), m_highlighters->keysToText());
    m_settings.setEditorValues(editor);
}

void MainWindow::selectLanguage(int index)
{
    InterfaceLanguages &languages = InterfaceLanguages::instance();
    languages.select(index);
    // Captions come from the language's "MainWindow" section; a missing entry gives the built-in one.
    const QString window = objectName();
    // Every command and menu text is read again for the new language; a menu's fallback is the
    // last "/" part of its object name, so "A/B" gives "B".
    for (const CommandEntry &entry : m_commands->entries())
        m_commands->action(entry.name)->setText(languages.caption(window, entry.name, entry.caption));
    for (QMenu *menu : m_commands->menus())
        menu->setTitle(languages.caption(window, menu->objectName(), menu->objectName().section(u'/', -1)));
    if (QAction *rus = m_commands->action(Ids::LngRus))
        rus->setChecked(InterfaceLanguages::instance().current() == 1);
    if (QAction *eng = m_commands->action(Ids::LngEng))
        eng->setChecked(InterfaceLanguages::instance().current() == 0);
}

void MainWindow::deferredStartup(const QString &commandLineFile)
{
    // The commands toggle from the normal layout, so the stored layout comes back.
    const int stored = m_settings.value(Keys::EditorState);
    // Each layout command toggles from the normal layout, so one call reaches the stored state.
    if (stored == EditorOnly)
        editorOnlyClick();
    else if (stored == PreviewOnly)
        previewOnlyClick();

    // While set, followCurrentDocument does not preview each tab as it is reopened.
    m_restoringSession = true;
    TEditorEntry *front = nullptr;
    const int reopened = m_settings.value(Keys::OReopenAll) ? reopenSession(&front) : 0;
    QString file = commandLineFile;
    std::optional<TFileData> restore;
    // The last active file, or else default.html, is used only when there is neither a
    // command-line file nor any reopened tab.
    if (file.isEmpty() && reopened == 0) {
        if (m_settings.value(Keys::OMenoLastFile))
            restore = m_settings.ReadLastActiveFile();
        file = restore ? restore->FileName : ProgramFolder::file(QStringLiteral("default.html"));
    }
    // The command-line file comes after the session's tabs and in front of them; one already
    // among them is only selected, at the place it was left.
    if (!file.isEmpty() && acceptableFile(file) && m_workspace->OpenDocument(file) && restore)
        applyFileState(*restore);
    const TEditorEntry *named = m_workspace->CurrentEntry();
    // The session's front tab is activated unless the named file is the current one;
    // ActivateDocument is given indexOf's position plus one.
    if (front && (file.isEmpty() || !named || named->FileName != Workspace::CanonicalPath(file)))
        m_workspace->ActivateDocument(m_workspace->indexOf(front) + 1);
    m_restoringSession = false;
    if (m_workspace->CurrentEntry())
        FocusEditor();
    if (!m_settings.value(Keys::DoNotBrNav) && m_workspace->CurrentEntry()) {
        ShowInPreview(m_workspace->CurrentEntry()->FileName, true);
        UpdateDocumentCommands();
    }
    // From here openHandedOverFiles may run; files handed over earlier wait in m_handedOverFiles
    // until the call at the end.
    m_started = true;
    announceWhenShown();
    // What a crashed copy left is offered once the window shows the first document; a text of a
    // file already open goes into its tab.
    RecoveryDialog::offer(*m_workspace->recovery(), m_prompter, this);
    openHandedOverFiles();
}

void MainWindow::announceWhenShown()
{
    auto announce = [this] {
        // exchange lets documentShown fire once, whichever path calls the lambda and however
        // often.
        if (!std::exchange(m_shownAnnounced, true))
            emit documentShown();
    };
    SourceEditor *editor = m_workspace->currentEditor();
    // With no editor or a hidden one the announcement goes on the next event loop turn; otherwise
    // it waits on a PaintWatch over the editor.
    if (!editor || !editor->isVisible()) {
        QTimer::singleShot(0, this, announce);
        return;
    }
    new PaintWatch(editor, 2000, announce, this);
}

void MainWindow::applyFileState(const TFileData &state)
{
    SourceEditor *editor = m_workspace->currentEditor();
    if (!editor)
        return;
    editor->setWordWrap(state.WordWrap);
    editor->setTopLine(state.TopLine);
    editor->setCaretPosition(state.CurY, state.CurX);
    UpdateStatusBar();
}

int MainWindow::reopenSession(TEditorEntry **front)
{
    const TSession session = m_settings.readSession();
    // Reopening is not a use: the recent files stay in the order the author left them.
    const QStringList recent = m_workspace->recentFiles().files();
    QStringList missing;
    // Kept at session positions, null where a file is missing or failed to open, so
    // session.Current still indexes it.
    QList<TEditorEntry *> opened(session.Files.size(), nullptr);
    for (int i = 0; i < session.Files.size(); ++i) {
        const TFileData &state = session.Files.at(i);
        if (!QFileInfo(state.FileName).isFile()) {
            missing << QDir::toNativeSeparators(state.FileName);
            continue;
        }
        if (!m_workspace->OpenDocument(state.FileName) || !m_workspace->CurrentEntry())
            continue;
        applyFileState(state);
        opened[i] = m_workspace->CurrentEntry();
    }
    // OpenDocument may reorder the recent files, so the list read before reopening is put back.
    m_workspace->recentFiles().setFiles(recent);
    // The tab that was current, else the nearest one left of it that came back, else the first.
    TEditorEntry *current = nullptr;
    // Example: Current 3 with tabs 2 and 3 failed and tab 1 reopened gives tab 1; a Current past
    // the end starts from the last tab; if none at or before it, the first reopened tab after it
    // is taken.
    for (int i = std::min(session.Current, int(opened.size()) - 1); i >= 0 && !current; --i)
        current = opened.at(i);
    for (int i = 0; i < opened.size() && !current; ++i)
        current = opened.at(i);
    *front = current;
    // Missing files are named in the status bar for 60000 ms rather than in a dialog.
    if (!missing.isEmpty())
        statusBar()->showMessage(QStringLiteral("Не найдены файлы прошлого сеанса: ") + missing.join(QStringLiteral(", ")),
                                 60000);
    // Counts reopened tabs only; deferredStartup treats 0 as no session.
    return int(std::count_if(opened.cbegin(), opened.cend(), [](TEditorEntry *e) { return e != nullptr; }));
}

TSession MainWindow::currentSession() const
{
    TSession session;
    for (int i = 0; i < m_workspace->count(); ++i) {
        const TEditorEntry *e = m_workspace->entry(i);
        // Current is the position within Files, which lists every open document.
        if (e == m_workspace->CurrentEntry())
            session.Current = int(session.Files.size());
        session.Files.append({e->FileName, e->Editor->wordWrap(), e->Editor->topLine(), e->Editor->caretColumn(),
                              e->Editor->caretLine()});
    }
    return session;
}

void MainWindow::followCurrentDocument()
{
    // The documents opened at start-up are shown once, when the last of them is current.
    TEditorEntry *e = m_workspace->CurrentEntry();
    // Nothing during session restore, and nothing when OTabRefresh is unchecked.
    if (!e || m_restoringSession || !m_commands->action(Ids::OTabRefresh)->isChecked())
        return;
    ShowInPreview(e->FileName, true);
}

void MainWindow::takeHandedOverFile(const QString &file, bool fileSent)
{
    // Clears only the minimized flag, keeping a maximized state.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
    QString path = file;
    // Without a file in the message, TakeParamStr1 supplies the path from the stored value.
    if (!fileSent) {
        path = m_settings.TakeParamStr1();
    } else if (!path.isEmpty()) {
        // The value only repeats what the message carried. Another copy may have written its own
        // file meanwhile; that one arrives in its own message and is left for it.
        m_settings.sync();
        // Cleared only when the stored value still equals this path, so a newer copy's file is not
        // erased.
        if (m_settings.readStored(QStringLiteral("ParamStr1")).value_or(QVariant()).toString() == path)
            m_settings.WriteParamStr1(QString());
    }
    if (path.isEmpty())
        return;
    m_handedOverFiles << path;
    openHandedOverFiles();
}

void MainWindow::openHandedOverFiles()
{
    // The files wait for the first document and for each other: one that asks a question is
    // answered before the next is opened.
    if (!m_started || m_openingHandedOver || m_handedOverFiles.isEmpty())
        return;
    // Opening inside another dialog's loop would run in the middle of whatever raised it.
    if (QApplication::activeModalWidget()) {
        // Retried every 250 ms until no modal dialog is open.
        QTimer::singleShot(250, this, &MainWindow::openHandedOverFiles);
        return;
    }
    // Guards against reentry: a call from a nested event loop during an open only adds to the
    // queue, which this loop drains.
    m_openingHandedOver = true;
    while (!m_handedOverFiles.isEmpty()) {
        const QString path = m_handedOverFiles.takeFirst();
        // An exception from one file shows an error, and the loop goes on to the next file.
        try {
            if (!acceptableFile(path))
                continue;
            if (m_settings.value(Keys::DoNotBrNav))
                m_workspace->OpenDocument(path);
            else
                m_workspace->OpenAndPreview(path);
        } catch (const std::exception &) {
            m_prompter.error(AppStrings::errorCaption(), QStringLiteral("Программа вылетела"));
        }
    }
    m_openingHandedOver = false;
}

bool MainWindow::acceptableFile(const QString &path)
{
    const QFileInfo info(path);
    // A missing file is reported by the open command itself.
    if (!info.exists() || info.isFile())
        return true;
    m_prompter.error(AppStrings::errorCaption(),
                     QStringLiteral("\"%1\" не является обычным файлом (это папка, канал или устройство) "
                                    "и не может быть открыт.")
                         .arg(QDir::toNativeSeparators(path)));
    return false;
}

void MainWindow::updateFileMenu()
{
    const bool doc = m_workspace->CurrentEntry() != nullptr;
    for (const char *name : {"FClose", "FCloseAll", "FSave", "FSaveAs", "FReload", "FConvertText", "FConvertRtf"})
        m_commands->action(QString::fromLatin1(name))->setEnabled(doc);
    // Save to temporary is enabled only for a modified document.
    m_commands->action(Ids::FSaveTemp)->setEnabled(doc && m_workspace->currentEditor()->modified());
    m_commands->action(Ids::FSaveAll)->setEnabled(m_workspace->AnyDocumentModified());
    fillRecentMenu(m_commands->menu(Ids::Menu::FileRecent));
}

void MainWindow::fillRecentMenu(QMenu *recent)
{
    recent->clear();
    const QStringList files = m_workspace->recentFiles().files();
    for (int k = 0; k < files.size(); ++k) {
        const QString path = files.at(k);
        // Each item opens and previews its path, captioned by RecentFiles::caption from its
        // position.
        recent->addAction(RecentFiles::caption(k, path), this, [this, path] { m_workspace->OpenAndPreview(path); });
    }
    recent->setEnabled(!files.isEmpty());
}

void MainWindow::showTabMenu(int index, const QPoint &globalPos)
{
    QMenu menu(this);
    menu.addAction(m_commands->action(Ids::FOpen));
    menu.addAction(m_commands->action(Ids::FOpenAsText));
    // A position with no tab leaves just the two open commands in the menu.
    if (TEditorEntry *entry = m_workspace->entry(index)) {
        const QString path = entry->FileName;
        QAction *quickView = menu.addAction(QStringLiteral("Открыть файл в быстром просмотре"), this,
                                            [this, path] { showInQuickView(path); });
        quickView->setEnabled(m_commands->action(Ids::VQuickView)->isChecked());
        // Callbacks in m_tabMenuItems add their own items for the tab's path.
        for (const auto &fill : m_tabMenuItems)
            fill(&menu, path);
        menu.addSeparator();
        menu.addAction(m_commands->action(Ids::FReload));
        menu.addAction(m_commands->action(Ids::FClose));
        menu.addAction(m_commands->action(Ids::FCloseAll));
        menu.addSeparator();
        menu.addAction(QStringLiteral("Свойства файла"), this,
                       [this, path] { FilePropertiesDialog::ShowPropertiesDialog(path, this); });
    }
    menu.exec(globalPos);
}

QString MainWindow::statusPanel(int index) const
{
    // Only indexes 0 to 4 are panels; any other gives an empty string.
    return index >= 0 && index < 5 ? m_panels[index]->text() : QString();
}

void MainWindow::UpdateStatusBar(bool caretMoved, bool)
{
    SourceEditor *editor = m_workspace->currentEditor();
    if (!editor) {
        // Without a document the first three panels and the format panel are cleared; panels 3 and
        // 4 keep their text.
        for (int i = 0; i < 3; ++i)
            m_panels[i]->clear();
        m_formatPanel->clear();
        return;
    }
    // The word wrap button shows the document in front.
    if (caretMoved)
        m_commands->action(Ids::CMWordWrap)->setChecked(editor->wordWrap());
    m_formatPanel->setText(u' ' + editor->format().encodingName() + QStringLiteral(", ") +
                           editor->format().lineBreakName() + u' ');
    m_panels[2]->setText(editor->overwriteMode() ? QStringLiteral("Замена") : QStringLiteral("Вставка"));
    if (caretMoved)
        m_panels[0]->setText(QString::asprintf("%4d:%4d ", editor->caretLine(), editor->caretColumn()));
    m_panels[1]->setText(editor->modified() ? QStringLiteral(" Изменен") : QString());
    m_workspace->updateModifiedMark();
}

void MainWindow::UpdateCaption()
{
    Caption::State state;
    state.previewHasDocument = m_browser->hasDocument();
    state.pageTitle = m_pageTitle;
    state.address = m_browser->address();
    if (TEditorEntry *e = m_workspace->CurrentEntry())
        state.document = e->FileName;
    const QString caption = Caption::build(m_captionOptions, state);
    setWindowTitle(caption);
    // Clearing the display name stops Qt from adding the application name to the title set just
    // above.
    QApplication::setApplicationDisplayName(QString());
}

void MainWindow::UpdateDocumentCommands()
{
    const bool doc = m_workspace->CurrentEntry() != nullptr;
    // The menus and tool buttons that act on a document; their other rules apply when a menu opens.
    for (const char *name : {"FClose", "FCloseAll", "FSave", "FSaveAs", "FSaveTemp", "FReload", "FConvertText",
                             "FConvertRtf", "ECut", "ECopy", "EPaste", "EUndo", "ERedo", "EIndent", "EUndent",
                             "SGoto", "OEditorOptions", "CMWordWrap", "CMShowAllChars", "FocusSwitch"})
        if (QAction *a = m_commands->action(QString::fromLatin1(name)))
            a->setEnabled(doc);
    // Whole menus are disabled too, so their items cannot be reached without a document.
    for (const char *menu : {"Правка", "Поиск"})
        m_commands->menu(QString::fromUtf8(menu))->menuAction()->setEnabled(doc);
    // With no document, UpdateStatusBar takes its no-editor path and clears the panels.
    if (!doc)
        UpdateStatusBar();
}

void MainWindow::FocusEditor()
{
    if (SourceEditor *editor = m_workspace->currentEditor())
        editor->setFocus();
}

void MainWindow::FocusPreview()
{
    m_browser->activate();
}

void MainWindow::ShowInPreview(const QString &path, bool resetScroll)
{
    // A page that names no character set is read in the encoding its document is kept in.
    for (int i = 0; i < m_workspace->count(); ++i)
        if (const TEditorEntry *e = m_workspace->entry(i); e->FileName == path)
            m_browser->setDefaultEncoding(TextFormat::charsetName(e->Editor->format().encoding));
    // A set handler replaces navigation entirely; the browser navigates only when there is none.
    if (m_previewHandler)
        m_previewHandler(path, resetScroll);
    else
        m_browser->navigate(path);
}

void MainWindow::setPreviewHandler(std::function<void(const QString &, bool)> handler)
{
    m_previewHandler = std::move(handler);
}

void MainWindow::setBrowserDetection(std::function<bool(QStringList &, QStringList &)> detect)
{
    m_browserDetection = std::move(detect);
}

QString MainWindow::slotText(int slot) const
{
    // Without insert slots the text is empty and setSlotText does nothing.
    return m_insertSlots ? m_insertSlots->slotText(slot) : QString();
}

void MainWindow::setSlotText(int slot, const QString &text)
{
    if (m_insertSlots)
        m_insertSlots->setSlotText(slot, text);
}

void MainWindow::FOpenClick()
{
    m_workspace->openWithDialog();
}

void MainWindow::FCloseClick()
{
    m_workspace->CloseDocument();
}

void MainWindow::FCloseAllClick()
{
    m_workspace->CloseAllDocuments();
}

void MainWindow::FSaveClick()
{
    m_workspace->SaveDocument();
}

void MainWindow::FSaveAsClick()
{
    m_workspace->SaveDocumentAs();
}

void MainWindow::FSaveTempClick()
{
    m_workspace->SaveTemporary();
}

void MainWindow::FSaveAllClick()
{
    m_workspace->SaveAllModified();
}

void MainWindow::FReloadClick()
{
    m_workspace->ReloadDocument();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (TEditorEntry *e = m_workspace->CurrentEntry()) {
        // Stored before the questions: a cancelled close still remembers where the author was.
        m_settings.WriteLastActiveFile({e->FileName, e->Editor->wordWrap(), e->Editor->topLine(),
                                        e->Editor->caretColumn(), e->Editor->caretLine()});
        TSession session = currentSession();
        // May ask about unsaved documents; false means the close was cancelled.
        const bool closed = m_workspace->CloseAllDocuments();
        // Files that closing removed (an empty untitled one) or that were never written are not
        // looked for at the next start.
        for (int i = int(session.Files.size()) - 1; i >= 0; --i)
            if (!QFileInfo(session.Files.at(i).FileName).isFile()) {
                session.Files.removeAt(i);
                if (session.Current >= i && session.Current > 0)
                    --session.Current;
            }
        // Written even when the close is then cancelled.
        m_settings.writeSession(session);
        if (!closed) {
            event->ignore();
            return;
        }
    } else {
        // Tabs closed by the author stay closed.
        m_settings.writeSession({});
    }
    // Reached only once every document has closed.
    collectSettings();
    // Failures here must not keep the window open; the next start falls back to defaults. No one
    // is left to be told, so they go to the log.
    if (!m_settings.SaveSettings())
        qCWarning(lcIo) << "the settings were not written to" << m_settings.path();
    QString highlighterError;
    if (!m_highlighters->save(ProgramFolder::path(), &highlighterError))
        qCWarning(lcIo) << "highlighter files:" << highlighterError;
    event->accept();
    // Windows that pages opened belong to this window's session and go with it.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top != this && qobject_cast<WebView *>(top))
            top->close();
}

void MainWindow::setVisible(bool visible)
{
    // The window comes back as it was left, before it first appears, however it is shown; a stored
    // place off every screen is brought back onto one.
    if (visible && !m_geometryRestored) {
        // Set on the first show only, so later hide and show cycles keep the window where it is.
        m_geometryRestored = true;
        const QByteArray stored = QByteArray::fromBase64(m_settings.value(Keys::WindowGeometry).toLatin1());
        if (!stored.isEmpty())
            restoreGeometry(stored);
    }
    QMainWindow::setVisible(visible);
}
