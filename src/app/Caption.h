#pragma once

#include <QString>

// Builds the window caption from the preview's and the editor's parts.
namespace Caption {

struct Options
{
    bool BFVisible = true;
    int BFType = 0; // 0 title, 1 address, 2 full path, 3 path relative to the document, 4 file name
    bool EFVisible = true;
    int EFType = 0; // 0 full path, 1 relative to the preview's folder, 2 file name
    bool FFBrowser = true;
    bool PNVisible = true;
    bool PNIncludeVersion = false;
    bool PNFirst = true;
};

struct State
{
    bool previewHasDocument = false;
    QString pageTitle;
    QString address;  // the preview's address as shown
    QString document; // FileName of the current document, empty when none
};

// The preview's address as a local path: only "file:///" addresses give one.
QString LocationToPath(const QString &address);

QString build(const Options &options, const State &state);

} // namespace Caption
