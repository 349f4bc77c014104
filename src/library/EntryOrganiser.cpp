/*
 * Builds the modal window shared by the list-file organisers and keeps an EntryListModel and a
 * QListWidget in step. The constructor reads the file into the model, lays out the list, the
 * hidden note and the button column, then draws the model. Each button acts on the model and
 * showModel redraws the list from it, while takeSelection copies the user's selection back into
 * the model. Subclasses supply add() and may add buttons, a note and a double-click handler after
 * construction. Ok writes the model's lines and closes only when that succeeds.
 */
#include "EntryOrganiser.h"

#include "AppStrings.h"
#include "Prompter.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

EntryOrganiser::EntryOrganiser(const QString &objectName, const QString &caption, EntryListFormat::Kind kind,
                               const QString &path, Prompter &prompter, Texts texts, QWidget *parent)
    : QDialog(parent), m_prompter(prompter), m_texts(std::move(texts)), m_path(path), m_model(kind)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setModal(true);

    QStringList lines;
    QString error;
    // A file that is there but cannot be read must not be replaced by what little the window shows.
    const bool unreadable = !EntryListFormat::readFile(m_path, &lines, &error) && QFileInfo::exists(m_path);
    // A file that is simply missing gives no message and an empty list, and Ok stays enabled, so
    // accepting writes the file.
    if (unreadable)
        m_prompter.error(AppStrings::errorCaption(), m_path + u'\r' + error);
    // The model is rebuilt here from the lines the read produced; the one made in the initialiser
    // list only carries the kind until then.
    m_model = EntryListModel(kind, lines);

    auto *outer = new QVBoxLayout(this);
    auto *main = new QHBoxLayout;
    outer->addLayout(main, 1);
    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("List"));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    main->addWidget(m_list, 1);
    m_note = new QLabel;
    m_note->setObjectName(QStringLiteral("Note"));
    m_note->setWordWrap(true);
    m_note->hide();
    outer->addWidget(m_note);

    m_buttons = new QVBoxLayout;
    main->addLayout(m_buttons);
    auto button = [this](const QString &text, const char *name, std::function<void()> handler) {
        auto *b = new QPushButton(text);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        // The list keeps the input focus.
        b->setFocusPolicy(Qt::NoFocus);
        m_buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, std::move(handler));
        return b;
    };
    button(QStringLiteral("Добавить"), "Add", [this] {
        add();
        m_list->setFocus();
    });
    button(QStringLiteral("Удалить"), "Delete", [this] { run(&EntryListModel::remove); });
    button(QStringLiteral("Разделитель"), "Separator", [this] {
        m_model.appendSeparator();
        showModel();
    });
    button(QStringLiteral("Вверх"), "Up", [this] { run(&EntryListModel::moveUp); });
    button(QStringLiteral("Вниз"), "Down", [this] { run(&EntryListModel::moveDown); });
    m_buttons->addStretch();
    // Counted after the stretch, giving 6 here. addButton inserts at m_extraAt - 1, which is just
    // before the stretch, so extra buttons sit under "Вниз" and above the stretch, in the order
    // they are added.
    m_extraAt = m_buttons->count();
    // Disabled when an existing file could not be read, so the window cannot write its partial
    // list over that file.
    button(QStringLiteral("Ok"), "Ok", [this] { accept(); })->setEnabled(!unreadable);
    button(QStringLiteral("Отмена"), "Cancel", [this] { reject(); });

    connect(m_list, &QListWidget::itemSelectionChanged, this, &EntryOrganiser::takeSelection);
    showModel();
    setFixedSize(560, 360);
}

// On a failed write the message gives the system's reason and the window stays open with the
// edits. Only a written file closes it with Accepted.
void EntryOrganiser::accept()
{
    QString error;
    if (!EntryListFormat::writeFile(m_path, m_model.lines(), &error)) {
        m_prompter.error(AppStrings::errorCaption(),
                         QStringLiteral("Файл \"") + m_path + QStringLiteral("\" не может быть сохранен.\r(") + error + u')');
        return;
    }
    QDialog::accept();
}

void EntryOrganiser::setNote(const QString &text)
{
    m_note->setText(text);
    m_note->show();
}

// Each call connects one more handler, and earlier ones stay. On a double click the handler runs
// once for every value selectedValues returns.
void EntryOrganiser::setOpenHandler(std::function<void(const QString &value)> handler)
{
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this, handler] {
        for (const QString &value : m_model.selectedValues())
            handler(value);
    });
}

QPushButton *EntryOrganiser::addButton(const QString &caption, const QString &objectName, std::function<void()> handler)
{
    auto *b = new QPushButton(caption);
    b->setObjectName(objectName);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    m_buttons->insertWidget(m_extraAt - 1, b);
    ++m_extraAt;
    connect(b, &QPushButton::clicked, this, [this, handler] {
        handler();
        m_list->setFocus();
    });
    return b;
}

// Runs the given model operation. NoSelection shows the message built from m_texts(1) and
// m_texts(2), Done redraws the list, and any other outcome leaves the list as it is.
void EntryOrganiser::run(EntryListModel::Outcome (EntryListModel::*button)())
{
    const EntryListModel::Outcome outcome = (m_model.*button)();
    if (outcome == EntryListModel::NoSelection)
        m_prompter.error(m_texts(1), m_texts(2));
    else if (outcome == EntryListModel::Done)
        showModel();
    m_list->setFocus();
}

void EntryOrganiser::showModel()
{
    // Without the blocker, clear() would emit itemSelectionChanged with nothing selected, and
    // takeSelection would empty the model's selection before the loop below reads it.
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    m_list->addItems(m_model.lines());
    for (int row : m_model.selection())
        m_list->item(row)->setSelected(true);
    if (m_model.firstSelected() >= 0)
        m_list->setCurrentRow(m_model.firstSelected(), QItemSelectionModel::NoUpdate);
    m_list->setFocus();
}

// List rows equal model line indexes, because showModel fills the list from lines() in order.
void EntryOrganiser::takeSelection()
{
    QList<int> rows;
    for (const QListWidgetItem *item : m_list->selectedItems())
        rows << m_list->row(item);
    m_model.setSelection(rows);
}
