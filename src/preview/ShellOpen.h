#pragma once

#include <QString>
#include <QStringList>

class Prompter;

// Starts a program, or opens a document or address in the program the desktop associates with it,
// and reports a failure with the result codes users of the old shell start know. Programs get
// their parameters as an argument list, never through a shell, so a path with spaces stays one
// argument.
class ShellOpen
{
public:
    // The code of a start that worked; any code up to 32 is a failure.
    static constexpr int kStarted = 42;

    // Starts file in folder (both may be empty) with the parameters; a code above 32 on success.
    // Without parameters file is opened as a document by the desktop, even when it is executable.
    static int start(const QString &folder, const QString &file, const QStringList &parameters);

    // The shared start of the external browsers and other commands: true on success, else an
    // error box naming file, folder and the code, and false.
    static bool ShellOpenFile(const QString &folder, const QString &file, const QStringList &parameters,
                              Prompter &prompter);

    // The text of a failure code; empty for a code without one.
    static QString codeText(int code);
    // The text of the error box of a failed start.
    static QString failureMessage(const QString &folder, const QString &file, int code);
};
