/*
 * Builds and runs the find dialog. The constructor that takes a caption and help number lays out
 * the search box with its expression-template menu, the option boxes, the three radio groups and
 * the button column; the short constructor gives it the find dialog's caption and default button.
 * execute copies a FindDialogState into the widgets, runs the modal loop, and copies the widgets
 * back into the state only when the dialog is accepted. updateEnabling applies FindDialogState's
 * static rules to the controls, and runs again whenever the text, the expression box or the scope
 * changes. The template menu is built anew from the expression file each time it opens.
 */
#include "TEdFindDlg.h"

#include "RegExpLibrary.h"
#include "TRegExp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The object name gives each control a fixed name that lookups by name can use, whatever its
// caption says.
QRadioButton *radio(const QString &caption, const char *name, QVBoxLayout *into)
{
    auto *button = new QRadioButton(caption);
    button->setObjectName(QLatin1String(name));
    into->addWidget(button);
    return button;
}

QCheckBox *check(const QString &caption, const char *name, QVBoxLayout *into)
{
    auto *box = new QCheckBox(caption);
    box->setObjectName(QLatin1String(name));
    into->addWidget(box);
    return box;
}

// A titled group with a column for its controls; radio buttons inside it exclude each other.
QGroupBox *choiceGroup(const QString &caption, QVBoxLayout *&box)
{
    auto *group = new QGroupBox(caption);
    // The column is handed back through box, so the caller adds the group's controls after placing
    // the group.
    box = new QVBoxLayout(group);
    return group;
}

QPushButton *pushButton(const QString &caption, const char *name, QVBoxLayout *into)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    into->addWidget(button);
    return button;
}

} // namespace

// Only this constructor makes OK the default, so a dialog built through the other constructor
// picks its own default button.
TEdFindDlg::TEdFindDlg(const Context &context, QWidget *parent)
    : TEdFindDlg(context, 87, QStringLiteral("Поиск текста"), parent)
{
    // Enter in the search box is "OK".
    m_ok->setDefault(true);
}

TEdFindDlg::TEdFindDlg(const Context &context, int helpContext, const QString &caption, QWidget *parent)
    : QDialog(parent), m_context(context), m_helpContext(helpContext)
{
    setObjectName(QStringLiteral("TEdFindDlg"));
    setWindowTitle(caption);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(true);

    auto *main = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    // Stretch factor 1 gives any extra width to the left column, not the buttons.
    main->addLayout(left, 1);

    m_grid = new QGridLayout;
    left->addLayout(m_grid);
    auto *searchLabel = new QLabel(QStringLiteral("Поиск текста"));
    m_search = new QComboBox;
    m_search->setObjectName(QStringLiteral("SearchText"));
    m_search->setEditable(true);
    // With NoInsert, pressing Enter does not add the typed text to the list; the list comes only
    // from the state's history in showState.
    m_search->setInsertPolicy(QComboBox::NoInsert);
    m_search->setMinimumWidth(280);
    searchLabel->setBuddy(m_search);
    auto *templates = new QToolButton;
    templates->setObjectName(QStringLiteral("Templates"));
    templates->setToolTip(QStringLiteral("Выбрать шаблон регулярного выражения"));
    templates->setArrowType(Qt::DownArrow);
    templates->setPopupMode(QToolButton::InstantPopup);
    m_templateMenu = new QMenu(templates);
    m_templateMenu->setToolTipsVisible(true);
    templates->setMenu(m_templateMenu);
    // Rebuilding on every opening means edits made to the expression file show up the next time
    // the menu opens.
    connect(m_templateMenu, &QMenu::aboutToShow, this, &TEdFindDlg::buildTemplateMenu);
    m_grid->addWidget(searchLabel, 0, 0);
    m_grid->addWidget(m_search, 0, 1);
    m_grid->addWidget(templates, 0, 2);

    auto *groups = new QGridLayout;
    left->addLayout(groups);
    groups->addWidget(choiceGroup(QStringLiteral("Опции"), m_optionsBox), 0, 0);
    m_matchCase = check(QStringLiteral("Учитывать регистр"), "MatchCase", m_optionsBox);
    m_regExp = check(QStringLiteral("Регулярные выражения"), "RegExp", m_optionsBox);
    m_wholeWords = check(QStringLiteral("Только целые слова"), "WholeWords", m_optionsBox);
    // box is reused: each choiceGroup call points it at the new group's column, so the radio
    // buttons created next land in that group.
    QVBoxLayout *box = nullptr;
    groups->addWidget(choiceGroup(QStringLiteral("Направление"), box), 0, 1);
    m_down = radio(QStringLiteral("Вниз"), "Down", box);
    m_up = radio(QStringLiteral("Вверх"), "Up", box);
    box->addStretch();
    groups->addWidget(choiceGroup(QStringLiteral("Область действия"), box), 1, 0);
    m_scopeAll = radio(QStringLiteral("Все"), "ScopeAll", box);
    m_scopeSelection = radio(QStringLiteral("Выделенный текст"), "ScopeSelection", box);
    groups->addWidget(choiceGroup(QStringLiteral("Начало действия"), box), 1, 1);
    m_fromCursor = radio(QStringLiteral("От курсора"), "FromCursor", box);
    m_wholeScope = radio(QStringLiteral("Целой области"), "WholeScope", box);
    left->addStretch();

    m_buttons = new QVBoxLayout;
    main->addLayout(m_buttons);
    m_ok = pushButton(QStringLiteral("OK"), "Ok", m_buttons);
    QPushButton *cancel = pushButton(QStringLiteral("Отмена"), "Cancel", m_buttons);
    QPushButton *help = pushButton(QStringLiteral("Справка"), "Help", m_buttons);
    m_buttons->addStretch();
    // With auto-default off, Enter does not press whichever button has focus; only a button set as
    // default answers it.
    for (QPushButton *b : {m_ok, cancel, help})
        b->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // When the context supplies no help callback, the Help button does nothing.
    connect(help, &QPushButton::clicked, this, [this] {
        if (m_context.help)
            m_context.help(m_helpContext, this);
    });

    connect(m_search, &QComboBox::editTextChanged, this, [this] { updateEnabling(); });
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{m_regExp, m_scopeAll, m_scopeSelection})
        connect(b, &QAbstractButton::toggled, this, [this] { updateEnabling(); });
    // Picking the selection scope also switches the start to the whole scope, so a run in a
    // selection begins at its edge rather than at the caret.
    connect(m_scopeSelection, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            m_wholeScope->setChecked(true);
    });
}

