/*
 * Builds the find-in-files window and drives one FindInFilesJob from it. startSearch turns the
 * widgets into a FindRequest through request(), checks the expression and the folder, and starts
 * the job. The job's fileFound, progress and finished signals then fill the result tree, the
 * progress bar and the status line. Every result is also kept in m_found. A replace run keeps each
 * file's new text there until applyReplacements asks once for confirmation and hands the files
 * with new text to Sources::applyReplacements. updateButtons recomputes which buttons work after
 * each of these steps.
 */
#include "FindInFilesDialog.h"

#include "AppStrings.h"
#include "Prompter.h"
#include "ReplaceInFiles.h"
#include "SearchOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Item data is kept on column 0 of the result tree; only line rows carry LineRole, so its absence
// marks a file row.
enum Roles { PathRole = Qt::UserRole + 1, LineRole, ColumnRole, LengthRole };

// One caption serves the window title, the expression error box and the final report.
QString caption()
{
    return u"Найти в файлах"_s;
}

} // namespace

FindInFilesDialog::FindInFilesDialog(Prompter &prompter, Sources sources, QWidget *parent)
    : QDialog(parent), m_prompter(prompter), m_sources(std::move(sources))
{
    setObjectName(u"FindInFilesDialog"_s);
    setWindowTitle(caption());
    m_job = new FindInFilesJob(this);

    m_text = new QComboBox(this);
    m_text->setObjectName(u"FindText"_s);
    m_text->setEditable(true);
    // Typed texts go into the history only when a search actually starts (see startSearch), not on
    // every Enter.
    m_text->setInsertPolicy(QComboBox::NoInsert);
    m_replacement = new QLineEdit(this);
    m_replacement->setObjectName(u"ReplaceText"_s);
    m_inProject = new QRadioButton(u"Текущий проект"_s, this);
    m_inProject->setObjectName(u"InProject"_s);
    m_inFolder = new QRadioButton(u"Каталог"_s, this);
    m_inFolder->setObjectName(u"InFolder"_s);
    m_inFolder->setChecked(true);
    m_folder = new QLineEdit(this);
    m_folder->setObjectName(u"Folder"_s);
    auto *browse = new QToolButton(this);
    browse->setObjectName(u"ChooseFolder"_s);
    browse->setText(u"..."_s);
    m_subfolders = new QCheckBox(u"С подкаталогами"_s, this);
    m_subfolders->setObjectName(u"Subfolders"_s);
    m_subfolders->setChecked(true);
    m_masks = new QComboBox(this);
    m_masks->setObjectName(u"Masks"_s);
    m_masks->setEditable(true);
    m_masks->addItems({u"*.*"_s, u"*.*htm*;*.asp;*.inc;*.css;*.js;*.vbs;*.php*"_s, u"*.htm*"_s, u"*.css"_s,
                       u"*.js;*.vbs"_s, u"*.php*"_s, u"*.txt"_s});
    m_matchCase = new QCheckBox(u"Учитывать регистр"_s, this);
    m_matchCase->setObjectName(u"MatchCase"_s);
    m_regExp = new QCheckBox(u"Регулярные выражения"_s, this);
    m_regExp->setObjectName(u"RegExp"_s);
    m_wholeWords = new QCheckBox(u"Только целые слова"_s, this);
    m_wholeWords->setObjectName(u"WholeWords"_s);

    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(m_inFolder);
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(browse);
    folderRow->addWidget(m_subfolders);
    auto *form = new QFormLayout;
    form->addRow(u"Поиск текста"_s, m_text);
    form->addRow(u"Заменить на"_s, m_replacement);
    form->addRow(u"Где искать"_s, m_inProject);
    // An unlabelled row puts the folder line under the project choice; both radio buttons have
    // this dialog as parent, so Qt keeps them mutually exclusive.
    form->addRow(QString(), folderRow);
    form->addRow(u"Маски файлов"_s, m_masks);
    auto *options = new QHBoxLayout;
    options->addWidget(m_matchCase);
    options->addWidget(m_regExp);
    options->addWidget(m_wholeWords);
    options->addStretch();
    form->addRow(u"Опции"_s, options);

    m_find = new QPushButton(u"Найти"_s, this);
    m_find->setObjectName(u"Find"_s);
    m_find->setDefault(true);
    m_replace = new QPushButton(u"Заменить..."_s, this);
    m_replace->setObjectName(u"Replace"_s);
    m_replace->setToolTip(u"Найти и показать каждую замену; файлы записываются после подтверждения"_s);
    m_apply = new QPushButton(u"Выполнить замену"_s, this);
    m_apply->setObjectName(u"ApplyReplace"_s);
    m_stop = new QPushButton(u"Остановить"_s, this);
    m_stop->setObjectName(u"Stop"_s);
    auto *close = new QPushButton(u"Закрыть"_s, this);
    close->setObjectName(u"Close"_s);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {m_find, m_replace, m_apply, m_stop})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(close);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(u"Progress"_s);
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_status = new QLabel(this);
    m_status->setObjectName(u"Status"_s);
    m_results = new QTreeWidget(this);
    m_results->setObjectName(u"Results"_s);
    m_results->setColumnCount(2);
    m_results->setHeaderLabels({u"Строка"_s, u"Текст"_s});
    m_results->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_results->setUniformRowHeights(true);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(m_progress);
    layout->addWidget(m_status);
    layout->addWidget(m_results, 1);
    resize(760, 560);

    connect(browse, &QToolButton::clicked, this, &FindInFilesDialog::chooseFolder);
    connect(m_find, &QPushButton::clicked, this, [this] { startSearch(false); });
    connect(m_replace, &QPushButton::clicked, this, [this] { startSearch(true); });
    connect(m_apply, &QPushButton::clicked, this, &FindInFilesDialog::applyReplacements);
    connect(m_stop, &QPushButton::clicked, this, &FindInFilesDialog::stopSearch);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(m_regExp, &QCheckBox::toggled, this, &FindInFilesDialog::updateButtons);
    connect(m_inProject, &QRadioButton::toggled, this, &FindInFilesDialog::updateButtons);
    connect(m_text, &QComboBox::editTextChanged, this, &FindInFilesDialog::updateButtons);
    connect(m_job, &FindInFilesJob::fileFound, this, &FindInFilesDialog::addResult);
    connect(m_job, &FindInFilesJob::progress, this, [this](int done, int total) {
        // total can be zero for an empty folder; the max keeps the range from becoming 0..0, which
        // Qt draws as a busy indicator instead of a bar.
        m_progress->setRange(0, std::max(1, total));
        m_progress->setValue(done);
        m_status->setText(u"Просмотрено файлов: %1 из %2"_s.arg(done).arg(total));
    });
    connect(m_job, &FindInFilesJob::finished, this, &FindInFilesDialog::finish);
    connect(m_results, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        // File rows carry no LineRole, so double-clicking a file name opens nothing.
        if (!item->data(0, LineRole).isValid())
            return;
        emit hitActivated(item->data(0, PathRole).toString(), item->data(0, LineRole).toInt(),
                          item->data(0, ColumnRole).toInt(), item->data(0, LengthRole).toInt());
    });
    updateButtons();
}

