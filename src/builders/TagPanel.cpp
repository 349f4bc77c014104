/*
 * A tab widget of tool bars whose small buttons emit numbered tag requests, plus drop-downs for
 * page templates, a table-size grid and script snippets; the panel inserts nothing itself and only
 * emits signals carrying a number, an index or a size. Every tag button and drop-down is
 * registered by object name in m_buttons, so button() can find it again to restyle it. A context
 * menu holds the insertion options, which are kept in m_options and re-emitted in full on any
 * change, and the width steps, which go through setPanelWidth.
 */
#include "TagPanel.h"

#include "ScriptSnippets.h"
#include "TableGridPicker.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include <algorithm>

namespace {

// Four lines of text set left, centred, right or full width.
QIcon alignmentIcon(Qt::Alignment side, const QColor &ink)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // Lengths of the four bars; justified alignment uses 14 for all of them.
    const int lengths[4] = {14, 9, 12, 7};
    for (int i = 0; i < 4; ++i) {
        const int length = side == Qt::AlignJustify ? 14 : lengths[i];
        int left = 1;
        // For example, a 9-pixel bar is centred at (16 − 9) / 2 = 3, and right-aligned at 15 − 9 =
        // 6, so it ends at x 15.
        if (side == Qt::AlignHCenter)
            left = (16 - length) / 2;
        else if (side == Qt::AlignRight)
            left = 15 - length;
        painter.fillRect(left, 2 + i * 4, length, 2, ink);
    }
    return pixmap;
}

} // namespace

// Many small buttons share a narrow strip: each is as wide as its label, not the style's minimum.
void TagPanel::fitButton(QToolButton *button)
{
    // Icon-only buttons are 22 wide, and text buttons are the label's advance plus 8, so a
    // 20-pixel label gives 28; instant-popup buttons get 10 more, and 20 is the floor.
    const bool iconOnly = button->toolButtonStyle() == Qt::ToolButtonIconOnly;
    int width = iconOnly ? 22 : button->fontMetrics().horizontalAdvance(button->text()) + 8;
    if (button->popupMode() == QToolButton::InstantPopup)
        width += 10;
    button->setFixedWidth(std::max(20, width));
}

TagPanel::TagPanel(QWidget *parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("TagPanel"));
    setDocumentMode(true);
    setUsesScrollButtons(true);
    // Its full height whenever the editor area has room; a cramped area may clip it rather than
    // refuse the height the author gave the area.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    setMinimumHeight(1);
    buildTextPage();
    buildLinkPage();
    buildTablePage();
    buildFormPage();
    buildScriptPage();
    buildOptionsMenu();
    // Must come after buildOptionsMenu, because setPanelWidth enables or disables m_narrow.
    setPanelWidth(kNarrowest);
}

QToolBar *TagPanel::addPage(const QString &caption)
{
    auto *bar = new QToolBar(this);
    bar->setIconSize(QSize(16, 16));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Zero spacing and a font at 85% of the default keep many buttons within the narrow bar.
    bar->setStyleSheet(QStringLiteral("QToolBar { spacing: 0px; padding: 0px; }"));
    QFont font = bar->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    bar->setFont(font);
    addTab(bar, caption);
    return bar;
}

QAction *TagPanel::addTag(QToolBar *page, int number, const QString &label)
{
    // entry can be null for a number QuickTags doesn't know; the label then serves as the tooltip.
    const QuickTags::Entry *entry = QuickTags::entry(number);
    // The action emits only its number; whoever receives tagRequested decides what to insert.
    QAction *action = page->addAction(label, this, [this, number] { emit tagRequested(number); });
    action->setToolTip(entry ? entry->hint : label);
    // widgetForAction returns the tool button the bar created for this action, which is stored
    // under TagSB<number> so that button(number) finds it.
    auto *button = qobject_cast<QToolButton *>(page->widgetForAction(action));
    const QString name = QStringLiteral("TagSB%1").arg(number);
    button->setObjectName(name);
    m_buttons.insert(name, button);
    fitButton(button);
    return action;
}

