/*
 * Checks BodyPage, the static helpers behind the page-body builder. build turns a BodyOptions
 * value into one kind of markup, and previewPage turns it into the preview's HTML. readTheme,
 * applyPageTheme and applyScrollTheme load colour themes into the options. Data-driven rows start
 * from default BodyOptions and apply a Tweak, so each row spells out only what it changes. The
 * stored-options test writes through BodyPage::write into a SettingsStore, reads back with
 * BodyPage::read, and covers a store whose keys run out part way. All expected texts use CRLF line
 * ends.
 */
#include "BodyPage.h"
#include "SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

using Tweak = std::function<void(BodyOptions &)>;
// Lets QTest data columns carry tweak functions; addColumn<Tweak> and QFETCH need the type
// registered.
Q_DECLARE_METATYPE(Tweak)

namespace {

// Default options, changed only by the row's tweak, so every row is measured against the same
// starting point.
BodyOptions with(const Tweak &tweak)
{
    BodyOptions o;
    tweak(o);
    return o;
}

// Turns off every page colour, so the body tag gets no colour attributes at all.
void noColors(BodyOptions &o)
{
    for (auto &c : o.colors)
        c.on = false;
}

// The body tag the default options give: the background, text, link, active link and visited link
// colours, in that order.
const QString kDefaultBody = u"<body bgcolor=\"#FFFFFF\" text=\"#000000\" link=\"#0000FF\" alink=\"#FF0000\" "
                             u"vlink=\"#FF00FF\">"_s;

} // namespace

