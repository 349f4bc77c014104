/*
 * Qt test cases for NewDocuments, which creates untitled, named and template-based documents in a
 * Workspace, opens files as text and converts the current document, and for its static built-in
 * starting texts. Each case gets a fresh temporary folder holding the settings file and a
 * default.html template. It also gets a ScriptedPrompter whose queued save and open choices stand
 * in for file dialogs, and whose recorded questions and dialogs the checks read back. The
 * number-to-text callback turns n into "T<n>", so each built-in text shows which numbered strings
 * it pulls in.
 */
#include "Cp1251.h"
#include "FileTabs.h"
#include "NewDocuments.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"
#include "SourceEditor.h"
#include "Workspace.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestNewDocuments : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<ScriptedPrompter> m_prompter;
    std::unique_ptr<QWidget> m_host;
    // Left raw and never deleted here: cleanup only resets m_host, the widget handed to the
    // Workspace constructor.
    Workspace *m_ws = nullptr;
    std::unique_ptr<NewDocuments> m_new;

    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Makes any missing parent folders first, so names such as Template/page.htm work. A failed
    // QVERIFY here returns from this helper only; the calling test goes on with the failure
    // recorded.
    void write(const QString &name, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Dereferences CurrentEntry() without a check, so it may only be called while a document is
    // open.
    QString currentName() const { return QFileInfo(m_ws->CurrentEntry()->FileName).fileName(); }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_settings = std::make_unique<SettingsStore>(path(QStringLiteral("s.ini")), m_dir->path());
        m_prompter = std::make_unique<ScriptedPrompter>();
        m_host = std::make_unique<QWidget>();
        m_ws = new Workspace(*m_settings, *m_prompter, nullptr, m_host.get(), m_host.get());
        // The temporary folder is NewDocuments' base folder: untitled files land there and
        // templates are looked up under its Template subfolder, as the cases below show.
        m_new = std::make_unique<NewDocuments>(*m_ws, *m_prompter, *m_settings, m_dir->path(),
                                               [](int n) { return QStringLiteral("T%1").arg(n); });
        // Written with CR LF on purpose: the untitled case checks that the editor gets LF line
        // ends from it.
        write(QStringLiteral("default.html"), "<html>\r\n</html>\r\n");
    }

    void cleanup()
    {
        // m_new was built from *m_ws, so it goes before m_host, and the folder goes last, after
        // everything that may write into it.
        m_new.reset();
        m_host.reset();
        m_dir.reset();
    }

    // Untitled names are tried from 0 upward and a name already on disk is passed over.
    // Untitled1.html exists, so the first new file takes 0 and the second skips 1 for 2.
    void untitledFilesSkipNamesThatExist()
    {
        write(QStringLiteral("Untitled1.html"), "left from an earlier run");
        QSignalSpy preview(m_ws, &Workspace::showInPreview);
        m_new->newFile();
        QCOMPARE(currentName(), QStringLiteral("Untitled0.html"));
        m_new->newFile();
        QCOMPARE(currentName(), QStringLiteral("Untitled2.html"));
        QCOMPARE(m_ws->currentEditor()->text(), QStringLiteral("<html>\n</html>\n"));
        // Each newFile emits showInPreview once, so two files give 2.
        QCOMPARE(preview.size(), 2);
        QCOMPARE(m_ws->count(), 2);
    }

    // The template path does not exist, yet the error names Untitled0.html: the failure shows up
    // when the workspace opens the new untitled file, and no tab is added.
    void missingTemplateIsReportedByTheOpen()
    {
        m_new->NewUntitled(path(QStringLiteral("Template/none.html")));
        QCOMPARE(m_prompter->texts(),
                 QStringList{QStringLiteral("Файл \"%1\" не найден.").arg(path(QStringLiteral("Untitled0.html")))});
        QCOMPARE(m_ws->count(), 0);
    }

    void namedAndTemplateDocumentsGetTheDefaultExtension()
    {
        write(QStringLiteral("Template/page.htm"), "template text");
        // Save choices are used in order: the first answers NewNamed's dialog, the second
        // NewFromTemplate's.
        m_prompter->saveChoices << path(QStringLiteral("named")) << path(QStringLiteral("fromTemplate"));
        m_new->NewNamed();
        // Typed without an extension, the name gets .html, even when the template itself is .htm.
        QCOMPARE(currentName(), QStringLiteral("named.html"));
        QCOMPARE(m_prompter->dialogsShown.last().title, QStringLiteral("Введите имя для нового файла"));
        QVERIFY(m_new->NewFromTemplate(QStringLiteral("page.htm")));
        QCOMPARE(currentName(), QStringLiteral("fromTemplate.html"));
        QCOMPARE(m_ws->currentEditor()->text(), QStringLiteral("template text"));
        QVERIFY(!m_new->NewFromTemplate(QStringLiteral("page.htm"))); // cancelled
    }

    void openAsTextLeavesTheFirstChosenCurrent()
    {
        write(QStringLiteral("a.html"), "a");
        write(QStringLiteral("b.html"), "b");
        QSignalSpy preview(m_ws, &Workspace::showInPreview);
        // One open choice holding two paths, as a multi-select dialog would return them.
        m_prompter->openChoices << QStringList{path(QStringLiteral("a.html")), path(QStringLiteral("b.html"))};
        m_new->openAsText();
        QCOMPARE(currentName(), QStringLiteral("a.html"));
        QCOMPARE(m_prompter->dialogsShown.last().title, QStringLiteral("Открыть как текст"));
        QVERIFY(m_prompter->dialogsShown.last().multiple);
        // Text opens signal no preview, unlike newFile.
        QCOMPARE(preview.size(), 0);
    }

    void convertKeepsTheDocument()
    {
        write(QStringLiteral("a.html"), "<b>x</b>");
        QVERIFY(m_ws->OpenDocument(path(QStringLiteral("a.html"))));
        // The first choice serves convertToRtf and the second convertToHtml, which appends .html
        // to it.
        m_prompter->saveChoices << path(QStringLiteral("a.rtf")) << path(QStringLiteral("a-source"));
        m_new->convertToRtf();
        m_new->convertToHtml();
        QFile rtf(path(QStringLiteral("a.rtf")));
        QVERIFY(rtf.open(QIODevice::ReadOnly));
        QVERIFY(rtf.readAll().startsWith("{\\rtf1"));
        QVERIFY(QFile::exists(path(QStringLiteral("a-source.html"))));
        // Neither conversion switches the tab away from a.html.
        QCOMPARE(m_ws->CurrentEntry()->FileName, path(QStringLiteral("a.html")));
        QCOMPARE(m_prompter->dialogsShown.last().title, QStringLiteral("Конвертировать текст"));
    }

    void builtInTexts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("starts");
        QTest::addColumn<QString>("contains");
        // The T-numbers come from the callback and show which numbered string each text inserts.
        QTest::addRow("standard") << 1 << "<!DOCTYPE HTML PUBLIC" << " <title>T4400</title>\r\n";
        QTest::addRow("minimal") << 2 << "<html>\r\n<head>\r\n <title></title>" << "<body>\r\n\r\n</body>\r\n</html>";
        QTest::addRow("full") << 3 << "<html>" << " <!-- T4407 -->\r\n";
        QTest::addRow("javascript") << 5 << "// " + QString(60, u'*') + "\r\n// T4404\r\n" << "\r\n\r\n";
        QTest::addRow("style sheet") << 7 << "body\r\n{" << "a:hover\r\n{\r\n  color: Red\r\n}\r\n";
        QTest::addRow("php") << 9 << "<?php\r\n// " << "// T4403\r\n";
        // Kind 4 has no built-in text: an empty starts column makes the test expect an empty
        // result instead.
        QTest::addRow("unknown kind") << 4 << "" << "";
    }

    void builtInTexts()
    {
        QFETCH(int, kind);
        QFETCH(QString, starts);
        QFETCH(QString, contains);
        const QString text = NewDocuments::NewDocumentTemplate(kind, [](int n) { return QStringLiteral("T%1").arg(n); });
        if (starts.isEmpty()) {
            QVERIFY(text.isEmpty());
            return;
        }
        QVERIFY2(text.startsWith(starts), qPrintable(text));
        QVERIFY(text.contains(contains));
    }

    // Called without a callback, the numbered slot comes out empty, which the PHP check shows as
    // nothing after its middle "// ".
    void builtInTextsAreByteExact()
    {
        // The copyright meta name starts with the Cyrillic letter, byte 0xD1.
        const QByteArray full = Cp1251::encode(NewDocuments::NewDocumentTemplate(3));
        QVERIFY(full.contains("<meta name=\"\xD1opyright\" content=\"\">\r\n"));
        QVERIFY(full.contains("content=\"Tessamark v2.5\""));
        QVERIFY(full.endsWith("</body>\r\n</html>"));
        // toLatin1 is enough because this text is all ASCII: two 60-star rule lines around an
        // empty comment line, followed by the closing tag.
        QCOMPARE(NewDocuments::NewDocumentTemplate(9).toLatin1(),
                 QByteArray("<?php\r\n// " + QByteArray(60, '*') + "\r\n// \r\n// " + QByteArray(60, '*') + "\r\n\r\n?>"));
    }
};

QTEST_MAIN(TestNewDocuments)
#include "tst_newdocuments.moc"