// An empty text leaves the previous search text in place. The folder field is overwritten only by
// a non-empty folder or when it is still empty, so a folder chosen earlier survives a call with
// none. Without project files the project choice is disabled and the scope falls back to the
// folder.
void FindInFilesDialog::prepare(const QString &text, const QString &folder)
{
    if (!text.isEmpty())
        m_text->setEditText(text);
    if (m_folder->text().isEmpty() || !folder.isEmpty())
        m_folder->setText(QDir::toNativeSeparators(folder));
    const bool project = m_sources.projectFiles && !m_sources.projectFiles().isEmpty();
    m_inProject->setEnabled(project);
    if (!project)
        m_inFolder->setChecked(true);
    updateButtons();
}

// Apply needs a finished replace run with at least one file that got new text. newUtf8 is tested
// for null rather than empty, so a replacement that empties a whole file still counts.
void FindInFilesDialog::updateButtons()
{
    const bool running = m_job->isRunning();
    const bool ready = !m_text->currentText().isEmpty();
    m_find->setEnabled(!running && ready);
    m_replace->setEnabled(!running && ready);
    m_stop->setEnabled(running);
    bool pending = false;
    for (const FileResult &r : std::as_const(m_found))
        pending = pending || !r.newUtf8.isNull();
    m_apply->setEnabled(!running && m_replacing && pending);
    // An expression takes case and words from itself, as in the find dialog.
    m_matchCase->setEnabled(!m_regExp->isChecked());
    m_wholeWords->setEnabled(!m_regExp->isChecked());
    m_folder->setEnabled(m_inFolder->isChecked());
    m_subfolders->setEnabled(m_inFolder->isChecked());
}

