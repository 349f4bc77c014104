/*
 * Reads and changes how the desktop knows the program, one Box at a time: association lines in the
 * user's mimeapps.list, the default editor, the menu entry, a launcher on the desktop folder and
 * the file managers' command files. read() derives a State from the files on disk; apply()
 * compares two States and calls set() only for boxes that changed and are available, in an order
 * that handles associations before the menu entry. Turning an association or the default on first
 * makes sure an entry with the program's id is installed, writing a hidden one when needed, and
 * setStartMenu keeps that hidden copy while associations name it. m_remembered carries the user's
 * previous defaults from turning DefaultEditor on to turning it off, within the same object.
 */
#include "ShellIntegration.h"

#include "DesktopEntry.h"
#include "MimeAppsList.h"
#include "ProgramIcon.h"
#include "SafeWrite.h"
#include "XdgPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

// Associations are written for both types; read() judges the default editor by the first alone.
const QStringList kTypes = {QString::fromLatin1(DesktopEntry::kHtml), QString::fromLatin1(DesktopEntry::kXhtml)};
const QString kId = QString::fromLatin1(DesktopEntry::kId);

// An unreadable file reads as empty text, which isShown counts as shown.
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString entryIn(const QStringList &folders, const QString &id)
{
    // The first folder in the list holding the file wins, so the folders' order sets the priority.
    for (const QString &folder : folders) {
        const QString path = folder + QStringLiteral("/applications/") + id;
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

// The desktop entry with this id that desktops use: the user's own before the system's.
QString installedEntry(const QString &id)
{
    return entryIn(QStringList{XdgPaths::dataHome()} + XdgPaths::dataDirs(), id);
}

// Folder, content, then permissions, 0644 or 0755 when executable; each failure adds one line
// naming the path and stops the rest.
bool writeText(const QString &path, const QString &text, bool executable, QStringList &errors)
{
    QString reason;
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        errors.append(path + QStringLiteral(": cannot create the folder"));
        return false;
    }
    if (!SafeWrite::writeFile(path, text.toUtf8(), &reason)) {
        errors.append(path + QStringLiteral(": ") + reason);
        return false;
    }
    QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    if (executable)
        mode |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    if (!QFile::setPermissions(path, mode)) {
        errors.append(path + QStringLiteral(": cannot set its permissions"));
        return false;
    }
    return true;
}

bool removeFile(const QString &path, QStringList &errors)
{
    QFile file(path);
    // A missing file counts as removed; a symlink is removed even when it points nowhere, since
    // isSymLink holds for it while isFile does not.
    if (!QFileInfo(path).isFile() && !QFileInfo(path).isSymLink())
        return true;
    if (!file.remove()) {
        errors.append(path + QStringLiteral(": ") + file.errorString());
        return false;
    }
    return true;
}

bool installed(const QStringList &programs)
{
    // findExecutable looks each name up on PATH.
    for (const QString &p : programs)
        if (!QStandardPaths::findExecutable(p).isEmpty())
            return true;
    return false;
}

// A file goes where its file manager keeps such files: when that folder exists or the file
// manager is installed (it creates the folder on its first use).
bool targetPresent(const QString &file, const QStringList &programs)
{
    return QFileInfo(QFileInfo(file).absolutePath()).isDir() || installed(programs);
}

QStringList mimeAppsFiles()
{
    QStringList desktops;
    // Example: XDG_CURRENT_DESKTOP=A:B gives a-mimeapps.list, b-mimeapps.list and then
    // mimeapps.list, tried in that order in each folder.
    for (const QString &d : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts))
        desktops.append(d.toLower() + QStringLiteral("-mimeapps.list"));
    desktops.append(QStringLiteral("mimeapps.list"));
    QStringList files;
    const auto addFolder = [&](const QString &folder) {
        for (const QString &name : std::as_const(desktops))
            files.append(folder + u'/' + name);
    };
    // User config first, then system config, then the user's and the system's applications
    // folders; defaultApplication takes the first file that names an installed entry.
    addFolder(XdgPaths::configHome());
    for (const QString &f : XdgPaths::configDirs())
        addFolder(f);
    addFolder(XdgPaths::dataHome() + QStringLiteral("/applications"));
    for (const QString &f : XdgPaths::dataDirs())
        addFolder(f + QStringLiteral("/applications"));
    // The older name some systems still ship their defaults under.
    for (const QString &f : XdgPaths::dataDirs())
        files.append(f + QStringLiteral("/applications/defaults.list"));
    return files;
}

} // namespace

