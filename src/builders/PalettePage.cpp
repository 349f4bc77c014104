/*
 * Shows the palette tree as a drag-only QTreeWidget whose colour nodes carry swatch icons painted
 * on demand, and keeps a sample label in step with the node in view. Clicks and moves of the
 * current node go through showNode, which either shows the node's colour with showSample or resets
 * the label with clearSample. selectColor moves the current node with m_selecting set, so that
 * this path is skipped. Double clicks and the context menu only emit insertRequested with the
 * node's text, and the slot bar reads the sample colour through the callback set in the
 * constructor.
 */
#include "PalettePage.h"

#include "ColorHex.h"
#include "ColorSlotBar.h"

#include <QLabel>
#include <QIconEngine>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kSampleHeight = 30;

// The tree gives its dragged node as text of our own format, so the editor knows the drag
// and what a drop inserts.
class PaletteTreeWidget : public QTreeWidget
{
public:
    using QTreeWidget::QTreeWidget;

protected:
    // Only this format is offered, so the editor can recognise a drag from the palette by it
    // alone.
    QStringList mimeTypes() const override { return {PalettePage::dragFormat()}; }
    QMimeData *mimeData(const QList<QTreeWidgetItem *> &items) const override
    {
        // No data is given for a group or for several nodes at once, so only a single colour node
        // is dragged.
        if (items.size() != 1 || !PaletteTree::isColor(items.first()->text(0)))
            return nullptr;
        auto *data = new QMimeData;
        // The whole node text travels, name included, e.g. "#FF0000  Red", not just the code.
        data->setData(PalettePage::dragFormat(), items.first()->text(0).toUtf8());
        return data;
    }
};

// A palette holds hundreds of colours and few are seen at once: each swatch is drawn when shown.
class SwatchEngine : public QIconEngine
{
public:
    explicit SwatchEngine(const QColor &color) : m_color(color) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        // In every mode, so that the swatch keeps its true colour on the selected row too.
        const QRect box(rect.topLeft(), kSwatchSize.scaled(rect.size(), Qt::KeepAspectRatio));
        painter->fillRect(box, m_color);
        painter->setPen(QColor(0x80, 0x80, 0x80));
        // The box is shrunk by one pixel on the right and bottom because a one-pixel outline drawn
        // on the box itself would spill one pixel past it.
        painter->drawRect(box.adjusted(0, 0, -1, -1));
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // Reports the size paint fills, e.g. 16x12 for a requested 16x16, so views reserve no
        // empty rows.
        return kSwatchSize.scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        // The pixmap has exactly the painted size and a transparent start, so pixmap() and paint()
        // give the same picture.
        QPixmap pixmap(actualSize(size, mode, state));
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }

    // QIcon needs a copy of its engine when it detaches; the copy only needs the colour.
    QIconEngine *clone() const override { return new SwatchEngine(m_color); }

private:
    static constexpr QSize kSwatchSize{16, 12};
    QColor m_color;
};

QIcon swatch(const QColor &color)
{
    // QIcon takes ownership of the engine.
    return QIcon(new SwatchEngine(color));
}

} // namespace

QString PalettePage::dragFormat()
{
    return QStringLiteral("application/x-tessamark-palette-node");
}

QString PalettePage::noColorText()
{
    return QStringLiteral("Не выбран цвет");
}

PalettePage::PalettePage(const QList<PaletteTree::Node> &palettes, QWidget *parent)
    : QWidget(parent), m_palettes(palettes), m_tree(new PaletteTreeWidget(this)), m_sample(new QLabel(this)),
      m_slots(new ColorSlotBar(this))
{
    setObjectName(QStringLiteral("PalettePage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    m_tree->setObjectName(QStringLiteral("TreeViewColor"));
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setDragEnabled(true);
    m_tree->setDragDropMode(QAbstractItemView::DragOnly);
    // A drop copies the node's text; the tree never gives the node up.
    m_tree->setDefaultDropAction(Qt::CopyAction);
    // Without the custom policy customContextMenuRequested is never emitted.
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    fill(nullptr, m_palettes);
    layout->addWidget(m_tree, 1);

    m_sample->setObjectName(QStringLiteral("ColorSample"));
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setFixedHeight(kSampleHeight);
    // A long selection shown as the label must not widen the side panel.
    m_sample->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    layout->addWidget(m_sample);
    layout->addWidget(m_slots);
    // m_sampleColor starts empty, but the label's text is not yet noColorText, so this call passes
    // clearSample's early return and sets the label.
    clearSample();

    // The slot bar asks for the sample colour when it needs it, so it sees whatever the sample
    // shows at that moment; it is a child of the page and dies with it.
    m_slots->setSampleSource([this] { return m_sampleColor; });

    // Clicking the node that is already current emits no currentItemChanged, so this brings its
    // colour back after showSample was called from elsewhere.
    connect(m_tree, &QTreeWidget::itemClicked, this, &PalettePage::showNode);
    // Keys, type-ahead and clicks all move the current node.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        // While selectColor moves the tree the sample must keep the author's colour, so the move
        // is ignored here.
        if (!m_selecting)
            showNode(item);
    });
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        // A double click on a group only does the tree's own expanding; a colour node asks for its
        // plain code.
        if (PaletteTree::isColor(item->text(0)))
            emit insertRequested(PaletteTree::Insert::Code, item->text(0));
    });
    connect(m_tree, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        // exec blocks until the menu closes; the menu is deleted right after so that a new one
        // made on each request does not pile up under the page.
        QMenu *menu = createTreeMenu();
        menu->exec(m_tree->viewport()->mapToGlobal(pos));
        delete menu;
    });
}

