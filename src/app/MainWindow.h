#pragma once

#include "Caption.h"
#include "Prompter.h"

#include <QMainWindow>

#include <memory>

class CommandTable;
class HighlighterSet;
class NewDocuments;
class QLabel;
class QSplitter;
class SettingsStore;
class SourceEditor;
class WebView;
class Workspace;

// The composition root: owns the workspace, the preview browser, the shared dialogs and the
// command table, and routes commands to the features.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The prompter is the window's own Qt prompter unless one is given (tests script it).
    explicit MainWindow(SettingsStore &settings, Prompter *prompter = nullptr, QWidget *parent = nullptr);
    ~MainWindow() override;

    Workspace *workspace() const { return m_workspace; }
    WebView *WebBrowser() const { return m_browser; }
    CommandTable *commands() const { return m_commands.get(); }
    QString statusPanel(int index) const;

    void UpdateStatusBar(bool caretMoved = true, bool textChanged = false);
    void UpdateCaption();
    void UpdateDocumentCommands();
    void FocusEditor();
    void FocusPreview();
    // Shows a file in the preview.
    void ShowInPreview(const QString &path, bool resetScroll);

    // The first document, once the event loop runs: the command-line file, else the last active
    // file at its caret and scroll (when remembered), else default.html.
    void DeferredStartup(const QString &commandLineFile);
    // A later copy handed over: come to the front and open ParamStr1.
    void takeHandedOverFile();
    NewDocuments *newDocuments() const { return m_newDocuments.get(); }
    int editorAreaHeight() const;
    // Makes language index the active one and checks its item in "Язык".
    void selectLanguage(int index);
    void setEditorAreaHeight(int height);

    // Layout modes: "Только редактор" (F12) and "Только броузер" (F11) toggle with the normal one.
    enum EditorState { Normal = 0, PreviewOnly = 1, EditorOnly = 2 };
    EditorState editorState() const { return m_editorState; }
    void editorOnlyClick();
    void previewOnlyClick();

    // File menu handlers.
    void FOpenClick();
    void FCloseClick();
    void FCloseAllClick();
    void FSaveClick();
    void FSaveAsClick();
    void FSaveTempClick();
    void FSaveAllClick();
    void FReloadClick();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void applySettings();
    void setLayoutMode(EditorState mode);
    void collectSettings();
    void buildLayout();
    void buildCommands();
    void updateFileMenu();
    void rebuildRecentMenu();
    void showTabMenu(int index, const QPoint &globalPos);

    SettingsStore &m_settings;
    std::unique_ptr<QtPrompter> m_ownPrompter;
    Prompter &m_prompter;
    HighlighterSet *m_highlighters;
    Workspace *m_workspace;
    WebView *m_browser;
    QSplitter *m_splitter = nullptr;
    std::unique_ptr<CommandTable> m_commands;
    std::unique_ptr<NewDocuments> m_newDocuments;
    int m_editorHeight = 625;
    EditorState m_editorState = Normal;
    bool m_editorHadFocus = false;
    QLabel *m_panels[5] = {};
    Caption::Options m_captionOptions;
    QString m_pageTitle;
};
