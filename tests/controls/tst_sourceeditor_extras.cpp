/*
 * Qt Test suite for the highlighter files and the editor features built on them. It covers
 * template (.tpl) and attribute (.atr) files on their own and through HighlighterSet's per-slot
 * save and load, code-template expansion in SourceEditor, RTF, HTML and PDF export, and key
 * assignment in EditorOptionsDialog. Most tests create their own set, editor and QTemporaryDir, so
 * no state is shared between slots. The helpers in the anonymous namespace pull checkable values
 * out of exported RTF, HTML or PDF bytes. Data-driven tests pair a `_data` slot, which adds rows,
 * with a slot that fetches each row.
 */
#include "EditorOptionsDialog.h"
#include "HighlighterSet.h"
#include "Prompter.h"
#include "ScriptedPrompter.h"
#include "SourceEditor.h"

#include <Qsci/qscicommandset.h>
#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

using KeyBinding = EditorOptionsDialog::KeyBinding;

// An empty array comes back both for an empty file and for one that cannot be opened, so a
// comparison against expected content fails instead of crashing.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Succeeds only when the open works and every byte is written. A short write counts as failure.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The text a highlighted-HTML export shows: the inside of <pre>, tags removed, entities resolved.
QString shownText(const QString &html)
{
    // The start is one past the '>' that closes the opening pre tag, so attributes on it are
    // skipped. For example, "<pre style=x>ab</pre>" yields "ab".
    const qsizetype open = html.indexOf(QLatin1String("<pre"));
    const qsizetype start = html.indexOf(u'>', open) + 1;
    QString body = html.mid(start, html.indexOf(QLatin1String("</pre>")) - start);
    // Tags are stripped before entities are decoded, so escaped source text such as "&lt;i&gt;" is
    // not mistaken for a tag and removed.
    body.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    body.replace(QLatin1String("&lt;"), QLatin1String("<"));
    body.replace(QLatin1String("&gt;"), QLatin1String(">"));
    body.replace(QLatin1String("&quot;"), QLatin1String("\""));
    // "&amp;" is decoded last. Decoding it first would turn an exported "&amp;lt;" into "&lt;" and
    // then into "<", while the source text was "&lt;".
    body.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return body;
}

// 1-based index of a colour in an RTF colour table, 0 when absent.
int rtfColorIndex(const QByteArray &rtf, const QColor &color)
{
    // 11 is the length of "{\colortbl;", so parsing starts after the empty first entry. After the
    // split, the first real colour is at index 0, and +1 gives RTF's 1-based \cf number. A missing
    // colour gives -1 + 1 = 0.
    const qsizetype start = rtf.indexOf("{\\colortbl;") + 11;
    const QList<QByteArray> entries = rtf.mid(start, rtf.indexOf('}', start) - start).split(';');
    // The wanted entry has the form "\red16\green32\blue48" for QColor(0x10, 0x20, 0x30), which
    // matches a colour-table entry without its ';'.
    const QByteArray wanted = QStringLiteral("\\red%1\\green%2\\blue%3")
                                  .arg(color.red())
                                  .arg(color.green())
                                  .arg(color.blue())
                                  .toLatin1();
    return int(entries.indexOf(wanted)) + 1;
}

