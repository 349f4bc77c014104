/*
 * Builds the template chooser: one tab holds a tree of built-in templates, another the files of
 * the template folder, beside a rendered view and a read-only source view of the current item.
 * Selecting an item fills both views; Создать turns the selection into a TemplateChooser plan and
 * accepts, while Cancel and any switch of source tab reset the plan. The caller reads plan() after
 * the dialog closes.
 */
#include "TFormMyShablon.h"

#include "Cp1251.h"
#include "SourceEditor.h"
#include "WebView.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Item data role holding each tree node's kind, read back when the item is shown or chosen.
constexpr int kKindRole = Qt::UserRole;

} // namespace

TFormMyShablon::TFormMyShablon(const QString &templateFolder, HighlighterSet *highlighters,
                               std::function<QString(int)> texts, QWidget *parent)
    : QDialog(parent), m_folder(templateFolder), m_texts(std::move(texts))
{
    setObjectName(QStringLiteral("TFormMyShablon"));
    setWindowTitle(QStringLiteral("Создать новый файл по шаблону"));
    setModal(true);
    auto *column = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    column->addLayout(row, 1);

    m_sources = new QTabWidget(this);
    m_sources->setObjectName(QStringLiteral("Sources"));
    m_tree = new QTreeWidget;
    m_tree->setObjectName(QStringLiteral("SystemTree"));
    m_tree->setHeaderHidden(true);
    QTreeWidgetItem *top = nullptr;
    // Nodes come in order: a top-level node starts a group and the child nodes after it hang under
    // the latest one.
    for (const TemplateChooser::SystemNode &node : TemplateChooser::systemNodes(m_texts)) {
        QTreeWidgetItem *item = node.topLevel ? new QTreeWidgetItem(m_tree) : new QTreeWidgetItem(top);
        item->setText(0, node.caption);
        item->setData(0, kKindRole, node.kind);
        item->setIcon(0, QIcon::fromTheme(node.topLevel ? QStringLiteral("folder") : QStringLiteral("text-x-generic")));
        if (node.topLevel)
            top = item;
    }
    m_tree->expandAll();
    m_sources->addTab(m_tree, QStringLiteral("Системные"));
    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("UserTemplates"));
    m_list->addItems(TemplateChooser::userTemplates(m_folder));
    m_sources->addTab(m_list, QStringLiteral("Пользовательские"));
    row->addWidget(m_sources, 1);

    m_views = new QTabWidget(this);
    m_browser = new WebView;
    m_browser->setObjectName(QStringLiteral("TemplateBrowser"));
    m_browser->setContextMenuEnabled(false);
    m_views->addTab(m_browser, QStringLiteral("Броузер"));
    m_code = new SourceEditor;
    m_code->setObjectName(QStringLiteral("TemplateCode"));
    m_code->setHighlighters(highlighters);
    m_code->setActiveHighlighter(SourceEditor::SlotHtml);
    m_code->setReadOnly(true);
    m_views->addTab(m_code, QStringLiteral("Код"));
    // The source tab is the one shown first.
    m_views->setCurrentWidget(m_code);
    row->addWidget(m_views, 2);

    auto *bottom = new QHBoxLayout;
    m_saveDialog = new QCheckBox(QStringLiteral("Диалог сохранения файла"), this);
    m_saveDialog->setObjectName(QStringLiteral("SaveDialog"));
    // The save-dialog option only applies to user templates, so it stays disabled until that tab
    // is current.
    m_saveDialog->setEnabled(false);
    bottom->addWidget(m_saveDialog);
    bottom->addStretch();
    auto *createButton = new QPushButton(QStringLiteral("Создать"), this);
    createButton->setObjectName(QStringLiteral("Create"));
    createButton->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("Cancel"));
    bottom->addWidget(createButton);
    bottom->addWidget(cancel);
    column->addLayout(bottom);

    connect(m_sources, &QTabWidget::currentChanged, this, [this] {
        // A plan made under the other tab would no longer match what is shown.
        m_plan = {};
        m_saveDialog->setEnabled(m_sources->currentWidget() == m_list);
    });
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &TFormMyShablon::showSystem);
    connect(m_list, &QListWidget::currentItemChanged, this, &TFormMyShablon::showUser);
    connect(createButton, &QPushButton::clicked, this, &TFormMyShablon::create);
    connect(cancel, &QPushButton::clicked, this, [this] {
        m_plan = {};
        reject();
    });
    setFixedSize(760, 480);
}

void TFormMyShablon::showCode(const QString &text)
{
    // The view is unlocked only for the swap; clearing undo keeps earlier templates out of its
    // history.
    m_code->setReadOnly(false);
    m_code->setText(text);
    m_code->clearUndo();
    m_code->setReadOnly(true);
}

void TFormMyShablon::showSystem()
{
    const QTreeWidgetItem *item = m_tree->currentItem();
    // With no current item both views are emptied.
    if (!item) {
        m_browser->writeHtml(QString());
        showCode(QString());
        return;
    }
    const int kind = item->data(0, kKindRole).toInt();
    const QString text = TemplateChooser::systemPlan(kind, m_texts).text;
    // Kinds 1 to 3 are rendered in the browser; for other kinds a child item blanks the browser
    // and a top-level item leaves it as it was, while the code view gets the plan text in every
    // case.
    if (kind >= 1 && kind <= 3)
        m_browser->writeHtml(text);
    else if (item->parent())
        m_browser->writeHtml(QString());
    showCode(text);
}

void TFormMyShablon::showUser()
{
    const QListWidgetItem *item = m_list->currentItem();
    if (!item)
        return;
    // List entries are names relative to the template folder; the browser loads the file itself
    // and the code view shows its bytes decoded as Windows-1251, or nothing when it cannot be
    // opened.
    const QString path = QDir(m_folder).filePath(item->text());
    m_browser->navigate(path);
    QFile file(path);
    showCode(file.open(QIODevice::ReadOnly) ? Cp1251::fromDisk(file.readAll()) : QString());
}

void TFormMyShablon::create()
{
    // Starts from an empty plan, so with nothing selected the dialog still accepts and plan()
    // returns the default one.
    m_plan = {};
    if (m_sources->currentWidget() == m_tree) {
        if (const QTreeWidgetItem *item = m_tree->currentItem())
            m_plan = TemplateChooser::systemPlan(item->data(0, kKindRole).toInt(), m_texts);
    } else if (const QListWidgetItem *item = m_list->currentItem()) {
        // Only a user template's plan carries the save-dialog choice; systemPlan takes no such
        // flag.
        m_plan = TemplateChooser::userPlan(QDir(m_folder).filePath(item->text()), m_saveDialog->isChecked());
    }
    accept();
}
