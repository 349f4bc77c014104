#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The projects folder and the files of one project in it: the header "N.ini" beside the
// project's own folder "N", which holds "N.mpr", "N.tsk" and "ToDoList.txt".
class ProjectFolder
{
public:
    explicit ProjectFolder(const QString &path = QString()) : m_path(path) {}

    const QString &path() const { return m_path; }
    void setPath(const QString &path) { m_path = path; }

    // Why a project name cannot be used: empty, a separator, "." or "..", a line break. Project
    // names are file names inside this folder and must never reach outside it. Empty when usable.
    static QString nameProblem(const QString &name);

    QString headerPath(const QString &name) const;
    QString projectDir(const QString &name) const;
    QString treePath(const QString &name) const;
    QString tasksPath(const QString &name) const;
    // The project's notebook; with no project, "ToDoList.txt" directly in the projects folder.
    QString notebookPath(const QString &name) const;

    // The names (without ".ini") of the headers directly in the folder, sorted.
    QStringList projectNames() const;

    // "dd.mm.yyyy hh:nn", the header's time format.
    static QString stamp(const QDateTime &time);

    struct Header
    {
        QString name;
        bool toDoList = false;
        QString dateCreate;
        QString dateModify;
    };
    // Reads a header; false with a reason when it cannot be read.
    bool readHeader(const QString &name, Header *header, QString *error = nullptr) const;
    // Writes DateModify into the header, keeping everything else it holds.
    bool touchHeader(const QString &name, const QDateTime &now, QString *error = nullptr) const;

    // Creates the project: the projects folder when missing, the project's folder (which must not
    // exist yet), the empty notebook when asked, the header. A failure names the system's reason
    // and leaves no header behind.
    bool create(const QString &name, bool toDoList, const QDateTime &now, QString *error = nullptr) const;

    // Deletes the project: the header first, then only when that worked the project's own folder
    // with everything in it, both to the desktop's trash. Never anything outside the project's
    // folder: a name that is not a plain file name is refused, and a project folder that is a
    // symbolic link loses the link only. What could not be removed is named in *failed.
    bool remove(const QString &name, QStringList *failed) const;

private:
    QString m_path;
};