class TestBodyMarkup : public QObject
{
    Q_OBJECT

private slots:
    void build_data()
    {
        QTest::addColumn<Tweak>("tweak");
        // Kind is cast to BodyPage::Kind in build. As the rows show, 0 is the whole page
        // (WholePage elsewhere), 1 the body tag, 2 the style block, 3 the background sound and 4
        // the icon link.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");

        QTest::addRow("defaults, whole page") << Tweak([](BodyOptions &) {}) << 0
                                              << u"<html>\r\n<head>\r\n <title></title>\r\n</head>\r\n"_s +
                                                     kDefaultBody + u"\r\n\r\n</body>\r\n</html>"_s;
        // With no attribute left the tag is a bare <body>, still followed by an empty line and its
        // closing tag.
        QTest::addRow("nothing on: bare body tag") << Tweak(noColors) << 1 << u"<body>\r\n\r\n</body>"_s;
        QTest::addRow("no body tag: kind 1 empty")
            << Tweak([](BodyOptions &o) { o.noBody = true; }) << 1 << QString();
        // With noBody the page closes straight after the head, and the title "  Мой сайт " is
        // trimmed to "Мой сайт".
        QTest::addRow("no body tag: page closes after head") << Tweak([](BodyOptions &o) {
            o.noBody = true;
            o.title = u"  Мой сайт "_s;
        }) << 0 << u"<html>\r\n<head>\r\n <title>Мой сайт</title>\r\n</head>\r\n\r\n</html>"_s;
        // An underline choice on its own gives no style block; the rows below get underline rules
        // only once hover is on.
        QTest::addRow("no style options: kind 2 empty")
            << Tweak([](BodyOptions &o) { o.underline = 1; }) << 2 << QString();
        // The scrollbar scheme with no element switched on still writes an empty BODY rule.
        QTest::addRow("colour scheme without elements")
            << Tweak([](BodyOptions &o) { o.scrollColors = true; }) << 2
            << u" <style type=\"text/css\">\r\n  <!--\r\n    BODY {\r\n         }\r\n  -->\r\n </style>"_s;
        // Underline 1 writes "none" for all four link states. scroll[0] is the face element with
        // its initial #C0C0C0 and scroll[7] is the track. The hover colour rule comes before the
        // BODY rule.
        QTest::addRow("never underline, hover, two elements")
            << Tweak([](BodyOptions &o) {
                   o.scrollColors = true;
                   o.hover = true;
                   o.hoverColor = QColor(0x12, 0x34, 0x56);
                   o.underline = 1;
                   o.scroll[0].on = true;
                   o.scroll[7] = {true, QColor(0xAB, 0xCD, 0xEF)};
               })
            << 2
            << u" <style type=\"text/css\">\r\n  <!--"
               u"\r\n    a:link { text-decoration: none; }\r\n    a:visited { text-decoration: none; }"
               u"\r\n    a:hover { text-decoration: none; }\r\n    a:active {text-decoration: none; }"
               u"\r\n    a:hover   { color: #123456; }"
               u"\r\n    BODY {\r\n         scrollbar-face-color: #C0C0C0; "
               u"\r\n         scrollbar-track-color: #ABCDEF; \r\n         }\r\n  -->\r\n </style>"_s;
        // Underline 4 puts "overline underline" on hover only, and the hover colour falls back to
        // its initial #FF0000.
        QTest::addRow("double underline on hover only")
            << Tweak([](BodyOptions &o) {
                   o.hover = true;
                   o.underline = 4;
               })
            << 2
            << u" <style type=\"text/css\">\r\n  <!--"
               u"\r\n    a:link { text-decoration: none; }\r\n    a:visited { text-decoration: none; }"
               u"\r\n    a:hover { text-decoration: overline underline; }\r\n    a:active { text-decoration: "
               u"none; }"
               u"\r\n    a:hover   { color: #FF0000; }\r\n  -->\r\n </style>"_s;
        // With loop on, the count 7 is dropped and loop=infinity is written without quotes.
        QTest::addRow("infinite sound ignores the count") << Tweak([](BodyOptions &o) {
            o.music = true;
            o.musicPath = u"x.mid"_s;
            o.repeat = 7;
            o.loop = true;
        }) << 3 << u"<BgSound src=\"x.mid\" loop=infinity>"_s;
        QTest::addRow("counted sound") << Tweak([](BodyOptions &o) {
            o.music = true;
            // The sound path goes in as typed, leading space included, and the count is quoted.
            o.musicPath = u" a b.wav"_s;
            o.repeat = 3;
        }) << 3 << u"<BgSound src=\" a b.wav\" loop=\"3\">"_s;
        // A path without music switched on gives no sound tag.
        QTest::addRow("sound off") << Tweak([](BodyOptions &o) { o.musicPath = u"x.mid"_s; }) << 3
                                   << QString();
        QTest::addRow("icon") << Tweak([](BodyOptions &o) { o.icon = true; }) << 4
                              << u"<link rel=\"Shortcut Icon\" href=\"favicon.ico\">"_s;
        QTest::addRow("margins, picture as typed, behaviours")
            << Tweak([](BodyOptions &o) {
                   noColors(o);
                   o.picture = u" bg.gif "_s;
                   // For margins {5, 0, 0, 0, 0, 100}, index 0 becomes leftmargin=5, index 5
                   // becomes marginWidth=100, and the zeros are left out. The picture keeps its
                   // spaces because it is not blank.
                   o.margins = {5, 0, 0, 0, 0, 100};
                   o.lockPicture = o.scrollDisabled = o.noCopy = o.noSelect = o.noMenu = o.scrollLeft = true;
               })
            << 1
            << u"<body background=\" bg.gif \" leftmargin=\"5\" marginWidth=\"100\" BgProperties=\"Fixed\" "
               u"scroll=\"No\" oncopy=\"return false\" onselectstart=\"return false\" "
               u"oncontextmenu=\"return false;\" dir=\"rtl\">\r\n\r\n</body>"_s;
        // A picture of only spaces counts as none; colours[2] is the link colour.
        QTest::addRow("blank picture is left out") << Tweak([](BodyOptions &o) {
            noColors(o);
            o.picture = u"   "_s;
            o.colors[2].on = true;
        }) << 1 << u"<body link=\"#0000FF\">\r\n\r\n</body>"_s;
        QTest::addRow("banner, declaration, head pieces in order")
            << Tweak([](BodyOptions &o) {
                   // The whole page runs: banner comment box, declaration 0 followed by a space
                   // before CRLF, html, then in the head the title, the sound with its initial
                   // count 1, the icon link, and a style block holding only the hover colour.
                   o.banner = o.docType = o.icon = o.music = o.hover = true;
                   o.declaration = 0;
                   o.musicPath = u"m.mid"_s;
                   o.noBody = true;
               })
            << 0
            << u"<!-----------------------------------------------------------------------------"
               u">\r\n<!--                                                                         -->\r\n"
               u"<!--                                                                         -->\r\n"
               u"<!----------------------------------------------------------------------------->\r\n"
               u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\"> \r\n<html>\r\n<head>\r\n "
               u"<title></title>"
               u"\r\n <BgSound src=\"m.mid\" loop=\"1\">\r\n <link rel=\"Shortcut Icon\" "
               u"href=\"favicon.ico\">"
               u"\r\n <style type=\"text/css\">\r\n  <!--\r\n    a:hover   { color: #FF0000; }\r\n  -->\r\n "
               u"</style>"
               u"\r\n</head>\r\n\r\n</html>"_s;
    }

