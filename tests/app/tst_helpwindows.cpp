/*
 * Tests file descriptions, the file properties dialog, the help window, the shipped help files and
 * the about dialog. FileProperties::describe and sizeText are fed temporary files and folders and
 * must return labelled rows in Russian. HelpWindow is opened over the help folder named by
 * TESSAMARK_DATA_DIR, driven by clicks and context numbers, and checked for reuse of its shared
 * window and for not being blocked by a modal dialog. Every HTML page is parsed with QTextDocument
 * so that each relative link and its fragment can be matched to a file and a named anchor. The
 * plain-text documents must be Windows-1251 with CRLF line ends.
 */
#include "AboutDialog.h"
#include "Cp1251.h"
#include "FileProperties.h"
#include "FilePropertiesDialog.h"
#include "HelpWindow.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QWindow>

namespace {

// The path is joined to the TESSAMARK_DATA_DIR macro at compile time, so the tests read the help
// folder of the source tree rather than a copy.
const QString kHelpDir = QStringLiteral(TESSAMARK_DATA_DIR "/Help");

// Returns the value of the first row with this label. A missing label yields the text "<no row …>"
// instead of an empty string, so a failed QCOMPARE shows which label was absent.
QString valueOf(const QList<FileProperties::Row> &rows, const QString &label)
{
    for (const auto &[name, value] : rows)
        if (name == label)
            return value;
    return QStringLiteral("<no row %1>").arg(label);
}

// Keeps the order of the rows, so comparing the result with an expected list checks both which
// labels appear and their order.
QStringList labelsOf(const QList<FileProperties::Row> &rows)
{
    QStringList labels;
    for (const auto &row : rows)
        labels << row.first;
    return labels;
}

// A link or a named place in a help page, as the help window's own HTML reader sees it.
struct PageAnchors
{
    QStringList hrefs;
    QStringList names;
};

// Collects anchor names from each block's format and from each fragment's character format. Link
// targets are deduplicated but names are not, so a name defined twice appears twice.
PageAnchors anchorsOf(const QTextDocument &document)
{
    PageAnchors anchors;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        anchors.names << block.blockFormat().property(QTextFormat::AnchorName).toStringList();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.anchorHref().isEmpty())
                anchors.hrefs << format.anchorHref();
            anchors.names << format.anchorNames();
        }
    }
    anchors.hrefs.removeDuplicates();
    return anchors;
}

// A file that cannot be opened gives empty lists, so a caller's contains() check fails instead of
// reading a missing document. The bytes are always decoded as UTF-8 whatever the page declares.
PageAnchors anchorsOfFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    return anchorsOf(document);
}

// The place of the first link to href in the browser's viewport.
QPoint linkPoint(QTextBrowser *browser, const QString &href)
{
    QTextDocument *document = browser->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorHref() == href) {
                QTextCursor cursor(document);
                // The cursor is placed one character past the start of the fragment, so the centre
                // of its rectangle falls inside the link text and not on the boundary with the
                // text before it.
                cursor.setPosition(it.fragment().position() + 1);
                return browser->cursorRect(cursor).center();
            }
    // (-1, -1) means no link with this target exists; callers test x() >= 0 before clicking.
    return {-1, -1};
}

// Records whether a window was last told that a modal window blocks it.
struct BlockWatch : QObject
{
    // The filter goes on the QWindow, not the widget, because WindowBlocked and WindowUnblocked
    // are checked as events arriving at the window.
    explicit BlockWatch(QWindow *window) { window->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::WindowBlocked)
            blocked = true;
        else if (event->type() == QEvent::WindowUnblocked)
            blocked = false;
        // Returning false lets the event go on to the window, so watching does not change its
        // behaviour.
        return false;
    }
    bool blocked = false;
};

} // namespace

