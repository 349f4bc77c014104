/*
 * Checks the Russian code-page recoder, the transliterator, the menu of recodings, the UTF-8
 * editor path and the encoding detector. It compares them with fixed golden byte rows and, where
 * the system has it, with the iconv tool. The four golden rows hold the same 66 letters in the
 * same order, so a letter's index in one row names that letter in every row. inPage and the
 * expected-value loops use this to move bytes between pages without calling the code under test.
 * The data-driven slots share addPairs for the twelve ordered page pairs and menuRecodings_data
 * for the sixteen menu entries.
 */
#include "CodeDetect.h"
#include "Cp1251.h"
#include "EditorConversions.h"
#include "RusCod.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using RusCod::CodePage;

// Registers CodePage with Qt's meta-type system so that it can be a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(RusCod::CodePage)

namespace {

// Both arrays are indexed by CodePage value in the same order as the kGolden rows. Index 0 is
// Windows-1251, as iconvDecode's 0x98 case and the detection rows show. The iconv names are passed
// to iconv's -f option, and the short names build row tags such as "win-koi".
const char *const kIconvNames[] = {"CP1251", "KOI8-R", "CP866", "ISO-8859-5"};
const char *const kPageNames[] = {"win", "koi", "dos", "iso"};

// "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя" as iconv wrote it in each
// code page; kept here so the check runs where iconv is missing.
const QByteArray kGolden[] = {
    QByteArray::fromHex("c0c1c2c3c4c5a8c6c7c8c9cacbcccdcecfd0d1d2d3d4d5d6d7d8d9dadbdcdddedfe0e1e2e3e4e5b8e6e7e8e9eaebecedeeeff0f1f2f3f4f5f6f7f8f9fafbfcfdfeff"),
    QByteArray::fromHex("e1e2f7e7e4e5b3f6fae9eaebecedeeeff0f2f3f4f5e6e8e3fefbfdfff9f8fce0f1c1c2d7c7c4c5a3d6dac9cacbcccdcecfd0d2d3d4d5c6c8c3dedbdddfd9d8dcc0d1"),
    QByteArray::fromHex("808182838485f0868788898a8b8c8d8e8f909192939495969798999a9b9c9d9e9fa0a1a2a3a4a5f1a6a7a8a9aaabacadaeafe0e1e2e3e4e5e6e7e8e9eaebecedeeef"),
    QByteArray::fromHex("b0b1b2b3b4b5a1b6b7b8b9babbbcbdbebfc0c1c2c3c4c5c6c7c8c9cacbcccdcecfd0d1d2d3d4d5f1d6d7d8d9dadbdcdddedfe0e1e2e3e4e5e6e7e8e9eaebecedeeef"),
};

// Byte b sits at index b, so one recode call covers every possible byte and its result can be
// compared position by position.
QByteArray allBytes()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    return all;
}

// A text in Windows-1251 moved into another code page by the independent golden rows.
QByteArray inPage(const QString &text, int page)
{
    // Each byte found in golden row 0 is swapped for the byte at the same index in row `page`.
    // Bytes outside the row, such as ASCII, digits and punctuation, keep their Windows-1251 value,
    // and page 0 returns the encoding unchanged.
    QByteArray bytes = Cp1251::encode(text);
    for (char &c : bytes) {
        const qsizetype at = kGolden[0].indexOf(c);
        if (at >= 0)
            c = kGolden[page].at(at);
    }
    return bytes;
}

// U+0410..U+044F are 64 letters; adding U+0401 and U+0451 gives the 66 that the iconv test counts.
bool isRussianLetter(char16_t u)
{
    return (u >= 0x410 && u <= 0x44F) || u == 0x401 || u == 0x451;
}

