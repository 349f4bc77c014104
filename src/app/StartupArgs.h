#pragma once

#include <QStringList>

namespace StartupArgs {

// The file named on the command line (the arguments after the program). A path with spaces that
// reached us in several pieces, because it was not quoted, is put back together; one given in
// literal double quotes loses them.
QString CommandLineFileName(const QStringList &arguments);

} // namespace StartupArgs
