#include "TRegExp.h"

#include "AppStrings.h"
#include "Prompter.h"
#include "RegExpLibrary.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TRegExp::TRegExp(const QString &path, Prompter &prompter, std::function<QString(int)> texts, QWidget *parent)
    : QDialog(parent), m_path(path), m_prompter(prompter), m_texts(std::move(texts)),
      m_model(EntryListFormat::NamedList)
{
    setObjectName(QStringLiteral("TRegExp"));
    setWindowTitle(QStringLiteral("Организовать регулярные выражения"));
    setModal(true);

    QStringList lines;
    QString error;
    // A file that is there but cannot be read must not be replaced by what little the window shows.
    const bool unreadable = !EntryListFormat::readFile(m_path, &lines, &error) && QFileInfo::exists(m_path);
    if (unreadable)
        m_prompter.error(AppStrings::errorCaption(), m_path + u'\r' + error);
    m_model = EntryListModel(EntryListFormat::NamedList, lines);

    auto *main = new QHBoxLayout(this);
    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("List"));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    main->addWidget(m_list, 1);
    auto *buttons = new QVBoxLayout;
    main->addLayout(buttons);
    auto button = [&](const QString &caption, const char *name, auto handler) {
        auto *b = new QPushButton(caption);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        // The list keeps the input focus.
        b->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, handler);
    };
    button(QStringLiteral("Добавить"), "Add", [this] { add(); });
    button(QStringLiteral("Удалить"), "Delete", [this] { run(&EntryListModel::remove); });
    button(QStringLiteral("Разделитель"), "Separator", [this] {
        m_model.appendSeparator();
        showModel();
    });
    button(QStringLiteral("Вверх"), "Up", [this] { run(&EntryListModel::moveUp); });
    button(QStringLiteral("Вниз"), "Down", [this] { run(&EntryListModel::moveDown); });
    buttons->addStretch();
    button(QStringLiteral("Ok"), "Ok", [this] { accept(); });
    findChild<QPushButton *>(QStringLiteral("Ok"))->setEnabled(!unreadable);
    button(QStringLiteral("Отмена"), "Cancel", [this] { reject(); });

    connect(m_list, &QListWidget::itemSelectionChanged, this, &TRegExp::takeSelection);
    showModel();
    setFixedSize(560, 360);
}

void TRegExp::accept()
{
    QString error;
    if (!EntryListFormat::writeFile(m_path, m_model.lines(), &error)) {
        m_prompter.error(AppStrings::errorCaption(), m_path + u'\r' + error);
        return;
    }
    QDialog::accept();
}

void TRegExp::add()
{
    if (RegExpLibrary::addTemplate(m_model, m_prompter, m_texts))
        showModel();
    m_list->setFocus();
}

void TRegExp::run(EntryListModel::Outcome (EntryListModel::*button)())
{
    const EntryListModel::Outcome outcome = (m_model.*button)();
    if (outcome == EntryListModel::NoSelection)
        m_prompter.error(m_texts(1), m_texts(2));
    else if (outcome == EntryListModel::Done)
        showModel();
    m_list->setFocus();
}

void TRegExp::showModel()
{
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    m_list->addItems(m_model.lines());
    for (int row : m_model.selection())
        m_list->item(row)->setSelected(true);
    if (m_model.firstSelected() >= 0)
        m_list->setCurrentRow(m_model.firstSelected(), QItemSelectionModel::NoUpdate);
}

void TRegExp::takeSelection()
{
    QList<int> rows;
    for (const QListWidgetItem *item : m_list->selectedItems())
        rows << m_list->row(item);
    m_model.setSelection(rows);
}
