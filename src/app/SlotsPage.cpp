/*
 * Builds the slots panel: two editable combos for slots 1 and 2 with their histories, a text box
 * for slot 3 with repeat controls, a column of clear, swap and wrap buttons, a date menu that
 * fills slot 1, and a row for national alphabet symbols. The page holds no editor. It emits
 * insertRequested, symbolClicked and the alphabet signals, and its owner reads slotText, repeat,
 * count and the toggles back. Slots are numbered 1-3, and the text methods ignore any other
 * number.
 */
#include "SlotsPage.h"

#include "DateTexts.h"
#include "InsertSlots.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Button and menu texts take "&" for a shortcut letter; the texts of files and dates mean it.
QString plainText(QString text)
{
    // Doubles each & so it shows as a literal character: "a&b" becomes "a&&b" and displays as a&b.
    return text.replace(u'&', QLatin1String("&&"));
}

} // namespace

SlotsPage::SlotsPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SlotsPage"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);

    auto comboRow = [this, grid](int row, const QString &label, const QString &hint) {
        auto *box = new QComboBox(this);
        box->setEditable(true);
        // The history is ours: pressing Enter must not add lines behind its back.
        box->setInsertPolicy(QComboBox::NoInsert);
        // The width is set by 20 characters of content, not by the text, so long history lines do
        // not widen the panel.
        box->setMinimumContentsLength(20);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        grid->addWidget(new QLabel(label, this), row, 0);
        grid->addWidget(box, row, 1);
        QToolButton *insert = button(hint, QStringLiteral("go-next"), this);
        grid->addWidget(insert, row, 2, Qt::AlignLeft);
        // Row 0 is slot 1 and row 1 is slot 2, and the insert button emits that number.
        const int slot = row + 1;
        connect(insert, &QToolButton::clicked, this, [this, slot] { emit insertRequested(slot); });
        return box;
    };
    m_slot1 = comboRow(0, QStringLiteral("Слот 1"), QStringLiteral("Вставка содержимого первого слота"));
    m_slot2 = comboRow(1, QStringLiteral("Слот 2"), QStringLiteral("Вставка содержимого второго слота"));
    m_slot1->setObjectName(QStringLiteral("Slot1"));
    m_slot2->setObjectName(QStringLiteral("Slot2"));
    buildDateMenu();
    QToolButton *dates =
        button(QStringLiteral("Выбор формата даты..."), QStringLiteral("x-office-calendar"), this);
    dates->setObjectName(QStringLiteral("DateFormats"));
    // Pops up at the mouse; the captions are filled just before it shows, through aboutToShow.
    connect(dates, &QToolButton::clicked, this, [this] { m_dateMenu->popup(QCursor::pos()); });
    // Beside slot 1's insert button, in the column of slot 3's buttons.
    grid->addWidget(dates, 0, 2, Qt::AlignRight);

    grid->addWidget(new QLabel(QStringLiteral("Слот 3"), this), 2, 0, Qt::AlignTop);
    m_slot3 = new QPlainTextEdit(this);
    m_slot3->setObjectName(QStringLiteral("Slot3"));
    // Slot 3 starts wrapped, with only the vertical scroll bar.
    m_slot3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_slot3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->addWidget(m_slot3, 2, 1);
    auto *slot3Buttons = new QWidget(this);
    auto *column = new QVBoxLayout(slot3Buttons);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    QToolButton *insert3 = button(QStringLiteral("Вставка содержимого третьего слота"), QStringLiteral("go-next"),
                                  slot3Buttons);
    connect(insert3, &QToolButton::clicked, this, [this] { emit insertRequested(3); });
    column->addWidget(insert3);
    m_repeat = button(QStringLiteral("Включение множественной вставки слота 3"), QStringLiteral("edit-copy"),
                      slot3Buttons);
    m_repeat->setCheckable(true);
    column->addWidget(m_repeat);
    m_newLine = button(QStringLiteral("Вставка с новой строки или в строке"), QStringLiteral("format-justify-left"),
                       slot3Buttons);
    m_newLine->setCheckable(true);
    column->addWidget(m_newLine);
    // The count stays text here and is parsed by whoever reads count(). It starts at "1", and
    // clearAll puts it back to "1".
    m_count = new QLineEdit(QStringLiteral("1"), slot3Buttons);
    m_count->setObjectName(QStringLiteral("Slot3Count"));
    m_count->setMaximumWidth(48);
    column->addWidget(m_count);
    column->addStretch(1);
    grid->addWidget(slot3Buttons, 2, 2);
    // The new-line toggle and the count matter only when repeating, so they are disabled
    // otherwise. The call with false sets the first state, because no toggle fires at
    // construction.
    auto followRepeat = [this](bool on) {
        m_newLine->setEnabled(on);
        m_count->setEnabled(on);
    };
    connect(m_repeat, &QToolButton::toggled, this, followRepeat);
    followRepeat(false);

    auto *tools = new QWidget(this);
    auto *row = new QVBoxLayout(tools);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    QToolButton *clear = button(QStringLiteral("Очистить все слоты"), QStringLiteral("edit-clear"), tools);
    connect(clear, &QToolButton::clicked, this, &SlotsPage::clearAll);
    QToolButton *swap = button(QStringLiteral("Обменять местами содержимое 1 и 2 слота"),
                               QStringLiteral("view-refresh"), tools);
    connect(swap, &QToolButton::clicked, this, &SlotsPage::exchange);
    QToolButton *wrap = button(QStringLiteral("Вкл\\Выкл перенос строк в третьем слоте"),
                               QStringLiteral("format-justify-fill"), tools);
    connect(wrap, &QToolButton::clicked, this, &SlotsPage::toggleWrap);
    for (QToolButton *b : {clear, swap, wrap})
        row->addWidget(b);
    row->addStretch(1);
    // The tool column spans rows 0-2 in column 3, beside all three slots.
    grid->addWidget(tools, 0, 3, 3, 1);
    grid->addWidget(buildAlphabetRow(), 3, 0, 1, 4);
    // The combo column and slot 3's row take the extra space, so the combos widen and slot 3 grows
    // in height.
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
}

