#include "HighlighterSet.h"
#include "RecoveryKeeper.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"
#include "SourceEditor.h"
#include "TestFiles.h"
#include "Workspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>

namespace {

using TestFiles::readAll;
using TestFiles::writeFile;

} // namespace

class TestRecovery : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<ScriptedPrompter> m_prompter;
    std::unique_ptr<QWidget> m_host;
    std::unique_ptr<HighlighterSet> m_highlighters;
    Workspace *m_ws = nullptr;

    QString path(const QString &name) const { return m_dir->filePath(name); }
    QString folder() const { return path(QStringLiteral("state/recovery")); }
    void newWorkspace()
    {
        m_host = std::make_unique<QWidget>();
        m_ws = new Workspace(*m_settings, *m_prompter, m_highlighters.get(), m_host.get(), m_host.get());
        m_ws->setKeepFolder(path(QStringLiteral("kept")));
        m_ws->enableRecovery(folder());
    }
    void type(const QString &text)
    {
        m_ws->currentEditor()->replaceSelection(text, SourceEditor::UndoTyping);
        QCoreApplication::processEvents(); // the editor reports its changes from the event loop
    }
    // Makes the one record look as if a copy that no longer runs had written it.
    QString leftByDeadCopy()
    {
        const RecoveryStore &store = m_ws->recovery()->store();
        RecoveryStore::Record record = store.records(false).value(0);
        const QByteArray text = RecoveryStore::text(record).value_or(QByteArray());
        RecoveryStore::remove(record.path);
        record.pid = 2147480000;
        // A record that could not be written leaves nothing to find: the calling test fails.
        if (!store.write(record, text))
            return QString();
        return store.recordPath(record.fileName, record.pid);
    }
    QStringList recordFiles() const { return QDir(folder()).entryList({QStringLiteral("*.rec")}, QDir::Files); }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_settings = std::make_unique<SettingsStore>(path(QStringLiteral("settings.ini")));
        m_prompter = std::make_unique<ScriptedPrompter>();
        m_highlighters = std::make_unique<HighlighterSet>();
        newWorkspace();
    }

    void cleanup()
    {
        m_host.reset();
        m_dir.reset();
    }

    void recordFollowsTheUnsavedText()
    {
        const QString f = path(QStringLiteral("a.html"));
        writeFile(f, "\xCF\r\n");
        QVERIFY(m_ws->OpenDocument(f));
        m_ws->recovery()->flush();
        QVERIFY(recordFiles().isEmpty()); // nothing unsaved yet

        type(QStringLiteral("Я"));
        m_ws->recovery()->flush();
        const QList<RecoveryStore::Record> records = m_ws->recovery()->store().records(false);
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().fileName, f);
        QCOMPARE(*RecoveryStore::text(records.first()), QStringLiteral("ЯП\n").toUtf8());
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(records.first().path).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0600u);
        QCOMPARE(::stat(QFile::encodeName(folder()).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0700u);
        // This copy is running: its records are not offered as left by a crash.
        QVERIFY(m_ws->recovery()->orphans().isEmpty());

        type(QStringLiteral("!"));
        m_ws->recovery()->flush();
        QCOMPARE(recordFiles().size(), 1);
        QCOMPARE(*RecoveryStore::text(m_ws->recovery()->store().records(false).first()), QStringLiteral("Я!П\n").toUtf8());

        m_ws->SaveDocument();
        m_ws->recovery()->flush();
        QVERIFY(recordFiles().isEmpty());

        type(QStringLiteral("x"));
        m_ws->recovery()->flush();
        QCOMPARE(recordFiles().size(), 1);
        m_prompter->answers << Prompter::No;
        QVERIFY(m_ws->CloseDocument());
        m_ws->recovery()->flush();
        QVERIFY(recordFiles().isEmpty());
    }

    // A copy that died leaves its records; the next start offers them and brings the text back as
    // an unsaved document over its file, without writing the file.
    void recoveredAfterACrash()
    {
        const QString f = path(QStringLiteral("page.html"));
        writeFile(f, "<meta charset=\"utf-8\">\n<p>\xD0\x9F</p>\n");
        QVERIFY(m_ws->OpenDocument(f));
        type(QStringLiteral("Привет "));
        m_ws->recovery()->flush();
        QCOMPARE(recordFiles().size(), 1);
        // The crash: the copy is gone without closing anything.
        const QString record = leftByDeadCopy();
        m_host.reset();

        newWorkspace();
        const QList<RecoveryStore::Record> orphans = m_ws->recovery()->orphans();
        QCOMPARE(orphans.size(), 1);
        QVERIFY(m_ws->recovery()->recover(orphans.first()));
        QCOMPARE(m_ws->CurrentEntry()->FileName, f);
        QVERIFY(m_ws->currentEditor()->modified());
        QCOMPARE(m_ws->currentEditor()->text(), QStringLiteral("Привет <meta charset=\"utf-8\">\n<p>П</p>\n"));
        QVERIFY(m_ws->currentEditor()->format().isUtf8());
        QCOMPARE(readAll(f), QByteArray("<meta charset=\"utf-8\">\n<p>\xD0\x9F</p>\n"));
        // Kept until the new record stands in for it, then replaced by it.
        QVERIFY(QFile::exists(record));
        type(QStringLiteral("!"));
        m_ws->recovery()->flush();
        QVERIFY(!QFile::exists(record));
        QCOMPARE(recordFiles().size(), 1);

        m_ws->SaveDocument();
        QCOMPARE(readAll(f), QStringLiteral("Привет !<meta charset=\"utf-8\">\n<p>П</p>\n").toUtf8());
        m_ws->recovery()->flush();
        QVERIFY(recordFiles().isEmpty());
    }

    void declinedRecordsStayUntilDiscarded()
    {
        const QString f = path(QStringLiteral("gone.html"));
        writeFile(f, "x");
        QVERIFY(m_ws->OpenDocument(f));
        type(QStringLiteral("kept "));
        m_ws->recovery()->flush();
        leftByDeadCopy();
        m_host.reset();
        QFile::remove(f);

        newWorkspace();
        QCOMPARE(m_ws->recovery()->orphans().size(), 1);
        newWorkspace(); // declined: offered again
        const QList<RecoveryStore::Record> orphans = m_ws->recovery()->orphans();
        QCOMPARE(orphans.size(), 1);
        // The file no longer exists: the text comes back as a document that saving creates.
        QVERIFY(m_ws->recovery()->recover(orphans.first()));
        QCOMPARE(m_ws->currentEditor()->text(), QStringLiteral("kept x"));
        QVERIFY(!QFile::exists(f));
        m_ws->recovery()->discard(orphans.first());
        QVERIFY(m_ws->recovery()->orphans().isEmpty());
    }
};

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