// m_exe is the executable every written text starts.
ShellIntegration::ShellIntegration(QString exe) : m_exe(std::move(exe)) {}

QString ShellIntegration::userMimeApps()
{
    // Only this file is written; the others from mimeAppsFiles are only read.
    return XdgPaths::configHome() + QStringLiteral("/mimeapps.list");
}

QString ShellIntegration::userEntry()
{
    return XdgPaths::dataHome() + QStringLiteral("/applications/") + kId;
}

QString ShellIntegration::desktopEntry()
{
    return XdgPaths::desktopFolder() + u'/' + kId;
}

QStringList ShellIntegration::editWithFiles()
{
    const QString data = XdgPaths::dataHome();
    return {data + QStringLiteral("/kio/servicemenus/tessamark-edit.desktop"),
            data + QStringLiteral("/nemo/actions/tessamark-edit.nemo_action")};
}

QStringList ShellIntegration::sendToFiles()
{
    const QString data = XdgPaths::dataHome();
    return {data + QStringLiteral("/nautilus/scripts/Tessamark"), data + QStringLiteral("/nemo/scripts/Tessamark"),
            XdgPaths::configHome() + QStringLiteral("/caja/scripts/Tessamark"),
            data + QStringLiteral("/kio/servicemenus/tessamark-sendto.desktop")};
}

QStringList ShellIntegration::editWithTargets() const
{
    const QStringList files = editWithFiles();
    QStringList targets;
    // Each file is a target only when its folder exists or one of the listed programs is on PATH.
    if (targetPresent(files[0], {QStringLiteral("dolphin"), QStringLiteral("konqueror")}))
        targets.append(files[0]);
    if (targetPresent(files[1], {QStringLiteral("nemo")}))
        targets.append(files[1]);
    return targets;
}

QStringList ShellIntegration::sendToTargets() const
{
    const QStringList files = sendToFiles();
    // programs[i] belongs to files[i], so both lists must keep the same order.
    const QList<QStringList> programs = {{QStringLiteral("nautilus")},
                                         {QStringLiteral("nemo")},
                                         {QStringLiteral("caja")},
                                         {QStringLiteral("dolphin"), QStringLiteral("konqueror")}};
    QStringList targets;
    for (int i = 0; i < files.size(); ++i)
        if (targetPresent(files[i], programs[i]))
            targets.append(files[i]);
    return targets;
}

QString ShellIntegration::defaultApplication(const QString &type)
{
    // An id whose entry is not installed is skipped and the search goes on, to later ids in the
    // same file and then to later files; empty when none qualifies.
    for (const QString &file : mimeAppsFiles()) {
        const MimeAppsList list = MimeAppsList::load(file);
        for (const QString &id : list.entries(QString::fromLatin1(MimeAppsList::kDefaults), type))
            if (!installedEntry(id).isEmpty())
                return id;
    }
    return {};
}

ShellIntegration::State ShellIntegration::read() const
{
    State state{};
    const MimeAppsList user = MimeAppsList::load(userMimeApps());
    // ContextVerb holds only when both types list the id under the added associations of the
    // user's file and an entry with the id is installed.
    state[ContextVerb] = true;
    for (const QString &type : kTypes)
        state[ContextVerb] = state[ContextVerb] &&
                             user.entries(QString::fromLatin1(MimeAppsList::kAdded), type).contains(kId);
    state[ContextVerb] = state[ContextVerb] && !installedEntry(kId).isEmpty();
    // Judged by the HTML type alone.
    state[DefaultEditor] = defaultApplication(kTypes[0]) == kId;
    const QString entry = installedEntry(kId);
    // Off when the installed entry is hidden, as the one written by ensureEntry is.
    state[StartMenu] = !entry.isEmpty() && DesktopEntry::isShown(readText(entry));
    state[Desktop] = QFileInfo(desktopEntry()).isFile();
    // Any one file present counts as on.
    for (const QString &f : editWithFiles())
        state[EditWith] = state[EditWith] || QFileInfo(f).isFile();
    for (const QString &f : sendToFiles())
        state[SendTo] = state[SendTo] || QFileInfo(f).isFile();
    // ViewSource and Programs are never set here and stay false.
    return state;
}

bool ShellIntegration::available(Box box) const
{
    switch (box) {
    case ViewSource:
    case Programs:
        return false;
    case EditWith:
        // Already being on counts as available even without targets, so the user can still turn
        // the files off; read() goes back to the disk on each call.
        return !editWithTargets().isEmpty() || read()[EditWith];
    case SendTo:
        return !sendToTargets().isEmpty() || read()[SendTo];
    default:
        return true;
    }
}

