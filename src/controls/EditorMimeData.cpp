/*
 * Serves clipboard, selection and drag queries from the stored UTF-8 bytes. Both plain-text
 * formats are offered, and the column marker is added only for a rectangular selection. A QString
 * is built only when a caller asks for that type.
 */
#include "EditorMimeData.h"

#include <QString>
#include <QVariant>

namespace {

// The formats the control itself offers and looks for: plain text, and a marker for a column
// selection.
const QString kPlain = QStringLiteral("text/plain");
const QString kPlainUtf8 = QStringLiteral("text/plain;charset=utf-8");
const QString kRectangular = QStringLiteral("text/x-qscintilla-rectangular");

} // namespace

EditorMimeData::EditorMimeData(QByteArray utf8, bool rectangular)
    : m_utf8(std::move(utf8)), m_rectangular(rectangular)
{
}

QStringList EditorMimeData::formats() const
{
    QStringList list{kPlain, kPlainUtf8};
    if (m_rectangular)
        list.append(kRectangular);
    return list;
}

bool EditorMimeData::hasFormat(const QString &mimeType) const
{
    return formats().contains(mimeType);
}

QVariant EditorMimeData::retrieveData(const QString &mimeType, QMetaType type) const
{
    // The marker carries no data; its presence alone tells the control that the selection is a
    // column.
    if (m_rectangular && mimeType == kRectangular)
        return QByteArray();
    if (mimeType != kPlain && mimeType != kPlainUtf8)
        return {};
    if (type.id() == QMetaType::QString)
        return QString::fromUtf8(m_utf8);
    return m_utf8;
}
