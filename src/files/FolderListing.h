#pragma once

#include "WildcardMask.h"

#include <QStringList>

// What the file and picture lists show of a folder.
namespace FolderListing {

// Names of the files of folder that mask takes, sorted by name without regard to case. Hidden
// files count (a site's ".htaccess" is the author's file too); folders never.
QStringList files(const QString &folder, const WildcardMask &mask);

// Full paths of the files of folder that mask takes and that are pictures this program can
// show, by name as files() sorts them.
QStringList pictures(const QString &folder, const WildcardMask &mask);

// True when a file of that name is a picture this program can show, judged by its extension.
bool isPictureName(const QString &fileName);

} // namespace FolderListing
