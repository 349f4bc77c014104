/*
 * Connects the file panel to the rest of the window: it builds the panel as a side page, adds the
 * selection-mode button and "Найти в файлах...", and answers the panel's requests as its
 * FilePanelHost by forwarding them to the workspace, the current editor and the host. Settings
 * flow both ways: applySettings pushes stored values into the panel on settingsApplied, and
 * storeSettings writes them back whenever the panel reports a layout change, with m_applying
 * blocking the echo in between. The quick view and project file callbacks are set after
 * construction; until then they count as off or empty. The find dialog is made on first use and
 * kept.
 */
#include "FilePanelFeature.h"

#include "AppStrings.h"

#include "CommandIds.h"
#include "CommandTable.h"
#include "FeatureHost.h"
#include "FilePanel.h"
#include "FilePropertiesDialog.h"
#include "FindInFilesDialog.h"
#include "PanelPages.h"
#include "PicturePanel.h"
#include "ProgramFolder.h"
#include "ReplaceInFiles.h"
#include "SettingKeys.h"
#include "SettingsStore.h"
#include "SourceEditor.h"
#include "TEditorEntry.h"
#include "Workspace.h"

#include <QAction>
#include <QMenu>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QTabWidget>
#include <QUrl>

using namespace Qt::StringLiterals;

FilePanelFeature::FilePanelFeature(FeatureHost &host) : QObject(host.window()), m_host(host)
{
    setObjectName(u"FilePanelFeature"_s);
    // The panel gets *this as its FilePanelHost, so its requests come back into the private
    // overrides below.
    m_panel = new FilePanel(*this, m_host.prompter());
    PanelPages::insertPage(m_host.sidePages(), m_panel, u"Файлы"_s,
                           {u"Буфер обмена"_s, u"Инспектор"_s, u"Палитры"_s, u"Символы"_s, u"Скрипты"_s,
                            u"Статистика"_s});

    m_extended = new QAction(QIcon::fromTheme(u"edit-select-all"_s), u"Расширенный режим выделения файлов"_s, this);
    m_extended->setObjectName(u"FileExtendedSelection"_s);
    m_extended->setCheckable(true);
    m_host.addSidePanelButton(m_extended);
    connect(m_extended, &QAction::toggled, m_panel, &FilePanel::setExtendedMode);
    // The button works on the page "Файлы" only.
    QTabWidget *pages = m_host.sidePages();
    // followPage runs on each tab change and once right away, so the button's state matches the
    // page shown at start.
    auto followPage = [this, pages] { m_extended->setEnabled(pages->currentWidget() == m_panel); };
    connect(pages, &QTabWidget::currentChanged, this, followPage);
    followPage();

    CommandTable *commands = m_host.commands();
    QAction *find = commands->add({QString::fromLatin1(Ids::SFindInFiles), u"Найти в файлах..."_s,
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F), true,
                                   QString::fromUtf8(Ids::Menu::Search), [this] { findInFiles(); }, u"edit-find"_s});
    // With the other searches, after "Заменить...".
    if (QMenu *search = commands->menu(QString::fromUtf8(Ids::Menu::Search))) {
        const QList<QAction *> items = search->actions();
        // indexOf gives -1 when "Заменить..." is missing, so replace + 1 is 0 and the item goes
        // first. When "Заменить..." is the last item, value() returns null and insertAction
        // appends.
        const int replace = int(items.indexOf(commands->action(QString::fromLatin1(Ids::SReplace))));
        // items was taken before this removal, so it still holds the menu as it was when the
        // command was added.
        search->removeAction(find);
        search->insertAction(items.value(replace + 1), find);
    }

    m_host.provideFolderView([this](const QString &folder, QString *error) { return showFolder(folder, error); });
    // The filler runs each time a tab menu opens; path is captured by value for the item's
    // handler.
    m_host.addTabMenuItems([this](QMenu *menu, const QString &path) {
        menu->addAction(u"Открыть содержимое каталога"_s, this, [this, path] {
            QString error;
            // The folder of the tab's file is shown, not the file itself. On failure the panel's
            // reason is reported and the side page is not brought to front.
            if (!showFolder(QFileInfo(path).absolutePath(), &error)) {
                m_host.prompter().error(AppStrings::errorCaption(), error);
                return;
            }
            m_host.showSidePage(m_panel);
        });
    });
    connect(m_host.workspace(), &Workspace::filesChanged, m_panel, &FilePanel::reread);
    connect(m_panel, &FilePanel::layoutChanged, this, &FilePanelFeature::storeSettings);
    connect(&m_host.events(), &HostEvents::settingsApplied, this, &FilePanelFeature::applySettings);
    connect(&m_host.events(), &HostEvents::documentShown, this, [this] {
        // Until someone shows a folder, the panel shows the folder of the document in front.
        if (!m_panel->currentFolder().isEmpty())
            return;
        const TEditorEntry *entry = m_host.workspace()->CurrentEntry();
        // With no current entry, the home folder is used.
        m_panel->showFolder(entry ? QFileInfo(entry->FileName).absolutePath() : QDir::homePath());
    });
}

