/*
 * Binds the tag panel and the Insert and jump commands to the current editor. buildPanel hands the
 * panel to the host, routes its requests to the insertion methods, and keeps its options, width
 * and page in the settings store. buildCommands registers the numbered format commands, the file,
 * date and style sheet insertions, and the document jumps. Insertions go through insert, which
 * applies the stored single-replace option and returns focus to the editor. Each handler does
 * nothing when no editor is current.
 */
#include "QuickTagsFeature.h"

#include "CommandIds.h"
#include "AppStrings.h"
#include "CommandTable.h"
#include "Cp1251.h"
#include "DateTexts.h"
#include "InterfaceLanguages.h"
#include "FeatureHost.h"
#include "NewDocuments.h"
#include "QuickTags.h"
#include "ScriptSnippets.h"
#include "SettingKeys.h"
#include "SettingsStore.h"
#include "SourceEditor.h"
#include "TagPanel.h"
#include "Workspace.h"

#include <QAction>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>

namespace {

// The order matches the values array in the optionsChanged handler: index i of one is stored under
// key i of the other.
constexpr BoolKey kOptionKeys[] = {Keys::FltagPopt1, Keys::FltagPopt2, Keys::FltagPopt3, Keys::FltagPopt4};

} // namespace

QuickTagsFeature::QuickTagsFeature(FeatureHost &host) : QObject(host.window()), m_host(host)
{
    setObjectName(QStringLiteral("QuickTagsFeature"));
    buildPanel();
    buildCommands();
}

void QuickTagsFeature::buildPanel()
{
    m_panel = new TagPanel;
    m_host.provideTagPanel(m_panel);
    m_host.addEditorToolBarWidget(m_panel);
    connect(m_panel, &TagPanel::tagRequested, this, &QuickTagsFeature::runButton);
    connect(m_panel, &TagPanel::tableGridChosen, this, &QuickTagsFeature::insertTableGrid);
    connect(m_panel, &TagPanel::pageTemplateRequested, this, &QuickTagsFeature::insertPageTemplate);
    connect(m_panel, &TagPanel::statementRequested, this,
            [this](int index) { insert(ScriptSnippets::statements().value(index).insertion); });
    connect(m_panel, &TagPanel::dialogRequested, this,
            [this](int index) { insert(ScriptSnippets::dialogs().value(index).insertion); });

    SettingsStore &settings = m_host.settings();
    connect(m_panel, &TagPanel::optionsChanged, this, [&settings](const QuickTags::Options &o) {
        // The fourth key stores the negation so the alignment pair stays exclusive. For example,
        // alignDiv true stores FltagPopt3 true and FltagPopt4 false.
        const bool values[] = {o.closingParagraph, o.singleReplaces, o.alignDiv, !o.alignDiv};
        for (int i = 0; i < 4; ++i)
            settings.setValue(kOptionKeys[i], values[i]);
    });
    connect(m_panel, &TagPanel::panelWidthChanged, this,
            [&settings](int width) { settings.setValue(Keys::TagWidthPage, width); });
    connect(m_panel, &QTabWidget::currentChanged, this, [&settings](int page) {
        // currentChanged reports -1 when the panel has no pages; that is never stored.
        if (page >= 0)
            settings.setValue(Keys::TagPage, page);
    });
    // The menu shows the options as stored, whoever changed them last.
    connect(m_panel->optionsMenu(), &QMenu::aboutToShow, this, [this] { m_panel->setOptions(options()); });
    connect(&m_host.events(), &HostEvents::settingsApplied, this, [this, &settings] {
        m_panel->setOptions(options());
        m_panel->setPanelWidth(settings.value(Keys::TagWidthPage));
        const int page = settings.value(Keys::TagPage);
        // A stored page outside the panel falls back to the first page; for example, page 7 with
        // five pages gives 0.
        m_panel->setCurrentIndex(page >= 0 && page < m_panel->count() ? page : 0);
    });
}

