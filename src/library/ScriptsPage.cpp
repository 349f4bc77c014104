/*
 * Builds the page as a vertical splitter with the script tree above a read-only SourceEditor,
 * fills the tree from a ScriptLibrary and routes menu, click and dialog actions to that library.
 * Each tree item keeps its node index under kNodeRole, and library changes are followed by
 * rebuildTree and selectNode, since inserting or removing a node shifts the indexes the old items
 * hold. Making an item current loads its script file into the viewer, whose text is what the
 * insert, slot and run signals send. Whether a document is open and whether scripts may run come
 * from the two test functions; an unset test counts as false.
 */
#include "ScriptsPage.h"

#include "AppStrings.h"
#include "Prompter.h"
#include "SourceEditor.h"
#include "TFormScriptReName.h"
#include "TFormScripter.h"

#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Item data role holding the node's index in m_library.nodes() as a qlonglong; it goes stale after
// any library change until rebuildTree.
constexpr int kNodeRole = Qt::UserRole;

} // namespace

ScriptsPage::ScriptsPage(const QString &scriptsFolder, Prompter &prompter, HighlighterSet *highlighters,
                         QWidget *parent)
    : QWidget(parent), m_library(scriptsFolder), m_prompter(prompter), m_highlighters(highlighters)
{
    setObjectName(QStringLiteral("ScriptsPage"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto *split = new QSplitter(Qt::Vertical, this);
    column->addWidget(split);

    m_tree = new QTreeWidget(split);
    m_tree->setObjectName(QStringLiteral("ScriptTree"));
    m_tree->setHeaderHidden(true);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_viewer = new SourceEditor(split);
    m_viewer->setObjectName(QStringLiteral("MemoScript"));
    m_viewer->setHighlighters(highlighters);
    m_viewer->setActiveHighlighter(SourceEditor::SlotHtml);
    m_viewer->setReadOnly(true);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);

    m_viewer->textWidget()->setContextMenuPolicy(Qt::CustomContextMenu);
    // Copy is enabled only while the viewer has a selection; the menu lives on the stack and is
    // gone when exec returns.
    connect(m_viewer->textWidget(), &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        QMenu menu;
        QAction *copy = menu.addAction(QStringLiteral("Копировать"), m_viewer, &SourceEditor::copy);
        copy->setEnabled(m_viewer->hasSelection());
        menu.addAction(QStringLiteral("Выделить все"), m_viewer, &SourceEditor::selectAll);
        menu.exec(m_viewer->textWidget()->mapToGlobal(pos));
    });

    // A null item, when the tree loses its current item, gives -1, which empties the viewer.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        loadNode(item ? item->data(0, kNodeRole).toLongLong() : -1);
    });
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        // An empty viewer (a script whose file is missing) would only delete the selection.
        if (m_library.isScript(item->data(0, kNodeRole).toLongLong()) && !viewerText().isEmpty() && m_documentOpen
            && m_documentOpen())
            emit insertRequested(viewerText());
    });
    // Right-clicking the current item reloads it from disk; another item is made current, which
    // loads it through currentItemChanged. A click on empty space keeps the selection, and the
    // menu is built for it.
    connect(m_tree, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        if (QTreeWidgetItem *item = m_tree->itemAt(pos)) {
            if (item == m_tree->currentItem())
                loadNode(item->data(0, kNodeRole).toLongLong());
            else
                m_tree->setCurrentItem(item);
        }
        // The menu is parented to the page, so it is deleted here rather than kept until the page
        // goes.
        QMenu *menu = createTreeMenu();
        menu->exec(m_tree->viewport()->mapToGlobal(pos));
        delete menu;
    });

    QString error;
    // A damaged file is reported, but the tree is still built from the nodes read before the
    // damage.
    if (!m_library.load(&error))
        m_prompter.error(AppStrings::errorCaption(), m_library.treePath() + u'\r' + error);
    rebuildTree();
}

QString ScriptsPage::viewerText() const
{
    return m_viewer->text();
}

// The viewer is writable only while its text is replaced, and undo and the modified flag are
// cleared, so it ends unmodified with nothing to undo.
void ScriptsPage::setViewerText(const QString &text)
{
    m_viewer->setReadOnly(false);
    m_viewer->setText(text);
    m_viewer->clearUndo();
    m_viewer->setModified(false);
    m_viewer->setReadOnly(true);
}

