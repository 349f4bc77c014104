/*
 * Fills the empty rows of the browser preferences page by searching for installed programs. Each
 * of the six rows has one fixed candidate browser, given by candidate. DetectBrowsers tries that
 * candidate's program names in order through a Finder, which is pathFinder unless the caller
 * passes another one.
 */
#include "BrowserDetection.h"

#include <QStandardPaths>

BrowserDetection::Candidate BrowserDetection::candidate(int number)
{
    switch (number) {
    case 1:
        return {"Firefox", {QStringLiteral("firefox"), QStringLiteral("firefox-esr")}};
    case 2:
        return {"Chromium", {QStringLiteral("chromium"), QStringLiteral("chromium-browser")}};
    case 3:
        return {"Google Chrome", {QStringLiteral("google-chrome"), QStringLiteral("google-chrome-stable")}};
    case 4:
        return {"Opera", {QStringLiteral("opera")}};
    case 5:
        return {"Epiphany", {QStringLiteral("epiphany-browser"), QStringLiteral("epiphany")}};
    case 6:
        return {"Falkon", {QStringLiteral("falkon"), QStringLiteral("konqueror")}};
    // Any number outside 1 to 6 gives a nameless candidate with no programs, so nothing can be
    // found for it.
    default:
        return {"", {}};
    }
}

BrowserDetection::Finder BrowserDetection::pathFinder()
{
    return [](const QString &program) { return QStandardPaths::findExecutable(program); };
}

bool BrowserDetection::DetectBrowsers(QStringList &names, QStringList &paths, const Finder &find)
{
    // Both lists are padded to six rows first, so every index below exists; e.g. a list of two
    // names grows to six, and the four new rows are empty and so searched.
    constexpr int kEntries = 6;
    while (names.size() < kEntries)
        names.append(QString());
    while (paths.size() < kEntries)
        paths.append(QString());
    bool changed = false;
    for (int n = 1; n <= kEntries; ++n) {
        // A named row keeps what the user set, even when its path is empty.
        if (!names.at(n - 1).isEmpty())
            continue;
        const Candidate c = candidate(n);
        for (const QString &program : c.programs) {
            const QString path = find(program);
            if (path.isEmpty())
                continue;
            names[n - 1] = QString::fromUtf8(c.name);
            paths[n - 1] = path;
            changed = true;
            // The first program found wins; e.g. for row 1, "firefox-esr" is only looked up when
            // "firefox" is not found.
            break;
        }
    }
    return changed;
}