// What iconv says each byte of a code page stands for; 0 where it has no character.
std::array<char16_t, 256> iconvDecode(const QString &iconv, int page)
{
    // The array is zero-filled, so a byte iconv does not convert, or every byte when iconv fails,
    // reads as 0, which isRussianLetter rejects.
    std::array<char16_t, 256> chars{};
    // Because 0x98 is dropped for page 0, an input position no longer equals its byte value, which
    // is why the result loop indexes by in.at(i) rather than by i.
    QByteArray in;
    for (int b = 0; b < 256; ++b)
        if (!(page == 0 && b == 0x98)) // unassigned in Windows-1251
            in.append(char(b));
    QProcess p;
    p.start(iconv, {QStringLiteral("-f"), QString::fromLatin1(kIconvNames[page]), QStringLiteral("-t"),
                    QStringLiteral("UTF-16LE")});
    // Closing the write channel gives iconv end of input; without it, waitForFinished would only
    // return on its timeout.
    p.write(in);
    p.closeWriteChannel();
    p.waitForFinished();
    const QByteArray out = p.readAllStandardOutput();
    // These are single-byte pages, so each input byte must yield exactly one UTF-16 unit, that is,
    // two output bytes. Any other size means positions cannot be paired, and the all-zero table is
    // returned.
    if (p.exitCode() != 0 || out.size() != in.size() * 2)
        return chars;
    for (qsizetype i = 0; i < in.size(); ++i)
        chars[uchar(in.at(i))] = char16_t(uchar(out.at(2 * i)) | uchar(out.at(2 * i + 1)) << 8);
    return chars;
}

// Every ordered pair of distinct pages gives 4 × 3 = 12 rows, tagged "from-to" with the short
// names.
void addPairs()
{
    QTest::addColumn<CodePage>("from");
    QTest::addColumn<CodePage>("to");
    for (int f = 0; f < 4; ++f)
        for (int t = 0; t < 4; ++t)
            if (f != t)
                QTest::addRow("%s-%s", kPageNames[f], kPageNames[t]) << CodePage(f) << CodePage(t);
}

// A paragraph long enough for the detector's letter statistics; the short rows in detection_data
// show that brief texts can get other answers.
const QString kRussianText = QStringLiteral(
    "Вечером мы долго сидели у костра и говорили о том, как изменилась жизнь в нашем маленьком городе. "
    "Старый мост через реку наконец отремонтировали, а на площади открыли новую библиотеку, где по "
    "субботам читают сказки детям.\n"
    "Утром пошёл мелкий дождь, но к полудню небо прояснилось, и мы отправились в лес за грибами. "
    "Ёжик выбежал на тропинку, посмотрел на нас и скрылся в густой траве под берёзой.\n"
    "Письмо от сестры пришло только через неделю: она писала, что учится в университете, снимает "
    "комнату у доброй хозяйки и очень скучает по дому и по нашей собаке.");

} // namespace

class TestRusCod : public QObject
{
    Q_OBJECT

private slots:
    // Row k of RusCod::letters() must carry, in every page column, the byte at index k of that
    // page's golden row.
    void letterTableIsTheGoldenTable()
    {
        const auto &rows = RusCod::letters();
        for (int page = 0; page < 4; ++page)
            for (int k = 0; k < 66; ++k)
                QCOMPARE(rows[k].bytes[page], uchar(kGolden[page].at(k)));
        // This checks the letter column as well as the byte columns: the letter stored in row 6
        // must encode back to row 6's Windows-1251 byte.
        QCOMPARE(Cp1251::encode(QString(rows[6].letter)), QByteArray("\xa8"));
    }

    void everyByteAgainstGolden_data() { addPairs(); }
    void everyByteAgainstGolden()
    {
        QFETCH(CodePage, from);
        QFETCH(CodePage, to);
        // The expected result is built by the same index lookup as inPage: a byte found in the
        // `from` row takes the byte at the same index in the `to` row, and every other byte keeps
        // its value.
        QByteArray expected = allBytes();
        for (char &c : expected) {
            const qsizetype at = kGolden[from].indexOf(c);
            if (at >= 0)
                c = kGolden[to].at(at);
        }
        QCOMPARE(RusCod::recode(allBytes(), from, to), expected);
    }