// Mirrors the node list recursively: a null parent puts the items at the tree's top level.
void PalettePage::fill(QTreeWidgetItem *parent, const QList<PaletteTree::Node> &nodes)
{
    for (const PaletteTree::Node &node : nodes) {
        auto *item =
            parent ? new QTreeWidgetItem(parent, {node.text}) : new QTreeWidgetItem(m_tree, {node.text});
        if (PaletteTree::isColor(node.text))
            item->setIcon(0, swatch(HexToColor(QStringView(node.text).mid(1, 6)).value_or(Qt::black)));
        fill(item, node.children);
    }
}

void PalettePage::showNode(QTreeWidgetItem *item)
{
    // A null item (no current node) is treated like a group and clears the sample.
    const QString text = item ? item->text(0) : QString();
    if (!PaletteTree::isColor(text)) {
        clearSample();
        return;
    }
    // The label is the code alone: "#FF0000  Red" shows "#FF0000". If the code does not convert,
    // the sample stays as it was.
    if (const std::optional<QColor> color = HexToColor(QStringView(text).mid(1, 6)))
        showSample(*color, text.left(7));
}

void PalettePage::showSample(const QColor &color, const QString &label)
{
    // Ctrl held over the editor repeats this with every mouse move; a new style sheet costs a repolish.
    if (m_sampleColor == color && m_sample->text() == label)
        return;
    m_sampleColor = color;
    m_sample->setText(label);
    // The text takes a colour chosen to stand out against the background, and the border uses the
    // palette's Mid colour.
    m_sample->setStyleSheet(
        QStringLiteral("QLabel { background-color: %1; color: %2; border: 1px solid %3; }")
            .arg(color.name(), ColorHex::contrastingText(color).name(),
                 palette().color(QPalette::Mid).name()));
}

void PalettePage::clearSample()
{
    // Same guard as in showSample: nothing to do when the sample already shows no colour.
    if (!m_sampleColor && m_sample->text() == noColorText())
        return;
    m_sampleColor.reset();
    m_sample->setText(noColorText());
    m_sample->setStyleSheet(
        QStringLiteral("QLabel { background-color: %1; color: black; border: 1px solid %2; }")
            .arg(palette().color(QPalette::Button).name(), palette().color(QPalette::Mid).name()));
}

QString PalettePage::sampleText() const
{
    return m_sample->text();
}

bool PalettePage::selectColor(const QString &selection)
{
    // The path holds child indices from the top level down. Since fill built the tree from
    // m_palettes, it leads to the matching item.
    const QList<int> path = PaletteTree::find(m_palettes, selection);
    if (path.isEmpty())
        return false;
    QTreeWidgetItem *item = m_tree->topLevelItem(path.first());
    // topLevelItem and child give null for an index out of range, which ends the walk and fails
    // the call.
    for (int i = 1; item && i < path.size(); ++i)
        item = item->child(path[i]);
    if (!item)
        return false;
    // setCurrentItem emits currentItemChanged at once; the flag makes that handler leave the
    // sample alone.
    m_selecting = true;
    m_tree->setCurrentItem(item);
    m_selecting = false;
    // Centring puts the found node in view even when it sits deep in a long palette.
    m_tree->scrollToItem(item, QAbstractItemView::PositionAtCenter);
    m_tree->setFocus();
    return true;
}

QMenu *PalettePage::createTreeMenu()
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PaletteTreeMenu"));
    QTreeWidgetItem *item = m_tree->currentItem();
    const QString text = item ? item->text(0) : QString();
    // The text is taken when the menu is built, so the actions insert this node even if the
    // current node changes later.
    const bool color = PaletteTree::isColor(text);
    for (const PaletteTree::InsertItem &insert : PaletteTree::insertItems()) {
        const PaletteTree::Insert kind = insert.kind;
        // With the page as context, the connection ends if the page goes before the menu.
        menu->addAction(insert.caption, this, [this, kind, text] { emit insertRequested(kind, text); })
            ->setEnabled(color);
    }
    menu->addSeparator();
    // A disabled action cannot fire, so the captured item pointer is only used when the item
    // exists and is a group.
    const bool group = item && !color;
    menu->addAction(QStringLiteral("Свернуть узел"), this, [item] { item->setExpanded(false); })
        ->setEnabled(group);
    menu->addAction(QStringLiteral("Развернуть узел"), this, [item] { item->setExpanded(true); })
        ->setEnabled(group);
    return menu;
}