void FindInFilesDialog::chooseFolder()
{
    const QString folder = m_prompter.folder(u"Выберите каталог для поиска"_s, m_folder->text());
    if (!folder.isEmpty()) {
        m_folder->setText(QDir::toNativeSeparators(folder));
        m_inFolder->setChecked(true);
    }
}

// Turns the widgets into a request. In project scope every path goes through canonicalFilePath,
// which gives an empty string for a file that does not exist, so such files are dropped and two
// spellings of one file collapse into one entry; folder and subfolders then keep their defaults.
// In folder scope files stays empty, which tells the job to list the folder.
FindRequest FindInFilesDialog::request() const
{
    FindRequest r;
    r.text = m_text->currentText();
    r.options = (m_regExp->isChecked() ? SearchOptions::RegularExpression : 0) |
                (m_matchCase->isChecked() ? SearchOptions::MatchCase : 0) |
                (m_wholeWords->isChecked() ? SearchOptions::WholeWords : 0);
    r.masks = m_masks->currentText().trimmed();
    r.replacement = m_replacement->text();
    if (m_inProject->isChecked() && m_sources.projectFiles) {
        for (const QString &path : m_sources.projectFiles()) {
            const QString real = QFileInfo(path).canonicalFilePath();
            if (!real.isEmpty() && !r.files.contains(real))
                r.files << real;
        }
    } else {
        r.folder = QDir::fromNativeSeparators(m_folder->text().trimmed());
        r.subfolders = m_subfolders->isChecked();
    }
    return r;
}

// The order matters: the expression is checked first, then the folder, and only a request that
// passes both enters the text history and clears the previous results. Open texts are fetched
// here, at the start, so the run searches each open document as it stood when the button was
// pressed.
void FindInFilesDialog::startSearch(bool replace)
{
    if (m_job->isRunning())
        return;
    FindRequest r = request();
    r.replace = replace;
    if (const QString problem = FindInFilesJob::patternError(r); !problem.isEmpty()) {
        m_prompter.error(caption(), problem);
        return;
    }
    // This is checked only when there is no file list. A project scope whose files all failed to
    // resolve also arrives here with an empty folder, and so gets this message with an empty name.
    if (r.files.isEmpty() && !QFileInfo(r.folder).isDir()) {
        m_prompter.error(AppStrings::errorCaption(),
                         u"Каталог \""_s + QDir::toNativeSeparators(r.folder) + u"\" не существует."_s);
        return;
    }
    if (m_text->findText(r.text) < 0)
        m_text->insertItem(0, r.text);
    if (m_sources.openTexts)
        r.openTexts = m_sources.openTexts();
    m_results->clear();
    m_found.clear();
    m_replacing = replace;
    // The replacement of this run is kept for the confirmation text, because the field may be
    // edited while results are shown.
    m_runReplacement = r.replacement;
    m_results->setHeaderLabels({u"Строка"_s, replace ? u"Было / станет"_s : u"Текст"_s});
    m_status->setText(u"Поиск..."_s);
    m_job->start(r);
    updateButtons();
}

