/*
 * Checks the tag inspector in two parts: the pure InspectorTree helpers and the InspectorPage
 * widget built from a node list. The helpers decide what text to insert beside the cursor, look up
 * tags without regard to case, build list and page paths, and vet page names. kHtml is the shared
 * fixture. The widget tests load it with setNodes, then drive double clicks, search and the
 * context menu. ColourIconStyle lets the icon test see which icon each item got and how often the
 * style was asked. shippedData reads the real data folder given by TESSAMARK_DATA_DIR.
 */
#include "IndentedTree.h"
#include "InspectorPage.h"
#include "InspectorTree.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPixmap>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using Nodes = QList<IndentedTree::Node>;

namespace {

// The indices used below are: 0 "<a>", 2 "<p>" with child "align" and grandchild "left", 5 "<P>",
// 6 "<table>", and 8, a root that is not a tag. The top-level items are therefore <a>, <p>, <P>,
// <table> and the non-tag root.
const Nodes kHtml{{0, "<a>"}, {1, "href=\"\""}, {0, "<p>"}, {1, "align=\"\""}, {2, "left"}, {0, "<P>"},
                  {0, "<table>"}, {1, "border=\"\""}, {0, "Общие атрибуты"}, {1, "class=\"\""}};

// A style whose folder and file icons are plain colours, counting how often it is asked for them.
class ColourIconStyle : public QProxyStyle
{
public:
    explicit ColourIconStyle(QColor folder) : m_folder(folder) {}

    // Only the folder and file icons are replaced, and every other icon comes from the base style.
    // Each replacement is a solid 16x16 fill, so one sampled pixel identifies it.
    QIcon standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const override
    {
        if (which != SP_DirIcon && which != SP_FileIcon)
            return QProxyStyle::standardIcon(which, option, widget);
        ++asked;
        QPixmap pixmap(16, 16);
        pixmap.fill(which == SP_DirIcon ? m_folder : Qt::white);
        return QIcon(pixmap);
    }

    // This is mutable because standardIcon is const yet has to count the calls.
    mutable int asked = 0;

private:
    QColor m_folder;
};

// The image samples the centre pixel of a 16x16 rendering, which for these solid icons is the fill
// colour.
QColor iconColour(const QTreeWidgetItem *item)
{
    return item->icon(0).pixmap(16, 16).toImage().pixelColor(8, 8);
}

} // namespace

