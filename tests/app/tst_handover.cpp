#include "FileTabs.h"
#include "MainWindow.h"
#include "RuntimeFolder.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"
#include "SingleInstance.h"
#include "SourceEditor.h"
#include "Workspace.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Answers like a real message box: while the question is up the event loop keeps running, so
// sockets are served, emptied and deleted underneath it.
class ModalPrompter : public ScriptedPrompter
{
public:
    std::function<bool()> closeWhen = [] { return true; };

    Button message(Icon icon, const QString &caption, const QString &text, int buttons) override
    {
        QElapsedTimer shown;
        shown.start();
        while (shown.elapsed() < 10000 && !closeWhen()) {
            QEventLoop loop;
            QTimer::singleShot(20, &loop, &QEventLoop::quit);
            loop.exec();
        }
        // Whatever was deleted later meanwhile is gone before the answer.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return ScriptedPrompter::message(icon, caption, text, buttons);
    }
};

// A later copy: hands its file over from a thread of its own, as a separate process would.
struct LaterCopy
{
    std::atomic<int> result{-1}; // -1 running, 0 not taken, 1 taken
    std::unique_ptr<QThread> thread;

    LaterCopy(const QString &key, const QString &file)
    {
        thread.reset(QThread::create([this, key, file] {
            result = SingleInstance(key).handOver(file, 5000) == SingleInstance::Reply::Taken ? 1 : 0;
        }));
        thread->start();
    }
    ~LaterCopy() { thread->wait(); }
};

// Sets an environment variable for one scope.
struct EnvScope
{
    QByteArray name;
    std::optional<QByteArray> old;
    EnvScope(const char *n, const std::optional<QByteArray> &value) : name(n)
    {
        if (qEnvironmentVariableIsSet(n))
            old = qgetenv(n);
        value ? qputenv(n, *value) : qunsetenv(n);
    }
    ~EnvScope() { old ? qputenv(name, *old) : qunsetenv(name); }
};

int modeOf(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

} // namespace

