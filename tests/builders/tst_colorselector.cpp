/*
 * Checks ColorSelector, the builders' colour field, through its popup menu and a ScriptedPrompter
 * that answers the colour dialog. Buttons are found by object name: palette entries such as
 * Color09 and Color39, ColorDefault for the top entry and ColorMore for the dialog. Each accepted
 * choice sets color() and text() and emits colorChosen.
 */
#include "ColorSelector.h"
#include "ScriptedPrompter.h"

#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

// The builders' colour field: the standard palette, "По умолчанию" and the colour dialog.
class TestColorSelector : public QObject
{
    Q_OBJECT

private slots:
    void standardPalette()
    {
        const QList<QColor> &colors = ColorSelector::standardColors();
        // Forty colours, from black at index 0 to white at index 39.
        QCOMPARE(colors.size(), 40);
        QCOMPARE(colors.value(0), QColor(0, 0, 0));
        QCOMPARE(colors.value(6), QColor(0x33, 0x33, 0x35));
        QCOMPARE(colors.value(20), QColor(0x33, 0xCC, 0xCC));
        QCOMPARE(colors.value(39), QColor(0xFF, 0xFF, 0xFF));
    }

    void choices()
    {
        ScriptedPrompter prompter;
        ColorSelector selector(prompter);
        QSignalSpy chosen(&selector, &ColorSelector::colorChosen);
        QMenu *popup = selector.popup();

        popup->findChild<QToolButton *>(QStringLiteral("Color09"))->click();
        QCOMPARE(selector.color(), QColor(0xFF, 0x66, 0x00));
        // text() is the colour as uppercase #RRGGBB.
        QCOMPARE(selector.text(), QStringLiteral("#FF6600"));

        popup->findChild<QPushButton *>(QStringLiteral("ColorDefault"))->click();
        // The top entry resets the field to black.
        QCOMPARE(selector.color(), QColor(Qt::black));

        // The dialog opens on the colour shown; cancelling it changes nothing.
        selector.setColor(QColor(0x12, 0x34, 0x56));
        popup->findChild<QPushButton *>(QStringLiteral("ColorMore"))->click();
        // With no answer queued, the prompter cancels the dialog, which was offered the colour
        // currently shown.
        QCOMPARE(prompter.colorsOffered.value(0), QColor(0x12, 0x34, 0x56));
        QCOMPARE(selector.color(), QColor(0x12, 0x34, 0x56));
        prompter.colorChoices.enqueue(QColor(0xAB, 0xCD, 0xEF));
        popup->findChild<QPushButton *>(QStringLiteral("ColorMore"))->click();
        QCOMPARE(selector.color(), QColor(0xAB, 0xCD, 0xEF));

        // Three signals come from the palette, the default and the accepted dialog; the cancelled
        // dialog emits none.
        QCOMPARE(chosen.size(), 3);
        QCOMPARE(chosen.last().value(0).value<QColor>(), QColor(0xAB, 0xCD, 0xEF));
    }

    void noColorField()
    {
        ScriptedPrompter prompter;
        ColorSelector selector(prompter, nullptr, ColorSelector::TopEntry::NoColor);
        QVERIFY(!selector.color().isValid());
        // With TopEntry::NoColor the field starts with an invalid colour and shows the top entry's
        // caption as its text.
        QCOMPARE(selector.text(), QStringLiteral("Без цвета"));
        auto *top = selector.popup()->findChild<QPushButton *>(QStringLiteral("ColorDefault"));
        QCOMPARE(top->text(), QStringLiteral("Без цвета"));
        selector.popup()->findChild<QToolButton *>(QStringLiteral("Color39"))->click();
        QCOMPARE(selector.color(), QColor(Qt::white));
        top->click();
        QVERIFY(!selector.color().isValid());
    }
};

QTEST_MAIN(TestColorSelector)
#include "tst_colorselector.moc"
