/*
 * Checks FontMarkup::build, which wraps the text, or the selection when the text is blank, in
 * markup chosen by FontOptions. Switchable tags, a font element for colour, face and plain or
 * relative size, a style attribute for sizes and spacing in CSS units, and a span when only word
 * spacing is set are all covered. previewPage puts a body tag with the background colour in front
 * when one is set.
 */
#include "FontMarkup.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(FontOptions)

class TestFontMarkup : public QObject
{
    Q_OBJECT

    static FontOptions text(const QString &t)
    {
        FontOptions o;
        o.text = t;
        return o;
    }

private slots:
    void build_data()
    {
        QTest::addColumn<FontOptions>("options");
        QTest::addColumn<QString>("result");

        FontOptions bold = text(u"x"_s);
        // tags[0] gives b and tags[1] gives i; the tag with the higher index goes outside.
        bold.tags[0] = bold.tags[1] = true;
        QTest::addRow("bold and italic: the higher number outside") << bold << u"<i><b>x</b></i>"_s;

        FontOptions plus = text(u"x"_s);
        // The size is trimmed, and the "+" unit goes in front of it as a relative font size.
        plus.size = u" 2 "_s;
        plus.sizeUnit = u"+"_s;
        QTest::addRow("relative size") << plus << u"<font size=\"+2\">x</font>"_s;

        FontOptions pixels = text(u"x"_s);
        pixels.size = u"12"_s;
        pixels.sizeUnit = u"px"_s;
        pixels.letterSpacing = u"2"_s;
        pixels.letterUnit = u"px"_s;
        QTest::addRow("style size with letter spacing")
            << pixels << u"<font style=\"font-size:12px; letter-spacing:2px\">x</font>"_s;

        FontOptions words = text(u"x"_s);
        words.wordSpacing = u"3"_s;
        words.wordUnit = u"em"_s;
        // Blank letter spacing is ignored, so the span carries only the word spacing.
        words.letterSpacing = u"  "_s;
        QTest::addRow("only word spacing is a span")
            << words << u"<span style=\"word-spacing:3em\">x</span>"_s;

        FontOptions faces = text(u"x"_s);
        faces.fonts = {u"Arial"_s, u"Verdana"_s};
        faces.color = QColor(0xAB, 0xCD, 0xEF);
        QTest::addRow("font list, colour first")
            << faces << u"<font color=\"#ABCDEF\" face=\"Arial, Verdana\">x</font>"_s;

        FontOptions chosen = faces;
        chosen.color.reset();
        // chosenFont replaces the whole font list in face.
        chosen.chosenFont = u"Courier New"_s;
        QTest::addRow("the chosen font wins over the list")
            << chosen << u"<font face=\"Courier New\">x</font>"_s;

        FontOptions selection = text(u"  "_s);
        selection.selection = u"abc"_s;
        // tags[15] is code.
        selection.tags[15] = true;
        QTest::addRow("blank text wraps the selection") << selection << u"<code>abc</code>"_s;

        // With nothing set, the text comes back with no markup.
        QTest::addRow("nothing to wrap") << text(u"x"_s) << u"x"_s;
    }

    void build()
    {
        QFETCH(FontOptions, options);
        QFETCH(QString, result);
        QCOMPARE(FontMarkup::build(options), result);
    }

    void previewBackground()
    {
        FontOptions o = text(u"x"_s);
        QCOMPARE(FontMarkup::previewPage(o), u"x"_s);
        o.background = QColor(Qt::yellow);
        QCOMPARE(FontMarkup::previewPage(o), u"<body bgcolor=\"#FFFF00\">x"_s);
    }
};

QTEST_GUILESS_MAIN(TestFontMarkup)
#include "tst_fontmarkup.moc"
