/*
 * Tests for Workspace, the tab set of open documents, and the helpers it relies on: BackupFiles
 * naming and stamps, RecentFiles, and DocumentWriter's keep folder. Each case gets a fresh
 * temporary folder with a settings file and a ScriptedPrompter whose queued answers and save
 * choices play the user and whose recorded questions are checked afterwards. The Workspace's keep
 * folder is "kept" inside that temporary folder. Test files are dated a minute back so that any
 * save changes their stamp, and changes by other programs push the stamp forward. The cases drive
 * open, save, save-as, close and reload, then check both the files on disk and the questions
 * asked.
 */
#include "BackupFiles.h"
#include "DocumentWriter.h"
#include "FileTabs.h"
#include "HighlighterSet.h"
#include "RecentFiles.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"
#include "SourceEditor.h"
#include "TestFiles.h"
#include "Workspace.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using TestFiles::readAll;
using TestFiles::writeFile;

// Another program changing a file: new content and a stamp that differs for sure.
void touchFrom(const QString &path, const QByteArray &bytes, int secondsAhead = 10)
{
    // Writes first, then moves the modification time secondsAhead from now; negative values put it
    // in the past.
    writeFile(path, bytes);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(secondsAhead), QFileDevice::FileModificationTime));
}

// Closing questions end with this text; \r is the line separator in prompter texts.
const QString kQuestionTail = QStringLiteral("\rСохранить изменения?");

} // namespace

