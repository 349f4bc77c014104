#pragma once

#include "FilePanelHost.h"

#include <QObject>
#include <QPointer>

#include <functional>

class FeatureHost;
class FilePanel;
class FindInFilesDialog;
class QAction;

// Glue of the file panel, the picture panel and find in files: the side panel's page "Файлы",
// the button "Расширенный режим выделения файлов", the stored layout of the page, re-reading
// after files change, and "Найти в файлах..." in the "Поиск" menu.
class FilePanelFeature : public QObject, private FilePanelHost
{
    Q_OBJECT

public:
    explicit FilePanelFeature(FeatureHost &host);
    ~FilePanelFeature() override;

    FilePanel *panel() const { return m_panel; }

    // The operations other parts use: Show folder (false with the reason when the folder does
    // not exist; the caller reports or ignores it), Current folder and Re-read.
    bool showFolder(const QString &path, QString *error = nullptr);
    QString currentFolder() const;
    void reread();

    // The quick view of the processing panel, offered by its owner: whether "Включить быстрый
    // просмотр файлов" is down, and loading a file into the viewer.
    void setQuickView(std::function<bool()> isOn, std::function<void(const QString &)> load);
    // The current project's files for "Найти в файлах..." (empty without a project).
    void setProjectFiles(std::function<QStringList()> files);

    // "Найти в файлах...".
    void findInFiles();
    FindInFilesDialog *findDialog() const;
    // Opens a file at a match found by find in files.
    void openHit(const QString &path, int line, int column, int length);

private:
    // FilePanelHost.
    void openDocument(const QString &path) override;
    bool isOpenDocument(const QString &path) const override;
    bool hasCurrentDocument() const override;
    QString selectedText() const override;
    void replaceSelection(const QString &text) override;
    void showStatus(const QString &text) override;
    void showProperties(const QString &path) override;
    void openExternally(const QString &path) override;
    bool quickViewOn() const override;
    void quickView(const QString &path) override;
    QString programFolder() const override;

    void applySettings();
    void storeSettings();

    FeatureHost &m_host;
    FilePanel *m_panel;
    QAction *m_extended;
    QPointer<FindInFilesDialog> m_find;
    std::function<bool()> m_quickViewOn;
    std::function<void(const QString &)> m_quickViewLoad;
    std::function<QStringList()> m_projectFiles;
    bool m_applying = false;
};
