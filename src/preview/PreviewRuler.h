#pragma once

#include <QWidget>

#include <optional>

// A ruler beside the preview page: ticks in the chosen unit, a hair line that follows the mouse
// while marks are on, and one fixed mark set by a click and cleared by a double click. The
// position under the mouse, in the ruler's unit, is reported for the status bar.
class PreviewRuler : public QWidget
{
    Q_OBJECT

public:
    enum Unit { Pixels = 0, Millimetres = 1, Centimetres = 2, Inches = 3 };

    // A horizontal ruler measures x across the page, a vertical one y.
    PreviewRuler(Qt::Orientation orientation, QWidget *parent = nullptr);

    // A pixel distance in unit, at the given dots per inch.
    static double fromPixels(int pixels, Unit unit, double dpi);
    // The status text of a position: "X 12.5", or with a mark "X 12.5, 3"; axis is 'X' or 'Y'.
    static QString positionText(QChar axis, double value, std::optional<double> mark);
    // The short unit name the corner box shows.
    static QString unitSymbol(Unit unit);

    // The unit of the ticks and of the status texts.
    Unit unit() const { return m_unit; }
    // A new unit clears the mark and hides the hair line.
    void setUnit(Unit unit);
    // While marks are on, the hair line follows the mouse until a mark is set.
    void setMarksEnabled(bool on);
    // The mark as a pixel position, or -1 for none.
    int mark() const { return m_mark; }
    // A double click, a new unit or marks switched off forget the mark.
    void clearMark();
    // The page scrolled by this many pixels: ruler positions count from the page's origin.
    void setOffset(int pixels);

signals:
    // The mouse moved over the ruler: the text for the ruler's status panel.
    void positionChanged(const QString &text);
    // The hair line moved to a pixel position of the page, or went away (-1).
    void hairLineMoved(int position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    QSize sizeHint() const override;

private:
    int along(const QPointF &point) const;
    double dpi() const;

    Qt::Orientation m_orientation;
    Unit m_unit = Pixels;
    bool m_marksEnabled = false;
    int m_mark = -1;
    int m_hairLine = -1;
    int m_offset = 0;
};
