/*
 * Carries out a start request the way a shell start does: an address with a scheme goes to the
 * desktop, an existing file without parameters is opened as a document, and a program with
 * parameters is started detached, found on PATH when given by bare name. Every branch ends in one
 * integer code, above 32 on success, which ShellOpenFile turns into an error box through
 * failureMessage and codeText.
 */
#include "ShellOpen.h"

#include "AppStrings.h"
#include "Prompter.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// The failure codes start can return; each has a text in codeText.
constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kAccessDenied = 5;
constexpr int kBadProgram = 11;
constexpr int kNoAssociation = 31;

int startProgram(const QString &program, const QStringList &parameters, const QString &folder)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(parameters);
    process.setWorkingDirectory(folder);
    // The started program outlives the editor and must not share its terminal's input.
    process.setStandardInputFile(QProcess::nullDevice());
    // A detached start needs no live QProcess afterwards, so the local object may end here; a
    // start that fails is reported as an invalid program.
    return process.startDetached() ? ShellOpen::kStarted : kBadProgram;
}

int openDocument(const QUrl &url)
{
    // The desktop only reports whether it could open the address, so every failure becomes "no
    // association".
    return QDesktopServices::openUrl(url) ? ShellOpen::kStarted : kNoAssociation;
}

} // namespace

int ShellOpen::start(const QString &folder, const QString &file, const QStringList &parameters)
{
    // An empty folder means none was given; a named folder that is missing fails before the file
    // is looked at.
    if (!folder.isEmpty() && !QFileInfo(folder).isDir())
        return kPathNotFound;
    if (file.isEmpty())
        return kFileNotFound;
    const QUrl url(file);
    // A one-letter scheme is left to the path branch, so a drive letter as in "c:/page.htm" is not
    // taken for an address; "file:" addresses also go on as local paths.
    if (url.isValid() && url.scheme().size() > 1 && url.scheme() != QLatin1String("file"))
        return openDocument(url);

    const QString local = url.isLocalFile() ? url.toLocalFile() : file;
    // A relative name is resolved against folder when one is given, otherwise against the working
    // folder.
    const QFileInfo info(folder.isEmpty() || QDir::isAbsolutePath(local) ? local : QDir(folder).filePath(local));
    if (!info.exists()) {
        // A bare program name is looked up the way a shell would, on PATH.
        if (!parameters.isEmpty() && !local.contains(u'/')) {
            const QString program = QStandardPaths::findExecutable(local);
            if (!program.isEmpty())
                return startProgram(program, parameters, folder);
        }
        // The parent tells the two misses apart: for "/tmp/x/y.htm" the code is 2 when /tmp/x
        // exists and 3 when it does not.
        return QFileInfo(info.absolutePath()).isDir() ? kFileNotFound : kPathNotFound;
    }
    // A file opened without parameters is a document for the program the desktop associates with
    // it: a page or script that happens to be executable is shown, never run.
    if (parameters.isEmpty())
        return openDocument(QUrl::fromLocalFile(info.absoluteFilePath()));
    // An existing folder, or a file not marked executable, given parameters falls through to
    // access denied.
    if (info.isFile() && info.isExecutable())
        return startProgram(info.absoluteFilePath(), parameters, folder);
    // Parameters only make sense for a program: a document cannot take them.
    return kAccessDenied;
}

bool ShellOpen::ShellOpenFile(const QString &folder, const QString &file, const QStringList &parameters,
                              Prompter &prompter)
{
    const int code = start(folder, file, parameters);
    if (code > 32)
        return true;
    prompter.error(AppStrings::errorCaption(), failureMessage(folder, file, code));
    return false;
}

QString ShellOpen::codeText(int code)
{
    switch (code) {
    case 0: return QStringLiteral("The operating system is out of memory or resources.");
    case 2: return QStringLiteral("The specified file was not found.");
    case 3: return QStringLiteral("The specified path was not found.");
    case 5: return QStringLiteral("The operating system denied access to the specified file. ");
    case 8: return QStringLiteral("There was not enough memory to complete the operation.");
    case 11: return QStringLiteral("The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).");
    case 26: return QStringLiteral("A sharing violation occurred.");
    case 27: return QStringLiteral("The filename association is incomplete or invalid.");
    case 28: return QStringLiteral("The DDE transaction could not be completed because the request timed out.");
    case 29: return QStringLiteral("The DDE transaction failed.");
    case 30:
        return QStringLiteral(
            "The DDE transaction could not be completed because other DDE transactions were being processed.");
    case 31: return QStringLiteral("There is no application associated with the given filename extension.");
    case 32: return QStringLiteral("The specified dynamic-link library was not found. ");
    default: return {};
    }
}

QString ShellOpen::failureMessage(const QString &folder, const QString &file, int code)
{
    // The parts are separated by carriage returns; a code without a text keeps empty parentheses,
    // as in "Error code: 42 ()".
    return QStringLiteral("FileName: '") + file + QStringLiteral("'\rPath: '") + folder +
           QStringLiteral("'\r\rError code: ") + QString::number(code) + QStringLiteral(" (") + codeText(code) +
           u')';
}
