/*
 * Data-driven tests for two pieces that need no workspace. InsertSlots builds the text of a
 * repeated insertion and keeps an insertion history. ClipboardFile turns clipboard MIME data into
 * numbered format records, writes them as a little-endian binary file of a count followed by
 * format, size and data for each record, reads such files back and applies records to MIME data.
 * One case follows a full round trip. The others feed read cut-short and inconsistent files and
 * feed applyTo each text form.
 */
#include "ClipboardFile.h"
#include "InsertSlots.h"

#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QtEndian>

using ClipboardFile::Contents;
using ClipboardFile::Record;

namespace {

// Four little-endian bytes of value, the layout the clipboard file uses for its count, format
// numbers and sizes, so expected files can be built by hand.
QByteArray le(quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    return QByteArray(bytes, 4);
}

} // namespace

class TestSlots : public QObject
{
    Q_OBJECT

private slots:
    // count is the text typed by the user; error holds the expected message and is empty when the
    // insertion succeeds.
    void repeatedInsertion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("newLine");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("error");
        // With repeat off the count is not parsed at all, so even "x" yields the text once.
        QTest::addRow("repeat off ignores the count") << "ab" << false << "x" << true << "ab" << "";
        // With the line toggle every copy is followed by a line break, the last one included;
        // without it the copies join directly.
        QTest::addRow("3 with the line toggle") << "<br>" << true << "3" << true << "<br>\n<br>\n<br>\n" << "";
        QTest::addRow("3 within the line") << "ab" << true << "3" << false << "ababab" << "";
        QTest::addRow("multi-line text") << "a\nb" << true << "2" << true << "a\nb\na\nb\n" << "";
        // Spaces around the number are trimmed before parsing.
        QTest::addRow("spaces around the count") << "x" << true << " 2 " << false << "xx" << "";
        QTest::addRow("zero inserts nothing") << "x" << true << "0" << true << "" << "";
        // Parse failures quote the count text exactly as given, even when it is empty.
        QTest::addRow("not a number") << "x" << true << "3a" << true << ""
                                      << "'3a' is not a valid integer value";
        QTest::addRow("empty count") << "x" << true << "" << true << "" << "'' is not a valid integer value";
        QTest::addRow("beyond int") << "x" << true << "99999999999" << true << ""
                                    << "'99999999999' is not a valid integer value";
        // The count is a valid int, but 10 × 2,000,000,000 characters is refused with a message of
        // its own rather than built.
        QTest::addRow("too many copies for memory") << "0123456789" << true << "2000000000" << false << ""
                                                    << "Слишком много повторов: 2000000000.";
    }

    void repeatedInsertion()
    {
        QFETCH(QString, text);
        QFETCH(bool, repeat);
        QFETCH(QString, count);
        QFETCH(bool, newLine);
        QFETCH(QString, inserted);
        QFETCH(QString, error);
        const InsertSlots::Insertion result = InsertSlots::repeated(text, repeat, count, newLine);
        QCOMPARE(result.text, inserted);
        QCOMPARE(result.error, error);
    }

    // Empty text is dropped, and a repeated text moves to the front rather than appearing twice:
    // a, b, a, "", c gives c, b, a.
    void historyKeepsEachTextOnceNewestFirst()
    {
        QStringList history;
        for (const char *text : {"a", "b", "a", "", "c"})
            InsertSlots::remember(history, QString::fromUtf8(text));
        QCOMPARE(history, QStringList({"c", "b", "a"}));
    }

    void roundTripKeepsEveryFormat()
    {
        QMimeData source;
        source.setText(QStringLiteral("Привет\n€ world"));
        source.setHtml(QStringLiteral("<b>Привет</b>"));
        QImage image(3, 2, QImage::Format_RGB32);
        image.fill(Qt::red);
        source.setImageData(image);

        const Contents written = ClipboardFile::fromMimeData(source);
        // Text, HTML and an image give four records, and this check pins their format numbers in
        // written order.
        QCOMPARE(written.listed, 4u);
        QList<quint32> formats;
        for (const Record &r : written.records)
            formats << r.format;
        QCOMPARE(formats, QList<quint32>({1, 13, 0xC001, 0xC003}));
        // The old text form: code page bytes, CR LF, a closing zero; "€" is 0x88 there.
        QCOMPARE(written.records[0].data, QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2\r\n\x88 world", 15) + '\0');

        const QByteArray bytes = ClipboardFile::write(written);
        // The file starts with the record count (4), then the first record's format number and its
        // size: 16, the 15 text bytes plus the closing zero.
        QCOMPARE(bytes.left(12), le(4) + le(1) + le(16));
        const Contents back = ClipboardFile::read(bytes);
        // A well-formed file is read whole, with truncated left false.
        QVERIFY(!back.truncated);
        QCOMPARE(back.listed, 4u);
        QCOMPARE(back.records, written.records);

        QMimeData target;
        ClipboardFile::applyTo(back.records, target);
        QCOMPARE(target.text(), source.text());
        QCOMPARE(target.html(), source.html());
        // (2, 1) is the bottom-right pixel of the 3 × 2 image, so the whole image came back.
        QCOMPARE(qvariant_cast<QImage>(target.imageData()).pixelColor(2, 1), QColor(Qt::red));
    }

    void readStopsWhereTheFileEnds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("records");
        QTest::addColumn<bool>("truncated");
        // One complete record: format 13, size 4, then four data bytes.
        const QByteArray one = le(13) + le(4) + QByteArray("a\0\0\0", 4);
        QTest::addRow("empty file") << QByteArray() << 0 << false;
        QTest::addRow("count alone") << le(0) << 0 << false;
        // The count promises 5, but the bytes end cleanly after one record: read keeps what it
        // found and does not report a cut file.
        QTest::addRow("more listed than held") << le(5) + one << 1 << false;
        // Only as many records as the count names are read; anything after them is ignored.
        QTest::addRow("records beyond the count are not read") << le(1) + one + one << 1 << false;
        // Two bytes are fewer than the four a count needs, so reading stops at once with truncated
        // set.
        QTest::addRow("count cut short") << QByteArray("\x02\x00", 2) << 0 << true;
        // After one whole record only a format number follows, with no size, which counts as cut
        // short.
        QTest::addRow("record header cut short") << le(2) + one + le(1) << 1 << true;
        // The size says 10 but only three bytes follow: the partial record is dropped and
        // truncated is set.
        QTest::addRow("data cut short") << le(2) + one + le(1) + le(10) + "abc" << 1 << true;
        // A declared size of 0xFFFFFFFF with three bytes behind it is treated as cut short, not as
        // a record.
        QTest::addRow("size near 4 GB") << le(1) + le(1) + le(0xFFFFFFFF) + "abc" << 0 << true;
        // A huge count with nothing after it behaves like the "more listed than held" row: no
        // records and no truncation.
        QTest::addRow("count near 4 GB, nothing follows") << le(0xFFFFFFFF) << 0 << false;
    }

    void readStopsWhereTheFileEnds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, records);
        QFETCH(bool, truncated);
        const Contents contents = ClipboardFile::read(bytes);
        QCOMPARE(contents.records.size(), records);
        QCOMPARE(contents.truncated, truncated);
    }

    void textFormsOnLoad_data()
    {
        QTest::addColumn<QList<Record>>("records");
        QTest::addColumn<QString>("text");
        // A zero ends the old text form, so "junk" is never read, and CR LF becomes one line
        // break.
        const Record ansi{1, QByteArray("\xe4\xe0\r\nz\0junk", 9)};
        const Record unicode{13, QByteArray("w\0\r\0\n\0", 6)};
        QTest::addRow("old text form, zero ends it") << QList<Record>{ansi} << QStringLiteral("да\nz");
        // When both text forms are present, the unicode record decides the text.
        QTest::addRow("unicode wins") << QList<Record>{ansi, unicode} << QStringLiteral("w\n");
        // UTF-16 little-endian: 'a' (0x61) is the low byte and 'b' (0x62) the high byte, giving
        // 0x6261; the odd third byte is dropped.
        QTest::addRow("odd byte of unicode ignored") << QList<Record>{{13, QByteArray("ab\0", 3)}}
                                                     << QString(QChar(0x6261));
        // Unknown format numbers are skipped, so no text is set.
        QTest::addRow("unknown numbers skipped") << QList<Record>{{7, "x"}, {0xC0FF, "y"}} << QString();
    }

    void textFormsOnLoad()
    {
        QFETCH(QList<Record>, records);
        QFETCH(QString, text);
        QMimeData data;
        ClipboardFile::applyTo(records, data);
        QCOMPARE(data.text(), text);
    }

    // applyTo touches only the formats present in the records: the text is replaced and the HTML
    // stays.
    void loadReplacesOnlyTheFormatsItHolds()
    {
        QMimeData data;
        data.setText(QStringLiteral("old"));
        data.setHtml(QStringLiteral("<i>kept</i>"));
        ClipboardFile::applyTo({{13, QByteArray("n\0e\0w\0", 6)}}, data);
        QCOMPARE(data.text(), QStringLiteral("new"));
        QCOMPARE(data.html(), QStringLiteral("<i>kept</i>"));
    }
};

QTEST_MAIN(TestSlots)
#include "tst_slots.moc"
