/*
 * Edits a user tag set: a file path, a group name and rows of caption, hint, opening and closing
 * tag, kept in m_set and mirrored row by row in the list. The four line edits feed Add and a
 * two-step Edit that first loads the selected row and then replaces it. m_modified records unsaved
 * changes; loading another file or starting a new set first offers to save them, and Ok closes
 * only after a successful save. m_replacing, the Add button's state and the Edit caption change
 * together and are reset on reload, new set and removal.
 */
#include "TFormUserTag.h"

#include "LibraryNames.h"
#include "Prompter.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Caption for save questions and errors, also used for read errors and the new-set prompts.
const QString kSaveCaption = QStringLiteral("Сохранение набора пользовательских тегов");
const QString kAddError = QStringLiteral("Добавление пользовательского тега :: Сообщение об ошибке");
const QString kRemoveError = QStringLiteral("Удаление пользовательского тега :: Сообщение об ошибке");

} // namespace

TFormUserTag::TFormUserTag(const QString &tagFile, const QString &programFolder, Prompter &prompter, QWidget *parent)
    : QDialog(parent), m_programFolder(programFolder), m_prompter(prompter)
{
    setObjectName(QStringLiteral("TFormUserTag"));
    setWindowTitle(QStringLiteral("Редактор пользовательских тегов"));
    setModal(true);
    auto *column = new QVBoxLayout(this);

    auto *fileGroup = new QGroupBox(QStringLiteral("Файл набора пользовательских тегов"), this);
    auto *fileRow = new QHBoxLayout(fileGroup);
    m_file = new QLineEdit(fileGroup);
    m_file->setObjectName(QStringLiteral("TagFileName"));
    // The path changes only through loading a file or starting a new set, never by typing.
    m_file->setReadOnly(true);
    auto *browseButton = new QToolButton(fileGroup);
    browseButton->setText(QStringLiteral("..."));
    browseButton->setObjectName(QStringLiteral("Browse"));
    connect(browseButton, &QToolButton::clicked, this, &TFormUserTag::browse);
    fileRow->addWidget(m_file, 1);
    fileRow->addWidget(browseButton);
    column->addWidget(fileGroup);

    auto *nameGroup = new QGroupBox(QStringLiteral("Имя набора пользовательских тегов"), this);
    auto *nameRow = new QHBoxLayout(nameGroup);
    m_name = new QLabel(nameGroup);
    m_name->setObjectName(QStringLiteral("GroupName"));
    m_name->setFrameShape(QFrame::StyledPanel);
    nameRow->addWidget(m_name);
    column->addWidget(nameGroup);

    auto *tools = new QToolBar(this);
    tools->addAction(QIcon::fromTheme(QStringLiteral("document-new")),
                     QStringLiteral("Создать новый набор пользовательских тегов..."), this, &TFormUserTag::newSet)
        ->setObjectName(QStringLiteral("NewSet"));
    tools->addAction(QIcon::fromTheme(QStringLiteral("document-save")),
                     QStringLiteral("Сохранить набор пользовательских тегов"), this, [this] {
                         // The flag is cleared only when the write succeeded.
                         if (save())
                             m_modified = false;
                     })
        ->setObjectName(QStringLiteral("SaveSet"));
    tools->addAction(QIcon::fromTheme(QStringLiteral("edit-rename"), QIcon::fromTheme(QStringLiteral("document-properties"))),
                     QStringLiteral("Изменить имя набора пользовательских тегов..."), this, &TFormUserTag::rename)
        ->setObjectName(QStringLiteral("RenameSet"));
    tools->addAction(QIcon::fromTheme(QStringLiteral("help-browser")), QStringLiteral("Справка"), this,
                     [this] { emit helpRequested(96); });
    column->addWidget(tools);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("TagList"));
    m_list->setRootIsDecorated(false);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setHeaderLabels({QStringLiteral("Заголовок"), QStringLiteral("Подсказка"),
                             QStringLiteral("Открывающийся тег"), QStringLiteral("Закрывающийся тег")});
    const int widths[] = {100, 137, 120, 120};
    for (int i = 0; i < 4; ++i)
        m_list->setColumnWidth(i, widths[i]);
    column->addWidget(m_list, 1);

    auto *form = new QFormLayout;
    // The index order matters elsewhere: 0 caption, 1 hint, 2 opening tag, 3 closing tag.
    const char *labels[] = {"Заголовок", "Подсказка", "Открывающийся тег", "Закрывающийся тег"};
    const char *names[] = {"Caption", "Hint", "StartCode", "EndCode"};
    for (int i = 0; i < 4; ++i) {
        m_fields[i] = new QLineEdit(this);
        m_fields[i]->setObjectName(QLatin1String(names[i]));
        form->addRow(QString::fromUtf8(labels[i]), m_fields[i]);
    }
    column->addLayout(form);

    auto *buttons = new QHBoxLayout;
    auto button = [&](const QString &caption, const char *name, auto handler) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        // Not auto-default, so Enter in a field does not press whichever of these buttons last had
        // focus.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    m_add = button(QStringLiteral("Добавить"), "Add", [this] { addRow(); });
    button(QStringLiteral("Удалить"), "Delete", [this] { removeRow(); });
    m_edit = button(QStringLiteral("Редактировать"), "Edit", [this] { editRow(); });
    buttons->addStretch();
    button(QStringLiteral("Отмена"), "Cancel", [this] { reject(); });
    button(QStringLiteral("Ok"), "Ok", [this] { accept(); });
    column->addLayout(buttons);

    // Opening loads the current set without asking anything.
    m_modified = false;
    // A read error is reported, yet the dialog still opens with whatever set read returned.
    loadFile(tagFile);
    setFixedSize(560, 520);
}

