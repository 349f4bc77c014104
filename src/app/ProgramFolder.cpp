/*
 * Locates the program's data folder once and builds paths inside it. resolve tries the environment
 * variable, then the executable's folder, then the per-user folder, which seed fills from the
 * first shipped folder found. path keeps the result in a function-local static, so resolving and
 * seeding happen at most once per process.
 */
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Copies every file under from, hidden ones and subfolders included, to the same relative place
// under to. Targets that already exist are skipped, so files the user has changed survive, and
// failed copies are not reported.
void seed(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // For example, from "/usr/share/tessamark" and source
        // "/usr/share/tessamark/Help/index.html" give to + "/Help/index.html".
        const QString target = to + source.mid(from.size());
        if (QFileInfo::exists(target))
            continue;
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(source, target);
    }
}

QString resolve()
{
    const QString env = qEnvironmentVariable("TESSAMARK_HOME");
    if (!env.isEmpty())
        return QDir(env).absolutePath();
    const QString exe = QCoreApplication::applicationDirPath();
    if (QFileInfo::exists(exe + QStringLiteral("/default.html")))
        return exe;
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                         QStringLiteral("/Tessamark");
    for (const QString &shipped : {exe + QStringLiteral("/../share/tessamark"), QStringLiteral("/usr/share/tessamark")})
        if (QFileInfo::exists(shipped + QStringLiteral("/default.html"))) {
            seed(QDir(shipped).absolutePath(), user);
            // Only the first shipped folder holding default.html seeds the user folder; the user
            // folder is created even when no shipped folder is found.
            break;
        }
    QDir().mkpath(user);
    return user;
}

} // namespace

namespace ProgramFolder {

QString path()
{
    static const QString folder = resolve();
    return folder;
}

QString file(const QString &relative)
{
    return path() + u'/' + relative;
}

} // namespace ProgramFolder
