/*
 * Starts the built program as separate processes inside a temporary tree and checks single-copy
 * start-up. A second copy hands its file to the running one and exits, and copies started together
 * end with at most one still running. The local-socket channel lives in the runtime folder and
 * goes away with a clean exit. A planted listener does not stop start-up, and with the option off
 * two copies run. init builds the tree, settings and files before each test, and cleanup kills
 * every process that was started. That a copy opened a file is seen from the backup beside it:
 * a.html gives a.~html. commandLineFileName tests the argument parser directly, without a process.
 */
#include "SingleInstance.h"
#include "StartupArgs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Start-up as a user meets it: real copies of the program started side by side.
class TestStartup : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Every process that start() creates; cleanup kills and deletes them.
    QList<QProcess *> m_running;

    QString path(const QString &name) const { return m_dir->filePath(name); }

    // The name the copies started here listen on.
    QString channel() const
    {
        // The name is derived from the settings file path the copies use, so this process computes
        // the same name the copies listen on.
        return SingleInstance::serverName(path(QStringLiteral("config/Orvane/Tessamark.ini")));
    }

    QProcess *start(const QStringList &args, const QStringList &extraEnv = {})
    {
        auto *p = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Each extra entry has the form NAME=value; section splits at the first =, so the value
        // may contain further = signs.
        for (const QString &assignment : extraEnv)
            env.insert(assignment.section(u'=', 0, 0), assignment.section(u'=', 1));
        // Config, home and state all point into the temporary tree, so the copies read only the
        // settings that init wrote.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        // Texts left by a copy this test kills are never offered to the copies of a later test.
        env.insert(QStringLiteral("XDG_STATE_HOME"), path(QStringLiteral("state")));
        env.insert(QStringLiteral("TESSAMARK_HOME"), path(QStringLiteral("home")));
        env.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), QStringLiteral("--disable-gpu"));
        p->setProcessEnvironment(env);
        // The copies' error output goes to this process's stderr, while their standard output
        // stays in the QProcess channel.
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QStringLiteral(TESSAMARK_BINARY), args);
        m_running << p;
        return p;
    }

    void writeFile(const QString &name, const QByteArray &bytes)
    {
        // A failing QVERIFY here returns from this helper only, and the caller carries on.
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private slots:
    void init()
    {
        // Each test gets a new temporary tree; cleanup resets it, which deletes everything the
        // copies wrote.
        m_dir = std::make_unique<QTemporaryDir>();
        QDir().mkpath(path(QStringLiteral("home")));
        // The default page is placed in home, and a copy started with no file opens it, as its
        // backup home/default.~html shows later.
        QFile::copy(QStringLiteral(TESSAMARK_DATA_DIR "/default.html"), path(QStringLiteral("home/default.html")));
        QDir().mkpath(path(QStringLiteral("config/Orvane")));
        QSettings ini(path(QStringLiteral("config/Orvane/Tessamark.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("ShowLogo"), false);
        writeFile(QStringLiteral("a.html"), "<p>a</p>");
        writeFile(QStringLiteral("b c.html"), "<p>b</p>");
        // The copies' runtime folder, and this process's, which names their channel the same way.
        const QString run = path(QStringLiteral("run"));
        QVERIFY(QDir().mkpath(run));
        // Qt expects the runtime folder to be accessible only by its owner, so the folder is given
        // owner-only permissions.
        QVERIFY(QFile::setPermissions(run, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // Set in this process's environment, which start() copies into every child, so both sides
        // derive the channel in the same runtime folder.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(run));
    }

    void cleanup()
    {
        // Each copy is killed and then waited for, so no copy outlives its test and keeps the
        // channel busy for the next one.
        for (QProcess *p : std::as_const(m_running)) {
            p->kill();
            p->waitForFinished(5000);
            delete p;
        }
        m_running.clear();
        m_dir.reset();
    }

    void commandLineFileName_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("file");
        // Arguments split at spaces are joined back with single spaces, literal quotes are
        // stripped, and a blank argument gives an empty name.
        QTest::addRow("none") << QStringList() << "";
        QTest::addRow("one") << QStringList{"/a/b.html"} << "/a/b.html";
        QTest::addRow("spaces, unquoted") << QStringList{"/my", "site/index.html"} << "/my site/index.html";
        QTest::addRow("spaces, quoted by the shell") << QStringList{"/my site/index.html"} << "/my site/index.html";
        QTest::addRow("literal quotes") << QStringList{"\"/my site/a.html\""} << "/my site/a.html";
        QTest::addRow("blank") << QStringList{" "} << "";
    }

    void commandLineFileName()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, file);
        QCOMPARE(StartupArgs::CommandLineFileName(args), file);
    }

    void secondCopyHandsItsFileOver()
    {
        start({path(QStringLiteral("a.html"))});
        // Opening a file leaves its backup beside it: the first copy is up.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path(QStringLiteral("a.~html"))), 60000);

        // Timing starts before the second copy, which must hand over and exit with 0 within 2 s,
        // so handing over cannot wait on long timeouts.
        QElapsedTimer timer;
        timer.start();
        // The path of b and c.html arrive as two arguments, and the parser joins them into the
        // path of b c.html.
        QProcess *second = start({path(QStringLiteral("b")), QStringLiteral("c.html")});
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitCode(), 0);
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
        // The first copy opens the handed file, which its backup shows.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path(QStringLiteral("b c.~html"))), 20000);

        // A copy with no file also ends with exit code 0 while the first copy runs.
        QProcess *third = start({});
        QVERIFY(third->waitForFinished(10000));
        QCOMPARE(third->exitCode(), 0);
    }

    // Copies started at the same moment, with a first copy running or not: every file opens in
    // one copy, and the others end.
    void copiesStartedTogether_data()
    {
        QTest::addColumn<bool>("firstRunning");
        QTest::addColumn<int>("copies");
        QTest::addRow("six hand over to a running copy") << true << 6;
        QTest::addRow("two start with none running") << false << 2;
    }

    void copiesStartedTogether()
    {
        QFETCH(bool, firstRunning);
        QFETCH(int, copies);
        if (firstRunning) {
            start({path(QStringLiteral("a.html"))});
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path(QStringLiteral("a.~html"))), 60000);
        }
        QList<QProcess *> started;
        for (int i = 1; i <= copies; ++i) {
            writeFile(QStringLiteral("f%1.html").arg(i), "<p>f</p>");
            started << start({path(QStringLiteral("f%1.html").arg(i))});
        }
        // Every file must open in some copy; when one does not, its number is printed.
        for (int i = 1; i <= copies; ++i)
            QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(path(QStringLiteral("f%1.~html").arg(i))), qPrintable(QString::number(i)),
                                      60000);
        int stillRunning = 0;
        for (QProcess *p : std::as_const(started)) {
            // A copy still running after a further 3 s counts as a survivor, and any other copy
            // must have exited with 0. With a first copy running no copy may stay; with none
            // running exactly one stays.
            if (p->state() == QProcess::Running && !p->waitForFinished(3000))
                ++stillRunning;
            else
                QCOMPARE(p->exitCode(), 0);
        }
        QCOMPARE(stillRunning, firstRunning ? 0 : 1);
    }

    // A handed file that raises a message, answered as a user would: the first copy keeps running
    // with its unsaved edit, which it still saves afterwards.
    void answeredMessageKeepsTheFirstCopy()
    {
        const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (xdotool.isEmpty() || qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs xdotool and an X display");
        // x runs the tool with the given arguments, kills it after 20 s, and returns the first
        // non-empty output line, such as a window id.
        auto x = [&](const QStringList &args) {
            QProcess p;
            p.start(xdotool, args);
            if (!p.waitForFinished(20000))
                p.kill();
            return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts).value(0);
        };
        // A search fails now and then while windows of ended copies go away: it is repeated.
        auto find = [&](const QStringList &criteria) {
            QString found;
            // Up to 100 tries 200 ms apart, roughly 20 s in all.
            for (int i = 0; i < 100 && found.isEmpty(); ++i) {
                found = x(QStringList{"search", "--onlyvisible", "--all"} + criteria);
                if (found.isEmpty())
                    QTest::qWait(200);
            }
            return found;
        };
        QProcess *first = start({path(QStringLiteral("a.html"))});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path(QStringLiteral("a.~html"))), 60000);
        // The window is matched by the first copy's process id and by a title pattern containing
        // a.html.
        const QString window = find({"--pid", QString::number(first->processId()), "--name", "a\\.html"});
        QVERIFY(!window.isEmpty());
        x({"windowfocus", "--sync", window});
        QTest::qWait(300);
        // Typing zzz leaves an unsaved edit in a.html.
        x({"type", "--delay", "50", "zzz"});

        // A missing file handed to the first copy makes that copy raise an error message window,
        // which is then searched for by its title.
        QProcess *second = start({path(QStringLiteral("missing.html"))});
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitCode(), 0);
        const QString message = find({"--pid", QString::number(first->processId()), "--name", "Сообщение об ошибке"});
        QVERIFY(!message.isEmpty());
        x({"windowfocus", "--sync", message});
        // Return answers the message, and 1.5 s later the first copy must still be running.
        x({"key", "Return"});
        QTest::qWait(1500);
        QCOMPARE(first->state(), QProcess::Running);

        x({"windowfocus", "--sync", window});
        QTest::qWait(300);
        // Ctrl+S in the document window must still save the edit that was typed before the
        // message.
        x({"key", "ctrl+s"});
        QTRY_VERIFY_WITH_TIMEOUT([this] {
            QFile saved(path(QStringLiteral("a.html")));
            return saved.open(QIODevice::ReadOnly) && saved.readAll().contains("zzz");
        }(), 10000);
        QCOMPARE(first->state(), QProcess::Running);
    }

    // The channel is a socket in the runtime folder; a copy that ends cleanly takes it away, and
    // one left by a copy that was killed is taken over by the next.
    void channelLivesInTheRuntimeFolder()
    {
        const QString name = channel();
        QVERIFY2(name.startsWith(path(QStringLiteral("run/"))), qPrintable(name));
        // This copy is expected to end by itself, which is why the first wait also stops as soon
        // as it is no longer running.
        QProcess *clean = start({path(QStringLiteral("a.html"))}, {QStringLiteral("TESSAMARK_REPORT_READY=1")});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(name) || clean->state() == QProcess::NotRunning, 60000);
        QVERIFY(QFile::exists(name));
        QVERIFY(clean->waitForFinished(60000));
        QCOMPARE(clean->exitStatus(), QProcess::NormalExit);
        QCOMPARE(clean->exitCode(), 0);
        // After a normal exit, neither the socket nor its .lock file is left.
        QVERIFY(!QFile::exists(name));
        QVERIFY(!QFile::exists(name + QStringLiteral(".lock")));

        QProcess *killed = start({});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path(QStringLiteral("home/default.~html"))), 60000);
        killed->kill();
        QVERIFY(killed->waitForFinished(10000));
        // The killed copy leaves its socket file behind.
        QVERIFY(QFile::exists(name));
        // The next copy takes over the stale socket and opens b c.html itself; a later copy then
        // hands over to it and exits with 0.
        start({path(QStringLiteral("b c.html"))});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path(QStringLiteral("b c.~html"))), 60000);
        QProcess *later = start({path(QStringLiteral("a.html"))});
        QVERIFY(later->waitForFinished(20000));
        QCOMPARE(later->exitCode(), 0);
    }

    // Something else listens on the channel's name and never gives a proper answer: the editor
    // starts all the same and opens its file.
    void plantedListenerDoesNotStopTheEditor_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addRow("silent") << QByteArray();
        QTest::addRow("garbage") << QByteArray("no\n");
    }

    void plantedListenerDoesNotStopTheEditor()
    {
        QFETCH(QByteArray, answer);
        QLocalServer planted;
        // This process listens on the channel's name before any copy starts.
        QVERIFY(planted.listen(channel()));
        QList<QLocalSocket *> held;
        // Accepted sockets are kept open in held, so the copy's connection is neither answered
        // properly nor closed; the garbage row writes no and a newline.
        connect(&planted, &QLocalServer::newConnection, this, [&] {
            while (QLocalSocket *socket = planted.nextPendingConnection()) {
                held << socket;
                if (!answer.isEmpty())
                    socket->write(answer);
            }
        });
        QProcess *copy = start({path(QStringLiteral("a.html"))});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path(QStringLiteral("a.~html"))), 60000);
        // A non-empty held list shows that the copy did connect before it went on to open its
        // file.
        QVERIFY(!held.isEmpty());
        QCOMPARE(copy->state(), QProcess::Running);
    }

    void withoutAllow1copyBothRun()
    {
        {
            // The block ends the QSettings object, which writes the change before the copies
            // start.
            QSettings ini(path(QStringLiteral("config/Orvane/Tessamark.ini")), QSettings::IniFormat);
            ini.setValue(QStringLiteral("Allow1copy"), false);
        }
        start({path(QStringLiteral("a.html"))});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path(QStringLiteral("a.~html"))), 60000);
        QProcess *second = start({path(QStringLiteral("b c.html"))});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path(QStringLiteral("b c.~html"))), 60000);
        QCOMPARE(second->state(), QProcess::Running);
    }
};

// QTEST_GUILESS_MAIN fits here because this test needs no GUI of its own; the windows belong to
// the child processes.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
