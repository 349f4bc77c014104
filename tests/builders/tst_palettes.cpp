/*
 * Checks the colour helpers against fixed inputs: hex text to and from QColor, a selection turned
 * into a colour, contrasting text, the byte order of colour values and the texts inserted for a
 * colour. Palette trees are parsed from inline text and from the shipped data file, searched by
 * colour, and resolved through index paths with nodeAt. The ColorSet cases write nine slots to
 * section and key=value text, read it back, and read a damaged file slot by slot. Each data
 * function fills rows that the slot of the same name fetches by column name.
 */
#include "ColorHex.h"
#include "ColorSet.h"
#include "PaletteTree.h"

#include <QTest>

using PaletteTree::Insert;
using PaletteTree::Node;

// Registers std::optional<QColor> with the meta-type system so it can be a data column and be
// fetched with QFETCH.
Q_DECLARE_METATYPE(std::optional<QColor>)

namespace {

// Collects the texts of one level only, in order, so a comparison sees the direct children but
// none of their descendants.
QStringList texts(const QList<Node> &nodes)
{
    QStringList out;
    for (const Node &node : nodes)
        out << node.text;
    return out;
}

// Follows an index path from the top level, each index choosing a child of the node picked before:
// {0, 1, 0} is the first child of the second child of the first top-level node. An empty path
// returns nullptr, and every index must be valid for its level.
const Node *nodeAt(const QList<Node> &nodes, const QList<int> &path)
{
    const QList<Node> *level = &nodes;
    const Node *node = nullptr;
    for (int index : path) {
        node = &level->at(index);
        level = &node->children;
    }
    return node;
}

} // namespace