class TestHelpWindows : public QObject
{
    Q_OBJECT

private slots:
    void describesFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("index.html"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The two tags are 12 and 14 bytes, so the 12319 filler bytes make the file exactly 12345
        // bytes. 12345 / 1024 = 12.06, which the Russian locale shows as "12,1 КБ".
        file.write(QByteArray("<html><body>") + QByteArray(12345 - 26, 'x') + QByteArray("</body></html>"));
        file.close();
        // Owner read/write with read for group and others is what the permissions row must show as
        // "rw-r--r-- (644)".
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);

        const QLocale russian(QLocale::Russian, QLocale::Russia);
        const QList<FileProperties::Row> rows = FileProperties::describe(path, russian);
        QCOMPARE(labelsOf(rows), QStringList({"Имя", "Папка", "Тип", "Размер", "Создан", "Изменен", "Открыт", "Права",
                                              "Владелец", "Группа", "Атрибуты"}));
        QCOMPARE(valueOf(rows, "Имя"), "index.html");
        QCOMPARE(valueOf(rows, "Папка"), QDir(dir.path()).absolutePath());
        QCOMPARE(valueOf(rows, "Тип"), "Документ HTML (text/html)");
        QCOMPARE(valueOf(rows, "Размер"), russian.toString(12345) + " байт (12,1 КБ)");
        QCOMPARE(valueOf(rows, "Права"), "rw-r--r-- (644)");
        // Only the date is compared, because the time part changes while the test runs.
        QVERIFY(valueOf(rows, "Изменен").contains(russian.toString(QDate::currentDate(), QLocale::LongFormat)));
        QVERIFY(!valueOf(rows, "Владелец").isEmpty());
        QCOMPARE(valueOf(rows, "Атрибуты"), "нет");
    }

    void describesBackupAndHiddenFile()
    {
        QTemporaryDir dir;
        // The leading dot makes the file hidden, and the "~" in the suffix is what the type row
        // must report as a backup copy.
        const QString path = dir.filePath(QStringLiteral(".index.~html"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<html><head><title>t</title></head><body></body></html>");
        file.close();
        const QList<FileProperties::Row> rows = FileProperties::describe(path, QLocale::c());
        QVERIFY2(valueOf(rows, "Тип").startsWith("Резервная копия: "), qPrintable(valueOf(rows, "Тип")));
        QVERIFY(valueOf(rows, "Атрибуты").contains("скрытый"));
    }

    void sizeText_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        // "_" stands for the locale's thousands separator.
        QTest::addRow("empty") << qint64(0) << "0 байт";
        QTest::addRow("below a kilobyte") << qint64(1023) << "1_023 байт";
        QTest::addRow("one kilobyte") << qint64(1024) << "1_024 байт (1,0 КБ)";
        QTest::addRow("megabytes") << qint64(5 * 1024 * 1024 + 512 * 1024) << "5_767_168 байт (5,5 МБ)";
        // The factor 3 is made qint64 first: 3 * 1024³ = 3221225472 exceeds the int range, so
        // multiplying plain ints would overflow before the cast.
        QTest::addRow("gigabytes") << qint64(3) * 1024 * 1024 * 1024 << "3_221_225_472 байт (3,0 ГБ)";
    }

    void sizeText()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        const QLocale russian(QLocale::Russian, QLocale::Russia);
        // Replacing "_" at run time keeps the expected text right whatever character this Qt build
        // uses as the Russian group separator.
        QCOMPARE(FileProperties::sizeText(bytes, russian), text.replace(u'_', russian.groupSeparator()));
    }

    void describesFolder()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("images"));
        // Each QFile creates an empty file when opened and closes it at the end of its loop pass.
        // Together with the "images" folder, the directory holds three files, one of them hidden,
        // and one folder.
        for (const char *name : {"a.html", "b.css", ".hidden"}) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QList<FileProperties::Row> rows = FileProperties::describe(dir.path(), QLocale::c());
        QCOMPARE(valueOf(rows, "Тип"), "Папка (inode/directory)");
        // The hidden file is included in the count of 3.
        QCOMPARE(valueOf(rows, "Содержимое"), "файлов: 3, папок: 1");
        QVERIFY(!labelsOf(rows).contains("Размер"));
        // Nine permission symbols, a blank and a three-digit octal value in parentheses make 15
        // characters, whatever the temporary folder's actual mode.
        QCOMPARE(valueOf(rows, "Права").size(), 15);
    }

    void describesMissingPath()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("gone.html"));
        const QList<FileProperties::Row> rows = FileProperties::describe(path, QLocale::c());
        // A path that does not exist gets only the name, the folder and a state row, with no size,
        // dates or permissions.
        QCOMPARE(labelsOf(rows), QStringList({"Имя", "Папка", "Состояние"}));
        QCOMPARE(valueOf(rows, "Имя"), "gone.html");
        QCOMPARE(valueOf(rows, "Состояние"), "Файл \"" + path + "\" не найден.");
    }

    void propertiesDialogOpensWithoutBlocking()
    {
        QTemporaryDir dir;
        QWidget parent;
        // An empty path must create no dialog at all.
        FilePropertiesDialog::ShowPropertiesDialog(QString(), &parent);
        QVERIFY(parent.findChildren<FilePropertiesDialog *>().isEmpty());

        FilePropertiesDialog::ShowPropertiesDialog(dir.filePath(QStringLiteral("gone.html")), &parent);
        const auto dialogs = parent.findChildren<FilePropertiesDialog *>();
        QCOMPARE(dialogs.size(), 1);
        FilePropertiesDialog *dialog = dialogs.first();
        QVERIFY(dialog->isVisible());
        // The dialog is shown non-modal, so the caller's window stays usable.
        QVERIFY(!dialog->isModal());
        QCOMPARE(dialog->windowTitle(), "Свойства файла - gone.html");
        bool saysMissing = false;
        for (QLabel *label : dialog->findChildren<QLabel *>())
            saysMissing = saysMissing || label->text().endsWith("не найден.");
        QVERIFY(saysMissing);
        // WA_DeleteOnClose frees the dialog when it is closed; here it is also deleted with parent
        // at the end of the test.
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    }

    void helpOpensContentsAndFollowsLinks()
    {
        HelpWindow help(kHelpDir + "/index.html");
        help.show();
        help.showContents();
        QTextBrowser *browser = help.browser();
        QCOMPARE(help.currentUrl(), QUrl::fromLocalFile(kHelpDir + "/index.html"));
        QVERIFY(help.windowTitle().startsWith("Справка Tessamark - "));

        const QPoint link = linkPoint(browser, "documents.html");
        QVERIFY(link.x() >= 0);
        // A real mouse click on the viewport, at the point found by linkPoint, tests that the
        // browser follows links and not just that the href exists.
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, link);
        QCOMPARE(help.currentUrl().fileName(), "documents.html");

        QToolButton *back = nullptr;
        QToolButton *forward = nullptr;
        // The history buttons are found by their Russian captions, so renaming them breaks this
        // lookup.
        for (QToolButton *button : help.findChildren<QToolButton *>()) {
            if (button->text() == "Назад")
                back = button;
            if (button->text() == "Вперед")
                forward = button;
        }
        QVERIFY(back && forward);
        QVERIFY(back->isEnabled());
        QVERIFY(!forward->isEnabled());
        back->click();
        QCOMPARE(help.currentUrl().fileName(), "index.html");
        QVERIFY(forward->isEnabled());
    }

    void contextNumbers_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("anchor");
        QTest::addRow("preferences dialog") << 60 << "settings.html" << "preferences";
        QTest::addRow("replace dialog") << 88 << "search.html" << "replace";
        QTest::addRow("tidy configurator") << 62 << "tidy.html" << "config";
        // A number with no topic and zero both fall back to the contents page with no fragment.
        QTest::addRow("unknown number") << 12345 << "index.html" << "";
        QTest::addRow("zero") << 0 << "index.html" << "";
    }

    void contextNumbers()
    {
        QFETCH(int, number);
        QFETCH(QString, file);
        QFETCH(QString, anchor);
        HelpWindow help(kHelpDir + "/index.html");
        help.show();
        // Context numbers 60, 88 and 62 pick a page and a named anchor on it; the anchor must also
        // exist in the parsed page.
        help.showContext(number);
        QCOMPARE(help.currentUrl().fileName(), file);
        QCOMPARE(help.currentUrl().fragment(), anchor);
        if (!anchor.isEmpty()) {
            QVERIFY(anchorsOf(*help.browser()->document()).names.contains(anchor));
            // The page is scrolled to the place, not left at its top.
            QVERIFY(help.browser()->verticalScrollBar()->value() > 0);
        }
    }

    void sharedWindowIsReused()
    {
        QWidget mainWindow;
        auto *dialog = new QDialog(&mainWindow);
        // The static helpers return one shared window. Its parent is the widget it was last asked
        // from, and it stays a top-level window.
        HelpWindow *first = HelpWindow::showHelpContext(kHelpDir + "/index.html", 60, dialog);
        QVERIFY(first->isVisible());
        QVERIFY(first->isWindow());
        // Asked for from a dialog, the window belongs to it and is not blocked by its modality.
        QCOMPARE(first->parentWidget(), dialog);
        QCOMPARE(first->currentUrl().fileName(), "settings.html");
        // Without WA_QuitOnClose, closing the help window does not end the application when it is
        // the last window closed.
        QVERIFY(!first->testAttribute(Qt::WA_QuitOnClose));

        HelpWindow *second = HelpWindow::showHelp(kHelpDir + "/index.html", &mainWindow);
        QCOMPARE(second, first);
        // The second request moves the same window under the main window; this reparenting is what
        // lets it survive the dialog's deletion below.
        QCOMPARE(second->parentWidget(), &mainWindow);
        QVERIFY(second->isVisible());
        QCOMPARE(second->currentUrl().fileName(), "index.html");
        // The history goes on in the same window.
        QVERIFY(second->browser()->isBackwardAvailable());

        // Closing the dialog no longer takes the help with it.
        delete dialog;
        QVERIFY(second->isVisible());
    }

    void helpFromModalDialogCanBeUsed()
    {
        QWidget mainWindow;
        mainWindow.show();
        QDialog dialog(&mainWindow);
        dialog.setModal(true);
        HelpWindow *help = HelpWindow::showHelpContext(kHelpDir + "/index.html", 60, &dialog);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        // When the dialog turns modal the window system tells every window it blocks.
        BlockWatch watch(help->windowHandle());
        dialog.show();
        QCoreApplication::processEvents();
        QVERIFY(!watch.blocked);
    }

    void missingHelpSaysSo()
    {
        QTemporaryDir dir;
        HelpWindow help(dir.filePath(QStringLiteral("index.html")));
        // When index.html is missing from the folder, the browser shows a message in place of the
        // page instead of staying blank.
        help.showContext(60);
        QVERIFY(help.browser()->toPlainText().contains("Справка не найдена"));
    }

    void everyHelpLinkArrives()
    {
        QStringList pages = QDir(kHelpDir).entryList({QStringLiteral("*.html")}, QDir::Files);
        // The preview's stub page lives beside the help but is a page of the preview, not of the help.
        pages.removeAll(QStringLiteral("nohtml.html"));
        QVERIFY(pages.contains("index.html"));
        QVERIFY(pages.contains("settings.html"));
        for (const QString &page : pages) {
            QFile file(QDir(kHelpDir).filePath(page));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            QStringDecoder utf8(QStringDecoder::Utf8);
            const QString text = utf8(bytes);
            QVERIFY2(!utf8.hasError(), qPrintable(page + " is not UTF-8"));
            // Both the bytes and the declared charset are checked, because anchorsOfFile always
            // decodes as UTF-8.
            QVERIFY2(text.contains("charset=utf-8", Qt::CaseInsensitive), qPrintable(page + " names no charset"));

            for (const QString &href : anchorsOfFile(file.fileName()).hrefs) {
                const QUrl url(href);
                if (!url.scheme().isEmpty())
                    continue; // an address on the web, opened by the desktop's browser
                // A fragment-only link such as "#x" has an empty path and points into the same
                // page. Other paths are resolved against the help folder.
                const QString target = url.path().isEmpty() ? page : url.path();
                const QString targetPath = QDir(kHelpDir).filePath(target);
                QVERIFY2(QFileInfo::exists(targetPath), qPrintable(page + ": " + href));
                if (url.hasFragment())
                    QVERIFY2(anchorsOfFile(targetPath).names.contains(url.fragment()), qPrintable(page + ": " + href));
            }
        }
        // Checked on its own because context number 60 depends on this anchor.
        QVERIFY(anchorsOfFile(kHelpDir + "/settings.html").names.contains("preferences"));
    }

    void documentationIsWindows1251WithCrLf_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("phrase");
        QTest::addRow("what is new") << "whatnew.txt" << "2.5";
        QTest::addRow("questions") << "faq.txt" << "Сохранить как временный";
        QTest::addRow("notes") << "notes.txt" << "Tessamark";
    }

    void documentationIsWindows1251WithCrLf()
    {
        QFETCH(QString, file);
        QFETCH(QString, phrase);
        QFile f(kHelpDir + "/" + file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // More than 500 bytes ensures the file has real content, so the checks below are not
        // passed by a near-empty file.
        QVERIFY(bytes.size() > 500);
        QVERIFY(bytes.endsWith("\r\n"));
        // Each LF must follow a CR and each CR must precede an LF, so a file with mixed line ends
        // fails at the first stray byte.
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\n')
                QVERIFY2(i > 0 && bytes[i - 1] == '\r', qPrintable(QStringLiteral("bare LF at byte %1").arg(i)));
            if (bytes[i] == '\r')
                QVERIFY2(i + 1 < bytes.size() && bytes[i + 1] == '\n', qPrintable(QStringLiteral("bare CR at byte %1").arg(i)));
            // 0x98 is the one byte Windows-1251 leaves unassigned.
            QVERIFY(static_cast<unsigned char>(bytes[i]) != 0x98);
        }
        // Russian text written as UTF-8 by mistake would read as valid UTF-8.
        QStringDecoder utf8(QStringDecoder::Utf8);
        (void)QString(utf8(bytes));
        // Windows-1251 Cyrillic bytes appear without valid UTF-8 continuation bytes, so the
        // decoder must report an error.
        QVERIFY(utf8.hasError());
        const QString text = Cp1251::decode(bytes);
        QVERIFY(text.contains(phrase));
        // Both the per-file phrase and "редактор" must decode to readable Russian through
        // Cp1251::decode.
        QVERIFY(text.contains(QStringLiteral("редактор"), Qt::CaseInsensitive));
    }

    void aboutNamesVersions()
    {
        AboutDialog about;
        QCOMPARE(about.windowTitle(), "О программе Tessamark");
        QVERIFY(about.isModal());
        const QString libraries = AboutDialog::librariesText();
        // QT_VERSION_STR is the Qt version at build time; the libraries text must begin with it.
        QVERIFY(libraries.startsWith("Qt " QT_VERSION_STR));
        QVERIFY(libraries.contains("QScintilla 2."));
        QVERIFY(libraries.contains("QtWebEngine 6."));
        QVERIFY(about.findChild<QLabel *>("AboutName")->text().contains("2.5"));
    }
};

QTEST_MAIN(TestHelpWindows)
#include "tst_helpwindows.moc"
