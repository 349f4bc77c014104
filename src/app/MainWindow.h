#pragma once

#include "Caption.h"
#include "FeatureHost.h"
#include "Prompter.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QMap>

#include <functional>
#include <memory>
#include <vector>

class CommandTable;
class EditorCommands;
class HighlighterSet;
class NewDocuments;
class QLabel;
class QMenu;
class QSplitter;
class QTabWidget;
class QToolBar;
class QToolButton;
class SettingsStore;
class SourceEditor;
struct TEditorEntry;
struct TFileData;
struct TSession;
class WebView;
class Workspace;

// The composition root: owns the workspace, the preview browser, the shared dialogs and the
// command table, and routes commands to the features.
class MainWindow : public QMainWindow, public FeatureHost
{
    Q_OBJECT

public:
    // The prompter is the window's own Qt prompter unless one is given (tests script it).
    explicit MainWindow(SettingsStore &settings, Prompter *prompter = nullptr, QWidget *parent = nullptr);
    ~MainWindow() override;
    void setVisible(bool visible) override;

    // What the features reach through the window.
    QWidget *window() override { return this; }
    HostEvents &events() override { return *m_events; }
    Workspace *workspace() const override { return m_workspace; }
    WebView *WebBrowser() const override { return m_browser; }
    CommandTable *commands() const override { return m_commands.get(); }
    QString statusPanel(int index) const;

    void UpdateStatusBar(bool caretMoved = true, bool textChanged = false) override;
    void UpdateCaption();
    void UpdateDocumentCommands();
    void FocusEditor() override;
    void FocusPreview();
    // Shows a file in the preview.
    void ShowInPreview(const QString &path, bool resetScroll);

    // The documents, once the event loop runs: every tab of the last session when that is kept
    // (missing files named in the status bar), then the command-line file; with neither, the last
    // active file at its caret and scroll (when remembered), else default.html. What a crashed
    // copy left is offered after that.
    void deferredStartup(const QString &commandLineFile);
    // A later copy handed over: come to the front and open its file (fileSent false: the file
    // named by ParamStr1). Files are opened one after the other, never while a dialog is up.
    void takeHandedOverFile(const QString &file, bool fileSent);
    NewDocuments *newDocuments() const { return m_newDocuments.get(); }
    EditorCommands *editorCommands() const override { return m_editorCommands; }
    int editorAreaHeight() const;
    // Makes language index the active one and checks its item in "Язык".
    void selectLanguage(int index);
    void setEditorAreaHeight(int height);

    // Layout modes: "Только редактор" (F12) and "Только броузер" (F11) toggle with the normal one.
    enum EditorState { Normal = 0, PreviewOnly = 1, EditorOnly = 2 };
    EditorState editorState() const { return m_editorState; }
    void editorOnlyClick();
    void previewOnlyClick();
    // "Разделитель вверх" / "вниз": the editor area grows or shrinks by 10 pixels within limits.
    void splitterUpClick();
    void splitterDownClick();
    // The splitter's hint: the preview's share of the height in percent.
    QString splitterHint() const;
    void fullScreenClick(bool on);
    // "Вернуть "потерянный" курсор в редактор кода": the focus goes to the editor or the preview.
    void focusSwitchClick();
    // "Взять в буфер строку статуса": the status text of the preview to the clipboard.
    void statusToClipboardClick();
    Prompter &prompter() const override { return m_prompter; }
    SettingsStore &settings() const override { return m_settings; }
    HighlighterSet *highlighters() const override { return m_highlighters; }
    QTabWidget *sidePages() const override { return m_sidePages; }
    QTabWidget *processingPages() const override { return m_processing; }
    QToolButton *addToolButton(const QString &command, bool operationsColumn = false) override;
    void addHeaderAction(QAction *action, QAction *before) override;
    QWidget *browserToolBarArea() const override { return m_browserToolBarArea; }
    void setBrowserToolBarArea(QWidget *area) override { m_browserToolBarArea = area; }
    QToolButton *toolButton(const QString &command) const override;
    void provideTagPanel(QTabWidget *panel) override { m_tagPanel = panel; }
    QTabWidget *tagPanel() const override { return m_tagPanel; }
    void addEditorToolBarWidget(QWidget *widget) override;
    void addSidePanelButton(QAction *action) override;
    void showSidePage(QWidget *page) override;
    void showProcessingPage(QWidget *page) override;
    void raiseLowerProcessingPanel() override;
    void setStatusPanel(int index, const QString &text) override;
    void saveCurrentDocument() override { FSaveClick(); }
    void provideInsertSlots(SlotAccess *provider) override { m_insertSlots = provider; }
    QString slotText(int slot) const override;
    void setSlotText(int slot, const QString &text) override;
    void provideEditorFindDialog(TEdFindDlg *dialog) override { m_editorFindDialog = dialog; }
    TEdFindDlg *editorFindDialog() const override { return m_editorFindDialog; }
    void provideQuickView(std::function<bool(const QString &path)> show) override { m_quickView = std::move(show); }
    bool showInQuickView(const QString &path) override { return m_quickView && m_quickView(path); }
    void addTabMenuItems(std::function<void(QMenu *menu, const QString &path)> fill) override
    {
        m_tabMenuItems.push_back(std::move(fill));
    }
    void provideFolderView(std::function<bool(const QString &folder, QString *error)> show) override
    {
        m_folderView = std::move(show);
    }
    bool showFolder(const QString &folder, QString *error = nullptr) override
    {
        return m_folderView && m_folderView(folder, error);
    }
    void setPreviewHandler(std::function<void(const QString &path, bool resetScroll)> handler) override;
    void setBrowserDetection(std::function<bool(QStringList &names, QStringList &paths)> detect) override;

signals:
    // The stored settings were read and applied; features apply theirs now.
    void settingsApplied();
    // The preferences dialog was accepted.
    void optionsChanged();
    // Once after deferredStartup: the document in front has been painted (or there is none to
    // paint), so the author can read and type. The page engine waits for this (main()).
    void documentShown();

public:

