#include "ListMarkup.h"

#include "ColorHex.h"
#include "SettingsStore.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace ListMarkup {

QString markerType(const QString &item)
{
    return item.left(qMax(0, int(item.indexOf(u'-')) - 1));
}

QString build(const ListOptions &o)
{
    const QString lineEnd = u"\r\n"_s;
    const QString kind = o.bulleted ? u"ul"_s : u"ol"_s;
    QString out = u'<' + kind;
    if (!o.marker.isEmpty())
        out += u" type=\""_s + markerType(o.marker) + u'"';
    if (!o.bulleted && o.start != 0)
        out += u" start=\""_s + QString::number(o.start) + u'"';
    const bool picture = !o.picture.trimmed().isEmpty();
    const QString image = u"list-style-image: url('"_s + o.picture + u"')\""_s;
    if (o.markerColored)
        out += u" style=\"color: #"_s + ColorToHex(o.markerColor) + u';' + (picture ? u' ' + image : u"\""_s);
    else if (picture)
        out += u" style=\""_s + image;
    out += u'>' + lineEnd;
    if (!o.title.trimmed().isEmpty())
        out += u" <lh>"_s + o.title + u"</lh>"_s + lineEnd;

    const QString open =
        o.textColored ? u"<font color=\"#"_s + ColorToHex(o.textColor) + u"\">"_s : QString();
    const QString close = o.textColored ? u"</font>"_s : QString();
    QString items = o.items;
    items.replace(u"\r\n"_s, u"\n"_s);
    QStringList lines = items.split(u'\n');
    // A text box's lines: a final line break does not start another line.
    if (lines.last().isEmpty())
        lines.removeLast();
    for (const QString &line : lines)
        out += u" <li>"_s + open + line + close + u"</li>"_s + lineEnd;
    if (o.addEmpty)
        for (int i = 0; i < o.addCount; ++i)
            out += u" <li>"_s + open + close + u"</li>"_s + lineEnd;
    return out + u"</"_s + kind + u'>';
}

void read(const SettingsStore &store, ListOptions &o)
{
    SettingsReader reader(store);
    if (!reader.read(u"ListOptions"_s, o.remember) || !o.remember)
        return;
    int type = 0;
    int color = 0;
    if (reader.read(u"ListType"_s, type))
        o.bulleted = type == 1;
    reader.read(u"ListAdd"_s, o.addEmpty);
    reader.read(u"ListNum"_s, o.addCount);
    reader.read(u"ListchkCMarker"_s, o.markerColored);
    if (reader.read(u"ListCMarker"_s, color))
        o.markerColor = ColorHex::fromColorValue(color);
    reader.read(u"ListchkCText"_s, o.textColored);
    if (reader.read(u"ListCText"_s, color))
        o.textColor = ColorHex::fromColorValue(color);
    reader.read(u"ListPict"_s, o.picture);
    reader.read(u"ListPictFull"_s, o.pictureFullPath);
    o.addCount = qBound(1, o.addCount, 100);
}

void write(SettingsStore &store, const ListOptions &o)
{
    store.writeStored(u"ListOptions"_s, o.remember);
    store.writeStored(u"ListType"_s, o.bulleted ? 1 : 0);
    store.writeStored(u"ListAdd"_s, o.addEmpty);
    store.writeStored(u"ListNum"_s, o.addCount);
    store.writeStored(u"ListchkCMarker"_s, o.markerColored);
    store.writeStored(u"ListCMarker"_s, ColorHex::toColorValue(o.markerColor));
    store.writeStored(u"ListchkCText"_s, o.textColored);
    store.writeStored(u"ListCText"_s, ColorHex::toColorValue(o.textColor));
    store.writeStored(u"ListPict"_s, o.picture);
    store.writeStored(u"ListPictFull"_s, o.pictureFullPath);
}

} // namespace ListMarkup