void QuickTagsFeature::buildCommands()
{
    CommandTable *commands = m_host.commands();
    const QString formatMenu = QStringLiteral("Вставка/Форматирование текста");
    for (int number : QuickTags::menuOrder()) {
        const QuickTags::Entry *entry = QuickTags::entry(number);
        // Command names carry the number padded to two digits: 5 gives "IFormat05", and numbers
        // above 99 keep all their digits.
        commands->add({QStringLiteral("IFormat%1").arg(number, 2, 10, QLatin1Char('0')),
                       entry->caption,
                       QKeySequence::fromString(entry->shortcut, QKeySequence::PortableText),
                       true,
                       formatMenu,
                       [this, number] { runTag(number); },
                       {}});
    }
    // The submenu leads the Insert menu.
    QMenu *insertMenu = commands->menu(Ids::Menu::Insert);
    // The submenu exists by now because the format commands above were added to it. With an empty
    // Insert menu, value(0) is null and the action is simply appended.
    QAction *formatAction = commands->menu(formatMenu)->menuAction();
    insertMenu->removeAction(formatAction);
    insertMenu->insertAction(insertMenu->actions().value(0), formatAction);

    // Registers an enabled command with no shortcut and no icon; the captions are UTF-8 byte
    // strings, so they must be decoded with fromUtf8.
    auto add = [commands](const char *name, const char *caption, const QString &menu,
                          std::function<void()> handler) {
        commands->add(
            {QString::fromLatin1(name), QString::fromUtf8(caption), {}, true, menu, std::move(handler), {}});
    };
    const QString insert = QStringLiteral("Вставка");
    add("IFileName", "Вставка имени файла...", insert, [this] { insertFileName(false); });
    add("IFilePath", "Вставка пути и имени файла...", insert, [this] { insertFileName(true); });
    add("IFileText", "Вставка содержимого файла...", insert, [this] { insertFileContents(); });
    add("IRemDate", "Специальный комментарий", insert, [this] { insertSpecialComment(); });
    add("ICssLink", "Вставка тега  <Link> на CSS файл...", insert, [this] { insertStyleSheetLink(); });

    // The jumps live in the menu of the operations column's button.
    add("JHead", "Перейти на  тег <head>", {},
        [this] { goToTag(QStringLiteral("<(H|h)(E|e)(A|a)(D|d)([^>]*>)")); });
    add("JTitle", "Перейти на тег <title>", {},
        [this] { goToTag(QStringLiteral("<(T|t)(I|i)(T|t)(L|l)(E|e)([^>]*>)")); });
    add("JBody", "Перейти на тег <body>", {},
        [this] { goToTag(QStringLiteral("<(B|b)(O|o)(D|d)(Y|y)([^>]*>)")); });
    add("JTop", "Перейти вверх документа", {}, [this] { goToEdge(true); });
    add("JBottom", "Перейти вниз документа", {}, [this] { goToEdge(false); });
    // The menu holds the very actions of the registered commands, so their enabled states and
    // shortcuts are shared.
    m_jumps = new QMenu(m_host.window());
    m_jumps->setObjectName(QStringLiteral("JumpMenu"));
    for (const char *name : {"JHead", "JTitle", "JBody", "JTop", "JBottom"})
        m_jumps->addAction(commands->action(QString::fromLatin1(name)));
    commands->add({QStringLiteral("CMJumps"),
                   QStringLiteral("Переходы по документу"),
                   {},
                   true,
                   {},
                   [this] { m_jumps->exec(QCursor::pos()); },
                   QStringLiteral("go-top")});
    m_host.addToolButton(Ids::CMJumps, true);
}

QuickTags::Options QuickTagsFeature::options() const
{
    // The store is what the symbol buttons of the slots page read too.
    const SettingsStore &settings = m_host.settings();
    QuickTags::Options options;
    options.closingParagraph = settings.value(Keys::FltagPopt1);
    options.singleReplaces = settings.value(Keys::FltagPopt2);
    // The two alignment values are radio partners; a file that sets both or neither follows the first.
    options.alignDiv = settings.value(Keys::FltagPopt3);
    return options;
}

void QuickTagsFeature::insert(const CaretMoves::Insertion &insertion)
{
    SourceEditor *editor = m_host.workspace()->currentEditor();
    if (!editor)
        return;
    // The single-replace option is read from the store on every insertion, so a change made
    // elsewhere applies at once.
    CaretMoves::insert(*editor, insertion, options().singleReplaces);
    m_host.FocusEditor();
}

void QuickTagsFeature::replaceSelection(const QString &text)
{
    insert({text, false, {}});
}

void QuickTagsFeature::runButton(int number)
{
    // The JavaScript page's buttons 47 … 51, 54 and 55 have actions of their own; in the menu, 47 and
    // 48 are snippets. The script builders and the rollover are commands of their own glue.
    switch (number) {
    case 55:
        if (QAction *rollover = m_host.commands()->action(Ids::JSRollower))
            rollover->trigger();
        return;
    case 47:
    case 54:
        // Number 47 triggers JSWizard and 54 triggers JSWindow; when the command is not
        // registered, nothing happens.
        if (QAction *builder = m_host.commands()->action(number == 47 ? QStringLiteral("JSWizard")
                                                                        : QStringLiteral("JSWindow")))
            builder->trigger();
        return;
    case 48:
        insert(ScriptSnippets::javaScriptBlock());
        return;
    case 49:
        insert(ScriptSnippets::vbScriptBlock());
        return;
    case 50:
        insert(ScriptSnippets::functionTemplate());
        return;
    case 51:
        insert(ScriptSnippets::documentWrite());
        return;
    default:
        runTag(number);
    }
}

