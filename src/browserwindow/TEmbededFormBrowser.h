#pragma once

#include "BrowserWindowOptions.h"
#include "BrowserWindowRules.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>

class EngineRulers;
class Prompter;
class QAction;
class QLabel;
class QSplitter;
class QStackedWidget;
class QToolBar;
class SettingsStore;
class WebKitView;
class WebView;
class Workspace;

// The separate preview window "Moonwick": the current document side by side in two engines, the
// first (our WebView) with a constructor mode that edits the page in place and writes it back over
// the document, the second (WebKitGTK through WebKitView) when it is installed. Each side has its
// own tool bar and rulers; the window's state is read when it opens and written when it closes.
class TEmbededFormBrowser : public QMainWindow
{
    Q_OBJECT

public:
    struct Context
    {
        Workspace *workspace = nullptr;
        Prompter *prompter = nullptr;
        SettingsStore *settings = nullptr;
        // The page shown for documents that are not pages.
        QString stubPage;
        // Opens the help at a context number over the given window.
        std::function<void(int context, QWidget *over)> showHelp;
        // The second engine's program; empty: found as WebKitView::findHelper() finds it.
        QString helper;
    };

    explicit TEmbededFormBrowser(const Context &context, QWidget *mainWindow = nullptr);
    ~TEmbededFormBrowser() override;

    // Reads the settings, loads the current document into both engines, lays the panels out and
    // shows the window maximised.
    void open();

    WebView *firstEngine() const { return m_first; }
    WebKitView *secondEngine() const { return m_second; }
    QAction *action(const QString &name) const;
    QString statusText(int panel) const;
    EngineRulers *rulers(int side) const { return side == 0 ? m_firstRulers : m_secondRulers; }
    QSplitter *splitter() const { return m_splitter; }
    QWidget *firstPanel() const { return m_firstPanel; }
    QWidget *secondPanel() const { return m_secondPanel; }
    // The notice shown in the second panel while its engine is missing.
    QWidget *missingNotice() const { return m_missing; }
    bool constructorMode() const;

    // Lays the panels out after the engine buttons; screenWidth decides the first panel's width
    // when both are shown (the screen the window is on when absent).
    void applyLayout(int screenWidth = 0);

signals:
    // The window is closing; it is deleted afterwards.
    void closing();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QAction *addAction(QToolBar *bar, const QString &name, const QString &caption, std::function<void()> handler,
                       bool checkable = false);
    void buildEngineBar();
    QWidget *buildFirstPanel();
    QWidget *buildSecondPanel();
    void applyCaptions();
    void readOptions();
    void writeOptions();
    void loadPages();
    QString currentFile() const;
    void setConstructorMode(bool on);
    void format(const QString &command, bool prompt, int missingText);
    void fontColor();
    void insertImage();
    void writeBack();
    void secondEngineMissing();
    void setStatus(int panel, const QString &text);

    Context m_context;
    QPointer<QWidget> m_mainWindow;
    QToolBar *m_engineBar = nullptr;
    QSplitter *m_splitter = nullptr;
    QWidget *m_firstPanel = nullptr;
    QWidget *m_secondPanel = nullptr;
    WebView *m_first = nullptr;
    WebKitView *m_second = nullptr;
    EngineRulers *m_firstRulers = nullptr;
    EngineRulers *m_secondRulers = nullptr;
    QStackedWidget *m_secondStack = nullptr;
    QWidget *m_missing = nullptr;
    QLabel *m_missingReason = nullptr;
    QLabel *m_status[2] = {};
    QList<QAction *> m_formatActions;
    // The file the first engine was last sent to: what the constructor writes back over.
    QString m_constructorFile;
    bool m_writing = false;
};
