#pragma once

#include "FindDialogState.h"
#include "UrlHistory.h"

#include <QObject>
#include <QPointer>

#include <optional>

class FeatureHost;
class OpenWebDialog;
class QAction;
class QComboBox;
class TEdFindDlg;
class WebView;
class Workspace;

// The tools that work on the page the preview shows: opening an address or a local page, saving,
// printing and searching the page, marking editor text in it and searching its selection in the
// editor, outlining a tag, the page effects, the page's markup into the "cache" document, and the
// screenshot.
class BrowserToolsFeature : public QObject
{
    Q_OBJECT

public:
    // Registers the commands, the browser tool bars and the header button with the window.
    explicit BrowserToolsFeature(FeatureHost &host);
    ~BrowserToolsFeature() override;

    // "Открыть как web...": the address dialog.
    void openAsWebClick();
    // The dialog's "OK": the address shown in the preview and put at the top of the history.
    void openWebAddress(const QString &address);
    // The history as the dialog offers it, for the window's tests.
    const UrlHistory &urlHistory();
    // "Открыть в броузере локальную страницу...".
    void openLocalPageClick();
    // "Сохранить Web-страницу", "Печатать Web-страницу", "Искать на Web-странице...".
    void savePageClick();
    void printPageClick();
    void findInPageClick();
    // "Отметить в броузере выделенный текст": the editor's selection marked in the page.
    void markSelectionClick();
    // "Искать выделенный текст броузера в редакторе".
    void findBrowserSelectionClick();
    // "Выделение тега на странице...".
    void tagOutlineClick();
    // One of the page effects, by number.
    void runEffect(int number);
    // "Загрузить On-Line страницу в редактор": the page's markup into the "cache" document.
    void onlineToEditorClick();
    // "ScreenShot экрана редактора...".
    void screenShotClick();

private:
    void buildMenuCommands();
    void buildToolBars();
    void buildEffectsMenu();
    QString chooseLocalPage(const QString &title);
    TEdFindDlg *editorFindDialog() const;
    QAction *action(const QString &name) const;

    FeatureHost &m_host;
    Workspace *m_workspace;
    WebView *m_browser;
    std::optional<UrlHistory> m_history;
    QPointer<OpenWebDialog> m_openWebDialog;
    QComboBox *m_addressBox = nullptr;
    FindDialogState m_editorFind;
};