void QuickTagsFeature::runTag(int number)
{
    SourceEditor *editor = m_host.workspace()->currentEditor();
    if (!editor)
        return;
    // Numbers 14, 18, 23 and 45 need the selection, the panel's link fields or fixed builders.
    // Every other number is built by QuickTags::snippet with the stored options.
    switch (number) {
    case 14:
        // The selection is wrapped in a comment and replaces itself.
        replaceSelection(QuickTags::comment(editor->selText()));
        return;
    case 18:
        insert({QuickTags::link(m_panel->linkHttp(), m_panel->linkTarget()), true, {}});
        return;
    case 23:
        insert(QuickTags::standardTable());
        return;
    case 45:
        insert(QuickTags::fieldset());
        return;
    default:
        insert({QuickTags::snippet(number, options()), true, {}});
    }
}

void QuickTagsFeature::insertTableGrid(int rows, int columns)
{
    replaceSelection(QuickTags::tableGrid(rows, columns));
}

void QuickTagsFeature::insertPageTemplate(int kind)
{
    // The template's texts are looked up by number in the current interface language.
    const QString text =
        NewDocuments::NewDocumentTemplate(kind, [](int n) { return InterfaceLanguages::instance().text(n); });
    insert({text, false, {2, 0, 0}});
}

QString QuickTagsFeature::chooseFile()
{
    // The dialog state is shared by the file name and file contents commands, so single selection
    // is set again each time. An empty result means the dialog was cancelled.
    m_fileDialog.multiple = false;
    return m_host.prompter().openFiles(m_fileDialog).value(0);
}

void QuickTagsFeature::insertFileName(bool withPath)
{
    if (!m_host.workspace()->currentEditor())
        return;
    const QString path = chooseFile();
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    // Spelled as on disk: a link to another case of the name leads nowhere where cases differ.
    replaceSelection(withPath ? QDir::toNativeSeparators(info.absoluteFilePath()) : info.fileName());
}

void QuickTagsFeature::insertFileContents()
{
    if (!m_host.workspace()->currentEditor())
        return;
    const QString path = chooseFile();
    if (path.isEmpty())
        return;
    QFile file(path);
    // On a read failure the error and the system's reason are shown, and nothing is inserted.
    if (!file.open(QIODevice::ReadOnly)) {
        m_host.prompter().error(AppStrings::errorCaption(),
                                  QStringLiteral("Файл \"") + path +
                                      QStringLiteral("\" не может быть прочитан.\r") + file.errorString());
        return;
    }
    // The bytes are always decoded as Windows-1251, whatever the file's real encoding. A result
    // that is empty after fileLines inserts nothing.
    const QString text = QuickTags::fileLines(Cp1251::decode(file.readAll()));
    if (!text.isEmpty())
        replaceSelection(text);
}

void QuickTagsFeature::insertStyleSheetLink()
{
    if (!m_host.workspace()->currentEditor())
        return;
    FileDialogState &dialog = m_host.workspace()->openDialog();
    // The workspace's own open dialog is borrowed: its file name is cleared and filter 1 is chosen
    // for this call. The filter is then set back to 0, so later Open dialogs start on the first
    // filter.
    dialog.fileName.clear();
    dialog.selectedFilter = 1;
    const QString path = m_host.prompter().openFiles(dialog).value(0);
    dialog.selectedFilter = 0;
    if (!path.isEmpty())
        replaceSelection(QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"") +
                         QFileInfo(path).fileName() + QStringLiteral("\">"));
}

void QuickTagsFeature::insertSpecialComment()
{
    if (m_host.workspace()->currentEditor())
        replaceSelection(
            QuickTags::specialComment(QDateTime::currentDateTime(), DateTexts::timeSeparator(QLocale())));
}

void QuickTagsFeature::goToTag(const QString &pattern)
{
    SourceEditor *editor = m_host.workspace()->currentEditor();
    if (!editor)
        return;
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(editor->text());
    // Without a match the caret stays where it is, but the view is still scrolled to it and the
    // editor is still focused.
    if (match.hasMatch())
        editor->setSelection(int(match.capturedStart()), 0);
    editor->ensureCaretVisible();
    m_host.FocusEditor();
}

void QuickTagsFeature::goToEdge(bool top)
{
    SourceEditor *editor = m_host.workspace()->currentEditor();
    if (!editor)
        return;
    editor->setCaretLine(top ? 1 : editor->lineCount());
    editor->ensureCaretVisible();
    m_host.FocusEditor();
}
