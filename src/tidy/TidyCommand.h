#pragma once

#include <QString>
#include <QStringList>

// How a Tidy run is put together: the program, the check's command line, the command list of the
// page and the arguments of one run. The user's text never passes through a shell.
namespace TidyCommand {

// The report file Tidy writes in the program folder, named to Tidy relative to that folder.
inline QString reportName()
{
    return QStringLiteral("error.log");
}
inline QString configName()
{
    return QStringLiteral("config.tidy");
}

// "Проверить документ на ошибки": report the messages only, leave the file as it is.
QString checkCommandLine();

// The entries of the command list, in the order the page offers them.
const QStringList &commandList();

// The command line box after choosing entry from the command list: " -" and the entry appended.
QString appendEntry(const QString &commandLine, const QString &entry);

// The program to run: "tidy" in the program folder when it is there, else the one on PATH; empty
// when there is none.
QString findProgram(const QString &programFolder);

// The arguments of one run over file: the user's command line split as a command line is (double
// quotes group, no shell), then the report file and the document. Raw bytes in and out come first,
// so a Windows-1251 page is not rewritten as UTF-8 unless the command line asks for an encoding.
QStringList arguments(const QString &commandLine, const QString &file);

} // namespace TidyCommand
