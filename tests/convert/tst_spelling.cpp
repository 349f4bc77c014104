/*
 * Checks spell checking of HTML-like text. SpellWalk goes through the words its checker rejects,
 * skipping tags and character references; replace, replaceAll and skipAll change both the text and
 * the words reported later. Speller loads Hunspell dictionaries from a folder plus a personal word
 * file that persists between instances. SpellDialog runs a walk through its widgets and hands back
 * the corrected text. The walk tests pass a set-based checker from knowing, so they need no
 * dictionaries. The Speller and dialog tests skip when the system has no ru_RU and en_US
 * dictionaries.
 */
#include "ScriptedPrompter.h"
#include "SpellDialog.h"
#include "SpellWalk.h"
#include "Speller.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A checker that knows only the given words.
std::function<bool(const QString &)> knowing(const QStringList &words)
{
    const QSet<QString> known(words.cbegin(), words.cend());
    // The set is captured by value, so the checker stays valid after the word list and this
    // function's locals are gone.
    return [known](const QString &w) { return known.contains(w); };
}

QStringList misspelt(SpellWalk &walk)
{
    QStringList out;
    // next() returns an empty optional once no misspelt word is left, which ends the loop; each
    // hit is listed as "offset:word" in characters.
    while (const auto word = walk.next())
        out << QStringLiteral("%1:%2").arg(word->start).arg(word->text);
    return out;
}

bool haveDictionaries()
{
    // Both tests that use real dictionaries load ru_RU and en_US together, so both files must
    // exist.
    return QFile::exists(Speller::systemFolder() + QStringLiteral("/ru_RU.dic")) &&
           QFile::exists(Speller::systemFolder() + QStringLiteral("/en_US.dic"));
}

} // namespace

