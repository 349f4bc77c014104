#pragma once

#include <QString>

class SettingsStore;

// One picture as the Image builder writes it: an img tag, optionally inside a link.
struct ImageTagOptions
{
    // "Каталог на сайте": put before the name unless the name is a full path.
    QString catalogue;
    bool fullPath = false;
    QString name;
    bool percent = false;
    QString width = QStringLiteral("0");
    QString height = QStringLiteral("0");
    QString widthPercent = QStringLiteral("100");
    QString heightPercent = QStringLiteral("100");
    QString alt;
    QString align;
    QString border;
    QString hspace;
    QString vspace;
    bool newLine = false;
    bool asLink = false;
    QString link;
};

// The options the builder keeps between sessions, in their stored order.
struct ImageStoredOptions
{
    QString catalogue;
    bool fullPath = false;
    QString align;
    QString border;
    QString hspace;
    QString vspace;
    bool newLine = false;
    bool asLink = false;
    bool thumbnails = true;
};

namespace ImageTag {

inline const char *const kAligns[] = {"left",   "right",     "top",      "texttop",
                                      "middle", "absmiddle", "baseline", "bottom"};

// The tag with its link and line break; fields go in as typed.
QString build(const ImageTagOptions &options);

// The name field's text for a picture: its full path or its file name, spelled as on disk (file
// systems that tell cases apart would otherwise be sent to a file that does not exist).
QString nameText(const QString &fullPath, bool fullPathOn);

// The name of the folder that directly holds the file; empty for a file at the root.
QString lastFolderName(const QString &path);

// Reading stops at the first missing value; write() tells whether the store took the values.
void read(const SettingsStore &store, ImageStoredOptions &options);
[[nodiscard]] bool write(SettingsStore &store, const ImageStoredOptions &options);

} // namespace ImageTag