QString ShellIntegration::unavailableReason(Box box) const
{
    switch (box) {
    case ViewSource:
        return QStringLiteral("Ни один из установленных броузеров не вызывает внешний редактор для "
                              "просмотра исходного текста страницы");
    case Programs:
        return QStringLiteral("Рабочие столы Linux не ведут групп программ: программа попадает в меню "
                              "через \"Добавить в Старт-меню\"");
    case EditWith:
        return QStringLiteral("Не найден файловый менеджер, который добавляет свои команды для HTML "
                              "файлов (Dolphin, Konqueror, Nemo)");
    case SendTo:
        return QStringLiteral("Не найден файловый менеджер со сценариями или сервисными меню (Nautilus, "
                              "Nemo, Caja, Dolphin)");
    default:
        return {};
    }
}

QStringList ShellIntegration::apply(const State &before, const State &after)
{
    QStringList errors;
    // The associations first: taking the program out of the menu keeps its entry while they still
    // need it.
    for (Box box : {ContextVerb, DefaultEditor, EditWith, SendTo, Desktop, StartMenu})
        if (before[box] != after[box] && available(box))
            set(box, after[box], errors);
    return errors;
}

bool ShellIntegration::set(Box box, bool on, QStringList &errors)
{
    switch (box) {
    case ContextVerb:
        return setAssociation(on, errors);
    case DefaultEditor:
        return setDefault(on, errors);
    case EditWith: {
        QStringList texts = {DesktopEntry::kdeEditMenu(m_exe), DesktopEntry::nemoEditAction(m_exe)};
        const QStringList files = editWithFiles();
        // Turning on writes only for the file managers found; turning off removes every known
        // file, including one left for a file manager no longer found.
        QStringList targets = on ? editWithTargets() : files;
        QStringList chosen;
        for (const QString &t : targets)
            chosen.append(texts[files.indexOf(t)]);
        if (on)
            ensureIcon();
        return setFiles(targets, chosen, on, errors);
    }
    case SendTo: {
        const QStringList files = sendToFiles();
        const QStringList targets = on ? sendToTargets() : files;
        QStringList texts;
        for (const QString &t : targets)
            texts.append(t.endsWith(QStringLiteral(".desktop")) ? DesktopEntry::kdeSendToMenu(m_exe)
                                                                 : DesktopEntry::sendToScript(m_exe));
        return setFiles(targets, texts, on, errors);
    }
    case StartMenu:
        return setStartMenu(on, errors);
    case Desktop:
        return setDesktop(on, errors);
    default:
        return false;
    }
}

bool ShellIntegration::setFiles(const QStringList &files, const QStringList &texts, bool on, QStringList &errors)
{
    bool ok = true;
    for (int i = 0; i < files.size(); ++i)
        ok = (on ? writeText(files[i], texts[i], true, errors) : removeFile(files[i], errors)) && ok;
    return ok;
}

bool ShellIntegration::ensureEntry(QStringList &errors)
{
    ensureIcon();
    // An entry in any data folder serves; otherwise a hidden user entry is written, so an
    // association does not also add a menu item.
    if (!installedEntry(kId).isEmpty())
        return true;
    return writeText(userEntry(), DesktopEntry::programEntry(m_exe, true), false, errors);
}

void ShellIntegration::ensureIcon() const
{
    // Either picture in any data folder counts as the icon being present.
    for (const QString &folder : QStringList{XdgPaths::dataHome()} + XdgPaths::dataDirs())
        if (QFileInfo(folder + QStringLiteral("/icons/hicolor/scalable/apps/tessamark.svg")).isFile() ||
            QFileInfo(folder + QStringLiteral("/icons/hicolor/48x48/apps/tessamark.png")).isFile())
            return;
    // An entry without its picture still works; the icon is a nicety and its failure is not one.
    ProgramIcon::install(XdgPaths::dataHome() + QStringLiteral("/icons/hicolor"));
}

