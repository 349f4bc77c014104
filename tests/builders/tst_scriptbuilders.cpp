/*
 * Exercises the script builders against exact expected strings. JSWindow assembles a window.open()
 * call and keeps its options in a SettingsStore, ScriptMarkup writes script blocks, a movie object
 * and comments, and CommentLines wraps the selected lines of a SourceEditor in a comment. Beyond
 * the markup, the tests check where reading stored options stops and how undo groups the change.
 */
#include "CommentLines.h"
#include "JSWindow.h"
#include "ScriptMarkup.h"
#include "SettingsStore.h"
#include "SourceEditor.h"

#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(JSWindowOptions)
Q_DECLARE_METATYPE(ScriptMarkup::BlockOptions)

// The window.open() call, the script block, the movie object, the typed comment and commenting
// out lines.
class TestScriptBuilders : public QObject
{
    Q_OBJECT

private slots:
    void windowOpen_data()
    {
        QTest::addColumn<JSWindowOptions>("options");
        QTest::addColumn<QString>("expected");
        // Untouched options give width and height 300, top and left 0 and the toolbar on; the
        // empty name is written as null, not as an empty string.
        JSWindowOptions initial;
        initial.url = QStringLiteral("a.html");
        QTest::newRow("initial values")
            << initial << "window.open(\"a.html\", null, \"width=300,height=300,top=0,left=0,toolbar\")";
        JSWindowOptions bare = initial;
        bare.name = QStringLiteral("w");
        // A position of -1 leaves its key out, and with no features only the size remains.
        bare.top = bare.left = -1;
        bare.toolBar = false;
        QTest::newRow("no position, no features")
            << bare << "window.open(\"a.html\", \"w\", \"width=300,height=300\")";
        JSWindowOptions all = bare;
        // A name of blanks also becomes null, and top 5 with left still -1 gives top alone;
        // features follow a fixed order, not the order in which they were set.
        all.name = QStringLiteral("  ");
        all.top = 5;
        all.toolBar = all.menuBar = all.statusBar = all.directories = all.scrollBars = all.resizable =
            all.location = all.fullScreen = true;
        QTest::newRow("blank name, top only, every feature in order")
            << all
            << "window.open(\"a.html\", null, "
               "\"width=300,height=300,top=5,toolbar,menubar,status,directories,"
               "scrollbars,resizable,location,fullscreen\")";
        JSWindowOptions hostile = bare;
        // Quotes and backslashes gain a backslash, and "</" becomes "<\/" so neither literal can
        // close the surrounding script element.
        hostile.url = QStringLiteral("a\".html\\</script>");
        hostile.name = QStringLiteral("x\"y");
        QTest::newRow("quotes cannot end the literals")
            << hostile << "window.open(\"a\\\".html\\\\<\\/script>\", \"x\\\"y\", \"width=300,height=300\")";
    }
    void windowOpen()
    {
        QFETCH(JSWindowOptions, options);
        QFETCH(QString, expected);
        QCOMPARE(JSWindow::build(options), expected);
    }

    // The remember option is always read, the rest only when it is on; reading stops at the first
    // missing value and the rest keep their defaults.
    void windowOpenStoredOptions()
    {
        QTemporaryDir dir;
        SettingsStore settings(dir.filePath(QStringLiteral("s.ini")));
        JSWindowOptions changed;
        changed.name = QStringLiteral("w");
        changed.url = QStringLiteral("b.html");
        changed.menuBar = true;
        changed.width = 640;
        changed.left = -1;
        JSWindow::write(settings, changed);
        // With the remember option off, nothing written comes back: the options read build the
        // same call as fresh defaults.
        QCOMPARE(JSWindow::build(JSWindow::read(settings)), JSWindow::build(JSWindowOptions()));

        changed.saveOptions = true;
        JSWindow::write(settings, changed);
        QCOMPARE(settings.readStored(QStringLiteral("JSWidth"))->toString(), QStringLiteral("640"));
        QCOMPARE(JSWindow::build(JSWindow::read(settings)), JSWindow::build(changed));

        // "maybe" is not a boolean, so reading stops at the directories flag: the menu bar, read
        // before it, keeps its stored value, while width and left, read after it, stay at their
        // defaults.
        settings.writeStored(QStringLiteral("JSDir"), QStringLiteral("maybe"));
        const JSWindowOptions partly = JSWindow::read(settings);
        QCOMPARE(partly.menuBar, true);
        QCOMPARE(partly.width, JSWindowOptions().width);
        QCOMPARE(partly.left, JSWindowOptions().left);
    }