FilePanelFeature::~FilePanelFeature() = default;

void FilePanelFeature::applySettings()
{
    // m_applying stays set for the whole block: if a setter emits layoutChanged, storeSettings
    // would otherwise write half-applied values back into the store.
    m_applying = true;
    const SettingsStore &s = m_host.settings();
    m_panel->setFilterIndex(s.value(Keys::FilterFile));
    m_panel->setActivePage(s.value(Keys::FileBar));
    m_panel->setFolderPartHeight(s.value(Keys::P1Height));
    PicturePanel *pictures = m_panel->picturePanel();
    pictures->setFilterIndex(s.value(Keys::FilterImage));
    pictures->setThumbnailSize(s.value(Keys::TrackImage));
    pictures->setTemplateOn(1, s.value(Keys::ImageFileInsert1));
    pictures->setTemplateOn(2, s.value(Keys::ImageFileInsert2));
    pictures->setTemplateOn(3, s.value(Keys::ImageFileInsert3));
    m_applying = false;
}

void FilePanelFeature::storeSettings()
{
    if (m_applying)
        return;
    SettingsStore &s = m_host.settings();
    s.setValue(Keys::FilterFile, m_panel->filterIndex());
    s.setValue(Keys::FileBar, m_panel->activePage());
    // The height is written only while the panel is visible. A change while it is hidden leaves
    // the stored height as it was.
    if (m_panel->isVisible())
        s.setValue(Keys::P1Height, m_panel->folderPartHeight());
    PicturePanel *pictures = m_panel->picturePanel();
    s.setValue(Keys::FilterImage, pictures->filterIndex());
    s.setValue(Keys::TrackImage, pictures->thumbnailSize());
    s.setValue(Keys::ImageFileInsert1, pictures->templateOn(1));
    s.setValue(Keys::ImageFileInsert2, pictures->templateOn(2));
    s.setValue(Keys::ImageFileInsert3, pictures->templateOn(3));
}

bool FilePanelFeature::showFolder(const QString &path, QString *error)
{
    return m_panel->showFolder(path, error);
}

QString FilePanelFeature::currentFolder() const
{
    return m_panel->currentFolder();
}

void FilePanelFeature::reread()
{
    m_panel->reread();
}

void FilePanelFeature::setQuickView(std::function<bool()> isOn, std::function<void(const QString &)> load)
{
    m_quickViewOn = std::move(isOn);
    m_quickViewLoad = std::move(load);
}

void FilePanelFeature::setProjectFiles(std::function<QStringList()> files)
{
    m_projectFiles = std::move(files);
}

// ---- FilePanelHost -----------------------------------------------------------------------

void FilePanelFeature::openDocument(const QString &path)
{
    m_host.workspace()->OpenAndPreview(path);
}

bool FilePanelFeature::isOpenDocument(const QString &path) const
{
    // An entry matches when its FileName equals the path as given or its Workspace::CanonicalPath
    // form, so both spellings of one file find the open document.
    const QString real = Workspace::CanonicalPath(path);
    Workspace *ws = m_host.workspace();
    for (int i = 0; i < ws->count(); ++i) {
        if (ws->entry(i)->FileName == path || ws->entry(i)->FileName == real)
            return true;
    }
    return false;
}

