/*
 * Exercises the browser-side commands of the main window against a live WebView: opening addresses
 * and local pages, marking editor text in the page, outlining tags, page effects, pulling an
 * online page into the editor, and screenshots. Page loads are awaited through documentComplete,
 * and script results through evaluate, each wait bounded by Timeout. Modal dialogs are answered by
 * callbacks registered with whenModal before the command that opens them. File, input and message
 * prompts go through m_prompter, whose queues are filled beforehand and whose records are checked
 * afterwards.
 */
#include "CommandTable.h"
#include "DialogSteps.h"
#include "MainWindow.h"
#include "MainWindowTest.h"
#include "OpenWebDialog.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"
#include "SourceEditor.h"
#include "TEdFindDlg.h"
#include "TagOutlineDialog.h"
#include "WebView.h"
#include "Workspace.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Bound in milliseconds for every load, script result and QTRY wait: 20 seconds.
constexpr int Timeout = 20000;

} // namespace

class TestBrowserToolsFeature : public MainWindowTest
{
    Q_OBJECT



    QAction *action(const char *name) { return m_window->commands()->action(QLatin1String(name)); }
    WebView *browser() { return m_window->WebBrowser(); }

    // runScript answers later through a callback. The shared_ptr keeps the slot alive even if the
    // callback arrives after a timed-out return, and the optional tells "no answer yet" apart from
    // a null result. On timeout an invalid QVariant comes back, which reads as an empty string.
    QVariant evaluate(const QString &script)
    {
        auto result = std::make_shared<std::optional<QVariant>>();
        browser()->runScript(script, [result](const QVariant &value) { *result = value; });
        return QTest::qWaitFor([result] { return result->has_value(); }, Timeout) ? **result : QVariant();
    }

    void showDocument(const QString &path)
    {
        // The spy is made before the open, so a quickly emitted documentComplete is not missed.
        QSignalSpy loaded(browser(), &WebView::documentComplete);
        m_window->workspace()->OpenAndPreview(path);
        QVERIFY(loaded.wait(Timeout));
    }

    // Registers the dialog handler first, because the command blocks in the modal until the
    // handler clicks OK. When offered is given, it receives the box's items in their listed order,
    // newest first.
    void openAsWeb(const QString &address, QStringList *offered = nullptr)
    {
        whenModal([address, offered](QDialog *modal) {
            auto *dialog = qobject_cast<OpenWebDialog *>(modal);
            QVERIFY(dialog);
            auto *box = dialog->findChild<QComboBox *>();
            // The box opens empty, with the history below it.
            QCOMPARE(box->currentText(), QString());
            if (offered) {
                offered->clear();
                for (int i = 0; i < box->count(); ++i)
                    *offered << box->itemText(i);
            }
            box->setEditText(address);
            buttonCaptioned(dialog, QStringLiteral("OK"))->click();
        });
        action("FOpenAsWeb")->trigger();
    }

    QStringList storedHistory() const
    {
        // History is stored as one string with \r\n between entries; SkipEmptyParts drops the
        // empty piece after a trailing break.
        return m_settings->stringValue(QStringLiteral("URLHistoryBox")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(startWindow());
    }

    void cleanupTestCase() { m_window.reset(); }

    void init() { QVERIFY(resetWindow()); }

    void commandsSitWhereTheMenusSay()
    {
        // True when second sits directly after first in the named menu; a nested menu is named
        // with a slash, as in "Файл/Печать".
        auto follows = [this](const char *menu, const char *first, const char *second) {
            const QList<QAction *> items = m_window->commands()->menu(QString::fromUtf8(menu))->actions();
            return items.indexOf(action(second)) == items.indexOf(action(first)) + 1;
        };
        QVERIFY(follows("Файл", "FOpen", "FOpenAsWeb"));
        QVERIFY(follows("Файл", "FOpenAsWeb", "FOpenAsText"));
        QVERIFY(follows("Файл/Печать", "FPrintSelection", "FPrintPage"));
        QVERIFY(follows("Поиск", "SFindInPage", "SFindBrowserSelection"));
        QVERIFY(follows("Поиск", "SFindBrowserSelection", "SMarkInBrowser"));
        QVERIFY(follows("Поиск", "SMarkInBrowser", "SGoto"));
        QVERIFY(follows("Действия", "CMToEditor", "CMOnlineToEditor"));
        QVERIFY(follows("?", "HScreenShot", "HAbout"));
        QCOMPARE(action("SMarkInBrowser")->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F));

        QStringList effects;
        // Separators are recorded as "-" so they keep their place: 18 entries, with one at index
        // 3.
        for (QAction *a : action("BPageEffects")->menu()->actions())
            effects << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(effects.size(), 18);
        QCOMPARE(effects.first(), QStringLiteral("Включить/Отключить CSS файл"));
        QCOMPARE(effects.at(3), QStringLiteral("-"));
        QCOMPARE(effects.last(), QStringLiteral("Катаракта глаз:)"));
    }