void SlotsPage::buildDateMenu()
{
    m_dateMenu = new QMenu(this);
    m_dateMenu->setObjectName(QStringLiteral("DateMenu"));
    m_dateComment = m_dateMenu->addAction(QStringLiteral("Вставить в комментарий"));
    m_dateComment->setCheckable(true);
    m_dateMenu->addSeparator();
    // One item for each date pattern. Their captions stay empty until the menu first opens.
    for (int i = 0; i < DateTexts::patterns().size(); ++i) {
        QAction *item = m_dateMenu->addAction(QString());
        connect(item, &QAction::triggered, this, [this, item] {
            // data holds the caption with & unescaped, while the item text is escaped, so the slot
            // gets the real date text. The comment box's state is read at the moment of the click.
            setSlotText(1, DateTexts::slotText(item->data().toString(), m_dateComment->isChecked()));
        });
        m_dateItems << item;
    }
    connect(m_dateMenu, &QMenu::aboutToShow, this, &SlotsPage::captionDates);
}

void SlotsPage::captionDates()
{
    // Read from the current time on each opening, so a caption never shows an old date. value(i)
    // gives an empty caption if there are fewer captions than items.
    const QStringList captions = DateTexts::captions(QDateTime::currentDateTime(), QLocale());
    for (int i = 0; i < m_dateItems.size(); ++i) {
        m_dateItems[i]->setData(captions.value(i));
        m_dateItems[i]->setText(plainText(captions.value(i)));
    }
}

