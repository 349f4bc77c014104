#include "SlotsPage.h"

#include "InsertSlots.h"

#include <QComboBox>
#include <QGridLayout>
#include <QVBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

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
        box->setMinimumContentsLength(20);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        grid->addWidget(new QLabel(label, this), row, 0);
        grid->addWidget(box, row, 1);
        QToolButton *insert = button(hint, QStringLiteral("go-next"), this);
        grid->addWidget(insert, row, 2);
        const int slot = row + 1;
        connect(insert, &QToolButton::clicked, this, [this, slot] { emit insertRequested(slot); });
        return box;
    };
    m_slot1 = comboRow(0, QStringLiteral("Слот 1"), QStringLiteral("Вставка содержимого первого слота"));
    m_slot2 = comboRow(1, QStringLiteral("Слот 2"), QStringLiteral("Вставка содержимого второго слота"));
    m_slot1->setObjectName(QStringLiteral("Slot1"));
    m_slot2->setObjectName(QStringLiteral("Slot2"));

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
    m_count = new QLineEdit(QStringLiteral("1"), slot3Buttons);
    m_count->setObjectName(QStringLiteral("Slot3Count"));
    m_count->setMaximumWidth(48);
    column->addWidget(m_count);
    column->addStretch(1);
    grid->addWidget(slot3Buttons, 2, 2);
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
    grid->addWidget(tools, 0, 3, 3, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
}

QToolButton *SlotsPage::button(const QString &hint, const QString &icon, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setToolTip(hint);
    b->setAccessibleName(hint);
    b->setIcon(QIcon::fromTheme(icon));
    if (b->icon().isNull())
        b->setText(hint.left(1));
    b->setAutoRaise(true);
    return b;
}

QComboBox *SlotsPage::combo(int slot) const
{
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
    return slot == 1 || slot == 2 ? m_history[slot - 1] : QStringList();
}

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
    InsertSlots::remember(m_history[slot - 1], slotText(slot));
    showHistory(slot);
}

void SlotsPage::addSelection(int slot, const QString &selection)
{
    rememberText(slot);
    setSlotText(slot, selection);
}

void SlotsPage::clearAll()
{
    for (int slot : {1, 2}) {
        m_history[slot - 1].clear();
        combo(slot)->clear();
        combo(slot)->setEditText(QString());
    }
    m_slot3->clear();
    m_count->setText(QStringLiteral("1"));
}

void SlotsPage::exchange()
{
    const QString first = slotText(1);
    setSlotText(1, slotText(2));
    setSlotText(2, first);
}

void SlotsPage::toggleWrap()
{
    const bool wrap = !slot3Wraps();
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