void TFormUserTag::askToSave()
{
    // Asks only when there are unsaved changes; the flag is cleared afterwards whatever the answer
    // or the save's outcome, so the same changes are never offered twice.
    if (m_modified
        && m_prompter.message(Prompter::Icon::Question, kSaveCaption,
                              QStringLiteral("Набор пользовательских тегов был изменен. Сохранить?"),
                              Prompter::Yes | Prompter::No) == Prompter::Yes)
        save();
    m_modified = false;
}

void TFormUserTag::loadFile(const QString &path)
{
    askToSave();
    m_tagFile = path;
    // Shown with native separators; m_tagFile keeps the path as given.
    m_file->setText(QDir::toNativeSeparators(path));
    QString error;
    // The previous set is replaced even when reading fails.
    m_set = UserTagSet::read(path, &error);
    if (!error.isEmpty())
        m_prompter.error(kSaveCaption, QStringLiteral("Файл \"") + path + QStringLiteral("\" не может быть прочитан.\r(") +
                                           error + u')');
    // Loading ends any edit in progress.
    m_replacing = false;
    m_add->setEnabled(true);
    m_edit->setText(QStringLiteral("Редактировать"));
    showSet();
}

void TFormUserTag::showSet()
{
    m_name->setText(m_set.groupName);
    m_list->clear();
    // One list row per button in the same order, so a row index is also an index into
    // m_set.buttons.
    for (const UserTagButton &b : std::as_const(m_set.buttons))
        new QTreeWidgetItem(m_list, {b.caption, b.hint, b.startCode, b.endCode});
}

void TFormUserTag::browse()
{
    FileDialogState dialog;
    dialog.title = QStringLiteral("Выбор набора пользовательских тегов");
    dialog.filters = {QStringLiteral("*.dat|*.dat")};
    // The dialog starts in the current file's folder; only the first chosen file is used.
    dialog.folder = QFileInfo(m_tagFile).absolutePath();
    const QStringList files = m_prompter.openFiles(dialog);
    if (!files.isEmpty())
        loadFile(QFileInfo(files.first()).absoluteFilePath());
}

void TFormUserTag::newSet()
{
    // Unsaved changes are settled before the prompt, so they are dealt with even if the prompt is
    // then cancelled.
    askToSave();
    const std::optional<QString> typed = m_prompter.input(QStringLiteral("Имя файла набора  тегов"),
                                                          QStringLiteral("Введите имя файла набора (без расширения)."), {});
    if (!typed)
        return;
    // A blank name skips the name check and goes straight to newFileName, which also gets the
    // current time.
    if (!typed->trimmed().isEmpty()) {
        const QString refusal = LibraryNames::refusal(*typed);
        if (!refusal.isEmpty()) {
            m_prompter.error(kSaveCaption, refusal);
            return;
        }
    }
    const QString path = QDir(m_programFolder)
                             .filePath(QStringLiteral("UserTag/") + UserTagSet::newFileName(*typed, QDateTime::currentDateTime()));
    // An existing file is only overwritten once the new set is saved; answering no keeps the old
    // set open.
    if (QFileInfo::exists(path)
        && m_prompter.message(Prompter::Icon::Question, kSaveCaption,
                              QStringLiteral("Файл \"") + path +
                                  QStringLiteral("\" уже существует. Начать в нем новый набор вместо прежнего?"),
                              Prompter::Yes | Prompter::No) != Prompter::Yes)
        return;
    clearFields();
    m_tagFile = path;
    m_file->setText(QDir::toNativeSeparators(path));
    m_set = UserTagSet();
    // A new empty set counts as unmodified, so leaving it asks nothing and no file exists until it
    // is saved.
    m_modified = false;
    m_replacing = false;
    m_add->setEnabled(true);
    m_edit->setText(QStringLiteral("Редактировать"));
    showSet();
}

