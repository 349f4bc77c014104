/*
 * Joins the inspector side page, its commands and every editor. The constructor builds the page
 * and the commands, then watches each existing and each later editor, keeping viewport-to-editor
 * pairs in m_viewports so that drags dropped on a viewport find their editor. Lists are read from
 * the folder of the current interface language; reloadLanguage refreshes the page folder, the
 * shown list and both completion lists, and runs at start, after settings are applied and when a
 * language command fires. Completion is offered while typing when the setting is on, or by hand on
 * Ctrl+Space, and a chosen word replaces the prefix before the caret.
 */
#include "InspectorFeature.h"

#include "AppStrings.h"
#include "CommandTable.h"
#include "FeatureHost.h"
#include "InspectorPage.h"
#include "InspectorTree.h"
#include "InterfaceLanguages.h"
#include "PanelPages.h"
#include "ProgramFolder.h"
#include "SettingKeys.h"
#include "SettingsStore.h"
#include "SourceEditor.h"
#include "TEditorEntry.h"
#include "TFormHtmlInspector.h"
#include "Workspace.h"

#include <QAction>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QTabWidget>

InspectorFeature::InspectorFeature(FeatureHost &host) : QObject(host.window()), m_host(host)
{
    setObjectName(QStringLiteral("InspectorFeature"));
    buildPage();
    buildCommands();

    Workspace *workspace = m_host.workspace();
    // Editors made before this feature existed never emit editorCreated to it, so they are watched
    // here.
    for (int i = 0; i < workspace->count(); ++i)
        watchEditor(workspace->entry(i)->Editor);
    connect(workspace, &Workspace::editorCreated, this, &InspectorFeature::watchEditor);
    connect(workspace, &Workspace::editorRemoving, this,
            [this](SourceEditor *editor) { m_viewports.remove(editor->viewport()); });
    auto followDocument = [this, workspace] { m_page->setDocumentOpen(workspace->CurrentEntry() != nullptr); };
    connect(workspace, &Workspace::documentCommandsUpdate, this, followDocument);
    followDocument();

    // The stored list is restored once the interface language is known.
    connect(&m_host.events(), &HostEvents::settingsApplied, this, [this] {
        m_page->setListIndex(m_host.settings().value(Keys::Inspector));
        reloadLanguage();
    });
    // Set now and again on each settingsApplied; the reloadLanguage call below loads the list of
    // this index.
    m_page->setListIndex(m_host.settings().value(Keys::Inspector));
    // A language command missing from the table is skipped; the other still triggers a reload.
    for (const char *language : {"LngRus", "LngEng"})
        if (QAction *action = m_host.commands()->action(QString::fromLatin1(language)))
            connect(action, &QAction::triggered, this, &InspectorFeature::reloadLanguage);
    reloadLanguage();
}

void InspectorFeature::buildPage()
{
    m_page = new InspectorPage;
    PanelPages::insertPage(m_host.sidePages(), m_page, QStringLiteral("Инспектор"),
                           {QStringLiteral("Палитры"), QStringLiteral("Символы"), QStringLiteral("Скрипты"),
                            QStringLiteral("Статистика")});
    // The chosen index goes into the settings store first, then the list is read, so a list that
    // fails to load is still the stored choice.
    connect(m_page, &InspectorPage::listChosen, this, [this](int index) {
        m_host.settings().setValue(Keys::Inspector, index);
        LoadToInspector(index);
    });
    connect(m_page, &InspectorPage::insertRequested, this, [this](const QString &item) { SniperInspector(item); });
    connect(m_page, &InspectorPage::helpRequested, this, &InspectorFeature::showNodePage);
}

