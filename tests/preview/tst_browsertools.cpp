/*
 * Exercises the preview's browser helpers against a live WebView: URL history trimming and
 * storage, quoting of text into scripts and "javascript:" addresses, tag outlining, screenshot
 * names and JPEG quality, and the page effects. One view is created in initTestCase and reused by
 * every page test. showPage writes markup into it and waits for pageWritten, and evaluate runs a
 * script and blocks until its callback delivers a value. A ScriptedPrompter takes the place of
 * dialogs, and init empties its recorded questions before each test so alerts from one test cannot
 * leak into the next one's checks.
 */
#include "BrowserScripts.h"
#include "PageEffects.h"
#include "ScreenShot.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"
#include "TagOutline.h"
#include "UrlHistory.h"
#include "WebView.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Upper bound in milliseconds for every wait on the engine: page writes, script results and
// retried comparisons.
constexpr int Timeout = 20000;

// Text lookup handed to TagOutline::address. 3301 and 3302 are the two halves of the missing-tag
// alert; any other number comes back as its own digits, so an unexpected lookup shows up in the
// alert text instead of vanishing.
QString texts(int number)
{
    switch (number) {
    case 3301: return QStringLiteral("Тег");
    case 3302: return QStringLiteral("на этой странице не найден.");
    default: return QString::number(number);
    }
}

QStringList numbered(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QStringLiteral("http://site/%1").arg(i);
    return out;
}

} // namespace

class TestBrowserTools : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Records the alerts and questions the view raises instead of showing them, so a test can
    // prove a script showed nothing unexpected.
    ScriptedPrompter m_prompter;
    // Created once in initTestCase, so every page test reuses this view and its prompter.
    std::unique_ptr<WebView> m_view;

    // The spy is connected before writeHtml so that a pageWritten emitted during the call is still
    // counted. A failed wait marks the test failed but only returns from this helper.
    void showPage(const QString &html)
    {
        QSignalSpy written(m_view.get(), &WebView::pageWritten);
        m_view->writeHtml(html);
        QVERIFY(written.wait(Timeout));
    }

    // The result slot is shared with the callback, so a callback that fires after the wait has
    // given up writes into live memory and not into a finished stack frame. An empty optional
    // means no answer yet; on timeout an invalid QVariant is returned, which toString turns into
    // empty text.
    QVariant evaluate(WebView *view, const QString &script)
    {
        auto result = std::make_shared<std::optional<QVariant>>();
        view->runScript(script, [result](const QVariant &value) { *result = value; });
        return QTest::qWaitFor([result] { return result->has_value(); }, Timeout) ? **result : QVariant();
    }

