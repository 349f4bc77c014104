#pragma once

#include "TidyReport.h"
#include "TidyReportOptions.h"

#include <QStyle>
#include <QWidget>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTableView;
class TidyMessageModel;
class QToolButton;

// The "Проверка кода" page of the processing panel: the Tidy command line and its command list,
// the check and run buttons, the report options, Tidy's messages and a two-panel status bar. It
// only shows and asks; running Tidy and moving the caret are the glue's.
class TidyPage : public QWidget
{
    Q_OBJECT

public:
    explicit TidyPage(QWidget *parent = nullptr);

    // The run controls work only with a Tidy program, a current document and no run going.
    void setTidyAvailable(bool available);
    void setDocumentOpen(bool open);
    void setRunning(bool running);
    bool toolsEnabled() const;

    TidyReportOptions options() const { return m_options; }
    void setOptions(const TidyReportOptions &options);

    QString commandLine() const;
    void setCommandLine(const QString &text);

    // Fills the list and both status panels from a report.
    void showReport(const TidyReport::Report &report);
    // "Очистить": the list and both status panels emptied.
    void clear();

    const QList<TidyReport::Message> &messages() const;
    QString statusText(int panel) const;
    QTableView *list() const { return m_list; }
    QMenu *optionsMenu() const { return m_optionsMenu; }
    QComboBox *commandBox() const { return m_commands; }

signals:
    // A run with this command line: the check's own, or the box's text.
    void runRequested(const QString &commandLine);
    void helpRequested();
    void raiseLowerRequested();
    // A message was double-clicked and points at this line.
    void lineRequested(int line);
    void optionsChanged();

private:
    QToolButton *button(const QString &caption, const char *icon, QStyle::StandardPixmap fallback);
    void buildOptionsMenu();
    void updateEnabled();

    TidyReportOptions m_options;
    bool m_available = false;
    bool m_documentOpen = false;
    bool m_running = false;

    QToolButton *m_check;
    QToolButton *m_optionsButton;
    QToolButton *m_clear;
    QLineEdit *m_commandLine;
    QToolButton *m_run;
    QComboBox *m_commands;
    QMenu *m_optionsMenu;
    QAction *m_filterActions[TidyReportOptions::filterCount] = {};
    QAction *m_markAction = nullptr;
    QTableView *m_list;
    TidyMessageModel *m_model;
    QLabel *m_panels[2];
};
