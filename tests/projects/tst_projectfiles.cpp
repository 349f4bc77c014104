// The project's files: the task list format, the file tree and its scan, the header and the
// projects folder.
#include "FileMask.h"
#include "FolderScan.h"
#include "IndentedTree.h"
#include "ProjectFolder.h"
#include "ProjectTree.h"
#include "TaskFile.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <unistd.h>

namespace {

// Returns the four bytes of v in little-endian order whatever the host's byte order, the form the
// task file uses for its counts and 32-bit values; le32(1) is the bytes 01 00 00 00.
QByteArray le32(qint32 v)
{
    const qint32 raw = qToLittleEndian(v);
    return QByteArray(reinterpret_cast<const char *>(&raw), 4);
}

// Builds one field record as the task file lays it out: one id byte, a two-byte little-endian
// length, then the data. The length is cut to 16 bits, so data must stay under 65536 bytes;
// field(11, "abc") gives six bytes, 0B 03 00 followed by the three letters.
QByteArray field(quint8 id, const QByteArray &data)
{
    const quint16 len = qToLittleEndian(quint16(data.size()));
    return QByteArray(1, char(id)) + QByteArray(reinterpret_cast<const char *>(&len), 2) + data;
}

// Gives every field a value other than its default, among them fractional dates, a negative tag,
// Cyrillic texts and notes with a line break and a semicolon, so one round trip covers the
// encoding of each field.
ProjectTask fullTask()
{
    ProjectTask t;
    t.complete = true;
    t.completion = 75;
    t.completionDate = 46000.5;
    t.creationDate = 45000.25;
    t.dueDate = 46100;
    t.imageIndex = 3;
    t.notes = QStringLiteral("Первая строка\nвторая; строка");
    t.priority = ProjectTask::Highest;
    t.resource = QStringLiteral("Иван");
    t.status = ProjectTask::InProgress;
    t.subject = QStringLiteral("/site/index.html");
    t.tag = -7;
    t.totalTime = 1.75;
    t.project = QStringLiteral("site");
    t.category = QStringLiteral("вёрстка");
    return t;
}

// Creates any missing parent folders before writing a one-byte file, so a test can lay out a
// nested tree with one call per file.
void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    TestFiles::writeFile(path, "x");
}

// Flattens the tree in toNodes order into one string per node, prefixed by one tab per level, the
// same shape as the expected lists the tests compare with.
QStringList texts(const ProjectTree &tree)
{
    QStringList out;
    for (const IndentedTree::Node &n : tree.toNodes())
        out.append(QString(n.level, u'\t') + n.text);
    return out;
}

} // namespace

