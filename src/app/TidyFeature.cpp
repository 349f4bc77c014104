/*
 * Runs HTML Tidy on the current document's file and shows its report on the "Проверка кода"
 * processing page. A run saves the document first if needed and records the editor, file name,
 * modification stamp and size. It then starts the TidyJob asynchronously with a wait cursor.
 * finishRun handles the outcome, reads the file back into the editor when Tidy rewrote it, and
 * loads the filtered report. The page's options are kept in the settings, and the Tidy program is
 * looked for only once, at start-up.
 */
#include "TidyFeature.h"

#include "CommandIds.h"
#include "AppStrings.h"
#include "CommandTable.h"
#include "HelpWindow.h"
#include "FeatureHost.h"
#include "PanelPages.h"
#include "ProgramFolder.h"
#include "SettingsStore.h"
#include "SourceEditor.h"
#include "TConfigTidy.h"
#include "TEditorEntry.h"
#include "TidyCommand.h"
#include "TidyPage.h"
#include "TidyReport.h"
#include "Workspace.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QMenu>
#include <QTabWidget>

namespace {


// Wraps a path in double quotes for the messages.
QString quoted(const QString &path)
{
    return u'"' + path + u'"';
}

// The file's modification stamp and size: what tells whether Tidy rewrote it.
std::pair<qint64, qint64> fileState(const QString &path)
{
    // A missing file gives {-1, -1}, which never equals the state of a file that exists.
    const QFileInfo info(path);
    if (!info.exists())
        return {-1, -1};
    return {info.lastModified().toMSecsSinceEpoch(), info.size()};
}

} // namespace

// The job is a child of this feature and is destroyed together with it.
TidyFeature::TidyFeature(FeatureHost &host)
    : QObject(host.window()), m_host(host), m_page(new TidyPage), m_job(new TidyJob(this))
{
    setObjectName(QStringLiteral("TidyFeature"));
    // The page is placed among the processing pages in relation to the two named pages.
    PanelPages::insertPage(m_host.processingPages(), m_page, QStringLiteral("Проверка кода"),
                           {QStringLiteral("Слоты и обработка"), QStringLiteral("Менеджер проектов")});
    // Whether Tidy is there is decided once, at start-up.
    m_program = TidyCommand::findProgram(ProgramFolder::path());
    // With no program found, the page is told that Tidy is unavailable.
    m_page->setTidyAvailable(!m_program.isEmpty());

    // The options are loaded into the page now, and again each time the settings are applied.
    auto readOptions = [this] {
        TidyReportOptions options;
        options.read(m_host.settings());
        m_page->setOptions(options);
    };
    readOptions();
    connect(&m_host.events(), &HostEvents::settingsApplied, this, readOptions);
    connect(m_page, &TidyPage::optionsChanged, this,
            [this] { m_page->options().write(m_host.settings()); });
    connect(m_page, &TidyPage::runRequested, this, &TidyFeature::runTidy);
    connect(m_page, &TidyPage::lineRequested, this, &TidyFeature::goToLine);
    connect(m_page, &TidyPage::raiseLowerRequested, this, [this] { m_host.raiseLowerProcessingPanel(); });
    connect(m_page, &TidyPage::helpRequested, this, [this] { showHelp(41, m_host.window()); });
    connect(m_job, &TidyJob::finished, this, &TidyFeature::finishRun);

    buildCommands();
    Workspace *workspace = m_host.workspace();
    auto followDocument = [this, workspace] {
        m_page->setDocumentOpen(workspace->CurrentEntry() != nullptr);
    };
    // The page knows whether a document is open, and it follows each documentCommandsUpdate.
    connect(workspace, &Workspace::documentCommandsUpdate, this, followDocument);
    followDocument();
}

// runTidy sets the wait cursor and only finishRun restores it, so a feature destroyed mid-run must
// restore it here.
TidyFeature::~TidyFeature()
{
    if (m_job->running())
        QApplication::restoreOverrideCursor();
}

