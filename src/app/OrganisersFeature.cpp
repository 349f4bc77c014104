/*
 * Builds the utilities, favourites, fast-folder and user-help menus from list files in the program
 * folder (Utilites.dat, Favorites.dat, FastFolder.dat, UserHelp.dat) and registers the commands
 * that organise them. The utilities menu is rebuilt once at construction and again only after its
 * organiser dialog is accepted. The other three menus are cleared and refilled each time they are
 * shown, so edits to their files appear on the next opening. Each organise method calls ensureFile
 * on its list before opening the matching dialog on that path. Items open their targets through
 * EntryLaunch, the workspace or the host's file panel.
 */
#include "OrganisersFeature.h"

#include "AppStrings.h"
#include "CommandIds.h"
#include "CommandTable.h"
#include "EntryLaunch.h"
#include "EntryListFormat.h"
#include "FeatureHost.h"
#include "LibraryMenus.h"
#include "ProgramFolder.h"
#include "TEditorEntry.h"
#include "TFastFolder.h"
#include "TFavorit.h"
#include "TFormUserHelp.h"
#include "TUtilite.h"
#include "Workspace.h"

#include <QAction>
#include <QCursor>
#include <QFileInfo>
#include <QMenu>
#include <QToolButton>

OrganisersFeature::OrganisersFeature(FeatureHost &host) : QObject(host.window()), m_host(host)
{
    setObjectName(QStringLiteral("OrganisersFeature"));
    CommandTable *commands = m_host.commands();
    // The helper converts the name and icon from Latin-1 and the caption and menu from UTF-8,
    // always leaves the shortcut empty and passes the hidden flag through; the favourites commands
    // give an empty menu string.
    auto add = [commands](const char *name, const char *caption, const char *menu, std::function<void()> handler,
                          const char *icon = "", bool hidden = false) {
        return commands->add({QString::fromLatin1(name), QString::fromUtf8(caption), {}, true, QString::fromUtf8(menu),
                              std::move(handler), QString::fromLatin1(icon), false, hidden});
    };
    add("UOrganize", "Организовать утилиты...", "Утилиты", [this] { organiseUtilities(); });
    // UOrganize has to be registered before this call, because the rebuild fetches its action and
    // puts it first in the menu.
    rebuildUtilitiesMenu();

    // "Избранное..." shows its list at the mouse, built afresh on each click.
    m_favorites = new QMenu(m_host.window());
    m_favorites->setObjectName(QStringLiteral("FavoritesMenu"));
    add("Favorites", "Избранное...", "", [this] {
        fillFavoritesMenu(m_favorites);
        m_favorites->exec(QCursor::pos());
    }, "user-bookmarks", true);
    add("FavoritesAdd", "Добавить в избранное", "", [this] { addToFavorites(); }, "bookmark-new", true);
    m_host.addToolButton(Ids::Favorites, true);
    m_host.addToolButton(Ids::FavoritesAdd, true);
    // Enables "Добавить в избранное" only while the workspace has a current entry; the pointer
    // converts to true or false.
    auto followDocument = [this] {
        m_host.commands()->action(Ids::FavoritesAdd)->setEnabled(m_host.workspace()->CurrentEntry());
    };
    connect(m_host.workspace(), &Workspace::documentCommandsUpdate, this, followDocument);
    // Run once now so the action has the right state before the first documentCommandsUpdate
    // arrives.
    followDocument();

    add("HUserHelpOrganize", "Настроить справки пользователя...", "?", [this] { organiseUserHelp(); }, "", true);
    // The user's help files are the drop-down of "Справка", rebuilt each time it opens. The tool
    // bars are filled after the features are built, so the button gets its menu once they are.
    m_userHelp = new QMenu(m_host.window());
    m_userHelp->setObjectName(QStringLiteral("UserHelpMenu"));
    connect(m_userHelp, &QMenu::aboutToShow, this, [this] { fillUserHelpMenu(m_userHelp); });
    // The connection stays after the first settingsApplied, so attachUserHelpMenu can run many
    // times and has to tolerate repeats.
    connect(&m_host.events(), &HostEvents::settingsApplied, this, &OrganisersFeature::attachUserHelpMenu);
}

