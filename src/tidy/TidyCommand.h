#pragma once

#include "TextFormat.h"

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

// The entries of the command list, in the order the page offers them: the options Tidy 5 knows.
// It splits no pages into slides, so there is no "slides", and UTF-8 is spelled "utf8".
const QStringList &commandList();

// The command line box after choosing entry from the command list: " -" and the entry appended.
QString appendEntry(const QString &commandLine, const QString &entry);

// The program to run: "tidy" in the program folder when it is there, else the one on PATH; empty
// when there is none.
QString findProgram(const QString &programFolder);

// What Tidy is given to read. Tidy 5 has no Windows-1251, and reading the page as raw bytes is
// exact only one way: on output it cuts every character above U+00FF to its low byte, so a page's
// "&#1055;" or "&mdash;" would come back as a control character.
enum class Input {
    // The document's own file, raw: a bit-exact read for a run that writes nothing but its report
    // (lines and columns are the same as in a UTF-8 reading, one byte being one character).
    DocumentBytes,
    // A UTF-8 copy of the document in a folder of its own, read and written as UTF-8; what Tidy
    // leaves in the copy is brought back to the document by TidyJob.
    Utf8Copy,
};

// "Проверить документ на ошибки" is the one command line known to write nothing but the report;
// every other one may rewrite the page (through "-m", a configuration file or Tidy's own
// defaults), so it works on a copy.
Input inputFor(const QString &commandLine);

// The arguments of one run over file (the document itself or its copy, as input says): the user's
// command line split as a command line is (double quotes group, no shell), then the report file
// and the file. For a copy, entities are kept as written and lines end as in the document (format),
// both options the command line may change; UTF-8 comes after the command line, since no other
// encoding brings every character back. A UTF-8 document is read as UTF-8 even in place, so that
// columns count characters.
QStringList arguments(const QString &commandLine, const QString &file, Input input, const TextFormat &format = {});

} // namespace TidyCommand
