/*
 * Tests ListMarkup::build, which turns ListOptions into an ol or ul block with CRLF line ends and
 * one-space-indented items. It also tests markerType, which takes the part of a marker description
 * before its hyphen, and the settings round trip that applies only when remember is set. The rows
 * cover how lines become items, added empty items, the type, start and title parts, text colour
 * through font tags, and marker colour and picture through a style attribute.
 */
#include "ListMarkup.h"
#include "SettingsStore.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The declaration lets ListOptions be used as a QTest data column.
Q_DECLARE_METATYPE(ListOptions)

class TestListMarkup : public QObject
{
    Q_OBJECT

    static ListOptions items(const QString &text, bool bulleted = false)
    {
        // The helper sets only the item text and the list kind; numbered is the default.
        ListOptions o;
        o.items = text;
        o.bulleted = bulleted;
        return o;
    }

private slots:
    void build_data()
    {
        QTest::addColumn<ListOptions>("options");
        QTest::addColumn<QString>("list");
        // Lines are split on "\n", and a trailing break adds no empty item.
        QTest::addRow("numbered, a final line break adds no item")
            << items(u"a\nb\n"_s) << u"<ol>\r\n <li>a</li>\r\n <li>b</li>\r\n</ol>"_s;
        // Empty item text gives an open and close tag with nothing between them.
        QTest::addRow("empty box, bulleted") << items(QString(), true) << u"<ul>\r\n</ul>"_s;
        ListOptions added = items(QString(), true);
        added.addEmpty = true;
        added.addCount = 2;
        // A marker without " - " still writes type="", now empty; addCount adds that many empty
        // items after the typed ones.
        added.marker = u"no hyphen"_s;
        QTest::addRow("added items only; a marker without a hyphen")
            << added << u"<ul type=\"\">\r\n <li></li>\r\n <li></li>\r\n</ul>"_s;
        // An empty line between two items is kept as an empty li.
        QTest::addRow("blank lines in between stay items")
            << items(u"a\n\nb"_s, true) << u"<ul>\r\n <li>a</li>\r\n <li></li>\r\n <li>b</li>\r\n</ul>"_s;

        ListOptions numbered = items(u"x"_s);
        // The type is taken from before the hyphen, giving "I". start is written for numbered
        // lists, the title goes into lh with its spaces, and the text colour wraps every item,
        // added ones included, in a font tag.
        numbered.marker = u"I - прописные римские цифры (I, II, III)"_s;
        numbered.start = 3;
        numbered.title = u" Главы "_s;
        numbered.textColored = true;
        numbered.textColor = QColor(0x12, 0x34, 0x56);
        numbered.addEmpty = true;
        numbered.addCount = 2;
        QTest::addRow("type, start, title, coloured text, added items")
            << numbered
            << u"<ol type=\"I\" start=\"3\">\r\n <lh> Главы </lh>\r\n <li><font "
               u"color=\"#123456\">x</font></li>\r\n"
               " <li><font color=\"#123456\"></font></li>\r\n <li><font color=\"#123456\"></font></li>\r\n</ol>"_s;

        ListOptions bulleted = items(u"x"_s, true);
        // In a bulleted list, start is ignored and a title of only spaces is left out; colour and
        // picture share one style attribute, joined by "; ".
        bulleted.marker = u"square - закрашенный квадрат"_s;
        bulleted.start = 5;
        bulleted.title = u"  "_s;
        bulleted.markerColored = true;
        bulleted.markerColor = QColor(0xFF, 0, 0);
        bulleted.picture = u"dot.gif"_s;
        QTest::addRow("bulleted: no start; marker colour with picture")
            << bulleted
            << u"<ul type=\"square\" style=\"color: #FF0000; list-style-image: url('dot.gif')\">\r\n <li>x</li>\r\n</ul>"_s;

        // Without a picture, the style ends in "color: #000000;", the default black. A picture of
        // one space counts as none.
        ListOptions colourOnly = items(u"x"_s, true);
        colourOnly.markerColored = true;
        colourOnly.picture = u" "_s;
        QTest::addRow("marker colour without picture")
            << colourOnly << u"<ul style=\"color: #000000;\">\r\n <li>x</li>\r\n</ul>"_s;

        ListOptions pictureOnly = items(u"x"_s, true);
        // With a picture and no colour, the style holds only list-style-image.
        pictureOnly.picture = u"/img/dot.gif"_s;
        QTest::addRow("picture without colour")
            << pictureOnly
            << u"<ul style=\"list-style-image: url('/img/dot.gif')\">\r\n <li>x</li>\r\n</ul>"_s;
    }

    void build()
    {
        QFETCH(ListOptions, options);
        QFETCH(QString, list);
        QCOMPARE(ListMarkup::build(options), list);
    }

    void markerTypes()
    {
        QCOMPARE(ListMarkup::markerType(u"a - строчные латинские буквы (a, b, c)"_s), u"a"_s);
        QCOMPARE(ListMarkup::markerType(u"circle - незакрашенный кружок"_s), u"circle"_s);
        // A marker with no hyphen has no type.
        QCOMPARE(ListMarkup::markerType(u"no hyphen"_s), QString());
    }

    void storedOnlyWhenRemembered()
    {
        QTemporaryDir dir;
        SettingsStore store(dir.filePath(u"s.ini"_s));
        ListOptions written = items(QString(), true);
        written.picture = u"p.gif"_s;
        written.addCount = 7;
        written.textColored = true;
        written.textColor = QColor(1, 2, 3);
        // remember is off, so reading gives the defaults rather than the values just written.
        ListMarkup::write(store, written);

        ListOptions forgotten;
        ListMarkup::read(store, forgotten);
        QVERIFY(!forgotten.bulleted && forgotten.picture.isEmpty());

        // Once remember is set, the kind, picture, count and text colour all come back.
        written.remember = true;
        ListMarkup::write(store, written);
        ListOptions back;
        ListMarkup::read(store, back);
        QVERIFY(back.remember && back.bulleted && back.textColored);
        QCOMPARE(back.addCount, 7);
        QCOMPARE(back.textColor, QColor(1, 2, 3));
        QCOMPARE(back.picture, u"p.gif"_s);
    }
};

QTEST_GUILESS_MAIN(TestListMarkup)
#include "tst_listmarkup.moc"
