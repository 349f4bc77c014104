#pragma once

#include <QWidget>

class FileCommands;
class FilePanelHost;
class PicturePanel;
class Prompter;
class QAction;
class QComboBox;
class QHBoxLayout;
class QFileSystemModel;
class QListWidget;
class QMenu;
class QSplitter;
class QTabWidget;
class QTreeView;

// The page "Файлы" of the side panel: a drive selector and folder tree above, and below them the
// pages "Файлы" (the folder's files through the chosen filter) and "Изображения" (the picture
// panel). Other parts show a folder in it, ask for its folder and have it read its list again.
class FilePanel : public QWidget
{
    Q_OBJECT

public:
    FilePanel(FilePanelHost &host, Prompter &prompter, QWidget *parent = nullptr);
    ~FilePanel() override;

    // Show folder: the folder tree, the file list and the pictures move to path (a trailing
    // separator or not). An empty path changes nothing; a folder that does not exist changes
    // nothing either and gives false with the reason, for the caller to report or ignore.
    bool showFolder(const QString &path, QString *error = nullptr);
    // A button to the right of the drive selector ("Быстрые папки...").
    void addFolderButton(QWidget *button);
    // The file list's folder.
    QString currentFolder() const { return m_folder; }
    // Re-read: the file list reads its folder again with the current mask.
    void reread();

    // The selected file's full path; empty when none is (in the extended mode: when the current
    // entry is not selected).
    QString selectedFile() const;
    QStringList entries() const;
    bool extendedMode() const { return m_extended; }
    void setExtendedMode(bool on);

    int filterIndex() const;
    void setFilterIndex(int index);
    // The folder part's height; 0 gives the default 150.
    int folderPartHeight() const;
    void setFolderPartHeight(int height);
    // 0 "Файлы", 1 "Изображения".
    int activePage() const;
    void setActivePage(int page);

    QListWidget *fileList() const { return m_files; }
    QTabWidget *pages() const { return m_pages; }
    PicturePanel *picturePanel() const { return m_pictures; }
    QMenu *contextMenu() const { return m_menu; }
    // Settles the menu's enabled items as opening it does.
    void settleMenu();
    QAction *action(const QString &objectName) const;

    // The menu's commands.
    void openSelected();
    void openAllFiles();
    void openAllSelected();
    void insertName();
    void insertPath();
    void insertLink();
    void renameFile();
    void copyFile();
    void moveFile();
    void deleteFile();

signals:
    // The filter, the page, the folder part's height or a picture option changed.
    void layoutChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildFolderPart();
    void buildMenu();
    void listFiles();
    void updateCaptions();
    void applyExtendedMode();
    QAction *addItem(QMenu *menu, const QString &name, const QString &caption, void (FilePanel::*slot)());

    FilePanelHost &m_host;
    Prompter &m_prompter;
    FileCommands *m_commands;
    QString m_folder;
    bool m_extended = false;
    QSplitter *m_splitter;
    QComboBox *m_drives;
    QHBoxLayout *m_driveRow = nullptr;
    QTreeView *m_tree;
    QFileSystemModel *m_treeModel;
    QTabWidget *m_pages;
    QListWidget *m_files;
    QComboBox *m_filter;
    PicturePanel *m_pictures;
    QMenu *m_menu;
};
