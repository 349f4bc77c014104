/*
 * Builds the Tidy configurator dialog: a toolbar, three pages of check boxes and choice boxes, an
 * editable text of the configuration and a status bar. The controls reach the text only through
 * "Новый", which turns options() into TidyConfig::lines. The text, not the controls, is what
 * "Сохранить" writes to config.tidy in the program folder. On opening, loadOrCreate fills the text
 * from the file or from the default lines, and creates the file when it is missing. The status
 * tips of the controls and actions are caught by event() and shown in the dialog's own status bar.
 */
#include "TConfigTidy.h"

#include "InterfaceLanguages.h"
#include "Prompter.h"
#include "TidyCommand.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Passes number and the UTF-8 fallback text to InterfaceLanguages::text, which chooses the string
// that is shown.
QString interfaceText(int number, const char *fallback)
{
    return InterfaceLanguages::instance().text(number, QString::fromUtf8(fallback));
}

} // namespace

TConfigTidy::TConfigTidy(const QString &programFolder, Prompter &prompter,
                         std::function<void(QWidget *)> help, QWidget *parent)
    : QDialog(parent), m_folder(programFolder), m_prompter(prompter)
{
    setObjectName(QStringLiteral("TConfigTidy"));
    setWindowTitle(QStringLiteral("Конфигуратор Tidy"));
    setModal(true);

    auto *bar = new QToolBar;
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Adds one action to the toolbar. A tip number of 0 leaves the action without a status tip,
    // and its fallback text is then unused.
    auto tool = [this, bar](const char *icon, const char *caption, int tip, const char *fallback) {
        QAction *a = bar->addAction(QIcon::fromTheme(QString::fromLatin1(icon)), QString::fromUtf8(caption));
        if (tip)
            a->setStatusTip(interfaceText(tip, fallback));
        return a;
    };
    QAction *close = tool("window-close", "Закрыть", 0, "");
    QAction *fresh =
        tool("document-new", "Новый", 4200, "Составить настройки заново по отмеченным параметрам");
    QAction *defaults =
        tool("edit-undo", "По умолчанию", 4201, "Вернуть всем параметрам значения по умолчанию");
    m_save = tool("document-save", "Сохранить", 4202, "Записать настройки в файл config.tidy");
    QAction *helpAction = tool("help-contents", "Справка", 0, "");
    // "Закрыть" ends the dialog through accept, so it closes as accepted; closing by itself writes
    // nothing to the file.
    connect(close, &QAction::triggered, this, &QDialog::accept);
    connect(fresh, &QAction::triggered, this, &TConfigTidy::newClick);
    connect(defaults, &QAction::triggered, this, &TConfigTidy::defaultClick);
    connect(m_save, &QAction::triggered, this, &TConfigTidy::saveClick);
    // An empty help function makes the button do nothing; otherwise the dialog is handed over as
    // the window to show the help over.
    connect(helpAction, &QAction::triggered, this, [this, help] {
        if (help)
            help(this);
    });

    auto *pages = new QTabWidget;
    // Creates every control the handlers and options() use, so it must run before loadOrCreate and
    // before any action can fire.
    buildPages(pages);
    m_text = new QPlainTextEdit;
    m_text->setObjectName(QStringLiteral("ConfigText"));
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_status = new QStatusBar;
    m_status->setSizeGripEnabled(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 0);
    layout->addWidget(bar);
    layout->addWidget(pages);
    // Stretch factor 1 gives all extra height to the configuration text, while the pages keep
    // their natural size.
    layout->addWidget(m_text, 1);
    layout->addWidget(m_status);
    resize(600, 460);

    // Runs only after m_text and m_status exist, since it fills the first and may report in the
    // second; the textChanged handler is attached after it.
    loadOrCreate();
    // Whatever the user types may be written, also after "По умолчанию" disabled saving.
    connect(m_text, &QPlainTextEdit::textChanged, this, [this] { m_save->setEnabled(true); });
}

