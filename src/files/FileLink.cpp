/*
 * Builds the HTML anchor for the file panel's link insert: the percent-encoded name as the target,
 * and the selection or the escaped name as the text.
 */
#include "FileLink.h"

#include <QUrl>

namespace FileLink {

QString build(const QString &fileName, const QString &selection)
{
    const QString target = QString::fromLatin1(QUrl::toPercentEncoding(fileName, "!$'()*+,;=:@/"));
    const QString text = selection.isEmpty() ? fileName.toHtmlEscaped() : selection;
    return QStringLiteral("<a href=\"") + target + QStringLiteral("\">") + text + QStringLiteral("</a>");
}

} // namespace FileLink
