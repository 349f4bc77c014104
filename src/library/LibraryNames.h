#pragma once

#include <QString>

// Names the user types for things kept as files of their own (scripts, tag sets, templates).
namespace LibraryNames {

// Why the name cannot become a file name, or empty when it can. A separator or ".." would place
// the file outside its folder, and a leading blank or TAB would read back from an indented tree
// as a deeper level, silently moving the node.
QString refusal(const QString &name);

} // namespace LibraryNames
