/*
 * Tests TextFormat, which guesses from raw file bytes whether a file is UTF-8, has a byte-order
 * mark and uses CR LF, and converts between disk bytes and LF-only editor bytes. The tests also
 * cover SourceEditor, which loads and saves a file in the format it found. Each test is data
 * driven: a `_data` slot builds a table of rows and the slot with the same name fetches one row
 * per run, then checks `detect`, the round trip through `toEditor` and `toDisk`, or a real file on
 * disk.
 */
#include "SourceEditor.h"
#include "TextFormat.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Encoding = TextFormat::Encoding;

class TestTextFormat : public QObject
{
    Q_OBJECT

private slots:
    // Expected flags for each sample. Rows with no line break at all expect `crlf` true, so CR LF
    // is the default, and the mixed row expects what its first break uses. Pure ASCII counts as
    // UTF-8 only when a UTF-8 declaration appears, whatever its letter case.
    void detection_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<bool>("bom");
        QTest::addColumn<bool>("crlf");
        QTest::addRow("byte-order mark") << QByteArray("\xEF\xBB\xBFplain") << true << true << true;
        QTest::addRow("valid UTF-8 Cyrillic") << QByteArray("<p>\xD0\x9F\xD1\x80\xD0\xB8</p>\n") << true << false << false;
        QTest::addRow("Windows-1251 Cyrillic") << QByteArray("<p>\xCF\xF0\xE8\xE2\xE5\xF2</p>\r\n") << false << false << true;
        // These four rows are near-UTF-8 that a strict decoder must reject: a stray byte, an
        // overlong two-byte form, an encoded surrogate and a sequence cut short at the end. Any
        // one of them makes the whole file non-UTF-8.
        QTest::addRow("UTF-8 with one bad byte") << QByteArray("\xD0\x9F\xD1\x80\xFF") << false << false << true;
        QTest::addRow("overlong form") << QByteArray("\xC0\xAF") << false << false << true;
        QTest::addRow("encoded surrogate") << QByteArray("\xED\xA0\x80") << false << false << true;
        QTest::addRow("cut at the end") << QByteArray("ok \xD0") << false << false << true;
        QTest::addRow("four-byte character") << QByteArray("\xF0\x9F\x98\x80") << true << false << true;
        QTest::addRow("ASCII, no declaration") << QByteArray("<p>hi</p>\n") << false << false << false;
        QTest::addRow("ASCII, meta charset") << QByteArray("<META CharSet=\"UTF-8\">") << true << false << true;
        QTest::addRow("ASCII, meta http-equiv")
            << QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n") << true << false << true;
        QTest::addRow("ASCII, xml declaration") << QByteArray("<?xml version=\"1.0\" encoding='utf-8'?>") << true << false << true;
        QTest::addRow("ASCII, @charset") << QByteArray("@charset \"UTF-8\";\nbody{}\n") << true << false << false;
        // A declaration that names another charset does not make ASCII text count as UTF-8.
        QTest::addRow("ASCII, declares windows-1251")
            << QByteArray("<meta charset=\"windows-1251\">") << false << false << true;
        QTest::addRow("mixed line breaks") << QByteArray("a\r\nb\nc") << false << false << true;
        QTest::addRow("empty") << QByteArray() << false << false << true;
    }

    void detection()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, utf8);
        QFETCH(bool, bom);
        QFETCH(bool, crlf);
        // Detection reads only the bytes and needs no file or editor.
        const TextFormat f = TextFormat::detect(bytes);
        QCOMPARE(f.isUtf8(), utf8);
        QCOMPARE(f.bom, bom);
        QCOMPARE(f.crlf, crlf);
    }

    // Whatever a file is, a load and an unchanged save give back its bytes.
    void roundTrips_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addRow("UTF-8, LF") << QByteArray("<p>\xD0\x9F\xD1\x80\xD0\xB8</p>\nline\n");
        QTest::addRow("UTF-8, CR LF") << QByteArray("<p>\xD0\x9F</p>\r\nline\r\n");
        QTest::addRow("UTF-8 BOM, CR LF") << QByteArray("\xEF\xBB\xBF\xE2\x80\x94\r\n");
        QTest::addRow("Windows-1251, CR LF") << QByteArray("\xCF\xF0\xE8\r\n\x98\xFF\r\n");
        QTest::addRow("Windows-1251, LF") << QByteArray("\xCF\xF0\xE8\n\xFF\n");
        QTest::addRow("lone CR kept") << QByteArray("a\rb\r\nc\r\n");
    }

    // `toEditor` must remove every CR LF pair. `toDisk` must then rebuild the exact original
    // bytes, which includes a CR that stands alone and bytes that are not valid UTF-8.
    void roundTrips()
    {
        QFETCH(QByteArray, bytes);
        const TextFormat f = TextFormat::detect(bytes);
        const QByteArray editor = f.toEditor(bytes);
        QVERIFY(!editor.contains("\r\n"));
        QCOMPARE(f.toDisk(editor.constData(), editor.size()), bytes);
    }

    // Typing Russian into a UTF-8 page keeps it UTF-8; typing into a Windows-1251 page keeps it
    // Windows-1251; characters outside the code page stay characters in UTF-8.
    void editorSavesInTheDocumentsFormat()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.html"));
        // Each write replaces the whole file, so every step below starts from known bytes.
        const auto write = [&](const QByteArray &bytes) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        const auto read = [&] {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        SourceEditor editor;
        write("<meta charset=\"utf-8\">\n<p>\xD0\x9F</p>\n");
        QVERIFY(editor.loadFromFile(path));
        QCOMPARE(editor.format().encodingName(), QStringLiteral("UTF-8"));
        QCOMPARE(editor.format().lineBreakName(), QStringLiteral("LF"));
        QCOMPARE(editor.text(), QStringLiteral("<meta charset=\"utf-8\">\n<p>П</p>\n"));
        // Right after a load the selection is empty at the start of the text, so the inserted text
        // goes in front, as the expected bytes show.
        editor.replaceSelection(QStringLiteral("Мир — α "));
        QVERIFY(editor.saveToFile(path));
        // Characters outside Windows-1251 (the dash, the alpha) are still saved as UTF-8 because
        // the file was detected as UTF-8.
        QCOMPARE(read(), QStringLiteral("Мир — α <meta charset=\"utf-8\">\n<p>П</p>\n").toUtf8());

        write("\xCF\r\n");
        QVERIFY(editor.loadFromFile(path));
        QCOMPARE(editor.format().encodingName(), QStringLiteral("Windows-1251"));
        editor.replaceSelection(QStringLiteral("Я"));
        QVERIFY(editor.saveToFile(path));
        // The typed character is saved as one Windows-1251 byte in front of the original byte, and
        // the CR LF break is kept.
        QCOMPARE(read(), QByteArray("\xDF\xCF\r\n"));

        // Read again in a chosen format: the same bytes as UTF-8.
        write("\xD0\x9F");
        // An explicit encoding overrides detection, so two bytes that form valid UTF-8 are read as
        // two single-byte characters.
        QVERIFY(editor.loadFromFile(path, TextFormat::Encoding::Windows1251));
        QCOMPARE(editor.text(), QStringLiteral("Рџ"));
    }
};

QTEST_MAIN(TestTextFormat)
#include "tst_textformat.moc"