class TestPalettes : public QObject
{
    Q_OBJECT

private slots:
    // The rows show the text read as one hexadecimal number from at most its first six characters.
    // "FFF" is 0x000FFF, giving red 0, green 0x0F and blue 0xFF, and "1234567" stops at 0x123456.
    // Empty text, letters beyond F, a leading '#' and fullwidth digits all give no colour.
    void hexToColor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<QColor>>("color");
        QTest::addRow("red") << QStringLiteral("FF0000") << std::optional<QColor>(QColor(255, 0, 0));
        QTest::addRow("lower case") << QStringLiteral("80ff0a")
                                    << std::optional<QColor>(QColor(0x80, 0xFF, 0x0A));
        QTest::addRow("short text is one number")
            << QStringLiteral("FFF") << std::optional<QColor>(QColor(0, 0x0F, 0xFF));
        QTest::addRow("only six characters read")
            << QStringLiteral("1234567") << std::optional<QColor>(QColor(0x12, 0x34, 0x56));
        QTest::addRow("empty") << QString() << std::optional<QColor>();
        QTest::addRow("not hexadecimal") << QStringLiteral("GG0000") << std::optional<QColor>();
        QTest::addRow("hash is not a digit") << QStringLiteral("#FF000") << std::optional<QColor>();
        QTest::addRow("fullwidth digit") << QStringLiteral("１２３４５６") << std::optional<QColor>();
    }

    void hexToColor()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<QColor>, color);
        QCOMPARE(HexToColor(text), color);
        // The reverse check runs only on six-character rows, because ColorToHex writes six
        // upper-case digits, so "FFF" or "1234567" could not come back unchanged.
        if (color && text.size() == 6)
            QCOMPARE(ColorToHex(*color), text.toUpper());
    }

    // The author's selection, with or without "#": six digits or no colour at all.
    void selectedColor_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("hex");
        QTest::addRow("with hash") << QStringLiteral("#ff0000") << QStringLiteral("FF0000");
        QTest::addRow("without hash") << QStringLiteral("00Ff80") << QStringLiteral("00FF80");
        // Only the six digits after an optional '#' count and whatever follows is ignored, which
        // is looser than the search in findGoesInDisplayOrder, where trailing text fails.
        QTest::addRow("characters after the colour")
            << QStringLiteral("#1234567; x") << QStringLiteral("123456");
        // Three digits are not expanded to six, and a '#' anywhere but first gives no colour.
        QTest::addRow("three-digit form") << QStringLiteral("#FFF") << QString();
        QTest::addRow("hash alone") << QStringLiteral("#") << QString();
        QTest::addRow("word") << QStringLiteral("yellow") << QString();
        QTest::addRow("hash inside") << QStringLiteral("ff#000") << QString();
    }

    void selectedColor()
    {
        QFETCH(QString, selection);
        QFETCH(QString, hex);
        const std::optional<QColor> color = ColorHex::fromSelection(selection);
        // An absent colour is compared as an empty string, so the no-colour rows expect an empty
        // hex value.
        QCOMPARE(color ? ColorToHex(*color) : QString(), hex);
    }

    void contrastingText_data()
    {
        QTest::addColumn<QColor>("sample");
        QTest::addColumn<QColor>("text");
        QTest::addRow("white") << QColor(Qt::white) << QColor(Qt::black);
        QTest::addRow("black") << QColor(Qt::black) << QColor(Qt::white);
        // Each channel is judged on its own against 128: red 128 and blue 200 count as light and
        // give 0, green 127 counts as dark and gives 255, hence the green result.
        QTest::addRow("128 is light, 127 dark") << QColor(128, 127, 200) << QColor(0, 255, 0);
    }

    void contrastingText()
    {
        QFETCH(QColor, sample);
        QFETCH(QColor, text);
        QCOMPARE(ColorHex::contrastingText(sample), text);
    }

    void colorValueHasRedInTheLowestByte()
    {
        // 0x563412 holds blue in the high byte and red in the low byte. insertText, unlike
        // ColorToHex, writes lower-case digits after a '#'.
        QCOMPARE(ColorHex::toColorValue(QColor(0x12, 0x34, 0x56)), 0x563412);
        QCOMPARE(ColorHex::fromColorValue(0x563412), QColor(0x12, 0x34, 0x56));
        QCOMPARE(ColorHex::insertText(QColor(0xAB, 0xCD, 0xEF)), QStringLiteral("#abcdef"));
    }

    void parseReadsNestingAndSurvivesBadLines()
    {
        // The input mixes CRLF and LF endings and tabs with spaces, and contains a ';' comment, a
        // quoted caption, a blank line and a caption with trailing blanks. Colour lines need six
        // digits followed by blanks, so the five-digit and seven-digit lines are dropped. Lines
        // indented past a colour, or deeper than their neighbours, still become children of Sub
        // rather than nesting further.
        const QString file = QStringLiteral("; comment\r\n"
                                            "\"Group \"\r\n"
                                            "  #ff0000  Red\r\n"
                                            "\tSub\n"
                                            "\t\t#00FF00  Green\n"
                                            "  #12345  Too short\n"
                                            "  #1234567 No blanks\n"
                                            "        #0000FF  Too deep joins Sub\n"
                                            "    #000000  Black\n"
                                            "      #FFFFFF  Under a colour joins Sub\n"
                                            "\n"
                                            "Second   \n"
                                            "#808080  Top-level colour\n");
        const QList<Node> tree = PaletteTree::parse(file);
        // Quotes around a caption are removed but the blank inside them stays, unquoted captions
        // lose their trailing blanks, and a colour line may stand at the top level.
        QCOMPARE(texts(tree), QStringList({QStringLiteral("Group "), QStringLiteral("Second"),
                                           QStringLiteral("#808080  Top-level colour")}));
        // Colour codes are stored upper-cased, so "#ff0000" becomes "#FF0000".
        QCOMPARE(texts(tree[0].children),
                 QStringList({QStringLiteral("#FF0000  Red"), QStringLiteral("Sub")}));
        QCOMPARE(texts(tree[0].children[1].children),
                 QStringList({QStringLiteral("#00FF00  Green"), QStringLiteral("#0000FF  Too deep joins Sub"),
                              QStringLiteral("#000000  Black"),
                              QStringLiteral("#FFFFFF  Under a colour joins Sub")}));
        QVERIFY(tree[1].children.isEmpty());
        // colorCount counts colours at every depth: Red plus the four colours in Sub gives 5.
        QCOMPARE(PaletteTree::colorCount(tree[0]), 5);
        QVERIFY(PaletteTree::parse(QString()).isEmpty());
        // A missing file yields an empty tree rather than an error.
        QVERIFY(PaletteTree::load(QStringLiteral("/nonexistent/Palettes.txt")).isEmpty());
    }

    // The shipped palettes: twelve groups of fixed captions and sizes, the first the classic
    // colour keywords in alphabetical order with their standard values.
    void shippedPalettes()
    {
        // The data directory comes from a build-defined macro, joined to the file name by
        // string-literal concatenation.
        const QList<Node> tree = PaletteTree::load(QStringLiteral(TESSAMARK_DATA_DIR "/Colors/Palettes.txt"));
        // Captions must match exactly, including the trailing blank on the seventh.
        const QStringList captions = {
            QStringLiteral("Безопасная палитра"), QStringLiteral("Основная палитра"),
            QStringLiteral("Серая палитра"),      QStringLiteral("Красная палитра"),
            QStringLiteral("Оранжевая палитра"),  QStringLiteral("Фиолетовая палитра"),
            QStringLiteral("Сиреневая палитра "), QStringLiteral("Зеленый палитра"),
            QStringLiteral("Синяя палитра"),      QStringLiteral("Голубая группа"),
            QStringLiteral("Желтая палитра"),     QStringLiteral("Дополнительная палитра")};
        // Colour counts per group in caption order; the 139 of the first group are the keyword
        // entries checked below.
        const QList<int> counts = {139, 16, 10, 43, 17, 11, 23, 36, 19, 12, 35, 12};
        QCOMPARE(texts(tree), captions);
        QList<int> found;
        for (const Node &group : tree)
            found << PaletteTree::colorCount(group);
        QCOMPARE(found, counts);

        QStringList keywords;
        for (const Node &node : tree[0].children) {
            QVERIFY2(PaletteTree::isColor(node.text) && node.text.endsWith(u')'), qPrintable(node.text));
            // The keyword is the text after the last '(' with its closing ')' chopped off, e.g.
            // "aliceblue" from the first entry.
            const QString keyword = node.text.section(u'(', -1).chopped(1);
            // The code and its two blanks fill positions 0 to 8, so a '(' past position 9 leaves
            // room for a name between the code and the keyword.
            QVERIFY2(node.text.indexOf(u'(') > 9, qPrintable(node.text)); // a Russian name comes first
            // QColor::fromString gives the keyword's colour, and name() writes it as lower-case
            // "#rrggbb", so it is upper-cased to match the stored code.
            QCOMPARE(node.text.left(7), QColor::fromString(keyword).name().toUpper());
            keywords << keyword;
        }
        QStringList sorted = keywords;
        sorted.sort();
        QCOMPARE(keywords, sorted);
        // 139 distinct keywords across 139 entries means none is repeated.
        QCOMPARE(QSet<QString>(keywords.begin(), keywords.end()).size(), 139);
        QVERIFY(!keywords.contains(QStringLiteral("lightgoldenrodyellow")));
        QCOMPARE(tree[0].children.first().text, QStringLiteral("#F0F8FF  Блекло-голубой (aliceblue)"));

        // The basic group is compared as a sorted list of codes, so neither its order nor its
        // names matter, only that it holds exactly the sixteen basic colours.
        QStringList basic;
        for (const Node &node : tree[1].children)
            basic << node.text.left(7);
        basic.sort();
        QStringList sixteen;
        for (const char *name : {"black", "silver", "gray", "white", "maroon", "red", "purple", "fuchsia",
                                 "green", "lime", "olive", "yellow", "navy", "blue", "teal", "aqua"})
            sixteen << QColor::fromString(QLatin1String(name)).name().toUpper();
        sixteen.sort();
        QCOMPARE(basic, sixteen);
        QVERIFY(texts(tree[1].children).contains(QStringLiteral("#000000  Черный")));
        QVERIFY(texts(tree[2].children).contains(QStringLiteral("#222222  Ночной город")));
        // This entry is a child without a colour code, so its whole text is matched.
        QVERIFY(texts(tree[3].children).contains(QStringLiteral("Малина со сливками")));
    }

    void findGoesInDisplayOrder_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("found");
        // A search selection must be exactly six digits, with or without '#', and any case: the
        // short and trailing-text rows find nothing.
        QTest::addRow("without hash, lower case")
            << QStringLiteral("ff0000") << QStringLiteral("#FF0000  In sub");
        QTest::addRow("with hash") << QStringLiteral("#00ff00") << QStringLiteral("#00FF00  Second group");
        QTest::addRow("short") << QStringLiteral("#FF000") << QString();
        QTest::addRow("trailing text") << QStringLiteral("ff0000;") << QString();
        QTest::addRow("unknown") << QStringLiteral("123456") << QString();
    }

    void findGoesInDisplayOrder()
    {
        QFETCH(QString, selection);
        QFETCH(QString, found);
        // #FF0000 appears three times, and the match nested in Sub wins over "After sub" and
        // "Later" because the search runs depth-first in display order.
        const QList<Node> tree = PaletteTree::parse(QStringLiteral("A\n"
                                                                   "  Sub\n"
                                                                   "    #FF0000  In sub\n"
                                                                   "  #FF0000  After sub\n"
                                                                   "B\n"
                                                                   "  #00FF00  Second group\n"
                                                                   "  #FF0000  Later\n"));
        // find returns the index path of the first match, or an empty list when nothing matches,
        // which becomes nullptr here.
        const QList<int> path = PaletteTree::find(tree, selection);
        const Node *node = path.isEmpty() ? nullptr : nodeAt(tree, path);
        QCOMPARE(node ? node->text : QString(), found);
    }

    void insertions_data()
    {
        QTest::addColumn<Insert>("kind");
        QTest::addColumn<QString>("text");
        // Code and attribute forms write the code lower-cased after a '#', FontColor wraps the
        // selection passed as the third argument, and Name takes the text after the code and its
        // blanks.
        QTest::addRow("code") << Insert::Code << QStringLiteral("#ab00ff");
        QTest::addRow("font wraps the selection")
            << Insert::FontColor << QStringLiteral("<font color=\"#ab00ff\">sel</font>");
        QTest::addRow("bgColor") << Insert::BgColor << QStringLiteral("bgColor=\"#ab00ff\"");
        QTest::addRow("css") << Insert::CssColor << QStringLiteral("color: #ab00ff");
        QTest::addRow("name") << Insert::Name << QStringLiteral("Яркий (x)");
    }

    void insertions()
    {
        QFETCH(Insert, kind);
        QFETCH(QString, text);
        QCOMPARE(PaletteTree::insertion(kind, QStringLiteral("#AB00FF  Яркий (x)"), QStringLiteral("sel")),
                 text);
        // The selection argument is omitted here, and a name without a parenthesised keyword is
        // returned whole.
        QCOMPARE(PaletteTree::insertion(Insert::Name, QStringLiteral("#000000  Черный")),
                 QStringLiteral("Черный"));
    }

    void colorSetWritesEmptySlotsAsTheButtonFace()
    {
        ColorSet::Colors colors;
        colors[0] = QColor(255, 0, 0);
        colors[8] = QColor(0x12, 0x34, 0x56);
        // Slots are 0-based but keys 1-based, so colors[8] becomes color9. Red 255 puts red in the
        // low byte, and 0x563412 is written in decimal as 5649426. Every unset slot is written as
        // the same fixed value, which reads back as empty, so the round trip restores the array.
        const QByteArray text = ColorSet::write(colors);
        QCOMPARE(text,
                 QByteArray("[color]\ncolor1=255\ncolor2=-16777201\ncolor3=-16777201\ncolor4=-16777201\n"
                            "color5=-16777201\ncolor6=-16777201\ncolor7=-16777201\ncolor8=-16777201\n"
                            "color9=5649426\n"));
        QCOMPARE(ColorSet::read(text), colors);
    }

    void colorSetReadsWhatItCan()
    {
        // Keys and section names match in any case with blanks trimmed, a '$' prefix marks
        // hexadecimal, and the upper byte of 33554687 (0x020000FF) is ignored, leaving 0xFF, red.
        // 99999999999 does not fit 32 bits, and a line without '=' or the color10 key is skipped
        // without harming the other lines.
        const QByteArray text = "[other]\r\ncolor1=255\r\n"
                                "[COLOR]\r\n"
                                " Color2 = 65280 \r\n"
                                "color3=$FF0000\r\n"
                                "color4=red\r\n"
                                "color5=-16777211\r\n"
                                "color6=33554687\r\n"
                                "color10=255\r\n"
                                "no equals sign\r\n"
                                "color7=99999999999\r\n";
        const ColorSet::Colors colors = ColorSet::read(text);
        QCOMPARE(colors[0], std::nullopt);      // another section
        QCOMPARE(colors[1], QColor(0, 255, 0)); // keys and sections in any case
        // $FF0000 is blue because blue sits in the high byte.
        QCOMPARE(colors[2], QColor(0, 0, 255)); // hexadecimal form
        QCOMPARE(colors[3], std::nullopt);      // not a number
        QCOMPARE(colors[4], std::nullopt);      // a system colour
        QCOMPARE(colors[5], QColor(255, 0, 0)); // flags above the colour bits
        QCOMPARE(colors[6], std::nullopt);      // out of range
        QCOMPARE(colors[7], std::nullopt);      // missing
        // Empty input leaves every slot empty.
        QCOMPARE(ColorSet::read(QByteArray()), ColorSet::Colors());
    }
};

QTEST_GUILESS_MAIN(TestPalettes)
#include "tst_palettes.moc"
