#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

// One run of Tidy over a file: started with an argument list in the program folder, watched from
// the event loop so the window keeps painting and answering, and reported once when it ends.
class TidyProcess : public QObject
{
    Q_OBJECT

public:
    struct Result
    {
        // False when the program could not be started at all (then nothing else is set).
        bool started = false;
        // Tidy ends with 0 (clean), 1 (warnings) or 2 (errors); anything else, or a crash, is a
        // failed run.
        bool crashed = false;
        int exitCode = 0;
        // What Tidy wrote to its own output and error streams, for runs that write no report
        // ("-version", "-help", unknown options).
        QString output;
        QString startError;
        bool failed() const { return !started || crashed || exitCode > 2; }
    };

    explicit TidyProcess(QObject *parent = nullptr);
    ~TidyProcess() override;

    // Starts program with args in workingFolder; finished() follows, also when it cannot start.
    // The previous report in the folder is removed first, so a run that writes none never shows
    // an old one.
    void start(const QString &program, const QStringList &args, const QString &workingFolder);
    bool running() const;

signals:
    void finished(const TidyProcess::Result &result);

private:
    QProcess *m_process;
    bool m_reported = false;
};

Q_DECLARE_METATYPE(TidyProcess::Result)