int TEdFindDlg::execute(FindDialogState &state)
{
    showState(state);
    // readState runs only on acceptance, so a cancelled dialog leaves the state's text and options
    // as they were; the return value is whatever accept or cancel leaves in outcome.
    if (exec() == QDialog::Accepted) {
        readState(state);
        state.accept();
    } else {
        state.cancel();
    }
    return state.outcome;
}

void TEdFindDlg::showState(const FindDialogState &state)
{
    m_search->clear();
    m_search->addItems(state.history);
    // indexOf gives -1 when the text is not in the history, which leaves no item selected;
    // setEditText below then shows the text anyway.
    m_search->setCurrentIndex(int(state.history.indexOf(state.searchText)));
    m_search->setEditText(state.searchText);
    m_matchCase->setChecked(state.options & SearchOptions::MatchCase);
    m_regExp->setChecked(state.options & SearchOptions::RegularExpression);
    m_wholeWords->setChecked(state.options & SearchOptions::WholeWords);
    (state.upwards() ? m_up : m_down)->setChecked(true);
    (state.scope == SearchScope::Selection ? m_scopeSelection : m_scopeAll)->setChecked(true);
    (state.origin == SearchOrigin::WholeScope ? m_wholeScope : m_fromCursor)->setChecked(true);
    // Called directly because setChecked on a box that is already checked emits no toggled signal.
    updateEnabling();
    m_search->setFocus();
    // Selecting all the text lets the user's first keystroke replace it.
    m_search->lineEdit()->selectAll();
}

void TEdFindDlg::readState(FindDialogState &state) const
{
    state.searchText = searchBoxText();
    // Options are rebuilt from zero, so any bit outside these four, such as Silent, is dropped
    // from the state on acceptance.
    int options = 0;
    if (m_matchCase->isChecked())
        options |= SearchOptions::MatchCase;
    if (m_regExp->isChecked())
        options |= SearchOptions::RegularExpression;
    if (m_wholeWords->isChecked())
        options |= SearchOptions::WholeWords;
    if (m_up->isChecked())
        options |= SearchOptions::Upwards;
    state.options = options;
    state.scope = m_scopeSelection->isChecked() ? SearchScope::Selection : SearchScope::All;
    state.origin = m_wholeScope->isChecked() ? SearchOrigin::WholeScope : SearchOrigin::FromCursor;
}

void TEdFindDlg::updateEnabling()
{
    m_ok->setEnabled(FindDialogState::okEnabled(searchBoxText()));
    // Only the expression bit is passed, so the case and whole-word rules see nothing but whether
    // expression mode is on.
    const int options = m_regExp->isChecked() ? SearchOptions::RegularExpression : 0;
    m_matchCase->setEnabled(FindDialogState::caseAndWordsEnabled(options));
    m_wholeWords->setEnabled(FindDialogState::caseAndWordsEnabled(options));
    m_fromCursor->setEnabled(
        FindDialogState::fromCursorEnabled(m_scopeSelection->isChecked() ? SearchScope::Selection : SearchScope::All));
}

QString TEdFindDlg::searchBoxText() const
{
    // For an editable combo box, currentText is the text being edited, not only the selected
    // history item.
    return m_search->currentText();
}

void TEdFindDlg::buildTemplateMenu()
{
    m_templateMenu->clear();
    // An entry with an object name opens the expression organiser; any other entry that is not a
    // separator puts its hint, the expression, into the search box.
    const auto items = RegExpLibrary::menuItems(m_context.regExpFile, m_context.texts);
    for (const RegExpLibrary::MenuItem &item : items) {
        if (item.separator) {
            m_templateMenu->addSeparator();
            continue;
        }
        QAction *action = m_templateMenu->addAction(item.caption);
        action->setToolTip(item.hint);
        if (!item.objectName.isEmpty()) {
            action->setObjectName(item.objectName);
            action->setIcon(QIcon::fromTheme(QStringLiteral("document-properties")));
            connect(action, &QAction::triggered, this, &TEdFindDlg::organiseTemplates);
            continue;
        }
        // The expression is captured by value, so the action keeps it after items goes out of
        // scope.
        connect(action, &QAction::triggered, this, [this, expression = item.hint] {
            m_search->setEditText(expression);
            m_regExp->setChecked(true);
            updateEnabling();
        });
    }
}

void TEdFindDlg::organiseTemplates()
{
    // The organiser runs modally over this dialog; because the menu is rebuilt when it next opens,
    // changes made here appear there.
    TRegExp organiser(m_context.regExpFile, *m_context.prompter, m_context.texts, this);
    organiser.exec();
}
