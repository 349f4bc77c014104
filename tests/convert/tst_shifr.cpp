/*
 * Checks the numeric-reference encoders and the HTML symbol tree. Each encoder is checked in two
 * forms: over Windows-1251 bytes (ShifrEngText, ShifrRusText) and over editor text
 * (antiSpamEnglish, antiSpamRussian). The text form must equal the byte form decoded back, except
 * for characters outside the code page, which only the text form can hold and which it leaves as
 * they are. The English encoder turns ASCII letters, digits and punctuation into &#N; while
 * keeping spaces and line breaks. The Russian one turns only Russian letters into references. The
 * tree tests fix the group layout, leaf count, each leaf's reference and the preview markup.
 */
#include "Cp1251.h"
#include "Shifr.h"
#include "SymbolTree.h"

#include <QTest>

class TestShifr : public QObject
{
    Q_OBJECT

private slots:
    void encoders_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("english");
        QTest::addColumn<QByteArray>("russian");
        // In the English column each ASCII character except the space becomes &#N; with its
        // decimal code, so "a b" gives "&#97; &#98;". The Russian column leaves ASCII as it is.
        QTest::addRow("a b") << QStringLiteral("a b") << QByteArray("&#97; &#98;") << QByteArray("a b");
        QTest::addRow("a.b") << QStringLiteral("a.b") << QByteArray("&#97;&#46;&#98;") << QByteArray("a.b");
        QTest::addRow("tilde, bang, breaks and tab kept")
            << QStringLiteral("~!\r\n\t") << QByteArray("&#126;&#33;\r\n\t") << QByteArray("~!\r\n\t");
        // References carry the Unicode code point (1025 for Ё, 1078 for ж), not the Windows-1251
        // byte, while the English encoder passes the Russian letters through as bytes.
        QTest::addRow("Ёж") << QStringLiteral("Ёж") << Cp1251::encode(QStringLiteral("Ёж")) << QByteArray("&#1025;&#1078;");
        // The digit 1 is ASCII, so only the English encoder rewrites it, and the space stays in
        // both.
        QTest::addRow("ёлка 1") << QStringLiteral("ёлка 1") << Cp1251::encode(QStringLiteral("ёлка ")) + "&#49;"
                                << QByteArray("&#1105;&#1083;&#1082;&#1072; 1");
        // А (1040) and я (1103) are the two ends of the main letter range, so a range check that
        // is off by one would show here.
        QTest::addRow("А and я bounds") << QStringLiteral("Ая") << Cp1251::encode(QStringLiteral("Ая"))
                                        << QByteArray("&#1040;&#1103;");
        // Ukrainian letters, the dash and the guillemets are in Windows-1251 but are neither ASCII
        // nor Russian letters, so both encoders keep them.
        QTest::addRow("Ukrainian letters, dash, guillemets kept")
            << QStringLiteral("ЇіЄ—«»") << Cp1251::encode(QStringLiteral("ЇіЄ—«»"))
            << Cp1251::encode(QStringLiteral("ЇіЄ—«»"));
        QTest::addRow("nothing to encode") << QString() << QByteArray() << QByteArray();
    }

    void encoders()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, english);
        QFETCH(QByteArray, russian);
        const QByteArray bytes = Cp1251::encode(text);
        QCOMPARE(Shifr::ShifrEngText(bytes), english);
        QCOMPARE(Shifr::ShifrRusText(bytes), russian);
        // The text-level result must equal the byte-level result decoded from Windows-1251, so
        // both paths share one set of expected values.
        QCOMPARE(Shifr::antiSpamEnglish(text), Cp1251::decode(english));
        QCOMPARE(Shifr::antiSpamRussian(text), Cp1251::decode(russian));
    }

    // A pasted character outside the code page stays one character: encoding the editor text
    // through the codec first would turn α into "&#945;" and then encode that text again.
    void charactersOutsideTheCodePageAreNotEncodedTwice()
    {
        // α has no Windows-1251 byte; it stays as one character while the ASCII and Russian
        // letters around it are encoded.
        QCOMPARE(Shifr::antiSpamEnglish(QStringLiteral("α@b")), QStringLiteral("α&#64;&#98;"));
        QCOMPARE(Shifr::antiSpamRussian(QStringLiteral("αя")), QStringLiteral("α&#1103;"));
    }

    void treeHasTheFixedShape()
    {
        const auto &groups = SymbolTree::groups();
        QCOMPARE(groups.size(), 7);
        QStringList names;
        int leaves = 0;
        for (const auto &g : groups) {
            names << g.text;
            for (const auto &child : g.children)
                leaves += child.children.isEmpty() ? 1 : int(child.children.size());
        }
        QCOMPARE(names, QStringList({QStringLiteral("Непечатные символы"), QStringLiteral("Номера сносок"),
                                     QStringLiteral("Стрелки"), QStringLiteral("Карточные масти"),
                                     QStringLiteral("Знаки пунктуации"), QStringLiteral("Символы валюты"),
                                     QStringLiteral("Греческий алфавит")}));
        // Ninety-four leaves over the seven groups, with the Greek group's two subgroups counted
        // by their 24 and 25 entries.
        QCOMPARE(leaves, 94);
        const auto &greek = groups.last().children;
        QCOMPARE(greek.size(), 2);
        QCOMPARE(greek[0].text, QStringLiteral("Заглавный буквы"));
        QCOMPARE(greek[0].children.size(), 24);
        QCOMPARE(greek[1].children.size(), 25);
        // The lower-case Greek list has 25 entries because final sigma is listed at index 17, just
        // before ordinary sigma.
        QCOMPARE(greek[1].children[17].text, QStringLiteral("&sigmaf; сигма (final)"));
        QCOMPARE(greek[1].children[18].text, QStringLiteral("&sigma; сигма"));
        QCOMPARE(greek[0].children.last().text, QStringLiteral("&Omega; Омега"));
        // The non-breaking space entry appears twice in the first group, at indexes 4 and 13.
        QCOMPARE(groups[0].children[4].text, groups[0].children[13].text); // &nbsp; twice
        // The trailing space is part of the label, so the test pins the text exactly.
        QCOMPARE(groups[2].children[0].text, QStringLiteral("&larr; стрелка влево "));
    }

    void everyLeafInsertsItsReference()
    {
        for (const auto &g : SymbolTree::groups()) {
            // Group labels hold no reference, so reference() returns an empty string for them.
            QVERIFY(SymbolTree::reference(g.text).isEmpty());
            QList<SymbolTree::Node> leaves;
            for (const auto &child : g.children)
                leaves << (child.children.isEmpty() ? QList<SymbolTree::Node>{child} : child.children);
            for (const auto &leaf : leaves) {
                const QString ref = SymbolTree::reference(leaf.text);
                // Each leaf label starts with exactly one "&...;" reference; the label must also
                // be longer than the reference plus one character, so a description follows it.
                QVERIFY2(ref.startsWith(u'&') && ref.endsWith(u';') && ref.count(u';') == 1, qPrintable(leaf.text));
                QVERIFY(leaf.text.size() > ref.size() + 1);
            }
        }
        // reference() returns only the leading entity, whatever whitespace and text come after it.
        QCOMPARE(SymbolTree::reference(QStringLiteral("&nbsp;    Пробел")), QStringLiteral("&nbsp;"));
    }

    void preview()
    {
        const auto &arrows = SymbolTree::groups()[2];
        // A group previews as a bold "Раздел:" heading, while a leaf previews as its own label in
        // small type.
        QCOMPARE(SymbolTree::previewHtml(arrows),
                 QStringLiteral("<body topmargin=0><center><small><b>Раздел: Стрелки</b></small></body>"));
        QCOMPARE(SymbolTree::previewHtml(arrows.children[0]),
                 QStringLiteral("<body topmargin=0><center><small>&larr; стрелка влево </small></center></body>"));
    }
};

QTEST_APPLESS_MAIN(TestShifr)
#include "tst_shifr.moc"
