#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

class FeatureHost;
class QAction;
class QFrame;
class QMenu;
class QToolButton;
class PreviewRuler;
class QScrollArea;
class QWidget;
class RefreshTimer;
class WebView;
class Workspace;

// The preview pane and the external browsers in the main window: the placeholder until the first
// page, the refresh commands and the automatic refresh, the moves between editor and preview, the
// page zoom, the download switches, the fixed-size page, and the "Просмотр в броузере" commands.
class PreviewFeature : public QObject
{
    Q_OBJECT

public:
    // Rebuilds the window's preview region and registers the preview's commands and tool bars.
    explicit PreviewFeature(FeatureHost &host);
    ~PreviewFeature() override;

    // Shows a file or an address; type is the extension with its dot (any case, maybe empty) that
    // decides, while watching is on, whether the stub page stands in and which highlighter the
    // current editor gets. A file already shown is reloaded at its scroll position unless
    // resetScroll asks for the top of the page.
    void ShowInPreview(const QString &name, const QString &type, bool resetScroll = true);
    // Shows a text as the whole page.
    void PreviewArea(const QString &text);

    // "Обновить": the page shown, reloaded where the author had scrolled to.
    void refreshClick();
    // "Сохранить и Обновить", "Сохранить все и Обновить", "Сохранить и Отобразить".
    void saveAndRefreshClick();
    void saveAllAndRefreshClick();
    void saveAndShowClick();
    // "Загрузить в броузер": the current document into the preview.
    void loadToBrowserClick();
    // "Загрузить в редактор": the file the preview shows, opened as a document.
    void loadToEditorClick();
    // "(Текст) Броузер N" and "(Web) Броузер N"; 0 is the desktop's default program.
    void openInTextBrowser(int number);
    void openInWebBrowser(int number);

private:
    void buildRegion();
    void buildViewCommands();
    void buildActionCommands();
    void buildBrowserCommands();
    void buildDownloadSwitches();
    void applyStoredSettings();
    void updateCommandStates();
    void fillBrowserMenu(QMenu *menu, bool dropDown);
    void editBrowserList();
    void revealBrowser();
    void buildRulerMenu();
    void setRulerUnit(int unit);
    void setScrollMode(bool on);
    void applyScrollBoxSize();
    void scrollBy(Qt::Orientation orientation, int step);
    void applyDownloadSwitch(int option, bool on);
    void setOffline(bool on);
    void reloadKeepingScroll();
    void onTextChanged(bool textChanged);
    QAction *action(const QString &name) const;

    FeatureHost &m_host;
    Workspace *m_workspace;
    WebView *m_browser;
    RefreshTimer *m_refreshTimer;
    QWidget *m_pageArea = nullptr;
    QFrame *m_placeholder = nullptr;
    QScrollArea *m_scrollBox = nullptr;
    QWidget *m_toolBarDock = nullptr;
    QMenu *m_externalMenu = nullptr;
    QWidget *m_rulerRow = nullptr;
    QToolButton *m_rulerCorner = nullptr;
    PreviewRuler *m_hRuler = nullptr;
    PreviewRuler *m_vRuler = nullptr;
    QMenu *m_rulerMenu = nullptr;
    QAction *m_unitActions[4] = {};
    QAction *m_rulerMarks = nullptr;
    QFrame *m_hairLines[2] = {};
    QPoint m_savedScroll;
    QPoint m_pendingPageScroll;
    QString m_reloadedAddress;
    bool m_restorePageScroll = false;
    bool m_editorLoadEnabled = false;
};