class TestWorkspace : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<ScriptedPrompter> m_prompter;
    std::unique_ptr<QWidget> m_host;
    std::unique_ptr<HighlighterSet> m_highlighters;
    Workspace *m_ws = nullptr;

    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Written a minute ago, as a file a user opens was: a save made within the file system's
    // time step of the writing would otherwise leave the file's time as it was.
    QString file(const QString &name, const QByteArray &bytes = "<p>text</p>\r\n")
    {
        touchFrom(path(name), bytes, -60);
        return path(name);
    }
    void type(const QString &text)
    {
        m_ws->currentEditor()->replaceSelection(text, SourceEditor::UndoTyping);
        // Called directly so the tab's "*" is up to date without running the event loop.
        m_ws->updateModifiedMark();
    }
    // Raw tab text, in which a "&" in the file name appears doubled.
    QString tabText(int i) const { return m_ws->fileTabs()->tabText(i); }
    QStringList tabNames() const
    {
        QStringList out;
        for (int i = 0; i < m_ws->count(); ++i)
            out << QFileInfo(m_ws->entry(i)->FileName).fileName();
        return out;
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_settings = std::make_unique<SettingsStore>(path(QStringLiteral("settings.ini")));
        m_prompter = std::make_unique<ScriptedPrompter>();
        m_host = std::make_unique<QWidget>();
        m_highlighters = std::make_unique<HighlighterSet>();
        // Settings, prompter, highlighters and the host widget must all exist before the
        // Workspace, which receives them at construction.
        m_ws = new Workspace(*m_settings, *m_prompter, m_highlighters.get(), m_host.get(), m_host.get());
        m_ws->setKeepFolder(path(QStringLiteral("kept")));
    }

    void cleanup()
    {
        // m_ws is not deleted itself; it is cleared once m_host, the widget it was built with, is
        // gone.
        m_host.reset();
        m_ws = nullptr;
        m_dir.reset();
    }

    void backupNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("backup");
        // "~" goes right after the last dot of the file name; each taken name adds one "_" to the
        // base: index.html → index.~html → index_.~html → index__.~html.
        QTest::addRow("extension") << "index.html" << QStringList() << "index.~html";
        QTest::addRow("taken once") << "index.html" << QStringList{"index.~html"} << "index_.~html";
        QTest::addRow("taken twice") << "index.html" << QStringList{"index.~html", "index_.~html"} << "index__.~html";
        // With no extension the name simply gets ".~".
        QTest::addRow("no extension") << "README" << QStringList() << "README.~";
        // A dot in the folder part does not count as an extension.
        QTest::addRow("dots in folder only") << "d.x/README" << QStringList() << "d.x/README.~";
        QTest::addRow("last dot counts") << "a.tar.gz" << QStringList() << "a.tar.~gz";
    }

    void backupNames()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, existing);
        QFETCH(QString, backup);
        // The d.x folder must exist for its row, and every name listed as existing is created as a
        // real file first.
        QDir(m_dir->path()).mkpath(QStringLiteral("d.x"));
        for (const QString &e : existing)
            file(e);
        QCOMPARE(BackupFiles::MakeBackupName(path(name)), path(backup));
    }

    void recentFiles()
    {
        RecentFiles r;
        for (int i = 0; i < 16; ++i)
            r.add(QStringLiteral("/f%1.html").arg(i));
        // The list holds 15 entries, newest first, so the 16th add pushes out /f0.html.
        QCOMPARE(r.files().size(), 15);
        QCOMPARE(r.files().first(), QStringLiteral("/f15.html"));
        QVERIFY(!r.files().contains(QStringLiteral("/f0.html")));
        r.add(QStringLiteral("/F5.HTML"));
        QCOMPARE(r.files().first(), QStringLiteral("/F5.HTML"));
        // The re-added entry goes to the front and the size stays at 15.
        QCOMPARE(r.files().size(), 15);
        // Captions number 0–9 with digits and continue with letters (10 → A, 14 → E); a "&" in the
        // path is doubled so it shows as text rather than a shortcut.
        QCOMPARE(RecentFiles::caption(0, QStringLiteral("/a")), QStringLiteral("&0 /a"));
        QCOMPARE(RecentFiles::caption(9, QStringLiteral("/a")), QStringLiteral("&9 /a"));
        QCOMPARE(RecentFiles::caption(10, QStringLiteral("/a")), QStringLiteral("&A /a"));
        QCOMPARE(RecentFiles::caption(14, QStringLiteral("/a&b")), QStringLiteral("&E /a&&b"));
    }

    void openMakesTabBackupAndRecentEntry()
    {
        const QString f = file(QStringLiteral("index.html"), "<p>\xcf\xf0\xe8\xe2\xe5\xf2</p>\r\n");
        QSignalSpy preview(m_ws, &Workspace::showInPreview);
        m_ws->OpenAndPreview(f);
        QCOMPARE(m_ws->count(), 1);
        QCOMPARE(m_ws->CurrentEntry()->FileName, f);
        // The bytes on disk decode to the text compared here, with CR LF read as LF.
        QCOMPARE(m_ws->currentEditor()->text(), QStringLiteral("<p>Привет</p>\n"));
        QCOMPARE(m_ws->CurrentEntry()->BackupName, path(QStringLiteral("index.~html")));
        QCOMPARE(readAll(path(QStringLiteral("index.~html"))), readAll(f));
        // The backup is a byte copy of the file that also carries the file's time.
        QCOMPARE(BackupFiles::fileStamp(path(QStringLiteral("index.~html"))), BackupFiles::fileStamp(f));
        QCOMPARE(m_ws->recentFiles().files(), QStringList{f});
        // OpenAndPreview emits showInPreview once.
        QCOMPARE(preview.size(), 1);
        QCOMPARE(tabText(0), QStringLiteral("index.html"));
    }

    void missingFileIsReported()
    {
        QVERIFY(!m_ws->OpenDocument(path(QStringLiteral("nope.html"))));
        // A missing file is reported with an error icon, nothing is opened, and OpenDocument
        // returns false.
        QCOMPARE(m_prompter->texts(),
                 QStringList{QStringLiteral("Файл \"%1\" не найден.").arg(path(QStringLiteral("nope.html")))});
        QCOMPARE(m_prompter->questions.first().icon, Prompter::Icon::Error);
        QCOMPARE(m_ws->count(), 0);
    }

    void secondSpellingSelectsTheSameTab()
    {
        const QString f = file(QStringLiteral("a.html"));
        QDir(m_dir->path()).mkpath(QStringLiteral("sub"));
        QVERIFY(m_ws->OpenDocument(f));
        // Every other spelling of the open path finds the same document: OpenDocument returns
        // false, selects the existing tab, asks nothing and adds no tab.
        QVERIFY(!m_ws->OpenDocument(m_dir->path() + QStringLiteral("/sub/../a.html")));
        QVERIFY(!m_ws->OpenDocument(m_dir->path() + QStringLiteral("/./a.html")));
        // A spelling in other letter case finds the file as the file system spells it.
        QVERIFY(!m_ws->OpenDocument(m_dir->path() + QStringLiteral("/A.HTML")));
        const QString cwd = QDir::currentPath();
        QDir::setCurrent(m_dir->path());
        QVERIFY(!m_ws->OpenDocument(QStringLiteral("a.html")));
        // Restores the process's current folder so that later cases are not affected.
        QDir::setCurrent(cwd);
        QCOMPARE(m_ws->count(), 1);
        QVERIFY(m_prompter->questions.isEmpty());
    }

    void reopeningAChangedFileReloadsIt()
    {
        const QString f = file(QStringLiteral("a.html"), "old");
        QVERIFY(m_ws->OpenDocument(f));
        touchFrom(f, "new");
        // An unmodified document whose file changed is read again without a question.
        QVERIFY(m_ws->OpenDocument(f));
        QCOMPARE(m_ws->currentEditor()->text(), QStringLiteral("new"));
        QVERIFY(m_prompter->questions.isEmpty());
        // The backup of the text read before gives way to the new one.
        QCOMPARE(m_ws->CurrentEntry()->BackupName, path(QStringLiteral("a.~html")));
        // The same backup name is refreshed with the new bytes; no second backup name appears.
        QCOMPARE(readAll(path(QStringLiteral("a.~html"))), QByteArray("new"));
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("a_.~html"))));

        // Unsaved edits are not thrown away without asking.
        type(QStringLiteral("edit "));
        // Twenty seconds ahead, so the stamp differs from the ten-second stamp set just before.
        touchFrom(f, "newer", 20);
        m_prompter->answers.enqueue(Prompter::No);
        // No to the reload question keeps the edited text, and OpenDocument returns false.
        QVERIFY(!m_ws->OpenDocument(f));
        QCOMPARE(m_ws->currentEditor()->text(), QStringLiteral("edit new"));
        QCOMPARE(m_prompter->questions.size(), 1);
    }

    void typingMarksTheTabAndSavingClearsIt()
    {
        const QString f = file(QStringLiteral("a&b.html"), "line1\r\nline2\r\n");
        QVERIFY(m_ws->OpenDocument(f));
        // The "&" is doubled in the tab text; "*" marks unsaved edits.
        QCOMPARE(tabText(0), QStringLiteral("a&&b.html"));
        type(QStringLiteral("new\n"));
        QCOMPARE(tabText(0), QStringLiteral("a&&b.html*"));
        m_ws->SaveDocument();
        QCOMPARE(tabText(0), QStringLiteral("a&&b.html"));
        // The LF typed in the editor is written as CR LF, following the file's line ends, and the
        // backup is refreshed to the saved text under the same name.
        QCOMPARE(readAll(f), QByteArray("new\r\nline1\r\nline2\r\n"));
        QCOMPARE(readAll(path(QStringLiteral("a&b.~html"))), readAll(f));
        QVERIFY(!QFile::exists(path(QStringLiteral("a&b_.~html"))));
        QVERIFY(m_prompter->questions.isEmpty());
    }

    void saveWithoutDelBakFilesKeepsEveryBackup()
    {
        // With DelBakFiles off, saving leaves the old backup and takes the next backup name for
        // the saved text.
        m_settings->setValue(QStringLiteral("DelBakFiles"), false);
        const QString f = file(QStringLiteral("a.html"));
        QVERIFY(m_ws->OpenDocument(f));
        type(QStringLiteral("x"));
        m_ws->SaveDocument();
        QVERIFY(QFile::exists(path(QStringLiteral("a.~html"))));
        QCOMPARE(m_ws->CurrentEntry()->BackupName, path(QStringLiteral("a_.~html")));
        QCOMPARE(readAll(path(QStringLiteral("a_.~html"))), readAll(f));
    }

    void failedSaveKeepsMarkAndBackup()
    {
        const QString f = file(QStringLiteral("a.html"), "original");
        QVERIFY(m_ws->OpenDocument(f));
        type(QStringLiteral("x"));
        // The file's place is taken by a folder: no write can succeed, even as root.
        QVERIFY(QFile::remove(f));
        QVERIFY(QDir().mkdir(f));
        // One error question is shown; the "*", the modified flag and the backup all stay as they
        // were.
        m_ws->SaveDocument();
        QCOMPARE(m_prompter->questions.size(), 1);
        QCOMPARE(m_prompter->questions.first().icon, Prompter::Icon::Error);
        QVERIFY(m_prompter->questions.first().text.startsWith(QStringLiteral("Файл \"%1\" не может быть сохранен.").arg(f)));
        QCOMPARE(tabText(0), QStringLiteral("a.html*"));
        QVERIFY(m_ws->currentEditor()->modified());
        QCOMPARE(readAll(path(QStringLiteral("a.~html"))), QByteArray("original"));

        // Save-all tries the write again and reports the failure a second time, naming the file.
        m_ws->SaveAllModified();
        QCOMPARE(m_prompter->questions.size(), 2);
        QVERIFY(m_prompter->questions.last().text.contains(f));
        QCOMPARE(tabText(0), QStringLiteral("a.html*"));
    }

    void nameWithoutExtensionIsSavedUnderItsOwnName()
    {
        const QString f = file(QStringLiteral("README"), "text");
        // A file named README.html exists beside README, and saving must not write into it.
        const QString other = file(QStringLiteral("README.html"), "someone else's page");
        QVERIFY(m_ws->OpenDocument(f));
        type(QStringLiteral("more "));
        m_ws->SaveDocument();
        QCOMPARE(m_ws->CurrentEntry()->FileName, f);
        QCOMPARE(readAll(f), QByteArray("more text"));
        // The text is written under the name the document was opened with, with no extension
        // added, and README.html is untouched.
        QCOMPARE(readAll(other), QByteArray("someone else's page"));
        QCOMPARE(tabText(0), QStringLiteral("README"));
    }

    // Every way of declining part-way through closing or "Сохранить как..." keeps the document
    // open with its edits, the file and its backup as they were, and leaves nothing behind that
    // would undo the next save.
    void decliningKeepsTheText_data()
    {
        QTest::addColumn<QString>("command");
        // Prompter buttons as ints; failWrite makes the write fail by putting a folder in the
        // file's place (close) or by pointing save-as into a missing folder.
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("failWrite");
        using P = Prompter;
        // Yes to saving, then Cancel at the question about characters that have no byte in the
        // encoding.
        QTest::addRow("close: Yes, Cancel at the characters") << "close" << QList<int>{P::Yes, P::Cancel} << false;
        // Yes, Ok to the characters, the write fails, and Cancel ends the close question that
        // follows.
        QTest::addRow("close: Yes, the write fails, Cancel")
            << "close" << QList<int>{P::Yes, P::Ok, P::Cancel} << true;
        // In save-as, No answers the question about keeping the old document's edits.
        QTest::addRow("save as: No, Cancel at the characters")
            << "saveAs" << QList<int>{P::No, P::Cancel} << false;
        QTest::addRow("save as: Cancel at the close question") << "saveAs" << QList<int>{P::Cancel} << false;
        QTest::addRow("save as: No, the write fails") << "saveAs" << QList<int>{P::No, P::Ok, P::Ok} << true;
    }

    void decliningKeepsTheText()
    {
        QFETCH(QString, command);
        QFETCH(QList<int>, answers);
        QFETCH(bool, failWrite);
        const QString f = file(QStringLiteral("a.html"), "orig");
        QVERIFY(m_ws->OpenDocument(f));
        // α has no byte in the document's encoding, which is why every row passes through the
        // characters question.
        type(QStringLiteral("αx"));
        for (int a : answers)
            m_prompter->answers << Prompter::Button(a);
        if (command == QLatin1String("close")) {
            if (failWrite) {
                QVERIFY(QFile::remove(f));
                QVERIFY(QDir().mkdir(f));
            }
            QVERIFY(!m_ws->CloseDocument());
            if (failWrite) {
                // After the failed write the close question comes back with all three buttons; the
                // real file is then put back in place.
                QCOMPARE(m_prompter->questions.last().buttons, int(Prompter::Yes | Prompter::No | Prompter::Cancel));
                QVERIFY(QDir().rmdir(f));
                writeFile(f, "orig");
            }
        } else {
            // The folder "no/such" does not exist, so the save-as write cannot succeed.
            m_prompter->saveChoices << (failWrite ? path(QStringLiteral("no/such/b.html")) : path(QStringLiteral("b.html")));
            m_ws->SaveDocumentAs();
            QVERIFY(!QFile::exists(path(QStringLiteral("b.html"))));
        }
        QCOMPARE(m_ws->count(), 1);
        QCOMPARE(m_ws->CurrentEntry()->FileName, f);
        QVERIFY(m_ws->currentEditor()->modified());
        QCOMPARE(tabText(0), QStringLiteral("a.html*"));
        QCOMPARE(readAll(f), QByteArray("orig"));
        QCOMPARE(readAll(path(QStringLiteral("a.~html"))), QByteArray("orig"));

        // The next save writes the text and keeps it.
        m_prompter->answers.clear();
        // Ok answers the characters question; α is U+03B1, written as the reference &#945;.
        m_prompter->answers << Prompter::Ok;
        m_ws->SaveDocument();
        QCOMPARE(readAll(f), QByteArray("&#945;xorig"));
        QVERIFY(!m_ws->currentEditor()->modified());
    }

    // A save keeps the owner, group and mode of the file, and a symbolic link stays a link.
    void savingKeepsWhatTheFileIs()
    {
        const QString f = file(QStringLiteral("a.html"), "orig");
        const QString soft = path(QStringLiteral("soft.html"));
        QVERIFY(QFile::link(f, soft));
        QCOMPARE(::chmod(QFile::encodeName(f).constData(), 0640), 0);
        const bool root = ::geteuid() == 0;
        // Only root can hand a file to another owner, so ownership is changed only when running as
        // root.
        if (root)
            QCOMPARE(::chown(QFile::encodeName(f).constData(), 65534, 65534), 0);
        struct stat before {};
        QCOMPARE(::stat(QFile::encodeName(f).constData(), &before), 0);

        QVERIFY(m_ws->OpenDocument(f));
        type(QStringLiteral("1"));
        m_ws->SaveDocument();
        QVERIFY(m_prompter->questions.isEmpty());
        struct stat after {};
        QCOMPARE(::stat(QFile::encodeName(f).constData(), &after), 0);
        QCOMPARE(readAll(f), QByteArray("1orig"));
        // The permission bits survive the save even though the file name is written anew.
        QCOMPARE(after.st_mode & 07777, 0640u);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
        QVERIFY(m_ws->CloseDocument());

        // Saving through the symbolic link writes into its target, "21orig", and leaves the link a
        // link.
        QVERIFY(m_ws->OpenDocument(soft));
        type(QStringLiteral("2"));
        m_ws->SaveDocument();
        QVERIFY(QFileInfo(soft).isSymLink());
        QCOMPARE(readAll(f), QByteArray("21orig"));
    }

    void hardLinksShareTheSavedText()
    {
        const QString f = file(QStringLiteral("a.html"), "orig");
        const QString hard = path(QStringLiteral("hard.html"));
        // A second name for the same inode, so saving must write the existing file in place.
        QCOMPARE(::link(QFile::encodeName(f).constData(), QFile::encodeName(hard).constData()), 0);
        QVERIFY(m_ws->OpenDocument(f));
        type(QStringLiteral("x"));
        m_ws->SaveDocument();
        QCOMPARE(readAll(hard), QByteArray("xorig"));
        struct stat a {}, b {};
        QCOMPARE(::stat(QFile::encodeName(f).constData(), &a), 0);
        QCOMPARE(::stat(QFile::encodeName(hard).constData(), &b), 0);
        // Both names still share one inode, so the save changed the file rather than replacing it.
        QCOMPARE(a.st_ino, b.st_ino);
        // The backup is refreshed to the saved text as well.
        QCOMPARE(readAll(m_ws->CurrentEntry()->BackupName), QByteArray("xorig"));
    }

    // Before a file is written in place its old text must exist somewhere else: the backup when it
    // still matches, otherwise a copy in the keep folder, and the user is told once.
    void inPlaceWriteKeepsTheOldTextFirst()
    {
        const QString f = file(QStringLiteral("a.html"), "v1");
        // The hard link forces in-place writes in this case.
        QCOMPARE(::link(QFile::encodeName(f).constData(), QFile::encodeName(path(QStringLiteral("b.html"))).constData()), 0);
        QVERIFY(m_ws->OpenDocument(f));
        type(QStringLiteral("x"));
        // SaveTemporary writes the file and keeps it marked as a temporary save, which a later
        // close can undo from the backup, as the close cases show.
        QVERIFY(m_ws->SaveTemporary()); // the backup still holds "v1": nothing else kept
        QVERIFY(m_prompter->questions.isEmpty());
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("kept"))));
        type(QStringLiteral("y"));
        // The file now holds "xv1", which the backup no longer matches, so its text is copied to
        // the keep folder first and the user is told once, with the copy's path.
        QVERIFY(m_ws->SaveTemporary());
        const QString kept = DocumentWriter(path(QStringLiteral("kept"))).keptCopyName(f);
        QCOMPARE(readAll(kept), QByteArray("xv1"));
        QCOMPARE(m_prompter->questions.size(), 1);
        QVERIFY(m_prompter->texts().first().contains(kept));
        type(QStringLiteral("z"));
        // The kept copy is refreshed to the text just replaced, with no further question.
        QVERIFY(m_ws->SaveTemporary());
        QCOMPARE(m_prompter->questions.size(), 1);
        QCOMPARE(readAll(kept), QByteArray("xyv1"));
        QCOMPARE(readAll(f), QByteArray("xyzv1"));
    }

    // A file system that takes only part of the text (a nearly full disk; here a file size limit
    // does the same) must not leave a cut file behind a cleared "*".
    void shortWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<bool>("hardLinked");
        QTest::addRow("written beside and renamed") << false;
        QTest::addRow("written in place") << true;
    }

    void shortWriteKeepsTheOldFile()
    {
        QFETCH(bool, hardLinked);
        // 2000 bytes of old text plus 20000 typed characters come to 22000 bytes, far past the
        // 4096-byte limit set below.
        const QByteArray old(2000, 'o');
        const QString f = file(QStringLiteral("a.html"), old);
        if (hardLinked)
            QCOMPARE(::link(QFile::encodeName(f).constData(), QFile::encodeName(path(QStringLiteral("b.html"))).constData()), 0);
        QVERIFY(m_ws->OpenDocument(f));
        type(QString(20000, u'n'));
        ::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit {};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &limit), 0);
        // Only the soft limit is lowered; the hard limit is kept so the old limits can be restored
        // afterwards.
        const struct rlimit small = {4096, limit.rlim_max};
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        m_ws->SaveDocument();
        // Two attempts give two error questions, both quoting the EFBIG reason.
        m_ws->SaveAllModified();
        ::setrlimit(RLIMIT_FSIZE, &limit);

        // Neither the file nor the backup shows a partial write, and the "*" remains.
        QCOMPARE(readAll(f), old);
        QCOMPARE(readAll(path(QStringLiteral("a.~html"))), old);
        QCOMPARE(tabText(0), QStringLiteral("a.html*"));
        QCOMPARE(m_prompter->questions.size(), 2);
        const QString reason = QString::fromLocal8Bit(std::strerror(EFBIG));
        QCOMPARE(m_prompter->questions.first().icon, Prompter::Icon::Error);
        QVERIFY(m_prompter->texts().first().contains(reason));
        QVERIFY(m_prompter->texts().last().contains(reason));
    }

    void backupsAreSafeCopies()
    {
        const QString f = file(QStringLiteral("p.html"), "private");
        QCOMPARE(::chmod(QFile::encodeName(f).constData(), 0600), 0);
        // A dangling link planted under the backup's name is neither followed nor reused.
        const QString victim = path(QStringLiteral("victim"));
        // A dangling link to a missing "victim" already sits under the first backup name.
        QVERIFY(QFile::link(victim, path(QStringLiteral("p.~html"))));
        QVERIFY(m_ws->OpenDocument(f));
        const QString backup = m_ws->CurrentEntry()->BackupName;
        // The linked name is skipped in favour of the next backup name, and the link's target is
        // never created.
        QCOMPARE(backup, path(QStringLiteral("p_.~html")));
        QVERIFY(!QFileInfo::exists(victim));
        QCOMPARE(readAll(backup), QByteArray("private"));
        struct stat st {};
        QCOMPARE(::lstat(QFile::encodeName(backup).constData(), &st), 0);
        QVERIFY(S_ISREG(st.st_mode));
        // lstat checks the name itself: the backup is a regular file with the source's 0600 mode.
        QCOMPARE(st.st_mode & 0777, 0600u);
    }

    // A backup left by an earlier run that holds exactly the file is taken over; anything else
    // under a backup name is stepped over as before.
    void staleBackupsAreReusedOnlyWhenIdentical_data()
    {
        // planted is a comma-separated list that fills p.~html and then p_.~html, in that order.
        QTest::addColumn<QString>("planted");
        QTest::addColumn<QString>("backup");
        // Same bytes with an hour-old stamp is still taken over; the stamp check below shows it
        // gets the file's time.
        QTest::addRow("identical") << "same" << "p.~html";
        QTest::addRow("older text") << "older" << "p_.~html";
        // The older text blocks p.~html, so the identical one in p_.~html is taken over.
        QTest::addRow("identical after an older one") << "older,same" << "p_.~html";
        QTest::addRow("identical but a second name of another file") << "hardlink" << "p_.~html";
        QTest::addRow("identical but a link") << "symlink" << "p_.~html";
    }

    void staleBackupsAreReusedOnlyWhenIdentical()
    {
        QFETCH(QString, planted);
        QFETCH(QString, backup);
        const QByteArray text = "<p>page</p>";
        const QString f = file(QStringLiteral("p.html"), text);
        const QString other = file(QStringLiteral("other"), text);
        QStringList names = {QStringLiteral("p.~html"), QStringLiteral("p_.~html")};
        // Each planted kind uses up the next backup name in order.
        for (const QString &kind : planted.split(u',')) {
            const QString name = path(names.takeFirst());
            if (kind == QLatin1String("same"))
                touchFrom(name, text, -3600);
            else if (kind == QLatin1String("older"))
                writeFile(name, "<p>old</p>");
            else if (kind == QLatin1String("hardlink"))
                QCOMPARE(::link(QFile::encodeName(other).constData(), QFile::encodeName(name).constData()), 0);
            else
                QVERIFY(QFile::link(other, name));
        }
        QVERIFY(m_ws->OpenDocument(f));
        QCOMPARE(m_ws->CurrentEntry()->BackupName, path(backup));
        QCOMPARE(readAll(path(backup)), text);
        // Unchanged: it closes without a question, and its backup goes.
        QCOMPARE(BackupFiles::fileStamp(path(backup)), BackupFiles::fileStamp(f));
        QVERIFY(m_ws->CloseDocument());
        QVERIFY(m_prompter->questions.isEmpty());
        QVERIFY(!QFileInfo::exists(path(backup)));
        // Closing removes only the backup it uses; the other file, reachable by a planted name,
        // keeps its text.
        QCOMPARE(readAll(other), text);
    }

    void reopenInAnotherEncoding()
    {
        const QString f = file(QStringLiteral("a.html"), "\xD0\x9F\xD1\x80\n");
        QVERIFY(m_ws->OpenDocument(f));
        QCOMPARE(m_ws->currentEditor()->text(), QStringLiteral("Пр\n"));
        // Reading the UTF-8 bytes as Windows-1251 turns each byte into its own character; with no
        // edits nothing is asked.
        m_ws->reopenAs(TextFormat::Encoding::Windows1251);
        QCOMPARE(m_ws->currentEditor()->text(), QStringLiteral("РџСЂ\n"));
        QVERIFY(m_prompter->questions.isEmpty());
        type(QStringLiteral("x"));
        m_prompter->answers << Prompter::No;
        // With edits the user is asked first; No keeps the edited text.
        m_ws->reopenAs(TextFormat::Encoding::Utf8);
        QCOMPARE(m_prompter->questions.size(), 1);
        QVERIFY(m_prompter->texts().first().endsWith(QStringLiteral("открыть его заново в кодировке UTF-8?")));
        QCOMPARE(m_ws->currentEditor()->text(), QStringLiteral("xРџСЂ\n"));
        m_prompter->answers << Prompter::Yes;
        // Yes reads the file again, dropping the edit, and the document comes back unmodified; the
        // file itself is never written.
        m_ws->reopenAs(TextFormat::Encoding::Utf8);
        QCOMPARE(m_ws->currentEditor()->text(), QStringLiteral("Пр\n"));
        QVERIFY(!m_ws->currentEditor()->modified());
        QCOMPARE(readAll(f), QByteArray("\xD0\x9F\xD1\x80\n"));
    }

    void saveInAnotherEncoding()
    {
        const QString f = file(QStringLiteral("a.html"), "<meta charset=\"windows-1251\">\r\n\xCF\r\n");
        QVERIFY(m_ws->OpenDocument(f));
        m_prompter->answers << Prompter::Yes;
        // Yes agrees to rewrite the page's charset declaration; the whole file is then written in
        // UTF-8.
        m_ws->saveIn(TextFormat::Encoding::Utf8);
        QCOMPARE(m_prompter->texts(), QStringList{QStringLiteral(
                                          "Страница объявляет кодировку \"windows-1251\".\rЗаменить объявление на \"utf-8\"?")});
        QCOMPARE(readAll(f), QByteArray("<meta charset=\"utf-8\">\r\n\xD0\x9F\r\n"));
        QVERIFY(!m_ws->currentEditor()->modified());
        // Back, keeping the declaration as it stands: a character without a Windows-1251 byte is
        // asked about again.
        type(QStringLiteral("\u03a9"));
        m_prompter->answers << Prompter::No << Prompter::Ok;
        m_ws->saveIn(TextFormat::Encoding::Windows1251);
        // Ω is U+03A9 = 937, and the kept declaration is written unchanged into the Windows-1251
        // file.
        QCOMPARE(readAll(f), QByteArray("&#937;<meta charset=\"utf-8\">\r\n\xCF\r\n"));
    }

    void reloadOfferSaysEditsWillBeLost()
    {
        const QString a = file(QStringLiteral("a.html"), "A");
        QVERIFY(m_ws->OpenDocument(a));
        type(QStringLiteral("x"));
        touchFrom(a, "A2");
        // With edits in the editor, the reload question gets a second line warning that they will
        // be lost.
        m_ws->CheckFilesOnDisk();
        QCOMPARE(m_prompter->texts(),
                 QStringList{QStringLiteral("Файл \"%1\" был изменен. Перезагрузить его?\r"
                                            "Несохраненные изменения в редакторе будут потеряны.").arg(a)});
        // No reload happened: the edited text is still there.
        QCOMPARE(m_ws->currentEditor()->text(), QStringLiteral("xA"));
    }

    void unencodableCharactersAreExplainedBeforeSaving()
    {
        const QString f = file(QStringLiteral("a.html"), "x");
        QVERIFY(m_ws->OpenDocument(f));
        type(QStringLiteral("α"));
        m_prompter->answers.enqueue(Prompter::Cancel);
        // Cancel at the characters question leaves the file as it was.
        m_ws->SaveDocument();
        QCOMPARE(readAll(f), QByteArray("x"));
        QVERIFY(m_prompter->questions.last().text.contains(QStringLiteral("α")));
        m_prompter->answers.enqueue(Prompter::Ok);
        m_ws->SaveDocument();
        QCOMPARE(readAll(f), QByteArray("&#945;x"));

        // Agreed once for the document: more of the same is written without asking, a new one is
        // asked about by itself, and a text read again from the file starts afresh.
        const qsizetype asked = m_prompter->questions.size();
        type(QStringLiteral("α"));
        m_ws->SaveTemporary();
        QCOMPARE(m_prompter->questions.size(), asked);
        QCOMPARE(readAll(f), QByteArray("&#945;&#945;x"));
        // 𝄞 is U+1D11E = 119070, written as one reference rather than two surrogate halves; β is
        // 946.
        type(QStringLiteral("𝄞β"));
        m_prompter->answers.enqueue(Prompter::Ok);
        m_ws->SaveDocument();
        QCOMPARE(m_prompter->questions.size(), asked + 1);
        // The question lists only the characters not agreed to before.
        QVERIFY(m_prompter->texts().last().contains(QStringLiteral("Windows-1251: 𝄞β\r")));
        QCOMPARE(readAll(f), QByteArray("&#945;&#945;&#119070;&#946;x"));
        m_ws->ReloadDocument();
        type(QStringLiteral("α"));
        m_ws->SaveTemporary();
        // After the reload α is asked about once more.
        QCOMPARE(m_prompter->questions.size(), asked + 2);
    }

    void closeQuestions_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("question"); // %1 = file name; empty: no question
        QTest::addColumn<QByteArray>("onDisk");
        // answer 0 queues nothing, since no question is expected.
        QTest::addRow("untouched: no question") << "none" << 0 << "" << QByteArray("orig");
        QTest::addRow("edited, No restores") << "edit" << int(Prompter::No)
                                             << "Файл \"%1\" изменен в памяти." << QByteArray("orig");
        QTest::addRow("edited, Yes writes") << "edit" << int(Prompter::Yes) << "Файл \"%1\" изменен в памяти."
                                            << QByteArray("E orig");
        // No after a temporary save puts the backup's text back into the file.
        QTest::addRow("temporary save, No undoes it")
            << "temp" << int(Prompter::No) << "Файл \"%1\" изменен." << QByteArray("orig");
        // A file system whose clock steps by seconds gives the file the backup's time again.
        QTest::addRow("temporary save in the same clock step, No undoes it")
            << "temp, same time" << int(Prompter::No) << "Файл \"%1\" изменен." << QByteArray("orig");
        // Another program's change is noticed from the stamp; No restores the backup and Yes keeps
        // their text.
        QTest::addRow("changed by another program, No restores")
            << "other" << int(Prompter::No) << "Файл \"%1\" изменен." << QByteArray("orig");
        QTest::addRow("changed by another program, Yes keeps")
            << "other" << int(Prompter::Yes) << "Файл \"%1\" изменен." << QByteArray("theirs");
        QTest::addRow("deleted, No restores") << "delete" << int(Prompter::No) << "Файл \"%1\" удален с диска."
                                              << QByteArray("orig");
    }

    void closeQuestions()
    {
        QFETCH(QString, change);
        QFETCH(int, answer);
        QFETCH(QString, question);
        QFETCH(QByteArray, onDisk);
        const QString f = file(QStringLiteral("a.html"), "orig");
        QVERIFY(m_ws->OpenDocument(f));
        // Typing applies only to the "edit" and "temp" rows.
        if (change != QLatin1String("other") && change != QLatin1String("delete") && change != QLatin1String("none"))
            type(QStringLiteral("E "));
        if (change.startsWith(QLatin1String("temp")))
            QVERIFY(m_ws->SaveTemporary());
        if (change == QLatin1String("temp, same time"))
            BackupFiles::copyStamp(path(QStringLiteral("a.~html")), f);
        if (change == QLatin1String("other"))
            touchFrom(f, "theirs");
        if (change == QLatin1String("delete"))
            QFile::remove(f);
        if (answer)
            m_prompter->answers.enqueue(Prompter::Button(answer));
        QVERIFY(m_ws->CloseDocument());
        QCOMPARE(m_ws->count(), 0);
        if (question.isEmpty()) {
            QVERIFY(m_prompter->questions.isEmpty());
        } else {
            QCOMPARE(m_prompter->texts(), QStringList{question.arg(f) + kQuestionTail});
            QCOMPARE(m_prompter->questions.first().buttons, int(Prompter::Yes | Prompter::No | Prompter::Cancel));
        }
        QCOMPARE(readAll(f), onDisk);
        // Whatever the answer, the backup is gone after the close.
        QVERIFY(!QFile::exists(path(QStringLiteral("a.~html"))));
    }

    void cancelKeepsTheDocument()
    {
        QVERIFY(m_ws->OpenDocument(file(QStringLiteral("a.html"))));
        type(QStringLiteral("x"));
        m_prompter->answers.enqueue(Prompter::Cancel);
        // Cancel keeps the tab and its edits, and CloseDocument returns false.
        QVERIFY(!m_ws->CloseDocument());
        QCOMPARE(m_ws->count(), 1);
        QVERIFY(m_ws->currentEditor()->modified());
    }

    void missingBackupIsReportedAndClosingGoesOn()
    {
        const QString f = file(QStringLiteral("a.html"), "orig");
        QVERIFY(m_ws->OpenDocument(f));
        type(QStringLiteral("x"));
        QFile::remove(path(QStringLiteral("a.~html")));
        m_prompter->answers.enqueue(Prompter::No);
        // With the backup gone, No cannot restore anything: the failure is reported and the close
        // still completes.
        QVERIFY(m_ws->CloseDocument());
        QCOMPARE(m_prompter->texts().last(),
                 QStringLiteral("Файл не может быть восстановлен.\r\n(Файл \"%1\" не найден.)")
                     .arg(path(QStringLiteral("a.~html"))));
        // The file keeps its old text because the edit was never written.
        QCOMPARE(readAll(f), QByteArray("orig"));
    }

    void closeAllOffersNoToAll()
    {
        const QString a = file(QStringLiteral("a.html"), "A"), b = file(QStringLiteral("b.html"), "B"),
                      c = file(QStringLiteral("c.html"), "C");
        for (const QString &f : {a, b, c}) {
            QVERIFY(m_ws->OpenDocument(f));
            type(QStringLiteral("x"));
            QVERIFY(m_ws->SaveTemporary());
        }
        // One NoToAll answers the first question and restores all three files from their backups
        // with no further questions.
        m_prompter->answers.enqueue(Prompter::NoToAll);
        QVERIFY(m_ws->CloseAllDocuments());
        QCOMPARE(m_prompter->questions.size(), 1);
        QVERIFY(m_prompter->questions.first().buttons & Prompter::NoToAll);
        QCOMPARE(m_ws->count(), 0);
        QCOMPARE(readAll(a) + readAll(b) + readAll(c), QByteArray("ABC"));
    }

    void failedTemporarySaveAsksToRetry()
    {
        const QString f = file(QStringLiteral("a.html"), "orig");
        QVERIFY(m_ws->OpenDocument(f));
        type(QStringLiteral("x"));
        QFile::remove(f);
        QDir().mkdir(f);
        // Yes retries the write, which fails again; No then gives up.
        m_prompter->answers << Prompter::Yes << Prompter::No;
        // SaveTemporary still returns true once the user stops retrying.
        QVERIFY(m_ws->SaveTemporary());
        QCOMPARE(m_prompter->questions.size(), 2);
        for (const QString &text : m_prompter->texts()) {
            QVERIFY(text.startsWith(QStringLiteral("Файл \"%1\" не может быть сохранен сейчас.\r(").arg(f)));
            QVERIFY(text.endsWith(QStringLiteral(")\rХотите повторить?")));
        }
        QCOMPARE(m_prompter->questions.first().buttons, int(Prompter::Yes | Prompter::No));
    }

    void untitledEmptyFileIsDeletedOnClose()
    {
        const QString empty = file(QStringLiteral("Untitled1.html"), "");
        const QString full = file(QStringLiteral("Untitled2.html"), "x");
        QVERIFY(m_ws->OpenDocument(empty));
        QVERIFY(m_ws->OpenDocument(full));
        // An untitled file left empty is deleted on close; one with content stays.
        QVERIFY(m_ws->CloseAllDocuments());
        QVERIFY(!QFile::exists(empty));
        QVERIFY(QFile::exists(full));
    }

    void removingTabsSelectsTheLeftNeighbour()
    {
        for (const char *n : {"a.html", "b.html", "c.html"})
            QVERIFY(m_ws->OpenDocument(file(QString::fromLatin1(n))));
        QCOMPARE(tabNames(), (QStringList{"a.html", "b.html", "c.html"}));
        // ActivateDocument counts from 1, so 2 selects b.html, the middle tab.
        m_ws->ActivateDocument(2);
        QVERIFY(m_ws->CloseDocument());
        // Closing b.html selects its left neighbour a.html; closing a.html, which has none,
        // selects c.html.
        QCOMPARE(QFileInfo(m_ws->CurrentEntry()->FileName).fileName(), QStringLiteral("a.html"));
        QVERIFY(m_ws->CloseDocument());
        QCOMPARE(QFileInfo(m_ws->CurrentEntry()->FileName).fileName(), QStringLiteral("c.html"));
        QVERIFY(m_ws->CloseDocument());
        QCOMPARE(m_ws->CurrentEntry(), nullptr);
    }

    void tabCommands()
    {
        for (const char *n : {"a.html", "b.html", "c.html"})
            QVERIFY(m_ws->OpenDocument(file(QString::fromLatin1(n))));
        m_ws->ActivateDocument(1);
        // Tab movement wraps around at both ends.
        m_ws->selectNextTab(true); // left of the first: the last
        QCOMPARE(m_ws->fileTabs()->currentIndex(), 2);
        m_ws->selectNextTab(false); // right of the last: the first
        QCOMPARE(m_ws->fileTabs()->currentIndex(), 0);
        m_ws->moveCurrentTab(true); // a first tab goes to the end
        QCOMPARE(tabNames(), (QStringList{"b.html", "c.html", "a.html"}));
        QCOMPARE(m_ws->fileTabs()->currentIndex(), 2);
        m_ws->moveCurrentTab(false); // a last tab goes to the front
        QCOMPARE(tabNames(), (QStringList{"a.html", "b.html", "c.html"}));
        QCOMPARE(QFileInfo(m_ws->CurrentEntry()->FileName).fileName(), QStringLiteral("a.html"));
        // A shift-click on tab 2 moves the current tab, a.html, there instead of selecting tab 2.
        m_ws->clickTab(2, true); // shift+click moves the current tab
        QCOMPARE(tabNames(), (QStringList{"b.html", "c.html", "a.html"}));
        QCOMPARE(QFileInfo(m_ws->CurrentEntry()->FileName).fileName(), QStringLiteral("a.html"));
        m_ws->clickTab(0, false);
        QCOMPARE(QFileInfo(m_ws->CurrentEntry()->FileName).fileName(), QStringLiteral("b.html"));
        // With three tabs, 9 leaves the current index at 0.
        m_ws->ActivateDocument(9);
        QCOMPARE(m_ws->fileTabs()->currentIndex(), 0);
    }

    void filesChangedOnDisk()
    {
        const QString a = file(QStringLiteral("a.html"), "A"), b = file(QStringLiteral("b.html"), "B");
        QVERIFY(m_ws->OpenDocument(a));
        QVERIFY(m_ws->OpenDocument(b));
        touchFrom(a, "A2");
        touchFrom(b, "B2");
        // Yes reloads a.html; No keeps b.html's text.
        m_prompter->answers << Prompter::Yes << Prompter::No;
        m_ws->CheckFilesOnDisk();
        QCOMPARE(m_prompter->texts(), (QStringList{QStringLiteral("Файл \"%1\" был изменен. Перезагрузить его?").arg(a),
                                                   QStringLiteral("Файл \"%1\" был изменен. Перезагрузить его?").arg(b)}));
        QCOMPARE(m_ws->entry(0)->Editor->text(), QStringLiteral("A2"));
        QCOMPARE(m_ws->entry(1)->Editor->text(), QStringLiteral("B"));
        // A refused change and a deleted file are not offered again.
        QFile::remove(a);
        // The refused change to b.html and the deletion of a.html bring no new question.
        m_ws->CheckFilesOnDisk();
        QCOMPARE(m_prompter->questions.size(), 2);
    }

    void saveAsChecksOverwriteAndAppendsExtension()
    {
        const QString f = file(QStringLiteral("a.html"), "A");
        const QString taken = file(QStringLiteral("taken.html"), "T");
        QVERIFY(m_ws->OpenDocument(f));
        type(QStringLiteral("x"));
        // Typed without an extension, "taken" becomes taken.html, which exists, so the overwrite
        // question appears; No brings the dialog back for "fresh".
        m_prompter->saveChoices << path(QStringLiteral("taken")) << path(QStringLiteral("fresh"));
        m_prompter->answers << Prompter::No  // do not replace taken.html: the dialog comes back
                            << Prompter::No; // and do not keep the edits of a.html
        m_ws->SaveDocumentAs();
        QCOMPARE(m_prompter->texts().first(),
                 taken + QStringLiteral("\rуже существует.\r\rВы хотите заменить его?"));
        QCOMPARE(m_prompter->dialogsShown.first().title, QStringLiteral("Сохранить как"));
        QCOMPARE(m_prompter->dialogsShown.first().filters, QStringList{QStringLiteral("Все файлы (*.*)|*")});
        QCOMPARE(readAll(taken), QByteArray("T"));
        QCOMPARE(m_ws->CurrentEntry()->FileName, path(QStringLiteral("fresh.html")));
        QCOMPARE(readAll(path(QStringLiteral("fresh.html"))), QByteArray("xA"));
        // a.html keeps its old text while the edits go to fresh.html, which gets its own backup.
        QCOMPARE(readAll(f), QByteArray("A"));
        QCOMPARE(readAll(path(QStringLiteral("fresh.~html"))), QByteArray("xA"));
        // A save-as target is not added to the recent files.
        QVERIFY(!m_ws->recentFiles().files().contains(path(QStringLiteral("fresh.html"))));
    }

    void prepareFileDialog()
    {
        FileDialogState d;
        // With no open document the folder is left empty; the multiple flag is taken from the
        // argument.
        m_ws->PrepareFileDialog(d, QString(), QString(), true, QStringLiteral("Открыть"));
        QCOMPARE(d.folder, QString());
        QVERIFY(d.multiple);
        const QString f = file(QStringLiteral("a.html"));
        QVERIFY(m_ws->OpenDocument(f));
        // Empty folder and name arguments default to the current document's folder and path.
        m_ws->PrepareFileDialog(d, QString(), QString(), false, QStringLiteral("T"));
        QCOMPARE(d.folder, m_dir->path());
        QCOMPARE(d.fileName, f);
        // A folder passed in takes precedence.
        m_ws->PrepareFileDialog(d, QStringLiteral("/tmp"), QStringLiteral("x.html"), false, QStringLiteral("T"));
        QCOMPARE(d.folder, QStringLiteral("/tmp"));
        QCOMPARE(m_ws->openDialog().filters.size(), 9);
    }

    void wordCharacters_data()
    {
        QTest::addColumn<QString>("chars");
        QTest::addColumn<bool>("word");
        QTest::addRow("latin, digits, underscore") << "azAZ09_" << true;
        // ё (U+0451) lies outside А..я (U+0410–U+044F), and the row below shows it is not counted
        // as a word character.
        QTest::addRow("cyrillic letters") << "АяЖж" << true;
        QTest::addRow("punctuation and others") << "-.<>ё«é " << false;
    }

    void wordCharacters()
    {
        QFETCH(QString, chars);
        QFETCH(bool, word);
        for (QChar c : chars)
            QVERIFY2(Workspace::isWordChar(c) == word, qPrintable(QString(c)));
    }
};

QTEST_MAIN(TestWorkspace)
#include "tst_workspace.moc"
