/*
 * Starts the file an entry names, either as a detached program or through the desktop's handler,
 * and turns a failure into an error box.
 */
#include "EntryLaunch.h"

#include "Prompter.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

bool EntryLaunch::open(const QString &target, QString *reason)
{
    const QFileInfo info(target);
    // Only a regular executable file is run directly, with no arguments and its own folder as
    // working directory; folders and documents go to the desktop.
    if (info.isFile() && info.isExecutable()) {
        QProcess process;
        process.setProgram(info.absoluteFilePath());
        process.setWorkingDirectory(info.absolutePath());
        if (process.startDetached())
            return true;
        if (reason)
            *reason = process.errorString();
        return false;
    }
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath())))
        return true;
    if (reason)
        *reason = QStringLiteral("Нет программы, которая открывает такие файлы.");
    return false;
}

bool EntryLaunch::openChecked(const QString &target, Prompter &prompter, const std::function<QString(int)> &texts)
{
    // An empty target counts as missing.
    if (target.isEmpty() || !QFileInfo::exists(target)) {
        prompter.error(texts(1), texts(4064));
        return false;
    }
    // A program that is there but does not start is said so, not passed over in silence.
    QString reason;
    if (open(target, &reason))
        return true;
    // texts(1) heads this box just as it heads the not-found one.
    prompter.error(texts(1), QStringLiteral("Не удалось запустить \"") + target + QStringLiteral("\".\r(") + reason + u')');
    return false;
}
