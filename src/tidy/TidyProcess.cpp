#include "TidyProcess.h"

#include "TidyCommand.h"

#include <QDir>
#include <QFile>

TidyProcess::TidyProcess(QObject *parent) : QObject(parent), m_process(new QProcess(this))
{
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    connect(m_process, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        if (m_reported)
            return;
        m_reported = true;
        Result result;
        result.started = true;
        result.crashed = status == QProcess::CrashExit;
        result.exitCode = exitCode;
        // Without "-m" the tidied page goes to the output too; the head of it is enough to explain
        // a run that wrote no report.
        result.output = QString::fromLocal8Bit(m_process->readAll().left(4000)).trimmed();
        emit finished(result);
    });
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart || m_reported)
            return;
        m_reported = true;
        Result result;
        result.startError = m_process->errorString();
        emit finished(result);
    });
}

TidyProcess::~TidyProcess()
{
    // A run still going when the window closes is ended rather than left behind, and reported to
    // no one: its listeners are going away too.
    disconnect(m_process, nullptr, this, nullptr);
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(3000);
    }
}

void TidyProcess::start(const QString &program, const QStringList &args, const QString &workingFolder)
{
    m_reported = false;
    QFile::remove(QDir(workingFolder).filePath(TidyCommand::reportName()));
    m_process->setWorkingDirectory(workingFolder);
    m_process->start(program, args, QIODevice::ReadOnly);
}

bool TidyProcess::running() const
{
    return m_process->state() != QProcess::NotRunning;
}
