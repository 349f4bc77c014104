/*
 * Tests the desktop-integration layer in an XDG setting: parsing and editing mimeapps.list text,
 * quoting Exec arguments, finding the user's desktop folder, turning each ShellIntegration box on
 * and off, the settings page and icon installation. init gives every test a fresh temporary home
 * and points HOME and all the XDG folder variables into it, so each test starts with nothing
 * installed and every write lands inside that home. Most ShellIntegration tests follow the same
 * order: read the state, call apply(old, new), then read again through a new instance and compare
 * State values and the list of errors that apply returns. Tests that need desktop-file-validate or
 * xdg-mime are skipped when those tools are absent.
 */
#include "DesktopEntry.h"
#include "IntegrationPage.h"
#include "MimeAppsList.h"
#include "ProgramIcon.h"
#include "ShellIntegration.h"
#include "TestFiles.h"
#include "XdgPaths.h"

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using Box = ShellIntegration::Box;

namespace {

// Every file under a folder with its bytes, to see that nothing was written.
QMap<QString, QByteArray> snapshot(const QString &root)
{
    // Keys are paths relative to root, so two snapshots taken of the same root compare equal only
    // when the same files hold the same bytes.
    QMap<QString, QByteArray> files;
    // The Hidden flag is needed so that files under .config and .local are listed.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path.mid(root.size()), TestFiles::readAll(path));
    }
    return files;
}

// Sets each listed box on top of the given state, which by default starts with every box off.
ShellIntegration::State with(std::initializer_list<Box> on, ShellIntegration::State state = {})
{
    for (Box b : on)
        state[b] = true;
    return state;
}

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT

private:
    // init replaces this for every test; resetting the pointer deletes the previous temporary
    // home, because QTemporaryDir removes its folder when destroyed.
    std::unique_ptr<QTemporaryDir> m_home;
    QString m_exe;
    // Captured once at construction, before any test narrows PATH, so that cleanup can put the
    // original value back.
    QByteArray m_path = qgetenv("PATH");

    // Only valid after init has created the temporary home.
    QString home(const QString &relative) const { return m_home->filePath(relative); }
    void put(const QString &relative, const QByteArray &bytes)
    {
        // Creating the parent folders first lets callers name nested paths that do not exist yet.
        QDir().mkpath(QFileInfo(home(relative)).absolutePath());
        TestFiles::writeFile(home(relative), bytes);
    }

