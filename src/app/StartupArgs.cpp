/*
 * Rejoins the arguments with spaces into one file name, and strips the surrounding double quotes
 * if it starts with one.
 */
#include "StartupArgs.h"

namespace StartupArgs {

QString CommandLineFileName(const QStringList &arguments)
{
    const QString rest = arguments.join(u' ').trimmed();
    if (!rest.startsWith(u'"'))
        return rest;
    const int close = rest.indexOf(u'"', 1);
    // A name with no closing quote keeps everything after the opening one; for "a b" c, only a b
    // is kept.
    return close < 0 ? rest.mid(1) : rest.mid(1, close - 1);
}

} // namespace StartupArgs