int pdfPages(const QByteArray &pdf)
{
    // fromLatin1 maps each byte to one character, so binary streams do not break the search.
    // Requiring a character other than 's' after "/Page" counts page objects but not the "/Pages"
    // tree node.
    return int(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

// Returns the index of the first binding for the command, or -1 when there is none. Callers assert
// the row is non-negative before using it.
int keyRow(const QList<KeyBinding> &keys, QsciCommand::Command command)
{
    for (int i = 0; i < keys.size(); ++i)
        if (keys[i].command == command)
            return i;
    return -1;
}

void pressKey(QWidget *widget, int key)
{
    // QTest::keyClick takes key and modifiers separately, so the combined code is split. For
    // example, Ctrl+Alt+K gives mods = Ctrl|Alt and the key Qt::Key_K.
    const int mods = key & int(Qt::KeyboardModifierMask);
    QTest::keyClick(widget, Qt::Key(key & ~mods), Qt::KeyboardModifiers(mods));
}


} // namespace

// Private slots are run by QtTest, each after its `_data` slot where one exists. Each slot asserts
// one behaviour of the highlighter files, export, printing or key bindings.
class TestSourceEditorExtras : public QObject
{
    Q_OBJECT

private slots:
    void templatesRoundTrip();
    void attributesRoundTrip();
    void malformedTemplates_data();
    void malformedTemplates();
    void malformedAttributes();
    void setSaveAndLoad();
    void unreadFilesSurviveSaving();
    void defaultTemplatesAreExpandable();
    void templateExpansion();

    void rtfEscapes_data();
    void rtfEscapes();
    void rtfCarriesStyleColour();
    void htmlExport();
    void htmlExportKeepsLargeText();
    void exportToFiles();

    void printToPdf();

    void optionsApply();
    void assignKey_data();
    void assignKey();
    void swappedKeysBothWork();
    void dialogKeyCapture();
    void keysReachEveryEditorAndSurviveARestart();
};

// Saves four awkward templates and loads them into an object that already holds a template named
// "old". Equality afterwards shows that loading replaces the list instead of appending, and that
// Cyrillic text, empty fields, surrounding spaces and blank-line bodies all survive.
void TestSourceEditorExtras::templatesRoundTrip()
{
    QTemporaryDir dir;
    HighlighterData written;
    written.name = QStringLiteral("HTMLParser");
    written.templates = {
        {QStringLiteral("таблица"), QStringLiteral("Таблица с рамкой"),
         QStringLiteral("<table>\n  <tr><td>|</td></tr>\n</table>")},
        {QStringLiteral("empty"), QString(), QString()},
        {QStringLiteral("blank"), QStringLiteral(" spaced "), QStringLiteral("\n\n")},
        // Lines that look like the file's own syntax stay body text.
        {QStringLiteral("tricky"), QStringLiteral("a=b; c"), QStringLiteral("[template]\nname=x\n; not a comment\n")},
    };
    const QString path = dir.filePath(QStringLiteral("t.tpl"));
    QVERIFY(written.saveTemplates(path));

    HighlighterData read;
    // This entry must be gone after loading. If it survived, the comparison with the written list
    // would fail.
    read.templates = {{QStringLiteral("old"), QString(), QString()}};
    QString error;
    QVERIFY2(read.loadTemplates(path, &error), qPrintable(error));
    QCOMPARE(read.templates, written.templates);
}

// Round-trips a font with a fractional point size and three styles, including index 255 and styles
// whose colours are default-constructed.
void TestSourceEditorExtras::attributesRoundTrip()
{
    QTemporaryDir dir;
    HighlighterData written;
    written.font = QFont(QStringLiteral("DejaVu Sans Mono"));
    written.font.setPointSizeF(11.5);
    // A default QColor is invalid. It must come back invalid rather than as black, so "no colour"
    // is kept distinct from an explicit colour.
    written.styles = {
        {0, {QColor(0x10, 0x20, 0x30), QColor(0xFF, 0xFF, 0xF0), false, false, false}},
        {1, {QColor(0x00, 0x00, 0x80), QColor(), true, true, true}},
        {255, {QColor(), QColor(0x01, 0x02, 0x03), false, true, false}},
    };
    const QString path = dir.filePath(QStringLiteral("a.atr"));
    QVERIFY(written.saveAttributes(path));

    HighlighterData read;
    QString error;
    QVERIFY2(read.loadAttributes(path, &error), qPrintable(error));
    QCOMPARE(read.font.family(), written.font.family());
    QCOMPARE(read.font.pointSizeF(), 11.5);
    QCOMPARE(read.styles, written.styles);
}

// Each row gives a file's bytes and the template names and bodies expected after loading. Every
// row is expected to fail overall while still keeping the well-formed templates.
void TestSourceEditorExtras::malformedTemplates_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("bodies");

    // Fields that come before the first [template] header belong to no template and are dropped.
    QTest::newRow("field before any template")
        << QByteArray("name=lost\nbody=lost\n[template]\nname=a\nbody=A|\n") << QStringList{"a"} << QStringList{"A|"};
    QTest::newRow("unknown key and no equals sign")
        << QByteArray("[template]\nname=a\ncolour=red\njust words\nbody=x\n") << QStringList{"a"} << QStringList{"x"};
    QTest::newRow("template without a name is dropped")
        << QByteArray("[template]\nbody=orphan\n[template]\nname=b\nbody=y\n") << QStringList{"b"} << QStringList{"y"};
    // sizeof junk - 1 drops only the terminator and keeps the embedded NUL bytes, which a C-string
    // constructor would stop at. The expected body shows that the template after the junk is still
    // read normally.
    static const char junk[] = "\x00\xff\xfe=\x01\n[template]\nname=c\nbody=\xd0\x96|\n";
    QTest::newRow("binary junk") << QByteArray(junk, sizeof junk - 1) << QStringList{"c"}
        << QStringList{QStringLiteral("Ж|")};
}

