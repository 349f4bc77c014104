#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// One button of a user tag set: what it shows and the codes it puts around the selection.
struct UserTagButton
{
    QString caption;
    QString hint;
    QString startCode;
    QString endCode;
    bool operator==(const UserTagButton &) const = default;
};

// A user tag set file (UserTag/*.dat): the set's name and its buttons, one ini section each.
struct UserTagSet
{
    QString groupName;
    QList<UserTagButton> buttons;

    // Reads a set; a missing file is an empty set with an empty name. Only the sections up to
    // "Count" are read, and only those present: a Count larger than the file's sections does not
    // invent empty buttons.
    static UserTagSet read(const QString &path, QString *error = nullptr);
    // The codes of button index as the file holds them now.
    static UserTagButton button(const QString &path, int index);
    // The set's display name alone.
    static QString groupNameOf(const QString &path);
    // Writes Count, GroupName and every button into the file, keeping its other keys; the file
    // stays as it was when writing fails (reason names the system's explanation).
    static bool write(const QString &path, const UserTagSet &set, QString *reason = nullptr);

    // The file name of a new set named typed: typed + ".dat", or for a blank name one made from
    // the time, "UserTag_ddmm_hhmmss.dat".
    static QString newFileName(const QString &typed, const QDateTime &now);

    // How a button's codes meet the selection: through the quick-tag insertion when they look like
    // markup, or simply around the selected text.
    enum Insertion { AsTag, AroundSelection };
    static Insertion insertion(const QString &startCode, const QString &endCode);
};

// The sets found under a folder, for the set menu.
struct UserTagSetEntry
{
    QString path;
    QString groupName;
};
// Every "*.dat" in folder and the folders below it, in the folder scan's order (a folder's files
// by name, then its sub-folders by name).
QList<UserTagSetEntry> listUserTagSets(const QString &folder);
