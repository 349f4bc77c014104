/*
 * Tests Cp1251, which converts between the editor's text and Windows-1251 bytes on disk. decode
 * and encode map single bytes, fromDisk and toDisk also turn CRLF into LF and back, and diskToUtf8
 * and utf8ToDisk do the same from and to UTF-8 bytes. Characters with no byte are written as
 * decimal character references, and each UTF-8 path is checked against the QString path it must
 * match.
 */
#include "Cp1251.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

class TestCp1251 : public QObject
{
    Q_OBJECT

private slots:
    void everyByteSurvives()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        // All 256 bytes decode to characters that encode back to the same bytes, so none is
        // reported unencodable.
        QCOMPARE(Cp1251::encode(Cp1251::decode(all)), all);
        QCOMPARE(Cp1251::unencodable(Cp1251::decode(all)), QString());
    }

    void agreesWithIconv()
    {
        const QString iconv = QStandardPaths::findExecutable(QStringLiteral("iconv"));
        // The check needs an external iconv program and is skipped where none is found.
        if (iconv.isEmpty())
            QSKIP("iconv is not installed");
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            if (b != 0x98) // unassigned in the code page; we map it to U+0098
                all.append(char(b));
        QProcess p;
        // iconv reads the bytes on standard input and writes UTF-8 on standard output, which
        // decode must match exactly.
        p.start(iconv, {QStringLiteral("-f"), QStringLiteral("CP1251"), QStringLiteral("-t"), QStringLiteral("UTF-8")});
        p.write(all);
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished());
        QCOMPARE(Cp1251::decode(all), QString::fromUtf8(p.readAllStandardOutput()));
    }

    void lineBreaks_data()
    {
        QTest::addColumn<QByteArray>("disk");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QByteArray>("written");
        QTest::addRow("crlf") << QByteArray("a\r\nb\r\n") << QStringLiteral("a\nb\n") << QByteArray("a\r\nb\r\n");
        // A bare LF is read unchanged but written back as CRLF.
        QTest::addRow("bare lf becomes crlf") << QByteArray("a\nb") << QStringLiteral("a\nb") << QByteArray("a\r\nb");
        // A lone CR is kept both ways.
        QTest::addRow("lone cr kept") << QByteArray("a\rb") << QStringLiteral("a\rb") << QByteArray("a\rb");
        QTest::addRow("russian") << QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2\r\n") << QStringLiteral("Привет\n")
                                 << QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2\r\n");
    }

    void lineBreaks()
    {
        QFETCH(QByteArray, disk);
        QFETCH(QString, editor);
        QFETCH(QByteArray, written);
        QCOMPARE(Cp1251::fromDisk(disk), editor);
        QCOMPARE(Cp1251::toDisk(editor), written);
    }

    void utf8PathsAgreeWithTextPaths()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        // Mixes CRLF, a lone CR and a bare LF with every byte value.
        const QByteArray disk = "a\r\nb\rc\n" + all + "\r\n";
        const QByteArray utf8 = Cp1251::diskToUtf8(disk);
        QCOMPARE(QString::fromUtf8(utf8), Cp1251::fromDisk(disk));
        QCOMPARE(Cp1251::utf8ToDisk(utf8.constData(), utf8.size()), Cp1251::toDisk(Cp1251::fromDisk(disk)));
        const QByteArray foreign = QStringLiteral("α\n\U0001F600€").toUtf8();
        // α is U+03B1, that is 945, and the emoji is U+1F600, that is 128512, one reference for
        // the whole character, not one per UTF-16 unit; € has byte 0x88.
        QCOMPARE(Cp1251::utf8ToDisk(foreign.constData(), foreign.size()), QByteArray("&#945;\r\n&#128512;\x88"));
    }

    // Runs of every length around the eight bytes taken at once, line feeds at every place in
    // them, letters with and without a byte, and text that needs far more room than it takes.
    void longTextsAgreeWithTextPaths_data()
    {
        QTest::addColumn<QString>("text");
        QString mixed;
        for (int run = 0; run < 20; ++run) {
            // When lf equals run the piece has no line feed; otherwise the line feed moves through
            // every place in it.
            for (int lf = 0; lf <= run; ++lf) {
                QString piece(run, u'a');
                if (lf < run)
                    piece[lf] = u'\n';
                mixed += piece + QStringLiteral("Я");
            }
            mixed += QStringLiteral("α\U0001F600€");
        }
        QTest::addRow("mixed") << mixed;
        QString returns;
        for (int run = 0; run < 20; ++run)
            for (int cr = 0; cr < run; ++cr) {
                QString piece(run, u'b');
                piece[cr] = u'\r';
                // An odd run ends with a line feed, so when its CR is the last character the two
                // form a CRLF; even runs end with a letter instead.
                returns += piece + (run % 2 ? QStringLiteral("\n") : QStringLiteral("ж"));
            }
        QTest::addRow("lone carriage returns") << returns;
        QTest::addRow("all references") << QString(5000, u'α');
        QTest::addRow("ascii only") << QString(1000, u'x') + u'\n' + QString(7, u'y');
        QTest::addRow("empty") << QString();
    }

    void longTextsAgreeWithTextPaths()
    {
        QFETCH(QString, text);
        const QByteArray utf8 = text.toUtf8();
        QCOMPARE(Cp1251::utf8ToDisk(utf8.constData(), utf8.size()), Cp1251::toDisk(text));
        // With false, utf8ToDisk must match plain encode, which leaves line feeds unconverted.
        QCOMPARE(Cp1251::utf8ToDisk(utf8.constData(), utf8.size(), false), Cp1251::encode(text));
        QCOMPARE(Cp1251::unencodable(QByteArrayView(utf8)), Cp1251::unencodable(text));
        const QByteArray disk = Cp1251::toDisk(text);
        QCOMPARE(Cp1251::diskToUtf8(disk), Cp1251::fromDisk(disk).toUtf8());
    }

    void charactersWithoutByteBecomeReferences_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("missing");
        QTest::addRow("euro has a byte") << QStringLiteral("€") << QByteArray("\x88") << QString();
        QTest::addRow("greek alpha") << QStringLiteral("aαa") << QByteArray("a&#945;a") << QStringLiteral("α");
        QTest::addRow("emoji, one reference")
            << QStringLiteral("x\U0001F600") << QByteArray("x&#128512;") << QStringLiteral("\U0001F600");
        QTest::addRow("between bytes") << QStringLiteral("Я α Я") << QByteArray("\xDF &#945; \xDF")
                                       << QStringLiteral("α");
        // Each missing character is listed once, in the order it first appears.
        QTest::addRow("listed once") << QStringLiteral("ααβ") << QByteArray("&#945;&#945;&#946;")
                                     << QStringLiteral("αβ");
    }

    void charactersWithoutByteBecomeReferences()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, missing);
        QCOMPARE(Cp1251::encode(text), bytes);
        QCOMPARE(Cp1251::unencodable(text), missing);
        QCOMPARE(Cp1251::unencodable(QByteArrayView(text.toUtf8())), missing);
        QByteArray after("held\r\n");
        // encodeAppend adds after the bytes already held rather than replacing them.
        Cp1251::encodeAppend(after, text);
        QCOMPARE(after, "held\r\n" + bytes);
    }
};

QTEST_APPLESS_MAIN(TestCp1251)
#include "tst_cp1251.moc"