void OrganisersFeature::attachUserHelpMenu()
{
    QToolButton *help = m_host.toolButton(Ids::HHelpIndex);
    // Returns quietly while there is no HHelpIndex button, and skips the setup when the menu is
    // already attached, so repeated signals change nothing.
    if (!help || help->menu() == m_userHelp)
        return;
    help->setMenu(m_userHelp);
    // With MenuButtonPopup the button's own click still triggers its command, and the list opens
    // only from the arrow part.
    help->setPopupMode(QToolButton::MenuButtonPopup);
}

QString OrganisersFeature::listFile(const char *name) const
{
    return ProgramFolder::file(QString::fromLatin1(name));
}

void OrganisersFeature::rebuildUtilitiesMenu()
{
    QMenu *menu = m_host.commands()->menu(Ids::Menu::Utilities);
    QAction *organise = m_host.commands()->action(Ids::UOrganize);
    // Clearing first makes each rebuild replace the whole item set rather than add to it; the
    // organise action is then put back at the top.
    menu->clear();
    menu->addAction(organise);
    menu->addSeparator();
    for (const NamedEntry &entry : EntryListFormat::readNamedFile(listFile("Utilites.dat"))) {
        if (entry.isSeparator()) {
            menu->addSeparator();
            continue;
        }
        const QString target = entry.value;
        // An entry without a name shows its target as the caption; target is captured by value, so
        // each item keeps its own entry after the loop ends.
        QAction *a = menu->addAction(entry.name.isEmpty() ? target : entry.name, this, [this, target] {
            EntryLaunch::openChecked(target, m_host.prompter(), &LibraryMenus::text);
        });
        a->setToolTip(target);
        a->setStatusTip(target);
        // Targets that no longer exist stay listed but disabled; the check runs only when the menu
        // is rebuilt, not each time it opens.
        a->setEnabled(QFileInfo::exists(target));
    }
    menu->setToolTipsVisible(true);
    // Shown even when the list is empty, so its organise item can still be reached.
    menu->menuAction()->setVisible(true);
}

void OrganisersFeature::fillFavoritesMenu(QMenu *menu)
{
    fillPathMenu(menu, "Favorites.dat", LibraryMenus::text(101), [this] { organiseFavorites(); },
                 [this](const QString &line) {
                     // The file panel follows only when a current entry exists after the open;
                     // otherwise nothing more happens.
                     m_host.workspace()->OpenAndPreview(line);
                     // The file panel follows to the document's folder; one that is gone is no error here.
                     if (const TEditorEntry *entry = m_host.workspace()->CurrentEntry())
                         m_host.showFolder(QFileInfo(entry->FileName).absolutePath());
                 });
}

void OrganisersFeature::fillFastFoldersMenu(QMenu *menu)
{
    fillPathMenu(menu, "FastFolder.dat", QStringLiteral("Организовать Быстрые папки..."),
                 [this] { organiseFastFolders(); }, [this](const QString &line) {
                     QString error;
                     // Only a failed showFolder fills error, and that text goes into an error box;
                     // success shows nothing.
                     if (!m_host.showFolder(line, &error))
                         m_host.prompter().error(AppStrings::errorCaption(), error);
                 });
}

QToolButton *OrganisersFeature::createFastFoldersButton()
{
    auto *button = new QToolButton;
    button->setObjectName(QStringLiteral("FastFoldersButton"));
    button->setIcon(QIcon::fromTheme(QStringLiteral("folder-open")));
    button->setToolTip(QStringLiteral("Быстрые папки..."));
    button->setAutoRaise(true);
    // The menu is a child of the button, so it is deleted together with the button.
    auto *menu = new QMenu(button);
    menu->setObjectName(QStringLiteral("FastFoldersMenu"));
    connect(button, &QToolButton::clicked, this, [this, menu] {
        // Refilled before each exec, so FastFolder.dat changes made in the organiser show up on
        // the next click; exec blocks until the menu closes.
        fillFastFoldersMenu(menu);
        menu->exec(QCursor::pos());
    });
    return button;
}

void OrganisersFeature::organiseFastFolders()
{
    const QString path = listFile("FastFolder.dat");
    // ensureFile runs before the dialog gets the path; the exec result is ignored because this
    // menu is refilled on each click anyway.
    EntryListFormat::ensureFile(path);
    TFastFolder form(path, m_host.prompter(), &LibraryMenus::text, m_host.window());
    form.exec();
}