private slots:
    // pageShowsStateAndAppliesChangedBoxes narrows PATH; restoring it after every test lets later
    // tests still find desktop-file-validate and xdg-mime.
    void cleanup() { qputenv("PATH", m_path); }

    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        qputenv("HOME", m_home->path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home(QStringLiteral(".config")).toUtf8());
        qputenv("XDG_DATA_HOME", home(QStringLiteral(".local/share")).toUtf8());
        // The "system" folders are part of the temporary home too, so what is installed is known.
        qputenv("XDG_CONFIG_DIRS", home(QStringLiteral("etc/xdg")).toUtf8());
        qputenv("XDG_DATA_DIRS", home(QStringLiteral("usr/share")).toUtf8());
        // Unsetting this keeps the results independent of the desktop session the tests run under.
        qunsetenv("XDG_CURRENT_DESKTOP");
        // A desktop folder whose name needs care in every file that names it.
        put(QStringLiteral(".config/user-dirs.dirs"), "XDG_DESKTOP_DIR=\"$HOME/Рабочий стол\"\n");
        QDir().mkpath(home(QStringLiteral("Рабочий стол")));
        // The blank in this path forces every launcher and script that names the program to quote
        // it. The file itself exists only in writtenCommandsStartTheProgram.
        m_exe = home(QStringLiteral("opt/My Apps/tessamark"));
    }

    void mimeAppsListEdits_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("after");
        // With no text at all, the group is created together with the line.
        QTest::addRow("new file") << QString() << "Default Applications" << QStringList{"a.desktop"}
                                  << "[Default Applications]\ntext/html=a.desktop;\n";
        QTest::addRow("others kept, line replaced in place")
            << "# mine\n[Added Associations]\ntext/html=x.desktop;y.desktop;\ntext/css=c.desktop;\n"
            << "Added Associations" << QStringList{"a.desktop", "x.desktop"}
            << "# mine\n[Added Associations]\ntext/html=a.desktop;x.desktop;\ntext/css=c.desktop;\n";
        // The new key follows the group's last key line, ahead of the blank line and comment that
        // belong to the next group.
        QTest::addRow("added after the group's last value, before the next group's comment")
            << "[Default Applications]\ntext/css=c.desktop;\n\n# web\n[Added Associations]\ntext/html=x;\n"
            << "Default Applications" << QStringList{"a.desktop"}
            << "[Default Applications]\ntext/css=c.desktop;\ntext/html=a.desktop;\n\n# web\n[Added "
               "Associations]\ntext/html=x;\n";
        QTest::addRow("empty list removes only that line")
            << "[Default Applications]\ntext/html=a.desktop;\ntext/css=c.desktop;\n"
            << "Default Applications" << QStringList{}
            << "[Default Applications]\ntext/css=c.desktop;\n";
        // When the group is absent, it is appended after a blank line, and the same key elsewhere
        // is left alone.
        QTest::addRow("same type in another group untouched")
            << "[Added Associations]\ntext/html=x;\n" << "Default Applications" << QStringList{"a"}
            << "[Added Associations]\ntext/html=x;\n\n[Default Applications]\ntext/html=a;\n";
    }

    void mimeAppsListEdits()
    {
        QFETCH(QString, before);
        QFETCH(QString, group);
        QFETCH(QStringList, ids);
        QFETCH(QString, after);
        MimeAppsList list(before);
        list.setEntries(group, QStringLiteral("text/html"), ids);
        QCOMPARE(list.text(), after);
        // Parsing the written text again must return the same ids; for an empty list this means an
        // empty result.
        QCOMPARE(MimeAppsList(after).entries(group, QStringLiteral("text/html")), ids);
    }

    void mimeAppsListReadsLooseLines()
    {
        // CRLF line ends, blanks around the key and the equals sign, an empty item between
        // semicolons and a missing final semicolon are all accepted; the # line is a comment, not
        // a key.
        const MimeAppsList list(QStringLiteral("[Default Applications]\r\n text/html = a.desktop; ;b.desktop\r\n"
                                               "#text/css=c.desktop;\r\n"));
        QCOMPARE(list.entries(QStringLiteral("Default Applications"), QStringLiteral("text/html")),
                 (QStringList{"a.desktop", "b.desktop"}));
        QVERIFY(!list.has(QStringLiteral("Default Applications"), QStringLiteral("#text/css")));
        // A group that is missing reads as an empty list.
        QVERIFY(list.entries(QStringLiteral("Added Associations"), QStringLiteral("text/html")).isEmpty());
    }

    void execArguments_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("written");
        QTest::addRow("plain") << "/usr/bin/tessamark" << "/usr/bin/tessamark";
        // An argument containing a blank is wrapped in double quotes.
        QTest::addRow("blank") << "/opt/My Apps/tm" << "\"/opt/My Apps/tm\"";
        // The percent sign is doubled because a single one starts a field code in an Exec line.
        QTest::addRow("percent") << "/opt/100%/tm" << "/opt/100%%/tm";
        // Inside quotes, a quote, a dollar or a backslash first gets a backslash, and then the
        // Exec value's own string escaping doubles every backslash: the quote becomes two
        // backslashes and a quote, and the single backslash becomes four.
        QTest::addRow("quote, dollar, backslash")
            << "/a\"b$c\\d" << "\"/a\\\\\"b\\\\$c\\\\\\\\d\"";
    }

    void execArguments()
    {
        QFETCH(QString, argument);
        QFETCH(QString, written);
        QCOMPARE(DesktopEntry::execArgument(argument), written);
    }

    // The entry the program writes for itself is the one the package installs, but for the program
    // it starts; and desktops accept it with a path that needs quoting.
    void programEntryMatchesPackageAndValidates()
    {
        // Both texts are compared as lists of lines, so a failure reports the first line that
        // differs.
        const QStringList packaged =
            QString::fromUtf8(TestFiles::readAll(QStringLiteral(PACKAGING_DIR "/tessamark.desktop"))).split(u'\n');
        const QStringList written = DesktopEntry::programEntry(QStringLiteral("tessamark")).split(u'\n');
        QCOMPARE(written, packaged);

        const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        if (validator.isEmpty())
            QSKIP("desktop-file-validate is not installed");
        // Both the visible entry and the NoDisplay variant must pass validation.
        for (bool noDisplay : {false, true}) {
            put(QStringLiteral("check/tessamark.desktop"),
                DesktopEntry::programEntry(QStringLiteral("/opt/My \"Apps\"/$x\\tm"), noDisplay).toUtf8());
            QProcess p;
            p.start(validator, {home(QStringLiteral("check/tessamark.desktop"))});
            QVERIFY(p.waitForFinished());
            // readAll reads standard output by default, and the validator must print nothing
            // there.
            QCOMPARE(QString::fromUtf8(p.readAll()), QString());
            QCOMPARE(p.exitCode(), 0);
        }
    }

    void userDirs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("desktop");
        // $HOME is replaced by the home passed in, here /h.
        QTest::addRow("home relative") << "XDG_DESKTOP_DIR=\"$HOME/Стол\"\n" << "/h/Стол";
        QTest::addRow("absolute, last wins") << "XDG_DESKTOP_DIR=\"/a\"\nXDG_DESKTOP_DIR=\"/b\"\n" << "/b";
        // A value that is neither absolute nor based on $HOME gives an empty result.
        QTest::addRow("relative ignored") << "XDG_DESKTOP_DIR=\"Desktop\"\n" << "";
        // Other keys and commented-out lines do not count.
        QTest::addRow("other names only") << "XDG_DOWNLOAD_DIR=\"$HOME/d\"\n# XDG_DESKTOP_DIR=\"/x\"\n" << "";
    }

    void userDirs()
    {
        QFETCH(QString, text);
        QFETCH(QString, desktop);
        // The home is passed explicitly, so this result does not depend on the environment that
        // init set.
        QCOMPARE(XdgPaths::userDirFromText(text, QStringLiteral("DESKTOP"), QStringLiteral("/h")), desktop);
    }

    void desktopFolderFollowsUserDirs()
    {
        // The expected path comes from the user-dirs.dirs that init wrote, with $HOME expanding to
        // the temporary home.
        QCOMPARE(XdgPaths::desktopFolder(), home(QStringLiteral("Рабочий стол")));
    }

    // Each box, turned on and off again in a fresh home: the desktop shows it, then nothing of it.
    void boxRoundTrip_data()
    {
        // The box is stored as an int and cast back to Box in the test.
        QTest::addColumn<int>("box");
        QTest::addColumn<QStringList>("files");
        // The context-menu box writes both the association and the user's application entry.
        QTest::addRow("context menu") << int(ShellIntegration::ContextVerb)
                                      << QStringList{".config/mimeapps.list", ".local/share/applications/tessamark.desktop"};
        QTest::addRow("default editor") << int(ShellIntegration::DefaultEditor)
                                        << QStringList{".config/mimeapps.list"};
        QTest::addRow("edit with") << int(ShellIntegration::EditWith)
                                   << QStringList{".local/share/nemo/actions/tessamark-edit.nemo_action"};
        QTest::addRow("start menu") << int(ShellIntegration::StartMenu)
                                    << QStringList{".local/share/applications/tessamark.desktop"};
        QTest::addRow("desktop") << int(ShellIntegration::Desktop) << QStringList{"Рабочий стол/tessamark.desktop"};
        QTest::addRow("send to") << int(ShellIntegration::SendTo)
                                 << QStringList{".local/share/nautilus/scripts/Tessamark"};
    }

    void boxRoundTrip()
    {
        QFETCH(int, box);
        QFETCH(QStringList, files);
        // File managers that have been used: their folders exist.
        QDir().mkpath(home(QStringLiteral(".local/share/nemo/actions")));
        QDir().mkpath(home(QStringLiteral(".local/share/nautilus/scripts")));
        ShellIntegration shell(m_exe);
        const ShellIntegration::State off{};
        // In a fresh home, every box reads as off.
        QCOMPARE(shell.read(), off);
        // The nemo and nautilus boxes are expected to be available here because their folders were
        // just created.
        QVERIFY(shell.available(Box(box)));

        ShellIntegration::State on{};
        on[box] = true;
        // apply returns the errors it met, so an empty list means every change succeeded.
        QCOMPARE(shell.apply(off, on), QStringList());
        // A new instance reads the state from disk, so the check cannot pass on anything kept
        // inside shell.
        QCOMPARE(ShellIntegration(m_exe).read(), on);
        for (const QString &f : files)
            QVERIFY2(QFileInfo(home(f)).isFile(), qPrintable(f));

        // Turning the box off again must leave nothing that read reports as on.
        QCOMPARE(shell.apply(on, off), QStringList());
        QCOMPARE(ShellIntegration(m_exe).read(), off);
    }

    // What the scripts and launchers start is the program, whatever its path holds.
    void writtenCommandsStartTheProgram()
    {
        QDir().mkpath(home(QStringLiteral(".local/share/nautilus/scripts")));
        ShellIntegration shell(m_exe);
        // Starting from the all-off state, both the send-to script and the desktop launcher are
        // written.
        shell.apply({}, with({ShellIntegration::SendTo, ShellIntegration::Desktop}));
        const QString script = home(QStringLiteral(".local/share/nautilus/scripts/Tessamark"));
        QVERIFY(QFileInfo(script).isExecutable());
        // The desktop launcher is expected to be executable as well as the script.
        QVERIFY(QFileInfo(ShellIntegration::desktopEntry()).isExecutable());
        // The script hands its files over unchanged: a stand-in program prints its arguments.
        QDir().mkpath(QFileInfo(m_exe).absolutePath());
        // This program prints each of its arguments in brackets, one per line.
        put(QStringLiteral("opt/My Apps/tessamark"), "#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done\n");
        QFile::setPermissions(m_exe, QFile::ReadOwner | QFile::ExeOwner);
        QProcess p;
        // The blank, dollar and single quote check that the script passes names through without
        // splitting or expanding them.
        p.start(script, {QStringLiteral("a b.html"), QStringLiteral("$c'.htm")});
        QVERIFY(p.waitForFinished());
        QCOMPARE(p.readAll(), QByteArray("[a b.html]\n[$c'.htm]\n"));
    }

    // Turning the default editor off gives the HTML types back to the user's earlier choice, not to
    // a fixed program; with none remembered the program only steps aside.
    void defaultEditorRestoresTheEarlierChoice()
    {
        // A system entry is installed so that the earlier choice names an application that exists.
        put(QStringLiteral("usr/share/applications/firefox.desktop"),
            "[Desktop Entry]\nType=Application\nName=F\nExec=firefox %u\n");
        const QByteArray before = "[Default Applications]\ntext/html=firefox.desktop;\n"
                                  "application/xhtml+xml=firefox.desktop;\nimage/png=viewer.desktop;\n";
        put(QStringLiteral(".config/mimeapps.list"), before);
        ShellIntegration shell(m_exe);
        QVERIFY(!shell.read()[ShellIntegration::DefaultEditor]);
        // Before the change, the user's own mimeapps.list decides the default.
        QCOMPARE(ShellIntegration::defaultApplication(QStringLiteral("text/html")), QStringLiteral("firefox.desktop"));

        // Both HTML types are taken over, as the next two checks show.
        shell.apply({}, with({ShellIntegration::DefaultEditor}));
        QCOMPARE(ShellIntegration::defaultApplication(QStringLiteral("text/html")), QStringLiteral("tessamark.desktop"));
        QCOMPARE(ShellIntegration::defaultApplication(QStringLiteral("application/xhtml+xml")),
                 QStringLiteral("tessamark.desktop"));
        // The earlier choices that apply recorded; the test only carries this value over to
        // another instance.
        const QString remembered = shell.remembered();

        // The remembered choice survives the program's restart through its settings.
        ShellIntegration later(m_exe);
        // A new instance knows the earlier choice only once it is given the remembered value.
        later.setRemembered(remembered);
        QVERIFY(later.read()[ShellIntegration::DefaultEditor]);
        later.apply(with({ShellIntegration::DefaultEditor}), {});
        // Restoring gives back the file byte for byte, including the unrelated image/png line and
        // the original order.
        QCOMPARE(TestFiles::readAll(home(QStringLiteral(".config/mimeapps.list"))), before);
        // After the restore, the remembered value is cleared.
        QVERIFY(later.remembered().isEmpty());

        // Nothing remembered: only the program's own line goes.
        ShellIntegration fresh(m_exe);
        // This instance remembers firefox, but the next one is never given that value.
        fresh.apply({}, with({ShellIntegration::DefaultEditor}));
        ShellIntegration forgetful(m_exe);
        forgetful.apply(with({ShellIntegration::DefaultEditor}), {});
        // Without a remembered choice, removing the program's line leaves no default for HTML.
        QCOMPARE(ShellIntegration::defaultApplication(QStringLiteral("text/html")), QString());
    }

    // Desktop tools read the association where the program wrote it.
    void xdgMimeSeesTheDefault()
    {
        const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
        if (xdgMime.isEmpty())
            QSKIP("xdg-mime is not installed");
        // xdg-mime reads the same XDG_CONFIG_HOME that init pointed into the temporary home.
        ShellIntegration(m_exe).apply({}, with({ShellIntegration::DefaultEditor}));
        QProcess p;
        p.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/html")});
        QVERIFY(p.waitForFinished());
        // Trimming drops the line break that xdg-mime prints after the id.
        QCOMPARE(p.readAll().trimmed(), QByteArray("tessamark.desktop"));
    }

    // Opening the page twice, or clearing a box that was clear, writes nothing.
    void unchangedBoxesWriteNothing()
    {
        // Another program is the default, so the default-editor box reads as off.
        put(QStringLiteral(".config/mimeapps.list"), "[Default Applications]\ntext/html=other.desktop;\n");
        QDir().mkpath(home(QStringLiteral(".local/share/nautilus/scripts")));
        ShellIntegration shell(m_exe);
        shell.apply({}, with({ShellIntegration::Desktop, ShellIntegration::SendTo}));
        // Taken after setup, so that any later write to any file changes this snapshot.
        const auto files = snapshot(m_home->path());
        const ShellIntegration::State state = shell.read();
        QVERIFY(!state[ShellIntegration::DefaultEditor]);
        // Applying a state over itself must also report no errors.
        QCOMPARE(shell.apply(state, state), QStringList());
        ShellIntegration::State cleared = state;
        cleared[ShellIntegration::DefaultEditor] = false;
        // This box was already off, so clearing it changes nothing.
        shell.apply(state, cleared);
        QCOMPARE(snapshot(m_home->path()), files);
    }

    // Out of the menu is out of the menu even when the package installed the entry; the
    // associations keep working through the hidden copy.
    void startMenuOffHidesTheSystemEntry()
    {
        // The entry in the system data folder is what makes the start-menu box read as on before
        // anything is written.
        put(QStringLiteral("usr/share/applications/tessamark.desktop"),
            DesktopEntry::programEntry(QStringLiteral("tessamark")).toUtf8());
        ShellIntegration shell(m_exe);
        QVERIFY(shell.read()[ShellIntegration::StartMenu]);
        // One apply turns the start-menu box off and the context-menu box on.
        shell.apply(with({ShellIntegration::StartMenu}), with({ShellIntegration::ContextVerb}));
        const ShellIntegration::State now = ShellIntegration(m_exe).read();
        QVERIFY(!now[ShellIntegration::StartMenu]);
        QVERIFY(now[ShellIntegration::ContextVerb]);
        // The system file remains in place, yet the box reads as off.
        QVERIFY(QFileInfo::exists(home(QStringLiteral("usr/share/applications/tessamark.desktop"))));

        // Turning the box back on must make read report it on again.
        shell.apply(now, with({ShellIntegration::StartMenu, ShellIntegration::ContextVerb}));
        QVERIFY(ShellIntegration(m_exe).read()[ShellIntegration::StartMenu]);
    }

    // A box that cannot be applied is still reported, and the others are applied.
    void failuresAreReturnedAndOthersApplied()
    {
        // A regular file takes the place where the configuration folder would be created, so
        // nothing can be written beneath it.
        put(QStringLiteral("blocked"), "a file where the configuration folder should be");
        qputenv("XDG_CONFIG_HOME", home(QStringLiteral("blocked")).toUtf8());
        ShellIntegration shell(m_exe);
        const QStringList errors =
            shell.apply({}, with({ShellIntegration::DefaultEditor, ShellIntegration::StartMenu}));
        // Only the default-editor box fails; the start-menu box writes under XDG_DATA_HOME and
        // succeeds.
        QCOMPARE(errors.size(), 1);
        // The message must name the file it could not write, and QVERIFY2 prints it if the check
        // fails.
        QVERIFY2(errors.first().contains(QStringLiteral("mimeapps.list")), qPrintable(errors.first()));
        const ShellIntegration::State now = shell.read();
        QVERIFY(!now[ShellIntegration::DefaultEditor]);
        QVERIFY(now[ShellIntegration::StartMenu]);
    }

    void pageShowsStateAndAppliesChangedBoxes()
    {
        // No file manager installed, and none has made its folders.
        qputenv("PATH", home(QStringLiteral("bin")).toUtf8());
        // The desktop box is turned on before the page opens, so the page must show it checked.
        ShellIntegration(m_exe).apply({}, with({ShellIntegration::Desktop}));
        IntegrationPage page(m_exe);
        QVERIFY(page.box(ShellIntegration::Desktop)->isChecked());
        QVERIFY(!page.box(ShellIntegration::StartMenu)->isChecked());
        // Each unavailable box is disabled and carries a tooltip.
        for (Box b : {ShellIntegration::ViewSource, ShellIntegration::Programs, ShellIntegration::SendTo}) {
            QVERIFY(!page.box(b)->isEnabled());
            QVERIFY(!page.box(b)->toolTip().isEmpty());
        }
        // The label is compared exactly, including its double blank.
        QCOMPARE(page.box(ShellIntegration::Programs)->text(), QStringLiteral("Добавить  Программы"));

        // Someone else removes the desktop launcher while the page is open: the page only applies
        // what the user changed, so it does not put the launcher back.
        QFile::remove(ShellIntegration::desktopEntry());
        page.box(ShellIntegration::StartMenu)->setChecked(true);
        // Applying the page reports no errors.
        QCOMPARE(page.apply(), QStringList());
        const ShellIntegration::State now = ShellIntegration(m_exe).read();
        QVERIFY(now[ShellIntegration::StartMenu]);
        QVERIFY(!now[ShellIntegration::Desktop]);
    }

    void iconInstallsEverySize()
    {
        QVERIFY(!ProgramIcon::icon().isNull());
        // install receives the hicolor root and returns true on success.
        QVERIFY(ProgramIcon::install(home(QStringLiteral("icons/hicolor"))));
        for (int size : ProgramIcon::sizes()) {
            // Each size gets a PNG under NxN/apps, and its image must be exactly size by size.
            const QImage image(home(QStringLiteral("icons/hicolor/%1x%1/apps/tessamark.png").arg(size)));
            QCOMPARE(image.size(), QSize(size, size));
        }
        // The scalable SVG is checked only for being non-empty.
        QVERIFY(QFileInfo(home(QStringLiteral("icons/hicolor/scalable/apps/tessamark.svg"))).size() > 0);
    }
};

// Unlike the transform tests, this main creates an application object, which the page's widgets
// need.
QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
