#include "TFormToDo.h"

#include "AppStrings.h"
#include "LunarDay.h"
#include "ProjectTexts.h"
#include "Prompter.h"
#include "SourceEditor.h"
#include "ToDoTexts.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTime>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using ProjectTexts::text;

TFormToDo::TFormToDo(const Places &places, Prompter &prompter, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_places(places), m_prompter(prompter)
{
    setObjectName(QStringLiteral("TFormToDo"));
    // Once closeEvent accepts, the window deletes itself, so callers must not keep a pointer to it
    // after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("To Do блокнот"));
    resize(639, 476);

    m_editor = new SourceEditor(this);
    m_editor->setNotesHighlighter();
    m_editor->textWidget()->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is built fresh for each request, so Cut, Copy and Paste reflect the selection and
    // clipboard at that moment. exec blocks until the menu closes, and then the menu is deleted.
    connect(m_editor->textWidget(), &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        QMenu *menu = createTextMenu();
        menu->exec(m_editor->textWidget()->mapToGlobal(pos));
        delete menu;
    });
    m_date = new QDateEdit(QDate::currentDate(), this);
    m_date->setObjectName(QStringLiteral("ToDoDate"));
    m_date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_date->setCalendarPopup(true);
    m_date->setToolTip(QStringLiteral("Протоколировать от установленной даты"));
    m_date->calendarWidget()->setWindowTitle(text(4140));
    m_date->calendarWidget()->setToolTip(text(4140));
    // When the date changes, panel 0 is cleared if the text cannot be read; lunarDayText has
    // already shown its error box.
    connect(m_date, &QDateEdit::dateChanged, this, [this] {
        const QString day = lunarDayText();
        setStatus(0, day.isEmpty() ? QString() : day + u' ' + text(4143));
    });

    auto *bar = new QToolBar(this);
    bar->addWidget(m_date);
    auto *statusBar = new QStatusBar(this);
    // The first two panels get minimum widths of 90 and 300 pixels. The third has no minimum and
    // stretch 1, so it takes the rest of the bar.
    const int widths[] = {90, 300, 600};
    for (int i = 0; i < 3; ++i) {
        m_status[i] = new QLabel(statusBar);
        m_status[i]->setMinimumWidth(i == 2 ? 0 : widths[i]);
        statusBar->addWidget(m_status[i], i == 2 ? 1 : 0);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_editor, 1);
    layout->addWidget(statusBar);
    // buildTools fills m_actions, so it must run before this loop. Every action it creates has the
    // "toolbar" property set, so all of them reach the toolbar, in creation order.
    buildTools();
    for (QAction *a : std::as_const(m_actions))
        if (a->property("toolbar").toBool())
            bar->addAction(a);
    // widgetForAction only finds a button after the action is on the toolbar. MenuButtonPopup
    // makes the smile button's main part insert ":)" while its arrow opens the smiles menu.
    if (QToolButton *smile = qobject_cast<QToolButton *>(bar->widgetForAction(action(QStringLiteral("ToDoSmile")))))
        smile->setPopupMode(QToolButton::MenuButtonPopup);

    // The window is centred on the frame of the parent's top-level window, using the size set by
    // resize above.
    if (parent) {
        const QRect frame = parent->window()->frameGeometry();
        move(frame.center() - rect().center());
    }
    // The project's notebook, when it has one.
    if (QFileInfo::exists(m_places.projectNotebook) && load(m_places.projectNotebook))
        setStatus(2, text(4142) + u' ' + m_places.projectName);
    else
        setStatus(2, text(4141) + u' ' + m_places.projectName);
    const QString day = lunarDayText();
    setStatus(0, day + u' ' + text(4143));
}

QString TFormToDo::statusText(int panel) const
{
    // panel must be 0, 1 or 2; it indexes m_status with no range check.
    return m_status[panel]->text();
}

void TFormToDo::setStatus(int panel, const QString &value)
{
    m_status[panel]->setText(value);
}