void TestSourceEditorExtras::malformedTemplates()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, names);
    QFETCH(QStringList, bodies);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("m.tpl"));
    QVERIFY(writeAll(path, file));

    HighlighterData d;
    QString error;
    // A failed load still leaves what was parsed in d.templates. The return value and the partial
    // result are independent, and the error text must name the file.
    QVERIFY(!d.loadTemplates(path, &error));
    QVERIFY(error.contains(QStringLiteral("m.tpl")));
    QStringList gotNames, gotBodies;
    for (const CodeTemplate &t : d.templates) {
        gotNames << t.name;
        gotBodies << t.body;
    }
    QCOMPARE(gotNames, names);
    QCOMPARE(gotBodies, bodies);
}

// The file mixes a byte-order mark, CRLF line ends, a comment, invalid sizes, style lines with
// out-of-range indexes, bad colours, an unknown flag letter, missing fields and a stray line. Only
// the valid parts may take effect.
void TestSourceEditorExtras::malformedAttributes()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("m.atr"));
    QVERIFY(writeAll(path, "\xef\xbb\xbf; comment\r\n"
                           "font=Courier\r\n"
                           "size=abc\r\n"
                           "size=0\r\n"
                           "style=5,#102030,,bi\r\n"
                           "style=999,#000000,,b\r\n"
                           "style=6,red,,\r\n"
                           "style=7,#00000,,\r\n"
                           "style=8,#000000,,x\r\n"
                           "style=9,#000000\r\n"
                           "nonsense\r\n"));
    HighlighterData d;
    d.font = QFont(QStringLiteral("Monospace"));
    d.font.setPointSize(13);
    // Style 7 is preloaded so the test can show that the broken "style=7" line (a five-digit
    // colour) leaves the existing entry alone instead of erasing it.
    const StyleAttributes kept{QColor(Qt::red), QColor(), true, false, false};
    d.styles.insert(7, kept);

    QString error;
    // Expected result: the font family is taken. The size stays 13 because both "abc" and "0" are
    // rejected. Only style 5 is added, with the two flags its letters "bi" set and its empty
    // background left invalid. Index 999 and the lines for 6, 8 and 9 are ignored.
    QVERIFY(!d.loadAttributes(path, &error));
    QCOMPARE(d.font.family(), QStringLiteral("Courier"));
    QCOMPARE(d.font.pointSize(), 13);
    QCOMPARE(d.styles.keys(), (QList<int>{5, 7}));
    QCOMPARE(d.styles[5], (StyleAttributes{QColor(0x10, 0x20, 0x30), QColor(), true, true, false}));
    QCOMPARE(d.styles[7], kept);
}

// Saving writes one .tpl and one .atr file per named slot file. Loading emits changed exactly once
// for the whole folder, not once per file.
void TestSourceEditorExtras::setSaveAndLoad()
{
    QTemporaryDir dir;
    HighlighterSet original;
    original.data(SourceEditor::SlotCss).templates = {{QStringLiteral("x"), QStringLiteral("икс"), QStringLiteral("x|y")}};
    original.data(SourceEditor::SlotJavaScript).styles[5].foreground = QColor(0x12, 0x34, 0x56);
    QVERIFY(original.save(dir.path()));
    for (const char *name : {"HTMLParser", "CSSParser", "JAVAParser"})
        for (const char *ext : {".tpl", ".atr"})
            QVERIFY(QFile::exists(dir.filePath(QLatin1String(name) + QLatin1String(ext))));

    HighlighterSet loaded;
    QSignalSpy changed(&loaded, &HighlighterSet::changed);
    QVERIFY(loaded.load(dir.path()));
    QCOMPARE(changed.count(), 1);
    // Slots are numbered from 1 to SlotCount inclusive, which is also how data() and defaults()
    // are indexed here.
    for (int slot = 1; slot <= HighlighterSet::SlotCount; ++slot) {
        QCOMPARE(loaded.data(slot).templates, original.data(slot).templates);
        QCOMPARE(loaded.data(slot).styles, original.data(slot).styles);
    }

    // A folder without the files keeps the defaults.
    QTemporaryDir empty;
    HighlighterSet untouched;
    // A missing file is not an error: load returns true and the slot keeps its defaults.
    QVERIFY(untouched.load(empty.path()));
    QCOMPARE(untouched.data(1).templates, HighlighterSet::defaults(1).templates);

    // A broken file is reported; the other slots and files are still read.
    QVERIFY(writeAll(dir.filePath(QStringLiteral("HTMLParser.tpl")), "garbage\n"));
    HighlighterSet partly;
    QString error;
    // Only the HTML template file is broken. Load reports failure and names that file, but the CSS
    // slot is still read from its own file.
    QVERIFY(!partly.load(dir.path(), &error));
    QVERIFY(error.contains(QStringLiteral("HTMLParser.tpl")));
    // The broken file still replaces slot 1's default templates with what could be parsed from it,
    // which here is nothing.
    QVERIFY(partly.data(1).templates.isEmpty());
    QCOMPARE(partly.data(SourceEditor::SlotCss).templates, original.data(SourceEditor::SlotCss).templates);
}