bool TFormUserTag::save()
{
    // A set without a group name is never written, so a new set must be named through rename
    // first.
    if (m_set.groupName.trimmed().isEmpty()) {
        m_prompter.error(kSaveCaption + QStringLiteral(" :: Сообщение об ошибке"),
                         QStringLiteral("Отсутствует имя набора пользовательских тегов. Сохранение прервано!"));
        return false;
    }
    // Creates the file's folder, such as the program's UserTag folder, when it is missing.
    QDir().mkpath(QFileInfo(m_tagFile).absolutePath());
    QString reason;
    if (!UserTagSet::write(m_tagFile, m_set, &reason)) {
        m_prompter.error(kSaveCaption + QStringLiteral(" :: Сообщение об ошибке"),
                         QStringLiteral("Файл \"") + m_tagFile + QStringLiteral("\" не может быть сохранен.\r(") + reason + u')');
        return false;
    }
    return true;
}

void TFormUserTag::rename()
{
    const std::optional<QString> name = m_prompter.input(QStringLiteral("Имя набора пользовательских тегов"),
                                                         QStringLiteral("Введите новое имя набора."), m_set.groupName);
    // Cancel keeps the name; the flag is raised only when the text differs, so retyping the same
    // name leaves the set unmodified.
    if (!name)
        return;
    if (*name != m_set.groupName)
        m_modified = true;
    m_set.groupName = *name;
    m_name->setText(*name);
}

bool TFormUserTag::fieldsValid() const
{
    // Needs a caption and at least one tag, whitespace counting as blank: caption "B" with only
    // "</b>" passes, a caption with both tags blank fails.
    return !m_fields[0]->text().trimmed().isEmpty()
           && (!m_fields[2]->text().trimmed().isEmpty() || !m_fields[3]->text().trimmed().isEmpty());
}

void TFormUserTag::clearFields()
{
    for (QLineEdit *f : m_fields)
        f->clear();
}

int TFormUserTag::selectedRow() const
{
    const QList<QTreeWidgetItem *> items = m_list->selectedItems();
    // The first selected top-level row, or -1 with nothing selected.
    return items.isEmpty() ? -1 : m_list->indexOfTopLevelItem(items.first());
}

void TFormUserTag::addRow()
{
    if (!fieldsValid()) {
        m_prompter.error(kAddError,
                         QStringLiteral("Не заполнены обязательные поля - \"Заголовок кнопки\" и \"Открывающийся тег\"!"));
        return;
    }
    // Appended at the end; the fields are cleared for the next row.
    m_set.buttons << UserTagButton{m_fields[0]->text(), m_fields[1]->text(), m_fields[2]->text(), m_fields[3]->text()};
    clearFields();
    m_modified = true;
    showSet();
}

void TFormUserTag::removeRow()
{
    const int row = selectedRow();
    if (row < 0) {
        m_prompter.error(kRemoveError, QStringLiteral("Для удаления тега необходимо предварительно его выделить"));
        return;
    }
    m_set.buttons.removeAt(row);
    clearFields();
    m_modified = true;
    // A row taken away in the middle of an edit leaves nothing to replace.
    m_replacing = false;
    m_add->setEnabled(true);
    m_edit->setText(QStringLiteral("Редактировать"));
    showSet();
}

void TFormUserTag::editRow()
{
    const int row = selectedRow();
    if (row < 0) {
        m_prompter.error(kRemoveError, QStringLiteral("Для редактирования тега необходимо предварительно его выделить"));
        return;
    }
    // First press: copy the selected row into the fields and switch to replace mode, locking Add.
    if (!m_replacing) {
        const UserTagButton &b = m_set.buttons[row];
        m_fields[0]->setText(b.caption);
        m_fields[1]->setText(b.hint);
        m_fields[2]->setText(b.startCode);
        m_fields[3]->setText(b.endCode);
        m_add->setEnabled(false);
        m_edit->setText(QStringLiteral("Заменить"));
        m_replacing = true;
        return;
    }
    if (!fieldsValid()) {
        m_prompter.error(kAddError, QStringLiteral("Не заполнены обязательные поля - \"Заголовок кнопки\" и \"Теги\"!"));
        return;
    }
    // Second press: the row is the one selected now, which need not be the one loaded on the first
    // press.
    m_set.buttons[row] = {m_fields[0]->text(), m_fields[1]->text(), m_fields[2]->text(), m_fields[3]->text()};
    clearFields();
    m_modified = true;
    m_replacing = false;
    m_add->setEnabled(true);
    m_edit->setText(QStringLiteral("Редактировать"));
    showSet();
    // Rebuilding the list drops the selection, so the replaced row is selected again.
    m_list->setCurrentItem(m_list->topLevelItem(row));
}

void TFormUserTag::accept()
{
    // Ok saves even an unchanged set; a failed save keeps the dialog open.
    if (!save())
        return;
    QDialog::accept();
}
