/*
 * Writes an ol or ul list from the list builder's options and stores those options. build() puts
 * the type, start and style on the opening tag, then an optional lh title, one li per text line
 * and any extra empty items. read() and write() handle the remember option first, then pass the
 * same storedValues() list to a reader or a writer.
 */
#include "ListMarkup.h"

#include "ColorHex.h"
#include "SettingKeys.h"
#include "SettingsStore.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace ListMarkup {

namespace {

// The values after the remember option, in the order they are read.
template <typename Io>
void storedValues(Io &io, ListOptions &o)
{
    // The list type is stored as a number, 1 for bulleted and 0 for numbered, and is taken back
    // only when the read succeeds. The colors likewise go through their stored integer form.
    int type = o.bulleted ? 1 : 0;
    if (io(Keys::ListType, type))
        o.bulleted = type == 1;
    io(Keys::ListAdd, o.addEmpty);
    io(Keys::ListNum, o.addCount);
    io(Keys::ListchkCMarker, o.markerColored);
    int color = ColorHex::toColorValue(o.markerColor);
    if (io(Keys::ListCMarker, color))
        o.markerColor = ColorHex::fromColorValue(color);
    io(Keys::ListchkCText, o.textColored);
    color = ColorHex::toColorValue(o.textColor);
    if (io(Keys::ListCText, color))
        o.textColor = ColorHex::fromColorValue(color);
    io(Keys::ListPict, o.picture);
    io(Keys::ListPictFull, o.pictureFullPath);
}

} // namespace

QString markerType(const QString &item)
{
    // For "A - ..." the hyphen is at 2, so one character, "A", is kept. An item without a hyphen
    // gives an empty type.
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
    // The image text carries the attribute's closing quote. A colored marker therefore closes the
    // attribute right after its semicolon when there is no picture, and after the image when there
    // is one.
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
    // split() always returns at least one part, so last() is never taken from an empty list.
    // "a\r\nb\r\n" gives "a", "b" and an empty part that is dropped.
    QStringList lines = items.split(u'\n');
    // A text box's lines: a final line break does not start another line.
    if (lines.last().isEmpty())
        lines.removeLast();
    for (const QString &line : lines)
        out += u" <li>"_s + open + line + close + u"</li>"_s + lineEnd;
    // The empty items get the same text color wrapper as the real ones.
    if (o.addEmpty)
        for (int i = 0; i < o.addCount; ++i)
            out += u" <li>"_s + open + close + u"</li>"_s + lineEnd;
    return out + u"</"_s + kind + u'>';
}

void read(const SettingsStore &store, ListOptions &o)
{
    SettingsReader reader(store);
    // Stops when the flag cannot be read or is off, leaving the other fields as they were.
    if (!reader(Keys::ListOptions, o.remember) || !o.remember)
        return;
    storedValues(reader, o);
    // A stored count outside 1 to 100 is pulled into that range.
    o.addCount = qBound(1, o.addCount, 100);
}

void write(SettingsStore &store, const ListOptions &o)
{
    SettingsWriter writer(store);
    writer(Keys::ListOptions, o.remember);
    ListOptions written = o;
    storedValues(writer, written);
}

} // namespace ListMarkup
