/*
 * Maps a project name to its files inside the projects folder and creates, stamps, lists and
 * deletes them. Every path is built by join from m_path, so an empty m_path yields paths relative
 * to the current directory. Headers go through IniFile1251 under one section, loaded before saving
 * so other keys survive. create writes the header last and remove discards it first, so the header
 * marks whether a project exists.
 */
#include "ProjectFolder.h"

#include "IniFile1251.h"
#include "SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QDirIterator>
#include <QFileInfo>

namespace {

const QString kSection = QStringLiteral("Project");

// An empty folder yields the bare name, and a trailing slash is not doubled: "p/" and "p" both
// give "p/name".
QString join(const QString &folder, const QString &name)
{
    if (folder.isEmpty())
        return name;
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

// Moves a path to the trash; when the desktop has no trash for it, deletes it for good, as a
// deletion the user confirmed must not silently do nothing.
bool discard(const QString &path)
{
    if (QFile::moveToTrash(path))
        return true;
    const QFileInfo info(path);
    // A symbolic link to a folder is removed as a link by QFile::remove, not followed into its
    // target.
    if (info.isDir() && !info.isSymLink())
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}

} // namespace

QString ProjectFolder::nameProblem(const QString &name)
{
    // Whitespace-only names are refused; spaces around other names are kept as they are.
    if (name.trimmed().isEmpty())
        return QStringLiteral("Название проекта пусто");
    if (name == u"." || name == u"..")
        return QStringLiteral("Название проекта не может быть \".\" или \"..\"");
    for (const QChar c : name)
        if (c == u'/' || c == u'\\' || c == u'\0' || c == u'\n' || c == u'\r')
            return QStringLiteral("Название проекта не может содержать символы / \\ и переводы строк");
    return {};
}

QString ProjectFolder::headerPath(const QString &name) const { return join(m_path, name + QStringLiteral(".ini")); }
QString ProjectFolder::projectDir(const QString &name) const { return join(m_path, name); }
QString ProjectFolder::treePath(const QString &name) const { return join(projectDir(name), name + QStringLiteral(".mpr")); }
QString ProjectFolder::tasksPath(const QString &name) const { return join(projectDir(name), name + QStringLiteral(".tsk")); }

QString ProjectFolder::notebookPath(const QString &name) const
{
    // cleanPath normalises the result, e.g. for the empty name, where projectDir is m_path with a
    // trailing slash.
    return QDir::cleanPath(join(projectDir(name), QStringLiteral("ToDoList.txt")));
}

QStringList ProjectFolder::projectNames() const
{
    QStringList names;
    const QDir dir(m_path);
    // Only files count, hidden ones included; completeBaseName drops just the last suffix, so
    // "a.b.ini" lists as "a.b".
    const QFileInfoList infos = dir.entryInfoList({QStringLiteral("*.ini")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo &info : infos)
        names.append(info.completeBaseName());
    names.sort(Qt::CaseInsensitive);
    return names;
}

QString ProjectFolder::stamp(const QDateTime &time)
{
    return time.toString(QStringLiteral("dd.MM.yyyy hh:mm"));
}

bool ProjectFolder::readHeader(const QString &name, Header *header, QString *error) const
{
    IniFile1251 ini;
    if (!ini.load(headerPath(name), error))
        return false;
    header->name = ini.value(kSection, QStringLiteral("Name"));
    // Any value but exactly "1" reads as no notebook.
    header->toDoList = ini.value(kSection, QStringLiteral("ToDoList")) == u"1";
    header->dateCreate = ini.value(kSection, QStringLiteral("DateCreate"));
    header->dateModify = ini.value(kSection, QStringLiteral("DateModify"));
    return true;
}

bool ProjectFolder::touchHeader(const QString &name, const QDateTime &now, QString *error) const
{
    IniFile1251 ini;
    // Loading first keeps every other key on save; a missing header fails here, so no new header
    // is made.
    if (!ini.load(headerPath(name), error))
        return false;
    ini.setValue(kSection, QStringLiteral("DateModify"), stamp(now));
    return ini.save(headerPath(name), error);
}

bool ProjectFolder::create(const QString &name, bool toDoList, const QDateTime &now, QString *error) const
{
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (const QString problem = nameProblem(name); !problem.isEmpty())
        return fail(problem);
    if (!QDir().mkpath(m_path))
        return fail(QStringLiteral("Не удалось создать каталог проектов ") + m_path);
    const QString dir = projectDir(name);
    // exists() is false for a dangling link, so the link is checked on its own.
    if (QFileInfo::exists(dir) || QFileInfo(dir).isSymLink())
        return fail(QStringLiteral("Каталог ") + dir + QStringLiteral(" уже существует"));
    // mkdir makes only the last level; the projects folder was ensured just before.
    if (!QDir().mkdir(dir))
        return fail(QStringLiteral("Не удалось создать каталог ") + dir);
    // The notebook comes before the header, so any failure up to here returns with no header
    // written and the project stays unlisted.
    if (toDoList && !SafeWrite::writeFile(notebookPath(name), QByteArray(), error))
        return false;
    IniFile1251 ini;
    ini.setValue(kSection, QStringLiteral("Name"), name);
    ini.setValue(kSection, QStringLiteral("ToDoList"), toDoList ? QStringLiteral("1") : QStringLiteral("0"));
    ini.setValue(kSection, QStringLiteral("DateCreate"), stamp(now));
    ini.setValue(kSection, QStringLiteral("DateModify"), stamp(now));
    return ini.save(headerPath(name), error);
}

bool ProjectFolder::remove(const QString &name, QStringList *failed) const
{
    // *failed must be non-null. An empty m_path is refused too, as every path would then be
    // relative to the current directory.
    if (!nameProblem(name).isEmpty() || m_path.isEmpty()) {
        failed->append(projectDir(name));
        return false;
    }
    const QString header = headerPath(name);
    // If the header cannot go, the folder is left alone and the project stays listed.
    if (!discard(header)) {
        failed->append(header);
        return false;
    }
    const QString dir = projectDir(name);
    const QFileInfo info(dir);
    // A project without its own folder is done once the header is gone.
    if (!info.exists() && !info.isSymLink())
        return true;
    // The name holds no separator, so the folder lies directly in the projects folder: nothing
    // above it can be reached from here.
    if (discard(dir))
        return true;
    // What the trash and the recursive deletion left behind is named.
    if (QFileInfo::exists(dir)) {
        // Without FollowSymlinks the listing stays inside the project's folder.
        QDirIterator::IteratorFlags flags = QDirIterator::Subdirectories;
        QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, flags);
        while (it.hasNext())
            failed->append(it.next());
        // This checks the whole list, so entries already in *failed before the call keep the
        // folder itself from being named.
        if (failed->isEmpty())
            failed->append(dir);
    }
    return false;
}
