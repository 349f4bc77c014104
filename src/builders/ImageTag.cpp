/*
 * Turns the Image builder's fields into an img tag and keeps part of its options in a settings
 * store. build() joins the catalogue folder and the name into the source, writes the size in
 * pixels or percent, and adds only the optional attributes that are filled in. read() and write()
 * pass the same storedValues() list to a reader or a writer, so both walk the keys in one order.
 */
#include "ImageTag.h"

#include "SettingKeys.h"
#include "SettingsStore.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace ImageTag {

namespace {

// The stored values, in the order they are read.
template <typename Io>
void storedValues(Io &io, ImageStoredOptions &o)
{
    io(Keys::ImageCatalog, o.catalogue);
    io(Keys::ImageFullPath, o.fullPath);
    io(Keys::ImageAlign, o.align);
    io(Keys::ImageBorder, o.border);
    io(Keys::ImageHspace, o.hspace);
    io(Keys::ImageVspace, o.vspace);
    io(Keys::ImageNewLine, o.newLine);
    io(Keys::AnchorImageOn, o.asLink);
    io(Keys::ThumbOn, o.thumbnails);
}

// An empty value drops the whole attribute, not just its text.
QString attribute(const char *name, const QString &value)
{
    return value.isEmpty() ? QString() : u' ' + QLatin1String(name) + u"=\""_s + value + u'"';
}

} // namespace

QString build(const ImageTagOptions &o)
{
    QString folder = o.catalogue;
    // A slash is added only when missing, so "img" and "img/" both give "img/pic.png".
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    const QString source = o.fullPath ? o.name : folder + o.name;
    QString size;
    if (o.percent) {
        size = u" width=\""_s + o.widthPercent + u"%\" height=\""_s + o.heightPercent + u"%\""_s;
    } else {
        // A width or height of "0" leaves the value empty, though the width and height attributes
        // themselves are still written.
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
    // For "C:\a\b\pic.png" the separators become slashes, the folder path is "C:/a/b" and its last
    // part is "b". For "/pic.png" the folder is "/", whose name is empty.
    return QFileInfo(QFileInfo(QDir::fromNativeSeparators(path)).path()).fileName();
}

void read(const SettingsStore &store, ImageStoredOptions &o)
{
    SettingsReader reader(store);
    storedValues(reader, o);
}

bool write(SettingsStore &store, const ImageStoredOptions &o)
{
    {
        SettingsWriter writer(store);
        // storedValues() takes its options by non-const reference, so the writer gets a copy of
        // the caller's const options.
        ImageStoredOptions written = o;
        storedValues(writer, written);
    }
    // A file that is missing or read-only now lost the values.
    const QFileInfo file(store.path());
    // The writer's block has ended before this check, so the file is inspected only after the
    // writer is gone.
    return file.exists() && file.isWritable();
}

} // namespace ImageTag
