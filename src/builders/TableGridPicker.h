#pragma once

#include <QWidget>

// A grid of up to 10 × 10 cells for choosing the size of a new table: the mouse or the arrow keys
// mark rows and columns from the top left corner, a click or Enter chooses them.
class TableGridPicker : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMaxCells = 10;

    explicit TableGridPicker(QWidget *parent = nullptr);

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    // Marks a size (limited to the grid) without choosing it.
    void mark(int rows, int columns);

    QSize sizeHint() const override;

signals:
    void chosen(int rows, int columns);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QRect cellRect(int row, int column) const;
    // The cell under a point, 1-based; 0 outside the grid.
    QPoint cellAt(const QPoint &pos) const;

    int m_rows = 1;
    int m_columns = 1;
};