void OrganisersFeature::fillPathMenu(QMenu *menu, const char *file, const QString &first,
                                     const std::function<void()> &organise,
                                     const std::function<void(const QString &)> &open)
{
    menu->clear();
    menu->addAction(first, this, organise)->setToolTip(first);
    menu->addSeparator();
    const QString path = listFile(file);
    QStringList lines;
    // When the read fails, ensureFile is called on the path so that the organiser has a file to
    // work on.
    if (!EntryListFormat::readFile(path, &lines))
        EntryListFormat::ensureFile(path);
    for (const QString &line : std::as_const(lines)) {
        // Only a line equal to the PathList separator marker becomes a separator; every other line
        // is used verbatim as both caption and tooltip.
        if (line == EntryListFormat::separatorLine(EntryListFormat::PathList)) {
            menu->addSeparator();
            continue;
        }
        // open is copied into each item's lambda, since the caller's std::function is only
        // borrowed for this call.
        menu->addAction(line, this, [open, line] { open(line); })->setToolTip(line);
    }
    menu->setToolTipsVisible(true);
}

void OrganisersFeature::fillUserHelpMenu(QMenu *menu)
{
    menu->clear();
    const QString caption = QStringLiteral("Организовать справки...");
    menu->addAction(caption, this, [this] { organiseUserHelp(); })->setToolTip(caption);
    menu->addSeparator();
    // Same layout as the utilities menu, but items are never disabled for missing targets, and the
    // menu is rebuilt on every aboutToShow.
    for (const NamedEntry &entry : EntryListFormat::readNamedFile(listFile("UserHelp.dat"))) {
        if (entry.isSeparator()) {
            menu->addSeparator();
            continue;
        }
        const QString target = entry.value;
        menu->addAction(entry.name.isEmpty() ? target : entry.name, this, [this, target] {
                EntryLaunch::openChecked(target, m_host.prompter(), &LibraryMenus::text);
            })->setToolTip(target);
    }
    menu->setToolTipsVisible(true);
}

void OrganisersFeature::organiseUtilities()
{
    const QString path = listFile("Utilites.dat");
    EntryListFormat::ensureFile(path);
    TUtilite form(path, m_host.prompter(), &LibraryMenus::text, m_host.window());
    // Only an accepted dialog rebuilds the menu; a cancel leaves the current items as they are.
    if (form.exec() == QDialog::Accepted)
        rebuildUtilitiesMenu();
}

void OrganisersFeature::organiseFavorites()
{
    const QString path = listFile("Favorites.dat");
    EntryListFormat::ensureFile(path);
    Workspace *workspace = m_host.workspace();
    // The organiser gets a callback that prepares the workspace's open dialog state with an
    // "Открыть" caption and returns the files the prompter lets the user choose.
    TFavorit form(path, m_host.prompter(), &LibraryMenus::text, [this, workspace] {
        FileDialogState &dialog = workspace->openDialog();
        workspace->PrepareFileDialog(dialog, QString(), QString(), false, QStringLiteral("Открыть"));
        return m_host.prompter().openFiles(dialog);
    }, m_host.window());
    form.exec();
}

void OrganisersFeature::organiseUserHelp()
{
    const QString path = listFile("UserHelp.dat");
    EntryListFormat::ensureFile(path);
    // Unlike the other organisers, this dialog also receives the program folder path.
    TFormUserHelp form(path, ProgramFolder::path(), m_host.prompter(), &LibraryMenus::text, m_host.window());
    form.exec();
}

void OrganisersFeature::addToFavorites()
{
    const TEditorEntry *entry = m_host.workspace()->CurrentEntry();
    // Without a current document nothing happens; followDocument keeps the command disabled in
    // that state.
    if (!entry)
        return;
    QString reason;
    const QString path = listFile("Favorites.dat");
    // appendLine adds the file name at the end of the list with no duplicate check here; on
    // failure the path and the reason, in brackets, go into an error box, with \r as the line
    // break.
    if (!EntryListFormat::appendLine(path, entry->FileName, &reason))
        m_host.prompter().error(AppStrings::errorCaption(), QStringLiteral("Файл \"") + path +
                                                                QStringLiteral("\" не может быть сохранен.\r(") + reason + u')');
}
