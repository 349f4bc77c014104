#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>

// A list of wildcard patterns separated by ";" ("*.htm*;*.asp"), matched against file names
// without regard to case. "*.*" takes every name, also one without a dot, as the author means
// "all files" by it.
class WildcardMask
{
public:
    WildcardMask() = default;
    explicit WildcardMask(const QString &mask);

    bool matches(const QString &fileName) const;
    bool matchesAll() const { return m_all; }
    QString text() const { return m_text; }

private:
    QString m_text;
    QList<QRegularExpression> m_patterns;
    bool m_all = false;
};

// One entry of a filter list: what the list shows and the mask it applies.
struct FileFilter
{
    QString caption;
    QString mask;
};

namespace FileFilters {

// The file panel's filter list, in its order.
const QList<FileFilter> &files();
// The picture panel's filter list, in its order.
const QList<FileFilter> &pictures();
// The mask of position index; the last filter ("all documents") for a position out of range.
QString fileMask(int index);
QString pictureMask(int index);

} // namespace FileFilters