private slots:
    // The prompter is attached before the view is shown, so even the first page's alerts are
    // recorded.
    void initTestCase()
    {
        m_view = std::make_unique<WebView>();
        m_view->setPrompter(&m_prompter);
        m_view->resize(800, 600);
        m_view->show();
    }

    // Each test starts counting alerts from zero.
    void init() { m_prompter.questions.clear(); }

    // Each row gives the addresses opened, in order, and the history expected afterwards, newest
    // first.
    void urlHistory_data()
    {
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QStringList>("expected");
        QTest::addRow("reopened address keeps one entry at the top")
            << QStringList{"a", "b", "a"} << QStringList{"a", "b"};
        QTest::addRow("empty address is not remembered") << QStringList{"a", ""} << QStringList{"a"};
        // numbered(2, 22) reversed is site/22 down to site/2: 21 entries, with site/1, the oldest
        // of the 22, gone.
        QStringList expected = numbered(2, 22);
        std::reverse(expected.begin(), expected.end());
        QTest::addRow("22nd address drops the oldest") << numbered(1, 22) << expected;
    }

    // Every row also checks that the stored form reads back as the same list.
    void urlHistory()
    {
        QFETCH(QStringList, opened);
        QFETCH(QStringList, expected);
        UrlHistory history;
        for (const QString &address : opened)
            history.add(address);
        QCOMPARE(history.entries(), expected);
        // What is stored comes back the same.
        QCOMPARE(UrlHistory::fromStored(history.toStored()).entries(), expected);
    }

    // Stored text is split on CR, LF or CRLF and empty lines are skipped, so "a\r\nb\n\r\nc"
    // yields three entries. Thirty stored lines keep only the first 21, in stored order, and an
    // empty history stores as empty text.
    void storedHistoryIsCutAndLinesSplit()
    {
        QCOMPARE(UrlHistory::fromStored(QStringLiteral("a\r\nb\n\r\nc")).entries(), (QStringList{"a", "b", "c"}));
        QCOMPARE(UrlHistory::fromStored(numbered(1, 30).join("\r\n")).entries(), numbered(1, 21));
        QCOMPARE(UrlHistory().toStored(), QString());
    }

    // Whatever the text holds, the literal evaluates to it in the page, and a "javascript:" address
    // keeps a "%" that is part of the script.
    void scriptTextStaysText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addRow("double quotes") << QStringLiteral("say \"hi\"); alert(\"x");
        QTest::addRow("single quotes and backslash") << QStringLiteral("it's \\\" \\");
        QTest::addRow("line breaks and tab") << QStringLiteral("a\nb\r\nc\td");
        // Inside a script block of a page, this text would close the block unless the literal
        // keeps it from appearing as markup.
        QTest::addRow("script end tag") << QStringLiteral("</script><script>alert(1)</script>");
        // U+2028 and U+2029 count as line terminators inside JavaScript string literals in older
        // engines, so the literal must not hold them raw.
        QTest::addRow("line separators") << QString(QChar(0x2028)) + QChar(0x2029) + QStringLiteral("Ж");
        // Addresses with the "javascript:" scheme are percent-decoded before they run, so "%41"
        // would turn into "A" unless the "%" is escaped.
        QTest::addRow("percent escapes") << QStringLiteral("100% %41 %%");
        QTest::addRow("control characters") << QString(QChar(1)) + QChar(0x1f);
    }

    // Two routes are checked: evaluating the literal directly, and running it through a
    // "javascript:" address that stores it in the data-t attribute. The second is retried because
    // navigation runs its script asynchronously, and an empty question list proves that no alert
    // smuggled in by the text fired.
    void scriptTextStaysText()
    {
        QFETCH(QString, text);
        showPage(QStringLiteral("<title>t</title><p>x</p>"));
        QCOMPARE(evaluate(m_view.get(), BrowserScripts::jsString(text)).toString(), text);
        m_view->navigate(BrowserScripts::javascriptAddress(QStringLiteral("document.body.setAttribute('data-t', ") +
                                                           BrowserScripts::jsString(text) + u')'));
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(m_view.get(), QStringLiteral("document.body.getAttribute('data-t')")).toString(),
                                  text, Timeout);
        QVERIFY(m_prompter.questions.isEmpty());
    }

    // The address must carry the colour as a quoted "#0000FF" and the border as 'dotted 3px'. On
    // the page only the two p elements get that border; the div between them keeps the default
    // "none 0px rgb(0, 0, 0)", and the three results are joined in document order.
    void tagOutlineAddress()
    {
        TagOutline outline;
        outline.tag = QStringLiteral("p");
        outline.color = QColor(Qt::blue);
        outline.width = 3;
        // style holds an index into styles(), not the style name.
        outline.style = TagOutline::styles().indexOf(QStringLiteral("dotted"));
        const QString address = outline.address(&texts);
        QVERIFY(address.startsWith(QStringLiteral("javascript:")));
        QVERIFY(address.contains(QStringLiteral("\"#0000FF\"")));
        QVERIFY(address.contains(QStringLiteral("'dotted 3px'")));

        showPage(QStringLiteral("<p>one</p><div>x</div><p>two</p>"));
        m_view->navigate(address);
        const QString borders = QStringLiteral(
            "Array.prototype.map.call(document.querySelectorAll('p,div'), function (e) {"
            " var s = getComputedStyle(e); return s.borderTopStyle + ' ' + s.borderTopWidth + ' ' + s.borderTopColor; }).join('|')");
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(m_view.get(), borders).toString(),
                                  QStringLiteral("dotted 3px rgb(0, 0, 255)|none 0px rgb(0, 0, 0)|dotted 3px rgb(0, 0, 255)"),
                                  Timeout);
    }

    // A tag the page lacks is named in the alert as typed, quotes and all, and runs nothing of its own.
    void tagOutlineMissingTag_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addRow("plain") << QStringLiteral("blink");
        QTest::addRow("quotes that would end the string") << QStringLiteral("x\");alert(\"injected");
        // The tag's "%1" and "%4" must reach the alert unchanged rather than being taken as
        // placeholders while the alert text is built.
        QTest::addRow("arg placeholder") << QStringLiteral("q%1%4");
    }

    void tagOutlineMissingTag()
    {
        QFETCH(QString, tag);
        showPage(QStringLiteral("<p>one</p>"));
        TagOutline outline;
        outline.tag = tag;
        m_view->navigate(outline.address(&texts));
        // Exactly one alert is expected; after a further 200 ms wait the count must still be one,
        // so no second alert from injected code turns up late.
        QTRY_COMPARE_WITH_TIMEOUT(m_prompter.questions.size(), 1, Timeout);
        // The alert is texts(3301), the tag exactly as typed and texts(3302), joined by single
        // spaces.
        QCOMPARE(m_prompter.questions.first().text, QStringLiteral("Тег ") + tag + QStringLiteral(" на этой странице не найден."));
        QTest::qWait(200);
        QCOMPARE(m_prompter.questions.size(), 1);
    }

    void tagOutlineSettings()
    {
        // A fresh store holds no values, so the first read must produce the defaults: empty tag,
        // red, width 1 and the "solid" style.
        SettingsStore settings(m_dir.filePath(QStringLiteral("outline.ini")));
        TagOutline fresh;
        fresh.read(settings);
        QCOMPARE(fresh.tag, QString());
        QCOMPARE(fresh.color, QColor(Qt::red));
        QCOMPARE(fresh.width, 1);
        QCOMPARE(TagOutline::styles().value(fresh.style), QStringLiteral("solid"));

        TagOutline chosen;
        chosen.tag = QStringLiteral("td");
        chosen.color = QColor(Qt::blue);
        chosen.width = 4;
        chosen.style = 3;
        chosen.write(settings);
        // Colours are stored with red in the lowest byte.
        QCOMPARE(settings.readStored(QStringLiteral("FindBrowColor"))->toInt(), 0xFF0000);
        TagOutline back;
        back.read(settings);
        QCOMPARE(back.tag, chosen.tag);
        QCOMPARE(back.color, chosen.color);
        QCOMPARE(back.width, 4);
        QCOMPARE(back.style, 3);

        // Reading stops at the first value that cannot be read; the rest keep their defaults.
        settings.writeStored(QStringLiteral("FindBrowThick"), QStringLiteral("thick"));
        TagOutline partial;
        partial.read(settings);
        QCOMPARE(partial.tag, QStringLiteral("td"));
        QCOMPARE(partial.color, QColor(Qt::blue));
        QCOMPARE(partial.width, 1);
        QCOMPARE(partial.style, 0);
    }

    // The name is shot_DD-MM-YYYY_HH-MM-SS.jpg with every field zero-padded; 3 March 2007 at
    // 14:05:09 gives shot_03-03-2007_14-05-09.jpg.
    void screenShotName()
    {
        QCOMPARE(ScreenShot::fileName(QDateTime(QDate(2007, 3, 3), QTime(14, 5, 9))),
                 QStringLiteral("shot_03-03-2007_14-05-09.jpg"));
        QCOMPARE(ScreenShot::fileName(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 0))),
                 QStringLiteral("shot_31-12-2026_23-59-00.jpg"));
    }

    // Only whole numbers from 1 to 100 are accepted, with surrounding spaces trimmed. Anything
    // else yields no value, which value_or maps to -1 in the test.
    void screenShotQuality_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("quality");
        QTest::addRow("preset") << QStringLiteral("70") << 70;
        QTest::addRow("spaces around") << QStringLiteral(" 85 ") << 85;
        QTest::addRow("bounds") << QStringLiteral("100") << 100;
        QTest::addRow("not a number") << QStringLiteral("abc") << -1;
        QTest::addRow("fraction") << QStringLiteral("7.5") << -1;
        QTest::addRow("empty") << QString() << -1;
        QTest::addRow("zero") << QStringLiteral("0") << -1;
        QTest::addRow("above 100") << QStringLiteral("101") << -1;
    }

    void screenShotQuality()
    {
        QFETCH(QString, typed);
        QFETCH(int, quality);
        QCOMPARE(ScreenShot::parseQuality(typed).value_or(-1), quality);
    }

    void screenShotIsWrittenWithTheQuality()
    {
        // The pattern varies from pixel to pixel, so the JPEG size depends on quality; a flat
        // picture could compress to nearly the same size at both settings.
        QImage picture(200, 150, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) % 256));
        const QString folder = m_dir.filePath(QStringLiteral("ScreenShot"));
        QVERIFY(QDir().mkpath(folder));
        const QDateTime low(QDate(2007, 3, 3), QTime(14, 5, 9));
        // One second later gives a second file name, since the name carries the time to the
        // second.
        const QDateTime high = low.addSecs(1);
        // save returns no value on success and an error text otherwise.
        QCOMPARE(ScreenShot::save(picture, folder, 10, low), std::nullopt);
        QCOMPARE(ScreenShot::save(picture, folder, 95, high), std::nullopt);
        const QString lowFile = QDir(folder).filePath(ScreenShot::fileName(low));
        const QString highFile = QDir(folder).filePath(ScreenShot::fileName(high));
        QCOMPARE(QImageReader(lowFile).format(), QByteArray("jpeg"));
        QCOMPARE(QImage(highFile).size(), picture.size());
        // Quality 10 must give a smaller file than quality 95 for the same picture.
        QVERIFY(QFileInfo(lowFile).size() < QFileInfo(highFile).size());

        const QString missing = m_dir.filePath(QStringLiteral("NoSuchFolder"));
        // Saving into a folder that does not exist must fail with an error naming the file, and
        // must not create the folder.
        const auto error = ScreenShot::save(picture, missing, 70, low);
        QVERIFY(error);
        QVERIFY(error->contains(ScreenShot::fileName(low)));
        QVERIFY(!QFileInfo::exists(missing));
    }

    void effectsDropDown()
    {
        // Effect numbers in the order the drop-down shows them, with -1 marking a separator. The
        // loop checks that each number from 0 to kCount - 1 appears exactly once and has a
        // caption.
        const QList<int> order = PageEffects::dropDownOrder();
        QCOMPARE(order, (QList<int>{8, 9, 10, -1, 11, 12, 13, -1, 7, 6, 5, -1, 3, 4, -1, 0, 1, 2}));
        for (int n = 0; n < PageEffects::kCount; ++n) {
            QCOMPARE(order.count(n), 1);
            QVERIFY(!PageEffects::caption(n).isEmpty());
        }
        QCOMPARE(PageEffects::caption(2), QStringLiteral("Катаракта глаз:)"));
    }

    // Effects that act on the page: the page, then what a script reads back (or the alert shown).
    void effectsOnThePage_data()
    {
        // A row whose check is empty expects the effect to raise a single alert with the expected
        // text instead of changing the page.
        QTest::addColumn<int>("effect");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("expected");
        const QString filter = QStringLiteral("getComputedStyle(document.documentElement).filter");
        const QString plain = QStringLiteral("<p>text</p>");
        QTest::addRow("0 grayscale") << 0 << plain << filter << QStringLiteral("grayscale(1)");
        QTest::addRow("1 negative") << 1 << plain << filter << QStringLiteral("invert(1)");
        QTest::addRow("2 blur") << 2 << plain << filter << QStringLiteral("blur(3px)");
        QTest::addRow("8 style sheets off")
            << 8 << QStringLiteral("<style>p{color:red}</style><style>b{color:blue}</style><p>x</p>")
            << QStringLiteral("[].map.call(document.styleSheets, function (s) { return s.disabled; }).join()")
            << QStringLiteral("true,true");
        // Each image is replaced by its alt text in double quotes, or by "NoAlt!" when it has
        // none, so no images remain: "0" followed by the body text.
        QTest::addRow("9 pictures to alt texts")
            << 9 << QStringLiteral("<p><img alt='A \"b\"' src='x.png'>-<img src='y.png'></p>")
            << QStringLiteral("document.images.length + document.body.innerText")
            << QStringLiteral("0\"A \"b\"\"-NoAlt!");
        // Tables, their parts and divs are all removed while their text stays, so the count is 0
        // and the text reads "CHDV".
        QTest::addRow("10 tables dropped, content kept")
            << 10 << QStringLiteral("<table><caption>C</caption><tr><th>H</th><td>D</td></tr></table><div>V</div>")
            << QStringLiteral("document.querySelectorAll('table,tr,td,th,caption,div').length + ':' + "
                              "document.body.textContent.replace(/\\s/g, '')")
            << QStringLiteral("0:CHDV");
        // Each cell gets its number as its first child and a "1px dashed red" border: the th reads
        // "1" + "1px dashed red" = "11px dashed red", and the td reads "21px dashed red".
        QTest::addRow("12 cells numbered")
            << 12 << QStringLiteral("<table><tr><th>H</th><td>D</td></tr></table>")
            << QStringLiteral("[].map.call(document.querySelectorAll('td,th'), function (c) {"
                              " return c.firstChild.textContent + c.style.border; }).join('|')")
            << QStringLiteral("11px dashed red|21px dashed red");
        // The iframe gets a dashed border style and a 5px margin, read back from its inline style.
        QTest::addRow("13 frame borders")
            << 13 << QStringLiteral("<iframe src='about:blank'></iframe>")
            << QStringLiteral("var f = document.querySelector('iframe'); f.style.borderStyle + f.style.margin")
            << QStringLiteral("dashed5px");
        QTest::addRow("4 no colours alert") << 4 << plain << QString() << QStringLiteral("На странице отсутствуют цвета");
        QTest::addRow("5 no frames alert") << 5 << plain << QString() << QStringLiteral("No frames");
        QTest::addRow("6 no frames alert") << 6 << plain << QString() << QStringLiteral("No frames");
        QTest::addRow("12 no cells alert") << 12 << plain << QString()
                                           << QStringLiteral("Отсутствую элементы таблицы (td или th)");
        QTest::addRow("13 no frames alert") << 13 << plain << QString() << QStringLiteral("No frames");
    }

    // Alert rows compare the whole list of prompter texts to the single expected text. Other rows
    // retry the check script until it matches and then require that no alert was raised.
    void effectsOnThePage()
    {
        QFETCH(int, effect);
        QFETCH(QString, page);
        QFETCH(QString, check);
        QFETCH(QString, expected);
        showPage(page);
        m_view->navigate(PageEffects::address(effect));
        if (check.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(m_prompter.texts(), QStringList{expected}, Timeout);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(m_view.get(), check).toString(), expected, Timeout);
        QVERIFY(m_prompter.questions.isEmpty());
    }

    // Effects that open a window describing the page: what the window's text must hold. Page texts
    // reach the window as text, never as markup. The pages are written in place, as a text shown in
    // the preview is: a window opened from such a page once brought the engine down.
    void effectsInAWindow_data()
    {
        QTest::addColumn<int>("effect");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("expected");
        QTest::addRow("3 meta data")
            << 3 << QStringLiteral("<meta name='author' content='<b>Ann</b>'><meta http-equiv='refresh' content='99'><p>x</p>")
            << QStringList{"URL about:blank", "author\u00a0\t<b>Ann</b>", "\t99\trefresh\u00a0"};
        // The colour given as the p element's href, "#123456", must not be collected; this is
        // checked separately after the window's text is read.
        QTest::addRow("4 colours from markup and style")
            << 4 << QStringLiteral("<style>p{color:#ABC}</style><p style='color:#ff0000' href='#123456'>x&#123;</p>")
            << QStringList{"#ABC", "#ff0000"};
        QTest::addRow("7 links")
            << 7 << QStringLiteral("<a href='http://a.example/' title='<i>t</i>'><b>Bold</b></a>")
            << QStringList{"Links for: about:blank", "Bold\t<i>t</i>\thttp://a.example/"};
        // The script inside the page selects the paragraph while the page loads, so the effect
        // runs with a selection already made. The window must show the selected text and,
        // separately, its markup with the entity left as written.
        QTest::addRow("11 selection and its code")
            << 11 << QStringLiteral("<p id=p>a <b>&amp;b</b> c</p><script>"
                                    "var r=document.createRange();r.selectNodeContents(document.getElementById('p'));"
                                    "getSelection().addRange(r);</script>")
            << QStringList{"Выделенный участок\na &b c\nИсходный код\na <b>&amp;b</b> c"};
    }

    // The spy is connected before navigation so that the new window is not missed. The child view
    // is tracked with QPointer so that its destruction after close can be seen as the pointer
    // turning null. The body text is retried until it is non-empty, because the document may exist
    // before its content is written.
    void effectsInAWindow()
    {
        QFETCH(int, effect);
        QFETCH(QString, page);
        QFETCH(QStringList, expected);
        showPage(page);
        QSignalSpy windows(m_view.get(), &WebView::newWindow);
        m_view->navigate(PageEffects::address(effect));
        QTRY_COMPARE_WITH_TIMEOUT(windows.count(), 1, Timeout);
        QPointer<WebView> child = windows.first().first().value<WebView *>();
        QVERIFY(child);
        QTRY_VERIFY_WITH_TIMEOUT(child->hasDocument(), Timeout);
        QString text;
        QTRY_VERIFY_WITH_TIMEOUT(
            !(text = evaluate(child, QStringLiteral("document.body ? document.body.innerText : ''")).toString()).isEmpty(),
            Timeout);
        for (const QString &part : expected)
            QVERIFY2(text.contains(part), qPrintable(text));
        if (effect == 4)
            QVERIFY2(!text.contains(QStringLiteral("#123456")), "a link address is no colour");
        QVERIFY(m_prompter.questions.isEmpty());
        child->close();
        // Waits until closing has actually destroyed the child view, so no window outlives the
        // test.
        QTRY_VERIFY(!child);
    }
};

int main(int argc, char **argv)
{
    // As the program does: the engine shares its contexts between views.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Qt applies AA_ShareOpenGLContexts only when it is set before the application object is
    // created, hence the order of these lines.
    QApplication app(argc, argv);
    TestBrowserTools test;
    // Passing argc and argv lets the command line select which tests to run.
    return QTest::qExec(&test, argc, argv);
}
#include "tst_browsertools.moc"
