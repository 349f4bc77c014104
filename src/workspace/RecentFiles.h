#pragma once

#include <QStringList>

// The recent-files list: full paths, most recent first, compared without regard to letter case.
class RecentFiles
{
public:
    static constexpr int Limit = 15;

    // Puts path at the top, removing an earlier entry for it, and keeps at most Limit entries.
    void add(const QString &path);
    QStringList files() const { return m_files; }
    // Replaces the list, keeping at most Limit entries.
    void setFiles(const QStringList &files);
    bool isEmpty() const { return m_files.isEmpty(); }

    // Menu caption of entry k: "&0 path" ... "&9 path", then "&A path" for 10 and on.
    static QString caption(int k, const QString &path);

private:
    QStringList m_files;
};
