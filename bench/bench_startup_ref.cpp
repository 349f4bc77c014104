// The reference for start-up: a bare Qt window with one QScintilla and one QtWebEngine view showing
// the same file. Prints the wall clock (ms since the epoch) when the page has loaded, then ends.
#include "Cp1251.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QSplitter>
#include <QUrl>
#include <QWebEngineView>

#include <cstdio>

#include <unistd.h>

int main(int argc, char *argv[])
{
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --no-sandbox");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    QSplitter window(Qt::Vertical);
    auto *view = new QWebEngineView(&window);
    auto *editor = new QsciScintilla(&window);
    QFile f(path);
    if (f.open(QIODevice::ReadOnly))
        editor->setText(Cp1251::fromDisk(f.readAll()));
    QObject::connect(view, &QWebEngineView::loadFinished, &app, [] {
        std::printf("%lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    view->load(QUrl::fromLocalFile(path));
    window.showMaximized();
    return app.exec();
}
