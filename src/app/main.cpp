#include "GraphicsWarmUp.h"
#include "MainWindow.h"
#include "PaintWatch.h"
#include "ProgramFolder.h"
#include "ProgramIcon.h"
#include "SettingsStore.h"
#include "SingleInstance.h"
#include "Splash.h"
#include "StartupArgs.h"
#include "WebView.h"
#include "Workspace.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QSplashScreen>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    // The preview engine's shared graphics context is made when the engine is first needed
    // (PageEngineLoader), not here: making it costs more than the rest of the start-up.
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orvane"));
    QApplication::setApplicationName(QStringLiteral("Tessamark"));
    QApplication::setApplicationDisplayName(QString());
    QApplication::setQuitOnLastWindowClosed(true);
    // Every window, the main one and each dialog, shows the program's own icon.
    QApplication::setWindowIcon(ProgramIcon::icon());

    // Tool buttons use the standard icon names; without a desktop theme, Adwaita provides them.
    if (!QIcon::hasThemeIcon(QStringLiteral("document-open")))
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    // The main window is made with a surface the graphics driver chose; the driver starts meanwhile,
    // after the image readers have been loaded above (libraries load one at a time).
    GraphicsWarmUp graphics;

    SettingsStore settings(SettingsStore::defaultPath(), ProgramFolder::path());
    const QString commandLineFile = StartupArgs::CommandLineFileName(app.arguments().mid(1));

    // One copy per user and profile: a later copy hands its file to the first and ends unseen; one
    // that gets no answer runs on its own.
    std::unique_ptr<SingleInstance> instance;
    if (settings.ReadAllow1copy()) {
        instance = std::make_unique<SingleInstance>(settings.path());
        const QString handed = commandLineFile.isEmpty() ? QString() : QFileInfo(commandLineFile).absoluteFilePath();
        // Written before the wake-up, for a first copy that looks for the file there.
        settings.WriteParamStr1(handed);
        if (instance->handOverOrListen(handed))
            return 0;
        settings.WriteParamStr1(QString());
    }

    // Standard buttons and dialogs speak the interface's language.
    QTranslator qtTranslator;
    if (qtTranslator.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    std::unique_ptr<QSplashScreen> splash;
    if (settings.ReadShowLogo()) {
        splash.reset(createSplash());
        splash->show();
        app.processEvents();
    }

    // The engine behind the preview takes longer to start than everything else together; the
    // author gets the document first, and the page follows.
    WebView::holdEngines(true);
    MainWindow window(settings);
    if (instance)
        QObject::connect(instance.get(), &SingleInstance::woken, &window, &MainWindow::takeHandedOverFile);
    window.showMaximized();
    // The splash stays until the window is on screen, and the first document is opened then, so
    // that the window shows at once however long the document takes. (The splash's own wait for the
    // window sleeps in steps of 10 ms.)
    new PaintWatch(&window, 1000, [&] {
        splash.reset();
        // Copies started meanwhile wait until this one answers at once, which is when the first
        // document is open.
        if (instance)
            QTimer::singleShot(0, instance.get(), &SingleInstance::ready);
        window.deferredStartup(commandLineFile);
    }, &window);
    // For the start-up benchmarks: the moment the first document can be edited, or the moment the
    // first page is shown; then leave.
    if (qEnvironmentVariableIsSet("TESSAMARK_REPORT_EDITABLE")) {
        QObject::connect(&window, &MainWindow::documentShown, &app, [] {
            std::printf("%lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    } else {
        QObject::connect(&window, &MainWindow::documentShown, &window, [&window] {
            WebView::holdEngines(false);
            window.WebBrowser()->startEngine();
        });
    }
    if (qEnvironmentVariableIsSet("TESSAMARK_REPORT_READY"))
        QObject::connect(window.WebBrowser(), &WebView::documentComplete, &app, [] {
            std::printf("%lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    return app.exec();
}
