#pragma once

#include "ToDoFile.h"

#include <QWidget>

class Prompter;
class QAction;
class QDateEdit;
class QLabel;
class QMenu;
class SourceEditor;

// "To Do блокнот": a small window of work notes over a plain text file, beside the main window and
// on top of it; each command opens another one. It starts on the chosen project's "ToDoList.txt".
class TFormToDo : public QWidget
{
    Q_OBJECT

public:
    struct Places
    {
        // The project's notebook, fixed when the window opens, and the project's name.
        QString projectNotebook;
        QString projectName;
        // The program's own notes ("Help/notes.txt" in the program folder).
        QString programNotes;
    };

    TFormToDo(const Places &places, Prompter &prompter, QWidget *parent = nullptr);

    SourceEditor *editor() const { return m_editor; }
    QDateEdit *dateEdit() const { return m_date; }
    QString statusText(int panel) const;
    QAction *action(const QString &objectName) const;
    QMenu *createTextMenu();

    // The toolbar's commands, for the buttons and for tests.
    void openProgramNotes();
    void openList();
    void saveProjectList();
    // False when cancelled or the write failed.
    bool saveListAs();
    void insertHeader();
    void insertDate();
    void insertTime();
    void insertLunarDay();
    void insertText(const QString &text, int statusNumber);
    void clearList();
    void setWordWrap(bool on);

    // The lunar day text of the date field: the day, or empty (after an error box) for a date the
    // method cannot read.
    QString lunarDayText();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildTools();
    void setStatus(int panel, const QString &text);
    bool load(const QString &path, QString *error = nullptr);
    // Writes the text to path after the questions a write over other text needs.
    bool writeTo(const QString &path);
    // Asks about unsaved text; false when the user cancels.
    bool settleUnsaved();

    Places m_places;
    Prompter &m_prompter;
    ToDoFile m_file;
    QString m_loadedPath;
    SourceEditor *m_editor;
    QDateEdit *m_date;
    QLabel *m_status[3];
    QList<QAction *> m_actions;
};
