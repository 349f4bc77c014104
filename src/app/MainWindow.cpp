#include "MainWindow.h"

#include "CommandTable.h"
#include "FileTabs.h"
#include "HighlighterSet.h"
#include "InterfaceLanguages.h"
#include "NewDocuments.h"
#include "ProgramFolder.h"
#include "SettingsStore.h"
#include "SourceEditor.h"
#include "WebView.h"
#include "Workspace.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {
constexpr int kPanelWidths[5] = {70, 55, 55, 80, 50};
constexpr int kEditorAreaHeight = 625;

// Options shown as menu checks: command name, setting, caption.
struct OptionCheck
{
    const char *action;
    const char *setting;
    const char *caption;
};
constexpr OptionCheck kOptionChecks[] = {
    {"OUndoAfterSave", "UndoAfterSave", "Отмена после записи"},
    {"OSaveRefresh", "OSaveRefresh", "Запись страницы обновляет броузер"},
    {"OMenoLastFile", "OMenoLastFile", "Помнить последний открытый файл"},
};
} // namespace

MainWindow::MainWindow(SettingsStore &settings, Prompter *prompter, QWidget *parent)
    : QMainWindow(parent), m_settings(settings),
      m_ownPrompter(prompter ? nullptr : std::make_unique<QtPrompter>(this)),
      m_prompter(prompter ? *prompter : *m_ownPrompter), m_highlighters(new HighlighterSet(this))
{
    setObjectName(QStringLiteral("MainWindow"));
    m_workspace = new Workspace(m_settings, m_prompter, m_highlighters, this, this);
    m_newDocuments = std::make_unique<NewDocuments>(*m_workspace, m_prompter, m_settings, ProgramFolder::path(),
                                                    [](int n) { return InterfaceLanguages::instance().text(n); });
    m_browser = new WebView(this);
    m_browser->setObjectName(QStringLiteral("WebBrowser"));
    m_browser->setPrompter(&m_prompter);
    buildLayout();
    buildCommands();

    connect(m_workspace, &Workspace::statusBarUpdate, this, &MainWindow::UpdateStatusBar);
    connect(m_workspace, &Workspace::captionUpdate, this, &MainWindow::UpdateCaption);
    connect(m_workspace, &Workspace::documentCommandsUpdate, this, &MainWindow::UpdateDocumentCommands);
    connect(m_workspace, &Workspace::showInPreview, this, &MainWindow::ShowInPreview);
    connect(m_workspace, &Workspace::focusPreviewRequested, this, &MainWindow::FocusPreview);
    connect(m_workspace->fileTabs(), &FileTabs::contextMenuAt, this, &MainWindow::showTabMenu);
    connect(m_workspace, &Workspace::editorCreated, this, [this](SourceEditor *editor) {
        connect(editor, &SourceEditor::overwriteModeChanged, this, [this] { UpdateStatusBar(false, false); });
    });
    connect(m_browser, &WebView::titleChanged, this, [this](const QString &title) {
        m_pageTitle = title;
        UpdateCaption();
    });
    connect(m_browser, &WebView::documentComplete, this, &MainWindow::UpdateCaption);
    connect(m_browser, &WebView::statusTextChanged, this, [this](const QString &text) { m_panels[4]->setText(text); });
    connect(qApp, &QApplication::applicationStateChanged, this, [this](Qt::ApplicationState) {
        if (m_workspace->CurrentEntry())
            m_workspace->CheckFilesOnDisk();
    });

    // Defaults are the store's own; then what was stored, then the highlighter data beside the program.
    m_settings.LoadSettings();
    InterfaceLanguages::instance().scan(ProgramFolder::file(QStringLiteral("Language")));
    selectLanguage(InterfaceLanguages::startIndex(m_settings.boolValue(QStringLiteral("LngRus")),
                                                  m_settings.boolValue(QStringLiteral("LngEng"))));
    applySettings();
    m_highlighters->load(ProgramFolder::path());

    UpdateDocumentCommands();
    UpdateCaption();
}

MainWindow::~MainWindow() = default;

