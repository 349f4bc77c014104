/*
 * Runs Tidy over a document through TidyProcess and turns the run into a Result. start uses
 * TidyCommand::inputFor to choose whether Tidy reads the document itself or a UTF-8 copy in a
 * temporary folder. finishRun brings any change in the copy back to the document, then reads
 * error.log on a worker thread and emits finished. The run's state (input kind, paths, original
 * and given bytes) is set in start and read by finishRun, bringBack and readReport. For that
 * reason start refuses a new run while the process or the reader is still going.
 */
#include "TidyJob.h"

#include "Cp1251.h"
#include "SafeWrite.h"
#include "TidyReportOptions.h"
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QThread>

TidyJob::TidyJob(QObject *parent) : QObject(parent), m_process(new TidyProcess(this))
{
    connect(m_process, &TidyProcess::finished, this, &TidyJob::finishRun);
}

TidyJob::~TidyJob()
{
    // The reader thread captures this and reads the job's fields. It is therefore cut off from the
    // finished handler and waited for before the job goes away.
    if (m_reader) {
        disconnect(m_reader, nullptr, this, nullptr);
        m_reader->wait();
        delete m_reader;
    }
}

QByteArray TidyJob::toTidy(const QByteArray &document, const TextFormat &format)
{
    // A UTF-8 document passes through unchanged; any other is decoded by Cp1251 and encoded again
    // as UTF-8.
    return format.isUtf8() ? document : Cp1251::decode(document).toUtf8();
}

std::optional<QByteArray> TidyJob::fromTidy(const QByteArray &utf8, const TextFormat &format)
{
    // Output that is not valid UTF-8 is refused with nullopt instead of being converted.
    if (!TextFormat::isValidUtf8(utf8.constData(), utf8.size()))
        return std::nullopt;
    if (format.isUtf8())
        return utf8;
    return Cp1251::encode(QString::fromUtf8(utf8));
}

bool TidyJob::start(const QString &program, const QString &commandLine, const QString &document,
                    const QString &workingFolder, QString *error, const TextFormat &format)
{
    if (running()) {
        if (error)
            *error = QStringLiteral("Tidy уже работает.");
        return false;
    }
    m_input = TidyCommand::inputFor(commandLine);
    m_format = format;
    m_document = document;
    m_workingFolder = workingFolder;
    // Clears everything the previous run left, so each run starts with no copy, original or given
    // bytes of its own.
    m_copyFolder.reset();
    m_copy.clear();
    m_original.clear();
    m_given.clear();
    QString file = document;
    if (m_input == TidyCommand::Input::Utf8Copy) {
        const auto original = WholeFile::read(document, error);
        if (!original)
            return false;
        m_copyFolder = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("tessamark-tidy-XXXXXX")));
        if (!m_copyFolder->isValid()) {
            if (error)
                *error = m_copyFolder->errorString();
            m_copyFolder.reset();
            return false;
        }
        // The copy keeps the document's name, so anything Tidy says about the file reads the same.
        m_copy = QDir(m_copyFolder->path()).filePath(QFileInfo(document).fileName());
        m_original = *original;
        // m_given is kept so that bringBack can tell later whether Tidy touched the copy.
        m_given = toTidy(m_original, m_format);
        if (!SafeWrite::writeFile(m_copy, m_given, error)) {
            m_copyFolder.reset();
            return false;
        }
        file = m_copy;
    }
    // Returns true once the run is launched; whether the program really started comes later, in
    // the process result handed to finishRun.
    m_process->start(program, TidyCommand::arguments(commandLine, file, m_input, m_format), workingFolder);
    return true;
}

bool TidyJob::running() const
{
    // The job stays busy while the report is being read, not only while Tidy runs.
    return m_process->running() || m_reader;
}

void TidyJob::finishRun(const TidyProcess::Result &process)
{
    Result result;
    result.process = process;
    if (m_input == TidyCommand::Input::Utf8Copy) {
        // Messages name the document instead of its temporary copy.
        result.process.output.replace(m_copy, m_document);
        // The copy is brought back only when Tidy started, did not crash and exited with 2 or
        // less. The temporary folder is removed in every case.
        if (process.started && !process.crashed && process.exitCode <= 2)
            bringBack(result);
        m_copyFolder.reset();
        m_original.clear();
        m_given.clear();
    }
    // Without a process there is no report to read, so finished is emitted at once, inside this
    // call.
    if (!process.started) {
        emit finished(result);
        return;
    }
    // A large page's report holds a hundred thousand messages; the window keeps painting while
    // they are read.
    auto report = std::make_shared<Result>(result);
    // The worker thread fills the shared Result, and the finished handler, running in this
    // object's thread, hands it on. m_reader is cleared before the signal, so running() is already
    // false for whoever receives it.
    m_reader = QThread::create([this, report] { report->report = readReport(&report->reportError); });
    connect(m_reader, &QThread::finished, this, [this, report] {
        m_reader->deleteLater();
        m_reader = nullptr;
        emit finished(*report);
    });
    m_reader->start();
}

void TidyJob::bringBack(Result &result)
{
    QString reason;
    const auto after = WholeFile::read(m_copy, &reason);
    if (!after) {
        result.writeError = QStringLiteral("Результат Tidy не прочитан: ") + reason;
        return;
    }
    // A copy that still holds exactly the given bytes means Tidy changed nothing.
    if (*after == m_given)
        return;
    const auto bytes = fromTidy(*after, m_format);
    if (!bytes) {
        result.writeError = QStringLiteral("Tidy записал результат не в кодировке UTF-8.");
        return;
    }
    // If the converted bytes equal the original, there is nothing to write.
    if (*bytes == m_original)
        return;
    // A save during the run is newer than what Tidy was given; it is not overwritten.
    const auto now = WholeFile::read(m_document, &reason);
    if (!now || *now != m_original) {
        result.writeError = QStringLiteral("Файл изменился или стал недоступен во время работы Tidy.");
        return;
    }
    if (!SafeWrite::writeFile(m_document, *bytes, &reason)) {
        result.writeError = reason;
        return;
    }
    result.documentChanged = true;
}

std::optional<TidyReport::Report> TidyJob::loadReport(const TidyReportOptions &options, QString *error) const
{
    // readReport gives every message; this method then filters them with options.
    auto report = readReport(error);
    if (report)
        report = TidyReport::filtered(std::move(*report), options);
    return report;
}

std::optional<TidyReport::Report> TidyJob::readReport(QString *error) const
{
    const auto bytes = WholeFile::read(QDir(m_workingFolder).filePath(TidyCommand::reportName()), error);
    if (!bytes)
        return std::nullopt;
    QString text;
    if (m_input == TidyCommand::Input::DocumentBytes) {
        // Raw runs copy the page's own bytes into the messages.
        text = Cp1251::decode(*bytes);
    } else {
        QStringDecoder utf8(QStringDecoder::Utf8);
        text = utf8.decode(*bytes);
        // A report that is not valid UTF-8 is decoded with Cp1251 instead.
        if (utf8.hasError())
            text = Cp1251::decode(*bytes);
        if (!m_copy.isEmpty())
            text.replace(m_copy, m_document);
    }
    return TidyReport::parseText(text, {});
}