// QTest runs each private slot as a test; a slot ending in _data supplies the rows that the slot
// of the same name fetches with QFETCH.
class TestProjectFiles : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests; m_home lives as long as the test object, so every test shares
    // the same data folder.
    void initTestCase()
    {
        // Deletions go to a trash of the test's own.
        QVERIFY(m_home.isValid());
        QVERIFY(QDir().mkpath(m_home.filePath(QStringLiteral("share"))));
        // Must be set before any project is removed: removeProject looks for the moved files under
        // share/Trash/files inside this folder.
        qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("share")).toLocal8Bit());
    }

    void tasksRoundTrip_data()
    {
        // Rows: an empty list, one default task, full tasks with a default one between them, and a
        // subject at the length limit.
        QTest::addColumn<QList<ProjectTask>>("tasks");
        QTest::addRow("none") << QList<ProjectTask>();
        QTest::addRow("new task") << QList<ProjectTask>{ProjectTask()};
        QTest::addRow("every field") << QList<ProjectTask>{fullTask(), ProjectTask(), fullTask()};
        ProjectTask longest;
        // One Windows-1251 byte per letter, so the subject encodes to exactly kMaxTextBytes bytes,
        // the longest text that must still be accepted.
        longest.subject = QString(TaskFile::kMaxTextBytes, u'я');
        QTest::addRow("longest text") << QList<ProjectTask>{longest};
    }
    void tasksRoundTrip()
    {
        QFETCH(QList<ProjectTask>, tasks);
        QString error;
        // On refusal write returns no value and fills error; QVERIFY2 prints that text so a
        // failing row says why.
        const std::optional<QByteArray> bytes = TaskFile::write(tasks, &error);
        QVERIFY2(bytes, qPrintable(error));
        const std::optional<QList<ProjectTask>> back = TaskFile::read(*bytes, &error);
        QVERIFY2(back, qPrintable(error));
        // The tasks read back must equal the ones written, in count and in order.
        QCOMPARE(*back, tasks);
    }

    // The header is the task count and the field count, 8 bytes; then 15 records of 3 bytes of
    // header each plus 44 bytes of data, 97 bytes in all for one default task.
    void newTaskBytes()
    {
        // A new task: 15 fields in id order, everything zero or empty but the image index.
        const QByteArray expected = le32(1) + le32(15) + field(1, QByteArray(1, 0)) + field(2, QByteArray(1, 0)) +
                                    field(3, QByteArray(8, 0)) + field(4, QByteArray(8, 0)) +
                                    field(5, QByteArray(8, 0)) + field(6, le32(-1)) + field(7, {}) +
                                    field(8, QByteArray(1, 0)) + field(9, {}) + field(10, QByteArray(1, 0)) +
                                    field(11, {}) + field(12, le32(0)) + field(13, QByteArray(8, 0)) +
                                    field(14, {}) + field(15, {});
        // Called without an error pointer; the whole output must match byte for byte, field order
        // included.
        QCOMPARE(*TaskFile::write({ProjectTask()}), expected);
        // Texts in Windows-1251, notes with CR LF.
        ProjectTask t;
        t.subject = QStringLiteral("Я");
        t.notes = QStringLiteral("a\nb");
        const QByteArray bytes = *TaskFile::write({t});
        // The one-letter subject must be stored as a single byte, so its field length is 1.
        QVERIFY(bytes.contains(field(11, "\xDF")));
        // The note of three characters is stored as four bytes, its line break written as CR LF.
        QVERIFY(bytes.contains(field(7, "a\r\nb")));
    }

    // The field count of 4 includes the unknown id 99, which the reader must step over by its
    // length. Fields that are absent keep their defaults, which is why the image index reads back
    // as -1.
    void tasksAnyOrderUnknownSkipped()
    {
        const QByteArray bytes = le32(1) + le32(4) + field(11, "subj") + field(99, "later version data") +
                                 field(2, QByteArray(1, 40)) + field(1, QByteArray(1, 1));
        const std::optional<QList<ProjectTask>> tasks = TaskFile::read(bytes);
        QVERIFY(tasks);
        QCOMPARE(tasks->size(), 1);
        QCOMPARE(tasks->at(0).subject, QStringLiteral("subj"));
        QCOMPARE(tasks->at(0).completion, 40);
        QVERIFY(tasks->at(0).complete);
        QCOMPARE(tasks->at(0).imageIndex, -1);
    }

    // Every row must be refused with a non-empty error; none may be read as a partial list.
    void damagedTasks_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // One complete task holding only field 11, the base for the rows about trailing bytes and
        // a missing second task.
        const QByteArray one = le32(1) + le32(1) + field(11, "abc");
        QTest::addRow("empty") << QByteArray();
        QTest::addRow("short count") << QByteArray("\x01\x00", 2);
        QTest::addRow("count without tasks") << le32(1);
        // Announces 2147483647 tasks with only four bytes left, a count the data cannot hold.
        QTest::addRow("huge count") << le32(0x7fffffff) + le32(0);
        QTest::addRow("negative count") << le32(-1);
        QTest::addRow("huge field count") << le32(1) + le32(0x7fffffff);
        QTest::addRow("negative field count") << le32(1) + le32(-5);
        // A field 11 header that claims 65535 bytes while only three follow.
        QTest::addRow("huge length") << le32(1) + le32(1) + QByteArray("\x0b\xff\xff", 3) + "abc";
        // Field 3 is 8 bytes wide in a well-formed file, so a 4-byte record must be refused, not
        // widened or cut.
        QTest::addRow("wrong size of fixed field") << le32(1) + le32(1) + field(3, QByteArray(4, 0));
        QTest::addRow("empty fixed field") << le32(1) + le32(1) + field(1, {});
        // A complete file followed by extra bytes is refused rather than having the rest ignored.
        QTest::addRow("trailing bytes") << one + "junk";
        // mid(4) drops the count of 1 and keeps one task, so a count of 2 finds only one.
        QTest::addRow("second task missing") << le32(2) + one.mid(4);
    }
    void damagedTasks()
    {
        QFETCH(QByteArray, bytes);
        QString error;
        QVERIFY(!TaskFile::read(bytes, &error));
        QVERIFY(!error.isEmpty());
    }

    // Two full tasks put cuts inside the header, the counts, field ids, lengths and data of both
    // tasks; each size from 0 to one short of the whole must fail, and the size is printed when it
    // does not.
    void everyTruncationRefused()
    {
        const QByteArray bytes = *TaskFile::write({fullTask(), fullTask()});
        for (qsizetype size = 0; size < bytes.size(); ++size)
            QVERIFY2(!TaskFile::read(bytes.left(size)), qPrintable(QString::number(size)));
    }

    void tooLongTextRefused_data()
    {
        QTest::addColumn<QString>("text");
        // Plain letters, so the text is exactly one byte over the limit.
        QTest::addRow("one byte over") << QString(TaskFile::kMaxTextBytes + 1, u'a');
        // Characters without a Windows-1251 byte take eight bytes each as "&#20013;".
        QTest::addRow("wide characters") << QString(8192, QChar(0x4E2D));
        // Each line break of the notes is two bytes on disk.
        QTest::addRow("line breaks") << QString(TaskFile::kMaxTextBytes / 2 + 1, u'\n');
    }
    void tooLongTextRefused()
    {
        QFETCH(QString, text);
        // fits must agree with write and save, so a caller can check a text before it reaches
        // either.
        QVERIFY(!TaskFile::fits(text));
        ProjectTask t;
        t.notes = text;
        QString error;
        QVERIFY(!TaskFile::write({t}, &error));
        QVERIFY(!error.isEmpty());

        // Nothing reaches an existing file.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.tsk"));
        TestFiles::writeFile(path, "old");
        // save must refuse before the target file is opened for writing, so the old content is
        // still there afterwards.
        QVERIFY(!TaskFile::save(path, {t}, &error));
        QCOMPARE(TestFiles::readAll(path), QByteArray("old"));
    }

    void masks_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("matches");
        // "*.*" needs a dot in the name, so the name without one does not match.
        QTest::addRow("any with dot") << "*.*" << "a.html" << true;
        QTest::addRow("no dot") << "*.*" << "readme" << false;
        // The htm in "*.*htm*" must come after a dot; a name that has it only before its dot does
        // not match.
        QTest::addRow("htm after dot") << "*.*htm*" << "index.shtml" << true;
        QTest::addRow("htm before dot") << "*.*htm*" << "htm.txt" << false;
        // Matching ignores case, for Cyrillic letters as well as Latin.
        QTest::addRow("case") << "*.CSS" << "Site.css" << true;
        QTest::addRow("cyrillic case") << "ФАЙЛ.*" << "файл.txt" << true;
        // The mask must cover the whole name, so "*.js" does not match a name that merely begins
        // with ".js".
        QTest::addRow("whole name") << "*.js" << "a.json" << false;
        QTest::addRow("question mark") << "?.js" << "a.js" << true;
        // "?" stands for exactly one character, never for none.
        QTest::addRow("question needs one") << "?.js" << ".js" << false;
        QTest::addRow("php variants") << "*.php*" << "x.php3" << true;
        // 200 letters and five stars give a great many ways to split the name, and none of them
        // ends in "b"; the answer must still be false.
        QTest::addRow("many stars") << "*a*a*a*a*b" << QString(200, u'a') << false;
    }
    void masks()
    {
        QFETCH(QString, mask);
        QFETCH(QString, name);
        QFETCH(bool, matches);
        QCOMPARE(FileMask(mask).matches(name), matches);
    }

    void scanBuildsTree_data()
    {
        QTest::addColumn<bool>("trailingSeparator");
        QTest::addRow("folder entered without separator") << false;
        QTest::addRow("folder entered with separator") << true;
    }
    void scanBuildsTree()
    {
        QFETCH(bool, trailingSeparator);
        QTemporaryDir dir;
        const QString site = dir.filePath(QStringLiteral("site"));
        touch(site + QStringLiteral("/a.html"));
        touch(site + QStringLiteral("/sub/b.css"));
        touch(site + QStringLiteral("/readme"));
        // Runs the same scan with and without a trailing "/" on the folder; the tree must differ
        // only as the comments below describe.
        const QString root = trailingSeparator ? site + u'/' : site;
        // The file readme has no dot, so "*.*" leaves it out of the scan.
        const FolderScan::Result scan = FolderScan::scan(root, {QStringLiteral("*.*")});
        ProjectTree tree;
        // addScan returns the names it refused to store; an empty list means every scanned file
        // went into the tree.
        QVERIFY(tree.addScan(root, scan).isEmpty());
        const QString sub = site + QStringLiteral("/sub");
        if (trailingSeparator) {
            // The folder's own path differs from the root's text, so it becomes a folder node.
            QCOMPARE(texts(tree), (QStringList{root, u'\t' + site, QStringLiteral("\t\ta.html;") + site + QStringLiteral("/a.html"),
                                               u'\t' + sub, QStringLiteral("\t\tb.css;") + sub + QStringLiteral("/b.css")}));
        } else {
            // Files directly in the folder hang under the root; "/" sorts before letters.
            QCOMPARE(texts(tree), (QStringList{root, u'\t' + sub, QStringLiteral("\t\tb.css;") + sub + QStringLiteral("/b.css"),
                                               QStringLiteral("\ta.html;") + site + QStringLiteral("/a.html")}));
        }
        // The count must cover every node that toNodes lists, roots included.
        QCOMPARE(tree.count(), texts(tree).size());
    }

    void scanRules()
    {
        QTemporaryDir dir;
        const QString site = dir.filePath(QStringLiteral("site"));
        // Upper-case letters in the extension still match "*.*htm*", and a name starting with a
        // dot is listed like any other.
        touch(site + QStringLiteral("/page.HTML"));
        touch(site + QStringLiteral("/.hidden.htm"));
        touch(site + QStringLiteral("/deep/er/x.css"));
        touch(site + QStringLiteral("/a;b.txt"));
        touch(dir.filePath(QStringLiteral("outside/o.css")));
        // A link back up the tree, a link to a folder outside, a dangling link.
        QVERIFY(QFile::link(site, site + QStringLiteral("/deep/loop")));
        // out points at a folder outside site; it is followed, which is how o.css gets into the
        // list.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("outside")), site + QStringLiteral("/out")));
        // A .css link with no target; it must not be listed, because it is not a file.
        QVERIFY(QFile::link(site + QStringLiteral("/nothing"), site + QStringLiteral("/dangling.css")));

        // "*.*" and "*.css" both take x.css: it is listed once.
        const FolderScan::Result scan =
            FolderScan::scan(site, {QStringLiteral("*.*htm*"), QStringLiteral("*.css"), QStringLiteral("*.*")});
        QStringList names;
        for (const FolderScan::File &f : scan.files())
            names.append(f.name);
        // Five names from three overlapping masks: each file appears once, and the dangling link
        // is not among them.
        QCOMPARE(names.size(), 5);
        QCOMPARE(QSet<QString>(names.begin(), names.end()),
                 (QSet<QString>{"page.HTML", ".hidden.htm", "x.css", "o.css", "a;b.txt"}));
        // Mask by mask: the pages before the style sheets.
        QVERIFY(names.indexOf("x.css") > names.indexOf("page.HTML"));
        // Only the link back to site counts as a loop; the link to outside is entered normally.
        QCOMPARE(scan.loopsSkipped, 1);
        // Each listed path must name a regular file, which also rules out the dangling link.
        for (const FolderScan::File &f : scan.files())
            QVERIFY(QFileInfo(f.path()).isFile());

        // A ";" in a name does not move the split between name and path.
        ProjectTree tree;
        // The refused list is ignored here; only the split of the node's text matters.
        tree.addScan(site, scan);
        bool seen = false;
        tree.forEach([&](const ProjectTree::Node *n) {
            // Column 0 of a file node is its name and column 1 its path; the name must keep its
            // own ";" and the path must be the whole path.
            if (ProjectTree::column(n->text, 0) == u"a;b.txt") {
                QCOMPARE(ProjectTree::column(n->text, 1), site + QStringLiteral("/a;b.txt"));
                seen = true;
            }
        });
        QVERIFY(seen);
    }

    void scanRefusesUnstorableNames()
    {
        QTemporaryDir dir;
        touch(dir.filePath(QStringLiteral("ok.html")));
        touch(dir.filePath(QStringLiteral(" lead.html")));
        touch(dir.filePath(QStringLiteral("two\nlines.html")));
        // The scan itself lists all three files; only the tree refuses names that its file cannot
        // hold.
        const FolderScan::Result scan = FolderScan::scan(dir.path(), {QStringLiteral("*.*")});
        QCOMPARE(scan.size(), 3);
        ProjectTree tree;
        // The refused names come back as full paths: the one with a leading blank and the one with
        // a line break.
        const QStringList refused = tree.addScan(dir.path(), scan);
        QCOMPARE(QSet<QString>(refused.begin(), refused.end()),
                 (QSet<QString>{dir.filePath(QStringLiteral(" lead.html")),
                                dir.filePath(QStringLiteral("two\nlines.html"))}));
        // Two nodes: the root and ok.html.
        QCOMPARE(tree.count(), 2);
    }

    void scanJoinsExistingNodes()
    {
        // A folder some node already names takes its files, merged in order with the ones it
        // has, an older node ahead of a new one of the same text; the folder scanned is the new
        // root itself.
        QTemporaryDir dir;
        const QString site = dir.filePath(QStringLiteral("site"));
        const QString sub = site + QStringLiteral("/sub");
        for (const char *name : {"/a.html", "/sub/a.css", "/sub/b.css", "/sub/c.css"})
            touch(site + QLatin1String(name));
        ProjectTree tree;
        // A root named "older" holding a folder node whose text is the sub path, the node that the
        // scan must join.
        ProjectTree::Node *older = tree.add(tree.add(nullptr, QStringLiteral("older")), sub);
        // An existing file node for b.css with a child "note", so the merge must keep an older
        // node and its subtree.
        tree.add(tree.add(older,
                          ProjectTree::fileNodeText(QStringLiteral("b.css"), sub + QStringLiteral("/b.css"))),
                 QStringLiteral("note"));
        const FolderScan::Result scan =
            FolderScan::scan(site, {QStringLiteral("*.css"), QStringLiteral("*.html")});
        // The site scan adds a.html under the new root, while the files of sub go under the
        // existing sub node instead of under a second one.
        QVERIFY(tree.addScan(site, scan).isEmpty());
        const auto file = [](const QString &folder, const QString &name, int level) {
            return QString(level, u'\t') + name + u';' + folder + u'/' + name;
        };
        QCOMPARE(texts(tree), (QStringList{site, file(site, "a.html", 1), "older", u'\t' + sub,
                                           file(sub, "a.css", 2), file(sub, "b.css", 2), "\t\t\tnote",
                                           file(sub, "b.css", 2), file(sub, "c.css", 2)}));
        // Nine nodes: site, a.html, older, sub, the old and new b.css, the note, a.css and c.css.
        QCOMPARE(tree.count(), 9);
    }

    void scanReadsLargeFolders()
    {
        // Long names fill many blocks of directory entries; a folder met among them is entered
        // and the listing goes on after it.
        QTemporaryDir dir;
        const QString site = dir.filePath(QStringLiteral("site"));
        const QString longName = QString(150, u'x');
        QSet<QString> expected;
        // 1500 files with names of about 160 characters, each one kept in expected for the
        // comparison below.
        for (int i = 0; i < 1500; ++i) {
            const QString name = longName + QString::number(i) + QStringLiteral(".html");
            touch(site + u'/' + name);
            expected.insert(name);
        }
        touch(site + QStringLiteral("/inner/deep.html"));
        expected.insert(QStringLiteral("deep.html"));
        const FolderScan::Result scan = FolderScan::scan(site, {QStringLiteral("*.*")});
        // The count must equal the 1500 pages plus deep.html, with nothing missed between the
        // blocks of entries and nothing listed twice.
        QCOMPARE(scan.size(), expected.size());
        QSet<QString> found;
        for (const FolderScan::File &f : scan.files())
            found.insert(f.name);
        QCOMPARE(found, expected);
        // folders lists each folder the scan entered, the root first and inner after it.
        QCOMPARE(scan.folders(), (QStringList{site, site + QStringLiteral("/inner")}));
    }

    void treeOrderIgnoresCaseAsQtDoes()
    {
        // The tree's own comparison, whichever way nodes come in, against QString's.
        const QStringList names{"b.txt",   "B.txt",          "a.txt",          "A.TXT",   "_.txt", "[.txt",
                                "a;b.txt", "a.b.txt",        "a;.txt",         "a b.txt", "Ä.txt", "ä.txt",
                                "Ж.txt",   "ж.txt",          "\u212A.txt",     "k.txt",   "K.txt", "ß.txt",
                                "ss.txt",  "a1.txt",         "a10.txt",        "a2.txt",  "~.txt", "Z.txt",
                                "z.txt",   "\U0001F600.txt", "\U0001F601.txt", "ё.txt",   "Ё.txt", "a.txt2"};
        QTemporaryDir dir;
        QStringList texts;
        for (const QString &name : names) {
            touch(dir.filePath(name));
            texts.append(name + u';' + dir.filePath(name));
        }
        // Sorts ignoring case and orders texts that tie by their case-sensitive comparison;
        // stable_sort keeps equal texts in input order.
        const auto reference = [](QStringList list) {
            std::stable_sort(list.begin(), list.end(), [](const QString &a, const QString &b) {
                const int c = a.compare(b, Qt::CaseInsensitive);
                // For "a.txt" and "A.TXT" the case-insensitive compare gives 0, so a < b decides
                // and the upper-case text comes first.
                return c != 0 ? c < 0 : a < b;
            });
            return list;
        };
        // Texts that begin with one another, as folder paths do.
        const QStringList prefixes{"/site/page", "/site/Page", "/site/page1", "/site/pag", "/site/PAG"};

        ProjectTree added;
        // Children are added one at a time in unsorted order, so add must put each node in its
        // sorted place.
        ProjectTree::Node *root = added.add(nullptr, dir.path());
        for (const QString &text : texts + prefixes)
            added.add(root, text);
        const QStringList all = reference(texts + prefixes);
        // The scan leaves out what Windows-1251 cannot hold (the letters with umlauts, the
        // Kelvin sign, the faces).
        ProjectTree scanned;
        const QStringList refused =
            scanned.addScan(dir.path(), FolderScan::scan(dir.path(), {QStringLiteral("*")}));
        // Six names are refused; the refused files add no nodes under the root.
        QCOMPARE(refused.size(), 6);
        QStringList storable = reference(texts);
        // The expected order for the scanned tree is the reference order without the texts that
        // unstorableReason rejects.
        storable.removeIf([](const QString &t) { return !ProjectTree::unstorableReason(t).isEmpty(); });
        for (const auto &[tree, want] : {std::pair{&added, all}, std::pair{&scanned, storable}}) {
            QStringList order;
            // top()->child(0) is the first root, the folder itself, whose children are the files.
            for (const auto &child : tree->top()->child(0)->children)
                order.append(child->text);
            // Digits compare as characters, so "a10" sorts before "a2"; nothing sorts numbers by
            // value.
            QCOMPARE(order, want);
        }
    }

    void fileBytesAsIndentedTree()
    {
        // Levels, Windows-1251 letters, characters written as references, and more lines than
        // one piece of the file holds.
        ProjectTree tree;
        ProjectTree::Node *root = tree.add(nullptr, QStringLiteral("/сайт"));
        ProjectTree::Node *folder = tree.add(root, QStringLiteral("/сайт/css"));
        // A file name with no Windows-1251 byte, which has to be written as a character reference.
        tree.add(folder,
                 ProjectTree::fileNodeText(QStringLiteral("中.css"), QStringLiteral("/сайт/css/中.css")));
        // A text holding an emoji, a ";" and a tab of its own, which must not pass for an extra
        // level.
        tree.add(folder, QStringLiteral("\U0001F600;tab\tinside"));
        // 5000 file nodes under the root, their paths alternating between two prefixes so that the
        // lines differ in length and bytes.
        for (int i = 0; i < 5000; ++i) {
            const QString name = QStringLiteral("page%1.html").arg(i);
            tree.add(root, ProjectTree::fileNodeText(
                               name, (i % 2 ? QStringLiteral("/сайт/") : QStringLiteral("/site/")) + name));
        }
        tree.add(nullptr, QStringLiteral("second root"));
        const QByteArray expected = IndentedTree::write(tree.toNodes());
        // The output must be larger than two pieces of 64 KiB, so fileBytes has to work across
        // pieces.
        QVERIFY(expected.size() > 2 * 64 * 1024);
        QCOMPARE(tree.fileBytes(), expected);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.mpr"));
        // A file already in place must be replaced as a whole; readAll equal to expected shows
        // that no byte of "old" is left.
        TestFiles::writeFile(path, "old");
        QString error;
        QVERIFY2(tree.save(path, &error), qPrintable(error));
        QCOMPARE(TestFiles::readAll(path), expected);
        // A file that cannot be written says why.
        QVERIFY(!tree.save(dir.filePath(QStringLiteral("missing/p.mpr")), &error));
        QVERIFY(!error.isEmpty());
    }

    void treeSortsAndMoves()
    {
        ProjectTree tree;
        ProjectTree::Node *root = tree.add(nullptr, QStringLiteral("root"));
        ProjectTree::Node *b = tree.add(root, QStringLiteral("b"));
        // Children are kept in case-insensitive order, so a, b and C line up that way even though
        // they were added as b, C and a.
        tree.add(root, QStringLiteral("C"));
        ProjectTree::Node *a = tree.add(root, QStringLiteral("a"));
        ProjectTree::Node *a1 = tree.add(a, QStringLiteral("a1"));
        QCOMPARE(texts(tree), (QStringList{"root", "\ta", "\t\ta1", "\tb", "\tC"}));

        // canMove takes the node to move and then the new parent.
        QVERIFY(!ProjectTree::canMove(root, b));  // a root-level node stays
        QVERIFY(!ProjectTree::canMove(a, a));     // onto itself
        QVERIFY(!ProjectTree::canMove(a, a1));    // into its own subtree
        // Moving a takes its subtree along, so a1 ends one level deeper under b.
        QVERIFY(tree.move(a, b));
        QCOMPARE(texts(tree), (QStringList{"root", "\tb", "\t\ta", "\t\t\ta1", "\tC"}));
        // Removing b removes a and a1 with it, leaving the root and C.
        tree.remove(b);
        QCOMPARE(texts(tree), (QStringList{"root", "\tC"}));
        QCOMPARE(tree.count(), 2);
    }

    void treeFileRoundTrip()
    {
        ProjectTree tree;
        ProjectTree::Node *root = tree.add(nullptr, QStringLiteral("/сайт"));
        ProjectTree::Node *folder = tree.add(root, QStringLiteral("/сайт/css"));
        tree.add(folder, ProjectTree::fileNodeText(QStringLiteral("стиль.css"), QStringLiteral("/сайт/css/стиль.css")));
        tree.add(root, ProjectTree::fileNodeText(QStringLiteral("index.html"), QStringLiteral("/сайт/index.html")));
        tree.add(nullptr, QStringLiteral("second root"));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.mpr"));
        QVERIFY(IndentedTree::writeFile(path, tree.toNodes()));
        const QByteArray bytes = TestFiles::readAll(path);
        // The file starts with the root's text in one byte per letter, then CR LF and the tab that
        // marks the next line's level.
        QVERIFY(bytes.startsWith("/\xF1\xE0\xE9\xF2\r\n\t"));
        const IndentedTree::ReadResult read = IndentedTree::readFile(path);
        QVERIFY(read.ok());
        ProjectTree back;
        // fromNodes rebuilds the tree from the levels that were read; texts and count must match
        // the tree that was written.
        back.fromNodes(read.nodes);
        QCOMPARE(texts(back), texts(tree));
        QCOMPARE(back.count(), tree.count());
    }

    void projectNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("usable");
        QTest::addRow("plain") << "site" << true;
        QTest::addRow("cyrillic with blanks") << "мой сайт" << true;
        QTest::addRow("empty") << "" << false;
        QTest::addRow("blank") << "   " << false;
        // "." and ".." are refused as whole names; the dots row below shows dots inside a name are
        // allowed.
        QTest::addRow("dot") << "." << false;
        QTest::addRow("dot dot") << ".." << false;
        QTest::addRow("slash") << "a/b" << false;
        // Separators of either kind are refused, so no name can reach outside the projects folder.
        QTest::addRow("parent path") << "../x" << false;
        QTest::addRow("backslash") << "a\\b" << false;
        QTest::addRow("line break") << "a\nb" << false;
        QTest::addRow("dots inside") << "a..b" << true;
    }
    void projectNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, usable);
        // nameProblem returns an empty text exactly when the name can be used.
        QCOMPARE(ProjectFolder::nameProblem(name).isEmpty(), usable);
        if (!usable) {
            QTemporaryDir dir;
            QString error;
            // A bad name makes create fail with a message, and the folder must still be empty
            // afterwards: nothing is written before the check.
            QVERIFY(!ProjectFolder(dir.path()).create(name, false, QDateTime::currentDateTime(), &error));
            QVERIFY(!error.isEmpty());
            QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        }
    }

    void createProject()
    {
        QTemporaryDir dir;
        const QString p = dir.filePath(QStringLiteral("proj")); // missing: created
        const ProjectFolder folder(p);
        const QDateTime now(QDate(2025, 3, 7), QTime(9, 5));
        QString error;
        // create takes the name, the to-do flag, the creation time and an error pointer; the flag
        // given here is true.
        QVERIFY2(folder.create(QStringLiteral("site"), true, now, &error), qPrintable(error));
        // The header sits beside the project folder, while the tree and task files sit inside it,
        // named after the project.
        QCOMPARE(folder.headerPath("site"), p + QStringLiteral("/site.ini"));
        QCOMPARE(folder.treePath("site"), p + QStringLiteral("/site/site.mpr"));
        QCOMPARE(folder.tasksPath("site"), p + QStringLiteral("/site/site.tsk"));
        QVERIFY(QFileInfo(p + QStringLiteral("/site")).isDir());
        // The notebook file is created empty.
        QCOMPARE(TestFiles::readAll(folder.notebookPath("site")), QByteArray());
        QCOMPARE(TestFiles::readAll(folder.headerPath("site")),
                 QByteArray("[Project]\r\nName=site\r\nToDoList=1\r\nDateCreate=07.03.2025 09:05\r\n"
                            "DateModify=07.03.2025 09:05\r\n"));
        ProjectFolder::Header header;
        QVERIFY(folder.readHeader("site", &header));
        QCOMPARE(header.dateCreate, header.dateModify);
        QVERIFY(header.toDoList);

        // A second project of the same folder name is refused, the first left as it was.
        QVERIFY(!folder.create(QStringLiteral("site"), false, now, &error));
        QVERIFY(folder.readHeader("site", &header));
        QVERIFY(header.toDoList);

        // Moving the time one day forward changes DateModify only; DateCreate keeps its first
        // value.
        QVERIFY(folder.touchHeader("site", now.addDays(1)));
        QVERIFY(folder.readHeader("site", &header));
        QCOMPARE(header.dateModify, QStringLiteral("08.03.2025 09:05"));
        QCOMPARE(header.dateCreate, QStringLiteral("07.03.2025 09:05"));

        QVERIFY(folder.create(QStringLiteral("Альфа"), false, now));
        TestFiles::writeFile(p + QStringLiteral("/beta.ini"), "");
        TestFiles::writeFile(p + QStringLiteral("/notes.txt"), "");
        // Names come from the .ini files in the folder, sorted, so beta is listed with no project
        // folder of its own and notes.txt is not listed at all.
        QCOMPARE(folder.projectNames(), (QStringList{"beta", "site", "Альфа"}));
        QCOMPARE(ProjectFolder(p).notebookPath(QString()), p + QStringLiteral("/ToDoList.txt"));
    }

    void removeProject()
    {
        QTemporaryDir dir;
        const QString p = dir.filePath(QStringLiteral("proj"));
        const ProjectFolder folder(p);
        QVERIFY(folder.create(QStringLiteral("site"), false, QDateTime::currentDateTime()));
        // A file added by hand inside the project folder, which must go to the trash with the
        // rest.
        touch(p + QStringLiteral("/site/by hand/notes.doc"));
        QVERIFY(folder.create(QStringLiteral("other"), false, QDateTime::currentDateTime()));
        // A project folder that is a link to the user's site: the link goes, the site stays.
        const QString site = dir.filePath(QStringLiteral("realsite"));
        touch(site + QStringLiteral("/index.html"));
        // A header for a project named linked, whose project folder is a link to a site outside.
        TestFiles::writeFile(p + QStringLiteral("/linked.ini"), "[Project]\r\n");
        QVERIFY(QFile::link(site, p + QStringLiteral("/linked")));

        QStringList failed;
        // remove returns true and leaves failed empty when everything went.
        QVERIFY(folder.remove(QStringLiteral("site"), &failed));
        QVERIFY(failed.isEmpty());
        QVERIFY(!QFileInfo::exists(p + QStringLiteral("/site")));
        QVERIFY(!QFileInfo::exists(p + QStringLiteral("/site.ini")));
        // To the desktop's trash, with the file put there by hand.
        QVERIFY(QFileInfo::exists(m_home.filePath(QStringLiteral("share/Trash/files/site/by hand/notes.doc"))));
        // The other project and the projects folder itself stay in place.
        QVERIFY(QFileInfo::exists(folder.headerPath("other")));
        QVERIFY(QFileInfo(p).isDir());

        QVERIFY(folder.remove(QStringLiteral("linked"), &failed));
        // The link is gone, while the site it pointed at keeps its files.
        QVERIFY(!QFileInfo(p + QStringLiteral("/linked")).isSymLink());
        QVERIFY(QFileInfo::exists(site + QStringLiteral("/index.html")));

        // Names that reach outside are refused before anything is touched.
        QVERIFY(!folder.remove(QStringLiteral(".."), &failed));
        QVERIFY(!folder.remove(QString(), &failed));
        QVERIFY(QFileInfo(p).isDir());
        QVERIFY(QFileInfo::exists(folder.headerPath("other")));
    }

    void removeReportsWhatStays()
    {
        // Permissions do not stop root, so the failure this test needs would never happen.
        if (geteuid() == 0)
            QSKIP("permissions do not bind root");
        QTemporaryDir dir;
        const QString p = dir.filePath(QStringLiteral("proj"));
        const ProjectFolder folder(p);
        QVERIFY(folder.create(QStringLiteral("site"), false, QDateTime::currentDateTime()));
        touch(p + QStringLiteral("/site/locked/keep.txt"));
        // Without write permission no entry can be removed from either folder, locked inside site
        // nor site inside itself.
        QFile::setPermissions(p + QStringLiteral("/site/locked"), QFile::ReadOwner | QFile::ExeOwner);
        QFile::setPermissions(p + QStringLiteral("/site"), QFile::ReadOwner | QFile::ExeOwner);
        QStringList failed;
        const bool removed = folder.remove(QStringLiteral("site"), &failed);
        // Write permission comes back before any check, so QTemporaryDir can delete the folders
        // even when a QVERIFY below fails and leaves the test early.
        QFile::setPermissions(p + QStringLiteral("/site"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(p + QStringLiteral("/site/locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!removed);
        // A partial failure returns false and names in failed what could not be removed.
        QVERIFY(!failed.isEmpty());
    }

private:
    // Holds the data folder set in initTestCase, including the trash that removeProject checks.
    QTemporaryDir m_home;
};

// These tests use no widgets, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestProjectFiles)
#include "tst_projectfiles.moc"
