#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class CommandTable;
class EditorCommands;
class HighlighterSet;
class Prompter;
class QAction;
class QMenu;
class QTabWidget;
class QToolButton;
class QWidget;
class SettingsStore;
class TEdFindDlg;
class WebView;
class Workspace;

// The moments of the window's life a feature may follow.
class HostEvents : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    // The stored settings were read and applied; features apply theirs now.
    void settingsApplied();
    // The preferences dialog was accepted.
    void optionsChanged();
    // The document in front has been painted after start-up.
    void documentShown();
};

// The four insert slots, offered by the feature that owns their page.
class SlotAccess
{
public:
    virtual ~SlotAccess() = default;
    virtual QString slotText(int slot) const = 0;
    virtual void setSlotText(int slot, const QString &text) = 0;
};

// Everything a feature may use of the main window. Features are built against this and never see
// the window class, its widgets or each other; what one feature offers another goes through here.
class FeatureHost
{
public:
    virtual ~FeatureHost() = default;

    // The parent for a feature's dialogs, menus and its own QObject.
    virtual QWidget *window() = 0;
    virtual HostEvents &events() = 0;

    virtual CommandTable *commands() const = 0;
    virtual Workspace *workspace() const = 0;
    virtual WebView *WebBrowser() const = 0;
    virtual Prompter &prompter() const = 0;
    virtual SettingsStore &settings() const = 0;
    virtual HighlighterSet *highlighters() const = 0;
    virtual EditorCommands *editorCommands() const = 0;

    // Page placement: the side panel's and the processing panel's pages, and bringing one to front
    // (the menu check and the tool button follow).
    virtual QTabWidget *sidePages() const = 0;
    virtual QTabWidget *processingPages() const = 0;
    virtual void showSidePage(QWidget *page) = 0;
    virtual void showProcessingPage(QWidget *page) = 0;
    // The pages' "raise / lower" button: the processing panel switches between its two heights.
    virtual void raiseLowerProcessingPanel() = 0;

    // A tool button for a command in the search and panels tool bar, or the operations column.
    virtual QToolButton *addToolButton(const QString &command, bool operationsColumn = false) = 0;
    // A button of the preview's header row, before the given one (at the end when absent).
    virtual void addHeaderAction(QAction *action, QAction *before) = 0;
    // Where the preview's own tool bars go; the preview feature makes the area.
    virtual QWidget *browserToolBarArea() const = 0;
    virtual void setBrowserToolBarArea(QWidget *area) = 0;
    // The button a command has in the window's tool bars, for its drop-down; null when none.
    virtual QToolButton *toolButton(const QString &command) const = 0;
    // The tag panel's pages, offered by the feature that builds the panel; null without it.
    virtual void provideTagPanel(QTabWidget *panel) = 0;
    virtual QTabWidget *tagPanel() const = 0;
    // A panel of the editor tool bar dock, after its tool bars.
    virtual void addEditorToolBarWidget(QWidget *widget) = 0;
    // A button of the side panel's row, after "Спрятать панель".
    virtual void addSidePanelButton(QAction *action) = 0;

    virtual void setStatusPanel(int index, const QString &text) = 0;
    virtual void UpdateStatusBar(bool caretMoved = true, bool textChanged = false) = 0;
    virtual void FocusEditor() = 0;
    // "Сохранить": the current document, with every question the menu command asks.
    virtual void saveCurrentDocument() = 0;
    // "Общие настройки..." opened on the page with the given caption.
    virtual void OOptionsClick(const QString &page = QString()) = 0;

    // The insert slots; a feature that sends text to a slot goes through these.
    virtual void provideInsertSlots(SlotAccess *provider) = 0;
    virtual QString slotText(int slot) const = 0;
    virtual void setSlotText(int slot, const QString &text) = 0;

    // The editor's find dialog, offered by the search feature; null without it.
    virtual void provideEditorFindDialog(TEdFindDlg *dialog) = 0;
    virtual TEdFindDlg *editorFindDialog() const = 0;

    // The quick view of the processing panel, offered by the feature that owns it: shows a file
    // there and brings it to front; an empty path or an unreadable file clears it (false).
    virtual void provideQuickView(std::function<bool(const QString &path)> show) = 0;
    virtual bool showInQuickView(const QString &path) = 0;

    // Items a feature adds to a document tab's menu, after "Открыть файл в быстром просмотре";
    // path is the file of the tab the menu is for. Called each time the menu opens.
    virtual void addTabMenuItems(std::function<void(QMenu *menu, const QString &path)> fill) = 0;

    // The file panel, offered by its feature: shows a folder; false (with the reason) when it
    // cannot, or without the panel.
    virtual void provideFolderView(std::function<bool(const QString &folder, QString *error)> show) = 0;
    virtual bool showFolder(const QString &folder, QString *error = nullptr) = 0;

    // The preview feature takes over showing files (watched types, placeholder, scroll).
    virtual void setPreviewHandler(std::function<void(const QString &path, bool resetScroll)> handler) = 0;
    // The search for installed browsers offered by the preferences dialog.
    virtual void setBrowserDetection(std::function<bool(QStringList &names, QStringList &paths)> detect) = 0;
};
