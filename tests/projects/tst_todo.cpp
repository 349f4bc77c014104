// The to-do notebook's pure parts: the lunar day, the inserted texts and the notebook's file.
#include "LunarDay.h"
#include "NotesLexer.h"
#include "TestFiles.h"
#include "ToDoFile.h"
#include "ToDoTexts.h"

#include <QTemporaryDir>
#include <QTest>

// The test class for the to-do notebook's parts that need no window. QTest runs each private slot;
// a slot whose name ends in _data supplies the rows for the slot of the same name without the
// suffix, and that slot reads the columns by name with QFETCH.
class TestToDo : public QObject
{
    Q_OBJECT

private slots:
    void lunarDay_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("day");
        // a = 27.7 + 0 + 18.6 + 23.3 + 14.8 + 0.5 + 13 = 97.9 -> 9.3; floor(11.5 - 9.3) + 1.
        QTest::addRow("worked example") << "11.12.2026" << 3;
        // January takes the year before (2024) and the January entry: a = 29.1, x = -13.6 + 29.5.
        QTest::addRow("January uses the previous year") << "15.01.2025" << 16;
        // The borrow runs through every digit: 2000 becomes 1999.
        QTest::addRow("borrow through digits") << "01.02.2000" << 26;
        // (10·0 + 1) mod 4 = 1 adds 0.2: a = 83.7 -> 24.6, x = -23.1 + 29.5.
        QTest::addRow("remainder of the year") << "01.03.2001" << 7;
    }
    // raw and of must agree on every row here, so none of these dates is one where raw passes 30
    // and of wraps it.
    void lunarDay()
    {
        QFETCH(QString, date);
        QFETCH(int, day);
        QCOMPARE(LunarDay::raw(date), std::optional<int>(day));
        QCOMPARE(LunarDay::of(date), std::optional<int>(day));
    }

    // Walks every day of the 201 years, one by one, through QDate::addDays.
    void lunarDayOverflowWraps()
    {
        // The method as given yields 31 or 32 on 124 dates of 1900 to 2100; they are shown as the
        // first days of the next lunar month.
        int overflow = 0;
        for (QDate d(1900, 1, 1); d <= QDate(2100, 12, 31); d = d.addDays(1)) {
            const QString text = d.toString(QStringLiteral("dd.MM.yyyy"));
            // Dereferencing both optionals without a check relies on every date in this form being
            // accepted.
            const int raw = *LunarDay::raw(text);
            const int shown = *LunarDay::of(text);
            // raw may pass 30 by at most two, while the shown day must always fit a 30-day month.
            QVERIFY(raw >= 1 && raw <= 32);
            QVERIFY2(shown >= 1 && shown <= 30, qPrintable(text));
            if (raw > 30) {
                ++overflow;
                // Wrapping takes 30 off, so a raw 31 shows as day 1 and a raw 32 as day 2.
                QCOMPARE(shown, raw - 30);
            }
        }
        // Pinning the exact count makes any change to the arithmetic that adds or removes overflow
        // days fail here.
        QCOMPARE(overflow, 124);
    }

    // Each row breaks one part of the dd.MM.yyyy form, or gives a month that does not exist.
    void lunarDayRefusesOtherForms_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addRow("empty") << "";
        QTest::addRow("two-digit year") << "11.12.26";
        QTest::addRow("slashes") << "11/12/2026";
        QTest::addRow("letters") << "1a.12.2026";
        QTest::addRow("month 13") << "11.13.2026";
    }
    void lunarDayRefusesOtherForms()
    {
        QFETCH(QString, date);
        QVERIFY(!LunarDay::raw(date));
    }

    // insertedPart keeps the caption's text before the " - " that starts its description, and the
    // whole caption when there is no description.
    void insertedParts_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("inserted");
        QTest::addRow("backslash smiley") << ":\\ - нерешительность" << ":\\";
        QTest::addRow("imho") << ":[ - независимость или IMHO" << ":[";
        QTest::addRow("section mark") << "[...] - мысли, разное" << "[...]";
        QTest::addRow("no blank") << ":)" << ":)";
    }
    void insertedParts()
    {
        QFETCH(QString, caption);
        QFETCH(QString, inserted);
        QCOMPARE(ToDoTexts::insertedPart(caption), inserted);
    }

    // marked is the exact part the lexer must span, and style is the kind of span. An empty marked
    // means the lexer must return no span at all.
    void noteLinks_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("marked");
        QTest::addColumn<int>("style");
        QTest::addRow("link ending a sentence") << QByteArray("see https://example.org/a?b=1.") << QByteArray("https://example.org/a?b=1") << int(NotesLexer::Link);
        QTest::addRow("www") << QByteArray("(www.site.ru)") << QByteArray("www.site.ru") << int(NotesLexer::Link);
        QTest::addRow("e-mail") << QByteArray("\xd0\x9f\xd0\xb8 ivan.p@mail.example.com!") << QByteArray("ivan.p@mail.example.com") << int(NotesLexer::Email);
        // A bare a@b and ftp:/x with a single slash are not marked.
        QTest::addRow("nothing") << QByteArray("[+] a@b, ftp:/x") << QByteArray() << 0;
    }
    void noteLinks()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, marked);
        QFETCH(int, style);
        const QList<NotesLexer::Span> spans = NotesLexer::spans(text);
        if (marked.isEmpty()) {
            QVERIFY(spans.isEmpty());
            return;
        }
        QCOMPARE(spans.size(), 1);
        // start and length index the byte array, so spans are counted in bytes, not characters.
        QCOMPARE(text.mid(spans[0].start, spans[0].length), marked);
        QCOMPARE(int(spans[0].style), style);
    }

    // The header comes in three pieces. The first holds three CRLF line ends and ends with ": ".
    // The second is a 70-dash rule. The third ends with that rule and a blank line and holds ten
    // CRLFs.
    void header()
    {
        const QStringList pieces = ToDoTexts::headerPieces();
        QCOMPARE(pieces.size(), 3);
        QVERIFY(pieces[0].endsWith(QStringLiteral(": \r\n")));
        QCOMPARE(pieces[0].count(QStringLiteral("\r\n")), 3);
        QCOMPARE(pieces[1], QString(70, u'-') + QStringLiteral("\r\n"));
        QVERIFY(pieces[2].endsWith(QString(70, u'-') + QStringLiteral("\r\n\r\n")));
        QCOMPARE(pieces[2].count(QStringLiteral("\r\n")), 10);
    }

    // Round trip. load gives text with LF line ends, and save writes it back in the file's own
    // 8-bit encoding with CRLF restored, leaving the earlier bytes unchanged.
    void fileKeepsItsFormat()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ToDoList.txt"));
        TestFiles::writeFile(path, "\xCF\xEB\xE0\xED\r\n[+] x\r\n");
        ToDoFile file;
        QString text;
        QVERIFY(file.load(path, &text));
        QCOMPARE(text, QStringLiteral("План\n[+] x\n"));
        // Right after its own load, this object has nothing another writer made to overwrite.
        QVERIFY(!file.wouldOverwriteOthers(path));
        QVERIFY(file.save(path, text + QStringLiteral("ещё\n")));
        QCOMPARE(TestFiles::readAll(path), QByteArray("\xCF\xEB\xE0\xED\r\n[+] x\r\n\xE5\xF9\xB8\r\n"));
        QCOMPARE(file.unencodable(QStringLiteral("a\u4E2D")), QStringLiteral("\u4E2D"));
    }

    void noticesOtherWriters()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ToDoList.txt"));
        TestFiles::writeFile(path, "one\r\n");
        ToDoFile first, second;
        QString text;
        QVERIFY(first.load(path, &text));
        QVERIFY(second.load(path, &text));
        QVERIFY(second.save(path, QStringLiteral("two\n")));
        QVERIFY(first.wouldOverwriteOthers(path));
        QVERIFY(!second.wouldOverwriteOthers(path));
        // A file this window never read is somebody else's as well.
        ToDoFile fresh;
        QVERIFY(fresh.wouldOverwriteOthers(path));
        // A path with no file yet has nothing anyone else wrote.
        QVERIFY(!fresh.wouldOverwriteOthers(dir.filePath(QStringLiteral("new.txt"))));
    }
};

QTEST_GUILESS_MAIN(TestToDo)
#include "tst_todo.moc"
