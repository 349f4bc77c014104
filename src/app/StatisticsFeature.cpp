/*
 * Installs the analysis tools into the host: the "Статистика" side page, its panel buttons and the
 * commands in the "Кодировка", "Действия", "Вставка" and "Настройка" menus, along with the
 * "Статистика по странице" tool button. Every command works on the current document of the
 * workspace, and each tool that produces text hands it to showResult, which brings up the side
 * page. The document-bound commands are enabled or disabled on each documentCommandsUpdate, while
 * selection-bound items are checked each time their menu opens. After each save, release writes
 * the release copy, but only while the stored "OOnRelise" setting is on.
 */
#include "StatisticsFeature.h"

#include "CommandIds.h"
#include "AppStrings.h"
#include "CodeDetect.h"
#include "CommandTable.h"
#include "FileStatistics.h"
#include "HelpWindow.h"
#include "FeatureHost.h"
#include "ProgramFolder.h"
#include "Relise.h"
#include "SettingKeys.h"
#include "SettingsStore.h"
#include "SourceEditor.h"
#include "SpellDialog.h"
#include "Speller.h"
#include "SlotsPage.h"
#include "StatisticsPage.h"
#include "TEditorEntry.h"
#include "TFormLineTag.h"
#include "TReliseForm.h"
#include "TagLine.h"
#include "Workspace.h"

#include <QAction>
#include <QLocale>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// Puts action in menu in front of the item named before (at the end when there is none).
void moveBefore(QMenu *menu, QAction *action, QAction *before)
{
    // The action is removed first so that insertAction moves it rather than showing it twice; a
    // before item that is null or not in the menu sends the action to the end.
    menu->removeAction(action);
    if (before && menu->actions().contains(before))
        menu->insertAction(before, action);
    else
        menu->addAction(action);
}

} // namespace

// The feature is parented to the host window, so it lives exactly as long as the window does.
StatisticsFeature::StatisticsFeature(FeatureHost &host) : QObject(host.window()), m_host(host)
{
    m_page = new StatisticsPage;
    m_host.sidePages()->addTab(m_page, QStringLiteral("Статистика"));
    for (QAction *a : m_page->panelActions())
        m_host.addSidePanelButton(a);
    QTabWidget *pages = m_host.sidePages();
    // The page is told whether it is the current side tab. This runs once straight away, because
    // currentChanged only reports later changes.
    auto followPage = [this, pages] { m_page->setShown(pages->currentWidget() == m_page); };
    connect(pages, &QTabWidget::currentChanged, this, followPage);
    followPage();
    connect(m_page, &StatisticsPage::fileStatisticsRequested, this, &StatisticsFeature::fileStatistics);
    connect(m_page, &StatisticsPage::insertIntoSlot3Requested, this, [this](const QString &text) {
        // Slot 3 gets the results as a new line after what it holds.
        const QString old = m_host.slotText(3);
        // For example, if the slot holds "a" and the results are "b", the slot becomes "a\nb"; an
        // empty slot takes the results alone.
        m_host.setSlotText(3, old.isEmpty() ? text : old + u'\n' + text);
    });
    connect(m_page, &StatisticsPage::insertIntoEditorRequested, this, [this](const QString &text) {
        // The text replaces the current editor's selection; with no open editor, nothing happens.
        if (SourceEditor *editor = m_host.workspace()->currentEditor())
            editor->replaceSelection(text);
    });
    buildCommands();
    Workspace *workspace = m_host.workspace();
    connect(workspace, &Workspace::documentCommandsUpdate, this, &StatisticsFeature::updateDocumentCommands);
    connect(workspace, &Workspace::documentSaved, this, &StatisticsFeature::release);
    // This sets the initial enabled state for whatever document is open at start-up.
    updateDocumentCommands();
}

StatisticsFeature::~StatisticsFeature() = default;

