// The byte-to-UTF-16 map against QString's own conversion, over texts that put multi-byte
// characters across the checkpoints, and through edits that must drop what they invalidate.
#include "Utf16Index.h"

#include <QRandomGenerator>
#include <QTest>

class TestUtf16Index : public QObject
{
    Q_OBJECT

private:
    static QByteArray mixedText(int characters)
    {
        // ASCII, Cyrillic (two bytes), a CJK character (three) and an emoji (four, two units).
        const QString pieces[] = {QStringLiteral("a"), QStringLiteral("ж"), QStringLiteral("中"),
                                  QString::fromUcs4(U"\U0001F600"), QStringLiteral("\n")};
        QString text;
        QRandomGenerator random(7);
        for (int i = 0; i < characters; ++i)
            text += pieces[random.bounded(5)];
        return text.toUtf8();
    }

    // Every byte position that starts a character, with the UTF-16 offset QString gives it.
    static void checkAll(Utf16Index &index, const QByteArray &bytes)
    {
        qint64 units = 0;
        for (long pos = 0; pos <= bytes.size(); ++pos) {
            if (pos < bytes.size() && (static_cast<unsigned char>(bytes.at(qsizetype(pos))) & 0xC0) == 0x80)
                continue;
            QCOMPARE(index.unitsBefore(pos, bytes.size()), units);
            QCOMPARE(index.positionOf(units, bytes.size()), pos);
            if (pos < bytes.size())
                units += QString::fromUtf8(bytes.mid(pos, 4)).at(0).isHighSurrogate() ? 2 : 1;
        }
        QCOMPARE(units, qint64(QString::fromUtf8(bytes).size()));
    }

private slots:
    void mapsBothWaysAcrossCheckpoints()
    {
        const QByteArray bytes = mixedText(20000);
        Utf16Index index([&](long from, long) { return bytes.constData() + from; });
        checkAll(index, bytes);
        // Asked out of order, from a fresh index, the answers are the same.
        Utf16Index fresh([&](long from, long) { return bytes.constData() + from; });
        const long end = bytes.size();
        QCOMPARE(fresh.unitsBefore(end, end), qint64(QString::fromUtf8(bytes).size()));
        QCOMPARE(fresh.positionOf(0, end), 0L);
        QCOMPARE(fresh.positionOf(1LL << 40, end), end);
    }

    void offsetInsideASurrogatePairGoesToTheNextCharacter()
    {
        const QByteArray bytes = QString::fromUcs4(U"x\U0001F600y").toUtf8();
        Utf16Index index([&](long from, long) { return bytes.constData() + from; });
        QCOMPARE(index.positionOf(2, bytes.size()), 5L);
    }

    void editsDropOnlyWhatFollowsThem()
    {
        QByteArray bytes = mixedText(30000);
        Utf16Index index([&](long from, long) { return bytes.constData() + from; });
        index.unitsBefore(bytes.size(), bytes.size());
        // Insert near the start, delete near the middle, shrink at the end: each reported edit
        // leaves an index that agrees with the new text.
        auto boundaryFrom = [&](long pos) {
            while ((static_cast<unsigned char>(bytes.at(qsizetype(pos))) & 0xC0) == 0x80)
                ++pos;
            return pos;
        };
        const long early = boundaryFrom(3);
        bytes.insert(early, QStringLiteral("щ中\n").toUtf8());
        index.invalidateFrom(early);
        checkAll(index, bytes);
        const long middle = boundaryFrom(bytes.size() / 2);
        bytes.truncate(middle);
        index.invalidateFrom(middle);
        checkAll(index, bytes);
    }
};

QTEST_APPLESS_MAIN(TestUtf16Index)
#include "tst_utf16index.moc"
