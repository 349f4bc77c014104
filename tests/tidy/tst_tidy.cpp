/*
 * Tests the HTML Tidy integration: how a typed command line becomes arguments, the byte conversion
 * between Windows-1251 pages and the UTF-8 Tidy works on, reading and filtering reports, turning
 * Tidy 5 output into the classic "line:column:kind:text" form, the configurator's file, stored
 * options, and real runs. Real runs go through run(), which starts a TidyJob with m_dir as the
 * program folder and waits up to 30 seconds for its finished signal. Tests that need /usr/bin/tidy
 * skip when it is absent. copyFolders() is compared before and after a run to show that the
 * temporary copy was removed.
 */
#include "Cp1251.h"
#include "SettingsStore.h"
#include "TidyCommand.h"
#include "TidyConfig.h"
#include "TidyJob.h"
#include "TidyProcess.h"
#include "TidyReport.h"
#include "TidyReportOptions.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using TidyReport::Message;

// Declaring these as metatypes lets Message and TidyConfigOptions serve as QTest data columns and
// QFETCH types.
Q_DECLARE_METATYPE(TidyReport::Message)
Q_DECLARE_METATYPE(TidyConfigOptions)

namespace {

// Unlike TestFiles::readAll, a file that cannot be opened gives an empty array, so a missing file
// compares equal to an empty one.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY returns only from this helper, so a failed open records the failure while the calling
// test carries on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Options with only the filter at index hidden. A negative index, as in the parse rows with -1,
// leaves the options default-constructed.
TidyReportOptions hiding(int index)
{
    TidyReportOptions o;
    if (index >= 0)
        o.hide[index] = true;
    return o;
}

} // namespace