QWidget *SlotsPage::buildAlphabetRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->setSpacing(6);
    m_alphabet = new QToolButton(row);
    m_alphabet->setObjectName(QStringLiteral("AlphaSlot"));
    m_alphabet->setText(QStringLiteral("Символы национальных алфавитов"));
    m_alphabet->setToolTip(m_alphabet->text());
    m_alphabet->setIcon(QIcon::fromTheme(QStringLiteral("accessories-character-map")));
    m_alphabet->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_alphabet->setCheckable(true);
    connect(m_alphabet, &QToolButton::toggled, this, &SlotsPage::alphabetToggled);
    layout->addWidget(m_alphabet);

    m_symbolSets = new QComboBox(row);
    m_symbolSets->setObjectName(QStringLiteral("SymbolSets"));
    m_symbolSets->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(m_symbolSets, &QComboBox::activated, this, &SlotsPage::symbolSetChosen);
    layout->addWidget(m_symbolSets);

    m_upperCase = new QCheckBox(QStringLiteral("Верхний регистр"), row);
    m_upperCase->setObjectName(QStringLiteral("AlphaRegistr"));
    connect(m_upperCase, &QCheckBox::toggled, this, &SlotsPage::upperCaseToggled);
    layout->addWidget(m_upperCase);

    m_symbolBar = new QToolBar(row);
    m_symbolBar->setObjectName(QStringLiteral("SymbolBar"));
    m_symbolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_symbolBar->setIconSize(QSize(16, 16));
    layout->addWidget(m_symbolBar, 1);
    // The row keeps the height of a bar with buttons whether the bar shows or not, so slot 3 does
    // not jump as the toggle flips.
    QAction *probe = m_symbolBar->addAction(QStringLiteral("Ä"));
    m_symbolBar->setMinimumHeight(m_symbolBar->sizeHint().height());
    delete probe;
    QSizePolicy keep = m_symbolBar->sizePolicy();
    // Together with the minimum height, this keeps the bar's space while it is hidden.
    keep.setRetainSizeWhenHidden(true);
    m_symbolBar->setSizePolicy(keep);
    // Starts hidden, with the set combo and the upper case box disabled.
    showAlphabet(false);
    return row;
}

QToolButton *SlotsPage::button(const QString &hint, const QString &icon, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setToolTip(hint);
    b->setAccessibleName(hint);
    b->setIcon(QIcon::fromTheme(icon));
    // With no theme icon, the first letter of the hint stands in, so the button is still visible.
    if (b->icon().isNull())
        b->setText(hint.left(1));
    b->setAutoRaise(true);
    return b;
}

QComboBox *SlotsPage::combo(int slot) const
{
    // Any number other than 1 gives slot 2's combo, so callers check for 1 or 2 first, as
    // slotText, setSlotText and rememberText do.
    return slot == 1 ? m_slot1 : m_slot2;
}

QString SlotsPage::slotText(int slot) const
{
    if (slot == 3)
        return m_slot3->toPlainText();
    return slot == 1 || slot == 2 ? combo(slot)->currentText() : QString();
}

void SlotsPage::setSlotText(int slot, const QString &text)
{
    if (slot == 3)
        m_slot3->setPlainText(text);
    else if (slot == 1 || slot == 2)
        combo(slot)->setEditText(text);
}

QStringList SlotsPage::history(int slot) const
{
    // Slot 3 and any other number have no history and give an empty list.
    return slot == 1 || slot == 2 ? m_history[slot - 1] : QStringList();
}

// clear() also wipes the edit text, so the current text is saved first and put back after the list
// is refilled.
void SlotsPage::showHistory(int slot)
{
    QComboBox *box = combo(slot);
    const QString text = box->currentText();
    box->clear();
    box->addItems(m_history[slot - 1]);
    box->setEditText(text);
}

void SlotsPage::rememberText(int slot)
{
    if (slot != 1 && slot != 2)
        return;
    // InsertSlots::remember updates the slot's history list with its current text, and the combo's
    // drop-down list is then refilled from it.
    InsertSlots::remember(m_history[slot - 1], slotText(slot));
    showHistory(slot);
}

void SlotsPage::addSelection(int slot, const QString &selection)
{
    // The order matters: the old text goes to the history before the selection replaces it. If
    // slot 1 holds "x" and the selection is "y", the history gets "x" and the slot shows "y".
    rememberText(slot);
    setSlotText(slot, selection);
}

