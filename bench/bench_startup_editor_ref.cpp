// The reference for start-up to an editable document: a bare Qt window holding one QScintilla that
// shows the file, without the page engine (not even linked). Prints the wall clock (ms since the
// epoch) once the editor's first paint has reached the screen, then ends.
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QStringDecoder>

#include <cstdio>

namespace {

class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    std::printf("%lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_seen = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QsciScintilla editor;
    QFile f(QString::fromLocal8Bit(argv[1]));
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = f.readAll();
        QStringDecoder cp1251("windows-1251");
        editor.setText(cp1251.isValid() ? QString(cp1251(bytes)) : QString::fromLatin1(bytes));
    }
    FirstPaint watch;
    editor.viewport()->installEventFilter(&watch);
    editor.setFocus();
    editor.showMaximized();
    return app.exec();
}