void StatisticsFeature::buildCommands()
{
    CommandTable *commands = m_host.commands();
    auto add = [commands](const char *name, const char *caption, const QKeySequence &key, const char *menu,
                          std::function<void()> handler, const char *icon = "") {
        // Names and icons are Latin-1 identifiers, while captions and menu names are UTF-8
        // literals.
        return commands->add({QString::fromLatin1(name), QString::fromUtf8(caption), key, true,
                              QString::fromUtf8(menu), std::move(handler), QString::fromLatin1(icon)});
    };

    // ---- Кодировка: detection goes first, in front of the recodings.
    QMenu *encoding = commands->menu(Ids::Menu::Encoding);
    // The first item is taken before detection is added; value(0) gives null for an empty menu,
    // and then detection simply goes at the end with no separator.
    QAction *first = encoding->actions().value(0);
    QAction *detect = add("CCode", "Определить кодировку", {}, "Кодировка", [this] { detectCodePage(); });
    moveBefore(encoding, detect, first);
    // The separator falls between detection and the recodings that follow it.
    if (first)
        encoding->insertSeparator(first);
    connect(encoding, &QMenu::aboutToShow, this, [this, detect] {
        // Enablement is checked on each opening of the menu, not just when documents change.
        detect->setEnabled(m_host.workspace()->CurrentEntry() != nullptr);
    });

    // ---- Действия
    QMenu *actions = commands->menu(Ids::Menu::Actions);
    QAction *statistics = add("CMStatistics", "Статистика", {}, "Действия", [this] { fileStatistics(); },
                              "document-properties");
    const QList<QAction *> items = actions->actions();
    const int afterChars = items.indexOf(commands->action(Ids::CMShowAllChars));
    // Statistics goes right after "CMShowAllChars". If that command is missing, the null before
    // item sends statistics to the end.
    moveBefore(actions, statistics, afterChars >= 0 ? items.value(afterChars + 1) : nullptr);
    QAction *spell = add("CMSpelling", "Орфография в выделенном тексте", QKeySequence(Qt::Key_F4), "Действия",
                         [this] { spelling(); }, "tools-check-spelling");
    // Spelling goes in front of "CMPreviewOnly", or at the end when that command is missing.
    moveBefore(actions, spell, commands->action(Ids::CMPreviewOnly));
    connect(actions, &QMenu::aboutToShow, this, [this, spell] {
        SourceEditor *editor = m_host.workspace()->currentEditor();
        // Spelling works only on a selection, so it is disabled when there is none.
        spell->setEnabled(editor && editor->hasSelection());
    });
    m_host.addToolButton(Ids::CMSpelling);

    // ---- Вставка
    add("ILineTag", "Обработка строк тегами...", {}, "Вставка", [this] { lineTool(); });

    // ---- Настройка: in front of the undo options, after the other settings windows.
    QMenu *settingsMenu = commands->menu(Ids::Menu::Options);
    QAction *undoOption = commands->action(Ids::OGroupedUndo);
    QAction *relise = add("ORelise", "Релиз проекта...", {}, "Настройка", [this] { releaseSettings(); });
    moveBefore(settingsMenu, relise, undoOption);
    // The tick is the stored setting: the command flips the setting and the tick follows it.
    QAction *onRelise = commands->add({QStringLiteral("OOnRelise"), QStringLiteral("Включить релиз проекта"), {}, true,
                                       QStringLiteral("Настройка"), [this] { toggleRelease(); }, {}, true});
    moveBefore(settingsMenu, onRelise, undoOption);
    // The tick reads the stored setting each time, so a change made elsewhere shows the next time
    // the menu opens.
    auto showTick = [this, onRelise] { onRelise->setChecked(m_host.settings().value(Keys::OOnRelise)); };
    connect(settingsMenu, &QMenu::aboutToShow, this, showTick);
    // The stored settings are loaded after the features are installed.
    QTimer::singleShot(0, this, showTick);

    // ---- "Статистика по странице": a tool button with its drop-down.
    QAction *pageButton = commands->add({QStringLiteral("StatPage"), QStringLiteral("Статистика по странице"), {}, false,
                                         {}, {}, QStringLiteral("accessories-calculator")});
    // The drop-down belongs to the host window rather than to this feature. Each page statistics
    // item is a command of its own, so updateDocumentCommands can enable it by name.
    m_pageMenu = new QMenu(m_host.window());
    m_pageMenu->setObjectName(QStringLiteral("StatPageMenu"));
    QList<QAction *> onSelection;
    for (const PageStatistics::ItemInfo &info : PageStatistics::items()) {
        const PageStatistics::Item item = info.item;
        QAction *a = commands->add({QString::fromLatin1(info.name), info.caption, {}, true, {},
                                    [this, item] { pageStatistics(item); }, {}});
        m_pageMenu->addAction(a);
        // Items marked onSelection need a selection, and they are collected here so the
        // aboutToShow handler below can check them.
        if (info.onSelection)
            onSelection << a;
    }
    pageButton->setMenu(m_pageMenu);
    connect(m_pageMenu, &QMenu::aboutToShow, this, [this, onSelection] {
        SourceEditor *editor = m_host.workspace()->currentEditor();
        for (QAction *a : onSelection)
            a->setEnabled(editor && editor->hasSelection());
    });
    // The button command has no handler, so InstantPopup opens the drop-down on any press.
    if (QToolButton *button = m_host.addToolButton(Ids::StatPage))
        button->setPopupMode(QToolButton::InstantPopup);
}

