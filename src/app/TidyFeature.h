#pragma once

#include "TidyJob.h"

#include <QObject>
#include <QPointer>

class FeatureHost;
class SourceEditor;
class TidyPage;

// Glue of HTML Tidy: the "Проверка кода" page of the processing panel, runs of Tidy over the
// current document's file with the document read back afterwards, the jump from a message to its
// line, and "Конфигуратор Tidy...".
class TidyFeature : public QObject
{
    Q_OBJECT

public:
    explicit TidyFeature(FeatureHost &host);
    ~TidyFeature() override;

    TidyPage *page() const { return m_page; }
    // The Tidy program found at start-up; empty when there is none.
    QString program() const { return m_program; }

    // One run of Tidy with a command line over the current document's file. A document with
    // unsaved edits is saved first, on the user's word: Tidy reads the file, and reading the
    // result back would drop the edits. The document is read back only when Tidy changed it.
    void runTidy(const QString &commandLine);
    bool running() const { return m_job->running(); }

signals:
    // A run ended and its results are on show (also when it failed to start).
    void runFinished();

private:
    void buildCommands();
    bool saveFirst();
    void finishRun(const TidyJob::Result &result);
    void readBack(bool changed);
    void loadReport(const TidyJob::Result &job);
    void goToLine(int line);
    void configure();
    void showHelp(int context, QWidget *over);

    FeatureHost &m_host;
    TidyPage *m_page;
    QString m_program;
    TidyJob *m_job;
    // The document of the run going on, and its file's state before the run.
    QPointer<SourceEditor> m_runEditor;
    QString m_runFile;
    qint64 m_runStamp = -1;
    qint64 m_runSize = -1;
};
