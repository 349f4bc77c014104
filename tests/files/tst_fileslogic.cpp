// The file panel's rules without a window: masks, the menu's enabling, links, picture inserts and
// the file operations with their refusals.
#include "FileCommands.h"
#include "FileLink.h"
#include "WildcardMask.h"
#include "FileMenuState.h"
#include "FolderListing.h"
#include "PictureInsert.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The scripted prompter with planned folder choices.
class FolderPrompter : public ScriptedPrompter
{
public:
    // folder() returns an empty string once the queue is empty, which the commands take as a
    // cancelled chooser (see the last step of copyAndMoveAskBeforeReplacing). folderCaptions
    // records every caption asked.
    QQueue<QString> folders;
    QStringList folderCaptions;
    QString folder(const QString &caption, const QString &) override
    {
        folderCaptions << caption;
        return folders.isEmpty() ? QString() : folders.dequeue();
    }
};

class TestFilesLogic : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Creates the parent folders first, so names such as "dest/a.html" can be written directly.
    void write(const QString &name, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        TestFiles::writeFile(path(name), bytes);
    }

private slots:
    // init runs before every test function and every data row, so each one gets a fresh empty
    // QTemporaryDir.
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    // Rows by index: 0 matches .htm and .html in any case but not the backup form ".~html". 2
    // checks the second mask of a list, 3 uses php*, and 4 takes shtml but not txt. 8 matches a
    // name without a dot, and 42, being out of range, falls back to all files. Blanks around
    // ';'-separated masks are ignored.
    void masks_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("matches");
        QTest::addRow("html without regard to case") << FileFilters::fileMask(0) << u"INDEX.HTML"_s << true;
        QTest::addRow("htm") << FileFilters::fileMask(0) << u"a.htm"_s << true;
        QTest::addRow("backup of html is no html") << FileFilters::fileMask(0) << u"index.~html"_s << false;
        QTest::addRow("second mask of a list") << FileFilters::fileMask(2) << u"x.VBS"_s << true;
        QTest::addRow("php3 by php*") << FileFilters::fileMask(3) << u"x.php3"_s << true;
        QTest::addRow("web: shtml") << FileFilters::fileMask(4) << u"x.shtml"_s << true;
        QTest::addRow("web: no txt") << FileFilters::fileMask(4) << u"x.txt"_s << false;
        QTest::addRow("all takes a name without dot") << FileFilters::fileMask(8) << u"README"_s << true;
        QTest::addRow("out of range is all") << FileFilters::fileMask(42) << u"a.b"_s << true;
        QTest::addRow("blanks around masks") << u" *.css ; *.js "_s << u"a.js"_s << true;
        QTest::addRow("jpeg by jp*") << FileFilters::pictureMask(2) << u"a.JPEG"_s << true;
    }
    void masks()
    {
        QFETCH(QString, mask);
        QFETCH(QString, name);
        QTEST(WildcardMask(mask).matches(name), "matches");
    }

    // files returns bare names, sorted with A.htm before b.html regardless of case, and skips the
    // folder sub.html even though it matches. With "*.*" it counts five, including .htaccess.
    // pictures returns full paths and takes the empty pic.PNG despite the upper-case extension.
    void listingsSortAndFilter()
    {
        write(u"b.html"_s, "x");
        write(u"A.htm"_s, "x");
        write(u".htaccess"_s, "x");
        write(u"pic.PNG"_s, QByteArray());
        write(u"notes.txt"_s, "x");
        QDir().mkpath(path(u"sub.html"_s));
        QCOMPARE(FolderListing::files(m_dir->path(), WildcardMask(FileFilters::fileMask(0))),
                 QStringList({u"A.htm"_s, u"b.html"_s}));
        QCOMPARE(FolderListing::files(m_dir->path(), WildcardMask(u"*.*"_s)).size(), 5);
        QCOMPARE(FolderListing::pictures(m_dir->path(), WildcardMask(u"*.*"_s)), QStringList{path(u"pic.PNG"_s)});
    }

    // The two steps of the menu's enabling, with the full-path comparison in place of captions.
    void menuState_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("extended");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("document");
        QTest::addColumn<bool>("isOpen");
        // open, openSelected, openAll, insertLink, rename, copy, delete
        QTest::addColumn<QString>("expected");
        QTest::addRow("one file, document") << u"/s/index.html"_s << false << 1 << true << false << u"1001111"_s;
        QTest::addRow("file open in a tab") << u"/s/index.html"_s << false << 1 << true << true << u"1001010"_s;
        QTest::addRow("no document: no inserts") << u"/s/a.css"_s << false << 1 << false << false << u"1000111"_s;
        QTest::addRow("nothing selected") << QString() << false << 0 << true << false << u"0000000"_s;
        QTest::addRow("blank name") << u"/s/  "_s << false << 1 << true << false << u"0001000"_s;
        QTest::addRow("extended with three") << u"/s/a.html"_s << true << 3 << true << false << u"0111000"_s;
        QTest::addRow("extended, none selected") << QString() << true << 0 << true << false << u"0010000"_s;
    }
    // The five inputs are brace-initialised in the order selected, extended, count, document,
    // isOpen. In every row move must equal rename, and insertName must equal insertLink.
    void menuState()
    {
        QFETCH(QString, selected);
        QFETCH(bool, extended);
        QFETCH(int, count);
        QFETCH(bool, document);
        QFETCH(bool, isOpen);
        QFETCH(QString, expected);
        const FileMenuState s = FileMenuState::settle({selected, extended, count, document, isOpen});
        QString got;
        for (bool b : {s.open, s.openSelected, s.openAll, s.insertLink, s.rename, s.copy, s.remove})
            got += b ? u'1' : u'0';
        QCOMPARE(got, expected);
        QCOMPARE(s.rename, s.move);
        QCOMPARE(s.insertName, s.insertLink);
    }

    // The href is percent-encoded (space %20, quote %22, & %26, # %23, ? %3F, Cyrillic as UTF-8
    // bytes), while the link text is HTML-escaped with &quot; and &amp;. A non-empty selection
    // replaces the name as the text.
    void links_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("link");
        QTest::addRow("selection is the text") << u"index.html"_s << u"Главная"_s
                                               << u"<a href=\"index.html\">Главная</a>"_s;
        QTest::addRow("name is the text") << u"index.html"_s << QString() << u"<a href=\"index.html\">index.html</a>"_s;
        QTest::addRow("blank, quote and ampersand")
            << u"a b\"&c.html"_s << QString() << u"<a href=\"a%20b%22%26c.html\">a b&quot;&amp;c.html</a>"_s;
        QTest::addRow("cyrillic name") << u"я.html"_s << u"x"_s << u"<a href=\"%D1%8F.html\">x</a>"_s;
        QTest::addRow("hash and question") << u"a#b?.html"_s << u"x"_s << u"<a href=\"a%23b%3F.html\">x</a>"_s;
    }
    void links()
    {
        QFETCH(QString, name);
        QFETCH(QString, selection);
        QTEST(FileLink::build(name, selection), "link");
    }

    // Template 1 uses the bare file name, template 2 prefixes siteFolder, and template 3 does the
    // same and adds an empty alt. Chosen templates are joined with no separator, and none chosen
    // gives an empty string.
    void pictureTemplates_data()
    {
        QTest::addColumn<bool>("t1");
        QTest::addColumn<bool>("t2");
        QTest::addColumn<bool>("t3");
        QTest::addColumn<QString>("tags");
        QTest::addRow("default second") << false << true << false
                                        << u"<img src=\"img/Logo.gif\" width=\"88\" height=\"31\">"_s;
        QTest::addRow("all three")
            << true << true << true
            << u"<img src=\"Logo.gif\" width=\"88\" height=\"31\"><img src=\"img/Logo.gif\" width=\"88\" height=\"31\">"
               "<img src=\"img/Logo.gif\" width=\"88\" height=\"31\" alt=\"\">"_s;
        QTest::addRow("none") << false << false << false << QString();
    }
    void pictureTemplates()
    {
        QFETCH(bool, t1);
        QFETCH(bool, t2);
        QFETCH(bool, t3);
        PictureInsert::Options o;
        o.templates[0] = t1;
        o.templates[1] = t2;
        o.templates[2] = t3;
        o.siteFolder = u"img"_s;
        o.width = u"88"_s;
        o.height = u"31"_s;
        QTEST(PictureInsert::tags(u"/site/Img/Logo.gif"_s, o), "tags");
        // siteFolderFor keeps the parent folder's own case, "Img", while tags used the "img" set
        // in the options verbatim.
        QCOMPARE(PictureInsert::siteFolderFor(u"/site/Img/Logo.gif"_s), u"Img"_s);
    }

    // Each name is refused: empty, blanks only, containing / or \, or "..".
    void renameRefusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addRow("empty") << QString();
        QTest::addRow("blanks") << u"   "_s;
        QTest::addRow("slash") << u"../x.html"_s;
        QTest::addRow("backslash") << u"a\\b.html"_s;
        QTest::addRow("dot dot") << u".."_s;
    }
    void renameRefusals()
    {
        QFETCH(QString, name);
        write(u"a.html"_s, "A");
        FolderPrompter prompter;
        FileCommands commands(prompter, {});
        prompter.inputs.enqueue(name);
        const FileCommands::Outcome o = commands.rename(path(u"a.html"_s));
        QVERIFY(!o.changed);
        // Two questions are recorded: the name prompt, then the error message. The file keeps its
        // content "A".
        QCOMPARE(prompter.questions.size(), 2);
        QCOMPARE(prompter.questions.last().icon, Prompter::Icon::Error);
        QCOMPARE(TestFiles::readAll(path(u"a.html"_s)), QByteArray("A"));
    }

    void renameWorksAndNeverOverwrites()
    {
        write(u"a.html"_s, "A");
        write(u"b.html"_s, "B");
        FolderPrompter prompter;
        FileCommands commands(prompter, {});
        prompter.inputs.enqueue(u"b.html"_s);
        // A rename onto the existing b.html is refused, and b.html keeps "B".
        QVERIFY(!commands.rename(path(u"a.html"_s)).changed);
        QCOMPARE(TestFiles::readAll(path(u"b.html"_s)), QByteArray("B"));
        QCOMPARE(prompter.questions.at(0).caption, u"Переименования файла"_s);
        QCOMPARE(prompter.questions.at(0).text, u"Введите новое имя файла"_s);
        // The prompt left as it is: the file keeps its name, and that is a success.
        prompter.reset();
        prompter.inputs.enqueue(u"a.html"_s);
        QCOMPARE(commands.rename(path(u"a.html"_s)).status, u"Переименование закончено успешно!"_s);
        prompter.inputs.enqueue(u"c.html"_s);
        const FileCommands::Outcome o = commands.rename(path(u"a.html"_s));
        QVERIFY(o.changed);
        QCOMPARE(o.status, u"Переименование закончено успешно!"_s);
        QCOMPARE(TestFiles::readAll(path(u"c.html"_s)), QByteArray("A"));
        QVERIFY(!QFile::exists(path(u"a.html"_s)));
        // Cancelled: nothing at all.
        prompter.reset();
        // With the inputs queue empty the prompt is cancelled; only that one question is recorded
        // and nothing changes.
        QVERIFY(!commands.rename(path(u"c.html"_s)).changed);
        QCOMPARE(prompter.questions.size(), 1);
    }

    void openDocumentsAreNeverTouched()
    {
        write(u"a.html"_s, "A");
        write(u"dest/a.html"_s, "old");
        FolderPrompter prompter;
        const QString open = path(u"a.html"_s);
        // The second constructor argument tells FileCommands which paths are open; here only
        // a.html is.
        FileCommands commands(prompter, [open](const QString &p) { return p == open; });
        prompter.answers.enqueue(Prompter::Yes);
        QVERIFY(!commands.remove(open).changed);
        prompter.folders.enqueue(path(u"dest"_s));
        QVERIFY(!commands.move(open).changed);
        prompter.inputs.enqueue(u"b.html"_s);
        QVERIFY(!commands.rename(open).changed);
        QVERIFY(QFile::exists(open));
        QCOMPARE(TestFiles::readAll(path(u"dest/a.html"_s)), QByteArray("old"));
        // Every recorded question is an error that mentions the open editor, so the refusal comes
        // before any confirmation, folder or name prompt. The queued Yes, folder and name are
        // never consumed.
        for (const auto &q : prompter.questions)
            QVERIFY2(q.icon == Prompter::Icon::Error && q.text.contains(u"открыт в редакторе"_s), qPrintable(q.text));
    }

    // Copy and move into a folder that already holds the name ask first. No leaves the old file
    // and an empty status; Yes replaces it. Copy keeps the source, and move removes it.
    void copyAndMoveAskBeforeReplacing()
    {
        write(u"a.html"_s, "new");
        write(u"dest/a.html"_s, "old");
        FolderPrompter prompter;
        FileCommands commands(prompter, {});
        // Declined: the old file stays.
        prompter.folders.enqueue(path(u"dest"_s));
        prompter.answers.enqueue(Prompter::No);
        QVERIFY(commands.copy(path(u"a.html"_s)).status.isEmpty());
        QCOMPARE(TestFiles::readAll(path(u"dest/a.html"_s)), QByteArray("old"));
        QCOMPARE(prompter.folderCaptions.last(), u"Выберите каталог для копирования"_s);
        // Agreed.
        prompter.folders.enqueue(path(u"dest"_s));
        prompter.answers.enqueue(Prompter::Yes);
        QCOMPARE(commands.copy(path(u"a.html"_s)).status, u"Копирование закончено успешно!"_s);
        QCOMPARE(TestFiles::readAll(path(u"dest/a.html"_s)), QByteArray("new"));
        QVERIFY(QFile::exists(path(u"a.html"_s)));
        write(u"dest/a.html"_s, "old");
        prompter.folders.enqueue(path(u"dest"_s));
        prompter.answers.enqueue(Prompter::Yes);
        const FileCommands::Outcome moved = commands.move(path(u"a.html"_s));
        QCOMPARE(moved.status, u"Перемещение закончено успешно!"_s);
        QVERIFY(moved.changed);
        QCOMPARE(prompter.folderCaptions.last(), u"Выберите каталог для перемещения"_s);
        QCOMPARE(TestFiles::readAll(path(u"dest/a.html"_s)), QByteArray("new"));
        QVERIFY(!QFile::exists(path(u"a.html"_s)));
        // No leftovers of the copy's temporary file.
        QCOMPARE(QDir(path(u"dest"_s)).entryList(QDir::Files | QDir::Hidden), QStringList{u"a.html"_s});
        // Cancelled chooser: nothing happens.
        write(u"b.html"_s, "b");
        // No folder is queued, so the chooser returns empty and the move does nothing, with an
        // empty status.
        QVERIFY(commands.move(path(u"b.html"_s)).status.isEmpty());
        QVERIFY(QFile::exists(path(u"b.html"_s)));
    }

    void deleteGoesToTrashAfterAsking()
    {
        // The trash goes under the test folder's xdg directory. The first answer, No, keeps the
        // file; the second, Yes, sends it to the trash.
        qputenv("XDG_DATA_HOME", path(u"xdg"_s).toUtf8());
        write(u"a.html"_s, "A");
        FolderPrompter prompter;
        FileCommands commands(prompter, {});
        prompter.answers.enqueue(Prompter::No);
        QVERIFY(!commands.remove(path(u"a.html"_s)).changed);
        QVERIFY(QFile::exists(path(u"a.html"_s)));
        prompter.answers.enqueue(Prompter::Yes);
        const FileCommands::Outcome o = commands.remove(path(u"a.html"_s));
        // When the trash cannot take the file, the last message mentions the trash, and the test
        // is skipped instead of failing.
        if (!o.changed && prompter.texts().last().contains(u"корзину"_s))
            QSKIP("this system has no trash for the test folder");
        QVERIFY(o.changed);
        QCOMPARE(o.status, u"Файл удален в корзину!"_s);
        QVERIFY(!QFile::exists(path(u"a.html"_s)));
    }
};

QTEST_MAIN(TestFilesLogic)
#include "tst_fileslogic.moc"
