/*
 * Tests Anchor, which builds a link or button tag from AnchorOptions and a Draws value that holds
 * seven variable names and three split points used by the mail-hiding forms. build is run with
 * fixed draws so its output can be compared literally: plain links, optional attributes, buttons,
 * and the four e-mail forms (plain, character codes, script, decoy script). draw is run many times
 * with a seeded generator to check the shape of the names and the range of each split. write and
 * read are checked against a SettingsStore in a temporary directory, including a store that holds
 * only some keys.
 */
#include "Anchor.h"
#include "SettingsStore.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// These declarations let both types be used as QTest data columns.
Q_DECLARE_METATYPE(AnchorOptions)
Q_DECLARE_METATYPE(Anchor::Draws)

// The anchor builder: links, buttons and the four forms of an e-mail link, with fixed draws.
class TestLinkBuilders : public QObject
{
    Q_OBJECT

    static constexpr int kMailto = 4;

    // Fills only protocol, address and text; every other field keeps its default.
    static AnchorOptions link(int protocol, const QString &address, const QString &text)
    {
        AnchorOptions o;
        o.protocol = protocol;
        o.address = address;
        o.text = text;
        return o;
    }
    // Every e-mail row uses the mailto protocol and the link text "T", so rows differ only in
    // cipher and address.
    static AnchorOptions mail(int cipher, const QString &address = QStringLiteral("ab@cd.ef"))
    {
        AnchorOptions o = link(kMailto, address, QStringLiteral("T"));
        o.cipher = cipher;
        return o;
    }
    // The fixed names "a" to "g" make the generated script readable in the expected strings; the
    // three numbers are the mailto, local-part and domain splits.
    static Anchor::Draws fixed(int mailtoSplit = 0, int localSplit = 1, int domainSplit = 2)
    {
        return {{"a", "b", "c", "d", "e", "f", "g"}, mailtoSplit, localSplit, domainSplit};
    }

private slots:
    void build_data()
    {
        QTest::addColumn<AnchorOptions>("options");
        QTest::addColumn<Anchor::Draws>("draws");
        QTest::addColumn<QString>("expected");

        // Protocol 0 adds no prefix to the address.
        QTest::newRow("local link") << link(0, "a.html", "A") << fixed() << "<a href=\"a.html\">A</a>";
        // A protocol of -1 gives the same output as 0.
        QTest::newRow("no protocol chosen")
            << link(-1, "a.html", "A") << fixed() << "<a href=\"a.html\">A</a>";
        // An empty address still produces href="" and an empty link body.
        QTest::newRow("empty URL") << link(0, {}, {}) << fixed() << "<a href=\"\"></a>";
        AnchorOptions full = link(1, "x.ru", "X");
        full.target = QStringLiteral("   ");
        full.title = QStringLiteral(" t ");
        full.name = QStringLiteral("n");
        full.status = QStringLiteral("it's");
        full.accessKey = QStringLiteral("k");
        full.tabIndex = QStringLiteral("2");
        QTest::newRow("blank target left out, title as typed, status escaped")
            << full << fixed()
            << "<a href=\"http://x.ru\" name=\"n\" title=\" t \" onMouseOver=\"window.status='it\\'s'; "
               "return "
               "true;\" onMouseOut=\"window.status=''; return true;\" AccessKey=\"k\" TabIndex=\"2\">X</a>";
        AnchorOptions button = link(0, "a.html", "Go");
        // A button navigates through window.location.href, and its "_top" target does not appear
        // in the output.
        button.kind = AnchorOptions::Button;
        button.target = QStringLiteral("_top");
        QTest::newRow("button") << button << fixed()
                                << "<button onClick=\"window.location.href='a.html'\">Go</button>";
        AnchorOptions mailButton = button;
        // The mailto prefix is still added, but the cipher forms are not applied to buttons.
        mailButton.protocol = kMailto;
        QTest::newRow("a button ignores the mail forms")
            << mailButton << fixed()
            << "<button onClick=\"window.location.href='mailto:a.html'\">Go</button>";

        QTest::newRow("plain e-mail")
            << mail(AnchorOptions::Plain) << fixed() << "<a href=\"mailto:ab@cd.ef\">T</a>";
        AnchorOptions subject = mail(AnchorOptions::Plain);
        // For e-mail, the status field becomes the ?Subject= part of the address.
        subject.status = QStringLiteral("Hi");
        QTest::newRow("subject") << subject << fixed() << "<a href=\"mailto:ab@cd.ef?Subject=Hi\">T</a>";
        subject.status = QStringLiteral("  ");
        QTest::newRow("blank subject left out") << subject << fixed() << "<a href=\"mailto:ab@cd.ef\">T</a>";
        // In every codes row, '@' and '.' become &#64; and &#46;. The split decides which letters
        // of "mailto:" are coded: none for 0, the last four for 3 ("lto:"), and the first two for
        // 2 ("ma").
        QTest::newRow("codes, k = 0")
            << mail(AnchorOptions::CharacterCodes) << fixed(0) << "<a href=\"mailto:ab&#64;cd&#46;ef\">T</a>";
        QTest::newRow("codes, k = 3") << mail(AnchorOptions::CharacterCodes) << fixed(3)
                                      << "<a href=\"mai&#108;&#116;&#111;&#58;ab&#64;cd&#46;ef\">T</a>";
        QTest::newRow("codes, k = 2") << mail(AnchorOptions::CharacterCodes) << fixed(2)
                                      << "<a href=\"&#109;&#97;ilto:ab&#64;cd&#46;ef\">T</a>";
        // The address is trimmed, and with no '@' it is treated as a domain only, so the coded '@'
        // comes first.
        QTest::newRow("codes, no at sign: a bare domain")
            << mail(AnchorOptions::CharacterCodes, QStringLiteral(" cd.ef ")) << fixed(0)
            << "<a href=\"mailto:&#64;cd&#46;ef\">T</a>";
        // With splits 0, 1 and 2, the opening "<a href='mailto:" is spread over a, b and c, d
        // holds the local part and e holds the domain with its dot coded. The '@' is joined in
        // only when the script runs, and the noscript block shows just the text.
        QTest::newRow("script 1")
            << mail(AnchorOptions::Script) << fixed()
            << "<script language=\"JavaScript\">\r\n<!--\r\n a=\"a h\"; b=\"ref='mai\"; c=\"lto:\"; "
               "d=\"ab\"; "
               "e=\"cd&#46;ef\"; f=\"<\"+a+b+c; g=d+\"@\"+e; document.write(f+g+''+\"'>\"+'T'+\"</a>\");\r\n"
               "//-->\r\n</script>\r\n<noscript>T</noscript>";
        AnchorOptions quoted = mail(AnchorOptions::Script);
        // The apostrophe is escaped and "</a>" becomes "<\/a>", so the text cannot close its
        // literal or the script. The subject is written before "'>", and noscript shows the raw
        // text.
        quoted.text = QStringLiteral("O'Neil</a>");
        quoted.status = QStringLiteral("Hi");
        QTest::newRow("script 1, text cannot end its literal")
            << quoted << fixed()
            << "<script language=\"JavaScript\">\r\n<!--\r\n a=\"a h\"; b=\"ref='mai\"; c=\"lto:\"; "
               "d=\"ab\"; "
               "e=\"cd&#46;ef\"; f=\"<\"+a+b+c; g=d+\"@\"+e; "
               "document.write(f+g+'?Subject=Hi'+\"'>\"+'O\\'Neil<\\/a>'"
               "+\"</a>\");\r\n//-->\r\n</script>\r\n<noscript>O'Neil</a></noscript>";
        // Function a puts the address back together piece by piece: local split 1 cuts "ab" into
        // "a" and "b", and domain split 2 cuts "cd.ef" into "cd" and ".ef". d and f use the same
        // address for the status line and the click.
        const QString functions =
            "<script language=\"JavaScript\">\r\n<!--\r\n"
            " function a() {var b=\"@\"; b=b+\"cd\"; b=\"b\"+b; b=b+\".ef\"; b=\"a\"+b; return b};\r\n"
            " function c() {return \"\"};\r\n"
            " function d() {status=\"mailto:\"+a()+c()};\r\n"
            " function e() {return \"\"};\r\n"
            " function f() {this.location=\"mailto:\"+a()+c(); return false};\r\n";
        // Without a false address, the href shows a placeholder, the link text comes from a(), and
        // noscript swaps '@' and '.' for &copy; and &middot;.
        QTest::newRow("script 2, real address shown")
            << mail(AnchorOptions::DecoyScript) << fixed()
            << functions +
                   " document.write(\"<a href='mailto:[antispam protected]' onMouseOver='d()' "
                   "onMouseLeave='e()' onClick='return f()'>\"+a()+\"</a>\");\r\n//-->\r\n</script>\r\n"
                   "<noscript>ab&copy;cd&middot;ef</noscript>";
        AnchorOptions decoy = mail(AnchorOptions::DecoyScript);
        // A false address fills both the href and the visible text; the real address is still
        // reachable only through the functions.
        decoy.falseAddress = QStringLiteral("no@spam.ru");
        QTest::newRow("script 2, decoy shown")
            << decoy << fixed()
            << functions +
                   " document.write(\"<a href='mailto:no@spam.ru' onMouseOver='d()' onMouseLeave='e()' "
                   "onClick='return f()'>no@spam.ru</a>\");\r\n//-->\r\n</script>\r\n"
                   "<noscript>ab&copy;cd&middot;ef</noscript>";
    }
    void build()
    {
        QFETCH(AnchorOptions, options);
        QFETCH(Anchor::Draws, draws);
        QFETCH(QString, expected);
        QCOMPARE(Anchor::build(options, draws), expected);
    }