    void build()
    {
        QFETCH(Tweak, tweak);
        QFETCH(int, kind);
        QFETCH(QString, text);
        QCOMPARE(BodyPage::build(with(tweak), BodyPage::Kind(kind)), text);
    }

    void declarations()
    {
        // There are twelve declarations. The initial index gives HTML 4.01 Transitional, index 4
        // gives the same with its DTD address, and an index out of range such as -1 gives empty
        // text.
        QCOMPARE(BodyPage::docTypes().size(), 12);
        QCOMPARE(BodyPage::declaration(BodyOptions{}.declaration),
                 u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">"_s);
        QCOMPARE(BodyPage::declaration(4),
                 u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                 u"\"http://www.w3.org/TR/html4/loose.dtd\">"_s);
        QCOMPARE(BodyPage::declaration(-1), QString());
        BodyOptions o;
        o.docType = true;
        // Index 11, the last, is a WML declaration; with docType on it opens the page directly
        // before <html>.
        o.declaration = 11;
        QVERIFY(BodyPage::build(o, BodyPage::WholePage)
                    .startsWith(u"<!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.1//EN\" "
                                u"\"http://www.wapforum.org/DTD/wml_1.1.xml\">\r\n<html>"_s));
    }

    void previewPage()
    {
        BodyOptions o;
        // The default preview has an empty style attribute and unquoted bgcolor and text, then
        // each of the three link colours as a centred font tag.
        QCOMPARE(
            BodyPage::previewPage(o),
            u"<html><head><title></title></head><body style=\"\" bgcolor=#FFFFFF text=#000000><font size=-1>"
            u"<center><font color=#0000FF>Ссылка</font></center><br>"
            u"<center><font color=#FF0000>Активная Ссылка</font></center><br>"
            u"<center><font color=#FF00FF>Посещенная Ссылка</font></center><br>"
            u"Некоторые из перечисленных здесь свойств могут некорректно отображаться на броузерах "
            u"отличных от Intenet Explorer 5.5 и ниже</font><table width=110%><tr><td>&nbsp;</td></tr>"
            u"</table></body></html>"_s);

        // Fragments only with the scheme on; base comes first in the preview.
        o.scroll[0].on = o.scroll[5].on = true;
        o.scroll[5].color = QColor(0x01, 0x02, 0x03);
        QVERIFY(BodyPage::previewPage(o).contains(u"<body style=\"\" "_s));
        // The elements are switched on but scrollColors is off, so no fragment is made.
        QCOMPARE(BodyPage::scrollFragment(o, 0), QString());
        o.scrollColors = true;
        // Element 0 is the face; switched on with its initial colour it yields exactly this
        // fragment.
        QCOMPARE(BodyPage::scrollFragment(o, 0), u"scrollbar-face-color: #C0C0C0; "_s);
        // Turning off colours 0 and 3 drops bgcolor and the font tag around the active link.
        // Margin 1 shows as topmargin=7 and scrollLeft as dir=rtl.
        o.colors[0].on = o.colors[3].on = false;
        o.margins[1] = 7;
        o.scrollLeft = true;
        // In the preview the base colour, element 5, comes before the face, element 0.
        QVERIFY(BodyPage::previewPage(o).contains(
            u"<body style=\"scrollbar-base-color: #010203; scrollbar-face-color: #C0C0C0; \" text=#000000 "
            u"topmargin=7 dir=rtl><font size=-1><center><font color=#0000FF>Ссылка</font></center><br>"
            u"<center>Активная Ссылка</center><br>"_s));
        // With scrolling disabled, the style attribute gives way to scroll=no.
        o.scrollDisabled = true;
        QVERIFY(BodyPage::previewPage(o).contains(u"<body scroll=no text=#000000 "_s));
    }

