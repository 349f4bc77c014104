/*
 * Builds the side panel that lists a folder's files. A vertical splitter holds the folder tree
 * with its drive selector above two tabs: the file list with its filter, and the pictures.
 * showFolder moves the drive selector, tree, list and picture panel together, and listFiles
 * re-reads the list whenever the folder, the filter or a file operation changes it. The context
 * menu's enabled items are recomputed by FileMenuState each time it opens. Its commands act on
 * selectedFile: documents go through the host, and file operations go through FileCommands.
 * layoutChanged is emitted when the filter, the tab, the splitter or the picture options change.
 */
#include "FilePanel.h"

#include "FileCommands.h"
#include "FileLink.h"
#include "WildcardMask.h"
#include "FileMenuState.h"
#include "FilePanelHost.h"
#include "FolderListing.h"
#include "PicturePanel.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QHBoxLayout>
#include <QSplitter>
#include <QStorageInfo>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Height in pixels of the folder part when setFolderPartHeight is given zero or less.
constexpr int kDefaultFolderPart = 150;

QString withoutTrailingSeparator(const QString &path)
{
    QString p = QDir::fromNativeSeparators(path);
    // Every trailing slash is chopped, but a lone "/" is kept: "/home/u//" becomes "/home/u", and
    // "C:\dir\" becomes "C:/dir" after the separators are converted.
    while (p.size() > 1 && p.endsWith(u'/'))
        p.chop(1);
    return p;
}

} // namespace

FilePanel::FilePanel(FilePanelHost &host, Prompter &prompter, QWidget *parent)
    : QWidget(parent), m_host(host), m_prompter(prompter)
{
    setObjectName(u"FilePanel"_s);
    // The panel shares the side area with small pages; its folder part and picture controls
    // must not make the editor area taller than the author set it.
    setMinimumHeight(120);
    // The callback asks the host at the time of each call, so the commands see the documents open
    // at that moment.
    m_commands = new FileCommands(prompter, [this](const QString &path) { return m_host.isOpenDocument(path); });

    m_splitter = new QSplitter(Qt::Vertical, this);
    m_splitter->setObjectName(u"FilePanelSplitter"_s);
    m_splitter->setChildrenCollapsible(false);
    // The folder part is added to the splitter first and becomes index 0; the pages come second at
    // index 1. setStretchFactor(1, 1), folderPartHeight and setFolderPartHeight rely on this
    // order.
    buildFolderPart();

    m_pages = new QTabWidget(m_splitter);
    m_pages->setObjectName(u"FilePanelPages"_s);
    auto *filesPage = new QWidget(m_pages);
    filesPage->setObjectName(u"FilesPage"_s);
    m_files = new QListWidget(filesPage);
    m_files->setObjectName(u"FileList"_s);
    m_files->setSelectionMode(QAbstractItemView::SingleSelection);
    // Mouse presses on a list arrive at its viewport, so the filter is installed there rather than
    // on the list.
    m_files->viewport()->installEventFilter(this);
    m_filter = new QComboBox(filesPage);
    m_filter->setObjectName(u"FileFilter"_s);
    for (const FileFilter &f : FileFilters::files())
        m_filter->addItem(f.caption);
    auto *filesLayout = new QVBoxLayout(filesPage);
    filesLayout->setContentsMargins(0, 0, 0, 0);
    filesLayout->addWidget(m_files, 1);
    filesLayout->addWidget(m_filter);
    m_pictures = new PicturePanel(m_pages);
    // The tab captions start empty; updateCaptions fills them with the counts.
    m_pages->addTab(filesPage, QString());
    m_pages->addTab(m_pictures, QString());
    m_splitter->addWidget(m_pages);
    m_splitter->setStretchFactor(1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitter);

    buildMenu();
    // The menu shows over the whole page "Файлы", the list and the filter alike.
    filesPage->setContextMenuPolicy(Qt::CustomContextMenu);
    m_files->setContextMenuPolicy(Qt::CustomContextMenu);
    m_filter->setContextMenuPolicy(Qt::CustomContextMenu);
    for (QWidget *w : {static_cast<QWidget *>(filesPage), static_cast<QWidget *>(m_files), static_cast<QWidget *>(m_filter)})
        connect(w, &QWidget::customContextMenuRequested, this, [this, w](const QPoint &pos) {
            settleMenu();
            // The list reports menu positions in its viewport's coordinates, so they are mapped
            // from the viewport; the page and the filter map from themselves.
            m_menu->popup(w == m_files ? m_files->viewport()->mapToGlobal(pos) : w->mapToGlobal(pos));
        });

    connect(m_filter, &QComboBox::currentIndexChanged, this, [this] {
        listFiles();
        emit layoutChanged();
    });
    connect(m_files, &QListWidget::itemSelectionChanged, this, &FilePanel::updateCaptions);
    // A single click previews the file only while the host's quick view is on.
    connect(m_files, &QListWidget::itemClicked, this, [this] {
        const QString path = selectedFile();
        if (!path.isEmpty() && m_host.quickViewOn())
            m_host.quickView(path);
    });
    connect(m_files, &QListWidget::itemDoubleClicked, this, [this] { openSelected(); });
    connect(m_pictures, &PicturePanel::countChanged, this, &FilePanel::updateCaptions);
    connect(m_pictures, &PicturePanel::optionsChanged, this, &FilePanel::layoutChanged);
    connect(m_pictures, &PicturePanel::insertRequested, this, [this](const QString &text) {
        // A picture is inserted only when a document is current; otherwise the request is dropped.
        if (m_host.hasCurrentDocument())
            m_host.replaceSelection(text);
    });
    connect(m_pictures, &PicturePanel::openExternallyRequested, this,
            [this](const QString &path) { m_host.openExternally(path); });
    connect(m_pictures, &PicturePanel::propertiesRequested, this,
            [this](const QString &path) { m_host.showProperties(path); });
    connect(m_pages, &QTabWidget::currentChanged, this, &FilePanel::layoutChanged);
    connect(m_splitter, &QSplitter::splitterMoved, this, &FilePanel::layoutChanged);
    // Zero asks for the default height of the folder part.
    setFolderPartHeight(0);
    updateCaptions();
}

