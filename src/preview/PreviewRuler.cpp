/*
 * Draws a ruler beside the preview and tracks two positions in page pixels: a hair line that
 * follows the mouse while marks are on and no mark is set, and a mark fixed by a left click.
 * Positions are stored with the scroll offset added, so they stay on the same page spot when
 * setOffset scrolls. They are converted to the chosen unit only for ticks and status text, using
 * the logical dpi along the ruler's axis.
 */
#include "PreviewRuler.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {
constexpr int kThickness = 20;

// Ticks of a unit: the distance between small ticks and how many make a labelled one.
struct Scale
{
    double step;
    int labelEvery;
};
// E.g. millimetres give a tick each 5 mm and a label each 10 mm; inches a tick each eighth and a
// label each inch; pixels a tick each 10 and a label each 100.
Scale scaleOf(PreviewRuler::Unit unit)
{
    switch (unit) {
    case PreviewRuler::Millimetres: return {5, 2};
    case PreviewRuler::Centimetres: return {0.5, 2};
    case PreviewRuler::Inches: return {0.125, 8};
    case PreviewRuler::Pixels: break;
    }
    return {10, 10};
}
} // namespace

PreviewRuler::PreviewRuler(Qt::Orientation orientation, QWidget *parent) : QWidget(parent), m_orientation(orientation)
{
    setMouseTracking(true);
    if (orientation == Qt::Horizontal)
        setFixedHeight(kThickness);
    else
        setFixedWidth(kThickness);
}

double PreviewRuler::fromPixels(int pixels, Unit unit, double dpi)
{
    switch (unit) {
    // E.g. 96 pixels at 96 dpi give 25.4 mm, 2.54 cm or 1 in.
    case Millimetres: return pixels * 25.4 / dpi;
    case Centimetres: return pixels * 2.54 / dpi;
    case Inches: return pixels / dpi;
    case Pixels: break;
    }
    return pixels;
}

QString PreviewRuler::positionText(QChar axis, double value, std::optional<double> mark)
{
    // %.4g keeps four significant digits; e.g. 25.4 stays "25.4" and 12.34567 becomes "12.35".
    QString text = QString(axis) + QString::asprintf(" %.4g", value);
    if (mark)
        text += QString::asprintf(", %.4g", *mark);
    return text;
}

QString PreviewRuler::unitSymbol(Unit unit)
{
    switch (unit) {
    case Millimetres: return QStringLiteral("mm");
    case Centimetres: return QStringLiteral("cm");
    case Inches: return QStringLiteral("in");
    case Pixels: break;
    }
    return QStringLiteral("px");
}

void PreviewRuler::setUnit(Unit unit)
{
    m_unit = unit;
    clearMark();
    update();
}

void PreviewRuler::setMarksEnabled(bool on)
{
    m_marksEnabled = on;
    // Switching marks on does not bring back an old mark.
    if (!on)
        clearMark();
}

void PreviewRuler::clearMark()
{
    m_mark = -1;
    m_hairLine = -1;
    // -1 tells the listener to remove its hair line.
    emit hairLineMoved(-1);
    update();
}

void PreviewRuler::setOffset(int pixels)
{
    m_offset = pixels;
    update();
}

double PreviewRuler::dpi() const
{
    return m_orientation == Qt::Horizontal ? logicalDpiX() : logicalDpiY();
}

int PreviewRuler::along(const QPointF &point) const
{
    // Adding the offset turns a widget coordinate into a page one; e.g. x 30 with the page
    // scrolled by 100 is position 130.
    return int(m_orientation == Qt::Horizontal ? point.x() : point.y()) + m_offset;
}

void PreviewRuler::mouseMoveEvent(QMouseEvent *event)
{
    const int position = along(event->position());
    // Once a mark is set the hair line stops, but the status text still reports the moving
    // position along with the mark.
    if (m_marksEnabled && m_mark < 0) {
        m_hairLine = position;
        // The listener gets the position back in widget coordinates, without the offset.
        emit hairLineMoved(position - m_offset);
        update();
    }
    const QChar axis = m_orientation == Qt::Horizontal ? u'X' : u'Y';
    std::optional<double> mark;
    if (m_mark >= 0)
        mark = fromPixels(m_mark, m_unit, dpi());
    emit positionChanged(positionText(axis, fromPixels(position, m_unit, dpi()), mark));
}

void PreviewRuler::mousePressEvent(QMouseEvent *event)
{
    // The hair line is where the mouse is, even when the press came without a move before it.
    if (m_marksEnabled && m_mark < 0) {
        m_hairLine = along(event->position());
        emit hairLineMoved(m_hairLine - m_offset);
    }
    // Only a left press fixes the mark, and only where a hair line exists, so with marks off a
    // click sets nothing.
    if (event->button() == Qt::LeftButton && m_hairLine >= 0)
        m_mark = m_hairLine;
    update();
}

void PreviewRuler::mouseDoubleClickEvent(QMouseEvent *)
{
    // Only the mark is dropped, with no signal. The hair line is drawn again where it last was and
    // follows the mouse from the next move.
    m_mark = -1;
    update();
}

QSize PreviewRuler::sizeHint() const
{
    return m_orientation == Qt::Horizontal ? QSize(200, kThickness) : QSize(kThickness, 200);
}

void PreviewRuler::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.setPen(palette().color(QPalette::WindowText));
    QFont small = font();
    small.setPixelSize(9);
    p.setFont(small);
    const bool horizontal = m_orientation == Qt::Horizontal;
    const int length = horizontal ? width() : height();
    const Scale scale = scaleOf(m_unit);
    // One step in pixels; e.g. millimetres at 96 dpi: 1 pixel is about 0.2646 mm, so a 5 mm step
    // is about 18.9 pixels.
    const double pixelsPerStep = scale.step / fromPixels(1, m_unit, dpi());
    // Starts at the step at or before the scrolled origin, so ticks sit on page positions rather
    // than on the widget's edge.
    const int first = int(std::floor(m_offset / pixelsPerStep));
    for (int i = first; (i * pixelsPerStep) - m_offset <= length; ++i) {
        const int at = int(std::lround(i * pixelsPerStep)) - m_offset;
        const bool labelled = i % scale.labelEvery == 0;
        const int tick = labelled ? kThickness - 2 : kThickness / 4;
        if (horizontal)
            p.drawLine(at, kThickness - tick, at, kThickness - 1);
        else
            p.drawLine(kThickness - tick, at, kThickness - 1, at);
        // Position 0 gets a long tick but no label.
        if (labelled && i > 0) {
            // The label is the step count in units; e.g. in millimetres, i = 4 is labelled 20.
            const QString label = QString::number(i * scale.step, 'g', 4);
            if (horizontal)
                p.drawText(at + 2, 9, label);
            else
                p.drawText(1, at + 10, label);
        }
    }
    p.setPen(Qt::red);
    // The mark is always drawn, and the hair line only while no mark is set, as in the mouse
    // handling; -1 entries are skipped.
    for (int position : {m_mark, m_mark < 0 ? m_hairLine : -1}) {
        if (position < 0)
            continue;
        const int at = position - m_offset;
        if (horizontal)
            p.drawLine(at, 0, at, kThickness);
        else
            p.drawLine(0, at, kThickness, at);
    }
}
