/*
 * Picks where a run-time module's file is loaded from: beside the running binary, or in
 * ../libexec/tessamark relative to it.
 */
#include "RuntimeModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace RuntimeModule {

QString path(const char *fileName)
{
    const QDir binary(QCoreApplication::applicationDirPath());
    const QString beside = binary.filePath(QLatin1String(fileName));
    const QString installed = binary.filePath(QStringLiteral("../libexec/tessamark/") + QLatin1String(fileName));
    // The copy beside the binary wins whenever it exists. If neither copy exists, the path beside
    // the binary is returned.
    return QFileInfo::exists(beside) || !QFileInfo::exists(installed) ? beside : QDir::cleanPath(installed);
}

} // namespace RuntimeModule
