/*
 * Checks TagCompletion, which reads the bytes before a caret in HTML text and reports what is
 * being typed there (a tag name, an attribute, an attribute value, a CSS property or value, or
 * nothing) along with the typed prefix. It then offers matching words from HTML and CSS lists and
 * builds the text to insert. Each data row marks the caret with "|". context() is checked on its
 * own, and its result then feeds words() and insertion() of a completion built by the helper
 * below.
 */
#include "IndentedTree.h"
#include "TagCompletion.h"

#include <QTest>

using Kind = TagCompletion::Kind;
Q_DECLARE_METATYPE(TagCompletion::Kind)

namespace {

// Builds a completion from tiny indented lists. In the HTML list, attribute lines sit one tab
// under their tag and allowed values sit two tabs under their attribute. "Global attributes" are
// merged into every tag's list, so "<table |" offers align, border, class and dir. In the CSS
// list, each bracketed name holds a property template and its values.
TagCompletion completion()
{
    TagCompletion c;
    c.setHtmlList(IndentedTree::read("<table>\n\tborder=\"\"\n\talign=\"\"\n\t\tleft\n\t\tright\n<td>\n\tnowrap\n<tbody>\n"
                                     "<input>\n\ttype=\"\"\n\t\ttext\n\t\tpassword\nGlobal attributes\n\tclass=\"\"\n\tdir=\"\"\n\t\tltr\n\t\trtl\n")
                      .nodes);
    c.setCssList(IndentedTree::read("<color>\n\tcolor: ;\n\tred\n<display>\n\tdisplay: ;\n\tblock\n\tinline\n\tnone\n<border>\n\tborder: ;\n")
                     .nodes);
    return c;
}

} // namespace