class TestInspector : public QObject
{
    Q_OBJECT

private slots:
    // The token is the text just before the cursor. A selection is kept, followed by a blank and
    // the item. Without a selection, a blank is put in front only after a tag letter, a closed
    // quote or a closing bracket. No blank is added at the start, after whitespace, after "=", or
    // inside an open quote.
    void insertion_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("result");
        QTest::addRow("selection kept, blank, item") << "text" << "x" << "border=\"\"" << "text border=\"\"";
        QTest::addRow("start of document") << "" << "" << "border=\"\"" << "border=\"\"";
        QTest::addRow("after a blank") << "" << "<table " << "border=\"\"" << "border=\"\"";
        QTest::addRow("after a letter of a tag name") << "" << "<table" << "border=\"\"" << " border=\"\"";
        QTest::addRow("after an equals sign") << "" << "align=" << "left" << "left";
        QTest::addRow("inside an open quote, plain value") << "" << "\"" << "left" << "left";
        QTest::addRow("after a quote, attribute with quotes") << "" << "\"1\"" << "border=\"\"" << " border=\"\"";
        QTest::addRow("after a tab") << "" << "\t" << "<p>" << "<p>";
        QTest::addRow("after a closing bracket") << "" << "<p>" << "<b>" << " <b>";
    }
    void insertion()
    {
        QFETCH(QString, selection);
        QFETCH(QString, token);
        QFETCH(QString, item);
        QFETCH(QString, result);
        QCOMPARE(InspectorTree::insertion(selection, token, item), result);
    }

    // find matches only "<...>" nodes, ignores case and does not trim its input. When two nodes
    // match, it returns the first. For example, "P" gives 2, not the "<P>" at 5.
    void lookup_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("index");
        QTest::addRow("lower case") << "table" << qsizetype(6);
        QTest::addRow("capital letter finds the lower-case node") << "P" << qsizetype(2);
        QTest::addRow("mixed case") << "TaBle" << qsizetype(6);
        QTest::addRow("blank is not trimmed") << " p" << qsizetype(-1);
        QTest::addRow("leaf text is not a tag") << "href=\"\"" << qsizetype(-1);
        QTest::addRow("root that is not a tag") << "Общие атрибуты" << qsizetype(-1);
        QTest::addRow("empty") << "" << qsizetype(-1);
    }
    void lookup()
    {
        QFETCH(QString, text);
        QFETCH(qsizetype, index);
        QCOMPARE(InspectorTree::find(kHtml, text), index);
        // An empty node list never matches.
        QCOMPARE(InspectorTree::find({}, text), qsizetype(-1));
    }

    void notFoundMessageNamesTheTrimmedLoweredText()
    {
        // The message uses the search text trimmed and lowered, even though find itself does no
        // trimming.
        QCOMPARE(InspectorTree::notFoundMessage(" P"), QStringLiteral("Тег p в инспекторе не найден!"));
    }

    // languageFolder appends Inspector and then the language, leaving the language out when it is
    // empty. listPath maps list 0 to html.dat and list 4 to css.dat.
    void paths()
    {
        QCOMPARE(InspectorTree::listPath(InspectorTree::languageFolder("/prog", "Russian"), 4), QString("/prog/Inspector/Russian/css.dat"));
        QCOMPARE(InspectorTree::listPath(InspectorTree::languageFolder("/prog", ""), 0), QString("/prog/Inspector/html.dat"));
        // Indices outside 0 to 5, on either side, give an empty path rather than a file name.
        QVERIFY(InspectorTree::listPath("/prog", 6).isEmpty());
        QVERIFY(InspectorTree::listPath("/prog", -1).isEmpty());
    }

    // Inner blanks are allowed. Path separators, "." and "..", empty names and NUL characters are
    // all refused.
    void pageNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::addRow("tag") << "table" << true;
        QTest::addRow("with a blank") << "For Each" << true;
        QTest::addRow("slash") << "../etc/passwd" << false;
        QTest::addRow("backslash") << "a\\b" << false;
        QTest::addRow("dot dot") << ".." << false;
        QTest::addRow("dot") << "." << false;
        QTest::addRow("empty") << "" << false;
        QTest::addRow("nul") << QString("a") + QChar(0) << false;
    }
    void pageNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        QCOMPARE(InspectorTree::isPlainPageName(name), plain);
    }

    // pagePath finds "name.tag" in the folder regardless of case and returns the file's real
    // spelling. It refuses names that are not plain, even when a matching file exists elsewhere.
    void pageLookupIgnoresCaseAndRefusesPaths()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("Inspector/English");
        QVERIFY(QDir().mkpath(folder));
        for (const char *name : {"table.tag", "Array.tag"}) {
            QFile f(folder + "/" + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // secret.tag really exists one level up, so the refusal below comes from the name check
        // and not from a missing file.
        QFile outside(dir.filePath("Inspector/secret.tag"));
        QVERIFY(outside.open(QIODevice::WriteOnly));
        QCOMPARE(InspectorTree::pagePath(folder, "TABLE"), folder + "/table.tag");
        QCOMPARE(InspectorTree::pagePath(folder, "array"), folder + "/Array.tag");
        QVERIFY(InspectorTree::pagePath(folder, "../secret").isEmpty());
        QVERIFY(InspectorTree::pagePath(folder, "td").isEmpty());
        // pageName takes the tag name from inside the angle brackets, and returns empty for text
        // that is not a tag.
        QCOMPARE(InspectorTree::pageName("<table>"), QString("table"));
        QVERIFY(InspectorTree::pageName("border=\"\"").isEmpty());
    }

    // Every shipped list reads without error, and every tag node has its page in both language
    // folders.
    void shippedData_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("list");
        // Two languages times six lists make twelve rows, each named after its list file.
        for (const char *language : {"English", "Russian"})
            for (int list = 0; list < 6; ++list)
                QTest::addRow("%s %s", language, qPrintable(InspectorTree::listFileName(list))) << language << list;
    }
    void shippedData()
    {
        QFETCH(QString, language);
        QFETCH(int, list);
        // The folder comes from a macro that must expand to a string literal, since QStringLiteral
        // needs one.
        const QString root = QStringLiteral(TESSAMARK_DATA_DIR);
        const IndentedTree::ReadResult read =
            IndentedTree::readFile(InspectorTree::listPath(InspectorTree::languageFolder(root, language), list));
        QVERIFY2(read.ok(), qPrintable(read.error));
        // Requiring more than five nodes catches a list that reads without error but is nearly
        // empty.
        QVERIFY(read.nodes.size() > 5);
        for (const IndentedTree::Node &node : read.nodes) {
            // Only tag nodes need a page, and each must be found in both language folders, not
            // only the one whose list is being read.
            if (!InspectorTree::isTagNode(node.text))
                continue;
            for (const char *folder : {"English", "Russian"})
                QVERIFY2(!InspectorTree::pagePath(InspectorTree::languageFolder(root, folder), InspectorTree::pageName(node.text))
                              .isEmpty(),
                         qPrintable(QString("%1 has no page in %2").arg(node.text, folder)));
        }
    }

    void pageDoubleClickAndMenu()
    {
        InspectorPage page;
        page.resize(200, 300);
        // With true as the second argument, the first top-level item comes out expanded and the
        // second does not.
        page.setNodes(kHtml, true);
        QTreeWidget *tree = page.tree();
        QVERIFY(tree->topLevelItem(0)->isExpanded());
        QVERIFY(!tree->topLevelItem(1)->isExpanded());
        QSignalSpy inserted(&page, &InspectorPage::insertRequested);

        // A node with children only opens; a leaf asks to be inserted.
        emit tree->itemDoubleClicked(tree->topLevelItem(1), 0);
        QCOMPARE(inserted.count(), 0);
        // This reaches the "left" leaf through <p> and then align.
        emit tree->itemDoubleClicked(tree->topLevelItem(1)->child(0)->child(0), 0);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.takeFirst().at(0).toString(), QString("left"));

        QTemporaryDir dir;
        QFile f(dir.filePath("table.tag"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // The page folder holds only table.tag, so help can be offered for <table> but not for
        // <a>.
        page.setPageFolder(dir.path());

        // The search ignores case and makes the found node the current selection.
        QVERIFY(page.SearchTagInspector("TABLE"));
        QCOMPARE(page.selectedText(), QString("<table>"));
        std::unique_ptr<QMenu> menu(page.createContextMenu());
        auto action = [&menu](const char *name) { return menu->findChild<QAction *>(name); };
        QVERIFY(action("IPMHelp")->isEnabled());
        QVERIFY(!action("IPMInsertTag")->isEnabled()); // no document open
        page.setDocumentOpen(true);
        // Node 0 is <a>, which has a child but no page file.
        page.selectNode(0);
        menu.reset(page.createContextMenu());
        QVERIFY(!action("IPMHelp")->isEnabled()); // no a.tag
        QVERIFY(action("IPMInsertTag")->isEnabled());
        // "Вставить содержимое" inserts a node with children as well.
        action("IPMInsertTag")->trigger();
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.takeFirst().at(0).toString(), QString("<a>"));

        // A leading blank is not trimmed, so " p" is not found.
        QVERIFY(!page.SearchTagInspector(" p"));
    }

    // Nodes with children show the style's folder icon and leaves its file icon. The style is asked
    // once for them however many lists are shown, and a page given another style asks that one.
    void iconsFollowChildrenAndStyle()
    {
        ColourIconStyle red(Qt::red);
        ColourIconStyle blue(Qt::blue);
        InspectorPage page;
        page.setStyle(&red);
        page.setNodes(kHtml, true);
        // Loading a second list with the same style must not ask again. The count of 2 means one
        // request for the folder icon and one for the file icon.
        page.setNodes(kHtml, false);
        QTreeWidget *tree = page.tree();
        QCOMPARE(iconColour(tree->topLevelItem(1)), QColor(Qt::red));
        // <p> and its child align both have children, so both get the folder colour. The leaf
        // "left" and the childless <P> get white.
        QCOMPARE(iconColour(tree->topLevelItem(1)->child(0)), QColor(Qt::red));
        QCOMPARE(iconColour(tree->topLevelItem(1)->child(0)->child(0)), QColor(Qt::white));
        QCOMPARE(iconColour(tree->topLevelItem(2)), QColor(Qt::white));
        QCOMPARE(red.asked, 2);

        // After the style changes, the next load asks the new style for its own two icons instead
        // of reusing the red ones.
        page.setStyle(&blue);
        page.setNodes(kHtml, true);
        QCOMPARE(iconColour(page.tree()->topLevelItem(0)), QColor(Qt::blue));
        QCOMPARE(iconColour(page.tree()->topLevelItem(0)->child(0)), QColor(Qt::white));
        QCOMPARE(blue.asked, 2);
    }
};

QTEST_MAIN(TestInspector)
#include "tst_inspector.moc"
