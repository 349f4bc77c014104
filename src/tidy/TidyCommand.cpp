/*
 * Assembles Tidy runs: the check's command line, the entries of the command list, where the
 * program is found and the argument list of one run. inputFor decides from the command line
 * whether arguments has Tidy read the document itself or a UTF-8 copy.
 */
#include "TidyCommand.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace TidyCommand {

QString checkCommandLine()
{
    // Tidy 5 spells the messages-only option "-errors"; a shorter spelling is read letter by letter.
    return QStringLiteral(" -errors ");
}

const QStringList &commandList()
{
    // Built once, on the first call. Entries with a placeholder in angle brackets, such as "wrap
    // <column>", are appended exactly as listed.
    static const QStringList list =
        QStringLiteral(
            "indent|omit|wrap <column>|upper|clean|bare|numeric|errors|quiet|xml|asxml|asxhtml|ashtml|"
            "access <level>|raw|ascii|latin1|iso2022|utf8|mac|utf16le|utf16be|utf16|win1252|big5|"
            "shiftjis|language <lang>|config <config.tidy>|f <error.log>|modify|version|help|help-config|"
            "show-config")
            .split(u'|');
    return list;
}

QString appendEntry(const QString &commandLine, const QString &entry)
{
    // For example, an empty line and "indent" give " -indent".
    return commandLine + QStringLiteral(" -") + entry;
}

QString findProgram(const QString &programFolder)
{
    const QFileInfo beside(QDir(programFolder).filePath(QStringLiteral("tidy")));
    if (beside.isFile() && beside.isExecutable())
        return beside.absoluteFilePath();
    return QStandardPaths::findExecutable(QStringLiteral("tidy"));
}

Input inputFor(const QString &commandLine)
{
    // The two lines are compared as split arguments, so spacing does not matter: "-errors" and "
    // -errors " both read the document in place.
    return QProcess::splitCommand(commandLine) == QProcess::splitCommand(checkCommandLine()) ? Input::DocumentBytes
                                                                                            : Input::Utf8Copy;
}

QStringList arguments(const QString &commandLine, const QString &file, Input input, const TextFormat &format)
{
    QStringList args;
    // Example: " -errors ", "a.htm" and a non-UTF-8 format give -raw -errors -f error.log a.htm.
    if (input == Input::DocumentBytes) {
        args << (format.isUtf8() ? QStringLiteral("-utf8") : QStringLiteral("-raw")) << QProcess::splitCommand(commandLine);
    } else {
        args << QStringLiteral("--preserve-entities") << QStringLiteral("yes") << QStringLiteral("--newline")
             << (format.crlf ? QStringLiteral("CRLF") : QStringLiteral("LF")) << QProcess::splitCommand(commandLine)
             << QStringLiteral("-utf8");
    }
    args << QStringLiteral("-f") << reportName() << file;
    return args;
}

} // namespace TidyCommand