// A file that could not be read whole is not replaced by what was made of it; a change the user
// made since is saved all the same.
void TestSourceEditorExtras::unreadFilesSurviveSaving()
{
    // Files that failed to load are recorded, and a later save must not overwrite them with the
    // little that was parsed. Files that were read or were missing are written as usual.
    QTemporaryDir dir;
    const QString tpl = dir.filePath(QStringLiteral("HTMLParser.tpl"));
    const QString atr = dir.filePath(QStringLiteral("CSSParser.atr"));
    const QByteArray garbage = "\xff\xfe binary or foreign\n";
    QVERIFY(writeAll(tpl, garbage));
    QVERIFY(writeAll(atr, "font=Mono\nstyle=nonsense\n"));
    // A pipe would keep the reading waiting for a writer.
    const QString pipe = dir.filePath(QStringLiteral("JAVAParser.tpl"));
    // mkfifo creates a named pipe in place of a slot file. The test only completes if loading gets
    // past it without waiting, and the pipe must then be listed as unread.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    HighlighterSet set;
    QVERIFY(!set.load(dir.path()));
    // The unread list keeps the order in which the slot files are visited.
    QCOMPARE(set.unreadFiles(), (QStringList{"HTMLParser.tpl", "CSSParser.atr", "JAVAParser.tpl"}));
    QVERIFY(set.save(dir.path()));
    QCOMPARE(readAll(tpl), garbage);
    QCOMPARE(readAll(atr), QByteArray("font=Mono\nstyle=nonsense\n"));
    // After saving, the path still exists but is not a regular file, so the save did not replace
    // the pipe.
    QVERIFY(QFileInfo(pipe).isFile() == false && QFileInfo::exists(pipe));
    // The files that were read, or missing, are written.
    for (const char *name : {"HTMLParser.atr", "CSSParser.tpl", "JAVAParser.atr"})
        QVERIFY2(QFile::exists(dir.filePath(QLatin1String(name))), name);

    // Editing slot 1's templates after the load means the next save writes HTMLParser.tpl even
    // though it was unread. CSSParser.atr stays untouched because nothing changed in that slot.
    set.data(1).templates.append({QStringLiteral("p"), QStringLiteral("Абзац"), QStringLiteral("<p>|</p>")});
    QVERIFY(set.save(dir.path()));
    HighlighterData again;
    // The error pointer is left out here, which shows that loadTemplates can be called without it.
    QVERIFY(again.loadTemplates(tpl));
    QCOMPARE(again.templates, set.data(1).templates);
    QCOMPARE(readAll(atr), QByteArray("font=Mono\nstyle=nonsense\n"));
}

// Every slot's defaults must have templates and styles. Template names must be one run of word
// characters, unique when case is ignored, and each body must hold exactly one '|', the caret
// marker.
void TestSourceEditorExtras::defaultTemplatesAreExpandable()
{
    for (int slot = 1; slot <= HighlighterSet::SlotCount; ++slot) {
        const HighlighterData d = HighlighterSet::defaults(slot);
        QVERIFY(!d.templates.isEmpty());
        QVERIFY(!d.styles.isEmpty());
        QSet<QString> names;
        for (const CodeTemplate &t : d.templates) {
            QVERIFY2(QRegularExpression(QStringLiteral("^\\w+$")).match(t.name).hasMatch(), qPrintable(t.name));
            // Names are compared in lower case, because expansion matches ignoring case
            // (templateExpansion expands "ТБЛ" through "тбл"). Two names that differ only in case
            // would be ambiguous.
            QVERIFY2(!names.contains(t.name.toLower()), qPrintable(t.name));
            names.insert(t.name.toLower());
            QCOMPARE(t.body.count(u'|'), 1);
        }
    }
    QVERIFY(HighlighterSet::defaults(1).templates.size() >= 3);
}