void MainWindow::applySettings()
{
    m_workspace->recentFiles().setFiles(m_settings.recentFiles());
    m_captionOptions.PNVisible = m_settings.boolValue(QStringLiteral("PNVisible"));
    m_captionOptions.BFVisible = m_settings.boolValue(QStringLiteral("BFVisible"));
    m_captionOptions.EFVisible = m_settings.boolValue(QStringLiteral("EFVisible"));
    m_captionOptions.BFType = m_settings.intValue(QStringLiteral("BFType"));
    m_captionOptions.EFType = m_settings.intValue(QStringLiteral("EFType"));
    m_captionOptions.PNIncludeVersion = m_settings.boolValue(QStringLiteral("PNIncludeVersion"));
    m_captionOptions.PNFirst = m_settings.boolValue(QStringLiteral("PNFirst"));
    m_captionOptions.FFBrowser = m_settings.boolValue(QStringLiteral("FFBrowser"));
    setEditorAreaHeight(m_settings.intValue(QStringLiteral("SplitterPercent")));
    for (const auto &[action, setting, caption] : kOptionChecks)
        m_commands->action(QString::fromLatin1(action))->setChecked(m_settings.boolValue(QString::fromLatin1(setting)));

    // Unknown names are commands that no longer exist: ignored.
    const QMap<QString, int> stored = m_settings.shortcuts();
    for (const CommandEntry &entry : m_commands->entries()) {
        if (entry.configurable && stored.contains(entry.name))
            m_commands->action(entry.name)->setShortcut(ShortcutCode::toKeySequence(stored.value(entry.name)));
    }
    m_highlighters->keysFromText(m_settings.editorValues().value(QStringLiteral("Key Assignments")));
}

void MainWindow::collectSettings()
{
    m_settings.setRecentFiles(m_workspace->recentFiles().files());
    m_settings.setValue(QStringLiteral("LngEng"), InterfaceLanguages::instance().current() == 0);
    m_settings.setValue(QStringLiteral("LngRus"), InterfaceLanguages::instance().current() == 1);
    m_settings.setValue(QStringLiteral("SplitterPercent"), m_editorState == Normal ? editorAreaHeight() : m_editorHeight);
    m_settings.setValue(QStringLiteral("EditorState"), int(m_editorState));
    m_settings.setValue(QStringLiteral("PNVisible"), m_captionOptions.PNVisible);
    m_settings.setValue(QStringLiteral("BFVisible"), m_captionOptions.BFVisible);
    m_settings.setValue(QStringLiteral("EFVisible"), m_captionOptions.EFVisible);
    m_settings.setValue(QStringLiteral("BFType"), m_captionOptions.BFType);
    m_settings.setValue(QStringLiteral("EFType"), m_captionOptions.EFType);
    m_settings.setValue(QStringLiteral("PNIncludeVersion"), m_captionOptions.PNIncludeVersion);
    m_settings.setValue(QStringLiteral("PNFirst"), m_captionOptions.PNFirst);
    m_settings.setValue(QStringLiteral("FFBrowser"), m_captionOptions.FFBrowser);
    QMap<QString, int> codes;
    for (const CommandEntry &entry : m_commands->entries())
        if (entry.configurable)
            codes.insert(entry.name, ShortcutCode::fromKeySequence(m_commands->action(entry.name)->shortcut()));
    m_settings.setShortcuts(codes);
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
    for (const CommandEntry &entry : m_commands->entries())
        m_commands->action(entry.name)->setText(languages.caption(window, entry.name, entry.caption));
    for (QMenu *menu : m_commands->menus())
        menu->setTitle(languages.caption(window, menu->objectName(), menu->objectName().section(u'/', -1)));
    if (QAction *rus = m_commands->action(QStringLiteral("LngRus")))
        rus->setChecked(InterfaceLanguages::instance().current() == 1);
    if (QAction *eng = m_commands->action(QStringLiteral("LngEng")))
        eng->setChecked(InterfaceLanguages::instance().current() == 0);
}

int MainWindow::editorAreaHeight() const
{
    const QList<int> sizes = m_splitter->sizes();
    return sizes.value(1) > 0 ? sizes.value(1) : m_editorHeight;
}

void MainWindow::setEditorAreaHeight(int height)
{
    m_editorHeight = std::max(30, height);
    const int total = std::max(m_splitter->height(), m_editorHeight + 100);
    m_splitter->setSizes({total - m_editorHeight, m_editorHeight});
}

