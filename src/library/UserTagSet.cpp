/*
 * Reads and writes user tag sets kept as INI files through IniFile1251. Each file has a General
 * section with Count and GroupName, and sections numbered from 0 with Caption, Hint, StartCode and
 * EndCode. read and button walk the numbered sections in the same way and skip missing ones, so a
 * button's index matches its place on the bar. listUserTagSets gathers the .dat files under a
 * folder and its subfolders.
 */
#include "UserTagSet.h"

#include "IniFile1251.h"

#include <QDir>

namespace {

const QString kGeneral = QStringLiteral("General");

int countOf(const IniFile1251 &ini)
{
    bool ok = false;
    const int n = ini.value(kGeneral, QStringLiteral("Count")).trimmed().toInt(&ok);
    // A Count that is missing, not a number, or not above zero gives 0, so the set has no buttons.
    return ok && n > 0 ? n : 0;
}

bool hasSection(const IniFile1251 &ini, int index)
{
    const QString name = QString::number(index);
    // Sections are looked for in the raw lines, and spaces inside the brackets are allowed: '[ 3
    // ]' matches index 3.
    for (const QString &line : ini.lines()) {
        const QString t = line.trimmed();
        if (t.startsWith(u'[') && t.endsWith(u']') && t.mid(1, t.size() - 2).trimmed() == name)
            return true;
    }
    return false;
}

UserTagButton buttonOf(const IniFile1251 &ini, int index)
{
    const QString s = QString::number(index);
    return {ini.value(s, QStringLiteral("Caption")), ini.value(s, QStringLiteral("Hint")),
            ini.value(s, QStringLiteral("StartCode")), ini.value(s, QStringLiteral("EndCode"))};
}

} // namespace

UserTagSet UserTagSet::read(const QString &path, QString *error)
{
    UserTagSet set;
    IniFile1251 ini;
    if (!ini.load(path, error))
        return set;
    set.groupName = ini.value(kGeneral, QStringLiteral("GroupName"));
    const int count = countOf(ini);
    for (int i = 0; i < count; ++i) {
        // A missing section is skipped rather than read as an empty button, so Count 3 with
        // sections 0 and 2 gives two buttons.
        if (!hasSection(ini, i))
            continue;
        set.buttons << buttonOf(ini, i);
    }
    return set;
}

UserTagButton UserTagSet::button(const QString &path, int index)
{
    IniFile1251 ini;
    if (!ini.load(path))
        return {};
    // The bar numbers only the sections present; the same walk finds the one clicked.
    const int count = countOf(ini);
    int seen = 0;
    for (int i = 0; i < count; ++i) {
        if (!hasSection(ini, i))
            continue;
        // With sections 0 and 2 present, index 1 finds section 2.
        if (seen++ == index)
            return buttonOf(ini, i);
    }
    return {};
}

QString UserTagSet::groupNameOf(const QString &path)
{
    IniFile1251 ini;
    ini.load(path);
    return ini.value(kGeneral, QStringLiteral("GroupName"));
}

bool UserTagSet::write(const QString &path, const UserTagSet &set, QString *reason)
{
    IniFile1251 ini;
    // If the file cannot be loaded, nothing is saved and false is returned.
    if (!ini.load(path, reason))
        return false;
    ini.setValue(kGeneral, QStringLiteral("Count"), QString::number(set.buttons.size()));
    ini.setValue(kGeneral, QStringLiteral("GroupName"), set.groupName);
    // Sections numbered from the new Count up are not touched here; read stops at Count, so they
    // are not shown.
    for (int i = 0; i < set.buttons.size(); ++i) {
        const QString s = QString::number(i);
        const UserTagButton &b = set.buttons[i];
        ini.setValue(s, QStringLiteral("Caption"), b.caption);
        ini.setValue(s, QStringLiteral("Hint"), b.hint);
        ini.setValue(s, QStringLiteral("StartCode"), b.startCode);
        ini.setValue(s, QStringLiteral("EndCode"), b.endCode);
    }
    return ini.save(path, reason);
}

QString UserTagSet::newFileName(const QString &typed, const QDateTime &now)
{
    // A blank name gives UserTag_ddMM_hhmmss.dat from the given time. Otherwise '.dat' is appended
    // to the typed text, which is not trimmed.
    if (typed.trimmed().isEmpty())
        return QStringLiteral("UserTag") + now.toString(QStringLiteral("_ddMM_hhmmss")) + QStringLiteral(".dat");
    return typed + QStringLiteral(".dat");
}

UserTagSet::Insertion UserTagSet::insertion(const QString &startCode, const QString &endCode)
{
    // Start code holding '<', or '><' across start and end, is inserted as a tag, and anything
    // else wraps the selection. For example, '<b>' and '</b>' give AsTag, while '**' and '**' give
    // AroundSelection.
    if ((startCode + endCode).contains(QLatin1String("><")) || startCode.contains(u'<'))
        return AsTag;
    return AroundSelection;
}

QList<UserTagSetEntry> listUserTagSets(const QString &folder)
{
    QList<UserTagSetEntry> sets;
    const QDir dir(folder);
    const QFileInfoList files =
        dir.entryInfoList({QStringLiteral("*.dat")}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo &file : files)
        sets << UserTagSetEntry{file.absoluteFilePath(), UserTagSet::groupNameOf(file.absoluteFilePath())};
    // Files come first in name order, then the sets of each subfolder in name order; folders that
    // are symbolic links are not followed.
    const QFileInfoList folders = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &sub : folders)
        if (!sub.isSymLink())
            sets << listUserTagSets(sub.absoluteFilePath());
    return sets;
}
