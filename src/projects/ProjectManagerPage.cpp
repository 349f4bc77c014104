/*
 * Builds the project manager's page: two toolbars holding the project combo, a tree view and a
 * task table sharing the manager's models, and three status labels under the tasks. Every action
 * is kept in m_actions under an object name, and action() finds it again for enabling. followList
 * and followState pull the combo, the status texts and the enabled states from the manager
 * whenever it signals. Commands that need the rest of the program (new project, the to-do
 * notebook, opening a file, raising the panel, help) leave as signals.
 */
#include "ProjectManagerPage.h"

#include "ProjectManager.h"
#include "TaskItemDelegate.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

ProjectManagerPage::ProjectManagerPage(ProjectManager &manager, QWidget *parent)
    : QWidget(parent), m_manager(manager)
{
    setObjectName(QStringLiteral("ProjectManagerPage"));
    // The combo must exist before buildTools, which places it in the left toolbar.
    auto *left = new QToolBar(this);
    auto *right = new QToolBar(this);
    m_projects = new QComboBox(this);
    m_projects->setObjectName(QStringLiteral("ProjectList"));
    // Sized for 16 characters whatever the names, instead of growing to the longest one.
    m_projects->setMinimumContentsLength(16);
    m_projects->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    buildTools(left, right);

    m_tree = new QTreeView(this);
    m_tree->setObjectName(QStringLiteral("ProjectTree"));
    m_tree->setModel(manager.tree());
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tree->setUniformRowHeights(true);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    // Drops inside the tree are moves; the model turns them into moveRequested, which reaches the
    // manager queued.
    m_tree->setDragDropMode(QAbstractItemView::DragDrop);
    m_tree->setDefaultDropAction(Qt::MoveAction);
    m_tree->setDragDropOverwriteMode(true);
    m_tree->setDragEnabled(true);
    m_tree->setAcceptDrops(true);
    m_tree->setDropIndicatorShown(true);
    m_tree->header()->resizeSection(0, 160);
    m_tree->header()->resizeSection(1, 300);
    // A faint right border on every item separates the columns.
    m_tree->setStyleSheet(QStringLiteral("QTreeView::item { border-right: 1px solid #d0d0d0; }"));

    m_tasks = new QTableView(this);
    m_tasks->setObjectName(QStringLiteral("TaskList"));
    m_tasks->setModel(manager.tasks());
    // The delegate is parented to the table, so it is deleted with it.
    m_tasks->setItemDelegate(new TaskItemDelegate(m_tasks));
    m_tasks->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tasks->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tasks->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::SelectedClicked);
    // Rows may be reordered by dragging within the table.
    m_tasks->setDragDropMode(QAbstractItemView::InternalMove);
    m_tasks->setDragEnabled(true);
    m_tasks->setAcceptDrops(true);
    m_tasks->setDropIndicatorShown(true);
    m_tasks->verticalHeader()->hide();
    // One width per task column in the model's order; the loop assumes seven columns.
    const int widths[] = {20, 20, 180, 150, 80, 100, 100};
    for (int c = 0; c < 7; ++c)
        m_tasks->horizontalHeader()->resizeSection(c, widths[c]);

    auto *statusRow = new QHBoxLayout;
    const int panelWidths[] = {60, 35, 50};
    for (int i = 0; i < 3; ++i) {
        m_status[i] = new QLabel(this);
        m_status[i]->setObjectName(QStringLiteral("ProjectStatus%1").arg(i + 1));
        m_status[i]->setFrameShape(QFrame::StyledPanel);
        m_status[i]->setMinimumWidth(panelWidths[i]);
        // Only the third panel, the dates, takes the spare width.
        statusRow->addWidget(m_status[i], i == 2 ? 1 : 0);
    }
    auto *taskSide = new QWidget(this);
    auto *taskLayout = new QVBoxLayout(taskSide);
    taskLayout->setContentsMargins(0, 0, 0, 0);
    taskLayout->addWidget(m_tasks, 1);
    taskLayout->addLayout(statusRow);

    auto *split = new QSplitter(this);
    split->addWidget(m_tree);
    split->addWidget(taskSide);
    auto *tools = new QHBoxLayout;
    tools->addWidget(left);
    tools->addStretch(1);
    tools->addWidget(right);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(tools);
    layout->addWidget(split, 1);

    buildTreeMenu();
    // exec blocks until the menu closes, so the enabled states set just before hold while it is
    // shown.
    connect(m_tree, &QTreeView::customContextMenuRequested, this, [this](const QPoint &pos) {
        // A right click selects the node under the mouse.
        const QModelIndex under = m_tree->indexAt(pos);
        if (under.isValid())
            m_tree->setCurrentIndex(under);
        updateTreeMenu();
        m_treeMenu->exec(m_tree->viewport()->mapToGlobal(pos));
    });
    // A double click opens the node in the editor, the first entry of the open submenu.
    connect(m_tree, &QTreeView::doubleClicked, this, [this] { openSelected(InEditor); });
    connect(m_tree->selectionModel(), &QItemSelectionModel::selectionChanged, this, &ProjectManagerPage::followState);
    // Every reset of the tree model shows the whole tree expanded.
    connect(manager.tree(), &QAbstractItemModel::modelReset, m_tree, &QTreeView::expandAll);
    connect(&manager, &ProjectManager::stateChanged, this, &ProjectManagerPage::followState);
    connect(&manager, &ProjectManager::listChanged, this, &ProjectManagerPage::followList);
    connect(&manager, &ProjectManager::nodeTouched, this, [this](ProjectTree::Node *node) { selectNode(node); });
    // activated fires only on the user's pick, so followList setting the index does not reload the
    // project.
    connect(m_projects, &QComboBox::activated, this,
            [this](int index) { m_manager.choose(m_projects->itemText(index)); });
    // Brings the new page in line with the manager's present state.
    followList();
    followState();
}