// This only asks the job to end; the window updates when the job's finished signal reaches
// finish().
void FindInFilesDialog::stopSearch()
{
    m_job->stop();
}

bool FindInFilesDialog::isSearching() const
{
    return m_job->isRunning();
}

// Adds one file row with the file's hit count, and one child row per hit, or per changed line in a
// replace run; an unreadable file gets its reason appended and no children. The result is stored
// in m_found first, so finish and applyReplacements see error files too. The expansion count
// includes the new row, so files 1 to 20 open and the 21st stays folded.
void FindInFilesDialog::addResult(const FileResult &result)
{
    m_found << result;
    auto *file = new QTreeWidgetItem(m_results);
    file->setText(0, QDir::toNativeSeparators(result.path));
    file->setFirstColumnSpanned(true);
    file->setData(0, PathRole, result.path);
    if (!result.error.isEmpty()) {
        file->setText(0, file->text(0) + u" — не прочитан: "_s + result.error);
        return;
    }
    file->setText(0, file->text(0) + u" (%1)"_s.arg(result.hits.size()));
    if (m_replacing) {
        for (const FileSearch::Change &c : result.changes) {
            auto *item = new QTreeWidgetItem(file);
            item->setText(0, QString::number(c.line));
            item->setText(1, u"− "_s + c.before + u"\n+ "_s + c.after);
            item->setData(0, PathRole, result.path);
            item->setData(0, LineRole, c.line);
            // Change rows point at the start of the line, with no selection length.
            item->setData(0, ColumnRole, 0);
            item->setData(0, LengthRole, 0);
        }
    } else {
        for (const FileSearch::Hit &h : result.hits) {
            auto *item = new QTreeWidgetItem(file);
            item->setText(0, QString::number(h.line));
            item->setText(1, h.lineText);
            item->setData(0, PathRole, result.path);
            item->setData(0, LineRole, h.line);
            item->setData(0, ColumnRole, h.column);
            item->setData(0, LengthRole, h.length);
        }
    }
    // The first files open up; a long list stays folded to its files.
    if (m_results->topLevelItemCount() <= 20)
        file->setExpanded(true);
}

// The job supplies files and hits; the number of files with matches is counted here from m_found,
// where a file with an empty hit list adds nothing.
void FindInFilesDialog::finish(bool stopped, int files, int hits)
{
    int withHits = 0;
    for (const FileResult &r : std::as_const(m_found))
        withHits += r.hits.isEmpty() ? 0 : 1;
    m_status->setText((stopped ? u"Поиск остановлен. "_s : QString()) +
                      u"Просмотрено файлов: %1. Найдено совпадений: %2 в %3 файлах."_s.arg(files).arg(hits).arg(withHits));
    updateButtons();
    emit searchFinished();
}

// Does nothing during a run, after a find-only run, or when no writer is given. Only files whose
// new text is set are offered, and any answer but Yes leaves the preview as it is, so it can still
// be applied.
void FindInFilesDialog::applyReplacements()
{
    if (m_job->isRunning() || !m_replacing || !m_sources.applyReplacements)
        return;
    QList<FileResult> pending;
    for (const FileResult &r : std::as_const(m_found)) {
        if (!r.newUtf8.isNull())
            pending << r;
    }
    if (pending.isEmpty())
        return;
    if (m_prompter.message(Prompter::Icon::Question, AppStrings::confirmCaption(),
                           ReplaceInFiles::confirmationText(pending, m_runReplacement),
                           Prompter::Yes | Prompter::No) != Prompter::Yes)
        return;
    // The report is shown only after the list is cleared, so the dialog already reads as done
    // behind the message.
    const QString report = m_sources.applyReplacements(pending);
    // What was written is no longer a preview: a second press would find the files changed.
    m_found.clear();
    m_replacing = false;
    m_results->clear();
    m_status->setText(u"Замена выполнена."_s);
    updateButtons();
    m_prompter.info(caption(), report);
}
