/*
 * Tests the reading of numbered-text language files and the list of interface languages built from
 * a folder of them, including the two language files shipped with the program. A helper writes
 * each fixture into one temporary folder, so the same file is overwritten for every test.
 * Single-file tests load it through LanguageFile and query texts by number. Folder tests write
 * several files and scan them with InterfaceLanguages, then check the listing order and what
 * selecting a language changes. The last tests load the shipped files and check that they hold the
 * numbers the program looks up, and that those texts fit where they are used.
 */
#include "Cp1251.h"
#include "InterfaceLanguages.h"
#include "LanguageFile.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// Every numbered text the program looks up. A new lookup adds its number here, and both shipped
// language files must then carry it.
const QList<int> &requiredEntries()
{
    // The list is built once, on the first call. The ranges are appended after the single numbers,
    // so the list is not in ascending order. Each number may appear only once, because the
    // completeness test compares it with the numbers a file holds.
    static const QList<int> numbers = [] {
        QList<int> list = {1,    2,    3,    4,    5,    101,  3021, 3025, 3100, 3200,
                           3300, 3301, 3302, 4070, 4300, 4301, 4302, 4304, 4350, 4351,
                           4352, 4400, 4402, 4403, 4404, 4405, 4406, 4407};
        // Both ends are included, so range(3031, 3037) adds the seven numbers 3031 to 3037.
        const auto range = [&list](int first, int last) {
            for (int n = first; n <= last; ++n)
                list.append(n);
        };
        range(3031, 3037);
        range(4060, 4064);
        range(4081, 4085);
        range(4091, 4102);
        range(4120, 4126);
        range(4140, 4169);
        range(4200, 4211);
        range(4500, 4507);
        range(5181, 5190);
        return list;
    }();
    return numbers;
}

