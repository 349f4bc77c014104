/*
 * Builds the Tidy page and turns its clicks into signals for code outside it. The check button,
 * the run button or Enter ask for a run, and a double-click on a message asks for its line. The
 * run controls follow three flags kept by the setters, each reapplied through updateEnabled. The
 * report options live in m_options, changed by the menu's actions or all at once by setOptions.
 * showReport and clear fill or empty the model and both status panels.
 */
#include "TidyPage.h"

#include "TidyCommand.h"
#include "TidyMessageModel.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

TidyPage::TidyPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TidyPage"));
    m_check = button(QStringLiteral("Проверить документ на ошибки"), "tools-check-spelling",
                     QStyle::SP_DialogApplyButton);
    m_check->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_optionsButton = button(QStringLiteral("Настройки вывода ошибок"), "preferences-system",
                             QStyle::SP_FileDialogDetailedView);
    // Any press opens the options menu at once; the button has no action of its own.
    m_optionsButton->setPopupMode(QToolButton::InstantPopup);
    m_clear = button(QStringLiteral("Очистить"), "edit-clear", QStyle::SP_DialogResetButton);
    m_commandLine = new QLineEdit;
    m_commandLine->setObjectName(QStringLiteral("TidyCommandLine"));
    const QString hint =
        QStringLiteral("Командная строка Tidy, без указания tidy.exe и имени файла и параметра "
                       "выходного файла ошибок, все это подставится автоматически");
    m_commandLine->setPlaceholderText(hint);
    m_commandLine->setToolTip(hint);
    m_run = button(QStringLiteral("Выполнить команду"), "system-run", QStyle::SP_MediaPlay);
    m_commands = new QComboBox;
    m_commands->setObjectName(QStringLiteral("TidyCommandList"));
    m_commands->addItems(TidyCommand::commandList());
    // No entry selected, so the box reads as a list of entries to add; the activated handler
    // restores this after each pick.
    m_commands->setCurrentIndex(-1);
    m_commands->setMaxVisibleItems(20);
    // Sized for 14 characters rather than the longest command, so long entries do not widen the
    // row.
    m_commands->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_commands->setMinimumContentsLength(14);
    m_commands->setToolTip(QStringLiteral("Команды Tidy"));
    auto *help =
        button(QStringLiteral("Справка по командам Tidy"), "help-contents", QStyle::SP_DialogHelpButton);
    auto *raiseLower =
        button(QStringLiteral("Поднять/Опустить панель контроля и обработки"), "go-up", QStyle::SP_ArrowUp);
    // Must come after m_optionsButton exists, because buildOptionsMenu attaches the menu to it.
    buildOptionsMenu();

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    for (QWidget *w : std::initializer_list<QWidget *>{m_check, m_optionsButton, m_clear})
        row->addWidget(w);
    row->addWidget(m_commandLine, 1);
    row->addWidget(m_run);
    row->addWidget(m_commands);
    row->addWidget(help);
    row->addWidget(raiseLower);

    // Parented to the page, so it is destroyed with it; the critical icon marks errors and the
    // warning icon every other kind.
    m_model = new TidyMessageModel(style()->standardIcon(QStyle::SP_MessageBoxCritical),
                                   style()->standardIcon(QStyle::SP_MessageBoxWarning), this);
    m_list = new QTableView;
    m_list->setObjectName(QStringLiteral("TidyMessages"));
    m_list->setModel(m_model);
    m_list->setShowGrid(true);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setWordWrap(false);
    m_list->verticalHeader()->hide();
    // Rows of one height: a long list is laid out without measuring each row.
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 4);
    // Kind, line, column and description; the last one also stretches to the view's width.
    const int widths[] = {120, 60, 60, 600};
    for (int c = 0; c < 4; ++c)
        m_list->setColumnWidth(c, widths[c]);
    m_list->horizontalHeader()->setStretchLastSection(true);

    auto *status = new QHBoxLayout;
    status->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 2; ++i) {
        m_panels[i] = new QLabel;
        m_panels[i]->setFrameShape(QFrame::Panel);
        m_panels[i]->setFrameShadow(QFrame::Sunken);
    }
    // The narrow left panel holds the message count and the right one the summary.
    m_panels[0]->setFixedWidth(30);
    m_panels[0]->setAlignment(Qt::AlignCenter);
    status->addWidget(m_panels[0]);
    status->addWidget(m_panels[1], 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addLayout(row);
    layout->addWidget(m_list, 1);
    layout->addLayout(status);

    // The check ignores the typed line and runs TidyCommand's own check command line.
    connect(m_check, &QToolButton::clicked, this,
            [this] { emit runRequested(TidyCommand::checkCommandLine()); });
    connect(m_run, &QToolButton::clicked, this, [this] { emit runRequested(commandLine()); });
    connect(m_commandLine, &QLineEdit::returnPressed, m_run, &QToolButton::click);
    connect(m_clear, &QToolButton::clicked, this, &TidyPage::clear);
    connect(help, &QToolButton::clicked, this, &TidyPage::helpRequested);
    connect(raiseLower, &QToolButton::clicked, this, &TidyPage::raiseLowerRequested);
    connect(m_commands, &QComboBox::activated, this, [this](int index) {
        // The chosen entry is added to the typed text by TidyCommand::appendEntry and the box is
        // reset, so several picks build one command line.
        m_commandLine->setText(TidyCommand::appendEntry(m_commandLine->text(), m_commands->itemText(index)));
        m_commands->setCurrentIndex(-1);
    });
    connect(m_list, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        // value() gives an empty message for a row past the list, and lineNumber then gives
        // nullopt; messages without a positive line request nothing.
        if (const auto line = TidyReport::lineNumber(messages().value(index.row())))
            emit lineRequested(*line);
    });
    // All three flags are still false here, so the run controls and the options button start
    // disabled.
    updateEnabled();
}