FilePanel::~FilePanel()
{
    // The commands object has no Qt parent, so the panel deletes it here.
    delete m_commands;
}

void FilePanel::addFolderButton(QWidget *button)
{
    m_driveRow->addWidget(button);
}

void FilePanel::buildFolderPart()
{
    auto *part = new QWidget(m_splitter);
    part->setObjectName(u"FolderPart"_s);
    m_drives = new QComboBox(part);
    m_drives->setObjectName(u"DriveSelector"_s);
    // The home folder is always the first entry. Volumes whose root is already listed are skipped,
    // and unready or invalid volumes are left out.
    QStringList roots{QDir::homePath()};
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath()))
            roots << volume.rootPath();
    }
    // Sorting starts after the first entry, so the home folder stays on top.
    std::sort(roots.begin() + 1, roots.end());
    for (const QString &root : roots)
        m_drives->addItem(QDir::toNativeSeparators(root), root);

    m_treeModel = new QFileSystemModel(this);
    // The tree shows folders only, hidden ones included; files appear in the list instead.
    m_treeModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden);
    // The model is rooted at the file system root, so any drive entry's root can become the tree's
    // root index.
    m_treeModel->setRootPath(QDir::rootPath());
    m_tree = new QTreeView(part);
    m_tree->setObjectName(u"FolderTree"_s);
    m_tree->setModel(m_treeModel);
    m_tree->setHeaderHidden(true);
    for (int c = 1; c < m_treeModel->columnCount(); ++c)
        m_tree->hideColumn(c);
    // The handler below expands the folder instead of toggling it, so a double-click on an open
    // folder leaves it open.
    m_tree->setExpandsOnDoubleClick(false);
    auto *layout = new QVBoxLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);
    m_driveRow = new QHBoxLayout;
    m_driveRow->setContentsMargins(0, 0, 0, 0);
    m_driveRow->addWidget(m_drives, 1);
    layout->addLayout(m_driveRow);
    layout->addWidget(m_tree, 1);
    m_splitter->addWidget(part);

    auto moveToDrive = [this] {
        const QString root = m_drives->currentData().toString();
        m_tree->setRootIndex(m_treeModel->index(root));
    };
    connect(m_drives, &QComboBox::activated, this, moveToDrive);
    connect(m_tree, &QTreeView::doubleClicked, this, [this](const QModelIndex &index) {
        showFolder(m_treeModel->filePath(index));
        m_tree->expand(index);
    });
    // The tree starts at the first entry, the home folder.
    moveToDrive();
}

QAction *FilePanel::addItem(QMenu *menu, const QString &name, const QString &caption, void (FilePanel::*slot)())
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(name);
    // A null slot leaves the action unconnected, for items whose handler is a lambda connected by
    // the caller.
    if (slot)
        connect(a, &QAction::triggered, this, slot);
    return a;
}

