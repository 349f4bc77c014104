#include "GraphicsWarmUp.h"

#include <QGuiApplication>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformintegration.h>

#include <dlfcn.h>

namespace {

GraphicsWarmUp *running = nullptr;

// Windows are made through GLX only on X11, with Qt's default integration there.
bool windowsUseGlx()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    const QByteArray integration = qgetenv("QT_XCB_GL_INTEGRATION");
    return integration.isEmpty() || integration == "xcb_glx";
}

// Asking for the display's frame-buffer configurations loads the driver and sets up its screen for
// that display, once per display: Qt's own requests later find it ready. The libraries are the ones
// Qt already loaded; looked up here so that the program does not link against them itself.
void startDriver(void *display)
{
    void *x11 = ::dlopen("libX11.so.6", RTLD_LAZY);
    void *glx = ::dlopen("libGLX.so.0", RTLD_LAZY);
    using GetConfigs = void *(*)(void *, int, int *);
    using Free = void (*)(void *);
    using DefaultScreen = int (*)(void *);
    if (x11 && glx) {
        const auto getConfigs = reinterpret_cast<GetConfigs>(::dlsym(glx, "glXGetFBConfigs"));
        const auto defaultScreen = reinterpret_cast<DefaultScreen>(::dlsym(x11, "XDefaultScreen"));
        const auto release = reinterpret_cast<Free>(::dlsym(x11, "XFree"));
        int count = 0;
        void *configs = getConfigs && defaultScreen ? getConfigs(display, defaultScreen(display), &count) : nullptr;
        if (configs && release)
            release(configs);
    }
    if (glx)
        ::dlclose(glx);
    if (x11)
        ::dlclose(x11);
}

} // namespace

bool pagesUseGraphicsDriver()
{
    // The choices Qt Quick itself makes for the engine's view.
    if (qgetenv("QT_QUICK_BACKEND") == "software" || qgetenv("QMLSCENE_DEVICE") == "softwarecontext")
        return false;
    const QPlatformIntegration *platform = QGuiApplicationPrivate::platformIntegration();
    return platform && platform->hasCapability(QPlatformIntegration::RhiBasedRendering);
}

GraphicsWarmUp::GraphicsWarmUp()
{
    if (running || !qGuiApp || !windowsUseGlx() || !pagesUseGraphicsDriver())
        return;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    void *display = x11 ? static_cast<void *>(x11->display()) : nullptr;
    if (!display)
        return;
    m_thread = std::thread(startDriver, display);
    running = this;
}

GraphicsWarmUp::~GraphicsWarmUp()
{
    if (m_thread.joinable())
        m_thread.join();
    if (running == this)
        running = nullptr;
}

void GraphicsWarmUp::wait()
{
    if (running && running->m_thread.joinable())
        running->m_thread.join();
}
