/*
 * Checks that RuleTag turns RuleOptions into an <hr> tag and that its settings survive a write and
 * read through SettingsStore. build_data pairs options with the exact tag for build to compare,
 * and storedOptions compares the tags built from written and read-back options, then reads from a
 * store holding only some values.
 */
#include "RuleTag.h"
#include "SettingsStore.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(RuleOptions)

class TestRuleTag : public QObject
{
    Q_OBJECT

private slots:
    void build_data()
    {
        QTest::addColumn<RuleOptions>("options");
        QTest::addColumn<QString>("tag");
        QTest::addRow("initial") << RuleOptions{} << "<hr>";
        // Width and height made only of blanks leave out their attributes; align 1 adds none, and
        // with the fifth and sixth flags off neither noshade nor a colour appears.
        QTest::addRow("blank width and height are left out")
            << RuleOptions{u"  "_s, true, u" "_s, 1, false, false, Qt::black} << "<hr>";
        // The width " 50" keeps its leading blank in the tag, so blanks are only tested, never
        // trimmed; align 2 gives "Right" and the colour is written as upper-case hex.
        QTest::addRow("everything, fields as typed")
            << RuleOptions{u" 50"_s, true, u"3"_s, 2, true, true, QColor(0x12, 0xAB, 0xEF)}
            << "<hr width=\" 50%\" size=\"3\" align=\"Right\" noshade color=\"#12ABEF\">";
        QTest::addRow("percent width, height, left, no shade")
            << RuleOptions{u"50"_s, true, u"2"_s, 0, true, false, Qt::black}
            << "<hr width=\"50%\" size=\"2\" align=\"Left\" noshade>";
        QTest::addRow("pixel width, left")
            << RuleOptions{u"200"_s, false, QString(), 0, false, false, Qt::red}
            << "<hr width=\"200\" align=\"Left\">";
    }

    void build()
    {
        QFETCH(RuleOptions, options);
        QFETCH(QString, tag);
        QCOMPARE(RuleTag::build(options), tag);
    }

    void storedOptions()
    {
        QTemporaryDir dir;
        SettingsStore store(dir.filePath(u"s.ini"_s));
        RuleOptions written{u"80"_s, true, u"4"_s, 0, true, true, QColor(0x10, 0x20, 0x30)};
        RuleTag::write(store, written);
        RuleOptions back;
        RuleTag::read(store, back);
        QCOMPARE(RuleTag::build(back), RuleTag::build(written));
        // The stored colour puts red in the low byte: red 0x10, green 0x20 and blue 0x30 are
        // stored as 0x302010.
        QCOMPARE(store.readStored(u"HrColor"_s)->toInt(), 0x302010);

        // Reading stops at the first missing value: what follows keeps the dialog's defaults.
        SettingsStore partial(dir.filePath(u"p.ini"_s));
        partial.writeStored(u"HrWidth"_s, u"10"_s);
        partial.writeStored(u"HrHeight"_s, u"7"_s);
        RuleOptions first;
        // The height is in the store yet comes back empty, so a value read after the width and
        // before the height is the missing one.
        RuleTag::read(partial, first);
        QCOMPARE(first.width, u"10"_s);
        QCOMPARE(first.height, QString());
    }
};

QTEST_GUILESS_MAIN(TestRuleTag)
#include "tst_ruletag.moc"
