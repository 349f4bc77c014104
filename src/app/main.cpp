#include "MainWindow.h"
#include "ProgramFolder.h"
#include "SettingsStore.h"
#include "Workspace.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char *argv[])
{
    // The preview engine shares GL contexts only when asked before the application starts.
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