void InspectorFeature::buildCommands()
{
    CommandTable *commands = m_host.commands();
    QAction *check = commands->add({QStringLiteral("OInspector"), QStringLiteral("Проверить в инспекторе"), {}, true,
                                    QStringLiteral("Действия"), [this] { checkInInspector(); }, {}});
    commands->add({QStringLiteral("PHelpTag"), QStringLiteral("Справка по тегу"), {}, true, {}, [this] { tagHelp(); }, {}});
    // Completion asked for by hand offers the list wherever the caret is, even with typing's
    // offers turned off.
    commands->add({QStringLiteral("ECompleteTag"), QStringLiteral("Подсказать тег или атрибут"),
                   QKeySequence(Qt::CTRL | Qt::Key_Space), true, QStringLiteral("Правка"), [this] {
                       if (SourceEditor *editor = m_host.workspace()->currentEditor())
                           offerCompletion(editor);
                   },
                   {}});
    SourceEditor::windowKeys().insert(QKeyCombination(Qt::CTRL, Qt::Key_Space));
    // Checkable and without a handler: toggling writes Keys::TagCompletion, and settingsApplied
    // sets the check back from the store, so the command and the setting stay in step.
    QAction *typing = commands->add({QStringLiteral("OTagCompletion"), QStringLiteral("Подсказывать теги и атрибуты при наборе"),
                                     {}, true, QStringLiteral("Настройка"), {}, {}, true});
    connect(typing, &QAction::toggled, this, [this](bool on) { m_host.settings().setValue(Keys::TagCompletion, on); });
    connect(&m_host.events(), &HostEvents::settingsApplied, typing,
            [this, typing] { typing->setChecked(m_host.settings().value(Keys::TagCompletion)); });
    // The menu item follows the document and its selection while the menu is open; elsewhere (the
    // editor's menu, a shortcut) the command checks for itself.
    if (QMenu *menu = commands->menu(QStringLiteral("Действия"))) {
        // While the menu is open the item is enabled only for an editor with a selection; on hide
        // it is enabled again so that shortcuts and the editor's menu still reach
        // checkInInspector.
        connect(menu, &QMenu::aboutToShow, this, [this, check] {
            const SourceEditor *editor = m_host.workspace()->currentEditor();
            check->setEnabled(editor && editor->hasSelection());
        });
        connect(menu, &QMenu::aboutToHide, check, [check] { check->setEnabled(true); });
    }
}

QString InspectorFeature::languageFolder() const
{
    return InspectorTree::languageFolder(ProgramFolder::path(), InterfaceLanguages::instance().currentName());
}

void InspectorFeature::reloadLanguage()
{
    const QString folder = languageFolder();
    m_page->setPageFolder(folder);
    LoadToInspector(m_page->listIndex());
    // Completion speaks the language of the lists; a list that cannot be read offers nothing.
    m_completion.setHtmlList(IndentedTree::readFile(InspectorTree::listPath(folder, 0)).nodes);
    m_completion.setCssList(IndentedTree::readFile(InspectorTree::listPath(folder, 4)).nodes);
}

void InspectorFeature::LoadToInspector(int index)
{
    const QString path = InspectorTree::listPath(languageFolder(), index);
    // An index without a list path, or a path that is not a file, returns before touching the
    // page, so the tree keeps its previous nodes.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    const IndentedTree::ReadResult read = IndentedTree::readFile(path);
    // A file that exists but fails to read still passes its nodes with ok false, and the error is
    // then shown to the user.
    m_page->setNodes(read.nodes, read.ok());
    if (!read.ok())
        m_host.prompter().error(AppStrings::errorCaption(), read.error);
}

void InspectorFeature::SniperInspector(const QString &item, bool onlyLeaves)
{
    SourceEditor *editor = m_host.workspace()->currentEditor();
    if (!editor || onlyLeaves)
        return;
    const int caret = editor->selStart();
    // The token before the caret is read only with no selection and the caret past offset 0, which
    // has no character before it; otherwise the token is empty and the selected text shapes the
    // insertion.
    const QString token = editor->hasSelection() || caret == 0 ? QString() : editor->tokenAt(caret - 1).text;
    editor->replaceSelection(InspectorTree::insertion(editor->selText(), token, item), SourceEditor::UndoTemplate);
    m_host.FocusEditor();
}

bool InspectorFeature::lookUpSelection(QString *selection)
{
    SourceEditor *editor = m_host.workspace()->currentEditor();
    if (!editor || !editor->hasSelection())
        return false;
    *selection = editor->selText();
    // The page is brought forward even when the search then fails, so the user sees where it
    // looked.
    m_host.showSidePage(m_page);
    return m_page->SearchTagInspector(*selection);
}

void InspectorFeature::checkInInspector()
{
    QString selection;
    // Only a selection that was not found is reported; with no editor or no selection the command
    // stays silent.
    if (!lookUpSelection(&selection) && !selection.isEmpty())
        m_host.prompter().error(AppStrings::errorCaption(), InspectorTree::notFoundMessage(selection));
}

