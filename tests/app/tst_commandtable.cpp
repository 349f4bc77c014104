#include "CommandIds.h"
#include "CommandTable.h"
#include "MainWindow.h"
#include "MainWindowTest.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace Qt::StringLiterals;

// Command ids and menu paths are names the user's stored shortcuts and the language files rely
// on: the table of a real window is compared line by line with tests/data/commands.txt, so that a
// renamed, lost or moved command shows here. Lookups of ids the table does not hold are reported,
// never answered with null.
class TestCommandTable : public MainWindowTest
{
    Q_OBJECT

    static QStringList describe(const CommandTable &table)
    {
        QStringList lines;
        for (const QString &path : table.menuPaths())
            lines << u"menu "_s + path;
        for (const CommandEntry &e : table.entries()) {
            QString line = u"command "_s + e.name;
            if (!e.menu.isEmpty())
                line += u" in "_s + e.menu;
            if (e.hidden)
                line += u" hidden"_s;
            lines << line;
        }
        return lines;
    }

private slots:
    void initTestCase() { QVERIFY(startWindow()); }
    void cleanupTestCase() { m_window.reset(); }

    void idsAndMenusAsListed()
    {
        const QStringList actual = describe(*m_window->commands());
        QFile listed(QStringLiteral(TEST_DATA_DIR "/commands.txt"));
        QVERIFY(listed.open(QIODevice::ReadOnly));
        const QStringList expected = QString::fromUtf8(listed.readAll()).split(u'\n', Qt::SkipEmptyParts);
        if (actual != expected) {
            // The table as it is, to compare with the list, or to take over once a change is meant.
            QFile now(QDir::current().filePath(u"commands.actual.txt"_s));
            if (now.open(QIODevice::WriteOnly | QIODevice::Truncate))
                now.write((actual.join(u'\n') + u'\n').toUtf8());
            qWarning("the table as it is now: %s", qPrintable(now.fileName()));
        }
        QCOMPARE(actual, expected);
        QVERIFY(m_window->commands()->misses().isEmpty());
    }

    void findingDoesNotCreate()
    {
        QMenuBar bar;
        QWidget owner;
        CommandTable table(&bar, &owner);
        table.setStrict(false);
        QMenu *print = table.ensureMenu(QString::fromUtf8(Ids::Menu::FilePrint));
        QCOMPARE(table.menuPaths(), (QStringList{u"Файл"_s, u"Файл/Печать"_s}));
        QCOMPARE(table.menu(QString::fromUtf8(Ids::Menu::FilePrint)), print);
        QCOMPARE(table.ensureMenu(QString::fromUtf8(Ids::Menu::File))->actions().value(0), print->menuAction());
        QVERIFY(table.misses().isEmpty());

        // A misspelt path: reported, and nothing joins the menu bar.
        QMenu *misspelt = table.menu(u"Фаил"_s);
        QVERIFY(misspelt);
        QVERIFY(!bar.actions().contains(misspelt->menuAction()));
        QCOMPARE(table.menuPaths().size(), 2);
        QCOMPARE(table.misses(), QStringList{u"menu Фаил"_s});
    }

    void unknownCommandIsAnInertAction()
    {
        QMenuBar bar;
        QWidget owner;
        CommandTable table(&bar, &owner);
        table.setStrict(false);
        int runs = 0;
        table.add(Ids::FSave, "Сохранить", {}, QString::fromUtf8(Ids::Menu::File), [&runs] { ++runs; });
        table.action(Ids::FSave)->trigger();
        QCOMPARE(runs, 1);

        QAction *unknown = table.action(u"FSafe"_s);
        QVERIFY(unknown);
        QVERIFY(!unknown->isEnabled());
        unknown->trigger();
        QCOMPARE(runs, 1);
        QCOMPARE(table.misses(), QStringList{u"command FSafe"_s});
        // Asking whether an optional command is there is no miss.
        QVERIFY(!table.find(u"PHelpTag"_s));
        QCOMPARE(table.misses().size(), 1);
    }
};

QTEST_MAIN(TestCommandTable)
#include "tst_commandtable.moc"