    void addressHistory()
    {
        openAsWeb(QStringLiteral("about:blank#a"));
        openAsWeb(QStringLiteral("about:blank#b"));
        QStringList offered;
        openAsWeb(QStringLiteral("about:blank#a"), &offered);
        // The third opening offers b before a, newest first. Choosing a again then moves it to the
        // front without adding a second copy.
        QCOMPARE(offered, (QStringList{"about:blank#b", "about:blank#a"}));
        QCOMPARE(storedHistory(), (QStringList{"about:blank#a", "about:blank#b"}));

        for (int i = 1; i <= 21; ++i)
            openAsWeb(QStringLiteral("about:blank#%1").arg(i));
        const QStringList history = storedHistory();
        // Of the 23 distinct addresses used, only the 21 newest stay, so the first two are gone.
        QCOMPARE(history.size(), 21);
        QCOMPARE(history.first(), QStringLiteral("about:blank#21"));
        QCOMPARE(history.last(), QStringLiteral("about:blank#1"));
        QVERIFY(!history.contains(QStringLiteral("about:blank#a")));
        QTRY_COMPARE_WITH_TIMEOUT(browser()->address(), QStringLiteral("about:blank#21"), Timeout);
    }

    // Both file choices prepare the shared open dialog: one file, from the current document.
    void localPagesFromTheOpenDialog()
    {
        const QString document = file(QStringLiteral("current.html"), "<p>current</p>");
        showDocument(document);
        const QString page = file(QStringLiteral("other page.html"), "<title>Other</title><p>other</p>");
        // Cleared after showDocument, so only the two dialogs below are counted.
        m_prompter.dialogsShown.clear();

        m_prompter.openChoices.enqueue({page});
        QSignalSpy loaded(browser(), &WebView::documentComplete);
        action("BOpenLocalPage")->trigger();
        QVERIFY(loaded.wait(Timeout));
        QCOMPARE(m_window->findChild<QComboBox *>(QStringLiteral("BrowserAddressBox"))->currentText(), page);
        QTRY_COMPARE_WITH_TIMEOUT(browser()->title(), QStringLiteral("Other"), Timeout);

        m_prompter.openChoices.enqueue({document});
        QString chosen;
        // Clicking "Открыть..." in the Open Web dialog takes the queued file into its box; the
        // dialog is then rejected, so nothing loads.
        whenModal([&chosen](QWidget *modal) {
            buttonCaptioned(modal, QStringLiteral("Открыть..."))->click();
            chosen = modal->findChild<QComboBox *>()->currentText();
            static_cast<QDialog *>(modal)->reject();
        });
        action("FOpenAsWeb")->trigger();
        QCOMPARE(chosen, document);

        QCOMPARE(m_prompter.dialogsShown.size(), 2);
        QCOMPARE(m_prompter.dialogsShown.at(0).title, QStringLiteral("Открыть Web"));
        QCOMPARE(m_prompter.dialogsShown.at(1).title, QStringLiteral("Выберите файл для просмотра в броузере"));
        // Both file dialogs allow one file and start at the current document's name and folder.
        for (const FileDialogState &shown : m_prompter.dialogsShown) {
            QVERIFY(!shown.multiple);
            QCOMPARE(shown.fileName, document);
            QCOMPARE(shown.folder, QFileInfo(document).absolutePath());
        }
    }

