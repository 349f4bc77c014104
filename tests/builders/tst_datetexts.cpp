/*
 * Checks DateTexts, which turns a pattern and a locale into date and time text. The pattern
 * letters are dd, mm, yy or yyyy, mmmm, hh, nn and ss; single letters give unpadded forms. An
 * AM/PM mark switches the hours to a twelve-hour clock and keeps the mark's case. Month names and
 * the time separator come from the locale. captions gives the seven date-menu texts for one
 * moment, and slotText optionally wraps a caption in an HTML comment.
 */
#include "DateTexts.h"

#include <QTest>

class TestDateTexts : public QObject
{
    Q_OBJECT

private slots:
    void format_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("text");
        const QLocale ru(QStringLiteral("ru_RU"));
        const QLocale en(QStringLiteral("en_US"));
        // Finnish writes hours and minutes apart with a dot; Canadian French with the word "h".
        const QLocale fi(QStringLiteral("fi_FI"));
        const QLocale frCa(QStringLiteral("fr_CA"));
        const QDateTime morning(QDate(2024, 12, 5), QTime(9, 7, 3));
        const QDateTime evening(QDate(2024, 1, 31), QTime(21, 30, 0));
        // mm is the month and nn the minutes.
        QTest::addRow("date and time") << "dd.mm.yyyy hh:nn" << ru << morning << "05.12.2024 09:07";
        QTest::addRow("short year") << "dd.mm.yy" << ru << morning << "05.12.24";
        // mmmm after a day gives the genitive month name; the next row shows it alone gives the
        // nominative.
        QTest::addRow("month after a day is genitive")
            << "dd mmmm yyyy г." << ru << morning << "05 декабря 2024 г.";
        QTest::addRow("month alone is nominative") << "mmmm yyyy г." << ru << morning << "декабрь 2024 г.";
        QTest::addRow("month name of another language")
            << "dd mmmm yyyy г." << en << evening << "31 January 2024 г.";
        QTest::addRow("seconds") << "hh:nn:ss" << ru << morning << "09:07:03";
        QTest::addRow("morning mark") << "hh:nn AM/PM" << ru << morning << "09:07 AM";
        // 21:30 becomes 09 PM; the next rows give 0:15 as 12 AM and 12:00 as 12 PM.
        QTest::addRow("12-hour clock after noon") << "hh:nn AM/PM" << ru << evening << "09:30 PM";
        QTest::addRow("midnight is 12 AM")
            << "hh:nn AM/PM" << ru << QDateTime(QDate(2024, 1, 1), QTime(0, 15)) << "12:15 AM";
        QTest::addRow("noon is 12 PM")
            << "hh:nn AM/PM" << ru << QDateTime(QDate(2024, 1, 1), QTime(12, 0)) << "12:00 PM";
        QTest::addRow("mark in the pattern's case")
            << "h:nn am/pm" << ru << QDateTime(QDate(2024, 1, 1), QTime(13, 5)) << "1:05 pm";
        QTest::addRow("24-hour clock without the mark") << "hh:nn" << en << evening << "21:30";
        // The fi_FI time separator is a dot, so every colon in the pattern follows it.
        QTest::addRow("system time separator") << "hh:nn:ss" << fi << morning << "09.07.03";
        // The fr_CA separator is a word, which is not used, so the colon stays.
        QTest::addRow("words as separator keep the colon") << "hh:nn" << frCa << morning << "09:07";
        QTest::addRow("short forms") << "d.m.yyyy h:n:s" << ru << morning << "5.12.2024 9:7:3";
    }

    void format()
    {
        QFETCH(QString, pattern);
        QFETCH(QLocale, locale);
        QFETCH(QDateTime, when);
        QFETCH(QString, text);
        QCOMPARE(DateTexts::format(pattern, when, locale), text);
    }

    void menuTexts()
    {
        const QDateTime when(QDate(2025, 3, 8), QTime(18, 45, 59));
        QCOMPARE(DateTexts::captions(when, QLocale(QStringLiteral("ru_RU"))),
                 QStringList({"08.03.2025 18:45", "08.03.25", "08 марта 2025 г.", "март 2025 г.", "18:45",
                              "18:45:59", "06:45 PM"}));
        QCOMPARE(DateTexts::slotText(QStringLiteral("08.03.25"), false), QStringLiteral("08.03.25"));
        // The commented form adds a space after "<!--" but none before "-->".
        QCOMPARE(DateTexts::slotText(QStringLiteral("08.03.25"), true), QStringLiteral("<!-- 08.03.25-->"));
    }
};

QTEST_MAIN(TestDateTexts)
#include "tst_datetexts.moc"