QToolButton *TidyPage::button(const QString &caption, const char *icon, QStyle::StandardPixmap fallback)
{
    auto *b = new QToolButton;
    b->setText(caption);
    b->setToolTip(caption);
    // The style's own picture where the desktop theme has none, so the row stays narrow.
    b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon), style()->standardIcon(fallback)));
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    b->setAutoRaise(true);
    return b;
}

void TidyPage::buildOptionsMenu()
{
    m_optionsMenu = new QMenu(this);
    m_optionsMenu->setObjectName(QStringLiteral("TidyReportOptions"));
    // One checkable action per filter, its index tying it to m_options.hide; checked means those
    // messages are hidden.
    for (int i = 0; i < TidyReportOptions::filterCount; ++i) {
        m_filterActions[i] = m_optionsMenu->addAction(TidyReportOptions::filterCaption(i));
        m_filterActions[i]->setCheckable(true);
        connect(m_filterActions[i], &QAction::toggled, this, [this, i](bool on) {
            m_options.hide[i] = on;
            emit optionsChanged();
        });
    }
    m_optionsMenu->addSeparator();
    m_markAction = m_optionsMenu->addAction(TidyReportOptions::markCaption());
    m_markAction->setCheckable(true);
    // Starts from the default markOnJump, while the filter actions start unchecked until
    // setOptions.
    m_markAction->setChecked(m_options.markOnJump);
    connect(m_markAction, &QAction::toggled, this, [this](bool on) {
        m_options.markOnJump = on;
        emit optionsChanged();
    });
    m_optionsButton->setMenu(m_optionsMenu);
}

void TidyPage::setOptions(const TidyReportOptions &options)
{
    // Blocks only the page's own signals: the actions still fire toggled and their handlers still
    // write m_options, but optionsChanged is not emitted for a change the caller made itself.
    const QSignalBlocker blocker(this);
    for (int i = 0; i < TidyReportOptions::filterCount; ++i)
        m_filterActions[i]->setChecked(options.hide[i]);
    m_markAction->setChecked(options.markOnJump);
    // Assigned last, so m_options ends up equal to options in full, including any field the
    // actions do not mirror.
    m_options = options;
}

void TidyPage::setTidyAvailable(bool available)
{
    m_available = available;
    updateEnabled();
}

void TidyPage::setDocumentOpen(bool open)
{
    m_documentOpen = open;
    updateEnabled();
}

void TidyPage::setRunning(bool running)
{
    m_running = running;
    updateEnabled();
}

bool TidyPage::toolsEnabled() const
{
    return m_available && m_documentOpen && !m_running;
}

void TidyPage::updateEnabled()
{
    const bool on = toolsEnabled();
    // Clear, help and raise/lower stay enabled at all times; only these four follow the flags.
    for (QWidget *w : std::initializer_list<QWidget *>{m_check, m_run, m_commandLine, m_commands})
        w->setEnabled(on);
    // The report options only need a Tidy program: they shape the next report.
    m_optionsButton->setEnabled(m_available);
}

QString TidyPage::commandLine() const
{
    return m_commandLine->text();
}

void TidyPage::setCommandLine(const QString &text)
{
    m_commandLine->setText(text);
}

const QList<TidyReport::Message> &TidyPage::messages() const
{
    return m_model->messages();
}

void TidyPage::showReport(const TidyReport::Report &report)
{
    // The count is of the messages kept after the options' filter, which was applied while
    // parsing.
    m_model->setMessages(report.messages);
    m_panels[0]->setText(QString::number(report.messages.size()));
    m_panels[1]->setText(report.summary);
}

void TidyPage::clear()
{
    m_model->setMessages({});
    m_panels[0]->clear();
    m_panels[1]->clear();
}

QString TidyPage::statusText(int panel) const
{
    // Panel 0 is the count and panel 1 the summary; any other index gives an empty string.
    return panel >= 0 && panel < 2 ? m_panels[panel]->text() : QString();
}