void InspectorFeature::tagHelp()
{
    QString selection;
    if (!lookUpSelection(&selection)) {
        if (!selection.isEmpty())
            m_host.setStatusPanel(
                4, QStringLiteral("Справка по тегу не найдена, возможно выделенная область не является тегом."));
        return;
    }
    m_host.showInQuickView(InspectorTree::pagePath(languageFolder(), selection));
}

void InspectorFeature::showNodePage()
{
    const QString text = m_page->selectedText();
    // Only nodes with children whose text starts with "<" have a reference page; any other node
    // does nothing.
    if (!m_page->selectedHasChildren() || !text.startsWith(u'<'))
        return;
    // Modal and built on the stack for each request, so it is gone once exec returns.
    TFormHtmlInspector form(m_host.highlighters(), m_host.window());
    form.loadPage(InspectorTree::pagePath(languageFolder(), InspectorTree::pageName(text)));
    form.exec();
}

void InspectorFeature::watchEditor(SourceEditor *editor)
{
    QWidget *viewport = editor->viewport();
    m_viewports.insert(viewport, editor);
    viewport->installEventFilter(this);
    connect(editor, &SourceEditor::changed, this, [this, editor](bool caretMoved, bool textChanged) {
        // Only typing opens the list; a deletion, a paste, an undo or a caret move leaves it to
        // close.
        if (caretMoved && textChanged && editor->textChangedByKey() &&
            editor->nextUndoKind() == SourceEditor::UndoTyping && m_host.settings().value(Keys::TagCompletion))
            offerCompletion(editor);
    });
    connect(editor, &SourceEditor::completionChosen, this,
            [this, editor](const QString &word) { completionChosen(editor, word); });
}

void InspectorFeature::offerCompletion(SourceEditor *editor)
{
    // Only the editor in front, with no selection and writable, is offered completion; a changed
    // signal from a background editor does nothing.
    if (editor != m_host.workspace()->currentEditor() || editor->hasSelection() || editor->isReadOnly())
        return;
    const TagCompletion::Context context =
        TagCompletion::context(editor->utf8(), editor->offsetToPos(editor->selStart()));
    const QStringList words = m_completion.words(context);
    // An empty word list closes any open list, so typing past the last match removes it.
    if (words.isEmpty())
        editor->cancelCompletionList();
    else
        editor->showCompletionList(int(context.prefix.size()), words);
}

void InspectorFeature::completionChosen(SourceEditor *editor, const QString &word)
{
    // The word replaces what has been typed of it by now, which may be more than when the list
    // opened.
    const int caret = editor->selStart();
    const TagCompletion::Context context = TagCompletion::context(editor->utf8(), editor->offsetToPos(caret));
    const TagCompletion::Insertion insertion = m_completion.insertion(context, word);
    const int prefix = int(context.prefix.size());
    // Example: with the caret at 20 and a 4-character prefix, offsets 16 to 19 are selected and
    // the insertion text replaces them.
    editor->setSelection(caret - prefix, prefix);
    editor->replaceSelection(insertion.text, SourceEditor::UndoTyping);
    // Example: with the caret at 30 after insertion and caretBack 2, the caret ends at 28 with
    // nothing selected.
    if (insertion.caretBack > 0)
        editor->setSelection(editor->selStart() - insertion.caretBack, 0);
}

bool InspectorFeature::acceptsDrag(SourceEditor *editor, const QDropEvent *event) const
{
    return editor == m_host.workspace()->currentEditor() && event->mimeData() &&
           event->mimeData()->hasFormat(InspectorPage::dragFormat());
}

bool InspectorFeature::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    // Events for objects other than known viewports give a null editor and pass on untouched.
    SourceEditor *editor = m_viewports.value(watched);
    auto *drop = static_cast<QDropEvent *>(event);
    if (!editor || !acceptsDrag(editor, drop))
        return QObject::eventFilter(watched, event);
    // takeTreeDrop is given a function that makes the text rather than the text itself; it reads
    // the dragged node from the MIME data and builds the insertion with no selected text, using
    // the token before the caret.
    PanelPages::takeTreeDrop(static_cast<QWidget *>(watched), editor, drop, [editor, drop] {
        const QString node = QString::fromUtf8(drop->mimeData()->data(InspectorPage::dragFormat()));
        const int caret = editor->selStart();
        const QString token = caret == 0 ? QString() : editor->tokenAt(caret - 1).text;
        return InspectorTree::insertion(QString(), token, node);
    });
    // Returning true keeps the viewport's own drag handling from also acting on a drag taken here.
    return true;
}