// The first copy's side of a hand-over, in one process: the window, its socket and later copies.
class TestHandOver : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QTemporaryDir m_run; // the runtime folder: made for this user alone
    std::unique_ptr<SettingsStore> m_settings;
    ModalPrompter m_prompter;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<SingleInstance> m_instance;
    QString m_key;

    QString file(const QString &name, const QByteArray &bytes = "<p>x</p>")
    {
        QFile f(m_dir.filePath(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        return f.fileName();
    }

    Workspace *workspace() const { return m_window->workspace(); }

    bool isOpen(const QString &path) const
    {
        for (int i = 0; i < workspace()->count(); ++i)
            if (workspace()->entry(i)->FileName == path)
                return true;
        return false;
    }

private slots:
    void initTestCase()
    {
        qputenv("TESSAMARK_HOME", m_dir.path().toUtf8());
        qputenv("XDG_RUNTIME_DIR", m_run.path().toUtf8());
        QDir().mkpath(m_dir.filePath(QStringLiteral("Language")));
        for (const char *lng : {"English.lng", "Russian.lng"})
            QFile::copy(QStringLiteral(TESSAMARK_DATA_DIR "/Language/") + QLatin1String(lng),
                        m_dir.filePath(QStringLiteral("Language/")) + QLatin1String(lng));
        m_settings = std::make_unique<SettingsStore>(m_dir.filePath(QStringLiteral("s.ini")));
        m_settings->setValue(QStringLiteral("DoNotBrNav"), true);
        m_window = std::make_unique<MainWindow>(*m_settings, &m_prompter);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_key = m_settings->path();
        m_instance = std::make_unique<SingleInstance>(m_key);
        QVERIFY(m_instance->listen());
        QCOMPARE(QFileInfo(m_instance->name()).path(), m_run.path());
        connect(m_instance.get(), &SingleInstance::woken, m_window.get(), &MainWindow::takeHandedOverFile);
        m_window->deferredStartup(file(QStringLiteral("first.html")));
        QCOMPARE(workspace()->count(), 1);
    }

    void cleanupTestCase()
    {
        m_instance.reset();
        m_window.reset();
    }

    void messagesCarryTheFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addRow("none") << QString();
        QTest::addRow("spaces and Cyrillic") << QStringLiteral("/tmp/мой сайт/a b.html");
        QTest::addRow("line break and percent") << QStringLiteral("/tmp/a\nb%20c.html");
    }

    void messagesCarryTheFile()
    {
        QFETCH(QString, file);
        const QByteArray message = SingleInstance::message(file);
        QString read = QStringLiteral("?");
        bool sent = false;
        QVERIFY(SingleInstance::parseMessage(message.left(message.indexOf('\n') + 1), &read, &sent));
        QVERIFY(sent);
        QCOMPARE(read, file);
        // A first copy that knows only the wake-up word still finds it.
        QVERIFY(message.contains("\nwake\n"));
        QVERIFY(SingleInstance::parseMessage("wake\n", &read, &sent));
        QVERIFY(!sent);
        QVERIFY(!SingleInstance::parseMessage("exit\n", &read, &sent));
    }

    // A handed file that raises a question: the later copy has its answer before the question
    // shows, and the first copy outlives the answer with its unsaved edit.
    void aQuestionDoesNotBringTheFirstCopyDown()
    {
        SourceEditor *editor = workspace()->currentEditor();
        editor->replaceSelection(QStringLiteral("unsaved"));
        QVERIFY(editor->modified());
        const int asked = m_prompter.questions.size();
        std::unique_ptr<LaterCopy> later;
        // The question stays up until the later copy has ended and its socket has gone; had the
        // answer waited for the question, the copy would end without its file taken.
        m_prompter.closeWhen = [&] { return later->thread->isFinished(); };
        later = std::make_unique<LaterCopy>(m_key, m_dir.filePath(QStringLiteral("missing.html")));
        QTRY_COMPARE(m_prompter.questions.size(), asked + 1);
        QCOMPARE(later->result.load(), 1);
        QVERIFY(m_prompter.questions.last().text.contains(QStringLiteral("missing.html")));
        QTest::qWait(100);
        QCOMPARE(workspace()->currentEditor(), editor);
        QVERIFY(editor->modified());
        QVERIFY(editor->text().contains(QStringLiteral("unsaved")));
        m_prompter.closeWhen = [] { return true; };
    }

    // Copies that hand over at the same moment, while a question is up: every file opens, once.
    void filesHandedTogetherAllOpen()
    {
        QStringList files;
        for (int i = 1; i <= 6; ++i)
            files << file(QStringLiteral("together%1.html").arg(i));
        std::vector<std::unique_ptr<LaterCopy>> copies;
        // The others start while the first one's question is up.
        m_prompter.closeWhen = [&] {
            if (copies.size() == 1)
                for (const QString &f : files)
                    copies.push_back(std::make_unique<LaterCopy>(m_key, f));
            for (const auto &c : copies)
                if (c->result < 0)
                    return false;
            return true;
        };
        const int before = workspace()->count();
        const int asked = m_prompter.questions.size();
        copies.push_back(std::make_unique<LaterCopy>(m_key, m_dir.filePath(QStringLiteral("gone.html"))));
        QTRY_COMPARE(m_prompter.questions.size(), asked + 1);
        QCOMPARE(copies.size(), size_t(7));
        for (const QString &f : files)
            QTRY_VERIFY2(isOpen(f), qPrintable(f));
        for (const auto &c : copies)
            QCOMPARE(c->result.load(), 1);
        QCOMPARE(workspace()->count(), before + 6);
        QCOMPARE(m_prompter.questions.size(), asked + 1);
        m_prompter.closeWhen = [] { return true; };
    }

    // A pipe or a folder would block the reading or be misread: refused with a message.
    void notRegularFilesAreRefused()
    {
        const QString fifo = m_dir.filePath(QStringLiteral("pipe.html"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        for (const QString &path : {fifo, m_dir.filePath(QStringLiteral("Language"))}) {
            const int asked = m_prompter.questions.size();
            const int count = workspace()->count();
            LaterCopy later(m_key, path);
            QTRY_COMPARE(m_prompter.questions.size(), asked + 1);
            QCOMPARE(m_prompter.questions.last().text,
                     QStringLiteral("\"%1\" не является обычным файлом (это папка, канал или устройство) "
                                    "и не может быть открыт.")
                         .arg(path));
            QCOMPARE(workspace()->count(), count);
        }
    }

    // ParamStr1 still reaches the first copy from a later copy that sends no file; a file that
    // came in the message is not opened a second time from the value.
    void paramStr1StaysUsable()
    {
        const QString old = file(QStringLiteral("old.html"));
        m_settings->WriteParamStr1(old);
        m_window->takeHandedOverFile(QString(), false);
        QTRY_VERIFY(isOpen(old));
        m_settings->sync();
        QCOMPARE(m_settings->readStored(QStringLiteral("ParamStr1"))->toString(), QString());

        // The value repeats the message's file: emptied. Another copy's file: left for its message.
        const QString mine = file(QStringLiteral("mine.html")), theirs = file(QStringLiteral("theirs.html"));
        m_settings->WriteParamStr1(mine);
        m_window->takeHandedOverFile(mine, true);
        m_settings->sync();
        QCOMPARE(m_settings->readStored(QStringLiteral("ParamStr1"))->toString(), QString());
        m_settings->WriteParamStr1(theirs);
        const int count = workspace()->count();
        m_window->takeHandedOverFile(mine, true);
        m_settings->sync();
        QCOMPARE(m_settings->readStored(QStringLiteral("ParamStr1"))->toString(), theirs);
        QCOMPARE(workspace()->count(), count);
        QVERIFY(!isOpen(theirs));
        m_settings->WriteParamStr1(QString());
    }

    void secondListenerHandsOverToTheFirst()
    {
        // A copy started at the same moment finds the name taken and hands over instead.
        SingleInstance late(m_key);
        QVERIFY(!late.listen());
        const QString f = file(QStringLiteral("late.html"));
        LaterCopy copy(m_key, f);
        QTRY_VERIFY(isOpen(f));
    }
    // The channel's folder: the runtime folder only when it is the user's alone, else a folder of
    // our own in the temporary folder, and nothing when that one could have been planted.
    void runtimeFolder_data()
    {
        QTest::addColumn<QString>("runtime");  // unset, private, open
        QTest::addColumn<QString>("fallback"); // absent, link, open, foreign
        QTest::addColumn<QString>("expected"); // runtime, fallback, none
        QTest::addRow("runtime folder") << "private" << "absent" << "runtime";
        QTest::addRow("runtime folder open to others") << "open" << "absent" << "fallback";
        QTest::addRow("no runtime folder") << "unset" << "absent" << "fallback";
        QTest::addRow("own folder is a link") << "unset" << "link" << "none";
        QTest::addRow("own folder open to others") << "unset" << "open" << "none";
        QTest::addRow("own folder owned by another user") << "unset" << "foreign" << "none";
    }

    void runtimeFolder()
    {
        QFETCH(QString, runtime);
        QFETCH(QString, fallback);
        QFETCH(QString, expected);
        QTemporaryDir scratch;
        const QString run = scratch.filePath(QStringLiteral("run")), tmp = scratch.filePath(QStringLiteral("tmp"));
        const QString own = tmp + QStringLiteral("/tessamark-%1").arg(::geteuid());
        QVERIFY(QDir().mkpath(run) && QDir().mkpath(tmp));
        QCOMPARE(::chmod(QFile::encodeName(run).constData(), runtime == "open" ? 0755 : 0700), 0);
        if (fallback == "link") {
            QVERIFY(QFile::link(run, own));
        } else if (fallback == "open" || fallback == "foreign") {
            QVERIFY(QDir().mkdir(own));
            QCOMPARE(::chmod(QFile::encodeName(own).constData(), fallback == "open" ? 0777 : 0700), 0);
            if (fallback == "foreign" && ::chown(QFile::encodeName(own).constData(), 65534, 65534) != 0)
                QSKIP("needs root to hand a folder to another user");
        }
        EnvScope xdg("XDG_RUNTIME_DIR", runtime == "unset" ? std::nullopt : std::optional(run.toUtf8()));
        EnvScope tmpdir("TMPDIR", tmp.toUtf8());

        const QString folder = RuntimeFolder::path();
        QCOMPARE(folder, expected == "runtime" ? run : expected == "fallback" ? own : QString());
        if (expected == "fallback")
            QCOMPARE(modeOf(own), 0700);
        QCOMPARE(SingleInstance(m_key).name().isEmpty(), expected == "none");
        // Without a folder there is no channel: the copy runs by itself, it does not end.
        if (expected == "none")
            QVERIFY(!SingleInstance(m_key).handOverOrListen(QStringLiteral("/x.html")));
    }

    void peerOfOwnSocketIsOwnUser()
    {
        int pair[2];
        QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
        QVERIFY(SingleInstance::peerIsOwnUser(pair[0]));
        ::close(pair[0]);
        ::close(pair[1]);
        QVERIFY(!SingleInstance::peerIsOwnUser(-1));
    }

    // With the folder and the socket opened up, only the peer check is left to stop another user:
    // a copy running as nobody gets no answer, and nothing happens in this one.
    void anotherUserGetsNoAnswer()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to connect as another user");
        const QByteArray socketPath = QFile::encodeName(m_instance->name());
        const QByteArray runPath = QFile::encodeName(m_run.path());
        QVERIFY(size_t(socketPath.size()) < sizeof(sockaddr_un::sun_path));
        const QByteArray line = SingleInstance::message(file(QStringLiteral("foreign.html")));
        const int socketMode = modeOf(m_instance->name());
        QCOMPARE(::chmod(runPath.constData(), 0711), 0);
        QCOMPARE(::chmod(socketPath.constData(), 0777), 0);
        QSignalSpy woken(m_instance.get(), &SingleInstance::woken);

        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
        // The child's verdict comes through a pipe: the engine's threads may reap children first.
        int verdict[2];
        QCOMPARE(::pipe2(verdict, O_CLOEXEC | O_NONBLOCK), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            // System calls only from here on: this is a copy of a process with threads.
            auto leave = [&](char code) {
                (void)!::write(verdict[1], &code, 1);
                ::_exit(0);
            };
            ::alarm(20);
            if (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0 ||
                ::setresuid(65534, 65534, 65534) != 0)
                leave('u');
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
                leave('c');
            if (::write(fd, line.constData(), size_t(line.size())) != line.size())
                leave('w');
            char answer = 0;
            // Closed (or reset) without a word: what the first copy owes another user.
            leave(::read(fd, &answer, 1) == 1 ? 'a' : 'k');
        }
        QVERIFY(child > 0);
        ::close(verdict[1]);
        char code = 0;
        QTRY_VERIFY_WITH_TIMEOUT(::read(verdict[0], &code, 1) != -1 || errno != EAGAIN, 30000);
        ::close(verdict[0]);
        ::waitpid(child, nullptr, WNOHANG);
        ::chmod(runPath.constData(), 0700);
        ::chmod(socketPath.constData(), mode_t(socketMode));
        if (code == 'u')
            QSKIP("cannot become another user here");
        QCOMPARE(code, 'k');
        QTest::qWait(200);
        QCOMPARE(woken.count(), 0);
        QVERIFY(!isOpen(m_dir.filePath(QStringLiteral("foreign.html"))));
    }
};

QTEST_MAIN(TestHandOver)
#include "tst_handover.moc"