void TestSourceEditorExtras::templateExpansion()
{
    QTemporaryDir dir;
    HighlighterData file;
    file.templates = {{QStringLiteral("тбл"), QStringLiteral("таблица"), QStringLiteral("<table>\n<td>|</td>\n</table>")}};
    QVERIFY(file.saveTemplates(dir.filePath(QStringLiteral("HTMLParser.tpl"))));
    HighlighterSet set;
    QVERIFY(set.load(dir.path()));

    SourceEditor editor;
    editor.setHighlighters(&set);
    editor.setText(QStringLiteral("abc\nxyz"));
    // Offset 7 is the end of "abc\nxyz", with the caret right after the word "xyz", which matches
    // no template.
    editor.setSelStart(7);
    QVERIFY(!editor.expandCodeTemplate());
    QCOMPARE(editor.text(), QStringLiteral("abc\nxyz"));

    editor.setText(QStringLiteral("abc\nТБЛ"));
    // Clearing undo first makes the expansion the only undo step, so a single undo() must bring
    // back the typed word.
    editor.clearUndo();
    editor.setSelStart(7);
    QVERIFY(editor.expandCodeTemplate());
    QCOMPARE(editor.text(), QStringLiteral("abc\n<table>\n<td></td>\n</table>"));
    // The caret lands where '|' was: "abc\n" is 4 characters, "<table>\n" adds 8 to make 12, and
    // "<td>" adds 4 to give 16. The '|' itself is removed from the inserted text.
    QCOMPARE(editor.selStart(), 16);
    QCOMPARE(editor.selLength(), 0);
    QCOMPARE(editor.nextUndoKind(), int(SourceEditor::UndoTemplate));
    editor.undo();
    QCOMPARE(editor.text(), QStringLiteral("abc\nТБЛ"));
}

void TestSourceEditorExtras::rtfEscapes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("backslash") << QStringLiteral("a\\b") << QByteArray("a\\\\b");
    QTest::newRow("braces") << QStringLiteral("{x}") << QByteArray("\\{x\\}");
    QTest::newRow("line break") << QStringLiteral("a\nb") << QByteArray("a\\par\nb");
    QTest::newRow("tab") << QStringLiteral("a\tb") << QByteArray("a\\tab b");
    QTest::newRow("cyrillic") << QStringLiteral("Пё") << QByteArray("\\u1055?\\u1105?");
    QTest::newRow("outside the BMP") << QStringLiteral("\U0001F600") << QByteArray("\\u-10179?\\u-8704?");
}

void TestSourceEditorExtras::rtfEscapes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    // Without a highlighter the text is black on white, so black must appear in the colour table.
    SourceEditor editor; // no highlighter: black on white
    editor.setText(text);
    const QByteArray rtf = editor.exportRtf();
    QVERIFY(rtf.startsWith("{\\rtf1"));
    QVERIFY2(rtf.contains(expected), rtf.constData());
    QVERIFY(rtfColorIndex(rtf, Qt::black) > 0);
    // Every byte is below 0x80, so the output is pure 7-bit text with all non-ASCII characters
    // escaped.
    for (char c : rtf)
        QVERIFY(uchar(c) < 0x80);
    // Groups balance and never close more than they opened.
    int depth = 0;
    // A backslash skips the next character, so escaped braces are not counted. Depth must never
    // drop below zero and must end at zero.
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\')
            ++i;
        else if (rtf[i] == '{')
            ++depth;
        else if (rtf[i] == '}')
            QVERIFY(--depth >= 0);
    }
    QCOMPARE(depth, 0);
}

void TestSourceEditorExtras::rtfCarriesStyleColour()
{
    HighlighterSet set;
    const QColor tagColour(0x12, 0x34, 0x56);
    // Setting the third field to true is expected to show up as \b in the tag's RTF group.
    set.data(SourceEditor::SlotHtml).styles[1] = {tagColour, QColor(), true, false, false}; // tags
    SourceEditor editor;
    editor.setHighlighters(&set);
    editor.setText(QStringLiteral("<b>x</b>"));
    const QByteArray rtf = editor.exportRtf();
    const int index = rtfColorIndex(rtf, tagColour);
    QVERIFY2(index > 0, rtf.constData());
    // The tag run must be its own group, "{\cfN\b <b>}", where N is the colour's 1-based index
    // found by rtfColorIndex.
    QVERIFY2(rtf.contains("{\\cf" + QByteArray::number(index) + "\\b <b>}"), rtf.constData());
}

void TestSourceEditorExtras::htmlExport()
{
    HighlighterSet set;
    SourceEditor editor;
    editor.setHighlighters(&set);
    editor.setActiveHighlighter(SourceEditor::SlotJavaScript);
    const QString text = QStringLiteral("if (a < b && c > d) {\n  s = \"<i>Привет</i>\";\n}");
    editor.setText(text);
    // The title argument contains '&' and '<', which must be escaped in the title element just
    // like the body text.
    const QString html = editor.exportHtml(QStringLiteral("A&B <c>"));

    QVERIFY(html.startsWith(QLatin1String("<!DOCTYPE html>")));
    QVERIFY(html.contains(QLatin1String("<meta charset=\"utf-8\">")));
    QVERIFY(html.contains(QLatin1String("<title>A&amp;B &lt;c&gt;</title>")));
    QVERIFY(html.contains(QLatin1String("&amp;&amp;")));
    // The string literal "<i>" in the source must be escaped. A raw tag in the output would be
    // rendered instead of shown.
    QVERIFY(!html.contains(QLatin1String("<i>")));
    const QString keyword = editor.scintilla()->lexer()->color(5).name(); // JavaScript keywords
    // The [^"]* part allows further style properties after the colour inside the same style
    // attribute.
    QVERIFY2(html.contains(QRegularExpression(QStringLiteral("<span style=\"color:%1[^\"]*\">if</span>").arg(keyword))),
             qPrintable(html));
    // Decoding the pre block must give back the exact source, which shows that every escape is
    // reversible.
    QCOMPARE(shownText(html), text);
}