void ScriptsPage::rebuildTree()
{
    // Blocked signals keep the clearing and refilling from loading any script; callers select a
    // node afterwards.
    const QSignalBlocker quiet(m_tree);
    m_tree->clear();
    const QIcon folder = QIcon::fromTheme(QStringLiteral("folder"));
    const QIcon script = QIcon::fromTheme(QStringLiteral("text-x-script"));
    QList<QTreeWidgetItem *> parents;
    const auto &nodes = m_library.nodes();
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        const int level = nodes[i].level;
        // parents holds the latest item of each level above this node; cutting it to the node's
        // level drops deeper entries, and the item hangs under the entry one level up. Example:
        // levels 0, 1, 2, 1 — the fourth node cuts parents to one entry and becomes a second child
        // of the first item.
        parents.resize(level);
        auto *item = level == 0 ? new QTreeWidgetItem(m_tree) : new QTreeWidgetItem(parents.value(level - 1));
        item->setText(0, nodes[i].text);
        item->setData(0, kNodeRole, qlonglong(i));
        item->setIcon(0, m_library.isScript(i) ? script : folder);
        parents << item;
    }
    m_tree->expandAll();
}

qsizetype ScriptsPage::selectedNode() const
{
    const QTreeWidgetItem *item = m_tree->currentItem();
    return item ? item->data(0, kNodeRole).toLongLong() : -1;
}

// Finds the item by its stored index. A different item is made current and loaded through
// currentItemChanged; the item already current fires no signal, so it is loaded directly. When
// none matches, as for -1, the current item is cleared with signals blocked and loadNode(-1)
// empties the viewer.
void ScriptsPage::selectNode(qsizetype node)
{
    QTreeWidgetItemIterator it(m_tree);
    while (*it && (*it)->data(0, kNodeRole).toLongLong() != node)
        ++it;
    if (*it && *it != m_tree->currentItem()) {
        m_tree->setCurrentItem(*it);
        return;
    }
    if (!*it) {
        const QSignalBlocker quiet(m_tree);
        m_tree->setCurrentItem(nullptr);
    }
    loadNode(*it ? node : -1);
}

void ScriptsPage::loadNode(qsizetype node)
{
    // Categories, sub-categories and -1 show an empty viewer.
    if (!m_library.isScript(node)) {
        setViewerText(QString());
        return;
    }
    const QString name = m_library.text(node);
    QString text;
    if (!m_library.readScript(name, &text)) {
        // The viewer must not keep the previous script: a double click would insert it under this name.
        setViewerText(QString());
        m_prompter.error(AppStrings::errorCaption(),
                         QStringLiteral("Внимание! Отсутствует файл ") + name + QStringLiteral(".jsl в каталоге Scripts"));
        return;
    }
    setViewerText(text);
}

// A script whose viewer is empty, its file missing or empty, is not usable, and neither is any
// script while the scripts test is unset or false.
bool ScriptsPage::usableScript() const
{
    return m_library.isScript(selectedNode()) && !viewerText().isEmpty() && m_scriptsAllowed && m_scriptsAllowed();
}

// The caller owns the returned menu and deletes it after exec.
QMenu *ScriptsPage::createTreeMenu()
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("ScriptTreeMenu"));
    const qsizetype node = selectedNode();
    const bool usable = usableScript();
    const bool document = m_documentOpen && m_documentOpen();
    // Each action gets an object name so it can be found by name among the menu's children.
    auto item = [&](const char *name, const QString &caption, bool enabled, auto handler) {
        QAction *a = menu->addAction(caption, this, handler);
        a->setObjectName(QLatin1String(name));
        a->setEnabled(enabled);
        return a;
    };
    item("STPopup8", QStringLiteral("Вставить скрипт в редактор"), usable && document,
         [this] { emit insertRequested(viewerText()); });
    item("STPopup9", QStringLiteral("Вставить скрипт в слот №3"), usable, [this] { emit slotRequested(viewerText()); });
    item("STPopup1", QStringLiteral("Выполнить скрипт в броузере"), usable, [this] { emit runRequested(viewerText()); });
    menu->addSeparator();
    item("STPopup3", QStringLiteral("Редактировать скрипт"), usable, [this] { editScript(); });
    item("STPopup7", QStringLiteral("Переименовать скрипт"), usable, [this] { renameScript(); });
    // Deleting needs only a script node, so a script whose file is missing can still be removed.
    item("STPopup2", QStringLiteral("Удалить скрипт"), m_library.isScript(node), [this] { removeScript(); });
    menu->addSeparator();
    item("STPopup4", QStringLiteral("Добавить категорию"), true, [this] { addCategory(); });
    const bool category = node >= 0 && m_library.level(node) == ScriptLibrary::Category;
    item("STPopup5",
         category ? QStringLiteral("Добавить подкатегорию ") + m_library.text(node) : QStringLiteral("Добавить подкатегорию"),
         category, [this] { addSubCategory(); });
    item("STPopup6", QStringLiteral("Удалить категорию"),
         node >= 0 && !m_library.isScript(node) && !m_library.hasChildren(node), [this] { removeCategory(); });
    return menu;
}