    // Names of one to five Latin letters; each half of a split part holds at least one character
    // unless the part has only one.
    void randomDraws()
    {
        // Seed 7 makes the 300 draws the same on every run.
        QRandomGenerator random(7);
        const QRegularExpression name(QStringLiteral("^[a-zA-Z]{1,5}$"));
        QSet<int> lengths, splits;
        for (int i = 0; i < 300; ++i) {
            // For "abcd@x", the four-letter local part allows local splits 1 to 3, and the
            // one-letter domain forces domain split 1.
            const Anchor::Draws d =
                Anchor::draw(mail(AnchorOptions::DecoyScript, QStringLiteral("abcd@x")), random);
            QCOMPARE(d.names.size(), 7);
            for (const QString &n : d.names) {
                QVERIFY2(name.match(n).hasMatch(), qPrintable(n));
                lengths << int(n.size());
            }
            QVERIFY(d.mailtoSplit >= 0 && d.mailtoSplit <= 4);
            splits << d.mailtoSplit;
            QVERIFY(d.localSplit >= 1 && d.localSplit <= 3);
            QCOMPARE(d.domainSplit, 1);
        }
        // Across the run, every name length from 1 to 5 and every mailto split from 0 to 4 must
        // turn up at least once.
        QCOMPARE(lengths.size(), 5);
        QCOMPARE(splits.size(), 5);
        // An empty address leaves no local part to split, so local split is 0.
        QCOMPARE(Anchor::draw(mail(AnchorOptions::Plain, QString()), random).localSplit, 0);
    }