void TestSourceEditorExtras::htmlExportKeepsLargeText()
{
    // Larger than the chunks the export reads, with multi-byte characters on every line.
    QString text;
    // 12000 lines are larger than the chunks the export reads. Multi-byte UTF-8 characters on
    // every line mean a chunk border can fall inside one. The literal "&amp;" in the source must
    // also survive as text.
    for (int i = 0; i < 12000; ++i)
        text += QStringLiteral("<p class=\"ж%1\">Привет &amp; мир</p>\n").arg(i);
    HighlighterSet set;
    SourceEditor editor;
    editor.setHighlighters(&set);
    editor.setText(text);
    QCOMPARE(shownText(editor.exportHtml()), text);
}

void TestSourceEditorExtras::exportToFiles()
{
    QTemporaryDir dir;
    HighlighterSet set;
    SourceEditor editor;
    editor.setHighlighters(&set);
    editor.setText(QStringLiteral("<p>Текст</p>"));

    const QString html = dir.filePath(QStringLiteral("page.html"));
    QVERIFY(editor.exportHtmlToFile(html));
    // The file version equals the in-memory export with the title "page", the file's base name,
    // encoded as UTF-8.
    QCOMPARE(readAll(html), editor.exportHtml(QStringLiteral("page")).toUtf8());
    const QString rtf = dir.filePath(QStringLiteral("page.rtf"));
    QVERIFY(editor.exportRtfToFile(rtf));
    QCOMPARE(readAll(rtf), editor.exportRtf());

    // A path inside a folder that does not exist cannot be written, so both exports must return
    // false.
    QVERIFY(!editor.exportHtmlToFile(dir.filePath(QStringLiteral("missing/page.html"))));
    QVERIFY(!editor.exportRtfToFile(dir.filePath(QStringLiteral("missing/page.rtf"))));
}

void TestSourceEditorExtras::printToPdf()
{
    QTemporaryDir dir;
    HighlighterSet set;
    SourceEditor editor;
    editor.setHighlighters(&set);
    QString text;
    for (int i = 1; i <= 300; ++i)
        text += QStringLiteral("<p>Строка %1</p>\n").arg(i);
    editor.setText(text);

    const QString all = dir.filePath(QStringLiteral("all.pdf"));
    QVERIFY(editor.printToPdf(all, false));
    const QByteArray allPdf = readAll(all);
    QVERIFY(allPdf.startsWith("%PDF"));
    // 300 lines must need more than one page. The page count is passed as the failure message so a
    // failure shows what was counted.
    QVERIFY2(pdfPages(allPdf) > 1, QByteArray::number(pdfPages(allPdf)).constData());

    // Lines 2 and 3; the selection ends at the start of line 4, which is not printed.
    editor.setSelection(editor.lineStartOffset(2), editor.lineStartOffset(4) - editor.lineStartOffset(2));
    const QString part = dir.filePath(QStringLiteral("part.pdf"));
    QVERIFY(editor.printToPdf(part, true));
    const QByteArray partPdf = readAll(part);
    QVERIFY(partPdf.startsWith("%PDF"));
    QCOMPARE(pdfPages(partPdf), 1);
    // Printing only the selection must give one page and a file smaller than the full print.
    QVERIFY(partPdf.size() < allPdf.size());

    // A path in a missing folder must make printing return false.
    QVERIFY(!editor.printToPdf(dir.filePath(QStringLiteral("missing/x.pdf")), false));
}