    void scrollThemes_data()
    {
        // Style is compared with BodyPage::Full in the test: 0 is Single, 1 Full, 2 Flat.
        QTest::addColumn<int>("style");
        QTest::addColumn<QList<bool>>("expected");
        // After a theme the style is "Полный"; another style before it ends in that pattern.
        QTest::addRow("chosen while Полный: the file's elements")
            << 1 << QList<bool>{false, false, true, false, false, true, true, false};
        // The Full pattern switches on every element but index 5.
        QTest::addRow("chosen while Одиночный: the Полный pattern")
            << 0 << QList<bool>{true, true, true, true, true, false, true, true};
        QTest::addRow("chosen while Плоский: the Полный pattern")
            << 2 << QList<bool>{true, true, true, true, true, false, true, true};
    }

    void scrollThemes()
    {
        QFETCH(int, style);
        QFETCH(QList<bool>, expected);
        // arrow, highlight, base; 9 is not an element.
        const BodyPage::Theme theme =
            BodyPage::readTheme(u"0 112233\r\n2=445566 comment\r\n7 778899\r\n9 000000\r\n"_s);
        QCOMPARE(theme.error, QString());
        BodyOptions o;
        o.scroll[0].on = true;
        // Each element's switch becomes whether the file names it, so scroll[0], on before, goes
        // off; only named elements get new colours.
        BodyPage::applyScrollTheme(o, theme);
        // Mimics choosing a theme under another style: the style then lays the Full pattern over
        // the theme's switches.
        if (style != BodyPage::Full) {
            const auto pattern = BodyPage::stylePattern(BodyPage::Full);
            for (int i = 0; i < 8; ++i)
                o.scroll[i].on = pattern[i];
        }
        for (int i = 0; i < 8; ++i)
            QCOMPARE(o.scroll[i].on, expected[i]);
        QCOMPARE(o.scroll[6].color, QColor(0x11, 0x22, 0x33));
        QCOMPARE(o.scroll[2].color, QColor(0x44, 0x55, 0x66));
        QCOMPARE(o.scroll[5].color, QColor(0x77, 0x88, 0x99));
        // scroll[0] is not in the file and keeps its initial #C0C0C0.
        QCOMPARE(o.scroll[0].color, QColor(0xC0, 0xC0, 0xC0));
    }

    void pageThemeStopsAtBadLine_data()
    {
        QTest::addColumn<QString>("text");
        // Applied counts the leading lines that take effect; 2 means the whole file was read.
        QTest::addColumn<int>("applied");
        // Reading stops at the empty line, so the valid line after it is never reached.
        QTest::addRow("empty line") << u"0 102030\n\n1 405060\n"_s << 1;
        QTest::addRow("not a digit") << u"0 102030\nx 405060\n"_s << 1;
        QTest::addRow("colour not hex") << u"0 102030\n1 40G060\n"_s << 1;
        QTest::addRow("whole file") << u"0 102030\r\n1 405060\r\n"_s << 2;
    }

    void pageThemeStopsAtBadLine()
    {
        QFETCH(QString, text);
        QFETCH(int, applied);
        const BodyPage::Theme theme = BodyPage::readTheme(text);
        // An error text is set exactly when reading stopped early.
        QCOMPARE(theme.error.isEmpty(), applied == 2);
        BodyOptions o;
        o.colors[1].on = false;
        BodyPage::applyPageTheme(o, theme);
        QCOMPARE(o.colors[0].color, QColor(0x10, 0x20, 0x30));
        // Without the second line, colour 1 keeps its initial black.
        QCOMPARE(o.colors[1].color, applied == 2 ? QColor(0x40, 0x50, 0x60) : QColor(Qt::black));
        QCOMPARE(o.colors[1].on, false); // themes leave the check boxes alone
    }

    void stylePatterns()
    {
        // Single switches on only element 0, the face.
        QCOMPARE(BodyPage::stylePattern(BodyPage::Single), (std::array<bool, 8>{true}));
        QCOMPARE(BodyPage::stylePattern(BodyPage::Flat),
                 (std::array<bool, 8>{true, false, true, false, false, false, true, true}));
    }

