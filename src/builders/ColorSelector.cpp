/*
 * A tool button whose drop-down menu holds a single widget panel: a top entry, a grid of 40 swatch
 * buttons, and a button that opens the colour dialog. Every pick goes through choose, which closes
 * the popup, stores and shows the colour, and then emits colorChosen. setColor only stores and
 * shows. With TopEntry::NoColor the field starts empty (an invalid colour) and the top entry
 * clears it; otherwise the top entry picks black.
 */
#include "ColorSelector.h"

#include "ColorHex.h"
#include "Prompter.h"

#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QWidgetAction>

namespace {

constexpr int kColumns = 8;
constexpr int kSwatch = 18;

QIcon swatch(const QColor &color, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    painter.setPen(Qt::gray);
    painter.drawRect(0, 0, size - 1, size - 1);
    return QIcon(pixmap);
}

} // namespace

const QList<QColor> &ColorSelector::standardColors()
{
    // The list is built once, on the first call. Every table entry is six hex digits, so
    // HexToColor returns a colour for each one.
    static const QList<QColor> colors = [] {
        static const char *const kHex[] = {
            "000000", "993300", "333300", "003300", "003366", "000080", "333335", "333333",
            "800000", "FF6600", "808000", "008000", "008080", "0000FF", "666699", "808080",
            "FF0000", "FF9900", "99CC00", "339966", "33CCCC", "3366FF", "800080", "999999",
            "FF00FF", "FFCC00", "FFFF00", "00FF00", "00FFFF", "00CCFF", "993366", "C0C0C0",
            "FF99CC", "FFCC99", "FFFF99", "CCFFCC", "CCFFFF", "99CCFF", "CC99FF", "FFFFFF"};
        QList<QColor> list;
        for (const char *hex : kHex)
            list << *HexToColor(QString::fromLatin1(hex));
        return list;
    }();
    return colors;
}

ColorSelector::ColorSelector(Prompter &prompter, QWidget *parent, TopEntry top)
    : QToolButton(parent), m_prompter(prompter), m_popup(new QMenu(this))
{
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setMenu(m_popup);

    auto *panel = new QWidget;
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(2);
    const bool noColor = top == TopEntry::NoColor;
    // m_color starts as black. It is reset to invalid before updateFace runs, so an empty field
    // shows "Без цвета" from the start.
    if (noColor)
        m_color = QColor();
    auto *byDefault = new QPushButton(noColor ? QStringLiteral("Без цвета") : QStringLiteral("По умолчанию"));
    byDefault->setObjectName(QStringLiteral("ColorDefault"));
    byDefault->setFlat(true);
    connect(byDefault, &QPushButton::clicked, this,
            [this, noColor] { choose(noColor ? QColor() : QColor(Qt::black)); });
    grid->addWidget(byDefault, 0, 0, 1, kColumns);
    const QList<QColor> &colors = standardColors();
    for (int i = 0; i < colors.size(); ++i) {
        auto *button = new QToolButton;
        button->setObjectName(QStringLiteral("Color%1").arg(i, 2, 10, QLatin1Char('0')));
        button->setIcon(swatch(colors[i], kSwatch));
        button->setIconSize(QSize(kSwatch, kSwatch));
        button->setAutoRaise(true);
        button->setToolTip(u'#' + ColorToHex(colors[i]));
        connect(button, &QToolButton::clicked, this, [this, color = colors[i]] { choose(color); });
        // Row 0 holds the top entry, so swatch i goes to row 1 + i / 8 and column i % 8. Swatch 9,
        // for example, lands at row 2, column 1.
        grid->addWidget(button, 1 + i / kColumns, i % kColumns);
    }
    auto *more = new QPushButton(QStringLiteral("Еще больше цветов..."));
    more->setObjectName(QStringLiteral("ColorMore"));
    more->setFlat(true);
    connect(more, &QPushButton::clicked, this, &ColorSelector::chooseMore);
    // This is the row after the last swatch row, rounded up for a partial row. With 40 colours it
    // is 1 + 47 / 8 = 6.
    grid->addWidget(more, 1 + int(colors.size() + kColumns - 1) / kColumns, 0, 1, kColumns);

    // The whole panel becomes one menu item, and the action is owned by the popup.
    auto *action = new QWidgetAction(m_popup);
    action->setDefaultWidget(panel);
    m_popup->addAction(action);
    updateFace();
}

void ColorSelector::setColor(const QColor &color)
{
    m_color = color;
    updateFace();
}

void ColorSelector::choose(const QColor &color)
{
    // The popup is closed before the colour is stored and announced, so handlers of colorChosen
    // run with the menu already gone.
    m_popup->close();
    setColor(color);
    emit colorChosen(color);
}

void ColorSelector::chooseMore()
{
    m_popup->close();
    // The dialog starts from the current colour, or from white when the field holds none. If it
    // returns no colour, nothing changes and nothing is emitted.
    if (const std::optional<QColor> color = m_prompter.color(m_color.isValid() ? m_color : QColor(Qt::white)))
        choose(*color);
}

void ColorSelector::updateFace()
{
    // An invalid colour means "no colour": the button shows no swatch, only the label.
    if (!m_color.isValid()) {
        setIcon(QIcon());
        setText(QStringLiteral("Без цвета"));
        return;
    }
    setIcon(swatch(m_color, kSwatch));
    // The face text is upper case, "#RRGGBB", while insertText writes lower case.
    setText(u'#' + ColorToHex(m_color));
}
