#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// "АвтоПоиск" of the preferences page "Броузера": well-known browsers looked up on PATH, each with
// an entry number of its own.
class BrowserDetection
{
public:
    // Finds a program by name; empty when it is not installed.
    using Finder = std::function<QString(const QString &program)>;

    // Fills the fields of every entry whose name field is empty with a browser found for that
    // entry; filled entries keep their contents, and no browser moves to another entry. names and
    // paths hold the six rows of the page. Returns whether any field changed.
    static bool DetectBrowsers(QStringList &names, QStringList &paths, const Finder &find = pathFinder());

    // Looks programs up on PATH.
    static Finder pathFinder();

    // The browser looked for in entry number (1 to 6): its name and the programs that start it,
    // the first found winning.
    struct Candidate
    {
        const char *name;
        QStringList programs;
    };
    static Candidate candidate(int number);
};