void MainWindow::DeferredStartup(const QString &commandLineFile)
{
    // The commands toggle from the normal layout, so the stored layout comes back.
    const int stored = m_settings.intValue(QStringLiteral("EditorState"));
    if (stored == EditorOnly)
        editorOnlyClick();
    else if (stored == PreviewOnly)
        previewOnlyClick();

    QString file = commandLineFile;
    std::optional<TFileData> restore;
    if (file.isEmpty() && m_settings.boolValue(QStringLiteral("OMenoLastFile")))
        restore = m_settings.ReadLastActiveFile();
    if (file.isEmpty())
        file = restore ? restore->FileName : ProgramFolder::file(QStringLiteral("default.html"));
    if (m_workspace->OpenDocument(file) && m_workspace->CurrentEntry()) {
        SourceEditor *editor = m_workspace->currentEditor();
        if (restore) {
            editor->setWordWrap(restore->WordWrap);
            editor->setTopLine(restore->TopLine);
            editor->setCaretPosition(restore->CurY, restore->CurX);
            UpdateStatusBar();
        }
        FocusEditor();
    }
    if (!m_settings.boolValue(QStringLiteral("DoNotBrNav")) && m_workspace->CurrentEntry()) {
        ShowInPreview(m_workspace->CurrentEntry()->FileName, true);
        UpdateDocumentCommands();
    }
}

void MainWindow::takeHandedOverFile()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    const QString file = m_settings.TakeParamStr1();
    if (file.isEmpty())
        return;
    if (m_settings.boolValue(QStringLiteral("DoNotBrNav")))
        m_workspace->OpenDocument(file);
    else
        m_workspace->OpenAndPreview(file);
}

void MainWindow::buildLayout()
{
    auto *editorArea = new QWidget(this);
    auto *editorLayout = new QVBoxLayout(editorArea);
    editorLayout->setContentsMargins(0, 0, 0, 0);
    editorLayout->setSpacing(0);
    editorLayout->addWidget(m_workspace->fileTabs());
    editorLayout->addWidget(m_workspace->editorArea(), 1);

    m_splitter = new QSplitter(Qt::Vertical, this);
    m_splitter->addWidget(m_browser);
    m_splitter->addWidget(editorArea);
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 0);
    m_splitter->setChildrenCollapsible(false);
    setEditorAreaHeight(kEditorAreaHeight);
    setCentralWidget(m_splitter);

    for (int i = 0; i < 5; ++i) {
        m_panels[i] = new QLabel(this);
        m_panels[i]->setMinimumWidth(kPanelWidths[i]);
        m_panels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        statusBar()->addWidget(m_panels[i], i == 4 ? 1 : 0);
    }
    m_panels[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    resize(1100, 850);
}

