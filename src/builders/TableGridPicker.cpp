/*
 * A custom widget that paints a kMaxCells-square grid with a size label underneath, and keeps the
 * marked rows × columns area in m_rows and m_columns. Mouse movement and the arrow keys only mark
 * a size, through mark(), which clamps it to the grid and repaints. A mouse release over a cell,
 * or Enter, Return or Space, emits chosen with the current size. cellRect and cellAt convert
 * between cells and pixels using the same constants, so the two stay in step.
 */
#include "TableGridPicker.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {
// Cell side, gap and outer margin in pixels; sizeHint, cellRect and cellAt all derive from them.
constexpr int kCell = 16;
constexpr int kGap = 2;
constexpr int kMargin = 4;
} // namespace

TableGridPicker::TableGridPicker(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TableGridPicker"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void TableGridPicker::mark(int rows, int columns)
{
    m_rows = std::clamp(rows, 1, kMaxCells);
    m_columns = std::clamp(columns, 1, kMaxCells);
    update();
}

QSize TableGridPicker::sizeHint() const
{
    // For example, 2·4 + 10·18 − 2 = 186 pixels, because the last cell has no trailing gap; the
    // height adds one text line for the label and one more margin.
    const int side = 2 * kMargin + kMaxCells * (kCell + kGap) - kGap;
    return {side, side + fontMetrics().height() + kMargin};
}

QRect TableGridPicker::cellRect(int row, int column) const
{
    return {kMargin + column * (kCell + kGap), kMargin + row * (kCell + kGap), kCell, kCell};
}

QPoint TableGridPicker::cellAt(const QPoint &pos) const
{
    // Integer division maps a pixel to a 1-based cell, and a point in the gap after a cell counts
    // as that cell: x = 40 gives (40 − 4) / 18 + 1 = 3.
    const int column = (pos.x() - kMargin) / (kCell + kGap) + 1;
    const int row = (pos.y() - kMargin) / (kCell + kGap) + 1;
    // Division truncates toward zero, so without the left and top test, x from −13 to 3 would give
    // column 1.
    if (pos.x() < kMargin || pos.y() < kMargin || column > kMaxCells || row > kMaxCells)
        return {};
    return {column, row};
}

void TableGridPicker::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &pal = palette();
    for (int r = 0; r < kMaxCells; ++r)
        for (int c = 0; c < kMaxCells; ++c) {
            // Cells inside the marked area use the highlight brush; the outline is drawn one pixel
            // in so that it stays inside the 16-pixel cell.
            const bool marked = r < m_rows && c < m_columns;
            painter.fillRect(cellRect(r, c), marked ? pal.highlight() : pal.base());
            painter.setPen(pal.color(QPalette::Mid));
            painter.drawRect(cellRect(r, c).adjusted(0, 0, -1, -1));
        }
    painter.setPen(pal.color(QPalette::WindowText));
    // cellRect(kMaxCells, 0) is the row just below the grid, which gives the label its top.
    const QRect label(0, cellRect(kMaxCells, 0).top(), width(), fontMetrics().height());
    painter.drawText(label, Qt::AlignCenter, QStringLiteral("%1 × %2").arg(m_rows).arg(m_columns));
}

void TableGridPicker::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint cell = cellAt(event->position().toPoint());
    // Moving outside the grid keeps the last marked size.
    if (!cell.isNull())
        mark(cell.y(), cell.x());
}

void TableGridPicker::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint cell = cellAt(event->position().toPoint());
    if (cell.isNull())
        return;
    mark(cell.y(), cell.x());
    emit chosen(m_rows, m_columns);
}

void TableGridPicker::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        // mark clamps the size, so Left at one column stays at one.
        mark(m_rows, m_columns - 1);
        break;
    case Qt::Key_Right:
        mark(m_rows, m_columns + 1);
        break;
    case Qt::Key_Up:
        mark(m_rows - 1, m_columns);
        break;
    case Qt::Key_Down:
        mark(m_rows + 1, m_columns);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit chosen(m_rows, m_columns);
        break;
    default:
        // Other keys go to the base class, which ignores them so that the parent can handle them.
        QWidget::keyPressEvent(event);
    }
}