// Failures with empty text, from index checks, stay silent; an empty caption falls back to the
// general error caption.
void ScriptsPage::report(const ScriptLibrary::Result &result)
{
    if (!result.ok && !result.text.isEmpty())
        m_prompter.error(result.caption.isEmpty() ? AppStrings::errorCaption() : result.caption, result.text);
}

// Runs the script window modally; in edit mode it gets the selected script's name, its parent
// sub-category's text and the viewer's text.
void ScriptsPage::openScripter(bool newMode, const QString &text)
{
    TFormScripter form(m_library, m_prompter, m_highlighters, this);
    if (newMode)
        form.startNew(text);
    else
        form.startEdit(m_library.text(selectedNode()), m_library.text(m_library.parent(selectedNode())), text);
    // The window's insert and slot requests leave through the page's own signals.
    connect(&form, &TFormScripter::insertRequested, this, &ScriptsPage::insertRequested);
    connect(&form, &TFormScripter::slotRequested, this, &ScriptsPage::slotRequested);
    // A newly added script shifts indexes, so the tree is rebuilt and the script selected by its
    // name; a resave of the script shown now reloads the viewer from its file.
    connect(&form, &TFormScripter::saved, this, [this](const QString &name, bool added) {
        if (added) {
            rebuildTree();
            emit scriptAdded();
            selectNode(m_library.find(name));
            m_tree->setFocus();
        } else if (m_library.text(selectedNode()) == name) {
            loadNode(selectedNode());
        }
    });
    form.exec();
}

void ScriptsPage::saveAsScript(const QString &text)
{
    openScripter(true, text);
}

void ScriptsPage::editScript()
{
    if (m_library.isScript(selectedNode()))
        openScripter(false, viewerText());
}

void ScriptsPage::renameScript()
{
    const qsizetype node = selectedNode();
    if (!m_library.isScript(node))
        return;
    // The dialog changes the library itself; only on acceptance is the tree rebuilt and the node
    // it reports selected.
    TFormScriptReName form(m_library, m_prompter, node, this);
    if (form.exec() != QDialog::Accepted)
        return;
    rebuildTree();
    selectNode(form.resultNode());
}

void ScriptsPage::removeScript()
{
    const qsizetype node = selectedNode();
    if (!m_library.isScript(node))
        return;
    const QString name = m_library.text(node);
    if (m_prompter.message(Prompter::Icon::Question, AppStrings::captionPrefix() + QStringLiteral("удаление скрипта"),
                           QStringLiteral("Вы действительно хотите удалить скрипт \"") + name + u'"',
                           Prompter::Yes | Prompter::No) != Prompter::Yes)
        return;
    const ScriptLibrary::Result result = m_library.removeScript(node);
    report(result);
    rebuildTree();
    // On success nothing is selected; on failure the script is selected again by its name.
    selectNode(result.ok ? -1 : m_library.find(name));
}

void ScriptsPage::addCategory()
{
    const std::optional<QString> name =
        m_prompter.input(QStringLiteral("Добавление новой категории!"), QStringLiteral("Введите название категории"), {});
    // An empty optional means the input box was cancelled.
    if (!name)
        return;
    const ScriptLibrary::Result result = m_library.addCategory(*name);
    report(result);
    rebuildTree();
    if (result.ok)
        selectNode(result.node);
}

void ScriptsPage::addSubCategory()
{
    const qsizetype node = selectedNode();
    if (node < 0 || m_library.level(node) != ScriptLibrary::Category)
        return;
    const std::optional<QString> name = m_prompter.input(QStringLiteral("Добавление новой подкатегории!"),
                                                          QStringLiteral("Введите название подкатегории"), {});
    if (!name)
        return;
    const ScriptLibrary::Result result = m_library.addSubCategory(node, *name);
    report(result);
    rebuildTree();
    // On failure the category stays selected.
    selectNode(result.ok ? result.node : node);
}

void ScriptsPage::removeCategory()
{
    const qsizetype node = selectedNode();
    if (node < 0 || m_library.isScript(node) || m_library.hasChildren(node))
        return;
    if (m_prompter.message(Prompter::Icon::Question,
                           AppStrings::captionPrefix() + QStringLiteral("удаление категории"),
                           QStringLiteral("Вы действительно хотите удалить категорию \"") + m_library.text(node) + u'"',
                           Prompter::Yes | Prompter::No) != Prompter::Yes)
        return;
    const ScriptLibrary::Result result = m_library.removeCategory(node);
    report(result);
    rebuildTree();
    // On failure the nodes were restored, so the same index still names the category.
    selectNode(result.ok ? -1 : node);
}