class TestTagCompletion : public QObject
{
    Q_OBJECT

private slots:
    // The caret stands where "|" is.
    void context_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QStringList>("words");
        // Expected words come sorted, and matching ignores case: "<TAB|" still yields "table",
        // while the prefix keeps the case as typed.
        QTest::addRow("tag name") << "<p>x</p><tab|" << Kind::TagName << "tab" << QStringList{"table"};
        QTest::addRow("tag name, upper case typed") << "<TAB|" << Kind::TagName << "TAB" << QStringList{"table"};
        QTest::addRow("just after <") << "<|" << Kind::TagName << "" << QStringList{"input", "table", "tbody", "td"};
        QTest::addRow("closing tag") << "</t|" << Kind::TagName << "t" << QStringList{"table", "tbody", "td"};
        QTest::addRow("after the tag name") << "<table |" << Kind::Attribute << "" << QStringList{"align", "border", "class", "dir"};
        QTest::addRow("attribute typed") << "<table bo|" << Kind::Attribute << "bo" << QStringList{"border"};
        QTest::addRow("after a quoted value") << "<table class=\"x\" |" << Kind::Attribute << "" << QStringList{"align", "border", "class", "dir"};
        QTest::addRow("after a bare attribute") << "<td nowrap c|" << Kind::Attribute << "c" << QStringList{"class"};
        QTest::addRow("across lines") << "<table\n  border=\"1\"\n  al|" << Kind::Attribute << "al" << QStringList{"align"};
        // Values are offered after a double or a single opening quote alike, for the tag's own
        // attributes and for global ones.
        QTest::addRow("value of the tag's attribute") << "<table align=\"|" << Kind::AttributeValue << "" << QStringList{"left", "right"};
        QTest::addRow("value typed") << "<table align=\"ri|" << Kind::AttributeValue << "ri" << QStringList{"right"};
        QTest::addRow("value of a global attribute") << "<td dir='|" << Kind::AttributeValue << "" << QStringList{"ltr", "rtl"};
        // Inside style="..." the context switches to CSS, and each "; " starts a new property.
        QTest::addRow("style attribute, property") << "<td style=\"co|" << Kind::CssProperty << "co" << QStringList{"color"};
        QTest::addRow("style attribute, second property") << "<td style=\"color: red; d|" << Kind::CssProperty << "d" << QStringList{"display"};
        QTest::addRow("style attribute, value") << "<td style=\"display: bl|" << Kind::CssValue << "bl" << QStringList{"block"};
        QTest::addRow("style block, property") << "<style>\np {\n  dis|" << Kind::CssProperty << "dis" << QStringList{"display"};
        QTest::addRow("style block, value") << "<style type=\"text/css\">\nul > li { display: |" << Kind::CssValue << ""
                                            << QStringList{"block", "inline", "none"};
        // In a style block, a selector, the text after a closed rule and the text after </style>
        // give None.
        QTest::addRow("style block, selector") << "<style>\np|" << Kind::None << "" << QStringList{};
        QTest::addRow("after a rule") << "<style>p { color: red; }\nt|" << Kind::None << "" << QStringList{};
        QTest::addRow("after the style block") << "<style>p{}</style><p>co|" << Kind::None << "" << QStringList{};
        QTest::addRow("plain text") << "<p>Hello wor|" << Kind::None << "" << QStringList{};
        // Script content gives None even where "<b" looks like a tag, until </script> closes it.
        QTest::addRow("script text") << "<script>if (a <b|" << Kind::None << "" << QStringList{};
        QTest::addRow("after the script") << "<script>x</script><ta|" << Kind::TagName << "ta" << QStringList{"table"};
        QTest::addRow("comment or doctype") << "<!DOC|" << Kind::None << "" << QStringList{};
        // A value without quotes gives None, while an unknown attribute still gives Attribute with
        // no words.
        QTest::addRow("unquoted value") << "<table border=1|" << Kind::None << "" << QStringList{};
        QTest::addRow("no such attribute") << "<table zz|" << Kind::Attribute << "zz" << QStringList{};
        // The caret is a byte offset into UTF-8, so multi-byte text before the tag must not shift
        // the prefix.
        QTest::addRow("Cyrillic before") << "Привет <ta|" << Kind::TagName << "ta" << QStringList{"table"};
    }
    void context()
    {
        QFETCH(QString, text);
        QFETCH(Kind, kind);
        QFETCH(QString, prefix);
        QFETCH(QStringList, words);
        const QByteArray utf8 = text.toUtf8();
        // The byte index of "|" equals the caret once the marker is removed from a copy: "<tab|"
        // gives caret 4 in "<tab".
        const qsizetype caret = utf8.indexOf('|');
        const TagCompletion::Context c = TagCompletion::context(QByteArray(utf8).remove(caret, 1), caret);
        QCOMPARE(c.kind, kind);
        QCOMPARE(c.prefix, prefix);
        QCOMPARE(completion().words(c), words);
    }

    void caretInTheMiddleReadsOnlyWhatIsBefore()
    {
        const QByteArray text("<table bo></table>");
        // Offset 9 lies just after "bo". The "></table>" that follows must not change the result.
        const TagCompletion::Context c = TagCompletion::context(text, 9);
        QCOMPARE(c.kind, Kind::Attribute);
        QCOMPARE(c.tag, QString("table"));
        QCOMPARE(c.prefix, QString("bo"));
    }

    void insertion()
    {
        const TagCompletion c = completion();
        const TagCompletion::Context attribute = TagCompletion::context("<table bo", 9);
        // Insertion follows the list line: border="" gives quoted text with caretBack 1, which
        // leaves the caret between the quotes, while bare nowrap gives caretBack 0.
        TagCompletion::Insertion i = c.insertion(attribute, "border");
        QCOMPARE(i.text, QString("border=\"\""));
        QCOMPARE(i.caretBack, 1);
        i = c.insertion(TagCompletion::context("<td n", 5), "nowrap");
        QCOMPARE(i.text, QString("nowrap"));
        QCOMPARE(i.caretBack, 0);
        i = c.insertion(TagCompletion::context("<td style=\"co", 13), "color");
        // The template "color: ;" yields the text before its ";", so the value can be typed next.
        QCOMPARE(i.text, QString("color: "));
        i = c.insertion(TagCompletion::context("<ta", 3), "table");
        QCOMPARE(i.text, QString("table"));
    }

    void onlyTheWindowBeforeTheCaretIsRead()
    {
        // A tag opened further back than the window is not seen: the text there is plain.
        QByteArray text = "<table " + QByteArray(TagCompletion::kWindow, 'x');
        // A tag opened more than kWindow bytes back is not seen. Yet a long text before a tag near
        // the caret does not hide that tag.
        QCOMPARE(TagCompletion::context(text, text.size()).kind, Kind::None);
        text = QByteArray(TagCompletion::kWindow * 2, 'x') + "<ta";
        QCOMPARE(TagCompletion::context(text, text.size()).kind, Kind::TagName);
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestTagCompletion)
#include "tst_tagcompletion.moc"
