/*
 * Drives the image insertion window and the JavaScript rollover dialog through their named child
 * widgets, using real PNG and JPEG files made in a temporary site folder. Answers to file choosers
 * are queued in m_prompter before the button that asks for them is clicked. Inserted markup is
 * checked in the current editor and in slot 3. Stored settings are checked after the builder
 * window closes. The rollover dialog is driven by a polling timer that is started before the
 * action that opens it.
 */
#include "CommandTable.h"
#include "DialogSteps.h"
#include "ImageBuilderFeature.h"
#include "MainWindow.h"
#include "MainWindowTest.h"
#include "QuickTagsFeature.h"
#include "SlotsFeature.h"
#include "SlotsPage.h"
#include "SourceEditor.h"
#include "TFormImage.h"
#include "TagPanel.h"
#include "Workspace.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

using namespace Qt::StringLiterals;

// The Image builder window and the rollover dialog, driven through their widgets over real pictures.
class TestImageBuilderFeature : public MainWindowTest
{
    Q_OBJECT

    QString m_pictures;

    SourceEditor *editor() const { return m_window->workspace()->currentEditor(); }
    QAction *command(const QString &name) const { return m_window->commands()->action(name); }
    // The builder window is looked up through the feature object each time, so it always reflects
    // the one the main window currently holds.
    TFormImage *builder() const { return m_window->findChild<ImageBuilderFeature *>()->imageBuilder(); }

    // The rollover dialog's preview starts the web engine, which can take seconds on first use.
    void whenRollover(std::function<void(QDialog *)> steps, int tries = 3000)
    {
        // Polls every 10 ms until the dialog is visible, up to tries times (3000 tries is about 30
        // s). The steps run from the event loop, so they can act on a dialog opened by a call that
        // has not yet returned. If the tries run out the steps never run; callers detect this
        // through their own flags.
        QTimer::singleShot(10, this, [this, steps, tries] {
            auto *dialog = m_window->findChild<QDialog *>(u"TFormJSRollower"_s);
            if (!dialog || !dialog->isVisible()) {
                if (tries > 0)
                    whenRollover(steps, tries - 1);
                return;
            }
            steps(dialog);
            // Rejecting a dialog that the steps left open makes the opening call return, so the
            // test cannot hang.
            if (dialog->isVisible())
                dialog->reject();
        });
    }

    QString picture(const QString &name, QSize size)
    {
        // The saved pixel size is what the builder later reads back as width and height, for
        // example 88 and 31 for the logo. QImage::save picks the file format from the extension.
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = m_pictures + u'/' + name;
        image.save(path);
        return path;
    }

private slots:
    void initTestCase()
    {
        // Test mode sends QStandardPaths locations to test folders, so settings written here do
        // not touch the user's own.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(startWindow());
        m_pictures = m_dir.filePath(u"Site/Img"_s);
        QDir().mkpath(m_pictures);
        // The upper-case extension checks that pictures are recognised regardless of case.
        picture(u"Logo.PNG"_s, {88, 31});
        picture(u"b.png"_s, {20, 10});
        picture(u"c.jpg"_s, {5, 5});
    }

    void cleanupTestCase() { m_window.reset(); }

    void init()
    {
        QVERIFY(resetWindow());
        // Each test starts from a reset window with one open page, so editor() is not null.
        QVERIFY(openDocumentFile(u"page.html"_s, "x\r\n"));
        QVERIFY(editor());
    }