void TConfigTidy::buildPages(QTabWidget *pages)
{
    // Status tips set here are shown by event() in the dialog's own status bar.
    auto tip = [](QWidget *w, int number, const char *fallback) {
        w->setStatusTip(interfaceText(number, fallback));
    };

    auto *textPage = new QWidget;
    auto *textGrid = new QGridLayout(textPage);
    m_wrap = new QCheckBox(QStringLiteral("Перенос слов (Wrap)"));
    m_wrap->setChecked(true);
    // The column starts at 80, the same value as TidyConfigOptions and defaultLines use.
    m_wrapColumn = new QLineEdit(QStringLiteral("80"));
    m_indent = new QCheckBox(QStringLiteral("Отступ "));
    m_indentValue = new QComboBox;
    m_indentValue->addItems(TidyConfig::indentChoices());
    // Stays disabled until "Отступ" is checked; the toggle handler below enables it.
    m_indentValue->setEnabled(false);
    auto *link = new QLabel(QStringLiteral("<a href=\"https://www.html-tidy.org/\">HTML Tidy</a>"));
    link->setOpenExternalLinks(true);
    tip(m_wrap, 4209, "Переносить строки длиннее заданной ширины");
    tip(m_wrapColumn, 4209, "Переносить строки длиннее заданной ширины");
    tip(m_indent, 4207, "Делать отступы для содержимого вложенных элементов");
    tip(m_indentValue, 4207, "Делать отступы для содержимого вложенных элементов");
    tip(link, 4210, "Открыть сайт проекта HTML Tidy");
    textGrid->addWidget(m_wrap, 0, 0);
    textGrid->addWidget(m_wrapColumn, 0, 1);
    textGrid->addWidget(m_indent, 1, 0);
    textGrid->addWidget(m_indentValue, 1, 1);
    textGrid->addWidget(link, 2, 0, 1, 2);
    textGrid->setRowStretch(3, 1);
    pages->addTab(textPage, QStringLiteral("Текст"));

    auto *convertPage = new QWidget;
    auto *convertGrid = new QGridLayout(convertPage);
    m_encoding = new QCheckBox(QStringLiteral("Символы кодировки"));
    m_encoding->setChecked(true);
    m_encodingValue = new QComboBox;
    m_encodingValue->addItems(TidyConfig::encodingChoices());
    m_encodingValue->setEnabled(false);
    m_upperTags = new QCheckBox(QStringLiteral("Теги в верхнем регистре"));
    m_upperAttributes = new QCheckBox(QStringLiteral("Атрибуты тегов в верхнем регистре"));
    m_clean = new QCheckBox(QStringLiteral("Очистка и преобразование в CSS"));
    m_quoteMarks = new QCheckBox(QStringLiteral("Замена символа кавычка на &quot;"));
    tip(m_encoding, 4204, "Кодировка символов, в которой Tidy читает и записывает документ");
    tip(m_encodingValue, 4204, "Кодировка символов, в которой Tidy читает и записывает документ");
    tip(m_upperTags, 4206, "Писать имена тегов и атрибутов прописными буквами");
    tip(m_upperAttributes, 4206, "Писать имена тегов и атрибутов прописными буквами");
    tip(m_clean, 4208, "Заменять оформительские теги и атрибуты стилями CSS");
    tip(m_quoteMarks, 4211, "Записывать символ кавычки как &quot;");
    convertGrid->addWidget(m_encoding, 0, 0);
    convertGrid->addWidget(m_encodingValue, 0, 1);
    // Each of the remaining four check boxes takes a whole row across both columns, in rows 1 to
    // 4. The loop leaves row at 5, which becomes the stretch row.
    int row = 1;
    for (QCheckBox *box : {m_upperTags, m_upperAttributes, m_clean, m_quoteMarks})
        convertGrid->addWidget(box, row++, 0, 1, 2);
    convertGrid->setRowStretch(row, 1);
    pages->addTab(convertPage, QStringLiteral("Преобразования"));

    auto *logPage = new QWidget;
    auto *logLayout = new QVBoxLayout(logPage);
    m_errorFile = new QCheckBox(QStringLiteral("Запись в файл error.log все ошибки"));
    m_errorFile->setChecked(true);
    tip(m_errorFile, 4205, "Записывать все сообщения Tidy в файл error.log");
    logLayout->addWidget(m_errorFile);
    logLayout->addStretch(1);
    pages->addTab(logPage, QStringLiteral("Лог-файл"));

    // Unchecking wrap empties the column, so options() yields an empty wrapColumn and lines()
    // leaves out the wrap line. Checking the box again does not bring the old number back.
    connect(m_wrap, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            m_wrapColumn->clear();
        m_wrapColumn->setEnabled(on);
    });
    // Unchecking resets the choice to raw, the same value lines() writes for an unchecked
    // encoding.
    connect(m_encoding, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            m_encodingValue->setCurrentText(QStringLiteral("raw"));
        m_encodingValue->setEnabled(on);
    });
    // Unchecking sets the choice back to auto; lines() writes no indent line while indent is
    // unchecked.
    connect(m_indent, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            m_indentValue->setCurrentText(QStringLiteral("auto"));
        m_indentValue->setEnabled(on);
    });
}

