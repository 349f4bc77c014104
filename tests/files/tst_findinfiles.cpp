// Find and replace across files: the folder walk, hits by line and column in the editor's terms,
// the run on worker threads, and replacements written through the document path.
#include "FileCollector.h"
#include "FileSearch.h"
#include "FindInFiles.h"
#include "ReplaceInFiles.h"
#include "ScriptedPrompter.h"
#include "SearchOptions.h"
#include "SearchPattern.h"
#include "SettingKeys.h"
#include "SettingsStore.h"
#include "SourceEditor.h"
#include "TestFiles.h"
#include "Workspace.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
// Registers FileResult with Qt's meta-type system for values carried by the job's signals.
Q_DECLARE_METATYPE(FileResult)

class TestFindInFiles : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Returns absolute paths so they compare equal to the full paths the collector and the job
    // report.
    QString path(const QString &name) const { return QFileInfo(m_dir->filePath(name)).absoluteFilePath(); }
    void write(const QString &name, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        TestFiles::writeFile(path(name), bytes);
    }
    // Runs a search to its end and gives every file it reported.
    QList<FileResult> run(const FindRequest &request)
    {
        FindInFilesJob job;
        QList<FileResult> out;
        connect(&job, &FindInFilesJob::fileFound, this, [&out](const FileResult &r) { out << r; });
        QSignalSpy finished(&job, &FindInFilesJob::finished);
        job.start(request);
        if (!finished.wait(20000))
            qWarning("search did not finish");
        return out;
    }