    void imageTagFromAChosenPicture()
    {
        QAction *show = command(u"IImage"_s);
        QVERIFY(show);
        QCOMPARE(show->shortcut(), QKeySequence(u"Alt+I"_s));
        QVERIFY(m_window->commands()->menu(u"Вставка"_s)->actions().contains(show));
        show->trigger();
        TFormImage *w = builder();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(!w->isModal());
        QCOMPARE(w->windowTitle(), u"Вставка картинки"_s);
        QVERIFY(!childNamed<QPushButton>(w, "ImageClear")->isEnabled());

        childNamed<QLineEdit>(w, "EditCatalogue")->setText(u"images/"_s);
        // The queued list is what the file chooser returns when ImageChoose asks, as if the user
        // had picked the logo.
        m_prompter.openChoices.enqueue({m_pictures + u"/Logo.PNG"_s});
        childNamed<QPushButton>(w, "ImageChoose")->click();
        QCOMPARE(childNamed<QLineEdit>(w, "EditName")->text(), u"Logo.PNG"_s);
        QCOMPARE(childNamed<QLineEdit>(w, "EditWidth")->text(), u"88"_s);
        QVERIFY(childNamed<QPushButton>(w, "ImageProperties")->isEnabled());
        // The folder's pictures by the chosen filter ("Все"), sorted by name.
        QListWidget *thumbs = childNamed<QListWidget>(w, "ImageThumbs");
        QCOMPARE(thumbs->count(), 3);
        // Sorting ignores case: b.png, c.jpg, Logo.PNG. A case-sensitive sort would put Logo.PNG
        // first.
        QCOMPARE(thumbs->item(0)->text(), u"b.png"_s);

        editor()->setText(u"ab"_s);
        // An empty selection at offset 1 puts the caret between "a" and "b", which is where the
        // tag must appear.
        editor()->setSelection(1, 0);
        childNamed<QAction>(w, "ImageInsertEditor")->trigger();
        QCOMPARE(editor()->text(), u"a<img src=\"images/Logo.PNG\" width=\"88\" height=\"31\">b"_s);
        QCOMPARE(editor()->nextUndoKind(), int(SourceEditor::UndoTemplate));
        QVERIFY(w->isVisible());

        // Another picture from the list; full path turns the folder off; percent mode; a link on a line
        // of its own reaches the editor with its LF.
        thumbs->setCurrentRow(0);
        // setCurrentRow does not emit itemClicked, so the signal is sent by hand to make the
        // builder load the picture.
        emit thumbs->itemClicked(thumbs->item(0));
        QCOMPARE(w->picture(), m_pictures + u"/b.png"_s);
        childNamed<QCheckBox>(w, "CheckBoxPath")->setChecked(true);
        QVERIFY(!childNamed<QLineEdit>(w, "EditCatalogue")->isEnabled());
        QCOMPARE(childNamed<QLineEdit>(w, "EditName")->text(), m_pictures + u"/b.png"_s);
        childNamed<QRadioButton>(w, "RadioButtonP")->setChecked(true);
        QVERIFY(!childNamed<QLineEdit>(w, "EditWidth")->isEnabled());
        childNamed<QLineEdit>(w, "EditWidthP")->setText(u"50"_s);
        childNamed<QCheckBox>(w, "CheckBoxAncor")->setChecked(true);
        childNamed<QLineEdit>(w, "EditAncorImg")->setText(u"a.html"_s);
        childNamed<QCheckBox>(w, "CheckBoxNewLine")->setChecked(true);
        childNamed<QLineEdit>(w, "EditAlt")->setText(u"b"_s);
        editor()->setText(QString());
        childNamed<QAction>(w, "ImageInsertSlot3")->trigger();
        QCOMPARE(m_window->findChild<SlotsFeature *>()->slotsPage()->slotText(3),
                 u"<a href=\"a.html\"><img src=\""_s + m_pictures + u"/b.png"_s +
                     u"\" width=\"50%\" height=\"100%\" alt=\"b\"></a>\n"_s);
        childNamed<QAction>(w, "ImageInsertEditor")->trigger();
        QVERIFY(editor()->text().endsWith(u"</a>\n"_s));

        childNamed<QPushButton>(w, "ImageClear")->click();
        QCOMPARE(childNamed<QLineEdit>(w, "EditAlt")->text(), QString());
        // Clear empties the text fields, but the percent value returns to 100 and the pixel width
        // returns to 20, the width of b.png, which is still chosen.
        QCOMPARE(childNamed<QLineEdit>(w, "EditWidthP")->text(), u"100"_s);
        QCOMPARE(childNamed<QLineEdit>(w, "EditWidth")->text(), u"20"_s);

        // Closing stores the values; "Полный путь к файлу" and the link check box among them.
        childNamed<QPushButton>(w, "ImageClose")->click();
        QVERIFY(!w->isVisible());
        // The folder text is stored even though full-path mode disabled its field.
        QCOMPARE(m_settings->readStored(u"ImageCatalog"_s)->toString(), u"images/"_s);
        QCOMPARE(m_settings->readStored(u"ImageFullPath"_s)->toBool(), true);
        QCOMPARE(m_settings->readStored(u"AnchorImageOn"_s)->toBool(), true);
        QVERIFY(m_prompter.questions.isEmpty());
    }