    void scriptBlock_data()
    {
        QTest::addColumn<ScriptMarkup::BlockOptions>("options");
        QTest::addColumn<QString>("expected");
        // VBScript gets type text/vbscript; a src gives an empty element with no comment wrapper
        // inside.
        QTest::newRow("VBScript file")
            << ScriptMarkup::BlockOptions{"VBScript", "a.vbs", {}, {}}
            << "<script language=\"VBScript\" type=\"text/vbscript\" src=\"a.vbs\"></script>";
        // Any other language, here JavaScript1.2, gets text/javascript; an inline block is wrapped
        // in <!-- and //--> on lines of their own even when empty, every line ending in CRLF.
        QTest::newRow("empty inline block") << ScriptMarkup::BlockOptions{"JavaScript1.2", {}, {}, {}}
                                            << "<script language=\"JavaScript1.2\" "
                                               "type=\"text/javascript\">\r\n<!--\r\n\r\n//-->\r\n</script>";
        // Line feeds in the content and in the no-script text become CRLF; the noscript element
        // follows only when its text is given.
        QTest::newRow("content and no-script text on several lines")
            << ScriptMarkup::BlockOptions{"JavaScript", {}, "a();\nb();", "x\ny"}
            << "<script language=\"JavaScript\" "
               "type=\"text/javascript\">\r\n<!--\r\na();\r\nb();\r\n//-->\r\n"
               "</script>\r\n<noscript>\r\nx\r\ny\r\n</noscript>";
        QTest::newRow("file with no-script text")
            << ScriptMarkup::BlockOptions{"JavaScript", "a.js", {}, "off"}
            << "<script language=\"JavaScript\" type=\"text/javascript\" "
               "src=\"a.js\"></script>\r\n<noscript>\r\n"
               "off\r\n</noscript>";
    }
    void scriptBlock()
    {
        QFETCH(ScriptMarkup::BlockOptions, options);
        QFETCH(QString, expected);
        QCOMPARE(ScriptMarkup::block(options), expected);
    }

    void flashAndComment()
    {
        const QString flash = ScriptMarkup::flashObject(QStringLiteral("intro.swf"));
        // Only the start, a middle stretch and the end are compared, so the download URLs in
        // between are not pinned down.
        QVERIFY(flash.startsWith(QStringLiteral(
            "<object classid=\"clsid:d27cdb6e-ae6d-11cf-96b8-444553540000\" codebase=\"http://")));
        QVERIFY(flash.contains(QStringLiteral("swflash.cab#4,0,0,0\" width=\"100%\" height=\"100%\">\r\n  "
                                              "<param name=\"src\" value=\"intro.swf\">"
                                              "\r\n  <embed src=\"intro.swf\" pluginspage=\"http://")));
        QVERIFY(flash.endsWith(QStringLiteral("\" type=\"application/x-shockwave-flash\" width=\"100%\" "
                                              "height=\"100%\"></embed>\r\n</object>")));
        QCOMPARE(ScriptMarkup::comment(QStringLiteral("a\nb")), QStringLiteral("<!-- a\r\nb -->"));
        // An empty comment still keeps one blank on each side of its text.
        QCOMPARE(ScriptMarkup::comment({}), QStringLiteral("<!--  -->"));
    }

    // Text, selection (start, length) → text; the selection keeps its start and length.
    void commentOut_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("expected");
        const QString text = QStringLiteral("one\ntwo\nthree");
        QTest::newRow("caret on a line") << 5 << 0 << "one\n<!-- two -->\nthree";
        QTest::newRow("selection inside one line") << 0 << 2 << "<!-- one -->\ntwo\nthree";
        QTest::newRow("several lines") << 1 << 10 << "<!-- one\ntwo\nthree -->";
        // The text is 13 units long and "one\n" takes 4, so a selection from 0 to 4 ends at the
        // start of "two" and still takes that line in.
        QTest::newRow("end at the next line's start counts that line")
            << 0 << 4 << "<!-- one\ntwo -->\nthree";
        QTest::newRow("caret at the very end") << 13 << 0 << "one\ntwo\n<!-- three -->";
    }
    void commentOut()
    {
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, expected);
        SourceEditor editor;
        editor.setText(QStringLiteral("one\ntwo\nthree"));
        editor.setSelection(start, length);
        CommentLines::commentOut(editor);
        QCOMPARE(editor.text(), expected);
        // The selection keeps its start and length after the markup goes in, and the whole change
        // is one template step that a single undo reverses.
        QCOMPARE(editor.selStart(), start);
        QCOMPARE(editor.selLength(), length);
        QCOMPARE(editor.nextUndoKind(), int(SourceEditor::UndoTemplate));
        editor.undo();
        QCOMPARE(editor.text(), QStringLiteral("one\ntwo\nthree"));
    }
};

QTEST_MAIN(TestScriptBuilders)
#include "tst_scriptbuilders.moc"
