#pragma once

#include <QString>
#include <QUrl>

// Which local files a page may pull in beside itself: its own folder and what lies below it, never
// hidden entries (".ssh", ".bashrc"), and only the folder itself, without descending, when the page
// lies loose in the root, the home folder or a folder above home. Links are followed before judging,
// so a link inside the site cannot reach out of it. A page that is not a file reads no local files.
namespace LocalFileScope {

bool allows(const QUrl &page, const QUrl &resource, const QString &home);

} // namespace LocalFileScope