    void rolloverFromThePanel()
    {
        TagPanel *panel = m_window->findChild<QuickTagsFeature *>()->tagPanel();
        QVERIFY(panel->button(55));
        editor()->setText(QString());
        // The two answers are used in order, by the first and then the second choose button.
        m_prompter.openChoices.enqueue({m_pictures + u"/Logo.PNG"_s});
        m_prompter.openChoices.enqueue({m_pictures + u"/b.png"_s});
        bool bannerOff = false, bannerOn = false;
        QString recomputed;
        whenRollover([&](QDialog *d) {
            QCOMPARE(d->windowTitle(), u"JavaScript - Переключающиеся картинки"_s);
            bannerOff = !childNamed<QLineEdit>(d, "JSRNameImg3")->isEnabled();
            childNamed<QPushButton>(d, "JSRChooseImg1")->click();
            childNamed<QPushButton>(d, "JSRChooseImg2")->click();
            childNamed<QRadioButton>(d, "JSRRadioGroupIP2")->setChecked(true);
            // Read while the second path option is on, before switching back; the inserted tag
            // then uses the bare file names of the first option.
            recomputed = childNamed<QLineEdit>(d, "JSRNameImg1")->text();
            childNamed<QRadioButton>(d, "JSRRadioGroupIP1")->setChecked(true);
            // This option enables the third name field, which becomes the src of the inserted img.
            childNamed<QRadioButton>(d, "JSRRadioGroupID2")->setChecked(true);
            bannerOn = childNamed<QLineEdit>(d, "JSRNameImg3")->isEnabled();
            childNamed<QLineEdit>(d, "JSRNameImg3")->setText(u"ban.gif"_s);
            childNamed<QComboBox>(d, "JSRURL")->setCurrentText(u"http://"_s);
            childNamed<QLineEdit>(d, "JSRLink")->setText(u"site.ru"_s);
            childNamed<QSpinBox>(d, "JSRBorder")->setValue(1);
            childNamed<QLineEdit>(d, "JSRId")->setText(u"pic1234"_s);
            childNamed<QPushButton>(d, "InsertButton")->click();
        });
        panel->button(55)->click();
        QVERIFY(bannerOff);
        QVERIFY(bannerOn);
        QCOMPARE(recomputed, u"Img/Logo.PNG"_s);
        QCOMPARE(
            editor()->text(),
            u"<a href=\"http://site.ru\" onMouseOver=\"document.pic1234.src='Logo.PNG'\" onMouseOut=\"document.pic1234.src='b.png'\"><img src=\"ban.gif\"  border=\"1\" name=\"pic1234\"></a>"_s);

        // Without a document the builder does not open.
        editor()->setModified(false);
        QVERIFY(m_window->workspace()->CloseAllDocuments());
        QVERIFY(!editor());
        bool opened = false;
        // Only five tries (about 50 ms) are allowed, because the dialog is expected never to
        // appear.
        whenRollover([&](QDialog *) { opened = true; }, 5);
        command(u"JSRollower"_s)->trigger();
        QVERIFY(!opened);
    }
};

QTEST_MAIN(TestImageBuilderFeature)
#include "tst_imagebuilderfeature.moc"