QString shippedFolder()
{
    // TESSAMARK_DATA_DIR must expand to a string literal, since it is joined to "/Language" by
    // adjacent-literal concatenation.
    return QStringLiteral(TESSAMARK_DATA_DIR "/Language");
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Fails if the file cannot be opened or if fewer bytes than given were written. WriteOnly
    // truncates whatever an earlier test left in the file.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestLanguageFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Set before each test by init(). The folder itself lives as long as the test object.
    QString m_path;

    // A language file of the given body in a fresh fixture folder.
    LanguageFile loaded(const QByteArray &body)
    {
        LanguageFile file;
        QString error;
        if (!writeFile(m_path, body))
            qFatal("cannot write the fixture %s", qPrintable(m_path));
        // qFatal stops the whole run instead of failing one check, because QVERIFY returns from
        // the calling function and cannot be used in a function that returns a value.
        if (!file.load(m_path, &error))
            qFatal("fixture did not load: %s", qPrintable(error));
        return file;
    }

private slots:
    // Qt Test calls this before every test function.
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("fixture.lng"));
    }

    void nothingLoadedGivesEmptyAnswers()
    {
        // Runs before any other test touches the shared instance.
        InterfaceLanguages &languages = InterfaceLanguages::instance();
        QCOMPARE(&languages, &InterfaceLanguages::instance());
        // Before any scan, -1 means that no language is selected.
        QCOMPARE(languages.current(), -1);
        QCOMPARE(languages.currentName(), QString());
        QCOMPARE(languages.text(4400), QString());
        QCOMPARE(languages.text(4400, QStringLiteral("as it was")), QStringLiteral("as it was"));
        QVERIFY(!languages.has(1));
        // With nothing scanned there is no index 0, so selecting it fails and the selection stays
        // at -1.
        QVERIFY(!languages.select(0));
        QCOMPARE(languages.current(), -1);
    }

    void lookup_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("expected");
        QTest::addRow("plain") << QByteArray("7=Hello") << QStringLiteral("Hello");
        QTest::addRow("utf-8 russian") << QByteArray("7=Ошибка") << QStringLiteral("Ошибка");
        // Each "||" becomes CRLF, including one at the very end of the value.
        QTest::addRow("|| is a line break") << QByteArray("7=One||Two||") << QStringLiteral("One\r\nTwo\r\n");
        // Bars are paired from the left, so "|||" becomes CRLF followed by one literal bar.
        QTest::addRow("three bars") << QByteArray("7=a|||b") << QStringLiteral("a\r\n|b");
        QTest::addRow("single bar kept") << QByteArray("7=a|b") << QStringLiteral("a|b");
        // Blanks around the key and around the value are trimmed, tabs included.
        QTest::addRow("blanks trimmed") << QByteArray("  7 =  spaced out \t") << QStringLiteral("spaced out");
        // Only the first equals sign separates the key from the value.
        QTest::addRow("later equals kept") << QByteArray("7=a=b==c") << QStringLiteral("a=b==c");
        QTest::addRow("commas kept") << QByteArray("7=one, two, three") << QStringLiteral("one, two, three");
        QTest::addRow("semicolon inside kept") << QByteArray("7=a; b") << QStringLiteral("a; b");
        QTest::addRow("backslashes kept") << QByteArray("7=C:\\n\\t") << QStringLiteral("C:\\n\\t");
        // Quotes around the whole value are removed, which keeps the blanks inside them that
        // trimming would otherwise drop.
        QTest::addRow("enclosing quotes keep blanks")
            << QByteArray("7=\"Unnamed :: \"") << QStringLiteral("Unnamed :: ");
        QTest::addRow("inner quotes kept")
            << QByteArray("7=say \"hi\" now") << QStringLiteral("say \"hi\" now");
        // The value starts and ends with a quote, yet the test expects it unchanged because it
        // holds more quotes inside.
        QTest::addRow("two quoted parts kept whole")
            << QByteArray("7=\"a\" and \"b\"") << QStringLiteral("\"a\" and \"b\"");
        QTest::addRow("lone quote kept") << QByteArray("7=\"") << QStringLiteral("\"");
        QTest::addRow("empty quotes") << QByteArray("7=\"\"") << QString();
        QTest::addRow("html kept") << QByteArray("7=<b>&quot;</b>") << QStringLiteral("<b>&quot;</b>");
    }

    void lookup()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, expected);
        // The section header and LanguageName line are added around each row, so every case is a
        // complete file.
        const LanguageFile file = loaded("[Strings]\r\nLanguageName=Test\r\n" + line + "\r\n");
        QVERIFY(file.has(7));
        // The entry exists, so the fallback must never be returned.
        QCOMPARE(file.text(7, QStringLiteral("fallback")), expected);
        QCOMPARE(file.languageName(), QStringLiteral("Test"));
    }

    void missingEntryKeepsFallback()
    {
        const LanguageFile file = loaded("[Strings]\nLanguageName=Test\n7=seven\n8=\n");
        QVERIFY(!file.has(9));
        // With no fallback given, a missing number yields an empty string.
        QCOMPARE(file.text(9), QString());
        QCOMPARE(file.text(9, QStringLiteral("Caption as designed")), QStringLiteral("Caption as designed"));
        // An entry written empty is deliberate and wins over the fallback.
        QVERIFY(file.has(8));
        QCOMPARE(file.text(8, QStringLiteral("fallback")), QString());
        // LanguageName is not a numbered entry and does not appear in numbers().
        QCOMPARE(file.numbers(), (QList<int>{7, 8}));
    }

    void lineEnds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addRow("crlf") << QByteArray("[Strings]\r\nLanguageName=Test\r\n1=one\r\n2=two\r\n");
        QTest::addRow("lf") << QByteArray("[Strings]\nLanguageName=Test\n1=one\n2=two\n");
        // A lone CR also ends a line.
        QTest::addRow("lone cr") << QByteArray("[Strings]\rLanguageName=Test\r1=one\r2=two\r");
        QTest::addRow("no final break") << QByteArray("[Strings]\nLanguageName=Test\n1=one\n2=two");
        // A UTF-8 byte-order mark before the header is skipped rather than making the header
        // unreadable.
        QTest::addRow("byte-order mark")
            << QByteArray("\xEF\xBB\xBF[Strings]\r\nLanguageName=Test\r\n1=one\r\n2=two");
        // Lines whose first non-blank character is a semicolon are comments.
        QTest::addRow("blank lines and comments")
            << QByteArray("; heading\r\n\r\n[Strings]\r\n\r\n; names\r\n  ;indented "
                          "comment\r\nLanguageName=Test\r\n1=one\r\n\r\n2=two\r\n");
    }

    void lineEnds()
    {
        QFETCH(QByteArray, bytes);
        const LanguageFile file = loaded(bytes);
        QCOMPARE(file.languageName(), QStringLiteral("Test"));
        QCOMPARE(file.text(1), QStringLiteral("one"));
        QCOMPARE(file.text(2), QStringLiteral("two"));
        QCOMPARE(file.numbers(), (QList<int>{1, 2}));
    }

    void malformedLinesSkipped()
    {
        // Only lines inside [Strings] count. Keys must be plain decimal digits with no sign,
        // leading zero, letters or inner blank, and eleven digits are too many. A repeated number
        // or LanguageName keeps its first value. An unclosed header ends the section, so 9 is
        // dropped. A header that names Strings again, in any case and with words after the
        // bracket, reopens it, so 10 counts.
        const LanguageFile file = loaded("1=before any section\r\n"
                                         "[Other]\r\n2=other section\r\nLanguageName=Wrong\r\n"
                                         "[Strings]\r\n"
                                         "no equals sign here\r\n"
                                         "=value without a key\r\n"
                                         "   =\r\n"
                                         "3=three\r\n"
                                         "04=leading zero\r\n"
                                         "+5=sign\r\n"
                                         "6a=letters\r\n"
                                         "-7=negative\r\n"
                                         "12345678901=too long\r\n"
                                         "8 8=inner blank\r\n"
                                         "3=second three\r\n"
                                         "LanguageName=Test\r\n"
                                         "LanguageName=Second name\r\n"
                                         "[Broken header\r\n9=after a broken header\r\n"
                                         "[strings] trailing words\r\n10=section named again\r\n"
                                         "\x01\x02\x7f=control bytes\r\n");
        QCOMPARE(file.languageName(), QStringLiteral("Test"));
        QCOMPARE(file.text(3), QStringLiteral("three"));
        QCOMPARE(file.text(10), QStringLiteral("section named again"));
        // Only 3 and 10 survive, listed in ascending order.
        QCOMPARE(file.numbers(), (QList<int>{3, 10}));
    }

    void sectionAndNameIgnoreCase()
    {
        // Blanks inside the brackets are ignored as well as letter case.
        const LanguageFile file = loaded("[ STRINGS ]\nlanguagename=Test\n1=one\n");
        QCOMPARE(file.languageName(), QStringLiteral("Test"));
        QCOMPARE(file.text(1), QStringLiteral("one"));
    }

    void unreadableFilesFail_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // One undecodable value makes the whole file fail, not just that line.
        QTest::addRow("not utf-8") << QByteArray(
            "[Strings]\r\nLanguageName=\xD0\xF3\xF1\xF1\xEA\xE8\xE9\r\n");
        // The header followed by 4 MiB of comment bytes must be rejected for its size, even though
        // every line is valid.
        QTest::addRow("too large") << QByteArray("[Strings]\r\n") + QByteArray(4 * 1024 * 1024, ';');
    }

    void unreadableFilesFail()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(writeFile(m_path, bytes));
        LanguageFile file;
        QString error;
        QVERIFY(!file.load(m_path, &error));
        // The message names the file that failed.
        QVERIFY(error.contains(m_path));
        // The error pointer may be left out.
        QVERIFY(!file.load(m_path)); // no message wanted
    }

    void missingFileFails()
    {
        LanguageFile file;
        QString error;
        QVERIFY(!file.load(m_dir.filePath(QStringLiteral("absent.lng")), &error));
        QVERIFY(!error.isEmpty());
        // A path that names a folder fails like a missing file.
        QVERIFY(!file.load(m_dir.path(), &error)); // a folder is no file
    }

    void failedLoadKeepsPreviousTexts()
    {
        LanguageFile file = loaded("[Strings]\nLanguageName=Test\n1=one\n");
        // The failed load must leave the earlier texts and name in place.
        QVERIFY(!file.load(m_dir.filePath(QStringLiteral("absent.lng"))));
        QCOMPARE(file.languageName(), QStringLiteral("Test"));
        QCOMPARE(file.text(1), QStringLiteral("one"));
    }

    void withoutNameNotOffered_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addRow("no key") << QByteArray("[Strings]\r\n1=one\r\n");
        QTest::addRow("empty name") << QByteArray("[Strings]\r\nLanguageName=  \r\n1=one\r\n");
        // Once the quotes are removed, the name is blank and counts as missing.
        QTest::addRow("quoted blanks as name") << QByteArray("[Strings]\r\nLanguageName=\"  \"\r\n1=one\r\n");
        QTest::addRow("name in another section")
            << QByteArray("[Names]\r\nLanguageName=Test\r\n[Strings]\r\n1=one\r\n");
        QTest::addRow("empty file") << QByteArray();
        // The length is passed explicitly because the bytes contain NULs, which would otherwise
        // end the literal early.
        QTest::addRow("binary junk") << QByteArray("\x00\xff\xfe[\x00]=\x00\r\n", 10);
    }

    void withoutNameNotOffered()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir folder;
        // A valid neighbour ensures the scan did run, so a count of 1 shows that only the nameless
        // file was skipped.
        QVERIFY(writeFile(folder.filePath(QStringLiteral("English.lng")),
                          "[Strings]\r\nLanguageName=English\r\n1=Error\r\n"));
        QVERIFY(writeFile(folder.filePath(QStringLiteral("Nameless.lng")), bytes));
        InterfaceLanguages languages;
        languages.scan(folder.path());
        QCOMPARE(languages.count(), 1);
        QCOMPARE(languages.name(0), QStringLiteral("English"));
    }

    void languageOrder()
    {
        QTemporaryDir folder;
        // Written in an order unlike the listing's, so the sorting is what is tested.
        QVERIFY(writeFile(folder.filePath(QStringLiteral("Russian.lng")),
                          "[Strings]\r\nLanguageName=Russian\r\n1=Ошибка\r\n4400=Новая страница\r\n"));
        // The upper-case extension still counts as a language file, and a file with only a name
        // and no entries is still offered.
        QVERIFY(writeFile(folder.filePath(QStringLiteral("zz-German.LNG")),
                          "[Strings]\r\nLanguageName=German\r\n"));
        QVERIFY(writeFile(folder.filePath(QStringLiteral("English.lng")),
                          "[Strings]\r\nLanguageName=English\r\n1=Error\r\n"));
        // Files with another extension are ignored even when their contents are valid.
        QVERIFY(
            writeFile(folder.filePath(QStringLiteral("Notes.txt")), "[Strings]\r\nLanguageName=Notes\r\n"));
        QVERIFY(
            writeFile(folder.filePath(QStringLiteral("alpha.lng")), "[Strings]\r\nLanguageName=Alpha\r\n"));
        // A folder whose name ends in .lng is not read as a language file.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Folder.lng")));

        InterfaceLanguages languages;
        languages.scan(folder.path());
        QCOMPARE(languages.count(), 4);
        const QStringList names = {languages.name(0), languages.name(1), languages.name(2),
                                   languages.name(3)};
        // The order follows the file names compared without regard to case: alpha, English,
        // Russian, zz-German. Sorting by language name would put German before Russian, and a
        // case-sensitive sort would put alpha after Russian.
        QCOMPARE(names, (QStringList{QStringLiteral("Alpha"), QStringLiteral("English"),
                                     QStringLiteral("Russian"), QStringLiteral("German")}));
        // Indexes outside the list yield an empty name rather than failing.
        QCOMPARE(languages.name(4), QString());
        QCOMPARE(languages.name(-1), QString());

        QCOMPARE(languages.current(), -1);
        // With nothing selected, every lookup falls back.
        QCOMPARE(languages.text(1, QStringLiteral("kept")), QStringLiteral("kept"));
        QVERIFY(languages.select(2));
        QCOMPARE(languages.current(), 2);
        QCOMPARE(languages.currentName(), QStringLiteral("Russian"));
        QCOMPARE(languages.text(1), QStringLiteral("Ошибка"));
        QVERIFY(languages.has(4400));
        QCOMPARE(languages.text(4401, QStringLiteral("kept")), QStringLiteral("kept"));
        QVERIFY(languages.select(1));
        QCOMPARE(languages.text(1), QStringLiteral("Error"));
        // Only the selected file is searched, so a number that only Russian has is not found once
        // English is selected.
        QVERIFY(!languages.has(4400));
        QCOMPARE(languages.text(4400, QStringLiteral("kept")), QStringLiteral("kept"));

        QVERIFY(!languages.select(4));
        QVERIFY(!languages.select(-1));
        // Failed selections leave the previous selection in place.
        QCOMPARE(languages.current(), 1);

        // Scanning again starts without a selection.
        languages.scan(folder.path());
        // A rescan drops the selection even though the same files are found again.
        QCOMPARE(languages.current(), -1);
    }

    void missingFolderOffersNothing()
    {
        InterfaceLanguages languages;
        languages.scan(m_dir.filePath(QStringLiteral("no such folder")));
        QCOMPARE(languages.count(), 0);
        QVERIFY(!languages.select(0));
        QCOMPARE(languages.text(1, QStringLiteral("kept")), QStringLiteral("kept"));
    }

    void startIndex_data()
    {
        QTest::addColumn<bool>("lngRus");
        QTest::addColumn<bool>("lngEng");
        QTest::addColumn<int>("index");
        // Index 1 is Russian and index 0 is English in the shipped order. English is chosen
        // whenever LngEng is set, and Russian otherwise, including when neither flag is set.
        QTest::addRow("defaults: Russian") << true << false << 1;
        QTest::addRow("English") << false << true << 0;
        QTest::addRow("both set: English") << true << true << 0;
        QTest::addRow("neither set: Russian") << false << false << 1;
    }

    void startIndex()
    {
        QFETCH(bool, lngRus);
        QFETCH(bool, lngEng);
        QFETCH(int, index);
        QCOMPARE(InterfaceLanguages::startIndex(lngRus, lngEng), index);
    }

    void shippedLanguages()
    {
        InterfaceLanguages languages;
        languages.scan(shippedFolder());
        QCOMPARE(languages.count(), 2);
        QCOMPARE(languages.name(0), QStringLiteral("English"));
        QCOMPARE(languages.name(1), QStringLiteral("Russian"));
        // Relies on the shipped files sorting as English and then Russian, so that startIndex's
        // Russian index selects Russian.
        QVERIFY(languages.select(InterfaceLanguages::startIndex(true, false)));
        QCOMPARE(languages.text(1), QStringLiteral("Ошибка"));
    }

    void shippedFilesComplete_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addRow("English") << QStringLiteral("English.lng");
        QTest::addRow("Russian") << QStringLiteral("Russian.lng");
    }

    void shippedFilesComplete()
    {
        QFETCH(QString, fileName);
        LanguageFile file;
        QString error;
        QVERIFY2(file.load(QDir(shippedFolder()).filePath(fileName), &error), qPrintable(error));

        QStringList missing;
        // A number that is present but empty counts as missing, since its text would be blank on
        // screen.
        for (int number : requiredEntries())
            if (!file.has(number) || file.text(number).isEmpty())
                missing.append(QString::number(number));
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("missing: ") + missing.join(u' ')));

        // Nothing beyond what the program uses, so a forgotten lookup shows up as a stray number.
        QList<int> required = requiredEntries();
        // The required list is not sorted, while numbers() comes back in ascending order.
        std::sort(required.begin(), required.end());
        // An exact match fails for extra numbers as well as for missing ones.
        QCOMPARE(file.numbers(), required);
    }

    void shippedFilesMatch()
    {
        LanguageFile english;
        LanguageFile russian;
        QVERIFY(english.load(QDir(shippedFolder()).filePath(QStringLiteral("English.lng"))));
        QVERIFY(russian.load(QDir(shippedFolder()).filePath(QStringLiteral("Russian.lng"))));
        // Both files must hold the same set of numbers.
        QCOMPARE(english.numbers(), russian.numbers());
        // The Russian file is a translation, not a copy.
        QVERIFY(english.text(1) != russian.text(1));
        QVERIFY(english.text(4400) != russian.text(4400));
    }

    // Reuses the same two file rows as the completeness test.
    void shippedTextsFitTheirPlaces_data() { shippedFilesComplete_data(); }

    void shippedTextsFitTheirPlaces()
    {
        QFETCH(QString, fileName);
        LanguageFile file;
        QVERIFY(file.load(QDir(shippedFolder()).filePath(fileName)));

        // Fallback names start a "name :: path" line.
        QVERIFY(file.text(4062).endsWith(QStringLiteral(" :: ")));
        QVERIFY(file.text(4083).endsWith(QStringLiteral(" :: ")));

        // Marker items start with the list's "type" value, a blank and a hyphen.
        const QStringList types = {QStringLiteral("1"),      QStringLiteral("A"),     QStringLiteral("a"),
                                   QStringLiteral("I"),      QStringLiteral("i"),     QStringLiteral("disc"),
                                   QStringLiteral("circle"), QStringLiteral("square")};
        // The eight types map to consecutive numbers, 4093 to 4100.
        for (int i = 0; i < types.size(); ++i)
            QVERIFY2(file.text(4093 + i).startsWith(types.at(i) + QStringLiteral(" - ")),
                     qPrintable(file.text(4093 + i)));

        // The tag alert travels inside a script string in an address.
        for (int number : {3301, 3302})
            for (QChar c : {u'"', u'\\', u'%', u'\'', u'#'})
                QVERIFY2(!file.text(number).contains(c), qPrintable(file.text(number)));

        // Texts written into new documents: one line, in the documents' code page, and the page
        // comment must not close itself early.
        for (int number : {4400, 4403, 4404, 4407}) {
            const QString text = file.text(number);
            // Cp1251::unencodable must return nothing, so every character has a place in that code
            // page.
            QVERIFY2(Cp1251::unencodable(text).isEmpty(), qPrintable(text));
            QVERIFY(!text.contains(u'\r') && !text.contains(u'\n'));
        }
        // A double hyphen would end an HTML comment early.
        QVERIFY(!file.text(4407).contains(QStringLiteral("--")));

        // The error shown for a vanished utility is two lines.
        QVERIFY(file.text(4064).contains(QStringLiteral("\r\n")));
    }
};

// Runs the tests with a core application and no GUI.
QTEST_GUILESS_MAIN(TestLanguageFile)
#include "tst_languagefile.moc"
