/*
 * Tests the SymbolSets reader of symbol-set files. parse turns the bytes of an INI-like file into
 * a name, a Registr flag and numbered symbol sections, buttonText and insertion pick what a symbol
 * shows and inserts, and scan and load find and read set files under a folder. The helpers build
 * files in memory or write them to a temporary folder. The last test checks the sets shipped in
 * the data folder against their own Count lines.
 */
#include "SymbolSets.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using SymbolSets::Symbol;

namespace {

// A set file: the General section, then the given symbol sections as they are.
QByteArray setFile(const QByteArray &general, const QByteArray &symbols = {})
{
    // The caller joins General keys with CRLF; the symbol sections are appended unchanged after
    // them.
    return "[General]\r\n" + general + "\r\n" + symbols;
}

// Section 0 has every key, while section 1 lacks ImageIndex and Hint, which tests their defaults.
const QByteArray kTwoLetters =
    "[0]\r\nImageIndex=3\r\nCaption=Ґ\r\nHint=буква ґе\r\nUpperSym=Ґ\r\nLowerSym=ґ\r\n"
    "[1]\r\nCaption=Є\r\nUpperSym=Є\r\nLowerSym=є\r\n";

QStringList captions(const QList<Symbol> &symbols)
{
    QStringList out;
    for (const Symbol &s : symbols)
        out << s.caption;
    return out;
}

// Creates the parent folders first; succeeds only if the file opens and every byte is written.
bool write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class TestSymbolSets : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("registr");
        QTest::addColumn<QStringList>("captions");
        QTest::addRow("UTF-8 set") << setFile("SymbolName=Украинский\r\nRegistr=1\r\nCount=2", kTwoLetters)
                                   << "Украинский" << true << QStringList({"Ґ", "Є"});
        // The byte-order mark is skipped before parsing, so the General header is still found.
        QTest::addRow("byte-order mark")
            << "\xEF\xBB\xBF" + setFile("SymbolName=Знаки\r\nCount=1", kTwoLetters) << "Знаки" << false
            << QStringList({"Ґ"});
        // These bytes are not valid UTF-8, so the file is read as Windows-1251; lines ending in a
        // bare LF are accepted too.
        QTest::addRow("Windows-1251 file")
            << QByteArray("[General]\nSymbolName=\xD3\xEA\xF0\nCount=1\n[0]\nCaption=\xA5\n") << "Укр"
            << false << QStringList({"Ґ"});
        // Count is taken as given, yet only the sections that exist are read: two of them here.
        QTest::addRow("Count beyond the sections: missing ones skipped")
            << setFile("SymbolName=A\r\nCount=2000000000", kTwoLetters) << "A" << false
            << QStringList({"Ґ", "Є"});
        // With no SymbolName the name is empty, and sections past Count are not read.
        QTest::addRow("sections beyond Count ignored")
            << setFile("Count=1", kTwoLetters) << "" << false << QStringList({"Ґ"});
        // A Count that is not a whole number, or is negative, gives no symbols.
        QTest::addRow("Count not a number")
            << setFile("Count=two", kTwoLetters) << "" << false << QStringList();
        QTest::addRow("negative Count") << setFile("Count=-1", kTwoLetters) << "" << false << QStringList();
        QTest::addRow("Registr 0") << setFile("Registr=0\r\nCount=0") << "" << false << QStringList();
        // Section and key names match whatever their case, blanks around keys and values are
        // trimmed, the first of two equal keys wins, and "True" turns Registr on.
        QTest::addRow("names ignore case, the first key counts")
            << QByteArray("[GENERAL]\nsymbolname = B \nSYMBOLNAME=C\nregistr=True\ncount=1\n[0]\ncaption=x\n")
            << "B" << true << QStringList({"x"});
        // "[01]" is not taken as section 1, while "[ 2 ]", with blanks inside the brackets, is
        // section 2; with Count 5, sections 0, 1 and 4 are missing and skipped.
        QTest::addRow("section numbers are plain decimals")
            << setFile("Count=5", "[01]\r\nCaption=a\r\n[ 2 ]\r\nCaption=b\r\n[3]\r\nCaption=c\r\n") << ""
            << false << QStringList({"b", "c"});
        // "[General" without its closing bracket opens no section, so Count is never seen and
        // nothing is read.
        QTest::addRow("junk lines") << QByteArray("garbage\n[\n=x\n[General\nCount=1\n[0]\nCaption=y\n") << ""
                                    << false << QStringList();
        QTest::addRow("empty file") << QByteArray() << "" << false << QStringList();
    }

    void parse()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(bool, registr);
        QFETCH(QStringList, captions);
        const SymbolSets::SymbolSet set = SymbolSets::parse(bytes);
        QCOMPARE(set.name, name);
        QCOMPARE(set.registr, registr);
        QCOMPARE(::captions(set.symbols), captions);
    }

    void symbolFields()
    {
        const QList<Symbol> symbols =
            SymbolSets::parse(setFile("Count=3", kTwoLetters + "[2]\r\nUpperSym=\" \"\r\nLowerSym=\"\r\n"))
                .symbols;
        QCOMPARE(symbols.size(), 3);
        QCOMPARE(symbols[0].imageIndex, 3);
        QCOMPARE(symbols[0].hint, QStringLiteral("буква ґе"));
        QCOMPARE(symbols[0].upper, QStringLiteral("Ґ"));
        QCOMPARE(symbols[0].lower, QStringLiteral("ґ"));
        // A missing ImageIndex reads as -1.
        QCOMPARE(symbols[1].imageIndex, -1);
        // Quotes keep a blank; a lone quote is the text itself.
        QCOMPARE(symbols[2].upper, QStringLiteral(" "));
        QCOMPARE(symbols[2].lower, QStringLiteral("\""));
        // Without a caption the button shows what it inserts.
        QCOMPARE(SymbolSets::buttonText(symbols[2]), QStringLiteral(" "));
        QCOMPARE(SymbolSets::buttonText(symbols[0]), QStringLiteral("Ґ"));
    }

    void insertion_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("upperCase");
        QTest::addColumn<QString>("text");
        // Only an enabled case switch follows upperCase; when it is disabled, the upper text is
        // inserted every time.
        QTest::addRow("enabled, on") << true << true << "&Auml;";
        QTest::addRow("enabled, off") << true << false << "&auml;";
        QTest::addRow("disabled, on") << false << true << "&Auml;";
        QTest::addRow("disabled, off") << false << false << "&Auml;";
    }

    void insertion()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, upperCase);
        QFETCH(QString, text);
        // The fields are, in order, image index, caption, hint, upper text and lower text.
        const Symbol symbol{-1, QStringLiteral("Ä"), {}, QStringLiteral("&Auml;"), QStringLiteral("&auml;")};
        QCOMPARE(SymbolSets::insertion(symbol, enabled, upperCase), text);
    }

    void scanFindsSubfolders()
    {
        QTemporaryDir dir;
        // The files cover a subfolder two levels down, an upper-case extension, a set with no
        // SymbolName, a file with another extension and one a byte over the size limit.
        QVERIFY(write(dir.filePath("b.dat"), setFile("SymbolName=Немецкий\r\nCount=0")));
        QVERIFY(write(dir.filePath("Latin/a.DAT"), setFile("SymbolName=Французский\r\nCount=0")));
        QVERIFY(write(dir.filePath("Latin/Deep/Без имени.dat"), setFile("Count=0")));
        QVERIFY(write(dir.filePath("notes.txt"), setFile("SymbolName=Не набор")));
        QVERIFY(write(dir.filePath("huge.dat"), QByteArray(SymbolSets::kMaxFileSize + 1, ' ')));
        QStringList names;
        QStringList paths;
        for (const SymbolSets::Entry &entry : SymbolSets::scan(dir.path())) {
            names << entry.name;
            paths << QDir(dir.path()).relativeFilePath(entry.path);
        }
        // Only the three .dat files within the limit are listed, ordered by name rather than by
        // path; the set without SymbolName takes its file's base name.
        QCOMPARE(names, QStringList({"Без имени", "Немецкий", "Французский"}));
        QCOMPARE(paths, QStringList({"Latin/Deep/Без имени.dat", "b.dat", "Latin/a.DAT"}));
        // A missing folder gives an empty list, and a missing file gives no set.
        QVERIFY(SymbolSets::scan(dir.filePath("missing")).isEmpty());
        QVERIFY(!SymbolSets::load(dir.filePath("missing.dat")));
    }

    // Every set the program ships is whole: as many symbols as it counts, each with a face, a hint
    // and both texts.
    void shippedSets()
    {
        const QList<SymbolSets::Entry> entries =
            SymbolSets::scan(QStringLiteral(TESSAMARK_DATA_DIR "/UserSymbol"));
        QVERIFY(entries.size() >= 3);
        for (const SymbolSets::Entry &entry : entries) {
            QFile file(entry.path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            const SymbolSets::SymbolSet set = SymbolSets::parse(bytes);
            QVERIFY2(!set.name.isEmpty(), qPrintable(entry.path));
            // The expected count is cut from the raw bytes, after the first "Count=" up to the
            // next carriage return, apart from parse.
            const int count = bytes.mid(bytes.indexOf("Count=") + 6).split('\r').value(0).toInt();
            QCOMPARE(set.symbols.size(), count);
            for (const Symbol &s : set.symbols) {
                QVERIFY2(!s.caption.isEmpty() && !s.hint.isEmpty(), qPrintable(entry.path));
                QVERIFY2(!s.upper.isEmpty() && !s.lower.isEmpty(), qPrintable(s.caption));
            }
        }
    }
};

QTEST_MAIN(TestSymbolSets)
#include "tst_symbolsets.moc"