    void themeNames()
    {
        QTemporaryDir dir;
        for (const QString &name : {u"b.cth"_s, u"A.cth"_s, u"c.txt"_s}) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(QDir(dir.path()).mkdir(u"d.cth"_s));
        // Names lose the .cth suffix and sort without regard to case, A before b. The .txt file
        // and the folder named d.cth are left out.
        QCOMPARE(BodyPage::themeNames(dir.path()), (QStringList{u"A"_s, u"b"_s}));
    }

    void saveTemplate()
    {
        QTemporaryDir dir;
        BodyOptions o;
        o.title = u"Страница"_s;
        // An empty name still names a file: ".html".
        QCOMPARE(BodyPage::saveTemplate(dir.path(), QString(), o), QString());
        QFile file(dir.filePath(u".html"_s));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The saved file ends with CRLF after </html>, unlike build's output.
        QVERIFY(bytes.endsWith("</html>\r\n"));
        // The title is checked as raw bytes, so this also pins the text encoding the template is
        // written in.
        QVERIFY(bytes.contains("<title>\xD1\xF2\xF0\xE0\xED\xE8\xF6\xE0</title>"));
        // A folder that does not exist gives an error text.
        QVERIFY(!BodyPage::saveTemplate(dir.filePath(u"missing"_s), u"x"_s, o).isEmpty());
        // A name that climbs out of the folder is refused and leaves no file beside it.
        QVERIFY(!BodyPage::saveTemplate(dir.path(), u"../escape"_s, o).isEmpty());
        QVERIFY(!QFile::exists(QDir(dir.path()).filePath(u"../escape.html"_s)));
    }

    void storedOptions()
    {
        QTemporaryDir dir;
        SettingsStore store(dir.filePath(u"s.ini"_s));
        BodyOptions written;
        written.fullPath = written.banner = true;
        written.title = u"T"_s;
        written.margins[5] = 9;
        written.scroll[3] = {true, QColor(0x10, 0x20, 0x30)};
        written.scrollTheme = 2;
        written.loop = true;
        BodyPage::write(store, written);
        // Colours are stored as one integer with red in the low byte: 0x10, 0x20, 0x30 becomes
        // 0x302010.
        QCOMPARE(store.readStored(u"BodyColorScr3d"_s)->toInt(), 0x302010);

        // Remembering off: only the first four come back.
        BodyOptions back;
        BodyPage::read(store, back);
        QCOMPARE(back.fullPath, true);
        QCOMPARE(back.banner, true);
        // The title is past the first four values and keeps its initial empty text.
        QCOMPARE(back.title, QString());

        // With saveOptions on, every value is written and read back.
        written.saveOptions = true;
        BodyPage::write(store, written);
        BodyOptions all;
        BodyPage::read(store, all);
        // Comparing whole pages checks at once the round trip of everything build uses.
        QCOMPARE(BodyPage::build(all, BodyPage::WholePage), BodyPage::build(written, BodyPage::WholePage));
        QCOMPARE(all.scroll[3].color, QColor(0x10, 0x20, 0x30));
        QCOMPARE(all.scrollTheme, 2);
        QCOMPARE(all.loop, true);

        // Reading stops at the first missing value.
        SettingsStore partial(dir.filePath(u"p.ini"_s));
        partial.writeStored(u"BodySaveOpt"_s, true);
        partial.writeStored(u"BodyDialogFullPath"_s, false);
        partial.writeStored(u"BodyDocType"_s, true);
        partial.writeStored(u"BodyRem"_s, false);
        partial.writeStored(u"BodyTitle"_s, u"kept"_s);
        // This colour is never applied because a key read before it is missing, so colours[0]
        // stays white.
        partial.writeStored(u"BodyColorBground"_s, 0xFF);
        BodyOptions first;
        BodyPage::read(partial, first);
        QCOMPARE(first.docType, true);
        QCOMPARE(first.title, u"kept"_s);
        QCOMPARE(first.colors[0].color, QColor(Qt::white));
    }
};

QTEST_GUILESS_MAIN(TestBodyMarkup)
#include "tst_bodymarkup.moc"
