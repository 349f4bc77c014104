// A window holding a preview is shown before the page engine starts. Prepared for it, the window is
// drawn without the graphics driver until then; either way the engine's view joins that same window
// (it is not made anew), the keyboard stays where it was, and the page reaches the screen. The
// driver may have been started on another thread while the window was built.
#include "GraphicsWarmUp.h"
#include "WebView.h"

#include <QApplication>
#include <QBackingStore>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <qpa/qplatformbackingstore.h>

#include <optional>

namespace {

constexpr int Timeout = 20000;

} // namespace

class TstWebViewWindow : public QObject
{
    Q_OBJECT

private slots:
    void engineJoinsTheShownWindow_data();
    void engineJoinsTheShownWindow();
};

void TstWebViewWindow::engineJoinsTheShownWindow_data()
{
    QTest::addColumn<bool>("prepared");
    QTest::addColumn<bool>("warmedUp");
    QTest::newRow("prepared, driver warmed up") << true << true;
    QTest::newRow("prepared") << true << false;
    QTest::newRow("as built") << false << false;
}

void TstWebViewWindow::engineJoinsTheShownWindow()
{
    QFETCH(bool, prepared);
    QFETCH(bool, warmedUp);
    std::optional<GraphicsWarmUp> warmUp;
    if (warmedUp)
        warmUp.emplace();
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *edit = new QLineEdit(&window);
    auto *view = new WebView(&window);
    layout->addWidget(edit);
    layout->addWidget(view, 1);
    if (prepared) {
        WebView::prepareWindow(&window);
        QVERIFY(window.findChildren<QWidget *>(QStringLiteral("engineStandIn")).isEmpty());
        QCOMPARE(window.windowHandle()->surfaceType(), QSurface::OpenGLSurface);
    }
    window.resize(640, 480);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    // Prepared, the window has been drawn without starting the driver.
    QCOMPARE(window.backingStore()->handle()->rhi() == nullptr, prepared);
    const WId id = window.winId();

    view->writeHtml(QStringLiteral("<body style=\"background:#00ff00\"></body>"));
    QVERIFY(QSignalSpy(view, &WebView::pageWritten).wait(Timeout));
    QCOMPARE(window.winId(), id);
    QVERIFY(edit->hasFocus());
    const QPoint middle = view->geometry().center();
    QTRY_VERIFY_WITH_TIMEOUT(
        window.screen()->grabWindow(window.winId()).toImage().pixelColor(middle) == QColor(0, 255, 0), Timeout);
}

int main(int argc, char *argv[])
{
    // Drawn through the graphics driver as users have it, not the software stand-in tests use.
    qunsetenv("QT_QUICK_BACKEND");
    QApplication app(argc, argv);
    TstWebViewWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_webviewwindow.moc"
