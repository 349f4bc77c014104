#pragma once

#include "WildcardMask.h"

#include <QStringList>

#include <atomic>
#include <functional>

// The files a search over a folder covers.
namespace FileCollector {

// Full paths of the files under folder (with subfolders when recursive) that mask takes, each
// once however many links lead to it, folders in name order. A link that leads back into a folder
// already on the way is not followed, so a loop of links ends. stop, when set from another thread,
// ends the walk early.
QStringList collect(const QString &folder, const WildcardMask &mask, bool recursive,
                    const std::atomic<bool> *stop = nullptr);
// The same, handing over each folder's files as soon as that folder is read, so that searching
// can start before the walk ends.
void collect(const QString &folder, const WildcardMask &mask, bool recursive, const std::atomic<bool> *stop,
             const std::function<void(QStringList &&files)> &take);

} // namespace FileCollector