bool FilePanelFeature::hasCurrentDocument() const
{
    return m_host.workspace()->currentEditor() != nullptr;
}

QString FilePanelFeature::selectedText() const
{
    SourceEditor *editor = m_host.workspace()->currentEditor();
    return editor ? editor->selText() : QString();
}

void FilePanelFeature::replaceSelection(const QString &text)
{
    if (SourceEditor *editor = m_host.workspace()->currentEditor()) {
        // The selection is replaced as an UndoTemplate step and focus returns to the editor. With
        // no editor open, nothing happens.
        editor->replaceSelection(text, SourceEditor::UndoTemplate);
        m_host.FocusEditor();
    }
}

void FilePanelFeature::showStatus(const QString &text)
{
    m_host.setStatusPanel(4, text);
}

void FilePanelFeature::showProperties(const QString &path)
{
    FilePropertiesDialog::ShowPropertiesDialog(path, m_host.window());
}

void FilePanelFeature::openExternally(const QString &path)
{
    // The result is ignored, as the desktop reports its own failures.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool FilePanelFeature::quickViewOn() const
{
    // Counts as off while no callback has been set.
    return m_quickViewOn && m_quickViewOn();
}

void FilePanelFeature::quickView(const QString &path)
{
    // Does nothing until setQuickView has supplied a loader.
    if (m_quickViewLoad)
        m_quickViewLoad(path);
}

QString FilePanelFeature::programFolder() const
{
    return ProgramFolder::path();
}

// ---- find in files -----------------------------------------------------------------------

FindInFilesDialog *FilePanelFeature::findDialog() const
{
    return m_find;
}

void FilePanelFeature::findInFiles()
{
    // m_find is a QPointer, so if the dialog is deleted it reads null and a new one is built here.
    // The sources are lambdas, read each time the dialog asks, not once.
    if (!m_find) {
        FindInFilesDialog::Sources sources;
        sources.projectFiles = [this] { return m_projectFiles ? m_projectFiles() : QStringList(); };
        sources.openTexts = [this] {
            QHash<QString, QByteArray> texts;
            Workspace *ws = m_host.workspace();
            for (int i = 0; i < ws->count(); ++i)
                texts.insert(ws->entry(i)->FileName, ws->entry(i)->Editor->utf8Copy());
            return texts;
        };
        sources.applyReplacements = [this](const QList<FileResult> &results) {
            // Replacements are applied through the workspace, and the dialog receives the report
            // text of what was done.
            return ReplaceInFiles::reportText(ReplaceInFiles::apply(results, *m_host.workspace()));
        };
        m_find = new FindInFilesDialog(m_host.prompter(), sources, m_host.window());
        connect(m_find, &FindInFilesDialog::hitActivated, this, &FilePanelFeature::openHit);
    }
    SourceEditor *editor = m_host.workspace()->currentEditor();
    const QString selection = editor ? editor->selText() : QString();
    // A selection containing a line break gives an empty search text. The search starts in the
    // panel's current folder.
    m_find->prepare(selection.contains(u'\n') ? QString() : selection, m_panel->currentFolder());
    m_find->show();
    m_find->raise();
    m_find->activateWindow();
}

void FilePanelFeature::openHit(const QString &path, int line, int column, int length)
{
    Workspace *ws = m_host.workspace();
    ws->OpenAndPreview(path);
    const TEditorEntry *entry = ws->CurrentEntry();
    // If opening failed or another document ended up in front, nothing is selected.
    if (!entry || entry->FileName != Workspace::CanonicalPath(path))
        return;
    SourceEditor *editor = entry->Editor;
    const int start = editor->lineStartOffset(std::clamp(line, 1, editor->lineCount())) + column;
    editor->setSelection(std::min(start, editor->length()), length);
    editor->ensureCaretVisible();
    m_host.FocusEditor();
}
