#include "MainWindow.h"
#include "ProgramFolder.h"
#include "SettingsStore.h"
#include "Workspace.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <unistd.h>

int main(int argc, char *argv[])
{
    // The engine refuses to start as root with its sandbox on (as in CI containers); only then is
    // it switched off.
    if (geteuid() == 0) {
        QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        if (!flags.contains("--no-sandbox"))
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --no-sandbox").trimmed());
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orvane"));
    QApplication::setApplicationName(QStringLiteral("Tessamark"));

    // Standard buttons and dialogs speak the interface's language.
    QTranslator qtTranslator;
    if (qtTranslator.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    SettingsStore settings;
    settings.load();
    MainWindow window(settings);
    window.show();

    // A path with spaces arrives split when the caller did not quote it; it is one file.
    const QStringList args = app.arguments().mid(1);
    const QString file = args.join(u' ');
    window.workspace()->OpenAndPreview(file.isEmpty() ? ProgramFolder::file(QStringLiteral("default.html")) : file);
    return app.exec();
}
