#pragma once

#include <QString>

// "Вставить ссылку" of the file panel.
namespace FileLink {

// A link to fileName (a name without folder): the target percent-encoded so that blanks, "#",
// "?", quotes and non-Latin letters survive as an address, the selection as its text when there
// is one (it is the author's own markup and stays as it is), else the file name with the
// characters that are markup in HTML escaped.
QString build(const QString &fileName, const QString &selection);

} // namespace FileLink
