/*
 * Table-driven tests of TextTransform's string functions. transforms_data puts a function pointer,
 * an input and the expected output in each row, and transforms calls the fetched pointer and
 * compares the result. layoutRepairRoundTrips checks that converting Russian text to the Latin
 * layout and back gives the original sentence.
 */
#include "TextTransform.h"

#include <QTest>

using Transform = QString (*)(const QString &);
// QTest can store a column's values only if the column type is a registered metatype, so the
// pointer column needs this declaration.
Q_DECLARE_METATYPE(Transform)

class TestTextTransform : public QObject
{
    Q_OBJECT

private slots:
    void transforms_data()
    {
        QTest::addColumn<Transform>("transform");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Each function gets its own Transform variable so that every row streams exactly the
        // column's type, which QTest checks against the column type.
        const Transform first = TextTransform::firstUpper;
        const Transform every = TextTransform::everyWordUpper;
        const Transform abbr = TextTransform::abbreviation;
        const Transform rev = TextTransform::reversed;
        const Transform ruLat = TextTransform::russianToLatinLayout;
        const Transform latRu = TextTransform::latinToRussianLayout;
        QTest::addRow("first: russian") << first << QStringLiteral("ёлка горит") << QStringLiteral("Ёлка горит");
        QTest::addRow("first: empty") << first << QString() << QString();
        // The expected output leaves the micro sign unchanged rather than giving it an uppercase
        // form.
        QTest::addRow("first: µ keeps its byte") << first << QStringLiteral("µm") << QStringLiteral("µm");
        QTest::addRow("every: two blanks") << every << QStringLiteral("новый  год") << QStringLiteral("Новый  Год");
        // Only a plain space starts a new word, so the letters after the tab and the line break
        // stay lowercase.
        QTest::addRow("every: tab and break start no word")
            << every << QStringLiteral("a\tb\nc d") << QStringLiteral("A\tb\nc D");
        // Leading, trailing and repeated blanks make no empty words, so only the two initials
        // remain.
        QTest::addRow("abbr: новый год") << abbr << QStringLiteral("  новый   год  ") << QStringLiteral("НГ");
        QTest::addRow("abbr: control ends trimmed") << abbr << QStringLiteral("\n\tда нет\r\n") << QStringLiteral("ДН");
        QTest::addRow("abbr: no word") << abbr << QStringLiteral("   \t ") << QString();
        QTest::addRow("reverse: line break moves") << rev << QStringLiteral("аб\nв") << QStringLiteral("в\nба");
        // The emoji is a UTF-16 surrogate pair; reversing by code unit would swap its halves and
        // break it.
        QTest::addRow("reverse: pair kept whole") << rev << QStringLiteral("a\U0001F600b") << QStringLiteral("b\U0001F600a");
        QTest::addRow("lat to ru: ghbdtn") << latRu << QStringLiteral("ghbdtn") << QStringLiteral("привет");
        // Every letter key in both cases is mapped, and characters outside the layout, such as the
        // blank and digits, pass through unchanged.
        QTest::addRow("lat to ru: digits, blanks, all keys")
            << latRu << QStringLiteral("`qwertyuiop[]asdfghjkl;'zxcvbnm,.~QWERTYUIOP{}ASDFGHJKL:\"ZXCVBNM<> 12")
            << QStringLiteral("ёйцукенгшщзхъфывапролджэячсмитьбюЁЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮ 12");
        QTest::addRow("ru to lat: руддщ") << ruLat << QStringLiteral("Руддщ, world") << QStringLiteral("Hello, world");
    }

    void transforms()
    {
        QFETCH(Transform, transform);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(transform(text), expected);
    }

    void layoutRepairRoundTrips()
    {
        const QString russian = QStringLiteral("Съешь же ещё этих мягких французских булок да выпей чаю");
        QCOMPARE(TextTransform::latinToRussianLayout(TextTransform::russianToLatinLayout(russian)), russian);
    }
};

// No application object is created, so none of these functions may need one.
QTEST_APPLESS_MAIN(TestTextTransform)
#include "tst_textTransform.moc"