    void storedOptions()
    {
        QTemporaryDir dir;
        SettingsStore settings(dir.filePath(QStringLiteral("s.ini")));
        AnchorOptions o = mail(AnchorOptions::Script);
        o.targetIndex = 2;
        o.falseAddress = QStringLiteral("f");
        // With saveOptions off, write still stores keys such as the cipher flag, but read does not
        // return the address.
        Anchor::write(settings, o);
        QCOMPARE(settings.readStored(QStringLiteral("AdressCipher3"))->toBool(), true);
        QCOMPARE(Anchor::read(settings).address, QString());

        o.saveOptions = true;
        Anchor::write(settings, o);
        const AnchorOptions back = Anchor::read(settings);
        QCOMPARE(back.address, o.address);
        QCOMPARE(back.protocol, kMailto);
        // Target index 2 is read back as the target "_parent".
        QCOMPARE(back.target, QStringLiteral("_parent"));
        QCOMPARE(back.cipher, int(AnchorOptions::Script));
        QCOMPARE(back.falseAddress, QStringLiteral("f"));

        QTemporaryDir other;
        SettingsStore partial(other.filePath(QStringLiteral("s.ini")));
        // This store holds only the options flag, the type and an address, so read returns the
        // kind while the address stays empty.
        partial.writeStored(QStringLiteral("AnchorOptions"), true);
        partial.writeStored(QStringLiteral("AnchorType"), 1);
        partial.writeStored(QStringLiteral("AnchorAdress"), QStringLiteral("skipped"));
        const AnchorOptions stopped = Anchor::read(partial);
        QCOMPARE(stopped.kind, int(AnchorOptions::Button));
        QCOMPARE(stopped.address, QString());
    }
};

QTEST_MAIN(TestLinkBuilders)
#include "tst_linkbuilders.moc"
