#pragma once

#include <QProcess>
#include <QString>
#include <QWidget>

class QWindow;

// The second engine of the separate preview window: WebKitGTK, run by our helper program
// tessamark-webkit-view inside an X11 window of this widget, and driven through its line
// protocol. The engine is not part of the editor: the helper or its library may be missing, and
// the desktop may not be X11; the view then reports itself unavailable and shows nothing.
class WebKitView : public QWidget
{
    Q_OBJECT

public:
    enum Command { CommandForward = 1, CommandBack = 2 };

    explicit WebKitView(QWidget *parent = nullptr);
    ~WebKitView() override;

    // The helper program: $TESSAMARK_WEBKIT_VIEW, else beside the editor's binary, else in the
    // install prefix's libexec folder; empty when there is none.
    static QString findHelper();
    // Tests and the benchmark name their own program.
    void setHelper(const QString &program) { m_helper = program; }

    // Network requests fail while offline; local pages still load. Takes effect at start().
    void setOffline(bool offline) { m_offline = offline; }

    // Starts the helper; false, with unavailable() emitted later, when it cannot run here.
    bool start();
    bool isReady() const { return m_ready; }
    // Set once the engine was found missing or ended; the reason says why.
    bool isUnavailable() const { return m_unavailable; }
    QString unavailableReason() const { return m_reason; }

    // The character set of pages that name none: the document's own encoding.
    void setDefaultEncoding(const QString &charset);
    // Loads are kept until the engine is up; only the newest one waiting is carried out.
    void navigate(const QString &address);
    void refresh();
    void goBack();
    void goForward();

    QString address() const { return m_address; }
    QString title() const { return m_title; }
    bool canGoBack() const { return m_canGoBack; }
    bool canGoForward() const { return m_canGoForward; }

signals:
    void ready();
    // The helper is missing, cannot start, or ended: the panel shows its notice instead.
    void unavailable(const QString &reason);
    void addressChanged(const QString &address);
    void titleChanged(const QString &title);
    void commandStateChanged(int command, bool enabled);
    void documentComplete(const QString &address);
    void loadFailed(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void readReports();
    void ended();
    void fail(const QString &reason);
    void send(const QByteArray &command);
    void sendSize();

    QString m_helper;
    QWindow *m_host;
    QProcess *m_process = nullptr;
    QByteArray m_partial;
    bool m_offline = false;
    bool m_ready = false;
    bool m_unavailable = false;
    QString m_reason;
    QString m_waitingLoad;
    QString m_charset;
    QString m_address;
    QString m_title;
    bool m_canGoBack = false;
    bool m_canGoForward = false;
};
