/*
 * GUI tests of PalettePage, built from a PaletteTree parsed out of indented text: plain lines
 * become group nodes, and "#RRGGBB  Name" lines become colour nodes. The tests check that the
 * sample follows the current node, that the tree menu enables items by node kind, that
 * double-click and drag act only on colour nodes, that the ColorSlotBar's nine slot buttons and
 * their menu work, that loaded colour sets fill the slots, and that selectColor finds a node. init
 * builds a fresh page that is shown and active before each test, and cleanup destroys it so no
 * selection or slot carries over.
 */
#include "ColorHex.h"
#include "ColorSlotBar.h"
#include "PalettePage.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

namespace {

// Returns the menu action whose text matches exactly, or nullptr if there is none.
QAction *item(QMenu *menu, const QString &text)
{
    for (QAction *a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

} // namespace

class TestPalettePage : public QObject
{
    Q_OBJECT

    std::unique_ptr<PalettePage> m_page;

    // Finds the first node anywhere in the tree whose whole text matches; an empty result gives
    // nullptr through value(0).
    QTreeWidgetItem *node(const QString &text) const
    {
        const auto found = m_page->tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.value(0);
    }

private slots:
    void init()
    {
        // Each level of nesting is indented two more spaces: "Sub" is a group inside "Red", and
        // holds the red colour.
        m_page = std::make_unique<PalettePage>(PaletteTree::parse(QStringLiteral("Gray\n"
                                                                                 "  #FFFFFF  White\n"
                                                                                 "  #222222  Night\n"
                                                                                 "Red\n"
                                                                                 "  Sub\n"
                                                                                 "    #FF0000  Red\n")));
        m_page->resize(300, 400);
        m_page->show();
        // The window must be on screen before visualItemRect and the mouse clicks below hit real
        // geometry.
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        // Focus goes only to an active window; without a window manager nothing activates it.
        m_page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
    }

    void cleanup() { m_page.reset(); }

    void movingThroughTheTreeShowsTheNode()
    {
        QTreeWidget *tree = m_page->tree();
        // Before any node is current, the sample shows the no-colour text.
        QCOMPARE(m_page->sampleText(), PalettePage::noColorText());
        // Groups start collapsed.
        QVERIFY(tree->topLevelItem(0)->isExpanded() == false);
        tree->setFocus();
        tree->expandAll();
        tree->setCurrentItem(tree->topLevelItem(0));
        // Down from "Gray" reaches its first colour; the sample shows only the code, not the name.
        QTest::keyClick(tree, Qt::Key_Down);
        QCOMPARE(m_page->sampleText(), QStringLiteral("#FFFFFF"));
        QCOMPARE(m_page->sampleColor(), QColor(Qt::white));
        QTest::keyClick(tree, Qt::Key_Down);
        QCOMPARE(m_page->sampleText(), QStringLiteral("#222222"));
        // After expandAll, End reaches the deepest last node, the red colour under Sub.
        QTest::keyClick(tree, Qt::Key_End);
        QCOMPARE(m_page->sampleText(), QStringLiteral("#FF0000"));
        // Home goes back to the "Gray" group, which has no colour, so sampleColor is empty.
        QTest::keyClick(tree, Qt::Key_Home);
        QCOMPARE(m_page->sampleText(), PalettePage::noColorText());
        QCOMPARE(m_page->sampleColor(), std::nullopt);

        // Clicking the current node again brings it back after the sample showed something else.
        tree->setCurrentItem(node(QStringLiteral("#222222  Night")));
        // showSample changes the sample without changing the current node.
        m_page->showSample(QColor(1, 2, 3), QStringLiteral("#010203"));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(node(QStringLiteral("#222222  Night"))).center());
        QCOMPARE(m_page->sampleText(), QStringLiteral("#222222"));
    }

    void treeMenuFollowsTheNode()
    {
        QTreeWidget *tree = m_page->tree();
        QSignalSpy inserts(m_page.get(), &PalettePage::insertRequested);
        const QStringList insertItems = {
            QStringLiteral("Вставить"), QStringLiteral("Вставить как <font color>"),
            QStringLiteral("Вставить как bgColor"), QStringLiteral("Вставить как color: #"),
            QStringLiteral("Вставить название цвета")};
        const QStringList nodeItems = {QStringLiteral("Свернуть узел"), QStringLiteral("Развернуть узел")};

        // "Sub" is a group, so the insert items are disabled and the fold items are enabled.
        tree->setCurrentItem(node(QStringLiteral("Sub")));
        std::unique_ptr<QMenu> menu(m_page->createTreeMenu());
        for (const QString &text : insertItems)
            QVERIFY2(!item(menu.get(), text)->isEnabled(), qPrintable(text));
        for (const QString &text : nodeItems)
            QVERIFY2(item(menu.get(), text)->isEnabled(), qPrintable(text));
        // Menu items act on the current node.
        item(menu.get(), QStringLiteral("Развернуть узел"))->trigger();
        QVERIFY(node(QStringLiteral("Sub"))->isExpanded());
        item(menu.get(), QStringLiteral("Свернуть узел"))->trigger();
        QVERIFY(!node(QStringLiteral("Sub"))->isExpanded());

        tree->setCurrentItem(node(QStringLiteral("#FF0000  Red")));
        menu.reset(m_page->createTreeMenu());
        for (const QString &text : insertItems)
            QVERIFY2(item(menu.get(), text)->isEnabled(), qPrintable(text));
        for (const QString &text : nodeItems)
            QVERIFY2(!item(menu.get(), text)->isEnabled(), qPrintable(text));
        item(menu.get(), QStringLiteral("Вставить как bgColor"))->trigger();
        QCOMPARE(inserts.size(), 1);
        // The signal carries the insert kind and the node's full text, name included.
        QCOMPARE(inserts[0][0].value<PaletteTree::Insert>(), PaletteTree::Insert::BgColor);
        QCOMPARE(inserts[0][1].toString(), QStringLiteral("#FF0000  Red"));
    }

    void doubleClickAndDragOfferColourNodesOnly()
    {
        QTreeWidget *tree = m_page->tree();
        QSignalSpy inserts(m_page.get(), &PalettePage::insertRequested);
        tree->expandAll();
        // The colour first: a double click on the group folds it.
        for (const QString &text : {QStringLiteral("#222222  Night"), QStringLiteral("Gray")}) {
            const QPoint at = tree->visualItemRect(node(text)).center();
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
        }
        // Only the colour node emits an insert, of kind Code; the group's double-click only folds
        // it.
        QCOMPARE(inserts.size(), 1);
        QCOMPARE(inserts[0][0].value<PaletteTree::Insert>(), PaletteTree::Insert::Code);
        QCOMPARE(inserts[0][1].toString(), QStringLiteral("#222222  Night"));

        QAbstractItemModel *model = tree->model();
        const QModelIndex color = tree->indexFromItem(node(QStringLiteral("#222222  Night")));
        // Drag data for a colour node is its text in UTF-8 under dragFormat; a group yields no
        // data at all.
        std::unique_ptr<QMimeData> data(model->mimeData({color}));
        QVERIFY(data);
        QCOMPARE(QString::fromUtf8(data->data(PalettePage::dragFormat())), QStringLiteral("#222222  Night"));
        data.reset(model->mimeData({tree->indexFromItem(node(QStringLiteral("Gray")))}));
        QVERIFY(!data);
    }

    void slotsShowTheirColourAndOfferTheirMenu()
    {
        ColorSlotBar *bar = m_page->colorSlots();
        QSignalSpy inserts(bar, &ColorSlotBar::insertRequested);
        QSignalSpy takes(bar, &ColorSlotBar::takeSelectionRequested);
        const QColor face = bar->palette().color(QPalette::Button);
        QToolButton *third = m_page->findChild<QToolButton *>(QStringLiteral("ColorSlot3"));
        QVERIFY(third);
        // The pattern allows exactly one digit after "ColorSlot", and nine buttons match.
        QCOMPARE(
            m_page->findChildren<QToolButton *>(QRegularExpression(QStringLiteral("^ColorSlot\\d$"))).size(),
            9);
        QCOMPARE(third->toolTip(), QString());

        // An empty slot inserts the button face.
        third->click();
        // An empty slot inserts the button face colour as lower-case hex with a leading '#'.
        QCOMPARE(inserts.last()[0].toString(), u'#' + ColorToHex(face).toLower());

        bool selection = false;
        // The callback tells the bar whether the editor has a selection. The palette item is also
        // off here because the sample holds no colour yet.
        bar->setSelectionTest([&selection] { return selection; });
        std::unique_ptr<QMenu> menu(bar->createSlotMenu(3));
        QVERIFY(!item(menu.get(), QStringLiteral("Взять выделенный цвет из редактора"))->isEnabled());
        QVERIFY(!item(menu.get(), QStringLiteral("Взять выбранный цвет из палитры"))->isEnabled());

        selection = true;
        // A sample colour gives the palette item something to take.
        m_page->showSample(QColor(0xAB, 0xCD, 0xEF), QStringLiteral("#ABCDEF"));
        menu.reset(bar->createSlotMenu(3));
        item(menu.get(), QStringLiteral("Взять выделенный цвет из редактора"))->trigger();
        // The take request carries the slot number, 3.
        QCOMPARE(takes.last()[0].toInt(), 3);
        item(menu.get(), QStringLiteral("Взять выбранный цвет из палитры"))->trigger();
        // The tooltip shows the sample text as given, while the clipboard and the insert use
        // lower-case hex.
        QCOMPARE(bar->slotColor(3), QColor(0xAB, 0xCD, 0xEF));
        QCOMPARE(third->toolTip(), QStringLiteral("#ABCDEF"));
        item(menu.get(), QStringLiteral("Вставить цвет в буфер обмена"))->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("#abcdef"));
        item(menu.get(), QStringLiteral("Вставить цвет в редактор"))->trigger();
        QCOMPARE(inserts.last()[0].toString(), QStringLiteral("#abcdef"));

        item(menu.get(), QStringLiteral("Очистить цвет"))->trigger();
        // Clearing returns the slot to no colour and an empty tooltip.
        QCOMPARE(bar->slotColor(3), std::nullopt);
        QCOMPARE(third->toolTip(), QString());
    }