// m_dir is created once for the whole test case and is shared by every test as the program folder,
// so logs and config.tidy written by one test stay visible to later ones.
class TestTidy : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Runs program over file with the test folder as the program folder; the result once it has
    // ended, and the report when report is given.
    TidyJob::Result run(const QString &program, const QString &commandLine, const QString &file,
                        TidyReport::Report *report = nullptr, const TidyReportOptions &options = {},
                        const TextFormat &format = {})
    {
        // The spy is attached before start() so that a finished signal emitted early is still
        // caught.
        TidyJob job;
        QSignalSpy spy(&job, &TidyJob::finished);
        // If start() fails or the 30 seconds pass, a default-constructed Result is returned and no
        // report is loaded.
        if (!job.start(program, commandLine, file, m_dir.path(), nullptr, format) || !spy.wait(30000))
            return {};
        // The report is overwritten even when loading fails, with an empty Report, so a stale
        // report from an earlier run cannot pass a check.
        if (report)
            *report = job.loadReport(options).value_or(TidyReport::Report{});
        // The Result is the first argument of the first emission. Reading it needs the metatype
        // registration done in initTestCase.
        return spy.first().first().value<TidyJob::Result>();
    }
    static QString tidy()
    {
        // The path is fixed, and every test that needs a real Tidy skips when no file exists
        // there.
        return QStringLiteral("/usr/bin/tidy");
    }
    // The temporary folders of Tidy runs left in the system's temporary folder.
    static QStringList copyFolders()
    {
        // Only folders matching the prefix in the system temporary folder are listed, which lets a
        // test compare the lists before and after a run.
        return QDir::temp().entryList({QStringLiteral("tessamark-tidy-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    }

private slots:
    void initTestCase()
    {
        // Both Result types must be registered before any QSignalSpy can hold them as QVariant
        // arguments.
        qRegisterMetaType<TidyProcess::Result>();
        qRegisterMetaType<TidyJob::Result>();
        // A QTemporaryDir is created when it is constructed, so an invalid one means no test can
        // write its files.
        QVERIFY(m_dir.isValid());
    }

    void arguments_data()
    {
        using Input = TidyCommand::Input;
        // The input kind is stored as an int so that the enum fits a plain data column.
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<int>("input");
        QTest::addColumn<QStringList>("args");
        // A path with Cyrillic letters and a blank, which must arrive as a single last argument.
        const QString f = QStringLiteral("/p/Мой файл.html");
        // copy is the prefix every UTF-8-copy run begins with, keeping entities and asking for
        // CRLF line ends. tail ends every such run with -utf8, the error file and the document.
        const QStringList copy{"--preserve-entities", "yes", "--newline", "CRLF"};
        const QStringList tail{"-utf8", "-f", "error.log", f};
        // The check line makes Tidy read the document's own bytes, with -raw placed before -errors
        // and no copy prefix.
        QTest::addRow("check reads the document's bytes")
            << TidyCommand::checkCommandLine() << int(Input::DocumentBytes)
            << QStringList{"-raw", "-errors", "-f", "error.log", f};
        // A bare "-errors" is recognised as the check too and gives the same raw arguments.
        QTest::addRow("check typed with other blanks")
            << QStringLiteral("-errors") << int(Input::DocumentBytes)
            << QStringList{"-raw", "-errors", "-f", "error.log", f};
        // Adding -q makes the line something other than the check. The user's words go between
        // copy and tail, and the leading blank is dropped.
        QTest::addRow("anything else reads a UTF-8 copy") << QStringLiteral(" -errors -q") << int(Input::Utf8Copy)
                                                           << copy + QStringList{"-errors", "-q"} + tail;
        QTest::addRow("empty box") << QString() << int(Input::Utf8Copy) << copy + tail;
        // The user's -raw is passed on, but tail's -utf8 still comes after it.
        QTest::addRow("an encoding asked for gives way to UTF-8")
            << QStringLiteral("-m -raw") << int(Input::Utf8Copy) << copy + QStringList{"-m", "-raw"} + tail;
        // Double quotes group a value into one argument and are themselves removed.
        QTest::addRow("quoted value stays one argument")
            << QStringLiteral(" -config \"my config.tidy\" -wrap 72") << int(Input::Utf8Copy)
            << copy + QStringList{"-config", "my config.tidy", "-wrap", "72"} + tail;
        // The line is split only at blanks and never given to a shell, so ";", "|" and "$(x)"
        // arrive as literal arguments.
        QTest::addRow("shell characters are plain text")
            << QStringLiteral("-m; rm -rf ~ | cat $(x)") << int(Input::Utf8Copy)
            << copy + QStringList{"-m;", "rm", "-rf", "~", "|", "cat", "$(x)"} + tail;
    }
    void arguments()
    {
        QFETCH(QString, commandLine);
        QFETCH(int, input);
        QFETCH(QStringList, args);
        // inputFor picks how Tidy reads the document, and arguments() builds the list for that
        // choice.
        QCOMPARE(int(TidyCommand::inputFor(commandLine)), input);
        QCOMPARE(TidyCommand::arguments(commandLine, QStringLiteral("/p/Мой файл.html"),
                                        TidyCommand::Input(input)),
                 args);
    }

    void commandList()
    {
        const QStringList &list = TidyCommand::commandList();
        QCOMPARE(list.size(), 34);
        QCOMPARE(list.first(), QStringLiteral("indent"));
        QCOMPARE(list.last(), QStringLiteral("show-config"));
        // Entries may carry a placeholder after a blank, such as "wrap <column>". appendEntry
        // prefixes the entry with "-" and adds it after a blank.
        QVERIFY(list.contains(QStringLiteral("utf8")));
        // Placeholders go in as they are, for the user to edit.
        QCOMPARE(TidyCommand::appendEntry(QStringLiteral(" -m"), QStringLiteral("wrap <column>")),
                 QStringLiteral(" -m -wrap <column>"));
    }

    // Every Tidy 5 option of the list is one it knows: none is read as a string of letters.
    void commandListOptionsAreTidys()
    {
        if (!QFile::exists(tidy()))
            QSKIP("HTML Tidy is not installed");
        QProcess help;
        // The output is read only after the process has finished, so it holds the whole help text.
        help.start(tidy(), {QStringLiteral("-help")});
        QVERIFY(help.waitForFinished(10000));
        const QString text = QString::fromUtf8(help.readAllStandardOutput());
        for (const QString &entry : TidyCommand::commandList()) {
            // Only the entry's first word is an option name: "wrap <column>" is looked up as
            // "-wrap".
            const QString option = u'-' + entry.section(u' ', 0, 0);
            // The name must be followed by a blank, comma or newline, so that for example "-wrap"
            // is not found merely as the start of a longer option name.
            QVERIFY2(text.contains(QRegularExpression(QRegularExpression::escape(option) + QStringLiteral("[ ,\n]"))),
                     qPrintable(option));
        }
    }

    void textForTidyIsExact()
    {
        // All 256 byte values go through toTidy and back, which shows the round trip loses no
        // byte.
        QByteArray every(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            every[b] = char(b);
        const QByteArray utf8 = TidyJob::toTidy(every);
        QCOMPARE(QString::fromUtf8(utf8), Cp1251::decode(every));
        QCOMPARE(TidyJob::fromTidy(utf8).value_or(QByteArray()), every);
        // What Tidy made of references: characters without a Windows-1251 byte become references
        // again, the others their byte.
        QCOMPARE(TidyJob::fromTidy(QStringLiteral("П — € ’ № \u00a0 Ω 😀\r\n").toUtf8()).value_or(QByteArray()),
                 QByteArray("\xcf \x97 \x88 \x92 \xb9 \xa0 &#937; &#128512;\r\n"));
        // Input that is not valid UTF-8 gives no value rather than a guessed conversion.
        QVERIFY(!TidyJob::fromTidy("a\xff\xfe"));
    }

    void parse_data()
    {
        // hidden is the filter index passed to hiding(), and -1 means none. A Message's fifth
        // field, true, marks an error.
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("hidden");
        QTest::addColumn<QList<Message>>("messages");
        QTest::addColumn<QString>("summary");
        const QString err = QStringLiteral("Ошибка");
        // The kind "Ошибка" sets the error flag. The summary is the line starting with "Tidy",
        // with a blank appended: "Tidy found 1 error" becomes "Tidy found 1 error ".
        QTest::addRow("classic lines") << QStringList{"12:5:Ошибка:<zz> is not recognized!",
                                                      "3:1:Warning:missing </b>", "Tidy found 1 error"}
                                       << -1
                                       << QList<Message>{{"12", "5", err, "<zz> is not recognized!", true},
                                                         {"3", "1", "Warning", "missing </b>"}}
                                       << QStringLiteral("Tidy found 1 error ");
        // An empty first line ends message reading at once, yet the later summary line is still
        // picked up.
        QTest::addRow("first line empty: no messages, summary still read")
            << QStringList{"", "1:1:Warning:x", "Tidy found 1 warning"} << -1 << QList<Message>{}
            << QStringLiteral("Tidy found 1 warning ");
        // The text is split at the first three colons only, so the description keeps "a: b: c"
        // whole.
        QTest::addRow("only the first three colons split")
            << QStringList{"4:2:Warning:a: b: c"} << -1 << QList<Message>{{"4", "2", "Warning", "a: b: c"}}
            << QString();
        // With a single colon, "7" becomes the line, the column and kind stay empty, and "no more"
        // is the description.
        QTest::addRow("missing colons leave fields empty")
            << QStringList{"7:no more"} << -1 << QList<Message>{{"7", "", "", "no more"}} << QString();
        // The kind keeps its blanks as written, but is still recognised as an error.
        QTest::addRow("kind with blanks is still an error")
            << QStringList{"1:1: Ошибка :x"} << -1 << QList<Message>{{"1", "1", " Ошибка ", "x", true}}
            << QString();
        // The description is trimmed before it is compared with the filter texts, so the blanks
        // around it do not save it from filter 0.
        QTest::addRow("hidden message, trimmed first")
            << QStringList{"1:1:Warning:  <table> отсутствует атрибут \"summary\" ", "2:1:Warning:kept"} << 0
            << QList<Message>{{"2", "1", "Warning", "kept"}} << QString();
        // The same text under filter 1 stays, because only filter 0 matches it.
        QTest::addRow("hidden message shown when its option is off")
            << QStringList{"1:1:W:<table> отсутствует атрибут \"summary\""} << 1
            << QList<Message>{{"1", "1", "W", "<table> отсутствует атрибут \"summary\""}} << QString();
        // "Tidy" plus 41 dots is 45 characters. The remaining "   tail  " is trimmed to "tail" and
        // joined after one blank, giving the 45 characters, a blank and "tail".
        const QString longLine = QStringLiteral("Tidy") + QString(41, u'.') + QStringLiteral("   tail  ");
        // The empty line stops message reading, so "x:y" is not a message. Of the two lines
        // starting with "Tidy", the last one is kept.
        QTest::addRow("summary: 45 characters, a blank, the rest trimmed; the last one wins")
            << QStringList{"Tidy first", "", "x:y", longLine} << -1 << QList<Message>{}
            << QStringLiteral("Tidy") + QString(41, u'.') + QStringLiteral(" tail");
    }
    void parse()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, hidden);
        QFETCH(QList<Message>, messages);
        QFETCH(QString, summary);
        const TidyReport::Report report = TidyReport::parse(lines, hiding(hidden));
        QCOMPARE(report.messages, messages);
        QCOMPARE(report.summary, summary);
    }

    void fromTidy5_data()
    {
        QTest::addColumn<QStringList>("tidy5");
        QTest::addColumn<QStringList>("classic");
        // "line L column C - Kind: text" becomes "L:C:Kind:text" with the kind given its Russian
        // name. Info lines get empty line and column fields, while the summary, the empty line and
        // other lines pass unchanged.
        QTest::addRow("messages and summary")
            << QStringList{"line 1 column 13 - Error: <zz> is not recognized!",
                           "line 6 column 1 - Warning: <img> lacks \"alt\" attribute",
                           "Info: Document content looks like HTML5",
                           "Tidy found 1 warning and 1 error!",
                           "",
                           "About HTML Tidy: https://x"}
            << QStringList{"1:13:Ошибка:<zz> is not recognized!",
                           "6:1:Предупреждение:<img> lacks \"alt\" attribute",
                           "::Информация:Document content looks like HTML5",
                           "Tidy found 1 warning and 1 error!",
                           "",
                           "About HTML Tidy: https://x"};
        // The "Accessibility Checks:" heading and the empty lines around it are dropped, and
        // Access messages become ordinary messages with their own kind.
        QTest::addRow("accessibility checks stay messages")
            << QStringList{"line 1 column 1 - Warning: a",
                           "",
                           "Accessibility Checks:",
                           "",
                           "line 1 column 1 - Access: [3.2.1.1]: <doctype> missing.",
                           "Tidy found 1 warning!"}
            << QStringList{"1:1:Предупреждение:a", "1:1:Доступность:[3.2.1.1]: <doctype> missing.",
                           "Tidy found 1 warning!"};
        // The clean-run sentence gains a "Tidy: " prefix, so it is read as a summary line starting
        // with "Tidy".
        QTest::addRow("clean run has a summary")
            << QStringList{"No warnings or errors were found.", ""}
            << QStringList{"Tidy: No warnings or errors were found.", ""};
    }
    void fromTidy5()
    {
        QFETCH(QStringList, tidy5);
        QFETCH(QStringList, classic);
        QCOMPARE(TidyReport::fromTidy5(tidy5), classic);
    }

    void checkTextTidy_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("description");
        // Each filter index hides both its classic Russian text and the matching Tidy 5 English
        // text.
        QTest::addRow("TTO1") << 0 << QStringLiteral("<table> отсутствует атрибут \"summary\"");
        QTest::addRow("TTO1, Tidy 5") << 0 << QStringLiteral("<table> lacks \"summary\" attribute");
        QTest::addRow("TTO2") << 1 << QStringLiteral("<script> отсутствует атрибут \"type\"");
        QTest::addRow("TTO2, Tidy 5") << 1 << QStringLiteral("<script> inserting \"type\" attribute");
        QTest::addRow("TTO3") << 2 << QStringLiteral("<img> отсутствует атрибут \"alt\"");
        QTest::addRow("TTO3, Tidy 5") << 2 << QStringLiteral("<img> lacks \"alt\" attribute");
        QTest::addRow("TTO4") << 3 << QStringLiteral("'<' + '/' + символ не должны быть здесь");
        QTest::addRow("TTO4, Tidy 5") << 3 << QStringLiteral("'<' + '/' + letter not allowed here");
    }
    void checkTextTidy()
    {
        QFETCH(int, option);
        QFETCH(QString, description);
        // CheckTextTidy is true when a message stays shown. It is false only when filter i is the
        // one whose text this is.
        for (int i = 0; i < TidyReportOptions::filterCount; ++i)
            QCOMPARE(hiding(i).CheckTextTidy(description), i != option);
        // Only the exact text is hidden.
        QVERIFY(hiding(option).CheckTextTidy(description + QStringLiteral(" ")));
    }

    void optionsAreStored()
    {
        // A fresh ini file reads as the defaults: markOnJump on and nothing hidden.
        SettingsStore settings(m_dir.filePath(QStringLiteral("s.ini")));
        TidyReportOptions o;
        o.read(settings);
        QVERIFY(o.markOnJump);
        for (bool h : o.hide)
            QVERIFY(!h);
        o.hide[3] = true;
        o.markOnJump = false;
        // Writing and then reading into a new object shows that both the hide flags and markOnJump
        // survive a round trip.
        o.write(settings);
        TidyReportOptions back;
        back.read(settings);
        QVERIFY(back.hide[3] && !back.hide[0] && !back.markOnJump);
    }

    void loadReport()
    {
        // Tidy 5 writes UTF-8; raw runs may copy the page's own Windows-1251 bytes into a message.
        const QString utf8 = m_dir.filePath(QStringLiteral("u.log"));
        // A UTF-8 log with CRLF endings. The expected description contains no carriage return, so
        // line ends are split off in full.
        writeFile(utf8, "line 2 column 3 - Warning: \"\xd0\x96\" x\r\nTidy found 1 warning!\r\n");
        auto report = TidyReport::load(utf8, {});
        QVERIFY(report);
        QCOMPARE(report->messages.value(0).description, QStringLiteral("\"Ж\" x"));
        // The summary keeps the blank that parse appends to it.
        QCOMPARE(report->summary, QStringLiteral("Tidy found 1 warning! "));
        const QString cp = m_dir.filePath(QStringLiteral("c.log"));
        // A log that is not valid UTF-8 is read as Windows-1251, and the expected text is the same
        // as for the UTF-8 log.
        writeFile(cp, "line 2 column 3 - Warning: \"\xc6\" x\n");
        QCOMPARE(TidyReport::load(cp, {})->messages.value(0).description, QStringLiteral("\"Ж\" x"));
        QString error;
        // A log that does not exist gives no report and fills the error text through the third
        // argument.
        QVERIFY(!TidyReport::load(m_dir.filePath(QStringLiteral("none.log")), {}, &error));
        QVERIFY(!error.isEmpty());
    }

    void lineNumber_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("number");
        // Rows expecting 0 stand for input that gives no positive line number, since value_or(0)
        // turns an empty result into 0.
        QTest::addRow("number") << QStringLiteral("12") << 12;
        QTest::addRow("blanks") << QStringLiteral(" 7 ") << 7;
        QTest::addRow("empty") << QString() << 0;
        QTest::addRow("text") << QStringLiteral("line") << 0;
        QTest::addRow("zero") << QStringLiteral("0") << 0;
    }
    void lineNumber()
    {
        QFETCH(QString, line);
        QFETCH(int, number);
        // Only the line field is set: lineNumber reads nothing else here.
        QCOMPARE(TidyReport::lineNumber({line, {}, {}, {}}).value_or(0), number);
    }

    void configLines_data()
    {
        QTest::addColumn<TidyConfigOptions>("options");
        QTest::addColumn<QStringList>("lines");
        // The program folder is joined straight to "error.log" with no blank after the colon,
        // which is why the folder ends with a slash.
        const QString log = QStringLiteral("error-file:/Prog/Folder/error.log");
        QTest::addRow("defaults") << TidyConfigOptions{}
                                  << QStringList{"char-encoding: raw", "wrap: 80", log};
        TidyConfigOptions all;
        all.encodingValue = QStringLiteral("utf8");
        all.indent = true;
        all.indentValue = QStringLiteral("yes");
        all.upperTags = all.upperAttributes = all.clean = all.quoteMarks = true;
        // The line order is fixed: encoding, wrap, error file, then upper-case tags, upper-case
        // attributes, indent with its value, clean and quote marks.
        QTest::addRow("everything, in order")
            << all
            << QStringList{"char-encoding: utf8",       "wrap: 80",    log,          "uppercase-tags: yes",
                           "uppercase-attributes: yes", "indent: yes", "clean: yes", "quote-marks: yes"};
        TidyConfigOptions none;
        none.encoding = false;
        none.encodingValue = QStringLiteral("ascii");
        none.wrapColumn.clear();
        none.errorFile = false;
        // With encoding off, "raw" is written whatever encodingValue holds. An empty wrap box and
        // errorFile off each drop their line.
        QTest::addRow("encoding off is raw; empty wrap box left out")
            << none << QStringList{"char-encoding: raw"};
    }
    void configLines()
    {
        QFETCH(TidyConfigOptions, options);
        QFETCH(QStringList, lines);
        QCOMPARE(TidyConfig::lines(options, QStringLiteral("/Prog/Folder/")), lines);
    }

    void configFileIsCp1251WithCrLf()
    {
        const QString path = m_dir.filePath(QStringLiteral("config.tidy"));
        // A config file that does not exist reads as no value.
        QVERIFY(!TidyConfig::read(path));
        // write turns lone LF into CRLF without doubling an existing CRLF, and stores the Cyrillic
        // text as one byte per character. read turns the CRLF back into LF.
        QVERIFY(TidyConfig::write(path, QStringLiteral("wrap: 80\nalt-text: Рис\r\n")));
        QCOMPARE(readFile(path), QByteArray("wrap: 80\r\nalt-text: \xd0\xe8\xf1\r\n"));
        QCOMPARE(TidyConfig::read(path).value_or(QString()), QStringLiteral("wrap: 80\nalt-text: Рис\n"));
        // Writing into a folder that does not exist reports failure.
        QVERIFY(
            !TidyConfig::write(m_dir.filePath(QStringLiteral("no/such/config.tidy")), QStringLiteral("x")));
    }

    void missingProgramReportsFailure()
    {
        const QString page = m_dir.filePath(QStringLiteral("x.html"));
        writeFile(page, "<p>x</p>");
        const QStringList before = copyFolders();
        // Both the raw check and a copying "-m" run must fail cleanly when the program is missing:
        // nothing is started and the document is not touched.
        for (const QString &commandLine : {TidyCommand::checkCommandLine(), QStringLiteral("-m")}) {
            const TidyJob::Result result = run(m_dir.filePath(QStringLiteral("no-tidy")), commandLine, page);
            QVERIFY(!result.process.started);
            QVERIFY(result.process.failed());
            QVERIFY(!result.documentChanged);
        }
        // A copying run whose program never starts still leaves no temporary folder behind.
        QCOMPARE(copyFolders(), before);
        // A document that cannot be read is not run at all.
        TidyJob job;
        QString reason;
        // start() is called directly so that the reason text can be read. A document that does not
        // exist makes it refuse before anything runs.
        QVERIFY(!job.start(tidy(), QStringLiteral("-m"), m_dir.filePath(QStringLiteral("none.html")), m_dir.path(),
                           &reason));
        QVERIFY(!reason.isEmpty());
    }

    void realTidyChecksAndCleans()
    {
        const QString program = tidy();
        if (!QFile::exists(program))
            QSKIP("HTML Tidy is not installed");
        const QString page = m_dir.filePath(QStringLiteral("page.html"));
        // Windows-1251 text, an unknown tag, a missing alt and a stray closing tag.
        const QByteArray bytes =
            "<html><head><title>\xcf\xf0\xe8\xe2\xe5\xf2</title></head>\r\n<body>\r\n"
            "<zz>x</zz>\r\n<img src=\"a.png\">\r\n<p>\xcc\xe8\xf0</p></u>\r\n</body></html>\r\n";
        writeFile(page, bytes);

        TidyReport::Report report;
        // A check run reads the page in place and must leave its bytes as they were.
        TidyJob::Result result = run(program, TidyCommand::checkCommandLine(), page, &report);
        QVERIFY(result.process.started);
        QVERIFY(!result.process.failed());
        QVERIFY(!result.documentChanged);
        QCOMPARE(readFile(page), bytes);
        QVERIFY2(report.summary.startsWith(QStringLiteral("Tidy found")), qPrintable(report.summary));
        bool unknownTag = false, altOnLine4 = false;
        for (const Message &m : report.messages) {
            unknownTag |=
                m.error && m.line == QLatin1String("3") && m.description.contains(QLatin1String("<zz>"));
            altOnLine4 |= m.line == QLatin1String("4") && m.kind == QStringLiteral("Предупреждение");
        }
        QVERIFY(unknownTag);
        QVERIFY(altOnLine4);
        // Filter 2 is the missing-alt text, so that message must disappear from the reloaded
        // report.
        run(program, TidyCommand::checkCommandLine(), page, &report, hiding(2));
        QVERIFY(!report.messages.contains(Message{"4", "1", "Предупреждение", "<img> lacks \"alt\" attribute"}));

        // A cleaning run rewrites the file; the Cyrillic bytes come through unchanged.
        writeFile(page, "<HTML><BODY><P>\xcc\xe8\xf0</P></BODY></HTML>\r\n");
        // The expected lower-case <p> with a CRLF end shows that Tidy's output replaced the
        // upper-case input.
        result = run(program, QStringLiteral("-m -q --force-output yes"), page);
        QVERIFY(!result.process.failed());
        QVERIFY(result.documentChanged);
        QVERIFY2(readFile(page).contains("<p>\xcc\xe8\xf0</p>\r\n"), readFile(page).constData());

        // The configurator's file is one Tidy 5 reads without complaint; its "char-encoding: raw"
        // does not bring back the damage raw output does.
        TidyConfigOptions options;
        options.upperTags = options.quoteMarks = true;
        // The folder is given with a trailing slash, as TidyConfig::lines joins it straight to the
        // error file name.
        const QString folder = m_dir.path() + u'/';
        QVERIFY(TidyConfig::write(folder + QStringLiteral("config.tidy"),
                                  TidyConfig::lines(options, folder).join(u'\n')));
        writeFile(page, "<html><body><p>\xcc\xe8\xf0 &#1055;&hellip;</p></body></html>\r\n");
        result = run(program, QStringLiteral("-config config.tidy -m"), page);
        QVERIFY2(!result.process.failed() && !result.process.output.contains(QLatin1String("unknown")),
                 qPrintable(result.process.output));
        // upperTags gives <P>, and the numeric and named references stay exactly as written.
        QVERIFY(readFile(page).contains("<P>\xcc\xe8\xf0 &#1055;&hellip;</P>"));

        // A run that writes no report still says what Tidy answered.
        result = run(program, QStringLiteral("-version"), page);
        // A -version run still passes Tidy's answer on in process.output.
        QVERIFY(result.process.output.contains(QLatin1String("HTML Tidy")));
        // No error.log is left in the program folder after the runs.
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("error.log"))));
    }

    // References above U+00FF, named entities and characters typed without a Windows-1251 byte
    // survive a rewriting run, kept as written or, when Tidy is told to resolve entities, as the
    // same characters; the copy Tidy worked on is gone afterwards.
    void modifyRunKeepsEveryCharacter_data()
    {
        // An empty paragraph means the body is expected back unchanged.
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QString>("paragraph");
        // The copy prefix's "--newline CRLF" is why the rewritten paragraph is expected to end in
        // CRLF, and -upper is why it is wrapped in <P>.
        QTest::addRow("entities kept") << QStringLiteral("-m --wrap 0 -upper") << QString();
        QTest::addRow("entities resolved")
            << QStringLiteral("-m --wrap 0 -upper --preserve-entities no")
            << QStringLiteral("Привет, мир: П — – … € ’ № a&nbsp;b Ω 😀 «ёЁ» — № & &lt;b&gt; ©");
    }
    void modifyRunKeepsEveryCharacter()
    {
        QFETCH(QString, commandLine);
        QFETCH(QString, paragraph);
        if (!QFile::exists(tidy()))
            QSKIP("HTML Tidy is not installed");
        QTemporaryDir docs;
        // A folder of its own, so the listing further on sees only this page, under a Cyrillic
        // name.
        const QString page = docs.filePath(QStringLiteral("Страница.html"));
        const QString body = QStringLiteral(
            "Привет, мир: &#1055; &mdash; &ndash; &hellip; &euro; &rsquo; &#8470; a&nbsp;b Ω 😀 «ёЁ» — "
            "№ &amp; &lt;b&gt; &copy;");
        // Cp1251::toDisk writes characters that have no byte as decimal references, as the check
        // below confirms.
        const QByteArray bytes =
            Cp1251::toDisk(QStringLiteral("<html><head><title>Тест</title></head>\n<body>\n<p>") + body +
                           QStringLiteral("</p>\n</body></html>\n"));
        // The characters without a byte are on disk as the editor's save writes them.
        QVERIFY(bytes.contains("&#937; &#128512;"));
        writeFile(page, bytes);
        const QStringList before = copyFolders();

        const TidyJob::Result result = run(tidy(), commandLine, page);
        QVERIFY2(!result.process.failed(), qPrintable(result.process.output));
        QVERIFY(result.documentChanged);
        QVERIFY(result.writeError.isEmpty());
        const QByteArray after = readFile(page);
        // With entities resolved, the expected paragraph is the resolved text rather than the body
        // as typed.
        const QByteArray expected = Cp1251::encode(paragraph.isEmpty() ? body : paragraph);
        QVERIFY2(after.contains("<P>" + expected + "</P>\r\n"), after.constData());
        // Tidy adds a doctype, written with the same CRLF ending.
        QVERIFY(after.contains("<!DOCTYPE html>\r\n"));
        // Nothing else is left beside the page, hidden files included.
        QCOMPARE(QDir(docs.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QFileInfo(page).fileName()});
        QCOMPARE(copyFolders(), before);

        // Run again, Tidy has nothing left to change: the file is not touched.
        const QDateTime stamp = QFileInfo(page).lastModified();
        QTest::qWait(20);
        const TidyJob::Result again = run(tidy(), commandLine, page);
        QVERIFY(!again.process.failed());
        QVERIFY(!again.documentChanged);
        QCOMPARE(readFile(page), after);
        QCOMPARE(QFileInfo(page).lastModified(), stamp);
    }

    // A UTF-8 page stays UTF-8 with its own line breaks, and its columns count characters.
    void utf8PageKeepsItsFormat()
    {
        if (!QFile::exists(tidy()))
            QSKIP("HTML Tidy is not installed");
        const QString page = m_dir.filePath(QStringLiteral("utf8.html"));
        const QByteArray bytes = QStringLiteral("<html><head><meta charset=\"utf-8\"><title>Т</title></head>\n"
                                                "<body>\n<p>Мир — Ω <zz>x</zz></p>\n</body></html>\n")
                                     .toUtf8();
        writeFile(page, bytes);
        // The detected format, UTF-8 with LF line ends, is passed to the runs below.
        const TextFormat format = TextFormat::detect(bytes);
        QVERIFY(format.isUtf8() && !format.crlf);
        TidyReport::Report report;
        QVERIFY(!run(tidy(), TidyCommand::checkCommandLine(), page, &report, {}, format).process.failed());
        // The column counts characters. Before <zz> come 11 characters, "<p>Мир — Ω ", so the
        // column is 12, whereas counted in UTF-8 bytes it would be 18.
        QVERIFY(report.messages.contains(Message{"3", "12", "Ошибка", "<zz> is not recognized!", true}));

        // Tidy writes nothing over a page with errors: the unknown tag goes.
        writeFile(page, QByteArray(bytes).replace("<zz>x</zz>", "x"));
        const TidyJob::Result result = run(tidy(), QStringLiteral("-m --wrap 0 -upper"), page, nullptr, {}, format);
        QVERIFY2(!result.process.failed(), qPrintable(result.process.output));
        const QByteArray after = readFile(page);
        QVERIFY2(after.contains(QStringLiteral("<P>Мир — Ω").toUtf8()), after.constData());
        // The page keeps its LF line ends, even though copy runs ask Tidy for CRLF.
        QVERIFY(!after.contains('\r'));
    }

    // A check reports the document's own lines and columns, counted in characters, whichever way
    // Tidy reads the page; the report names the document, never the copy.
    void checksReportTheDocumentsPositions()
    {
        if (!QFile::exists(tidy()))
            QSKIP("HTML Tidy is not installed");
        const QString page = m_dir.filePath(QStringLiteral("positions.html"));
        const QByteArray bytes = Cp1251::toDisk(QStringLiteral(
            "<html><head><title>Тест</title></head>\n<body>\n<p>Мир &mdash; &#1055;&#8470; «Ω» <zz>x</zz></p>\n"
            "</body></html>\n"));
        writeFile(page, bytes);
        // In the Windows-1251 bytes each character is one byte, and characters without a byte were
        // written as reference text, so the byte offset plus one equals the character column.
        const int column = int(bytes.split('\n')[2].indexOf("<zz>")) + 1;

        TidyReport::Report direct, copied, named;
        // The check line reads the page's raw bytes, while "-errors --wrap 0" reads a UTF-8 copy.
        // Both must report the same positions and summary.
        const TidyJob::Result check = run(tidy(), TidyCommand::checkCommandLine(), page, &direct);
        QVERIFY(!check.process.failed());
        // The run reads the report itself, every message of it.
        QVERIFY(check.report);
        QCOMPARE(check.report->messages, direct.messages);
        QVERIFY(!run(tidy(), QStringLiteral("-errors --wrap 0"), page, &copied).process.failed());
        QVERIFY(direct.messages.contains(Message{"3", QString::number(column), "Ошибка", "<zz> is not recognized!", true}));
        QCOMPARE(copied.messages, direct.messages);
        QCOMPARE(copied.summary, direct.summary);
        // Neither run changed the page.
        QCOMPARE(readFile(page), bytes);

        // With --gnu-emacs, Tidy puts a file name in the line field. That name must be the page's
        // path, never the copy's, and every other line field must be empty.
        QVERIFY(!run(tidy(), QStringLiteral("-errors --gnu-emacs yes"), page, &named).process.failed());
        // Tidy names the file it read in this form; these lines are not "line:column" ones.
        QVERIFY(std::any_of(named.messages.cbegin(), named.messages.cend(),
                            [&](const Message &m) { return m.line == page; }));
        for (const Message &m : named.messages)
            QVERIFY2(m.line.isEmpty() || m.line == page, qPrintable(m.line));
    }

    // Tidy's result never overwrites a save made while it ran.
    void saveDuringTheRunIsKept()
    {
        if (!QFile::exists(tidy()))
            QSKIP("HTML Tidy is not installed");
        const QString page = m_dir.filePath(QStringLiteral("busy.html"));
        // The run is started by hand so that the page can be overwritten while Tidy is still busy.
        writeFile(page, "<P>\xcc\xe8\xf0</P>\r\n");
        TidyJob job;
        QSignalSpy spy(&job, &TidyJob::finished);
        QVERIFY(job.start(tidy(), QStringLiteral("-m -q"), page, m_dir.path()));
        writeFile(page, "<p>saved meanwhile</p>\r\n");
        QVERIFY(spy.wait(30000));
        const auto result = spy.first().first().value<TidyJob::Result>();
        // The job notices that the page changed under it, does not write its result, and says why
        // in writeError.
        QVERIFY(!result.documentChanged);
        QVERIFY(!result.writeError.isEmpty());
        QCOMPARE(readFile(page), QByteArray("<p>saved meanwhile</p>\r\n"));
    }
};

// A QCoreApplication without a GUI is enough, and its event loop is what lets QSignalSpy::wait
// receive the finished signal.
QTEST_GUILESS_MAIN(TestTidy)
#include "tst_tidy.moc"
