#include "ImageTag.h"

#include "SettingsStore.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace ImageTag {

namespace {

QString attribute(const char *name, const QString &value)
{
    return value.isEmpty() ? QString() : u' ' + QLatin1String(name) + u"=\""_s + value + u'"';
}

} // namespace

QString build(const ImageTagOptions &o)
{
    QString folder = o.catalogue;
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    const QString source = o.fullPath ? o.name : folder + o.name;
    QString size;
    if (o.percent) {
        size = u" width=\""_s + o.widthPercent + u"%\" height=\""_s + o.heightPercent + u"%\""_s;
    } else {
        auto pixels = [](const QString &v) { return v == u"0"_s ? QString() : v; };
        size = u" width=\""_s + pixels(o.width) + u"\" height=\""_s + pixels(o.height) + u'"';
    }
    QString tag = u"<img src=\""_s + source + u'"' + size + attribute("border", o.border) +
                  attribute("align", o.align) + attribute("hspace", o.hspace) +
                  attribute("vspace", o.vspace) + attribute("alt", o.alt) + u'>';
    if (o.asLink)
        tag = u"<a href=\""_s + o.link + u"\">"_s + tag + u"</a>"_s;
    return o.newLine ? tag + u"\r\n"_s : tag;
}

QString nameText(const QString &fullPath, bool fullPathOn)
{
    const QString path = QDir::fromNativeSeparators(fullPath);
    return fullPathOn ? path : QFileInfo(path).fileName();
}

QString lastFolderName(const QString &path)
{
    return QFileInfo(QFileInfo(QDir::fromNativeSeparators(path)).path()).fileName();
}

void read(const SettingsStore &store, ImageStoredOptions &o)
{
    SettingsReader reader(store);
    reader.read(u"ImageCatalog"_s, o.catalogue);
    reader.read(u"ImageFullPath"_s, o.fullPath);
    reader.read(u"ImageAlign"_s, o.align);
    reader.read(u"ImageBorder"_s, o.border);
    reader.read(u"ImageHspace"_s, o.hspace);
    reader.read(u"ImageVspace"_s, o.vspace);
    reader.read(u"ImageNewLine"_s, o.newLine);
    reader.read(u"AnchorImageOn"_s, o.asLink);
    reader.read(u"ThumbOn"_s, o.thumbnails);
}

bool write(SettingsStore &store, const ImageStoredOptions &o)
{
    auto put = [&](const QString &name, const QVariant &value) { store.writeStored(name, value); };
    put(u"ImageCatalog"_s, o.catalogue);
    put(u"ImageFullPath"_s, o.fullPath);
    put(u"ImageAlign"_s, o.align);
    put(u"ImageBorder"_s, o.border);
    put(u"ImageHspace"_s, o.hspace);
    put(u"ImageVspace"_s, o.vspace);
    put(u"ImageNewLine"_s, o.newLine);
    put(u"AnchorImageOn"_s, o.asLink);
    put(u"ThumbOn"_s, o.thumbnails);
    // The store writes through at once, so a file that is missing or read-only now lost the values.
    const QFileInfo file(store.path());
    return file.exists() && file.isWritable();
}

} // namespace ImageTag