    // Every byte of every pair: the 66 letters go where iconv puts the same letter, everything else
    // keeps its value.
    void everyByteAgainstIconv_data() { addPairs(); }
    void everyByteAgainstIconv()
    {
        // findExecutable searches PATH; when iconv is absent the slot is skipped, and the golden
        // test above still covers every pair.
        const QString iconv = QStandardPaths::findExecutable(QStringLiteral("iconv"));
        if (iconv.isEmpty())
            QSKIP("iconv is not installed");
        QFETCH(CodePage, from);
        QFETCH(CodePage, to);
        const auto source = iconvDecode(iconv, from);
        const auto target = iconvDecode(iconv, to);
        QByteArray expected = allBytes();
        int letters = 0;
        for (int b = 0; b < 256; ++b) {
            // Only bytes that iconv decodes as one of the 66 letters change their expected value;
            // control bytes, ASCII and the page's other symbols must come through as they are.
            if (!isRussianLetter(source[b]))
                continue;
            ++letters;
            // The target table is indexed by byte, so the distance from begin() to the match is
            // the target byte that holds the same letter. A failed find means the two pages do not
            // share that letter.
            const auto it = std::find(target.begin(), target.end(), source[b]);
            QVERIFY(it != target.end());
            expected[b] = char(it - target.begin());
        }
        // Guards against a silent iconv failure, which would leave both tables zero and make the
        // expected bytes equal to the input.
        QCOMPARE(letters, 66);
        QCOMPARE(RusCod::recode(allBytes(), from, to), expected);
    }

    void onlyLettersChange()
    {
        // «Ёлка» № — the guillemets and the number sign keep their Windows-1251 bytes in KOI8.
        const QByteArray win = Cp1251::encode(QStringLiteral("«Ёлка» №"));
        // In KOI8 the guillemets and the number sign are not letters, so their Windows-1251 bytes
        // pass through and only the four letters are recoded.
        QCOMPARE(RusCod::recode(win, RusCod::Windows, RusCod::Koi8), QByteArray("\xab\xb3\xcc\xcb\xc1\xbb \xb9"));
        // The length argument keeps the embedded NUL. CR, LF, digits and NUL must be left alone in
        // both directions.
        QCOMPARE(RusCod::recode(QByteArray("a\r\n1\0b", 6), RusCod::Koi8, RusCod::Windows), QByteArray("a\r\n1\0b", 6));
    }

