/*
 * Serves the program's icon from its resources at fixed pixel sizes, both as a QIcon and as files
 * copied into an icon theme folder. install writes every size and then the scalable SVG, going on
 * after a failure and reporting whether all of them were written.
 */
#include "ProgramIcon.h"

#include "SafeWrite.h"

#include <QDir>
#include <QFile>

namespace {

QString resource(int size)
{
    return QStringLiteral(":/tessamark/icons/hicolor/%1x%1/apps/tessamark.png").arg(size);
}

} // namespace

namespace ProgramIcon {

QList<int> sizes()
{
    return {16, 22, 24, 32, 48, 64, 128, 256};
}

QIcon icon()
{
    QIcon icon;
    for (int size : sizes())
        icon.addFile(resource(size), QSize(size, size));
    return icon;
}

bool install(const QString &themeFolder)
{
    bool ok = true;
    for (int size : sizes()) {
        const QString folder = themeFolder + QStringLiteral("/%1x%1/apps").arg(size);
        QFile source(resource(size));
        // ok stays last in the chain, so an earlier failure does not stop later sizes from being
        // copied.
        ok = QDir().mkpath(folder) && source.open(QIODevice::ReadOnly) &&
             SafeWrite::writeFile(folder + QStringLiteral("/tessamark.png"), source.readAll()) && ok;
    }
    QFile svg(QStringLiteral(":/tessamark/icons/tessamark.svg"));
    const QString scalable = themeFolder + QStringLiteral("/scalable/apps");
    return QDir().mkpath(scalable) && svg.open(QIODevice::ReadOnly) &&
           SafeWrite::writeFile(scalable + QStringLiteral("/tessamark.svg"), svg.readAll()) && ok;
}

} // namespace ProgramIcon