QToolButton *TagPanel::addDropDown(QToolBar *page, const QString &name, const QString &label,
                                   const QString &hint, QMenu *menu)
{
    // Unlike addTag, the action has no handler of its own: its menu is all it offers, and instant
    // popup opens that menu on a click.
    auto *action = new QAction(label, page);
    action->setToolTip(hint);
    action->setMenu(menu);
    page->addAction(action);
    auto *button = qobject_cast<QToolButton *>(page->widgetForAction(action));
    button->setObjectName(name);
    button->setPopupMode(QToolButton::InstantPopup);
    m_buttons.insert(name, button);
    fitButton(button);
    return button;
}

void TagPanel::buildTextPage()
{
    QToolBar *page = addPage(QStringLiteral("Текст"));
    addTag(page, 1, QStringLiteral("color"));
    addTag(page, 2, QStringLiteral("size"));
    // Tags 3, 4 and 5 get bold, italic and underlined fonts, so each label shows its own effect.
    for (const auto &[number, label] : {std::pair{3, "B"}, {4, "I"}, {5, "U"}}) {
        addTag(page, number, QString::fromLatin1(label));
        QFont font = button(number)->font();
        font.setBold(number == 3);
        font.setItalic(number == 4);
        font.setUnderline(number == 5);
        button(number)->setFont(font);
        // Refitted because the changed font changes the label's advance.
        fitButton(button(number));
    }
    const QColor ink = palette().color(QPalette::ButtonText);
    for (const auto &[number, side] :
         {std::pair{6, Qt::AlignLeft}, {7, Qt::AlignHCenter}, {8, Qt::AlignRight}, {9, Qt::AlignJustify}}) {
        // The caption from QuickTags is set as text, although the icon-only style below hides it.
        QAction *action = addTag(page, number, QuickTags::entry(number)->caption);
        action->setIcon(alignmentIcon(side, ink));
        button(number)->setToolButtonStyle(Qt::ToolButtonIconOnly);
        // Refitted because icon-only switches the width rule from the text to a fixed 22.
        fitButton(button(number));
    }
    addTag(page, 10, QStringLiteral("p"));
    addTag(page, 11, QStringLiteral("br"));
    addTag(page, 12, QStringLiteral("pre"));
    addTag(page, 13, QStringLiteral("hr"));
    addTag(page, 14, QStringLiteral("<!-->"));
    addTag(page, 15, QStringLiteral("sub"));
    addTag(page, 16, QStringLiteral("sup"));
    addTag(page, 44, QStringLiteral("nbsp"));

    auto *templates = new QMenu(this);
    const char *kinds[] = {"Стандартный документ", "Минимальная разметка", "Полная разметка"};
    // Kinds are 1-based: the first caption emits pageTemplateRequested(1).
    for (int kind = 1; kind <= 3; ++kind)
        templates->addAction(QString::fromUtf8(kinds[kind - 1]), this,
                             [this, kind] { emit pageTemplateRequested(kind); });
    addDropDown(page, QStringLiteral("TagSBTemplate"), QStringLiteral("html"),
                QStringLiteral("Шаблон страницы"), templates);
}

void TagPanel::buildLinkPage()
{
    QToolBar *page = addPage(QStringLiteral("Графика и ссылки"));
    addTag(page, 17, QStringLiteral("img"));
    addTag(page, 18, QStringLiteral("a href"));
    // The check box and the target combo are read back through linkHttp and linkTarget rather than
    // emitted.
    m_http = new QCheckBox(QStringLiteral("http://"), page);
    m_http->setObjectName(QStringLiteral("LinkHttp"));
    m_http->setChecked(true);
    page->addWidget(m_http);
    m_target = new QComboBox(page);
    m_target->setObjectName(QStringLiteral("LinkTarget"));
    m_target->setEditable(true);
    // An empty first item lets a link have no target.
    m_target->addItem(QString());
    m_target->addItems(QuickTags::linkTargets());
    m_target->setMinimumContentsLength(14);
    m_target->setToolTip(QStringLiteral("target"));
    page->addWidget(m_target);
    page->addSeparator();
    addTag(page, 19, QStringLiteral("#"));
    addTag(page, 20, QStringLiteral("name"));
    addTag(page, 21, QStringLiteral("mailto"));
}