void FilePanel::buildMenu()
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(u"FilePanelMenu"_s);
    addItem(m_menu, u"FPOpen"_s, u"Открыть файл в редакторе"_s, &FilePanel::openSelected);
    connect(addItem(m_menu, u"FPOpenShell"_s, u"Открыть в зарегистрированной программе"_s, nullptr),
            &QAction::triggered, this, [this] {
                if (!selectedFile().isEmpty())
                    m_host.openExternally(selectedFile());
            });
    addItem(m_menu, u"FPOpenAll"_s, u"Открыть все файлы"_s, &FilePanel::openAllFiles);
    addItem(m_menu, u"FPOpenSelected"_s, u"Открыть все выделенные файлы"_s, &FilePanel::openAllSelected);
    m_menu->addSeparator();
    addItem(m_menu, u"FPInsertName"_s, u"Вставить имя файла"_s, &FilePanel::insertName);
    addItem(m_menu, u"FPInsertPath"_s, u"Вставить путь и имя файла"_s, &FilePanel::insertPath);
    m_menu->addSeparator();
    addItem(m_menu, u"FPInsertLink"_s, u"Вставить ссылку"_s, &FilePanel::insertLink);
    m_menu->addSeparator();
    QMenu *operations = m_menu->addMenu(u"Операции с файлом..."_s);
    operations->setObjectName(u"FPOperationsMenu"_s);
    operations->menuAction()->setObjectName(u"FPOperations"_s);
    addItem(operations, u"FPRename"_s, u"Переименовать..."_s, &FilePanel::renameFile);
    addItem(operations, u"FPCopy"_s, u"Копировать..."_s, &FilePanel::copyFile);
    addItem(operations, u"FPMove"_s, u"Переместить..."_s, &FilePanel::moveFile);
    operations->addSeparator();
    addItem(operations, u"FPDelete"_s, u"Удалить..."_s, &FilePanel::deleteFile);
    connect(addItem(m_menu, u"FPProperties"_s, u"Свойства файла"_s, nullptr), &QAction::triggered, this, [this] {
        if (!selectedFile().isEmpty())
            m_host.showProperties(selectedFile());
    });
    m_menu->addSeparator();
    connect(addItem(m_menu, u"FPProgramFolder"_s, u"Перейти в каталог Tessamark"_s, nullptr), &QAction::triggered, this,
            [this] { showFolder(m_host.programFolder()); });
    addItem(m_menu, u"FPRefresh"_s, u"Обновить"_s, &FilePanel::reread);
    // Both "open all" items start disabled, until the extended mode is switched on.
    action(u"FPOpenAll"_s)->setEnabled(false);
    action(u"FPOpenSelected"_s)->setEnabled(false);
}

QAction *FilePanel::action(const QString &objectName) const
{
    // findChild searches recursively, so the actions of the operations submenu are found as well.
    return m_menu->findChild<QAction *>(objectName);
}

void FilePanel::settleMenu()
{
    FileMenuState::Input in;
    in.selectedPath = selectedFile();
    in.extendedMode = m_extended;
    in.selectedCount = int(m_files->selectedItems().size());
    in.hasCurrentDocument = m_host.hasCurrentDocument();
    // The open-document check runs only when there is a path to check.
    in.selectedIsOpen = !in.selectedPath.isEmpty() && m_host.isOpenDocument(in.selectedPath);
    const FileMenuState s = FileMenuState::settle(in);
    const std::pair<const char *, bool> items[] = {
        {"FPOpen", s.open},           {"FPOpenShell", s.openShell},   {"FPOpenAll", s.openAll},
        {"FPOpenSelected", s.openSelected}, {"FPInsertName", s.insertName}, {"FPInsertPath", s.insertPath},
        {"FPInsertLink", s.insertLink}, {"FPOperations", s.operations}, {"FPRename", s.rename},
        {"FPCopy", s.copy},           {"FPMove", s.move},             {"FPDelete", s.remove},
        {"FPProperties", s.properties},
    };
    for (const auto &[name, on] : items) {
        // A name without a matching action is skipped.
        if (QAction *a = action(QString::fromLatin1(name)))
            a->setEnabled(on);
    }
}

