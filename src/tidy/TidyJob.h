#pragma once

#include "TidyCommand.h"
#include "TidyProcess.h"
#include "TidyReport.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QTemporaryDir;
class QThread;
struct TidyReportOptions;

// One Tidy run over a Windows-1251 document, with every character of the page kept. A run that
// may rewrite the page works on a UTF-8 copy in a temporary folder of its own (never beside the
// document); when Tidy changed the text, the result goes back to the document's file in
// Windows-1251, characters without a byte there as "&#N;", and the copy is removed. The report
// names the document, never the copy.
class TidyJob : public QObject
{
    Q_OBJECT

public:
    struct Result
    {
        TidyProcess::Result process;
        // Tidy changed the text and the document's file now holds the result.
        bool documentChanged = false;
        // Why Tidy's result did not reach the document; its file is then as it was.
        QString writeError;
        // The report file, every message in it; nullopt with reportError when there is none.
        std::optional<TidyReport::Report> report;
        QString reportError;
    };

    explicit TidyJob(QObject *parent = nullptr);
    ~TidyJob() override;

    // Runs program with commandLine over the document's file, the report going to workingFolder.
    // False with the reason when the run cannot be prepared (the document unreadable, no room for
    // the copy); otherwise finished() follows, also when the program cannot be started.
    // format: how the document's file is encoded and broken into lines.
    bool start(const QString &program, const QString &commandLine, const QString &document,
               const QString &workingFolder, QString *error = nullptr, const TextFormat &format = {});
    // From start() until finished().
    bool running() const;

    // The report of the last run from workingFolder as the options show it.
    std::optional<TidyReport::Report> loadReport(const TidyReportOptions &options, QString *error = nullptr) const;

    // The document's bytes as the UTF-8 text Tidy is given, byte for byte (line breaks included).
    static QByteArray toTidy(const QByteArray &document, const TextFormat &format = {});
    // Tidy's UTF-8 result as document bytes; nullopt when it is not UTF-8.
    static std::optional<QByteArray> fromTidy(const QByteArray &utf8, const TextFormat &format = {});

signals:
    void finished(const TidyJob::Result &result);

private:
    void finishRun(const TidyProcess::Result &process);
    void bringBack(Result &result);
    std::optional<TidyReport::Report> readReport(QString *error) const;

    TidyProcess *m_process;
    // Reads the report of a finished run, off the event loop's thread.
    QThread *m_reader = nullptr;
    TidyCommand::Input m_input = TidyCommand::Input::DocumentBytes;
    TextFormat m_format;
    QString m_document;
    QString m_workingFolder;
    std::unique_ptr<QTemporaryDir> m_copyFolder;
    QString m_copy;
    // The document as it was read and the copy as Tidy was given it, for telling what changed.
    QByteArray m_original;
    QByteArray m_given;
};

Q_DECLARE_METATYPE(TidyJob::Result)