QAction *TFormToDo::action(const QString &objectName) const
{
    // Linear search by objectName; returns nullptr when no action has that name.
    for (QAction *a : m_actions)
        if (a->objectName() == objectName)
            return a;
    return nullptr;
}

void TFormToDo::buildTools()
{
    // Each action gets a theme icon, its caption as tooltip and the "toolbar" flag. It is appended
    // to m_actions, so creation order is toolbar order.
    auto add = [this](const char *name, const QString &caption, const char *icon, std::function<void()> run) {
        auto *a = new QAction(QIcon::fromTheme(QString::fromLatin1(icon)), caption, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setToolTip(caption);
        a->setProperty("toolbar", true);
        connect(a, &QAction::triggered, this, std::move(run));
        m_actions.append(a);
        return a;
    };
    add("ToDoProgramNotes", QStringLiteral("Открыть лист To Do редактора Tessamark"), "help-about", [this] { openProgramNotes(); });
    add("ToDoOpen", QStringLiteral("Открыть To Do лист..."), "document-open", [this] { openList(); });
    add("ToDoSaveProject", QStringLiteral("Сохранить To Do лист под именем ToDoList.txt в директории открытого файла"),
        "document-save", [this] { saveProjectList(); });
    add("ToDoSaveAs", QStringLiteral("Сохранить To Do лист как..."), "document-save-as", [this] { saveListAs(); });
    // Triggering this action does nothing by itself. The work is done through toggled, which calls
    // setWordWrap with the new checked state.
    QAction *wrap = add("ToDoWordWrap", QStringLiteral("Перенос слов"), "format-text-wrap", [] {});
    wrap->setCheckable(true);
    connect(wrap, &QAction::toggled, this, &TFormToDo::setWordWrap);
    add("ToDoHeader", QStringLiteral("Создать заголовок To Do листа"), "format-justify-left", [this] { insertHeader(); });
    add("ToDoDateInsert", QStringLiteral("Вставить дату"), "view-calendar-day", [this] { insertDate(); });
    add("ToDoTime", QStringLiteral("Вставить текущее время"), "chronometer", [this] { insertTime(); });
    add("ToDoLunarDay", QStringLiteral("Вставить лунный день"), "weather-clear-night", [this] { insertLunarDay(); });
    QAction *smile = add("ToDoSmile", QStringLiteral("Вставить smile"), "face-smile", [this] { insertText(QStringLiteral(":)"), 4163); });
    auto *smiles = new QMenu(this);
    const QStringList items = ToDoTexts::smileItems();
    for (const QString &item : items) {
        QAction *a = smiles->addAction(item, this, [this, item] { insertText(ToDoTexts::insertedPart(item), 4163); });
        if (item == items.last())
            a->setToolTip(ToDoTexts::imhoHint());
    }
    smiles->setToolTipsVisible(true);
    smile->setMenu(smiles);
    add("ToDoClear", QStringLiteral("Очистить весь лист"), "edit-clear", [this] { clearList(); });
}

// The caller owns the returned menu and must delete it.
QMenu *TFormToDo::createTextMenu()
{
    auto *menu = new QMenu(this);
    const bool selection = m_editor->hasSelection();
    menu->addAction(QStringLiteral("Вырезать"), QKeySequence::Cut, m_editor, &SourceEditor::cut)->setEnabled(selection);
    menu->addAction(QStringLiteral("Копировать"), QKeySequence::Copy, m_editor, &SourceEditor::copy)->setEnabled(selection);
    menu->addAction(QStringLiteral("Вставить"), QKeySequence::Paste, m_editor, &SourceEditor::paste)
        ->setEnabled(m_editor->canPaste());
    menu->addAction(QStringLiteral("Выделить все"), QKeySequence::SelectAll, m_editor, &SourceEditor::selectAll);
    QMenu *marks = menu->addMenu(QStringLiteral("Символы разделов"));
    for (const QString &item : ToDoTexts::sectionMarkItems())
        marks->addAction(item, this, [this, item] { insertText(ToDoTexts::insertedPart(item), 4169); });
    return menu;
}

QString TFormToDo::lunarDayText()
{
    // The displayed text, in the field's dd.MM.yyyy format, is what LunarDay::of parses.
    const QString date = m_date->text();
    const std::optional<int> day = LunarDay::of(date);
    if (!day) {
        m_prompter.error(AppStrings::errorCaption(), u'\'' + date + QStringLiteral("' is not a valid date"));
        return {};
    }
    return QString::number(*day);
}

bool TFormToDo::load(const QString &path, QString *error)
{
    QString body;
    if (!m_file.load(path, &body, error))
        return false;
    m_editor->setText(body);
    // Clearing undo and the modified flag makes the loaded text the baseline, so it is not offered
    // for saving until it is edited.
    m_editor->clearUndo();
    m_editor->setModified(false);
    m_loadedPath = path;
    setStatus(1, path);
    return true;
}

bool TFormToDo::settleUnsaved()
{
    // Unmodified text needs no question.
    if (!m_editor->modified())
        return true;
    const Prompter::Button answer =
        m_prompter.message(Prompter::Icon::Question, text(4), QStringLiteral("Сохранить изменения?"),
                           Prompter::Yes | Prompter::No | Prompter::Cancel);
    // No discards the changes. Cancel, or any answer other than Yes, returns false and stops the
    // caller. Yes saves, and a failed or cancelled save also returns false, so the text is kept.
    if (answer == Prompter::No)
        return true;
    if (answer != Prompter::Yes)
        return false;
    // With no file loaded yet, the user is asked for a path through saveListAs.
    return m_loadedPath.isEmpty() ? saveListAs() : writeTo(m_loadedPath);
}

void TFormToDo::openProgramNotes()
{
    if (!settleUnsaved())
        return;
    // load is called here without an error string, so a failure shows only the fixed message.
    if (!load(m_places.programNotes))
        m_prompter.error(text(4), text(4166));
}

void TFormToDo::openList()
{
    if (!settleUnsaved())
        return;
    FileDialogState dialog;
    dialog.title = text(4145);
    // The dialog starts in the folder of the loaded file, or of the project notebook when nothing
    // is loaded.
    dialog.folder = QFileInfo(m_loadedPath.isEmpty() ? m_places.projectNotebook : m_loadedPath).path();
    dialog.filters = {QStringLiteral("To Do (*.txt)|*.txt")};
    const QStringList chosen = m_prompter.openFiles(dialog);
    if (chosen.isEmpty())
        return;
    QString error;
    // Only the first chosen file is opened.
    if (!load(chosen.first(), &error)) {
        m_prompter.error(AppStrings::errorCaption(), QStringLiteral("Не удалось открыть файл ") + chosen.first() +
                                                         QStringLiteral(": ") + error);
        return;
    }
    setStatus(2, text(4160));
}

bool TFormToDo::writeTo(const QString &path)
{
    const QString body = m_editor->text();
    if (m_file.wouldOverwriteOthers(path) &&
        m_prompter.message(Prompter::Icon::Warning, text(4),
                           QStringLiteral("Файл ") + path +
                               QStringLiteral(" изменён другим окном или программой (или не был открыт в этом окне).\r"
                                              "Записать этот лист поверх него?"),
                           Prompter::Yes | Prompter::No) != Prompter::Yes)
        return false;
    // The characters the encoder cannot store are collected into lost. They would be written as
    // "&#N;", so the write asks first.
    if (const QString lost = m_file.unencodable(body); !lost.isEmpty() &&
        m_prompter.message(Prompter::Icon::Warning, text(4),
                           QStringLiteral("Символов ") + lost +
                               QStringLiteral(" нет в кодировке Windows-1251: они будут записаны как &#N;. Записать?"),
                           Prompter::Yes | Prompter::No) != Prompter::Yes)
        return false;
    QString error;
    if (!m_file.save(path, body, &error)) {
        m_prompter.error(AppStrings::errorCaption(),
                         QStringLiteral("Не удалось записать файл ") + path + QStringLiteral(": ") + error);
        return false;
    }
    // After a successful write the text counts as saved to path. Later saves from settleUnsaved go
    // there, but panel 1 keeps the path last loaded.
    m_editor->setModified(false);
    m_loadedPath = path;
    return true;
}

void TFormToDo::saveProjectList()
{
    // A missing notebook is not created here; Save As asks where to put the text instead.
    if (!QFileInfo::exists(m_places.projectNotebook)) {
        saveListAs();
        return;
    }
    if (writeTo(m_places.projectNotebook))
        setStatus(2, text(4144) + u' ' + m_places.projectName);
}

bool TFormToDo::saveListAs()
{
    // The suggested folder and name come from panel 1, which only load sets, not from
    // m_loadedPath.
    const QString shown = statusText(1);
    FileDialogState dialog;
    dialog.title = text(4146);
    dialog.folder = QFileInfo(shown.isEmpty() ? m_places.projectNotebook : shown).path();
    const QString name = QFileInfo(shown).fileName();
    dialog.fileName = name.toLower() == u"notes.txt" ? QStringLiteral("Notes.txt")
                      : name.isEmpty()               ? QStringLiteral("ToDoList.txt")
                                                     : name;
    dialog.filters = {QStringLiteral("To Do (*.txt)|*.txt")};
    dialog.defaultSuffix = QStringLiteral("txt");
    const QString path = m_prompter.saveFile(dialog);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty() || !writeTo(path))
        return false;
    setStatus(2, text(4161));
    return true;
}