void MainWindow::buildCommands()
{
    m_commands = std::make_unique<CommandTable>(menuBar(), this);
    const QString file = QStringLiteral("Файл");
    // Top menus in their order; each gets its items below.
    for (const char *top : {"Файл", "Действия", "Настройка"})
        m_commands->menu(QString::fromUtf8(top));
    auto add = [this](const char *name, const QString &caption, const QKeySequence &key, const QString &menu,
                      std::function<void()> handler) {
        m_commands->add({QString::fromLatin1(name), caption, key, true, menu, std::move(handler)});
    };
    add("FNew", QStringLiteral("Новый файл"), QKeySequence(Qt::CTRL | Qt::Key_N), file,
        [this] { m_newDocuments->NewFile(); });
    add("FNewNamed", QStringLiteral("Новый файл с именем..."), QKeySequence(), file,
        [this] { m_newDocuments->NewNamed(); });
    add("FOpen", QStringLiteral("Открыть..."), QKeySequence(Qt::CTRL | Qt::Key_O), file, [this] { FOpenClick(); });
    add("FOpenAsText", QStringLiteral("Открыть как текст..."), QKeySequence(), file,
        [this] { m_newDocuments->OpenAsText(); });
    m_commands->menu(file + QStringLiteral("/Последние файлы"));
    add("FClose", QStringLiteral("Закрыть"), QKeySequence(Qt::CTRL | Qt::Key_F4), file, [this] { FCloseClick(); });
    add("FCloseAll", QStringLiteral("Закрыть все"), QKeySequence(Qt::CTRL | Qt::Key_F10), file,
        [this] { FCloseAllClick(); });
    m_commands->menu(file)->addSeparator();
    add("FSave", QStringLiteral("Сохранить"), QKeySequence(Qt::CTRL | Qt::Key_S), file, [this] { FSaveClick(); });
    add("FSaveAs", QStringLiteral("Сохранить как..."), QKeySequence(), file, [this] { FSaveAsClick(); });
    add("FSaveTemp", QStringLiteral("Сохранить как временный"), QKeySequence(), file, [this] { FSaveTempClick(); });
    add("FSaveAll", QStringLiteral("Сохранить все"), QKeySequence(), file, [this] { FSaveAllClick(); });
    add("FReload", QStringLiteral("Перегрузить"), QKeySequence(Qt::CTRL | Qt::Key_R), file, [this] { FReloadClick(); });
    m_commands->menu(file)->addSeparator();
    add("FConvertText", QStringLiteral("Конвертировать в текст..."), QKeySequence(), file,
        [this] { m_newDocuments->ConvertToHtml(); });
    add("FConvertRtf", QStringLiteral("Конвертировать в RTF..."), QKeySequence(), file,
        [this] { m_newDocuments->ConvertToRtf(); });
    m_commands->menu(file)->addSeparator();
    add("FExit", QStringLiteral("Выход"), QKeySequence(Qt::ALT | Qt::Key_X), file, [this] { close(); });
    connect(m_commands->menu(file), &QMenu::aboutToShow, this, &MainWindow::updateFileMenu);

    const QString language = QStringLiteral("Настройка/Язык");
    add("LngRus", QStringLiteral("Русский"), QKeySequence(), language, [this] { selectLanguage(1); });
    add("LngEng", QStringLiteral("Английский"), QKeySequence(), language, [this] { selectLanguage(0); });
    m_commands->action(QStringLiteral("LngRus"))->setCheckable(true);
    m_commands->action(QStringLiteral("LngEng"))->setCheckable(true);
    // The language is chosen by the stored setting; the submenu only shows it.
    m_commands->menu(language)->setEnabled(false);

    const QString actions = QStringLiteral("Действия");
    add("CMPreviewOnly", QStringLiteral("Только броузер"), QKeySequence(Qt::Key_F11), actions,
        [this] { previewOnlyClick(); });
    add("CMEditorOnly", QStringLiteral("Только редактор"), QKeySequence(Qt::Key_F12), actions,
        [this] { editorOnlyClick(); });
    const QString switchMenu = actions + QStringLiteral("/Переключение файлов");
    const QString gotoMenu = actions + QStringLiteral("/Стать на файле");
    add("CMSwitchNext", QStringLiteral("Следующий"), QKeySequence(), switchMenu,
        [this] { m_workspace->moveCurrentTab(true); });
    add("CMSwitchPrev", QStringLiteral("Предыдущий"), QKeySequence(), switchMenu,
        [this] { m_workspace->moveCurrentTab(false); });
    add("CMGotoNext", QStringLiteral("Следующий"), QKeySequence(), gotoMenu,
        [this] { m_workspace->selectNextTab(true); });
    add("CMGotoPrev", QStringLiteral("Предыдущий"), QKeySequence(), gotoMenu,
        [this] { m_workspace->selectNextTab(false); });
    for (int n = 1; n <= 9; ++n)
        m_commands->add({QStringLiteral("CMGotoFile%1").arg(n), QStringLiteral("Файл %1").arg(n), QKeySequence(),
                         true, gotoMenu, [this, n] { m_workspace->ActivateDocument(n); }});
    connect(m_commands->menu(actions), &QMenu::aboutToShow, this, [this, switchMenu, gotoMenu] {
        const bool two = m_workspace->CurrentEntry() && m_workspace->count() >= 2;
        m_commands->menu(switchMenu)->setEnabled(two);
        m_commands->menu(gotoMenu)->setEnabled(two);
        for (int n = 1; n <= 9; ++n)
            m_commands->action(QStringLiteral("CMGotoFile%1").arg(n))->setEnabled(m_workspace->count() >= n);
    });

    // Options that are menu checks: the check is the stored value.
    const QString options = QStringLiteral("Настройка");
    for (const auto &[name, setting, caption] : kOptionChecks) {
        const QString key = QString::fromLatin1(setting);
        add(name, QString::fromUtf8(caption), QKeySequence(), options, {});
        QAction *a = m_commands->action(QString::fromLatin1(name));
        a->setCheckable(true);
        connect(a, &QAction::toggled, this, [this, key](bool on) { m_settings.setValue(key, on); });
    }
    connect(m_commands->menu(options), &QMenu::aboutToShow, this, [this] {
        m_commands->action(QStringLiteral("OUndoAfterSave"))->setEnabled(m_workspace->CurrentEntry() != nullptr);
    });
}

