/*
 * Tests MetaTags, which produces HTML meta lines with CRLF endings. tag formats one name or
 * Http-Equiv line and joins multi-line values. input describes how each known name is edited: its
 * value list and chosen index, help text, default text or the kind of value to ask for. The tests
 * also cover expiryText, which turns a dd.MM.yyyy entry into an HTTP date; wizard, which writes a
 * fixed set of ten lines; effects, which writes page transition lines; and pageKeywords, which
 * pulls a comma-joined word list out of page markup.
 */
#include "MetaTags.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestMetaTags : public QObject
{
    Q_OBJECT

private slots:
    void tags_data()
    {
        QTest::addColumn<bool>("httpEquiv");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("line");
        QTest::addRow("robots noindex") << false << "Robots"
                                        << "noindex"
                                        << "<meta name=\"Robots\" content=\"noindex\">\r\n";
        // Line breaks inside the value are removed, not replaced by spaces, so "a\nb" becomes
        // "ab".
        QTest::addRow("two lines joined") << false << "Description"
                                          << "a\nb"
                                          << "<meta name=\"Description\" content=\"ab\">\r\n";
        QTest::addRow("CR LF joined") << false << "Keywords"
                                      << "a,\r\nb"
                                      << "<meta name=\"Keywords\" content=\"a,b\">\r\n";
        QTest::addRow("refresh cancelled") << true << "Refresh" << MetaTags::refreshText(std::nullopt)
                                           << "<meta Http-Equiv=\"Refresh\" content=\"0;url=http://\">\r\n";
        QTest::addRow("refresh after 5") << true << "Refresh" << MetaTags::refreshText(u"5"_s)
                                         << "<meta Http-Equiv=\"Refresh\" content=\"5;url=http://\">\r\n";
    }

    void tags()
    {
        QFETCH(bool, httpEquiv);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, line);
        // The group decides between the name= and Http-Equiv= forms of the line.
        QCOMPARE(MetaTags::tag(httpEquiv ? MetaTags::Group::HttpEquiv : MetaTags::Group::Name, name, value),
                 line);
    }

    void inputsOfNames()
    {
        using MetaTags::Group;
        MetaTags::NameInput robots = MetaTags::input(Group::Name, u"Robots"_s, 2026);
        QCOMPARE(robots.values.value(robots.chosen), u"all"_s);
        QCOMPARE(robots.help.size(), 7);
        QCOMPARE(MetaTags::input(Group::Name, u"Copyright"_s, 2026).text, u"Copyright 2026"_s);
        QCOMPARE(MetaTags::input(Group::Name, u"Generator"_s, 2026).text, u"Tessamark v2.5"_s);
        const MetaTags::NameInput state = MetaTags::input(Group::Name, u"Document_state"_s, 2026);
        QCOMPARE(state.values.value(state.chosen), u"Dynamic"_s);
        const MetaTags::NameInput type = MetaTags::input(Group::HttpEquiv, u"Content-type"_s, 2026);
        QCOMPARE(type.values.value(type.chosen), u"text/html; charset=windows-1251"_s);
        QCOMPARE(MetaTags::input(Group::HttpEquiv, u"Location"_s, 2026).text, u"url=http://"_s);
        // Expires has no default text; instead it asks for an expiry date.
        QCOMPARE(MetaTags::input(Group::HttpEquiv, u"Expires"_s, 2026).ask,
                 MetaTags::NameInput::Ask::ExpiryDate);
        QCOMPARE(MetaTags::input(Group::HttpEquiv, u"Cache-Control"_s, 2026).help.value(1),
                 u"Public - документ кэшируется в доступных для всех кэшах "_s);
        // Every offered name has its help text.
        for (Group group : {Group::Name, Group::HttpEquiv})
            for (const QString &name : MetaTags::names(group))
                QVERIFY2(!MetaTags::input(group, name, 2026).help.isEmpty(), qPrintable(name));
    }

    void expiry_data()
    {
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("text");
        // The time and locale come from the arguments, so the output does not depend on the clock
        // or the system locale. 05.03.2007 gives an English day name and a GMT suffix.
        QTest::addRow("date of entry") << "05.03.2007"
                                       << "Mon, 05 Mar 2007 14:09:33 GMT";
        // Only the first ten characters are parsed, so anything after the date is ignored.
        QTest::addRow("only the first ten characters") << "31.12.2026 and more"
                                                       << "Thu, 31 Dec 2026 14:09:33 GMT";
        // A one-digit day and month are accepted and then zero-padded in the output.
        QTest::addRow("short day and month") << "5.3.2007"
                                             << "Mon, 05 Mar 2007 14:09:33 GMT";
        // An impossible date gives nullopt, which value_or turns into the empty string compared
        // here.
        QTest::addRow("no such day") << "31.02.2007"
                                     << "";
        QTest::addRow("not a date") << "tomorrow"
                                    << "";
    }

    void expiry()
    {
        QFETCH(QString, entered);
        QFETCH(QString, text);
        const std::optional<QString> got = MetaTags::expiryText(entered, QTime(14, 9, 33), QLocale::c());
        QCOMPARE(got.value_or(QString()), text);
    }

    void wizard()
    {
        MetaTags::WizardOptions all;
        all.author = u"Я"_s;
        all.copyright = u"Copyright 2026"_s;
        all.program = u"Tessamark v2.5"_s;
        all.encoding = u"text/html; charset=windows-1251"_s;
        all.language = u"ru"_s;
        // state goes into Resource-type, while Document_state comes from the dynamic flag, which
        // defaults to Dynamic. indexing 3 gives Robots "noindex", and CR LF and LF are removed
        // from the description and keywords.
        all.state = u"Document"_s;
        all.indexing = 3;
        all.description = u"a\r\nb"_s;
        all.keywords = u"k1,\nk2"_s;
        QCOMPARE(MetaTags::wizard(all),
                 u"<meta name=\"Author\" content=\"Я\">\r\n"
                 "<meta name=\"Copyright\" content=\"Copyright 2026\">\r\n"
                 "<meta name=\"Generator\" content=\"Tessamark v2.5\">\r\n"
                 "<meta name=\"Resource-type\" content=\"Document\">\r\n"
                 "<meta name=\"Content-type\" content=\"text/html; charset=windows-1251\">\r\n"
                 "<meta name=\"Content-language\" content=\"ru\">\r\n"
                 "<meta name=\"Document_state\" content=\"Dynamic\">\r\n"
                 "<meta name=\"Robots\" content=\"noindex\">\r\n"
                 "<meta name=\"Description\" content=\"ab\">\r\n"
                 "<meta name=\"Keywords\" content=\"k1,k2\">\r\n"_s);

        MetaTags::WizardOptions empty;
        // With default fields, every free-text line is written with empty content, dynamic false
        // gives "Static", and the default indexing gives Robots "all".
        empty.dynamic = false;
        QCOMPARE(MetaTags::wizard(empty), u"<meta name=\"Author\" content=\"\">\r\n"
                                          "<meta name=\"Copyright\" content=\"\">\r\n"
                                          "<meta name=\"Generator\" content=\"\">\r\n"
                                          "<meta name=\"Resource-type\" content=\"\">\r\n"
                                          "<meta name=\"Content-type\" content=\"\">\r\n"
                                          "<meta name=\"Content-language\" content=\"\">\r\n"
                                          "<meta name=\"Document_state\" content=\"Static\">\r\n"
                                          "<meta name=\"Robots\" content=\"all\">\r\n"
                                          "<meta name=\"Description\" content=\"\">\r\n"
                                          "<meta name=\"Keywords\" content=\"\">\r\n"_s);
    }

    void effects()
    {
        const QStringList items = MetaTags::transitions();
        // A list of 24 transitions means indexes 0 to 23.
        QCOMPARE(items.size(), 24);
        MetaTags::EffectOptions none;
        QCOMPARE(MetaTags::effects(none), QString());

        MetaTags::EffectOptions some;
        // Slots 0, 2 and 3 write Site-Enter, Page-Enter and Page-Exit; slot 1 is unset and writes
        // nothing. The transition is the item's two-digit index in the list (last gives 23), and a
        // duration of 75 comes out as 60.0.
        some[0] = {true, 0, items.value(0)};
        some[2] = {true, 4, items.last()};
        some[3] = {true, 75, items.value(12)};
        QCOMPARE(
            MetaTags::effects(some),
            u"<meta Http-Equiv=\"Site-Enter\" content=\"RevealTrans(Duration=0.0,Transition=00)\" >\r\n"
            "<meta Http-Equiv=\"Page-Enter\" content=\"RevealTrans(Duration=4.0,Transition=23)\" >\r\n"
            "<meta Http-Equiv=\"Page-Exit\" content=\"RevealTrans(Duration=60.0,Transition=12)\" >\r\n"_s);
    }

    void pageKeywords_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("words");
        // Words shorter than three characters are dropped, so "bb" and "cc" leave nothing.
        QTest::addRow("short words only") << "<p>a bb, cc</p>"
                                          << "";
        QTest::addRow("one line") << "Это мы сайт"
                                  << "Это,сайт";
        // Tags are removed, commas and whitespace split words, and repeats and letter case are
        // kept.
        QTest::addRow("tags, commas, repetitions") << "<title>Дом, сад</title> <b>дом</b>\t сад"
                                                   << "Дом,сад,дом,сад";
        // References are decoded one after another, so "&amp;lt;" becomes "&lt;" and then "<"; %20
        // and &nbsp; split words, and the short "a" and "x" are dropped.
        QTest::addRow("references in order") << "a&nbsp;bcd &amp;lt;x&gt; x%20yz%5Bq%5D"
                                             << "bcd,<x>,yz[q]";
        // A line break is not a separator; it stays at the front of the word that follows it.
        QTest::addRow("line break stays with the next word") << "<p>\nЭто мы\nсайт</p>"
                                                             << "\nЭто,\nсайт";
        // A '<' with no closing '>' is kept as part of a word.
        QTest::addRow("an unclosed < is text") << "abc <def"
                                               << "abc,<def";
    }

    void pageKeywords()
    {
        QFETCH(QString, page);
        QFETCH(QString, words);
        QCOMPARE(MetaTags::pageKeywords(page), words);
    }
};

QTEST_GUILESS_MAIN(TestMetaTags)
#include "tst_metatags.moc"