class TestSpelling : public QObject
{
    Q_OBJECT

private slots:
    void walkFindsWordsOutsideMarkup_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        // Offsets count characters from the start of the text, so "badd" after "good " is reported
        // at 5.
        QTest::newRow("prose") << QStringLiteral("good badd good") << QStringList{QStringLiteral("5:badd")};
        QTest::newRow("tag names and attributes are markup")
            << QStringLiteral("<p class=zzz>badd</p>") << QStringList{QStringLiteral("13:badd")};
        QTest::newRow("character reference is markup")
            << QStringLiteral("&nbsp;badd&#171;") << QStringList{QStringLiteral("6:badd")};
        QTest::newRow("a < without > is a character")
            << QStringLiteral("good < badd xx") << QStringList{QStringLiteral("7:badd"), QStringLiteral("12:xx")};
        QTest::newRow("hyphen and apostrophe inside a word")
            << QStringLiteral("кто-то don't -badd") << QStringList{QStringLiteral("14:badd")};
        // Tokens containing digits, such as "h1" and "2024", are not looked up.
        QTest::newRow("numbers and codes are not words") << QStringLiteral("h1 2024 badd") << QStringList{QStringLiteral("8:badd")};
    }
    void walkFindsWordsOutsideMarkup()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        SpellWalk walk(text, knowing({QStringLiteral("good"), QStringLiteral("кто-то"), QStringLiteral("don't")}));
        QCOMPARE(misspelt(walk), expected);
        // A walk that only reads leaves the text as it was and reports no change.
        QCOMPARE(walk.text(), text);
        QVERIFY(!walk.changed());
    }

    void unclosedTagsDoNotHang()
    {
        // Every "<" would otherwise search the rest of the text for a ">".
        const QString text = QString(400000, u'<') + QStringLiteral(" badd");
        SpellWalk walk(text, knowing({}));
        // 400000 "<" characters and a space put "badd" at character 400001.
        QCOMPARE(misspelt(walk), QStringList{QStringLiteral("400001:badd")});
    }

    void correctionsKeepTheRestExactly()
    {
        const QString text = QStringLiteral("Превет,\t<b>Превет</b>\r\n  мир превет Превет!");
        SpellWalk walk(text, knowing({QStringLiteral("мир"), QStringLiteral("Привет")}));
        // Both "Превет" and "превет" are unknown. The checker compares case-sensitively, so they
        // are handled as separate words.
        QCOMPARE(walk.next()->start, 0);
        walk.replace(QStringLiteral("Привет"));
        // The replacement itself is not checked again.
        QCOMPARE(walk.next()->start, 11);
        walk.skipAll();
        // skipAll drops every later "Превет", so the lower-case word is the next hit.
        QCOMPARE(walk.next()->text, QStringLiteral("превет"));
        walk.replaceAll(QStringLiteral("привет"));
        // "Превет" was skipped for all; the walk ends.
        QVERIFY(!walk.next());
        QCOMPARE(walk.text(), QStringLiteral("Привет,\t<b>Превет</b>\r\n  мир привет Превет!"));
        QVERIFY(walk.changed());
    }

    // replaceAll must also change occurrences after the current one, but only whole words, so
    // "tehx" is still reported and kept.
    void replaceAllReachesLaterOccurrences()
    {
        SpellWalk walk(QStringLiteral("teh cat, teh dog; tehx"), knowing({QStringLiteral("cat"), QStringLiteral("dog"),
                                                                        QStringLiteral("the")}));
        QCOMPARE(walk.next()->text, QStringLiteral("teh"));
        walk.replaceAll(QStringLiteral("the"));
        QCOMPARE(walk.next()->text, QStringLiteral("tehx"));
        QVERIFY(!walk.next());
        QCOMPARE(walk.text(), QStringLiteral("the cat, the dog; tehx"));
    }

    void dictionariesOfBothLanguages()
    {
        if (!haveDictionaries())
            QSKIP("Hunspell dictionaries ru_RU and en_US are not installed");
        QTemporaryDir dir;
        // The personal file sits in a subfolder that does not exist yet, and addToPersonal must
        // still succeed.
        const QString personal = dir.filePath(QStringLiteral("sub/personal.dic"));
        {
            Speller speller(Speller::systemFolder(), {QStringLiteral("ru_RU"), QStringLiteral("en_US")}, personal);
            QVERIFY(speller.isAvailable());
            QVERIFY(speller.check(QStringLiteral("привет")));
            QVERIFY(speller.check(QStringLiteral("world")));
            QVERIFY(!speller.check(QStringLiteral("превет")));
            QVERIFY(speller.suggest(QStringLiteral("превет")).contains(QStringLiteral("привет")));
            QVERIFY(!speller.check(QStringLiteral("Тессамарк")));
            QVERIFY(speller.addToPersonal(QStringLiteral("Тессамарк")));
            QVERIFY(speller.check(QStringLiteral("Тессамарк")));
        }
        // The personal list outlives the session.
        Speller again(Speller::systemFolder(), {QStringLiteral("ru_RU"), QStringLiteral("en_US")}, personal);
        QVERIFY(again.check(QStringLiteral("Тессамарк")));
        // A missing folder loads nothing rather than failing.
        QVERIFY(!Speller(dir.filePath(QStringLiteral("none")), {QStringLiteral("ru_RU")}, personal).isAvailable());
    }

    void dialogReturnsTheCorrectedTextWhole()
    {
        if (!haveDictionaries())
            QSKIP("Hunspell dictionaries ru_RU and en_US are not installed");
        QTemporaryDir dir;
        Speller speller(Speller::systemFolder(), {QStringLiteral("ru_RU"), QStringLiteral("en_US")},
                        dir.filePath(QStringLiteral("personal.dic")));
        ScriptedPrompter prompter;
        // The last character is kept: the old rule cut it off.
        SpellDialog dialog(speller, prompter, QStringLiteral("<p>Превет мир and wrold</p>\n"));
        QVERIFY(dialog.hasWords());
        // The dialog's widgets are found by object name, so renaming them breaks this test.
        auto *suggestions = dialog.findChild<QListWidget *>(QStringLiteral("SpellSuggestions"));
        auto *replacement = dialog.findChild<QLineEdit *>(QStringLiteral("SpellReplacement"));
        QVERIFY(!suggestions->findItems(QStringLiteral("Привет"), Qt::MatchExactly).isEmpty());
        replacement->setText(QStringLiteral("Привет"));
        dialog.findChild<QPushButton *>(QStringLiteral("SpellReplace"))->click();
        // After Replace, the dialog moves on to "wrold", skipping the known words "мир" and "and".
        QVERIFY(!suggestions->findItems(QStringLiteral("world"), Qt::MatchExactly).isEmpty());
        replacement->setText(QStringLiteral("world"));
        dialog.findChild<QPushButton *>(QStringLiteral("SpellReplaceAll"))->click();
        // Once Replace All has handled the last word, the dialog closes itself with Accepted,
        // without a click on a closing button.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.changed());
        // The corrected text is the whole input with both fixes, including the final newline.
        QCOMPARE(dialog.correctedText(), QStringLiteral("<p>Привет мир and world</p>\n"));

        SpellDialog clean(speller, prompter, QStringLiteral("Привет, world"));
        // A text with no misspelt words gives a dialog that reports nothing to check.
        QVERIFY(!clean.hasWords());
    }
};

// QTEST_MAIN builds a QApplication, which the dialog test needs for its widgets.
QTEST_MAIN(TestSpelling)
#include "tst_spelling.moc"