void TFormToDo::insertText(const QString &value, int statusNumber)
{
    // The editor holds LF line breaks; the file gets its own on saving.
    m_editor->replaceSelection(QString(value).replace(QLatin1String("\r\n"), QLatin1String("\n")),
                               SourceEditor::UndoTemplate);
    setStatus(2, text(statusNumber));
}

void TFormToDo::insertHeader()
{
    // The pieces are inserted one after another through insertText, each one setting panel 2 to
    // text 4158.
    for (const QString &piece : ToDoTexts::headerPieces())
        insertText(piece, 4158);
}

void TFormToDo::insertDate()
{
    insertText(m_date->text(), 4162);
}

void TFormToDo::insertTime()
{
    insertText(QTime::currentTime().toString(QStringLiteral("hh:mm")), 4165);
}

void TFormToDo::insertLunarDay()
{
    const QString day = lunarDayText();
    if (day.isEmpty())
        return;
    // For day 14 this inserts "(14 л.д.)". Panel 2, which insertText just set, is then overwritten
    // with text 4164 and the date.
    insertText(u'(' + day + QStringLiteral(" л.д.)"), 4164);
    setStatus(2, text(4164) + u' ' + m_date->text());
}

void TFormToDo::clearList()
{
    // The list is emptied without asking about unsaved text.
    m_editor->setText(QString());
    setStatus(2, text(4159));
}

void TFormToDo::setWordWrap(bool on)
{
    m_editor->setWordWrap(on);
    setStatus(2, text(on ? 4167 : 4168));
    // setWordWrap runs both from the action's toggled signal and from direct calls. A direct call
    // checks the action, which emits toggled and calls back with the same value. The state then
    // already matches, so the recursion stops there.
    if (QAction *a = action(QStringLiteral("ToDoWordWrap")); a && a->isChecked() != on)
        a->setChecked(on);
}

void TFormToDo::closeEvent(QCloseEvent *event)
{
    // The window closes only when unsaved text was saved or discarded; a cancelled close keeps it
    // open.
    if (settleUnsaved())
        event->accept();
    else
        event->ignore();
}