void TagPanel::buildTablePage()
{
    QToolBar *page = addPage(QStringLiteral("Таблица и списки"));
    auto *gridMenu = new QMenu(this);
    // The grid sits inside the menu through a QWidgetAction, so the drop-down shows the picker
    // instead of a list.
    m_grid = new TableGridPicker(gridMenu);
    auto *gridAction = new QWidgetAction(gridMenu);
    gridAction->setDefaultWidget(m_grid);
    gridMenu->addAction(gridAction);
    // Each opening resets the mark to 1 × 1 and focuses the grid, so the arrow keys work at once.
    connect(gridMenu, &QMenu::aboutToShow, this, [this] {
        m_grid->mark(1, 1);
        m_grid->setFocus();
    });
    connect(m_grid, &TableGridPicker::chosen, this, [this, gridMenu](int rows, int columns) {
        // The menu is closed explicitly, because the choice comes from the grid's own signal
        // rather than from an action being triggered.
        gridMenu->close();
        emit tableGridChosen(rows, columns);
    });
    // Entry 22 supplies only the hint here; the chosen size goes out through tableGridChosen, not
    // tagRequested.
    addDropDown(page, QStringLiteral("TagSB22"), QStringLiteral("grid"), QuickTags::entry(22)->hint,
                gridMenu);
    addTag(page, 23, QStringLiteral("table"));
    addTag(page, 24, QStringLiteral("short"));
    addTag(page, 25, QStringLiteral("tr"));
    addTag(page, 26, QStringLiteral("td"));
    page->addSeparator();
    addTag(page, 27, QStringLiteral("ol"));
    addTag(page, 28, QStringLiteral("ul"));
    addTag(page, 29, QStringLiteral("li"));
}

void TagPanel::buildFormPage()
{
    QToolBar *page = addPage(QStringLiteral("Форма"));
    // Number 44 sits on the text page, so this list jumps from 43 to 45.
    const std::pair<int, const char *> labels[] = {
        {30, "form"},  {31, "text"}, {32, "pass"},   {33, "area"},  {34, "chk"},
        {35, "radio"}, {36, "hid"},  {37, "submit"}, {38, "reset"}, {39, "sel"},
        {40, "list"},  {41, "opt"},  {42, "file"},   {43, "img"},   {45, "fset"},
    };
    for (const auto &[number, label] : labels)
        addTag(page, number, QString::fromLatin1(label));
}

void TagPanel::buildScriptPage()
{
    QToolBar *page = addPage(QStringLiteral("JavaScript"));
    addTag(page, 46, QStringLiteral("noscript"));
    // These calls replace the tooltip that addTag took from QuickTags.
    addTag(page, 47, QStringLiteral("script"))
        ->setToolTip(QStringLiteral("Подготовить заголовок скрипта..."));
    addTag(page, 48, QStringLiteral("JS"))->setToolTip(QStringLiteral("Вставить JavaScript"));
    addTag(page, 49, QStringLiteral("VBS"))->setToolTip(QStringLiteral("Вставить VBScript"));
    addTag(page, 50, QStringLiteral("function"))->setToolTip(QStringLiteral("Вставить шаблон функции"));
    addTag(page, 51, QStringLiteral("write"))->setToolTip(QStringLiteral("Вставить document.write"));

    auto *syntax = new QMenu(this);
    const QList<ScriptSnippets::Named> &statements = ScriptSnippets::statements();
    for (int i = 0; i < statements.size(); ++i)
        syntax->addAction(statements[i].caption, this, [this, i] { emit statementRequested(i); });
    addDropDown(page, QStringLiteral("TagSB52"), QStringLiteral("Синтаксис"), QStringLiteral("Синтаксис"),
                syntax);

    auto *dialogs = new QMenu(this);
    const QList<ScriptSnippets::Named> &calls = ScriptSnippets::dialogs();
    for (int i = 0; i < calls.size(); ++i)
        dialogs->addAction(calls[i].caption, this, [this, i] { emit dialogRequested(i); });
    addDropDown(page, QStringLiteral("TagSB53"), QStringLiteral("Диалоги"), QStringLiteral("Диалоги"),
                dialogs);
    addTag(page, 54, QStringLiteral("open()"))->setToolTip(QStringLiteral("Вставить window.open()"));
    addTag(page, 55, QStringLiteral("rollover"))
        ->setToolTip(QStringLiteral("Вставить переключающуюся (rollower) картинку..."));
}