QString TConfigTidy::configPath() const
{
    // Gives config.tidy inside the program folder; a relative folder gives a relative path.
    return QDir(m_folder).filePath(TidyCommand::configName());
}

QString TConfigTidy::reportFolder() const
{
    // Gives the absolute program folder with a slash at the end, as the error-file line needs it.
    // For example, folder "tools" under the current folder "/opt/app" gives "/opt/app/tools/".
    return QDir(m_folder).absolutePath() + u'/';
}

void TConfigTidy::loadOrCreate()
{
    // A file that exists and can be read is shown exactly as it is, and nothing is written.
    if (const auto text = TidyConfig::read(configPath())) {
        m_text->setPlainText(*text);
        return;
    }
    // Every other case shows the defaults, joined with LF and ending in a line break.
    const QString defaults = TidyConfig::defaultLines(reportFolder()).join(u'\n') + u'\n';
    m_text->setPlainText(defaults);
    // A file that is there but cannot be read is the user's: it is reported and left alone until
    // the user saves over it.
    if (QFileInfo::exists(configPath())) {
        m_prompter.error(interfaceText(1, "Ошибка"),
                         QStringLiteral("Файл ") + configPath() + QStringLiteral(" не может быть прочитан."));
        return;
    }
    // The first opening simply starts from the defaults; only a failure to write them is news.
    QString reason;
    if (!TidyConfig::write(configPath(), defaults, &reason)) {
        m_prompter.error(interfaceText(1, "Ошибка"), QStringLiteral("Файл ") + configPath() +
                                                         QStringLiteral(" не может быть записан.\r") + reason);
        return;
    }
    m_status->showMessage(QStringLiteral("Создан файл настроек по умолчанию ") + configPath());
}

TidyConfigOptions TConfigTidy::options() const
{
    TidyConfigOptions o;
    o.wrap = m_wrap->isChecked();
    // Trimmed so that a column of only spaces counts as empty and drops the wrap line.
    o.wrapColumn = m_wrapColumn->text().trimmed();
    o.indent = m_indent->isChecked();
    o.indentValue = m_indentValue->currentText();
    o.encoding = m_encoding->isChecked();
    o.encodingValue = m_encodingValue->currentText();
    o.upperTags = m_upperTags->isChecked();
    o.upperAttributes = m_upperAttributes->isChecked();
    o.clean = m_clean->isChecked();
    o.quoteMarks = m_quoteMarks->isChecked();
    o.errorFile = m_errorFile->isChecked();
    return o;
}

QString TConfigTidy::text() const
{
    return m_text->toPlainText();
}

void TConfigTidy::newClick()
{
    // Replaces whatever the user typed with lines built from the current controls, ending in a
    // line break.
    m_text->setPlainText(TidyConfig::lines(options(), reportFolder()).join(u'\n') + u'\n');
    m_save->setEnabled(true);
}

void TConfigTidy::defaultClick()
{
    m_text->clear();
    // When wrap or encoding had been unchecked, checking it here runs its toggle handler, which
    // enables the column or the choice box again.
    m_wrap->setChecked(true);
    m_wrapColumn->setText(QStringLiteral("80"));
    m_encoding->setChecked(true);
    m_encodingValue->setCurrentText(QStringLiteral("raw"));
    for (QCheckBox *box : {m_upperTags, m_upperAttributes, m_clean, m_quoteMarks})
        box->setChecked(false);
    m_errorFile->setChecked(true);
    // This must follow clear(), because clearing emits textChanged and that re-enables saving. The
    // file on disk keeps its contents, and saving stays off until the user types or presses
    // "Новый".
    m_save->setEnabled(false);
}

bool TConfigTidy::saveClick()
{
    QString reason;
    // Writes the text as it stands, not options(). After the error message it returns false, so a
    // caller can tell that the file was not written.
    if (TidyConfig::write(configPath(), text(), &reason))
        return true;
    m_prompter.error(interfaceText(1, "Ошибка"), QStringLiteral("Файл ") + configPath() +
                                                     QStringLiteral(" не может быть записан.\r") + reason);
    return false;
}

bool TConfigTidy::event(QEvent *event)
{
    // The dialog has no main window to show the explanations; its own status bar does.
    if (event->type() == QEvent::StatusTip) {
        // Returning true keeps the tip from reaching any window above the dialog.
        m_status->showMessage(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QDialog::event(event);
}