bool ShellIntegration::setAssociation(bool on, QStringList &errors)
{
    if (on && !ensureEntry(errors))
        return false;
    MimeAppsList list = MimeAppsList::load(userMimeApps());
    const QString added = QString::fromLatin1(MimeAppsList::kAdded);
    const QString removed = QString::fromLatin1(MimeAppsList::kRemoved);
    for (const QString &type : kTypes) {
        QStringList ids = list.entries(added, type);
        // Removed and then prepended, so the id appears once and first: a line listing a.desktop
        // and then the id becomes the id and then a.desktop. When turning off, the line loses the
        // id and goes away once nothing is left.
        ids.removeAll(kId);
        if (on)
            ids.prepend(kId);
        list.setEntries(added, type, ids);
        // An earlier "remove from this list" would hide the program again.
        if (on) {
            QStringList hidden = list.entries(removed, type);
            if (hidden.removeAll(kId))
                list.setEntries(removed, type, hidden);
        }
    }
    QString reason;
    if (!list.save(userMimeApps(), &reason)) {
        errors.append(userMimeApps() + QStringLiteral(": ") + reason);
        return false;
    }
    return true;
}

bool ShellIntegration::setDefault(bool on, QStringList &errors)
{
    if (on && !ensureEntry(errors))
        return false;
    MimeAppsList list = MimeAppsList::load(userMimeApps());
    const QString defaults = QString::fromLatin1(MimeAppsList::kDefaults);
    if (on) {
        QStringList before;
        for (const QString &type : kTypes) {
            QStringList ids = list.entries(defaults, type);
            ids.removeAll(kId);
            // Stored per type without the id, as text/html=a.desktop;b.desktop; an empty list is
            // stored as text/html=.
            before.append(type + u'=' + ids.join(u';'));
            list.setEntries(defaults, type, {kId});
        }
        // Kept only in this object, so a new ShellIntegration has nothing remembered and only
        // steps aside.
        m_remembered = before.join(u'\n');
    } else {
        // What the user had chosen before comes back; with nothing remembered the program only
        // steps aside, and the system's default applies again.
        QHash<QString, QStringList> before;
        for (const QString &line : m_remembered.split(u'\n', Qt::SkipEmptyParts)) {
            const qsizetype eq = line.indexOf(u'=');
            if (eq > 0)
                before.insert(line.left(eq), line.mid(eq + 1).split(u';', Qt::SkipEmptyParts));
        }
        for (const QString &type : kTypes) {
            // A remembered empty list removes the line; a type not remembered keeps its current
            // list without the id.
            QStringList ids = before.contains(type) ? before.value(type) : list.entries(defaults, type);
            ids.removeAll(kId);
            list.setEntries(defaults, type, ids);
        }
    }
    QString reason;
    if (!list.save(userMimeApps(), &reason)) {
        errors.append(userMimeApps() + QStringLiteral(": ") + reason);
        return false;
    }
    if (!on)
        m_remembered.clear();
    return true;
}

bool ShellIntegration::referencedByAssociations() const
{
    const MimeAppsList list = MimeAppsList::load(userMimeApps());
    // Only the user's file, and only its added and default lines, are consulted.
    for (const char *group : {MimeAppsList::kAdded, MimeAppsList::kDefaults})
        for (const QString &type : kTypes)
            if (list.entries(QString::fromLatin1(group), type).contains(kId))
                return true;
    return false;
}

bool ShellIntegration::setStartMenu(bool on, QStringList &errors)
{
    ensureIcon();
    if (on)
        return writeText(userEntry(), DesktopEntry::programEntry(m_exe), false, errors);
    // A system entry of the same id would still show: the user's copy hides it. The user's copy also
    // stays, hidden, while associations name it.
    const bool system = !entryIn(XdgPaths::dataDirs(), kId).isEmpty();
    // installedEntry finds the user's copy first, so the hidden copy overrides a system entry of
    // the same id.
    if (system || referencedByAssociations())
        return writeText(userEntry(), DesktopEntry::programEntry(m_exe, true), false, errors);
    return removeFile(userEntry(), errors);
}

bool ShellIntegration::setDesktop(bool on, QStringList &errors)
{
    const QString path = desktopEntry();
    if (!on)
        return removeFile(path, errors);
    ensureIcon();
    // Written executable, unlike the menu entry.
    if (!writeText(path, DesktopEntry::programEntry(m_exe), true, errors))
        return false;
    // Desktops that ask before starting a launcher from the desktop folder take this mark as the
    // user's permission; where there is no such desktop the mark is simply not kept.
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (!gio.isEmpty()) {
        QProcess process;
        process.start(gio, {QStringLiteral("set"), QStringLiteral("-t"), QStringLiteral("string"), path,
                            QStringLiteral("metadata::trusted"), QStringLiteral("true")});
        // Waits at most 5000 ms and does not check what gio did; once the file is written the
        // method reports success.
        process.waitForFinished(5000);
    }
    return true;
}
