/*
 * Turns the preview's and the editor's state into the window caption. build() joins up to three
 * parts with " - ": the preview's part in brackets, the document's part in brackets, and the
 * program name, each switched on or off and shaped by Options. LocationToPath() supplies the local
 * paths some part types need and gives an empty string for addresses that are not local files.
 * With every part off or empty, the caption is the program name alone.
 */
#include "Caption.h"

#include "AppStrings.h"

#include <QDir>
#include <QFileInfo>

namespace Caption {

QString LocationToPath(const QString &address)
{
    if (!address.startsWith(QLatin1String("file:///")))
        return {};
    // The native form of "file:///home/x" keeps the root's slash.
    QString path = address.mid(7);
    path.replace(QLatin1String("%20"), QLatin1String(" "));
    const int hash = path.indexOf(u'#');
    if (hash >= 0)
        path.truncate(hash);
    const int query = path.indexOf(u'?');
    if (query >= 0)
        path.truncate(query);
    return QDir::toNativeSeparators(path);
}

QString build(const Options &o, const State &s)
{
    QString text;
    if (o.BFVisible && s.previewHasDocument) {
        const QString path = LocationToPath(s.address);
        QString value;
        switch (o.BFType) {
        case 0:
            value = s.pageTitle;
            break;
        case 1:
            value = s.address;
            break;
        case 2:
            value = path;
            break;
        case 3:
            // With the document "/w/doc.html" and the page path "/w/site/p.html" the part is
            // "site/p.html"; with no document, only "p.html".
            value = s.document.isEmpty() ? QFileInfo(path).fileName()
                                         : QFileInfo(s.document).absoluteDir().relativeFilePath(path);
            break;
        default:
            value = QFileInfo(path).fileName();
            break;
        }
        text = u'[' + value + u']';
    }
    if (o.EFVisible && !s.document.isEmpty()) {
        QString value;
        switch (o.EFType) {
        case 0:
            value = s.document;
            break;
        case 1:
            value = QFileInfo(LocationToPath(s.address)).absoluteDir().relativeFilePath(s.document);
            break;
        default:
            value = QFileInfo(s.document).fileName();
            break;
        }
        const QString part = u'[' + value + u']';
        // The order of the two bracketed parts follows FFBrowser: true gives "[page] - [doc]",
        // false gives "[doc] - [page]".
        if (text.isEmpty())
            text = part;
        else if (o.FFBrowser)
            text += QStringLiteral(" - ") + part;
        else
            text = part + QStringLiteral(" - ") + text;
    }
    if (o.PNVisible) {
        QString name = AppStrings::programName();
        if (o.PNIncludeVersion)
            name += QStringLiteral(" v") + AppStrings::version();
        if (text.isEmpty())
            text = name;
        else
            text = o.PNFirst ? name + QStringLiteral(" - ") + text : text + QStringLiteral(" - ") + name;
    }
    return text.isEmpty() ? AppStrings::programName() : text;
}

} // namespace Caption