void TagPanel::buildOptionsMenu()
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("TagPanelMenu"));
    // Any toggle rereads all three states and emits the whole options set, not only the one that
    // changed.
    auto changed = [this] {
        m_options.closingParagraph = m_closingParagraph->isChecked();
        m_options.singleReplaces = m_singleReplaces->isChecked();
        m_options.alignDiv = m_alignDiv->isChecked();
        emit optionsChanged(m_options);
    };
    m_closingParagraph = m_menu->addAction(QStringLiteral("Закрывающий тег  </p>"));
    m_singleReplaces = m_menu->addAction(QStringLiteral("Одиночный тег заменяет выделенный блок"));
    m_menu->addSeparator();
    // The group makes the <div> and <p> choices exclusive; m_options has no field for <p>, since
    // alignDiv false means <p>.
    auto *alignment = new QActionGroup(m_menu);
    m_alignDiv = m_menu->addAction(QStringLiteral("Теги выравнивания через <div>"));
    m_alignP = m_menu->addAction(QStringLiteral("Теги выравнивания через <p>"));
    for (QAction *a : {m_closingParagraph, m_singleReplaces, m_alignDiv, m_alignP}) {
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, changed);
    }
    alignment->addAction(m_alignDiv);
    alignment->addAction(m_alignP);
    m_menu->addSeparator();
    m_menu->addAction(QStringLiteral("Увеличить панель +10 (растянуть)"), this, [this] {
        // The width is emitted after setPanelWidth has clamped it, so listeners get the width
        // actually applied.
        setPanelWidth(m_width + kWidthStep);
        emit panelWidthChanged(m_width);
    });
    m_narrow = m_menu->addAction(QStringLiteral("Уменьшить панель -10 (сжать)"), this, [this] {
        setPanelWidth(m_width - kWidthStep);
        emit panelWidthChanged(m_width);
    });
    // setOptions checks the actions without triggering them, so applying the defaults emits no
    // optionsChanged.
    setOptions(m_options);
}

void TagPanel::setOptions(const QuickTags::Options &options)
{
    m_options = options;
    m_closingParagraph->setChecked(options.closingParagraph);
    m_singleReplaces->setChecked(options.singleReplaces);
    m_alignDiv->setChecked(options.alignDiv);
    m_alignP->setChecked(!options.alignDiv);
}

void TagPanel::setPanelWidth(int width)
{
    // A stored width from an older or hand-edited settings file may be anything.
    m_width = std::clamp(width, 100, 4000);
    setFixedWidth(m_width);
    // Narrowing is offered only while the width is above kNarrowest.
    m_narrow->setEnabled(m_width > kNarrowest);
}

bool TagPanel::linkHttp() const
{
    return m_http->isChecked();
}

QString TagPanel::linkTarget() const
{
    return m_target->currentText();
}

QToolButton *TagPanel::button(int number) const
{
    // Tag buttons are stored by object name, so number n maps to TagSB<n>; a name that was never
    // registered gives null.
    return button(QStringLiteral("TagSB%1").arg(number));
}

QToolButton *TagPanel::button(const QString &name) const
{
    return m_buttons.value(name);
}

QMenu *TagPanel::optionsMenu()
{
    // Refreshed each time the menu is handed out, so the narrowing action matches the current
    // width.
    m_narrow->setEnabled(m_width > kNarrowest);
    return m_menu;
}

void TagPanel::contextMenuEvent(QContextMenuEvent *event)
{
    // Right-clicking anywhere on the panel opens the options menu at the cursor.
    optionsMenu()->exec(event->globalPos());
}