    // File menu handlers.
    void FOpenClick();
    void FCloseClick();
    void FCloseAllClick();
    void FSaveClick();
    void FSaveAsClick();
    void FSaveTempClick();
    void FSaveAllClick();
    void FReloadClick();
    // "Общие настройки...": the preferences dialog (on the page with the given caption); its OK
    // applies shortcuts and the caption at once.
    void OOptionsClick(const QString &page = QString()) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applySettings();
    // The default keys of commands added after stored shortcuts existed: each only while no
    // other command has it.
    void assignFreeDefaultKeys();
    void releaseTakenDefaultKeys(const QMap<QString, int> &stored);
    void applyPanelSizes();
    // Opens the stored session's files in order, each at its caret, scroll and word wrap; the
    // number of tabs opened, and in front the one to select (the one that was current, else the
    // nearest before it that came back).
    int reopenSession(TEditorEntry **front);
    TSession currentSession() const;
    // The caret, scroll and word wrap of the current document as stored.
    void applyFileState(const TFileData &state);
    void followCurrentDocument();
    void openHandedOverFiles();
    void announceWhenShown();
    // Refuses what is there but is no regular file (a folder, a pipe, a device), which reading
    // would block on or misread; true when path may be opened.
    bool acceptableFile(const QString &path);
    void loadCaptionOptions();
    void setLayoutMode(EditorState mode);
    void collectSettings();
    void buildLayout();
    void buildCommands();
    void fillToolBars();
    void buildHelpCommands();
    void installFeatures();
    void hideEmptyMenus();
    void applyOptionChecks();
    void setRegionVisible(const QString &command, bool visible);
    bool regionVisible(const QString &command) const;
    void updateSplitter();
    void updateSplitterHint();
    void updateFileMenu();
    void updateEditMenu();
    void openFileUnderCaretInPreview();
    void fillRecentMenu(QMenu *menu);
    void showTabMenu(int index, const QPoint &globalPos);

    SettingsStore &m_settings;
    std::unique_ptr<QtPrompter> m_ownPrompter;
    Prompter &m_prompter;
    HighlighterSet *m_highlighters;
    Workspace *m_workspace;
    WebView *m_browser;
    QSplitter *m_splitter = nullptr;
    QWidget *m_previewRegion = nullptr;
    QWidget *m_editorArea = nullptr;
    QWidget *m_editorToolbars = nullptr;
    QWidget *m_editorBody = nullptr;
    QToolBar *m_headerBar = nullptr;
    QToolBar *m_fileBar = nullptr;
    QToolBar *m_searchBar = nullptr;
    QToolBar *m_opsColumn = nullptr;
    QToolBar *m_sideButtons = nullptr;
    QWidget *m_sidePanel = nullptr;
    QTabWidget *m_sidePages = nullptr;
    QTabWidget *m_processing = nullptr;
    QSplitter *m_sideSplitter = nullptr;
    QSplitter *m_editorSplitter = nullptr;
    QMenu *m_recentDropDown = nullptr;
    std::vector<std::unique_ptr<QObject>> m_features;
    HostEvents *m_events;
    SlotAccess *m_insertSlots = nullptr;
    TEdFindDlg *m_editorFindDialog = nullptr;
    QTabWidget *m_tagPanel = nullptr;
    std::function<bool(const QString &)> m_quickView;
    std::vector<std::function<void(QMenu *, const QString &)>> m_tabMenuItems;
    std::function<bool(const QString &, QString *)> m_folderView;
    QWidget *m_browserToolBarArea = nullptr;
    std::function<void(const QString &, bool)> m_previewHandler;
    std::function<bool(QStringList &, QStringList &)> m_browserDetection;
    std::unique_ptr<CommandTable> m_commands;
    std::unique_ptr<NewDocuments> m_newDocuments;
    EditorCommands *m_editorCommands = nullptr;
    int m_editorHeight = 625;
    EditorState m_editorState = Normal;
    bool m_editorHadFocus = false;
    QLabel *m_panels[5] = {};
    // The document's encoding and line breaks, at the right end of the status bar.
    QLabel *m_formatPanel = nullptr;
    Caption::Options m_captionOptions;
    QString m_pageTitle;
    QStringList m_handedOverFiles;
    bool m_openingHandedOver = false;
    bool m_started = false;
    bool m_shownAnnounced = false;
    // While the first documents open, the preview waits for the one that ends up current.
    bool m_restoringSession = false;
    bool m_geometryRestored = false;
    // Commands whose default key is given only when free, with that key.
    QList<QPair<QString, QKeySequence>> m_freeDefaultKeys;
};