void SlotsPage::clearAll()
{
    for (int slot : {1, 2}) {
        m_history[slot - 1].clear();
        combo(slot)->clear();
        // Set to empty explicitly after clear(), so the edit field is empty along with the list.
        combo(slot)->setEditText(QString());
    }
    m_slot3->clear();
    m_count->setText(QStringLiteral("1"));
}

void SlotsPage::exchange()
{
    // Slot 1's text is kept aside, because setting slot 1 first would lose it.
    const QString first = slotText(1);
    setSlotText(1, slotText(2));
    setSlotText(2, first);
}

void SlotsPage::toggleWrap()
{
    const bool wrap = !slot3Wraps();
    // Flips the current mode; the horizontal scroll bar follows, hidden while wrapping and always
    // shown while not.
    m_slot3->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    m_slot3->setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
}

bool SlotsPage::slot3Wraps() const
{
    return m_slot3->lineWrapMode() != QPlainTextEdit::NoWrap;
}

bool SlotsPage::repeat() const
{
    return m_repeat->isChecked();
}

void SlotsPage::setRepeat(bool on)
{
    m_repeat->setChecked(on);
}

bool SlotsPage::newLine() const
{
    return m_newLine->isChecked();
}

void SlotsPage::setNewLine(bool on)
{
    m_newLine->setChecked(on);
}

QString SlotsPage::count() const
{
    return m_count->text();
}

void SlotsPage::setCount(const QString &count)
{
    m_count->setText(count);
}

bool SlotsPage::alphabetOn() const
{
    return m_alphabet->isChecked();
}

void SlotsPage::setAlphabetOn(bool on)
{
    m_alphabet->setChecked(on);
}

void SlotsPage::showAlphabet(bool on)
{
    m_symbolBar->setVisible(on);
    m_symbolSets->setEnabled(on);
    // Turning off disables the upper case box, but turning on does not enable it; applySymbolSet
    // decides that from the chosen set.
    if (!on)
        m_upperCase->setEnabled(false);
}

void SlotsPage::setSymbolSetNames(const QStringList &names)
{
    m_symbolSets->clear();
    m_symbolSets->addItems(names);
}

int SlotsPage::currentSymbolSet() const
{
    return m_symbolSets->currentIndex();
}

void SlotsPage::setCurrentSymbolSet(int index)
{
    m_symbolSets->setCurrentIndex(index);
    // Emits by hand because the combo's activated signal, which the page connects, fires only when
    // the user picks an item.
    emit symbolSetChosen(m_symbolSets->currentIndex());
}

void SlotsPage::setSymbols(const QList<SymbolSets::Symbol> &symbols)
{
    // The old actions are collected before the bar is cleared, so they can be deleted after it.
    const QList<QAction *> old = m_symbolBar->actions();
    m_symbolBar->clear();
    qDeleteAll(old);
    for (int i = 0; i < symbols.size(); ++i) {
        // The symbol pictures of the set files have no list here: the caption is the face.
        QAction *a = m_symbolBar->addAction(plainText(SymbolSets::buttonText(symbols[i])));
        a->setObjectName(QStringLiteral("Symbol%1").arg(i));
        a->setToolTip(symbols[i].hint);
        // Each button carries its index in symbols, which is also the index into the owner's
        // symbol list.
        connect(a, &QAction::triggered, this, [this, i] { emit symbolClicked(i); });
    }
}

bool SlotsPage::upperCaseEnabled() const
{
    // The enabled state doubles as "the current set has two cases", which the insertion reads
    // together with the check.
    return m_upperCase->isEnabled();
}

void SlotsPage::setUpperCaseEnabled(bool enabled)
{
    m_upperCase->setEnabled(enabled);
}

bool SlotsPage::upperCase() const
{
    return m_upperCase->isChecked();
}

void SlotsPage::setUpperCase(bool on)
{
    m_upperCase->setChecked(on);
}