    // A loaded set makes every slot a colour: the button face where the file names it.
    void loadedSetFillsEverySlot()
    {
        ColorSlotBar *bar = m_page->colorSlots();
        ColorSet::Colors colors;
        // colors[1] ends up in slot 2, because the array counts from 0 and the slots from 1. The
        // unset colors[0] turns slot 1 into the button face, whose tooltip is upper-case hex.
        colors[1] = QColor(0, 0, 255);
        bar->setColors(colors);
        const QColor face = bar->palette().color(QPalette::Button);
        QCOMPARE(bar->slotColor(1), face);
        QCOMPARE(bar->slotButton(1)->toolTip(), u'#' + ColorToHex(face));
        QCOMPARE(bar->slotButton(2)->toolTip(), QStringLiteral("#0000FF"));
    }

    void findSelectsWithoutTouchingTheSample()
    {
        // The sample is set first, so the test can check that selectColor leaves it alone.
        m_page->showSample(QColor(255, 0, 0), QStringLiteral("#ff0000"));
        // The code is matched without '#' and regardless of case; the match becomes the current
        // node and the tree takes focus.
        QVERIFY(m_page->selectColor(QStringLiteral("ff0000")));
        QCOMPARE(m_page->tree()->currentItem()->text(0), QStringLiteral("#FF0000  Red"));
        QCOMPARE(m_page->sampleText(), QStringLiteral("#ff0000"));
        QVERIFY(m_page->tree()->hasFocus());
        // A code not in the palette returns false.
        QVERIFY(!m_page->selectColor(QStringLiteral("#123456")));
    }
};

QTEST_MAIN(TestPalettePage)
#include "tst_palettepage.moc"