QAction *ProjectManagerPage::action(const QString &objectName) const
{
    // Linear search over m_actions, null for an unknown name; the callers here dereference the
    // result, so every name they ask for must be registered by buildTools or buildTreeMenu.
    for (QAction *a : m_actions)
        if (a->objectName() == objectName)
            return a;
    return nullptr;
}

void ProjectManagerPage::buildTools(QToolBar *left, QToolBar *right)
{
    // A null bar keeps the action only in m_actions, for the split button or its menu.
    auto add = [this](QToolBar *bar, const char *name, const QString &caption, const char *icon,
                      std::function<void()> run) {
        auto *a = new QAction(QIcon::fromTheme(QString::fromLatin1(icon)), caption, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setToolTip(caption);
        connect(a, &QAction::triggered, this, std::move(run));
        if (bar)
            bar->addAction(a);
        m_actions.append(a);
        return a;
    };
    add(left, "PMNewProject", QStringLiteral("Создать новый проект..."), "folder-new", [this] { emit newProjectRequested(); });
    add(left, "PMSaveProject", QStringLiteral("Сохранить текущий проект"), "document-save", [this] { m_manager.SaveProject(); });
    add(left, "PMDeleteProject", QStringLiteral("Удалить текущий проект"), "edit-delete",
        [this] { m_manager.deleteCurrentProject(); });
    // Its triggered handler does nothing; toggled switches the model's dragging, which moveNode
    // also checks.
    QAction *drag = add(left, "PMDragNodes", QStringLiteral("Разрешить перетаскивание файлов в проекте"), "transform-move", [] {});
    drag->setCheckable(true);
    connect(drag, &QAction::toggled, this, [this](bool on) { m_manager.tree()->setDragEnabled(on); });
    left->addWidget(m_projects);

    add(right, "PMToDo", QStringLiteral("Открыть текстовый To Do блокнот..."), "view-pim-tasks", [this] { emit toDoRequested(); });
    QAction *addTask = add(nullptr, "PMAddTask", QStringLiteral("Добавить новое задание"), "list-add",
                           [this] { m_manager.addTask(); });
    m_addTaskMenu = new QMenu(this);
    add(nullptr, "PMAddTaskForFile", QStringLiteral("Добавить задачу для выделенного файла проекта"), "list-add",
        [this] { m_manager.addTask(selectedNode()); });
    m_addTaskMenu->addAction(action(QStringLiteral("PMAddTaskForFile")));
    // A click runs the plain add-task action; the arrow opens the menu with the task for the
    // selected file.
    auto *split = new QToolButton(this);
    split->setDefaultAction(addTask);
    split->setMenu(m_addTaskMenu);
    split->setPopupMode(QToolButton::MenuButtonPopup);
    // The file entry is enabled each time the menu opens, from the tree selection at that moment.
    connect(m_addTaskMenu, &QMenu::aboutToShow, this,
            [this] { action(QStringLiteral("PMAddTaskForFile"))->setEnabled(selectedNode() != nullptr); });
    right->addWidget(split);
    add(right, "PMDeleteTask", QStringLiteral("Удалить задание"), "list-remove", [this] {
        // Removes the row of the table's current index; nothing when there is none.
        const QModelIndex current = m_tasks->currentIndex();
        if (current.isValid())
            m_manager.removeTask(current.row());
    });
    add(right, "PMRaiseLower", QStringLiteral("Поднять или опустить панель"), "go-up", [this] { emit raiseLowerRequested(); });
    add(right, "PMHelp", QStringLiteral("Справка по менеджеру проектов"), "help-contents", [this] { emit helpRequested(); });
}

void ProjectManagerPage::buildTreeMenu()
{
    m_treeMenu = new QMenu(this);
    auto add = [this](QMenu *menu, const char *name, const QString &caption, std::function<void()> run) {
        QAction *a = menu->addAction(caption, this, std::move(run));
        a->setObjectName(QString::fromLatin1(name));
        m_actions.append(a);
        return a;
    };
    QMenu *open = m_treeMenu->addMenu(QStringLiteral("Открыть выбранный файл"));
    // The submenu's own action gets a name and a place in m_actions so updateTreeMenu can enable
    // it.
    open->menuAction()->setObjectName(QStringLiteral("PMPrOpen"));
    m_actions.append(open->menuAction());
    add(open, "PMPrOpenEditor", QStringLiteral("В редакторе"), [this] { openSelected(InEditor); });
    add(open, "PMPrOpenBrowser", QStringLiteral("В броузере"), [this] { openSelected(InBrowser); });
    add(open, "PMPrOpenQuickView", QStringLiteral("В быстром просмотре"), [this] { openSelected(InQuickView); });
    add(open, "PMPrOpenShell", QStringLiteral("В зарегистрированной программе"), [this] { openSelected(InRegisteredProgram); });
    add(m_treeMenu, "PMPrNewTask", QStringLiteral("Добавить задачу для текущего файла"),
        [this] { m_manager.addTask(selectedNode()); });
    m_treeMenu->addSeparator();
    add(m_treeMenu, "PMPrNewFile", QStringLiteral("Добавить новый файл в проект"), [this] { m_manager.chooseAndAddFiles(nullptr); });
    add(m_treeMenu, "PMPrNewNodeFile", QStringLiteral("Добавить новый файл в проект как подузел"),
        [this] { m_manager.chooseAndAddFiles(selectedNode()); });
    add(m_treeMenu, "PMPrNewDir", QStringLiteral("Добавить новый каталог с файлами в проект"),
        [this] { m_manager.chooseAndAddFolder(); });
    // m_currentFile may be unset or return empty; then nothing is added.
    add(m_treeMenu, "PMPrNewEditor", QStringLiteral("Добавить открытый файл редактора в проект"), [this] {
        const QString file = m_currentFile ? m_currentFile() : QString();
        if (!file.isEmpty())
            m_manager.addFiles({file}, selectedNode());
    });
    m_treeMenu->addSeparator();
    add(m_treeMenu, "PMPrDelFile", QStringLiteral("Удалить файл из проекта"), [this] { m_manager.removeNode(selectedNode()); });
}

void ProjectManagerPage::updateTreeMenu()
{
    // selected needs a selected tree node, chosen a current project name.
    const bool selected = selectedNode() != nullptr;
    const bool chosen = !m_manager.current().isEmpty();
    action(QStringLiteral("PMPrOpen"))->setEnabled(selected);
    action(QStringLiteral("PMPrNewTask"))->setEnabled(selected);
    action(QStringLiteral("PMPrNewFile"))->setEnabled(chosen);
    action(QStringLiteral("PMPrNewNodeFile"))->setEnabled(true);
    action(QStringLiteral("PMPrNewDir"))->setEnabled(chosen);
    // Asks m_currentFile for the editor's file each time the menu opens.
    action(QStringLiteral("PMPrNewEditor"))->setEnabled(chosen && m_currentFile && !m_currentFile().isEmpty());
    action(QStringLiteral("PMPrDelFile"))->setEnabled(selected);
}

ProjectTree::Node *ProjectManagerPage::selectedNode() const
{
    // The first selected row; null when nothing is selected.
    const QModelIndexList rows = m_tree->selectionModel()->selectedRows();
    return rows.isEmpty() ? nullptr : m_manager.tree()->node(rows.first());
}

void ProjectManagerPage::selectNode(ProjectTree::Node *node)
{
    // A node not in the model gives an invalid index, and the selection is left as it was.
    const QModelIndex index = m_manager.tree()->indexOf(node);
    if (index.isValid()) {
        m_tree->setCurrentIndex(index);
        m_tree->scrollTo(index);
    }
}

QString ProjectManagerPage::selectedPath() const
{
    const ProjectTree::Node *node = selectedNode();
    // Column 1 of the node text is its file path; empty with no selection.
    return node ? ProjectTree::column(node->text, 1) : QString();
}

void ProjectManagerPage::addFileUnderSelection(const QString &path)
{
    // Ignored with no project chosen or an empty path; the file goes under the selected node, or
    // at root level when none is.
    if (!m_manager.current().isEmpty() && !path.isEmpty())
        m_manager.addFiles({path}, selectedNode());
}

void ProjectManagerPage::openSelected(int way)
{
    const QString path = selectedPath();
    // Nodes with a blank path open nothing; way is passed on unchanged.
    if (!path.trimmed().isEmpty())
        emit openRequested(path, way);
}

void ProjectManagerPage::followList()
{
    m_projects->clear();
    m_projects->addItems(m_manager.names());
    // indexOf gives -1 when no project is current or its name is not listed, leaving the combo
    // with no selection.
    m_projects->setCurrentIndex(m_manager.names().indexOf(m_manager.current()));
}

void ProjectManagerPage::followState()
{
    m_status[0]->setText(m_manager.nodeCountText());
    m_status[1]->setText(m_manager.completeText());
    m_status[2]->setText(m_manager.datesText());
    // Adding and deleting tasks follow tasksEnabled, set only once a project was loaded or
    // created; saving and deleting the project need only a current name.
    const bool tasks = m_manager.tasksEnabled();
    action(QStringLiteral("PMAddTask"))->setEnabled(tasks);
    action(QStringLiteral("PMDeleteTask"))->setEnabled(tasks);
    const bool chosen = !m_manager.current().isEmpty();
    action(QStringLiteral("PMSaveProject"))->setEnabled(chosen);
    action(QStringLiteral("PMDeleteProject"))->setEnabled(chosen);
}
