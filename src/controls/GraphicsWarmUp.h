#pragma once

#include <thread>

// Whether pages are drawn through the graphics driver here: not where Qt Quick is told to draw in
// software (as the tests do), nor on a platform that cannot compose through it.
bool pagesUseGraphicsDriver();

// Starts the graphics driver for the application's display on a thread of its own, while the
// user-interface thread builds the first window. The window that will hold a page is made with a
// surface the driver chose (WebView::prepareWindow); loaded here, the driver no longer holds up
// the window's constructor, though on few cores its loading still competes with the window's
// building. Where windows are not made through GLX on X11, it does nothing.
//
// Made after the application object and gone before it: the thread uses the application's display
// connection, which closes with the application.
class GraphicsWarmUp
{
public:
    GraphicsWarmUp();
    ~GraphicsWarmUp();
    GraphicsWarmUp(const GraphicsWarmUp &) = delete;
    GraphicsWarmUp &operator=(const GraphicsWarmUp &) = delete;

    // Waits until the running warm-up, if any, is over: called before a window asks the driver.
    static void wait();

private:
    std::thread m_thread;
};
