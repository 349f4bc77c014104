#pragma once

#include "TEmbededFormBrowser.h"

#include <QObject>
#include <QPointer>

class FeatureHost;
class QAction;

// Glue of the separate preview window: "Открыть броузер Moonwick..." in "Действия" (F7) and its
// tool button open the window over the current document; the command rests while it is open.
class BrowserWindowFeature : public QObject
{
    Q_OBJECT

public:
    explicit BrowserWindowFeature(FeatureHost &host);
    ~BrowserWindowFeature() override;

    // The window while it is open.
    TEmbededFormBrowser *window() const { return m_window; }
    void openWindow();

private:
    FeatureHost &m_host;
    QAction *m_command = nullptr;
    QPointer<TEmbededFormBrowser> m_window;
};
