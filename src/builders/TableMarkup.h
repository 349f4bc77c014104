#pragma once

#include <QString>

#include <optional>

// The markup of a whole table from the table builder's fields. Fields go into the markup exactly as
// typed; only the two counts are read.
struct TableOptions
{
    QString rows;
    QString columns;
    QString align;
    QString width;
    bool widthPercent = false;
    QString height;
    bool heightPercent = false;
    QString border = QStringLiteral("0");
    QString borderColor = QStringLiteral("#");
    QString cellPadding;
    QString cellSpacing;
    QString backColor = QStringLiteral("#");
    QString backImage;
    // Opening text of each row and each cell.
    QString rowFormat = QStringLiteral("<tr>");
    QString cellFormat = QStringLiteral("<td>&nbsp;");
    // Every second row opens with altRowFormat when alternate is on.
    bool alternate = false;
    QString altRowFormat = QStringLiteral("<tr BgColor=\"#ffffff\">");
};

namespace TableMarkup {

// A count field as a whole number; anything else counts as 0.
int count(const QString &field);

// More cells than this would build text no editor holds; such a table is refused, not built.
inline constexpr qint64 kMaxCells = 100000;
bool tooLarge(const TableOptions &options);

// The table's lines, each ending in CR LF; nullopt when either count is 0 or the table is too
// large. A negative count gives no rows, or rows without cells.
std::optional<QString> build(const TableOptions &options);

} // namespace TableMarkup