void StatisticsFeature::updateDocumentCommands()
{
    // All the listed commands need an open document, and they follow its presence together.
    const bool doc = m_host.workspace()->CurrentEntry() != nullptr;
    // These names must match the ones given to add in buildCommands.
    for (const char *name : {"CCode", "CMStatistics", "CMSpelling", "ILineTag", "StatPage"})
        m_host.commands()->action(QString::fromLatin1(name))->setEnabled(doc);
    for (const PageStatistics::ItemInfo &info : PageStatistics::items())
        m_host.commands()->action(QString::fromLatin1(info.name))->setEnabled(doc);
    m_page->setFileStatisticsEnabled(doc);
}

void StatisticsFeature::showResult(const QString &text)
{
    // The side page is brought up first, so the result is visible as soon as it is set.
    m_host.showSidePage(m_page);
    m_page->setResult(text);
}

void StatisticsFeature::fileStatistics()
{
    const TEditorEntry *entry = m_host.workspace()->CurrentEntry();
    if (!entry)
        return;
    // The report combines the facts read from the file on disk with the current selection and the
    // whole editor text, and it is formatted for the current locale.
    showResult(FileStatistics::report(FileStatistics::readFacts(entry->FileName), entry->Editor->selText(),
                                      entry->Editor->text(), QLocale()));
}

void StatisticsFeature::pageStatistics(PageStatistics::Item item)
{
    SourceEditor *editor = m_host.workspace()->currentEditor();
    if (!editor)
        return;
    showResult(PageStatistics::run(item, editor->text(), editor->selText()));
}

void StatisticsFeature::detectCodePage()
{
    const TEditorEntry *entry = m_host.workspace()->CurrentEntry();
    if (!entry)
        return;
    // Detection works on the bytes on disk and is told whether the editor treats the document as
    // UTF-8.
    const QStringList lines =
        CodeDetect::report(entry->FileName, entry->Editor->diskBytes(), entry->Editor->format().isUtf8());
    // An empty report leaves the side page as it was.
    if (!lines.isEmpty())
        showResult(lines.join(u'\n'));
}