bool FilePanel::showFolder(const QString &path, QString *error)
{
    // An empty path is a no-op that reports success.
    if (path.isEmpty())
        return true;
    const QString folder = withoutTrailingSeparator(path);
    const QFileInfo info(folder);
    if (!info.isDir()) {
        if (error)
            *error = u"Каталог \""_s + QDir::toNativeSeparators(folder) + u"\" не существует."_s;
        return false;
    }
    m_folder = info.absoluteFilePath();
    // The drive selector follows: the longest root the folder lies under.
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < m_drives->count(); ++i) {
        const QString root = m_drives->itemData(i).toString();
        const QString prefix = root.endsWith(u'/') ? root : root + u'/';
        if ((m_folder == root || m_folder.startsWith(prefix)) && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    // The tree's root is changed only when the drive changes, so its expansion is kept otherwise.
    if (best >= 0 && best != m_drives->currentIndex()) {
        m_drives->setCurrentIndex(best);
        m_tree->setRootIndex(m_treeModel->index(m_drives->itemData(best).toString()));
    }
    const QModelIndex at = m_treeModel->index(m_folder);
    // With an invalid index, the tree keeps its current item, but the list and the pictures still
    // follow the new folder.
    if (at.isValid()) {
        m_tree->setCurrentIndex(at);
        m_tree->scrollTo(at);
    }
    listFiles();
    m_pictures->setFolder(m_folder);
    return true;
}

void FilePanel::reread()
{
    listFiles();
}

void FilePanel::listFiles()
{
    // Items are rebuilt below, so the current entry is remembered by its text.
    const QString current = m_files->currentItem() ? m_files->currentItem()->text() : QString();
    // Blocking signals keeps the clear and the refill from firing itemSelectionChanged at each
    // step; updateCaptions at the end brings the captions up to date.
    const QSignalBlocker block(m_files);
    m_files->clear();
    // With no folder shown, the list stays empty.
    if (!m_folder.isEmpty())
        m_files->addItems(FolderListing::files(m_folder, WildcardMask(FileFilters::fileMask(filterIndex()))));
    // A re-read after saving keeps the author's place in the list, not the selection.
    if (!current.isEmpty()) {
        const QList<QListWidgetItem *> same = m_files->findItems(current, Qt::MatchExactly);
        // NoUpdate makes the item current without selecting it, so selectedFile stays empty until
        // the user selects again.
        if (!same.isEmpty())
            m_files->setCurrentItem(same.first(), QItemSelectionModel::NoUpdate);
    }
    updateCaptions();
}

void FilePanel::updateCaptions()
{
    m_pages->setTabText(0, u"Файлы ("_s + QString::number(m_files->count()) + u')');
    m_pages->setTabText(1, u"Изображения ("_s + QString::number(m_pictures->count()) + u')');
}

QString FilePanel::selectedFile() const
{
    QListWidgetItem *item = m_files->currentItem();
    // After a re-read, or in the extended mode, the current item can be unselected, and it then
    // names no file.
    if (!item || !item->isSelected() || m_folder.isEmpty())
        return {};
    return QDir(m_folder).filePath(item->text());
}

QStringList FilePanel::entries() const
{
    QStringList out;
    for (int i = 0; i < m_files->count(); ++i)
        out << m_files->item(i)->text();
    return out;
}

void FilePanel::setExtendedMode(bool on)
{
    m_extended = on;
    applyExtendedMode();
}

void FilePanel::applyExtendedMode()
{
    if (m_extended) {
        m_files->setSelectionMode(QAbstractItemView::MultiSelection);
    } else {
        // Back to one entry: the current one stays selected when it was.
        QListWidgetItem *current = m_files->currentItem();
        // The state is read before clearSelection, which would otherwise erase it.
        const bool keep = current && current->isSelected();
        m_files->clearSelection();
        m_files->setSelectionMode(QAbstractItemView::SingleSelection);
        if (keep)
            current->setSelected(true);
    }
    // In the extended mode, only the two open-all items stay usable; the single-file items need
    // one selected entry.
    for (const char *name : {"FPOpen", "FPOpenShell", "FPInsertName", "FPInsertPath", "FPInsertLink", "FPOperations",
                             "FPProperties"})
        action(QString::fromLatin1(name))->setEnabled(!m_extended);
    action(u"FPOpenSelected"_s)->setEnabled(m_extended);
    action(u"FPOpenAll"_s)->setEnabled(m_extended);
}

int FilePanel::filterIndex() const
{
    // An empty combo box reports -1, which becomes the first filter.
    return std::max(0, m_filter->currentIndex());
}

void FilePanel::setFilterIndex(int index)
{
    // An out-of-range index falls back to the first filter.
    m_filter->setCurrentIndex(index >= 0 && index < m_filter->count() ? index : 0);
}

int FilePanel::folderPartHeight() const
{
    // value(0) gives 0 when the splitter reports no sizes.
    return m_splitter->sizes().value(0);
}

void FilePanel::setFolderPartHeight(int height)
{
    const int h = height > 0 ? height : kDefaultFolderPart;
    // Before the panel is shown, the splitter's height can be small, so the total is at least h +
    // 200. Example: height 0 gives h 150 and a total of at least 350, which leaves the pages at
    // least 200.
    const int total = std::max(m_splitter->height(), h + 200);
    m_splitter->setSizes({h, total - h});
}

int FilePanel::activePage() const
{
    return m_pages->currentIndex();
}

void FilePanel::setActivePage(int page)
{
    // Any page number other than 1 selects the files page.
    m_pages->setCurrentIndex(page == 1 ? 1 : 0);
}

bool FilePanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_files->viewport() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // itemAt takes viewport coordinates, and the event carries them because the filter watches
        // the viewport.
        QListWidgetItem *item = m_files->itemAt(mouse->position().toPoint());
        // A press below the last entry changes nothing.
        if (!item)
            return true;
        // Left presses pass on to the list's own handling of clicks and double-clicks.
        if (mouse->button() != Qt::LeftButton) {
            // Any other button makes the entry current (and, one at a time, selected), so that the
            // menu acts on the file under the mouse; in the extended mode it leaves the selection.
            if (m_extended)
                m_files->setCurrentItem(item, QItemSelectionModel::NoUpdate);
            else
                m_files->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
            // The press is consumed, so the list does not apply its own selection change on top.
            // The context menu still arrives as a separate event.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- commands ----------------------------------------------------------------------------

void FilePanel::openSelected()
{
    const QString path = selectedFile();
    if (!path.isEmpty())
        m_host.openDocument(path);
}

void FilePanel::openAllFiles()
{
    const QDir dir(m_folder);
    // Every entry opens in list order, whatever is selected.
    for (const QString &name : entries())
        m_host.openDocument(dir.filePath(name));
}

void FilePanel::openAllSelected()
{
    const QDir dir(m_folder);
    // In list order; each entry loses its selection once opened.
    for (int i = 0; i < m_files->count(); ++i) {
        QListWidgetItem *item = m_files->item(i);
        if (!item->isSelected())
            continue;
        m_host.openDocument(dir.filePath(item->text()));
        item->setSelected(false);
    }
}

void FilePanel::insertName()
{
    const QString path = selectedFile();
    // Without a current document, the insert does nothing.
    if (!path.isEmpty() && m_host.hasCurrentDocument())
        m_host.replaceSelection(QFileInfo(path).fileName());
}

void FilePanel::insertPath()
{
    const QString path = selectedFile();
    if (!path.isEmpty() && m_host.hasCurrentDocument())
        m_host.replaceSelection(QDir::toNativeSeparators(path));
}

void FilePanel::insertLink()
{
    const QString path = selectedFile();
    if (!path.isEmpty() && m_host.hasCurrentDocument())
        m_host.replaceSelection(FileLink::build(QFileInfo(path).fileName(), m_host.selectedText()));
}

void FilePanel::renameFile()
{
    const QString path = selectedFile();
    if (path.isEmpty())
        return;
    const FileCommands::Outcome o = m_commands->rename(path);
    // The rename also reports a change for an unchanged name, so the list is re-read then as well.
    if (o.changed)
        reread();
    if (!o.status.isEmpty())
        m_host.showStatus(o.status);
}

void FilePanel::copyFile()
{
    const QString path = selectedFile();
    if (path.isEmpty())
        return;
    const FileCommands::Outcome o = m_commands->copy(path);
    if (!o.status.isEmpty())
        m_host.showStatus(o.status);
    // A copy into the panel's own folder is a new entry of the list.
    reread();
}

void FilePanel::moveFile()
{
    const QString path = selectedFile();
    if (path.isEmpty())
        return;
    const FileCommands::Outcome o = m_commands->move(path);
    if (!o.status.isEmpty())
        m_host.showStatus(o.status);
    // The list is re-read after every move, whether it failed, was cancelled or succeeded.
    reread();
}

void FilePanel::deleteFile()
{
    const QString path = selectedFile();
    if (path.isEmpty())
        return;
    const FileCommands::Outcome o = m_commands->remove(path);
    // Only a file actually moved to the trash reports a change; a cancelled question leaves the
    // list as it is.
    if (o.changed)
        reread();
    if (!o.status.isEmpty())
        m_host.showStatus(o.status);
}
