/*
 * Writes the markup of a rollover link: an anchor whose onMouseOver and onMouseOut handlers swap
 * the src of a named img. build assembles the tag from RolloverOptions. pictureText, identifier
 * and previewPage supply the picture texts, the default picture name and the preview page the
 * builder shows.
 */
#include "Rollover.h"

#include "ImageTag.h"
#include "JsText.h"

#include <QDir>
#include <QFileInfo>
#include <QTime>

using namespace Qt::StringLiterals;

namespace Rollover {

namespace {

// The identifier names the picture in "document.ID", so only identifier characters may stand in it.
QString scriptName(const QString &id)
{
    // Every other character is dropped, so "my pic-1" becomes "mypic1"; an id made only of such
    // characters leaves an empty name.
    QString out;
    for (const QChar c : id)
        if (c.isLetterOrNumber() || c == u'_' || c == u'$')
            out += c;
    return out;
}

// A picture text inside 'src=…' of an event attribute: it must not end the literal or the attribute.
QString inScript(const QString &text)
{
    return JsText::literalInAttribute(text, u'\'');
}

} // namespace

QString build(const RolloverOptions &o)
{
    // With Second shown, the mouse brings in the second picture and leaving it restores the first;
    // with First or Banner it is the other way round.
    const QString &over = o.shown == RolloverOptions::Second ? o.second : o.first;
    const QString &out = o.shown == RolloverOptions::Second ? o.first : o.second;
    // The img starts on the banner only for Banner; for both First and Second its initial src is
    // the first picture.
    const QString &shown = o.shown == RolloverOptions::Banner ? o.banner : o.first;
    const QString id = scriptName(o.id);
    // The alt text is kept as typed, blanks included, once it holds more than blanks; the target
    // is trimmed.
    const QString alt = o.alt.trimmed().isEmpty() ? QString() : u" alt=\""_s + o.alt + u'"';
    const QString target =
        o.target.trimmed().isEmpty() ? QString() : u" target=\""_s + o.target.trimmed() + u'"';
    return u"<a href=\""_s + o.url.trimmed() + o.link.trimmed() + u'"' + target +
           u" onMouseOver=\"document."_s + id + u".src='"_s + inScript(over) +
           u"'\" onMouseOut=\"document."_s + id + u".src='"_s + inScript(out) + u"'\"><img src=\""_s + shown +
           u"\" "_s + alt + u" border=\""_s + QString::number(o.border) + u"\" name=\""_s + id + u"\"></a>"_s;
}

QString pictureText(const QString &fullPath, PathForm form)
{
    // Backslashes become forward slashes first, so every form below uses '/' whatever the platform
    // wrote.
    const QString path = QDir::fromNativeSeparators(fullPath);
    const QString name = QFileInfo(path).fileName();
    switch (form) {
    case PathForm::FullPath:
        return path;
    case PathForm::FileName:
        return name;
    case PathForm::FolderAndName: {
        // A file with no folder above it gives just its name instead of a leading "/".
        const QString folder = ImageTag::lastFolderName(path);
        return folder.isEmpty() ? name : folder + u'/' + name;
    }
    }
    // Reached only when form holds a value outside the three enumerators.
    return name;
}

QString identifier(const QTime &time, int random)
{
    // The random part is not padded: at 14:05:09 with random 7 this gives "pic05097", and with 70
    // it gives "pic050970".
    return u"pic"_s + time.toString(u"mmss"_s) + QString::number(random);
}

QString previewPage(const QString &markup)
{
    return u"<html><body style=\"margin:12px\">"_s + markup + u"</body></html>"_s;
}

} // namespace Rollover
