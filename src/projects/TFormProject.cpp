/*
 * Builds the new-project dialog and turns its widgets into a ProjectManager::NewProject request.
 * The dialog has a name field, a to-do checkbox, a source folder with a browse button that asks
 * the Prompter, and a choice between all files and a checkable list of type masks. request() only
 * reads the widgets. create() passes that request to the manager and closes the dialog only when
 * the manager reports Created, so a refused name leaves every field as the user typed it.
 */
#include "TFormProject.h"

#include "ProjectTexts.h"
#include "Prompter.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

TFormProject::TFormProject(ProjectManager &manager, Prompter &prompter, QWidget *parent)
    : QDialog(parent), m_manager(manager), m_prompter(prompter)
{
    setObjectName(QStringLiteral("TFormProject"));
    setWindowTitle(QStringLiteral("Новый проект"));

    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("ProjectName"));
    m_toDo = new QCheckBox(QStringLiteral("Создать общий текстовый To Do файл"), this);
    m_toDo->setObjectName(QStringLiteral("ProjectToDo"));

    auto *group = new QGroupBox(QStringLiteral("Исходный каталог для проекта"), this);
    m_folder = new QLineEdit(group);
    m_folder->setObjectName(QStringLiteral("ProjectFolder"));
    auto *browse = new QToolButton(group);
    browse->setText(QStringLiteral("..."));
    browse->setObjectName(QStringLiteral("ProjectFolderBrowse"));
    // The current folder text is the prompt's starting point. An empty answer means the user
    // cancelled, so the field keeps what it had.
    connect(browse, &QToolButton::clicked, this, [this] {
        const QString folder = m_prompter.folder(QStringLiteral("Выберите исходный каталог для проекта"), m_folder->text());
        if (!folder.isEmpty())
            m_folder->setText(folder);
    });
    m_all = new QRadioButton(QStringLiteral("Все типы файлов"), group);
    m_byType = new QRadioButton(QStringLiteral("По формату файлов"), group);
    m_byType->setObjectName(QStringLiteral("ProjectByType"));
    m_all->setChecked(true);
    m_types = new QListWidget(group);
    m_types->setObjectName(QStringLiteral("ProjectTypes"));
    // Item i takes its label from text number 5181 + i and stores masks[i] under Qt::UserRole, so
    // labels and masks are paired by position only. The first five items start checked.
    const QStringList masks = ProjectManager::typeMasks();
    for (int i = 0; i < masks.size(); ++i) {
        auto *item = new QListWidgetItem(ProjectTexts::text(5181 + i), m_types);
        item->setData(Qt::UserRole, masks[i]);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(i < 5 ? Qt::Checked : Qt::Unchecked);
    }
    // The list starts disabled because "all types" is checked. toggled passes its bool straight to
    // setEnabled, so the list is usable exactly while "by type" is checked.
    m_types->setEnabled(false);
    connect(m_byType, &QRadioButton::toggled, m_types, &QListWidget::setEnabled);

    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(browse);
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->addLayout(folderRow);
    groupLayout->addWidget(new QLabel(QStringLiteral("Типы файлов исходного каталога проекта"), group));
    groupLayout->addWidget(m_all);
    groupLayout->addWidget(m_byType);
    groupLayout->addWidget(m_types);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *create = buttons->addButton(QStringLiteral("Создать"), QDialogButtonBox::AcceptRole);
    create->setObjectName(QStringLiteral("ProjectCreate"));
    create->setDefault(true);
    buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    // Accept goes through create() rather than QDialog::accept, so a project the manager refuses
    // leaves the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { this->create(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Название проекта"), m_name);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_toDo);
    layout->addWidget(group);
    layout->addWidget(buttons);
    // SetFixedSize keeps the dialog at its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

ProjectManager::NewProject TFormProject::request() const
{
    ProjectManager::NewProject r;
    r.name = m_name->text();
    r.toDoList = m_toDo->isChecked();
    r.sourceFolder = m_folder->text();
    // With "all types" checked, the masks are just "*.*". Otherwise they are the UserRole masks of
    // the checked items in list order, and clearing every box gives an empty mask list.
    if (m_all->isChecked()) {
        r.masks = {QStringLiteral("*.*")};
    } else {
        for (int i = 0; i < m_types->count(); ++i)
            if (m_types->item(i)->checkState() == Qt::Checked)
                r.masks.append(m_types->item(i)->data(Qt::UserRole).toString());
    }
    return r;
}

bool TFormProject::create()
{
    // Only the Created result closes the dialog. Every other result returns false and the dialog
    // stays open.
    if (m_manager.createProject(request()) != ProjectManager::CreateResult::Created)
        return false;
    accept();
    return true;
}