private slots:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    // Two symbolic links are added: one loops back to site, and one aliases a.html. A recursive
    // collect lists a.html and sub/b.HTM once each, with neither the loop nor the alias, and skips
    // c.css. Without recursion only a.html is listed, and a missing folder gives an empty list.
    void collectorFollowsNoLoopAndListsOnce()
    {
        write(u"site/a.html"_s, "x");
        write(u"site/sub/b.HTM"_s, "x");
        write(u"site/sub/c.css"_s, "x");
        QFile::link(path(u"site"_s), path(u"site/sub/loop"_s));
        QFile::link(path(u"site/a.html"_s), path(u"site/sub/alias.html"_s));
        const QStringList files = FileCollector::collect(path(u"site"_s), WildcardMask(u"*.htm*;*.html"_s), true);
        QCOMPARE(files, QStringList({path(u"site/a.html"_s), path(u"site/sub/b.HTM"_s)}));
        QCOMPARE(FileCollector::collect(path(u"site"_s), WildcardMask(u"*.*"_s), false), QStringList{path(u"site/a.html"_s)});
        QVERIFY(FileCollector::collect(path(u"missing"_s), WildcardMask(u"*.*"_s), true).isEmpty());
    }

    // Lines and columns as the editor counts them: LF breaks, UTF-16 columns.
    void hitsInEditorTerms_data()
    {
        // Lines count from 1 and columns from 0. In "crlf lines", "word" in "two word" is at 2:4,
        // and the \r of the line break adds no column.
        QTest::addColumn<QByteArray>("disk");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("options");
        QTest::addColumn<QString>("expected"); // line:column:length per hit
        QTest::addRow("crlf lines") << QByteArray("one\r\ntwo word\r\nword") << u"word"_s << 0 << u"2:4:4 3:0:4"_s;
        // Six single-byte characters and a space put "word" at column 7, one column per byte once
        // the text is decoded.
        QTest::addRow("windows-1251 column") << QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2 word") << u"word"_s << 0
                                             << u"1:7:4"_s;
        // Without MatchCase the lower-case pattern matches the capitalised word. It starts at
        // column 2 with length 6.
        QTest::addRow("utf-8 cyrillic match") << QByteArray("x Привет") << u"привет"_s << 0 << u"1:2:6"_s;
        QTest::addRow("case kept") << QByteArray("Word word") << u"word"_s << int(SearchOptions::MatchCase)
                                   << u"1:5:4"_s;
        QTest::addRow("whole words") << QByteArray("words word") << u"word"_s << int(SearchOptions::WholeWords)
                                     << u"1:6:4"_s;
        // In this pattern dialect a double-quoted string is a literal, so "\" \"{2,}" matches two
        // or more spaces: the pair at column 1, length 2.
        QTest::addRow("dialect: quoted literal") << QByteArray("a  b") << u"\" \"{2,}"_s
                                                 << int(SearchOptions::RegularExpression) << u"1:1:2"_s;
        // $ matches before each \r\n, so "b" is found at the end of both lines.
        QTest::addRow("line anchors on crlf") << QByteArray("ab\r\nab\r\n") << u"b$"_s
                                              << int(SearchOptions::RegularExpression) << u"1:1:1 2:1:1"_s;
    }
    void hitsInEditorTerms()
    {
        QFETCH(QByteArray, disk);
        QFETCH(QString, text);
        QFETCH(int, options);
        // fromDisk turns the raw bytes into UTF-8 text and reports ok; find runs over that UTF-8.
        const FileSearch::Text t = FileSearch::fromDisk(disk);
        QVERIFY(t.ok);
        QStringList got;
        for (const FileSearch::Hit &h : FileSearch::find(SearchPattern(text, options), t.utf8))
            got << u"%1:%2:%3"_s.arg(h.line).arg(h.column).arg(h.length);
        QTEST(got.join(u' '), "expected");
    }

    void replacementsAndTheirPreview()
    {
        const QByteArray text("keep\nold and old\nkeep\nold\n");
        QList<FileSearch::Change> changes;
        const QByteArray out =
            FileSearch::replace(SearchPattern(u"(o)ld"_s, SearchOptions::RegularExpression, u"n\\1w"_s), text, &changes);
        QCOMPARE(out, QByteArray("keep\nnow and now\nkeep\nnow\n"));
        QCOMPARE(changes.size(), 2);
        QCOMPARE(changes[0].line, 2);
        QCOMPARE(changes[0].before, u"old and old"_s);
        QCOMPARE(changes[0].after, u"now and now"_s);
        QCOMPARE(changes[1].line, 4);
        // A match across lines shows every line it touches.
        changes.clear();
        FileSearch::replace(SearchPattern(u"a\\nb"_s, SearchOptions::RegularExpression, u"ab"_s), QByteArray("x\na\nb y\n"),
                            &changes);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes[0].line, 2);
        QCOMPARE(changes[0].before, u"a\nb y"_s);
        QCOMPARE(changes[0].after, u"ab y"_s);
    }

    void runListsFilesInOrderAndSkipsBinary()
    {
        // Forty files are spread over d0 to d3, and those with i divisible by 3 (0, 3, ..., 39)
        // hold the needle, which makes 14. The NUL byte in pic.html makes it binary and skipped,
        // and the *.html mask excludes x.css.
        for (int i = 0; i < 40; ++i)
            write(u"s/d%1/f%2.html"_s.arg(i % 4).arg(i, 2, 10, QChar(u'0')), i % 3 ? "nothing" : "a needle here");
        write(u"s/pic.html"_s, QByteArray("needle\0needle", 13));
        write(u"s/x.css"_s, "needle");
        FindRequest r;
        r.folder = path(u"s"_s);
        r.masks = u"*.html"_s;
        r.text = u"needle"_s;
        const QList<FileResult> found = run(r);
        QStringList paths;
        for (const FileResult &f : found)
            paths << f.path;
        QCOMPARE(found.size(), 14);
        // Results come from worker threads yet must arrive sorted by path.
        QStringList sorted = paths;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(paths, sorted);
        QVERIFY(!paths.contains(path(u"s/pic.html"_s)));
        // The texts of open documents stand in for their files.
        r.openTexts.insert(path(u"s/d1/f01.html"_s), "needle\nneedle");
        const QList<FileResult> withOpen = run(r);
        QCOMPARE(withOpen.size(), 15);
        const auto open = std::find_if(withOpen.cbegin(), withOpen.cend(),
                                       [this](const FileResult &f) { return f.path == path(u"s/d1/f01.html"_s); });
        QVERIFY(open != withOpen.cend());
        QVERIFY(open->open);
        QCOMPARE(open->hits.size(), 2);
        // A project's list is filtered by the masks too.
        FindRequest project;
        // With files set the folder is unused, and the mask keeps only x.css.
        project.files = {path(u"s/x.css"_s), path(u"s/d0/f00.html"_s)};
        project.masks = u"*.css"_s;
        project.text = u"needle"_s;
        QCOMPARE(run(project).size(), 1);
    }

    // Files read in several blocks, or ending exactly where a block ends, are searched to the end.
    void filesAreReadToTheirEnd_data()
    {
        QTest::addColumn<int>("size");
        // Sizes at and just past 65536 bytes, and a larger one, each put the needle in the last
        // six bytes; each file must give exactly one hit.
        for (int size : {65536, 65537, 200000})
            QTest::addRow("%d bytes", size) << size;
    }

    void filesAreReadToTheirEnd()
    {
        QFETCH(int, size);
        write(u"big/f.txt"_s, QByteArray(size - 6, 'a') + "needle");
        FindRequest r;
        r.folder = path(u"big"_s);
        r.text = u"needle"_s;
        const QList<FileResult> found = run(r);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().hits.size(), 1);
    }

    void stopEndsTheRun()
    {
        // Three hundred 20000-byte files searched with "a+needle" keep the run busy long enough
        // for stop, called right after start, to end it. finished's first argument is then true
        // and the job is no longer running.
        for (int i = 0; i < 300; ++i)
            write(u"s/f%1.txt"_s.arg(i), QByteArray(20000, 'a') + "needle");
        FindInFilesJob job;
        QSignalSpy finished(&job, &FindInFilesJob::finished);
        FindRequest r;
        r.folder = path(u"s"_s);
        r.text = u"a+needle"_s;
        r.options = SearchOptions::RegularExpression;
        job.start(r);
        job.stop();
        QVERIFY(finished.wait(20000));
        QVERIFY(finished.first().at(0).toBool());
        QVERIFY(!job.isRunning());
    }

    void badExpressionIsReportedBeforeTheRun()
    {
        FindRequest r;
        r.text = u"(unclosed"_s;
        r.options = SearchOptions::RegularExpression;
        // The error text names the bad pattern. An empty search text is an error too, reported
        // without starting a run.
        QVERIFY(FindInFilesJob::patternError(r).contains(u"(unclosed"_s));
        r.text.clear();
        QVERIFY(!FindInFilesJob::patternError(r).isEmpty());
    }

    // Closed files: backup, encoding and line breaks kept, nothing written when the file changed
    // since the preview. Open documents: changed in the editor, saved only when they had no
    // edits of their own.
    void replaceWritesThroughTheDocumentPath()
    {
        SettingsStore settings(path(u"s.ini"_s), m_dir->path());
        ScriptedPrompter prompter;
        QWidget host;
        Workspace ws(settings, prompter, nullptr, &host, &host);
        ws.setKeepFolder(path(u"kept"_s));
        write(u"site/cp.html"_s, "\xcf\xf0\xe8\xe2\xe5\xf2 old\r\n");
        write(u"site/lf.html"_s, "ё old\nold\n");
        write(u"site/moved.html"_s, "old\n");
        write(u"site/open.html"_s, "old\n");
        write(u"site/busy.html"_s, "old\n");
        QVERIFY(ws.OpenDocument(path(u"site/open.html"_s)));
        QVERIFY(ws.OpenDocument(path(u"site/busy.html"_s)));
        SourceEditor *busy = ws.CurrentEntry()->Editor;
        busy->setSelection(0, 0);
        busy->replaceSelection(u"mine "_s);

        FindRequest r;
        r.folder = path(u"site"_s);
        r.text = u"old"_s;
        r.replace = true;
        r.replacement = u"новый"_s;
        for (int i = 0; i < ws.count(); ++i)
            r.openTexts.insert(ws.entry(i)->FileName, ws.entry(i)->Editor->utf8Copy());
        // The run happens before moved.html is rewritten at 802, so its preview no longer matches
        // the disk and apply skips it.
        const QList<FileResult> found = run(r);
        // The backups the editor keeps of the open documents are not searched.
        QCOMPARE(found.size(), 5);
        write(u"site/moved.html"_s, "changed meanwhile old\n");
        QSignalSpy changed(&ws, &Workspace::filesChanged);
        const ReplaceInFiles::Report report = ReplaceInFiles::apply(found, ws);

        // cp.html is rewritten in its original single-byte encoding with CRLF, and its old content
        // goes to the backup cp.~html. lf.html, already UTF-8, stays UTF-8 with LF.
        QCOMPARE(TestFiles::readAll(path(u"site/cp.html"_s)), QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2 \xed\xee\xe2\xfb\xe9\r\n"));
        QCOMPARE(TestFiles::readAll(path(u"site/lf.html"_s)), QByteArray("ё новый\nновый\n"));
        QCOMPARE(TestFiles::readAll(path(u"site/cp.~html"_s)), QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2 old\r\n"));
        QCOMPARE(TestFiles::readAll(path(u"site/moved.html"_s)), QByteArray("changed meanwhile old\n"));
        // open.html, ASCII before and unedited in its editor, is saved with the same single-byte
        // bytes as cp.html's replacement.
        QCOMPARE(TestFiles::readAll(path(u"site/open.html"_s)), QByteArray("\xed\xee\xe2\xfb\xe9\n"));
        // busy.html had its own unsaved edit, so only the editor text changes. The file stays
        // "old\n" and the document remains modified.
        QCOMPARE(TestFiles::readAll(path(u"site/busy.html"_s)), QByteArray("old\n"));
        QCOMPARE(busy->text(), u"mine новый\n"_s);
        QVERIFY(busy->modified());
        // Three files are written (cp, lf, open), one is changed but unsaved (busy), and one is
        // skipped (moved). filesChanged is emitted once for the whole apply.
        QCOMPARE(report.written.size(), 3);
        QCOMPARE(report.changedUnsaved.size(), 1);
        QCOMPARE(report.skipped.size(), 1);
        QVERIFY(report.skipped.first().contains(u"moved.html"_s));
        QCOMPARE(changed.count(), 1);
        // One undo step takes the replacement back in the editor.
        busy->undo();
        QCOMPARE(busy->text(), u"mine old\n"_s);
        // Six matches in five files: lf.html holds two and each other file one.
        QVERIFY(ReplaceInFiles::confirmationText(found, r.replacement).contains(u"6 совпадений в 5 файлах"_s));
    }
};

QTEST_MAIN(TestFindInFiles)
#include "tst_findinfiles.moc"