void StatisticsFeature::lineTool()
{
    SourceEditor *editor = m_host.workspace()->currentEditor();
    if (!editor)
        return;
    // The dialog reads its choices from the settings, and it is shown modally over the main
    // window.
    TFormLineTag dialog(m_host.settings(), m_host.window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int selStart = editor->selStart();
    const int selLength = editor->selLength();
    const QString text = editor->text();
    // The range covers the line indices, first to last inclusive, of every line the selection
    // touches.
    const TagLine::LineRange range = TagLine::lineRange(text, selStart, selLength);
    const QStringList lines = text.split(u'\n');
    const TagLine::Result result = TagLine::process(dialog.options(), lines.mid(range.first, range.last - range.first + 1));
    // On an error, the document is left untouched.
    if (!result.error.isEmpty()) {
        m_host.prompter().error(AppStrings::errorCaption(), result.error);
        return;
    }
    // Each line before the range adds its length plus 1 for its newline. This gives the offset
    // where the range starts.
    qsizetype start = 0;
    for (qsizetype i = 0; i < range.first; ++i)
        start += lines[i].size() + 1;
    qsizetype end = start;
    // Newlines between the lines of the range count, but the one after the last line does not. For
    // lines "ab", "c", "de" and a range of 1 to 2, start is 3 and end is 3 + 1 + 1 + 2 = 7.
    for (qsizetype i = range.first; i <= range.last; ++i)
        end += lines[i].size() + (i < range.last ? 1 : 0);
    // The whole lines are selected so that the replacement replaces them and nothing more.
    editor->setSelection(int(start), int(end - start));
    editor->replaceSelection(result.lines.join(u'\n'));
    // The old selection start and length are put back as numbers, and they are now applied to the
    // new text.
    editor->setSelection(selStart, selLength);
}

void StatisticsFeature::spelling()
{
    SourceEditor *editor = m_host.workspace()->currentEditor();
    if (!editor || !editor->hasSelection())
        return;
    // The speller is created on the first check and kept afterwards. It uses the Russian and US
    // English dictionaries from the system folder, plus the personal word file.
    if (!m_speller)
        m_speller = std::make_unique<Speller>(Speller::systemFolder(), QStringList{QStringLiteral("ru_RU"), QStringLiteral("en_US")},
                                              Speller::defaultPersonalFile());
    const QString caption = AppStrings::captionPrefix() + QStringLiteral("Орфография");
    if (!m_speller->isAvailable()) {
        m_host.prompter().error(caption, QStringLiteral("Не найдены словари для проверки орфографии в каталоге ") +
                                               Speller::systemFolder() + u'.');
        return;
    }
    SpellDialog dialog(*m_speller, m_host.prompter(), editor->selText(), m_host.window());
    // When the selection has no misspelt words, the dialog is not shown at all.
    if (!dialog.hasWords()) {
        m_host.prompter().info(caption, QStringLiteral("Ошибок в выделенном тексте не найдено."));
        return;
    }
    dialog.exec();
    // The corrected text replaces the selection as it is: nothing is appended to it, so nothing is cut.
    if (dialog.changed())
        editor->replaceSelection(dialog.correctedText());
}

void StatisticsFeature::releaseSettings()
{
    // m_openFileDialog is passed in so the file dialog keeps its state between openings. The help
    // callback opens the help at context 71.
    TReliseForm dialog(m_host.settings(), m_host.prompter(), m_openFileDialog, [](QWidget *over) {
        HelpWindow::showHelpContext(ProgramFolder::file(QStringLiteral("Help/index.html")), 71, over);
    }, m_host.window());
    dialog.exec();
}

void StatisticsFeature::toggleRelease()
{
    SettingsStore &settings = m_host.settings();
    // The new value is the opposite of the stored one, so repeated calls alternate between on and
    // off.
    const bool on = !settings.value(Keys::OOnRelise);
    settings.setValue(Keys::OOnRelise, on);
    // The tick is set at once, so it is right even before the menu next opens.
    m_host.commands()->action(Ids::OOnRelise)->setChecked(on);
}

void StatisticsFeature::release(TEditorEntry *entry)
{
    // Nothing happens for a null entry or while the release is switched off.
    if (!entry || !m_host.settings().value(Keys::OOnRelise))
        return;
    Relise::Options options;
    // Options that are not complete are passed as nullopt, so Relise::run decides what to report
    // for that case.
    const bool complete = TReliseForm::readOptions(m_host.settings(), options);
    const Relise::Message message = Relise::run(complete ? std::optional(options) : std::nullopt, entry->FileName,
                                                entry->Editor->diskBytes());
    // A message of kind None stays silent; an Error shows with the error icon, and any other kind
    // with the information icon.
    if (message.kind != Relise::Message::None)
        m_host.prompter().message(message.kind == Relise::Message::Error ? Prompter::Icon::Error
                                                                           : Prompter::Icon::Information,
                                    message.caption, message.text, Prompter::Ok);
}
