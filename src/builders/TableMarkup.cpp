/*
 * Turns TableOptions into table markup: count parses the row and column fields, tooLarge applies
 * the cell limit, and build writes the opening tag, then each row and its cells. build repeats
 * both checks, so a direct call is refused in the same cases as the dialog.
 */
#include "TableMarkup.h"

using namespace Qt::StringLiterals;

namespace TableMarkup {

int count(const QString &field)
{
    bool ok = false;
    // trimmed lets " 3 " count as 3; text such as "3a", or a number too large for int, fails toInt
    // and gives 0.
    const int n = field.trimmed().toInt(&ok);
    return ok ? n : 0;
}

bool tooLarge(const TableOptions &o)
{
    // Negative counts become 0, and the product is 64-bit so that 70000 × 70000 cannot overflow;
    // rows alone above the limit are refused even when columns is 0.
    const qint64 rows = qMax(0, count(o.rows));
    const qint64 columns = qMax(0, count(o.columns));
    return rows > kMaxCells || rows * columns > kMaxCells;
}

std::optional<QString> build(const TableOptions &o)
{
    const int rows = count(o.rows);
    const int columns = count(o.columns);
    if (rows == 0 || columns == 0 || tooLarge(o))
        return std::nullopt;

    const QString lineEnd = u"\r\n"_s;
    QString out = u"<table border=\""_s + o.border + u'"';
    if (o.borderColor != u"#")
        out += u" borderColor=\""_s + o.borderColor + u'"';
    if (!o.align.isEmpty())
        out += u" align=\""_s + o.align + u"\" "_s;
    if (!o.width.isEmpty())
        out += u" width=\""_s + o.width + (o.widthPercent ? u"%"_s : QString()) + u'"';
    if (!o.height.isEmpty())
        out += u" height=\""_s + o.height + (o.heightPercent ? u"%"_s : QString()) + u'"';
    if (!o.cellPadding.isEmpty())
        out += u" CellPadding=\""_s + o.cellPadding + u'"';
    if (!o.cellSpacing.isEmpty())
        out += u" CellSpacing=\""_s + o.cellSpacing + u'"';
    if (o.backColor != u"#")
        out += u" BgColor=\""_s + o.backColor + u'"';
    if (!o.backImage.isEmpty())
        out += u" BackGround=\""_s + o.backImage + u'"';
    out += u'>' + lineEnd;

    // Every cell has the same text, built once: three spaces of indent, the cell format, then
    // </td>.
    const QString cell = u"   "_s + o.cellFormat + u"</td>"_s + lineEnd;
    for (int r = 1; r <= rows; ++r) {
        // Rows count from 1, so the alternate format falls on rows 2, 4, 6 and so on.
        const bool alternate = r % 2 == 0 && o.alternate;
        out += u' ' + (alternate ? o.altRowFormat : o.rowFormat) + lineEnd;
        for (int c = 0; c < columns; ++c)
            out += cell;
        out += u" </tr>"_s + lineEnd;
    }
    return out + u"</table>"_s + lineEnd;
}

} // namespace TableMarkup