void TidyFeature::buildCommands()
{
    CommandTable *commands = m_host.commands();
    QAction *configure = commands->add({QStringLiteral("OConfigTidy"),
                                        QStringLiteral("Конфигуратор Tidy..."),
                                        {},
                                        true,
                                        QStringLiteral("Настройка"),
                                        [this] { this->configure(); },
                                        {}});
    // Among the settings windows, in front of the release settings when they are installed.
    QMenu *menu = commands->menu(Ids::Menu::Options);
    // The release settings command is preferred as the anchor, then the undo option. If neither is
    // in the menu, the configurator stays where add put it.
    QAction *before = commands->action(Ids::ORelise);
    if (!before)
        before = commands->action(Ids::OGroupedUndo);
    if (before && menu->actions().contains(before)) {
        menu->removeAction(configure);
        menu->insertAction(before, configure);
    }
    // Without the program, the configurator is disabled, and its tooltip says why.
    configure->setEnabled(!m_program.isEmpty());
    if (m_program.isEmpty())
        configure->setToolTip(QStringLiteral("Программа HTML Tidy (tidy) не найдена"));
}

// The caller must pass a current entry. An unmodified document needs no save and runs at once.
bool TidyFeature::saveFirst()
{
    TEditorEntry *entry = m_host.workspace()->CurrentEntry();
    if (!entry->Editor->modified())
        return true;
    const int answer = m_host.prompter().message(
        Prompter::Icon::Question, AppStrings::confirmCaption(),
        QStringLiteral("Документ ") + quoted(entry->FileName) +
            QStringLiteral(
                " изменен.\rTidy проверяет файл на диске, а после проверки документ перечитывается "
                "из файла.\rСохранить документ и запустить Tidy?"),
        Prompter::Yes | Prompter::Cancel);
    // Only Yes goes on; Cancel or closing the box stops the run.
    if (answer != Prompter::Yes)
        return false;
    m_host.saveCurrentDocument();
    // The save may have been cancelled or failed (it says why); then Tidy does not run.
    return m_host.workspace()->CurrentEntry() == entry && !entry->Editor->modified();
}