    void markingTextWithQuotes()
    {
        showDocument(file(QStringLiteral("mark.html"),
                          "<p>say \"hi\" once</p><p>and \"HI\" twice</p><p>div, div; div</p><p>\"hi\"); alert(\"x</p>"));
        SourceEditor *editor = m_window->workspace()->currentEditor();
        // Quotes, a parenthesis and a semicolon must come back intact from the marked text, not
        // break the script that marks it.
        const QString marked = QStringLiteral("\"hi\"); alert(\"x");
        editor->setSelection(editor->text().indexOf(marked), marked.size());
        action("SMarkInBrowser")->trigger();
        // Collects, in document order, the text of every span whose inline style mentions Lime,
        // joined with "|".
        const QString marks = QStringLiteral(
            "[].map.call(document.querySelectorAll('span[style*=\"Lime\"]'), function (s) { return s.textContent; }).join('|')");
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(marks).toString(), marked, Timeout);
        QCOMPARE(m_window->statusPanel(4), QStringLiteral("Для снятия отметки найденного текста достаточно обновить (F5) броузер"));
        QVERIFY(m_prompter.questions.isEmpty());

        const QString word = QStringLiteral("div");
        editor->setSelection(editor->text().indexOf(word), word.size());
        action("SMarkInBrowser")->trigger();
        // Marking a second text keeps the first marks: the three divs come first in page order,
        // then the earlier mark.
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(marks).toString(), QStringLiteral("div|div|div|") + marked, Timeout);

        QSignalSpy reloaded(browser(), &WebView::documentComplete);
        action("VRefresh")->trigger();
        QVERIFY(reloaded.wait(Timeout));
        // A reload of the page clears every mark.
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(marks).toString(), QString(), Timeout);
    }

    void browserSelectionOpensTheFindDialog()
    {
        showDocument(file(QStringLiteral("select.html"), "<p id=p>hello world</p><p>hello</p>"));
        // The trailing 1 gives the script a value, so evaluate gets its callback instead of
        // waiting for the timeout.
        evaluate(QStringLiteral("var r = document.createRange(); r.selectNodeContents(document.getElementById('p'));"
                                "getSelection().removeAllRanges(); getSelection().addRange(r); 1"));
        QString shown;
        whenModal([&shown](QWidget *modal) {
            QVERIFY(qobject_cast<TEdFindDlg *>(modal));
            shown = modal->findChild<QComboBox *>()->currentText();
            static_cast<QDialog *>(modal)->reject();
        });
        action("SFindBrowserSelection")->trigger();
        // shown is set inside the modal handler, so QTRY waits for the find dialog to appear with
        // the page selection in its box.
        QTRY_COMPARE_WITH_TIMEOUT(shown, QStringLiteral("hello world"), Timeout);
    }

    void tagOutline()
    {
        showDocument(file(QStringLiteral("tags.html"), "<p>one</p><div>x</div><p>two</p>"));
        whenModal([](QWidget *modal) {
            auto *dialog = qobject_cast<TagOutlineDialog *>(modal);
            QVERIFY(dialog);
            auto *tag = dialog->findChild<QComboBox *>(QStringLiteral("TagBox"));
            // A blank tag brings up the error checked after the modal closes, and the dialog stays
            // open.
            tag->setEditText(QStringLiteral(" "));
            buttonCaptioned(dialog, QStringLiteral("Выделить"))->click();
            // A blank tag is refused and the dialog stays.
            QVERIFY(dialog->isVisible());
            tag->setEditText(QStringLiteral("p"));
            // Whichever box lists "blue" gets it, and whichever lists "dotted" gets that, so the
            // test does not depend on box names.
            for (QComboBox *box : dialog->findChildren<QComboBox *>()) {
                if (box->findText(QStringLiteral("blue")) >= 0)
                    box->setCurrentIndex(box->findText(QStringLiteral("blue")));
                if (box->findText(QStringLiteral("dotted")) >= 0)
                    box->setCurrentIndex(box->findText(QStringLiteral("dotted")));
            }
            dialog->findChild<QSpinBox *>()->setValue(3);
            buttonCaptioned(dialog, QStringLiteral("Выделить"))->click();
        });
        action("BTagOutline")->trigger();
        QCOMPARE(m_prompter.questions.size(), 1);
        QCOMPARE(m_prompter.questions.first().caption, QStringLiteral("Ошибка"));
        QCOMPARE(m_prompter.questions.first().text, QStringLiteral("Введите или выберите тег."));
        QTRY_COMPARE_WITH_TIMEOUT(
            evaluate(QStringLiteral("var s = getComputedStyle(document.querySelector('p'));"
                                    "s.borderTopStyle + ' ' + s.borderTopWidth + ' ' + s.borderTopColor"))
                .toString(),
            QStringLiteral("dotted 3px rgb(0, 0, 255)"), Timeout);
        // The choices are kept for the next time.
        QCOMPARE(m_settings->readStored(QStringLiteral("FindBrowTag"))->toString(), QStringLiteral("p"));
        // The stored colour is 0xFF0000, while the page reads rgb(0, 0, 255): the stored integer
        // puts blue in its top byte.
        QCOMPARE(m_settings->readStored(QStringLiteral("FindBrowColor"))->toInt(), 0xFF0000);
        QCOMPARE(m_settings->readStored(QStringLiteral("FindBrowStyle"))->toInt(), 1);
    }

    void effectOnThePageNeedsScripts()
    {
        showDocument(file(QStringLiteral("effect.html"), "<p style='color:red'>red</p>"));
        QAction *effects = action("BPageEffects");
        QAction *gray = nullptr;
        for (QAction *a : effects->menu()->actions())
            if (a->text() == QStringLiteral("Страница в оттенках серого"))
                gray = a;
        QVERIFY(gray);
        gray->trigger();
        // The grayscale effect applies a filter to the root element, read back through computed
        // style.
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(QStringLiteral("getComputedStyle(document.documentElement).filter")).toString(),
                                  QStringLiteral("grayscale(1)"), Timeout);

        QAction *scripts = action("BOnScript");
        QVERIFY(effects->isEnabled());
        // Each trigger of BOnScript flips whether the effects action is enabled.
        scripts->trigger();
        QVERIFY(!effects->isEnabled());
        scripts->trigger();
        QVERIFY(effects->isEnabled());
    }

    void onlineToEditor()
    {
        showDocument(file(QStringLiteral("local.html"), "<p>local</p>"));
        action("POnlineToEditor")->trigger();
        // A local page is refused with this message, and no cache file is written.
        QCOMPARE(m_prompter.texts(), QStringList{QStringLiteral(
                                         "Режим только для открытия исходного кода страницы в On-Line\r\n"
                                         "Для локальных страниц пользуйтесь кнопками \"Направить в редактор\"")});
        QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("cache"))));

        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        // Serves one fixed page with a line break inside its text, then closes the connection.
        // Content-Length is worked out from the body.
        connect(&server, &QTcpServer::newConnection, &server, [&server] {
            QTcpSocket *socket = server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                socket->readAll();
                const QByteArray body = "<html><head><title>Web</title></head><body><p>From\r\nserver</p></body></html>";
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: " +
                              QByteArray::number(body.size()) + "\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
        });
        // The program starts offline; the author goes online to fetch a web page.
        browser()->setOffline(false);
        QSignalSpy loaded(browser(), &WebView::documentComplete);
        browser()->navigate(QStringLiteral("http://127.0.0.1:%1/page").arg(server.serverPort()));
        QVERIFY(loaded.wait(Timeout));
        // Cleared so the check below covers only the second trigger.
        m_prompter.questions.clear();
        action("POnlineToEditor")->trigger();
        QVERIFY(m_prompter.questions.isEmpty());
        const QString cache = m_dir.filePath(QStringLiteral("cache"));
        // The fetched source is written to "cache" in the test folder and opened as the current
        // entry; canonical paths make the two forms comparable.
        QCOMPARE(QFileInfo(m_window->workspace()->CurrentEntry()->FileName).canonicalFilePath(),
                 QFileInfo(cache).canonicalFilePath());
        SourceEditor *editor = m_window->workspace()->currentEditor();
        // The \r\n inside the served text appears as \n in the editor, and the document counts as
        // modified.
        QTRY_VERIFY2_WITH_TIMEOUT(editor->text().contains(QStringLiteral("<p>From\nserver</p>")), qPrintable(editor->text()), Timeout);
        QVERIFY(editor->text().startsWith(QStringLiteral("<html><head><title>Web</title>")));
        QVERIFY(editor->modified());
    }

    void screenShot()
    {
        QDir folder(m_dir.filePath(QStringLiteral("ScreenShot")));
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        // Both bounds are widened by a second, because the file name holds whole seconds only.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        m_prompter.inputs.enqueue(QStringLiteral("80"));
        action("HScreenShot")->trigger();
        const QDateTime after = QDateTime::currentDateTime().addSecs(1);
        QCOMPARE(m_prompter.questions.size(), 1);
        QCOMPARE(m_prompter.questions.first().caption, QStringLiteral("Качество рисунка"));
        QCOMPARE(m_prompter.questions.first().text, QStringLiteral("Введите процент качества рисунка."));
        const QStringList shots = folder.entryList(QDir::Files);
        QCOMPARE(shots.size(), 1);
        const QRegularExpressionMatch name =
            QRegularExpression(QStringLiteral("^shot_(\\d\\d-\\d\\d-\\d{4}_\\d\\d-\\d\\d-\\d\\d)\\.jpg$")).match(shots.first());
        QVERIFY2(name.hasMatch(), qPrintable(shots.first()));
        const QDateTime taken = QDateTime::fromString(name.captured(1), QStringLiteral("dd-MM-yyyy_HH-mm-ss"));
        // before loses its milliseconds here, so a shot taken within the same second still passes.
        QVERIFY(taken >= before.addMSecs(-before.time().msec()) && taken <= after);
        QImageReader reader(folder.filePath(shots.first()));
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        // The image is the whole screen in device pixels: the logical size times the pixel ratio.
        QCOMPARE(reader.size(), m_window->screen()->size() * m_window->screen()->devicePixelRatio());

        // A cancel, a quality that is no whole number and a missing folder write nothing.
        folder.remove(shots.first());
        m_prompter.questions.clear();
        // With no input queued, the quality prompt is cancelled and nothing else is asked.
        action("HScreenShot")->trigger();
        m_prompter.inputs.enqueue(QStringLiteral("abc"));
        action("HScreenShot")->trigger();
        QVERIFY(folder.removeRecursively());
        m_prompter.inputs.enqueue(QStringLiteral("70"));
        action("HScreenShot")->trigger();
        // Five questions in all: the cancelled prompt, the "abc" prompt and its error, and the
        // "70" prompt followed by a folder error.
        QCOMPARE(m_prompter.questions.size(), 5);
        QCOMPARE(m_prompter.questions.at(2).text, QStringLiteral("'abc' is not a valid integer value"));
        QVERIFY(m_prompter.questions.at(4).text.contains(QStringLiteral("ScreenShot")));
        QVERIFY(!QFileInfo::exists(folder.path()));
    }
};

int main(int argc, char **argv)
{
    // As the program does: the engine shares its contexts between views.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // AA_ShareOpenGLContexts only takes effect when it is set before the QApplication is built.
    QApplication app(argc, argv);
    TestBrowserToolsFeature test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_browsertoolsfeature.moc"