    void translit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("latin");
        QTest::addColumn<bool>("everyPage"); // false: the text has bytes only Windows-1251 reads as non-letters
        // Each row gives a Russian text and its expected Latin bytes. Ё and Ж become two-letter
        // groups, the hard sign becomes two double quotes, and Ы and ы map to different letters.
        QTest::addRow("Щука") << QStringLiteral("Щука") << QByteArray("SHuka") << true;
        QTest::addRow("объём") << QStringLiteral("объём") << QByteArray("ob\"\"em") << true;
        QTest::addRow("Ы and ы differ") << QStringLiteral("Ы ы") << QByteArray("I y") << true;
        QTest::addRow("soft sign, Ю, Я") << QStringLiteral("Юлья Ясь") << QByteArray("IUl\"ia IAs\"") << true;
        QTest::addRow("others kept") << QStringLiteral("«Ёж» № 5, і") << QByteArray("\xab" "Ezh\xbb \xb9 5, \xb3")
                                     << false;
    }

    void translit()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, latin);
        QFETCH(bool, everyPage);
        // Rows flagged everyPage run on all four pages, since inPage moves only letters. The
        // "others kept" row runs on Windows-1251 only, because its expected output holds that
        // page's raw bytes.
        for (int page = 0; page < (everyPage ? 4 : 1); ++page)
            QCOMPARE(RusCod::translit(inPage(text, page), CodePage(page)), latin);
    }

    // Sixteen rows, one per menu entry, each tagged by the entry's command name; menuRecodings
    // checks below that these names are distinct.
    void menuRecodings_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < 16; ++i)
            QTest::addRow("%s", RusCod::recodings()[i].command) << i;
    }

    void menuRecodings()
    {
        QFETCH(int, index);
        const RusCod::Recoding &r = RusCod::recodings()[index];
        const QString word = QStringLiteral("Ёлка, ёж!");
        // A transliterating entry must turn the word into Latin; any other entry must produce the
        // same word as it would look in its target page.
        const QByteArray expected = r.toTranslit ? QByteArray("Elka, ezh!") : inPage(word, r.to);
        QCOMPARE(RusCod::apply(r, inPage(word, r.from)), expected);
        // Comparing only with earlier indexes checks each pair of command names once; over all
        // rows, every pair is covered.
        for (int other = 0; other < index; ++other)
            QVERIFY(qstrcmp(RusCod::recodings()[other].command, r.command) != 0);
    }

    // On the editor's UTF-8 text each character recodes as its Windows-1251 byte would, and every
    // character outside the code page stays: over a text longer than the recoder's chunks, with
    // three- and four-byte characters and a character cut short at the end.
    void editorTextRecodesAsItsBytes_data() { menuRecodings_data(); }
    void editorTextRecodesAsItsBytes()
    {
        QFETCH(int, index);
        const RusCod::Recoding &r = RusCod::recodings()[index];
        QString text;
        // Forty rounds of the 256 decoded bytes plus the extra characters give a text of more than
        // ten thousand characters. This makes the UTF-8 recoder cross its chunk boundaries with
        // multi-byte characters near them.
        for (int round = 0; round < 40; ++round) {
            for (int b = 0; b < 256; ++b)
                text += Cp1251::toUnicode(uchar(b));
            // 中 is a three-byte UTF-8 character outside the code page, and the emoji is a
            // four-byte character stored as a surrogate pair; the HTML tags are plain ASCII.
            text += QStringLiteral("中\U0001F600 <p>слово</p>");
        }
        QByteArray expected;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            // A surrogate pair is one character. Taking two units and advancing i past the low
            // half keeps the pair intact, rather than testing each half against the code page.
            if (c.isHighSurrogate()) {
                expected += text.mid(i++, 2).toUtf8();
            } else if (!Cp1251::canEncode(c)) {
                expected += QString(c).toUtf8();
            } else {
                const QByteArray byte = Cp1251::encode(QString(c));
                const QByteArray recoded = RusCod::apply(r, byte);
                // A byte the recoding leaves alone keeps its original character, even if the byte
                // and character differ in some other decoding.
                if (recoded == byte)
                    expected += QString(c).toUtf8();
                else
                    expected += r.toTranslit ? recoded : Cp1251::decode(recoded).toUtf8();
            }
        }
        QCOMPARE(EditorConversions::recodeUtf8(text.toUtf8(), r), expected);
        // A lone UTF-8 lead byte at the end, as the note above describes, must be copied through
        // rather than dropped or recoded.
        QCOMPARE(EditorConversions::recodeUtf8(QByteArray("ab\xD0"), r), QByteArray("ab\xD0"));
    }

    void detection_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("answer");
        QTest::addRow("windows") << inPage(kRussianText, 0) << QStringLiteral("Windows cp1251");
        QTest::addRow("koi8") << inPage(kRussianText, 1) << QStringLiteral("KOI8");
        QTest::addRow("dos") << inPage(kRussianText, 2) << QStringLiteral("DOS 866");
        QTest::addRow("iso") << inPage(kRussianText, 3) << QStringLiteral("ISO");
        // Short texts get the rule's own answers: the translation table keeps entries from earlier
        // candidates, which decides these two (a fresh table per candidate would say DOS 866).
        QTest::addRow("short dos line, leftover entries") << inPage(QStringLiteral("Мама мыла раму"), 2)
                                                          << QStringLiteral("Windows cp1251");
        QTest::addRow("pangram in dos, leftover entries")
            << inPage(QStringLiteral("Съешь же ещё этих мягких французских булок, да выпей чаю"), 2)
            << QStringLiteral("KOI8");
        QTest::addRow("ascii stays windows") << QByteArray("<html><body>Hello</body></html>")
                                             << QStringLiteral("Windows cp1251");
    }

    void detection()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, answer);
        // Only the file name appears in the report, lower-cased, so "/home/u/Сайт/Index.HTML" is
        // reported as index.html. The second line names the detected code page.
        QCOMPARE(CodeDetect::report(QStringLiteral("/home/u/Сайт/Index.HTML"), text),
                 QStringList({QStringLiteral("Выбран файл: index.html"), QStringLiteral("Кодировка файла: ") + answer}));
    }

    void detectionOfEmptyTextWritesNothing()
    {
        // Empty text produces an empty list, without even the file-name line.
        QVERIFY(CodeDetect::report(QStringLiteral("a.html"), QByteArray()).isEmpty());
    }

    // What the page declares is reported, with a warning when the bytes say otherwise.
    void detectReportsTheDeclaration_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QStringList>("tail");
        const QString warning = QStringLiteral("Внимание: объявленная кодировка не совпадает с кодировкой текста файла.");
        // A short Windows-1251 text used as the body of several rows; the utf8 flag is false for
        // these rows.
        const QByteArray russian = "\xcf\xf0\xe8\xe2\xe5\xf2, \xec\xe8\xf0! \xdd\xf2\xee \xf0\xf3\xf1\xf1\xea\xe8\xe9 \xf2\xe5\xea\xf1\xf2.";
        QTest::addRow("declared and right") << "<meta charset=\"windows-1251\">" + russian << false
                                            << QStringList{QStringLiteral("Кодировка, объявленная в странице: windows-1251")};
        QTest::addRow("declares UTF-8, holds Windows-1251")
            << "<meta charset=\"UTF-8\">" + russian << false
            << QStringList{QStringLiteral("Кодировка, объявленная в странице: utf-8"), warning};
        // The body here is a two-byte UTF-8 sequence and the flag is true, so the declared
        // windows-1251 conflicts with it and the warning follows.
        QTest::addRow("UTF-8 declaring windows-1251")
            << QByteArray("<meta charset=windows-1251>\xd0\x9f") << true
            << QStringList{QStringLiteral("Кодировка, объявленная в странице: windows-1251"), warning};
        QTest::addRow("UTF-8 declared and right") << QByteArray("<?xml encoding=\"utf-8\"?>\xd0\x9f") << true
                                                  << QStringList{QStringLiteral("Кодировка, объявленная в странице: utf-8")};
        QTest::addRow("nothing declared") << russian << false << QStringList();
    }

    void detectReportsTheDeclaration()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, utf8);
        QFETCH(QStringList, tail);
        // The third argument tells report that the bytes are UTF-8; the other tests leave it to
        // its default.
        const QStringList lines = CodeDetect::report(QStringLiteral("a.html"), text, utf8);
        // The first two lines are the file name and the detected encoding. Only the declaration
        // line and the optional warning are compared, and when nothing is declared the tail is
        // empty.
        QCOMPARE(lines.mid(2), tail);
        if (utf8)
            QCOMPARE(lines.value(1), QStringLiteral("Кодировка файла: UTF-8"));
    }
};

// The applet-less main builds no QApplication, which this test does not need because it uses
// QProcess and plain data only. The moc include is required because the Q_OBJECT class is defined
// in this .cpp file.
QTEST_APPLESS_MAIN(TestRusCod)
#include "tst_rusCod.moc"