void TidyFeature::runTidy(const QString &commandLine)
{
    TEditorEntry *entry = m_host.workspace()->CurrentEntry();
    // saveFirst comes last, so the user is asked to save only when a run could actually start.
    if (!entry || m_program.isEmpty() || m_job->running() || !saveFirst())
        return;
    if (!QFileInfo(entry->FileName).isFile()) {
        m_host.prompter().error(AppStrings::errorCaption(), QStringLiteral("Файл ") +
                                                                  quoted(entry->FileName) +
                                                                  QStringLiteral(" не найден."));
        return;
    }
    // The editor, file and file state are recorded so that readBack can find the same document
    // later and tell whether Tidy rewrote the file.
    m_runEditor = entry->Editor;
    m_runFile = entry->FileName;
    std::tie(m_runStamp, m_runSize) = fileState(m_runFile);
    m_page->setRunning(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString reason;
    // If the job fails to start, the cursor and the running state are undone here, and the reason
    // is shown.
    if (!m_job->start(m_program, commandLine, m_runFile, ProgramFolder::path(), &reason, entry->Editor->format())) {
        QApplication::restoreOverrideCursor();
        m_page->setRunning(false);
        m_host.prompter().error(AppStrings::errorCaption(), QStringLiteral("Tidy не запущен: документ ") +
                                                                  quoted(m_runFile) +
                                                                  QStringLiteral(" не подготовлен для Tidy.\r") + reason);
    }
}

void TidyFeature::finishRun(const TidyJob::Result &job)
{
    const TidyProcess::Result &result = job.process;
    // Each outcome of the run ends the wait cursor and the running state first.
    QApplication::restoreOverrideCursor();
    m_page->setRunning(false);
    if (!result.started) {
        m_host.prompter().error(AppStrings::errorCaption(), QStringLiteral("Не удалось запустить Tidy ") +
                                                                  quoted(m_program) + QStringLiteral(".\r") +
                                                                  result.startError);
    } else if (result.failed()) {
        // A failed run shows the exit code followed by Tidy's output.
        m_host.prompter().error(
            AppStrings::errorCaption(),
            QStringLiteral("Tidy завершился с ошибкой (код %1).\r").arg(result.exitCode) + result.output);
    } else {
        m_host.showProcessingPage(m_page);
        // A write error is reported, but readBack and the report still follow.
        if (!job.writeError.isEmpty())
            m_host.prompter().error(AppStrings::errorCaption(),
                                      QStringLiteral("Результат Tidy не записан в файл ") + quoted(m_runFile) +
                                          QStringLiteral(", файл оставлен без изменений.\r") + job.writeError);
        readBack(job.documentChanged);
        loadReport(job);
    }
    // runFinished is emitted in every case, including the error outcomes.
    emit runFinished();
}

void TidyFeature::readBack(bool changed)
{
    Workspace *workspace = m_host.workspace();
    TEditorEntry *entry = nullptr;
    // The document is found by its editor, since its index may have changed during the run.
    for (int i = 0; i < workspace->count(); ++i)
        if (workspace->entry(i)->Editor == m_runEditor)
            entry = workspace->entry(i);
    // A document closed or renamed during the run is left alone; only a file Tidy rewrote is read.
    if (!entry || entry->FileName != m_runFile ||
        (!changed && fileState(m_runFile) == std::pair(m_runStamp, m_runSize)))
        return;
    SourceEditor *editor = entry->Editor;
    // Edits made while Tidy ran are discarded only when the user answers Yes.
    if (editor->modified() &&
        m_host.prompter().message(Prompter::Icon::Question, AppStrings::confirmCaption(),
                                    QStringLiteral("Tidy изменил файл ") + quoted(m_runFile) +
                                        QStringLiteral(", а документ был изменен во время работы Tidy.\r"
                                                       "Отменить изменения и перечитать файл?"),
                                    Prompter::Yes | Prompter::No) != Prompter::Yes)
        return;
    // The caret line and top line are kept, so the view stays in place after the reload; the caret
    // is clamped to the new line count.
    const int line = editor->caretLine();
    const int top = editor->topLine();
    // If the load fails, the caret and view are not touched.
    if (!workspace->LoadEntry(entry, m_runFile))
        return;
    editor->setCaretLine(std::min(line, editor->lineCount()));
    editor->setTopLine(top);
    workspace->updateModifiedMark();
    m_host.UpdateStatusBar();
}

void TidyFeature::loadReport(const TidyJob::Result &job)
{
    const TidyProcess::Result &result = job.process;
    const QString path = ProgramFolder::file(TidyCommand::reportName());
    const QString &reason = job.reportError;
    // A report that was read is filtered by the page's current options before it is shown.
    if (job.report) {
        m_page->showReport(TidyReport::filtered(*job.report, m_page->options()));
        return;
    }
    // "-version", "-help" and the like answer on Tidy's output instead of writing a report.
    if (!result.output.isEmpty()) {
        m_host.prompter().info(AppStrings::captionPrefix() + QStringLiteral("Tidy"), result.output);
        return;
    }
    // Neither a report nor any output means the report file could not be read.
    m_host.prompter().error(AppStrings::errorCaption(), QStringLiteral("Ошибка ввода/вывода: отчет Tidy ") +
                                                              quoted(path) +
                                                              QStringLiteral(" не прочитан.\r") + reason);
}

void TidyFeature::goToLine(int line)
{
    SourceEditor *editor = m_host.workspace()->currentEditor();
    if (!editor)
        return;
    // Lines past the end are clamped to the last line.
    line = std::min(line, editor->lineCount());
    editor->setCaretLine(line);
    editor->ensureCaretVisible();
    // With markOnJump on, the line's yellow-on-black mark is toggled, so a second jump to the same
    // line removes it.
    if (m_page->options().markOnJump)
        editor->toggleLineMark(line, QColor(Qt::yellow), QColor(Qt::black));
    // Focus returns to the editor, so typing can go on at the line.
    m_host.FocusEditor();
}

void TidyFeature::configure()
{
    if (m_program.isEmpty())
        return;
    TConfigTidy dialog(
        ProgramFolder::path(), m_host.prompter(), [this](QWidget *over) { showHelp(62, over); }, m_host.window());
    dialog.exec();
}

void TidyFeature::showHelp(int context, QWidget *over)
{
    // Every help request opens "Help/index.html" from the program folder at the given context,
    // over the given widget.
    HelpWindow::showHelpContext(ProgramFolder::file(QStringLiteral("Help/index.html")), context, over);
}
