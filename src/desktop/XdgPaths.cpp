/*
 * Resolves the freedesktop base folders and the user's desktop folder from the environment on each
 * call, with fixed defaults under the home folder. The two helpers accept only absolute values, so
 * an unset, empty or relative variable gives the default. desktopFolder asks the xdg-user-dir
 * program first, then reads user-dirs.dirs through userDirFromText, and last uses ~/Desktop.
 */
#include "XdgPaths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// The conventions ignore relative paths: they would depend on the current folder.
QString absoluteOr(const QString &value, const QString &fallback)
{
    return !value.isEmpty() && QDir::isAbsolutePath(value) ? QDir::cleanPath(value) : fallback;
}

// Parts are split on colons, and empty or relative parts are dropped; the fallback is used only
// when nothing is left. For example ":rel:/opt/x/" gives {"/opt/x"}, and "rel" alone gives the
// fallback.
QStringList absoluteList(const QString &value, const QStringList &fallback)
{
    QStringList folders;
    for (const QString &part : value.split(u':', Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(part))
            folders.append(QDir::cleanPath(part));
    return folders.isEmpty() ? fallback : folders;
}

} // namespace

namespace XdgPaths {

QString home()
{
    return absoluteOr(qEnvironmentVariable("HOME"), QDir::homePath());
}

QString configHome()
{
    return absoluteOr(qEnvironmentVariable("XDG_CONFIG_HOME"), home() + QStringLiteral("/.config"));
}

QString dataHome()
{
    return absoluteOr(qEnvironmentVariable("XDG_DATA_HOME"), home() + QStringLiteral("/.local/share"));
}

QStringList configDirs()
{
    return absoluteList(qEnvironmentVariable("XDG_CONFIG_DIRS"), {QStringLiteral("/etc/xdg")});
}

QStringList dataDirs()
{
    return absoluteList(qEnvironmentVariable("XDG_DATA_DIRS"),
                        {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")});
}

QString userDirFromText(const QString &text, const QString &name, const QString &home)
{
    // Group 1 is the name between XDG_ and _DIR, and group 2 is everything inside the outer
    // quotes, so XDG_DESKTOP_DIR="$HOME/Work" yields DESKTOP and $HOME/Work.
    static const QRegularExpression line(QStringLiteral("^\\s*XDG_(\\w+)_DIR\\s*=\\s*\"(.*)\"\\s*$"));
    QString found;
    // Every line is checked, and the last matching absolute value wins, so a later assignment
    // overrides an earlier one.
    for (const QString &l : text.split(u'\n')) {
        const QRegularExpressionMatch m = line.match(l);
        if (!m.hasMatch() || m.captured(1) != name)
            continue;
        QString value = m.captured(2);
        value.replace(QStringLiteral("\\\""), QStringLiteral("\""));
        // Only a leading $HOME is expanded: with home "/home/u", "$HOME/Work" becomes
        // "/home/u/Work". A value that is still relative after this is ignored.
        if (value.startsWith(QStringLiteral("$HOME")))
            value = home + value.mid(5);
        if (QDir::isAbsolutePath(value))
            found = QDir::cleanPath(value);
    }
    return found;
}

QString desktopFolder()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-user-dir"));
    if (!program.isEmpty()) {
        QProcess process;
        process.start(program, {QStringLiteral("DESKTOP")});
        // A run that takes more than five seconds, crashes or exits non-zero falls through to
        // reading the file.
        if (process.waitForFinished(5000) && process.exitStatus() == QProcess::NormalExit &&
            process.exitCode() == 0) {
            const QString answer = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
            if (QDir::isAbsolutePath(answer))
                return QDir::cleanPath(answer);
        }
    }
    QFile file(configHome() + QStringLiteral("/user-dirs.dirs"));
    if (file.open(QIODevice::ReadOnly)) {
        const QString set = userDirFromText(QString::fromLocal8Bit(file.readAll()), QStringLiteral("DESKTOP"), home());
        if (!set.isEmpty())
            return set;
    }
    return home() + QStringLiteral("/Desktop");
}

} // namespace XdgPaths
