/*
 * A row of nine slot buttons followed by save and load buttons. m_colors holds each slot's colour,
 * or nullopt when the slot is empty. Every change goes through setSlotColor or clearSlot, and both
 * repaint the button through paintSlot. Clicks and menu actions turn an empty slot into the
 * palette's current button colour through effectiveColor. Anything needing the document, the
 * dialog or a file is asked for by signal. The two callbacks set by setSelectionTest and
 * setSampleSource are called each time a menu is built.
 */
#include "ColorSlotBar.h"

#include "ColorHex.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QToolButton>

namespace {

constexpr int kSlotSize = 22;

// When the icon theme has no such icon, a short text label takes its place, so the button is never
// blank.
QToolButton *toolButton(QWidget *parent, const QString &icon, const QString &fallback, const QString &hint)
{
    auto *button = new QToolButton(parent);
    button->setIcon(QIcon::fromTheme(icon));
    if (button->icon().isNull())
        button->setText(fallback);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    return button;
}

} // namespace

ColorSlotBar::ColorSlotBar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ColorSlots"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    for (int slot = 1; slot <= ColorSet::kSlotCount; ++slot) {
        auto *button = new QToolButton(this);
        button->setObjectName(QStringLiteral("ColorSlot%1").arg(slot));
        button->setFixedSize(kSlotSize, kSlotSize);
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(button, &QToolButton::clicked, this,
                [this, slot] { emit insertRequested(ColorHex::insertText(effectiveColor(slot))); });
        connect(button, &QWidget::customContextMenuRequested, this, [this, slot, button](const QPoint &pos) {
            // The menu is built anew on each request, so its enabled states match the current
            // selection and sample. exec blocks until the menu closes, and the menu is deleted
            // afterwards.
            QMenu *menu = createSlotMenu(slot);
            menu->exec(button->mapToGlobal(pos));
            delete menu;
        });
        // m_buttons must be filled before paintSlot runs, because paintSlot reads the button from
        // it.
        m_buttons[slot - 1] = button;
        row->addWidget(button);
        paintSlot(slot);
    }
    row->addStretch(1);
    QToolButton *save = toolButton(this, QStringLiteral("document-save"), QStringLiteral("S"),
                                   QStringLiteral("Сохранить текщий цветовой набор..."));
    save->setObjectName(QStringLiteral("SaveColorSet"));
    connect(save, &QToolButton::clicked, this, &ColorSlotBar::saveRequested);
    row->addWidget(save);
    QToolButton *load = toolButton(this, QStringLiteral("document-open"), QStringLiteral("L"),
                                   QStringLiteral("Загрузить цветовой набор..."));
    load->setObjectName(QStringLiteral("LoadColorSet"));
    connect(load, &QToolButton::clicked, this, &ColorSlotBar::loadRequested);
    row->addWidget(load);
}

QToolButton *ColorSlotBar::slotButton(int slot) const
{
    // This returns nullptr outside 1 to 9, whereas the colour accessors use at(), which throws
    // std::out_of_range there.
    return slot >= 1 && slot <= ColorSet::kSlotCount ? m_buttons[slot - 1] : nullptr;
}

std::optional<QColor> ColorSlotBar::slotColor(int slot) const
{
    return m_colors.at(slot - 1);
}

QColor ColorSlotBar::buttonFace() const
{
    // The colour is read from the palette at call time, so it follows palette changes.
    return palette().color(QPalette::Button);
}

QColor ColorSlotBar::effectiveColor(int slot) const
{
    return slotColor(slot).value_or(buttonFace());
}

void ColorSlotBar::setSlotColor(int slot, const QColor &color)
{
    m_colors.at(slot - 1) = color;
    paintSlot(slot);
}

void ColorSlotBar::clearSlot(int slot)
{
    m_colors.at(slot - 1).reset();
    paintSlot(slot);
}

ColorSet::Colors ColorSlotBar::colors() const
{
    return m_colors;
}

void ColorSlotBar::setColors(const ColorSet::Colors &colors)
{
    for (int slot = 1; slot <= ColorSet::kSlotCount; ++slot)
        setSlotColor(slot, colors[slot - 1].value_or(buttonFace()));
}

void ColorSlotBar::paintSlot(int slot)
{
    QToolButton *button = m_buttons[slot - 1];
    const std::optional<QColor> color = m_colors[slot - 1];
    // An empty slot gets no tooltip, and its face falls back to the button colour.
    button->setToolTip(color ? u'#' + ColorToHex(*color) : QString());
    // A style sheet paints the face the same way in every widget style.
    button->setStyleSheet(
        QStringLiteral("QToolButton { background-color: %1; border: 1px solid %2; }")
            .arg(color.value_or(buttonFace()).name(), palette().color(QPalette::Mid).name()));
}

void ColorSlotBar::setSelectionTest(std::function<bool()> test)
{
    m_selectionTest = std::move(test);
}

void ColorSlotBar::setSampleSource(std::function<std::optional<QColor>()> source)
{
    m_sampleSource = std::move(source);
}

QMenu *ColorSlotBar::createSlotMenu(int slot)
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("ColorSlotMenu"));
    menu->addAction(QStringLiteral("Вставить цвет в редактор"), this,
                    [this, slot] { emit insertRequested(ColorHex::insertText(effectiveColor(slot))); });
    menu->addAction(QStringLiteral("Вставить цвет в буфер обмена"), this, [this, slot] {
        QApplication::clipboard()->setText(ColorHex::insertText(effectiveColor(slot)));
    });
    menu->addSeparator();
    QAction *fromEditor = menu->addAction(QStringLiteral("Взять выделенный цвет из редактора"), this,
                                          [this, slot] { emit takeSelectionRequested(slot); });
    // The action is disabled when no test was set or when the test returns false.
    fromEditor->setEnabled(m_selectionTest && m_selectionTest());
    // The sample is taken once, when the menu is built. The action applies that colour, and since
    // it is enabled only when there is a value, the dereference runs only then.
    const std::optional<QColor> sample = m_sampleSource ? m_sampleSource() : std::nullopt;
    QAction *fromPalette = menu->addAction(QStringLiteral("Взять выбранный цвет из палитры"), this,
                                           [this, slot, sample] { setSlotColor(slot, *sample); });
    fromPalette->setEnabled(sample.has_value());
    menu->addAction(QStringLiteral("Взять цвет из диалога..."), this,
                    [this, slot] { emit dialogColorRequested(slot); });
    menu->addSeparator();
    // The slot returns to nullopt, so it shows and inserts the button face again.
    menu->addAction(QStringLiteral("Очистить цвет"), this, [this, slot] { clearSlot(slot); });
    return menu;
}