void MainWindow::editorOnlyClick()
{
    if (m_editorState == EditorOnly) {
        setLayoutMode(Normal);
        return;
    }
    if (m_editorState == Normal)
        m_editorHadFocus = m_workspace->currentEditor() && m_workspace->currentEditor()->editorHasFocus();
    setLayoutMode(EditorOnly);
    FocusEditor();
}

void MainWindow::previewOnlyClick()
{
    if (m_editorState == PreviewOnly) {
        setLayoutMode(Normal);
        return;
    }
    if (m_editorState == Normal)
        m_editorHadFocus = m_workspace->currentEditor() && m_workspace->currentEditor()->editorHasFocus();
    setLayoutMode(PreviewOnly);
    FocusPreview();
}

void MainWindow::setLayoutMode(EditorState mode)
{
    if (m_editorState == Normal && mode != Normal)
        m_editorHeight = editorAreaHeight();
    m_editorState = mode;
    m_browser->setVisible(mode != EditorOnly);
    m_workspace->editorArea()->setVisible(mode != PreviewOnly);
    m_splitter->handle(1)->setEnabled(mode == Normal);
    if (mode == PreviewOnly) {
        // The editor area shrinks to its tab strip at the bottom.
        const int header = m_workspace->fileTabs()->sizeHint().height();
        m_splitter->setSizes({std::max(1, m_splitter->height() - header), header});
    } else if (mode == Normal) {
        setEditorAreaHeight(m_editorHeight);
        if (m_editorHadFocus)
            FocusEditor();
        else
            FocusPreview();
    }
}

void MainWindow::updateFileMenu()
{
    const bool doc = m_workspace->CurrentEntry() != nullptr;
    for (const char *name : {"FClose", "FCloseAll", "FSave", "FSaveAs", "FReload", "FConvertText", "FConvertRtf"})
        m_commands->action(QString::fromLatin1(name))->setEnabled(doc);
    m_commands->action(QStringLiteral("FSaveTemp"))->setEnabled(doc && m_workspace->currentEditor()->modified());
    m_commands->action(QStringLiteral("FSaveAll"))->setEnabled(m_workspace->AnyDocumentModified());
    rebuildRecentMenu();
}

void MainWindow::rebuildRecentMenu()
{
    QMenu *recent = m_commands->menu(QStringLiteral("Файл/Последние файлы"));
    recent->clear();
    const QStringList files = m_workspace->recentFiles().files();
    for (int k = 0; k < files.size(); ++k) {
        const QString path = files.at(k);
        recent->addAction(RecentFiles::caption(k, path), this, [this, path] { m_workspace->OpenAndPreview(path); });
    }
    recent->setEnabled(!files.isEmpty());
}

void MainWindow::showTabMenu(int index, const QPoint &globalPos)
{
    QMenu menu(this);
    menu.addAction(m_commands->action(QStringLiteral("FOpen")));
    menu.addSeparator();
    if (index >= 0) {
        menu.addAction(m_commands->action(QStringLiteral("FReload")));
        menu.addAction(m_commands->action(QStringLiteral("FClose")));
        menu.addAction(m_commands->action(QStringLiteral("FCloseAll")));
    }
    menu.exec(globalPos);
}

QString MainWindow::statusPanel(int index) const
{
    return index >= 0 && index < 5 ? m_panels[index]->text() : QString();
}

void MainWindow::UpdateStatusBar(bool caretMoved, bool)
{
    SourceEditor *editor = m_workspace->currentEditor();
    if (!editor) {
        for (int i = 0; i < 3; ++i)
            m_panels[i]->clear();
        return;
    }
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
    QApplication::setApplicationDisplayName(QString());
}

void MainWindow::UpdateDocumentCommands()
{
    const bool doc = m_workspace->CurrentEntry() != nullptr;
    for (const char *name : {"FClose", "FCloseAll", "FSave", "FSaveAs", "FSaveTemp", "FReload", "FConvertText",
                             "FConvertRtf"})
        if (QAction *a = m_commands->action(QString::fromLatin1(name)))
            a->setEnabled(doc);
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

void MainWindow::ShowInPreview(const QString &path, bool)
{
    m_browser->navigate(path);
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
        if (!m_workspace->CloseAllDocuments()) {
            event->ignore();
            return;
        }
    }
    collectSettings();
    // Failures here must not keep the window open; the next start falls back to defaults.
    m_settings.SaveSettings();
    m_highlighters->save(ProgramFolder::path());
    event->accept();
}