void TestSourceEditorExtras::optionsApply()
{
    HighlighterSet set;
    SourceEditor editor, other;
    editor.setHighlighters(&set);
    other.setHighlighters(&set);

    // read() gives a snapshot of the editor's settings and its highlighter data. After the fields
    // are changed, apply() pushes them to the editor, and the highlighter changes reach every
    // editor that shares the set.
    EditorOptionsDialog::Values v = EditorOptionsDialog::read(editor);
    QVERIFY(v.highlighter);
    QVERIFY(v.styleNames.contains(1));
    // The style names list exactly the styles the highlighter has, no more and no fewer.
    QCOMPARE(v.highlighter->styles.keys(), v.styleNames.keys());
    const bool wrap = editor.wordWrap();
    v.indentStep = 6;
    v.tabWidth = 3;
    v.wordWrap = !wrap;
    v.showAllChars = true;
    v.keepUndoOnSave = true;
    v.highlighter->styles[1].foreground = QColor(0xAB, 0xCD, 0xEF);
    v.highlighter->font.setPointSize(17);
    v.highlighter->templates.append({QStringLiteral("zz"), QString(), QStringLiteral("Z|")});
    // A template whose name is only spaces is added here, yet after apply the list grows by just
    // one. The blank-named template is expected to be dropped.
    v.highlighter->templates.append({QStringLiteral("  "), QString(), QStringLiteral("never")});
    // toCombined merges the modifiers and the key into one int, the form KeyBinding and assignKey
    // use.
    const int key = (Qt::CTRL | Qt::ALT | Qt::Key_K).toCombined();
    const int row = keyRow(v.keys, QsciCommand::LineDuplicate);
    QVERIFY(row >= 0);
    // An empty string from assignKey means the key was accepted. Any other string is the refusal
    // text.
    QCOMPARE(EditorOptionsDialog::assignKey(v.keys, row, false, key), QString());

    EditorOptionsDialog::apply(v, editor);
    QCOMPARE(editor.indentStep(), 6);
    QCOMPARE(editor.scintilla()->tabWidth(), 3);
    QCOMPARE(editor.wordWrap(), !wrap);
    QVERIFY(editor.showAllChars());
    QVERIFY(editor.keepUndoOnSave());
    QCOMPARE(set.data(1).templates.last().name, QStringLiteral("zz"));
    QCOMPARE(set.data(1).templates.size(), HighlighterSet::defaults(1).templates.size() + 1);
    // Every editor of the set shows the new colour.
    QCOMPARE(other.scintilla()->lexer()->color(1), QColor(0xAB, 0xCD, 0xEF));
    QCOMPARE(editor.scintilla()->lexer()->color(1), QColor(0xAB, 0xCD, 0xEF));
    QCOMPARE(other.scintilla()->lexer()->font(1).pointSize(), 17);

    editor.setText(QStringLiteral("line"));
    pressKey(editor.scintilla(), key);
    // The new binding reaches the editor: Ctrl+Alt+K runs LineDuplicate, which turns "line" into
    // two lines.
    QCOMPARE(editor.text(), QStringLiteral("line\nline"));
}

void TestSourceEditorExtras::assignKey_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("alternate");
    QTest::addColumn<int>("key");
    // A non-empty value is text the refusal message must contain, such as the clashing command's
    // description.
    QTest::addColumn<QString>("refusalMentions"); // empty: assigned

    const int ctrlA = (Qt::CTRL | Qt::Key_A).toCombined(), ctrlE = (Qt::CTRL | Qt::Key_E).toCombined(),
              ctrlK = (Qt::CTRL | Qt::Key_K).toCombined();
    QTest::newRow("free key") << 0 << false << ctrlK << QString();
    // Giving a command the key it already has is not a clash.
    QTest::newRow("own key again") << 0 << false << ctrlA << QString();
    // Key 0 clears the binding and is always accepted.
    QTest::newRow("clear") << 1 << true << 0 << QString();
    QTest::newRow("another command's key") << 1 << false << ctrlA << QStringLiteral("Select all");
    QTest::newRow("another command's alternate key") << 0 << true << ctrlE << QStringLiteral("Go to end");
    // A command's own primary key cannot also be its alternate key, so the refusal names the
    // command itself.
    QTest::newRow("own key as alternate") << 0 << true << ctrlA << QStringLiteral("Select all");
    // Row -1 means no command is selected, which is refused.
    QTest::newRow("no row") << -1 << false << ctrlK << QStringLiteral("Выберите");
}

void TestSourceEditorExtras::assignKey()
{
    QFETCH(int, row);
    QFETCH(bool, alternate);
    QFETCH(int, key);
    QFETCH(QString, refusalMentions);
    QList<KeyBinding> keys = {
        {QsciCommand::SelectAll, QStringLiteral("Select all"), (Qt::CTRL | Qt::Key_A).toCombined(), 0},
        {QsciCommand::DocumentEnd, QStringLiteral("Go to end"), (Qt::CTRL | Qt::Key_End).toCombined(),
         (Qt::CTRL | Qt::Key_E).toCombined()},
    };
    // The copy lets a refusal be checked to leave every binding exactly as it was.
    const QList<KeyBinding> before = keys;
    const QString refusal = EditorOptionsDialog::assignKey(keys, row, alternate, key);
    if (refusalMentions.isEmpty()) {
        QCOMPARE(refusal, QString());
        QCOMPARE(alternate ? keys[row].alternateKey : keys[row].key, key);
    } else {
        QVERIFY2(refusal.contains(refusalMentions), qPrintable(refusal));
        QCOMPARE(keys, before);
    }
}

