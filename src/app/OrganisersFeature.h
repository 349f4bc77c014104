#pragma once

#include <QObject>
#include <QString>

#include <functional>

class FeatureHost;
class QMenu;
class QToolButton;

// Glue of the named-entry lists: the "Утилиты" menu with its organiser, "Избранное..." and
// "Добавить в избранное", and the user's help files in the drop-down of "Справка".
class OrganisersFeature : public QObject
{
    Q_OBJECT

public:
    explicit OrganisersFeature(FeatureHost &host);

    // The "Утилиты" menu from Utilites.dat, created empty when missing; always shown, as its first
    // item organises the list.
    void rebuildUtilitiesMenu();
    // A menu of a list file: the organiser item, a separator, then one item per line.
    void fillFavoritesMenu(QMenu *menu);
    void fillUserHelpMenu(QMenu *menu);
    void fillFastFoldersMenu(QMenu *menu);
    // "Быстрые папки...", for the file panel: a click drops the list down at the mouse.
    QToolButton *createFastFoldersButton();

    void organiseUtilities();
    void organiseFavorites();
    void organiseUserHelp();
    void organiseFastFolders();
    // "Добавить в избранное": the current document's file at the end of Favorites.dat.
    void addToFavorites();

private:
    QString listFile(const char *name) const;
    void attachUserHelpMenu();
    void fillPathMenu(QMenu *menu, const char *file, const QString &first, const std::function<void()> &organise,
                      const std::function<void(const QString &)> &open);

    FeatureHost &m_host;
    QMenu *m_favorites = nullptr;
    QMenu *m_userHelp = nullptr;
};
