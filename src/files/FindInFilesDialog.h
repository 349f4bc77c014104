#pragma once

#include "FindInFiles.h"

#include <QDialog>

#include <functional>

class Prompter;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Найти в файлах...": a search over the current project's files or a folder with the find
// dialog's options and expression dialect, results listed by file and line as they are found,
// with progress and a stop button. "Заменить в файлах" lists every change first; the files are
// written only after the one confirmation.
class FindInFilesDialog : public QDialog
{
    Q_OBJECT

public:
    struct Sources
    {
        // The current project's files; empty when no project is chosen.
        std::function<QStringList()> projectFiles;
        // The texts of the open documents by full path (UTF-8, LF).
        std::function<QHash<QString, QByteArray>()> openTexts;
        // Writes the confirmed replacements and gives the report's text.
        std::function<QString(const QList<FileResult> &)> applyReplacements;
    };

    FindInFilesDialog(Prompter &prompter, Sources sources, QWidget *parent = nullptr);

    // The search text, the folder and the scope the dialog opens with.
    void prepare(const QString &text, const QString &folder);

    // "Найти" and "Заменить..." (a search that also makes every file's new text).
    void startSearch(bool replace);
    void stopSearch();
    bool isSearching() const;
    // The confirmation, then the writing of what the last replace search listed.
    void applyReplacements();

    FindRequest request() const;
    QTreeWidget *results() const { return m_results; }
    QList<FileResult> foundFiles() const { return m_found; }

signals:
    // A result line was double-clicked: the file should open at the match.
    void hitActivated(const QString &path, int line, int column, int length);
    // A run ended (stopped or not).
    void searchFinished();

private:
    void addResult(const FileResult &result);
    void finish(bool stopped, int files, int hits);
    void updateButtons();
    void chooseFolder();

    Prompter &m_prompter;
    Sources m_sources;
    FindInFilesJob *m_job;
    QComboBox *m_text;
    QLineEdit *m_replacement;
    QRadioButton *m_inProject;
    QRadioButton *m_inFolder;
    QLineEdit *m_folder;
    QCheckBox *m_subfolders;
    QComboBox *m_masks;
    QCheckBox *m_matchCase;
    QCheckBox *m_wholeWords;
    QCheckBox *m_regExp;
    QPushButton *m_find;
    QPushButton *m_replace;
    QPushButton *m_apply;
    QPushButton *m_stop;
    QProgressBar *m_progress;
    QLabel *m_status;
    QTreeWidget *m_results;
    QList<FileResult> m_found;
    bool m_replacing = false;
    QString m_runReplacement;
};