// To swap two commands' keys, the first key must be cleared before it is moved, because a direct
// swap would be refused as a clash. After apply, keyA must go to the end and keyB must select all,
// so neither old binding shadows a new one.
void TestSourceEditorExtras::swappedKeysBothWork()
{
    SourceEditor editor;
    EditorOptionsDialog::Values v = EditorOptionsDialog::read(editor);
    const int selectAll = keyRow(v.keys, QsciCommand::SelectAll);
    const int documentEnd = keyRow(v.keys, QsciCommand::DocumentEnd);
    const int keyA = v.keys[selectAll].key, keyB = v.keys[documentEnd].key;
    QVERIFY(keyA && keyB);
    QCOMPARE(EditorOptionsDialog::assignKey(v.keys, selectAll, false, 0), QString());
    QCOMPARE(EditorOptionsDialog::assignKey(v.keys, documentEnd, false, keyA), QString());
    QCOMPARE(EditorOptionsDialog::assignKey(v.keys, selectAll, false, keyB), QString());
    EditorOptionsDialog::apply(v, editor);

    editor.setText(QStringLiteral("one\ntwo"));
    editor.setSelStart(0);
    pressKey(editor.scintilla(), keyA);
    // "one\ntwo" is 7 characters, so DocumentEnd leaves the caret at 7 with nothing selected.
    QCOMPARE(editor.selStart(), 7);
    QCOMPARE(editor.selLength(), 0);
    editor.setSelStart(0);
    pressKey(editor.scintilla(), keyB);
    // Selecting all from offset 0 selects all 7 characters.
    QCOMPARE(editor.selLength(), 7);
}

void TestSourceEditorExtras::dialogKeyCapture()
{
    HighlighterSet set;
    SourceEditor editor;
    editor.setHighlighters(&set);
    ScriptedPrompter prompter;
    EditorOptionsDialog dialog(&editor, nullptr, &prompter);
    auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("keyTable"));
    auto *capture = dialog.findChild<QLineEdit *>(QStringLiteral("keyCapture"));
    QVERIFY(table && capture);

    const EditorOptionsDialog::Values start = EditorOptionsDialog::read(editor);
    const int row = keyRow(start.keys, QsciCommand::LineDuplicate);
    const int selectAllKey = start.keys[keyRow(start.keys, QsciCommand::SelectAll)].key;
    table->setCurrentCell(row, 0);

    // Pressing a key that belongs to another command makes the dialog ask the prompter once and
    // leaves the row's binding unchanged.
    pressKey(capture, selectAllKey);
    QCOMPARE(prompter.questions.size(), 1);
    QCOMPARE(dialog.values().keys[row].key, start.keys[row].key);

    // Ctrl+Alt+Tab is captured as a binding rather than moving focus. Because no other command
    // uses it, no question is asked.
    QTest::keyClick(capture, Qt::Key_Tab, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(prompter.questions.size(), 1);
    QCOMPARE(dialog.values().keys[row].key, (Qt::CTRL | Qt::ALT | Qt::Key_Tab).toCombined());
    // The table cell for the row must show the same text as the capture field.
    QCOMPARE(table->item(row, 1)->text(), capture->text());

    // Nothing reaches the editor until the values are applied.
    QCOMPARE(editor.scintilla()->standardCommands()->find(QsciCommand::LineDuplicate)->key(), start.keys[row].key);
}

void TestSourceEditorExtras::keysReachEveryEditorAndSurviveARestart()
{
    HighlighterSet set;
    SourceEditor first;
    first.setHighlighters(&set);
    // apply() stores the key assignments in the set. keysToText and keysFromText carry them across
    // a restart. A new editor using the re-read set must pick them up.
    EditorOptionsDialog::Values v = EditorOptionsDialog::read(first);
    const int selectAll = keyRow(v.keys, QsciCommand::SelectAll);
    const int keyA = v.keys[selectAll].key;
    QCOMPARE(EditorOptionsDialog::assignKey(v.keys, selectAll, false, 0), QString());
    EditorOptionsDialog::apply(v, first);
    HighlighterSet reread;
    // The equality on the next line shows that the leading "junk" and "1=2" entries add nothing
    // that survives parsing.
    reread.keysFromText(QStringLiteral("junk;1=2;") + set.keysToText());
    QCOMPARE(reread.keyAssignments, set.keyAssignments);
    SourceEditor later;
    later.setHighlighters(&reread);
    later.setText(QStringLiteral("one\ntwo"));
    later.setSelStart(0);
    pressKey(later.scintilla(), keyA);
    QCOMPARE(later.selLength(), 0); // the key no longer selects everything
}

// QTEST_MAIN creates the application object and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestSourceEditorExtras)
#include "tst_sourceeditor_extras.moc"
