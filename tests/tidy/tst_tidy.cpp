#include "Cp1251.h"
#include "SettingsStore.h"
#include "TidyCommand.h"
#include "TidyConfig.h"
#include "TidyProcess.h"
#include "TidyReport.h"
#include "TidyReportOptions.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using TidyReport::Message;

Q_DECLARE_METATYPE(TidyReport::Message)
Q_DECLARE_METATYPE(TidyConfigOptions)

namespace {

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TidyReportOptions hiding(int index)
{
    TidyReportOptions o;
    if (index >= 0)
        o.hide[index] = true;
    return o;
}

} // namespace

class TestTidy : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Runs the real tidy over file in the test folder; the result once it has ended.
    TidyProcess::Result run(const QString &program, const QString &commandLine, const QString &file)
    {
        TidyProcess process;
        QSignalSpy spy(&process, &TidyProcess::finished);
        process.start(program, TidyCommand::arguments(commandLine, file), m_dir.path());
        if (!spy.wait(30000))
            return {};
        return spy.first().first().value<TidyProcess::Result>();
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<TidyProcess::Result>();
        QVERIFY(m_dir.isValid());
    }

    void arguments_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QStringList>("args");
        const QString f = QStringLiteral("/p/Мой файл.html");
        QTest::addRow("check") << TidyCommand::checkCommandLine()
                               << QStringList{"-raw", "-errors", "-f", "error.log", f};
        QTest::addRow("empty box") << QString() << QStringList{"-raw", "-f", "error.log", f};
        QTest::addRow("quoted value stays one argument")
            << QStringLiteral(" -config \"my config.tidy\" -wrap 72")
            << QStringList{"-raw", "-config", "my config.tidy", "-wrap", "72", "-f", "error.log", f};
        QTest::addRow("shell characters are plain text")
            << QStringLiteral("-m; rm -rf ~ | cat $(x)")
            << QStringList{"-raw", "-m;", "rm", "-rf", "~", "|", "cat", "$(x)", "-f", "error.log", f};
    }
    void arguments()
    {
        QFETCH(QString, commandLine);
        QFETCH(QStringList, args);
        QCOMPARE(TidyCommand::arguments(commandLine, QStringLiteral("/p/Мой файл.html")), args);
    }

    void commandList()
    {
        const QStringList &list = TidyCommand::commandList();
        QCOMPARE(list.size(), 35);
        QCOMPARE(list.first(), QStringLiteral("indent"));
        QCOMPARE(list.last(), QStringLiteral("show-config"));
        // Placeholders go in as they are, for the user to edit.
        QCOMPARE(TidyCommand::appendEntry(QStringLiteral(" -m"), QStringLiteral("wrap <column>")),
                 QStringLiteral(" -m -wrap <column>"));
    }

    void parse_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("hidden");
        QTest::addColumn<QList<Message>>("messages");
        QTest::addColumn<QString>("summary");
        const QString err = QStringLiteral("Ошибка");
        QTest::addRow("classic lines") << QStringList{"12:5:Ошибка:<zz> is not recognized!",
                                                      "3:1:Warning:missing </b>", "Tidy found 1 error"}
                                       << -1
                                       << QList<Message>{{"12", "5", err, "<zz> is not recognized!", true},
                                                         {"3", "1", "Warning", "missing </b>"}}
                                       << QStringLiteral("Tidy found 1 error ");
        QTest::addRow("first line empty: no messages, summary still read")
            << QStringList{"", "1:1:Warning:x", "Tidy found 1 warning"} << -1 << QList<Message>{}
            << QStringLiteral("Tidy found 1 warning ");
        QTest::addRow("only the first three colons split")
            << QStringList{"4:2:Warning:a: b: c"} << -1 << QList<Message>{{"4", "2", "Warning", "a: b: c"}}
            << QString();
        QTest::addRow("missing colons leave fields empty")
            << QStringList{"7:no more"} << -1 << QList<Message>{{"7", "", "", "no more"}} << QString();
        QTest::addRow("kind with blanks is still an error")
            << QStringList{"1:1: Ошибка :x"} << -1 << QList<Message>{{"1", "1", " Ошибка ", "x", true}}
            << QString();
        QTest::addRow("hidden message, trimmed first")
            << QStringList{"1:1:Warning:  <table> отсутствует атрибут \"summary\" ", "2:1:Warning:kept"} << 0
            << QList<Message>{{"2", "1", "Warning", "kept"}} << QString();
        QTest::addRow("hidden message shown when its option is off")
            << QStringList{"1:1:W:<table> отсутствует атрибут \"summary\""} << 1
            << QList<Message>{{"1", "1", "W", "<table> отсутствует атрибут \"summary\""}} << QString();
        const QString longLine = QStringLiteral("Tidy") + QString(41, u'.') + QStringLiteral("   tail  ");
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
        QTest::addRow("accessibility checks stay messages")
            << QStringList{"line 1 column 1 - Warning: a",
                           "",
                           "Accessibility Checks:",
                           "",
                           "line 1 column 1 - Access: [3.2.1.1]: <doctype> missing.",
                           "Tidy found 1 warning!"}
            << QStringList{"1:1:Предупреждение:a", "1:1:Доступность:[3.2.1.1]: <doctype> missing.",
                           "Tidy found 1 warning!"};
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
        for (int i = 0; i < TidyReportOptions::filterCount; ++i)
            QCOMPARE(hiding(i).CheckTextTidy(description), i != option);
        // Only the exact text is hidden.
        QVERIFY(hiding(option).CheckTextTidy(description + QStringLiteral(" ")));
    }

    void optionsAreStored()
    {
        SettingsStore settings(m_dir.filePath(QStringLiteral("s.ini")));
        TidyReportOptions o;
        o.read(settings);
        QVERIFY(o.markOnJump);
        for (bool h : o.hide)
            QVERIFY(!h);
        o.hide[3] = true;
        o.markOnJump = false;
        o.write(settings);
        TidyReportOptions back;
        back.read(settings);
        QVERIFY(back.hide[3] && !back.hide[0] && !back.markOnJump);
    }

    void loadReport()
    {
        // Tidy 5 writes UTF-8; raw runs may copy the page's own Windows-1251 bytes into a message.
        const QString utf8 = m_dir.filePath(QStringLiteral("u.log"));
        writeFile(utf8, "line 2 column 3 - Warning: \"\xd0\x96\" x\r\nTidy found 1 warning!\r\n");
        auto report = TidyReport::load(utf8, {});
        QVERIFY(report);
        QCOMPARE(report->messages.value(0).description, QStringLiteral("\"Ж\" x"));
        QCOMPARE(report->summary, QStringLiteral("Tidy found 1 warning! "));
        const QString cp = m_dir.filePath(QStringLiteral("c.log"));
        writeFile(cp, "line 2 column 3 - Warning: \"\xc6\" x\n");
        QCOMPARE(TidyReport::load(cp, {})->messages.value(0).description, QStringLiteral("\"Ж\" x"));
        QString error;
        QVERIFY(!TidyReport::load(m_dir.filePath(QStringLiteral("none.log")), {}, &error));
        QVERIFY(!error.isEmpty());
    }

    void lineNumber_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("number");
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
        QCOMPARE(TidyReport::lineNumber({line, {}, {}, {}}).value_or(0), number);
    }

    void configLines_data()
    {
        QTest::addColumn<TidyConfigOptions>("options");
        QTest::addColumn<QStringList>("lines");
        const QString log = QStringLiteral("error-file:/Prog/Folder/error.log");
        QTest::addRow("defaults") << TidyConfigOptions{}
                                  << QStringList{"char-encoding: raw", "wrap: 80", log};
        TidyConfigOptions all;
        all.encodingValue = QStringLiteral("utf8");
        all.indent = true;
        all.indentValue = QStringLiteral("yes");
        all.upperTags = all.upperAttributes = all.clean = all.quoteMarks = true;
        QTest::addRow("everything, in order")
            << all
            << QStringList{"char-encoding: utf8",       "wrap: 80",    log,          "uppercase-tags: yes",
                           "uppercase-attributes: yes", "indent: yes", "clean: yes", "quote-marks: yes"};
        TidyConfigOptions none;
        none.encoding = false;
        none.encodingValue = QStringLiteral("ascii");
        none.wrapColumn.clear();
        none.errorFile = false;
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
        QVERIFY(!TidyConfig::read(path));
        QVERIFY(TidyConfig::write(path, QStringLiteral("wrap: 80\nalt-text: Рис\r\n")));
        QCOMPARE(readFile(path), QByteArray("wrap: 80\r\nalt-text: \xd0\xe8\xf1\r\n"));
        QCOMPARE(TidyConfig::read(path).value_or(QString()), QStringLiteral("wrap: 80\nalt-text: Рис\n"));
        QVERIFY(
            !TidyConfig::write(m_dir.filePath(QStringLiteral("no/such/config.tidy")), QStringLiteral("x")));
    }

    void missingProgramReportsFailure()
    {
        const TidyProcess::Result result =
            run(m_dir.filePath(QStringLiteral("no-tidy")), {}, QStringLiteral("x.html"));
        QVERIFY(!result.started);
        QVERIFY(result.failed());
    }

    void realTidyChecksAndCleans()
    {
        const QString program = QStringLiteral("/usr/bin/tidy");
        if (!QFile::exists(program))
            QSKIP("HTML Tidy is not installed");
        const QString page = m_dir.filePath(QStringLiteral("page.html"));
        // Windows-1251 text, an unknown tag, a missing alt and a stray closing tag.
        const QByteArray bytes =
            "<html><head><title>\xcf\xf0\xe8\xe2\xe5\xf2</title></head>\r\n<body>\r\n"
            "<zz>x</zz>\r\n<img src=\"a.png\">\r\n<p>\xcc\xe8\xf0</p></u>\r\n</body></html>\r\n";
        writeFile(page, bytes);

        TidyProcess::Result result = run(program, TidyCommand::checkCommandLine(), page);
        QVERIFY(result.started);
        QVERIFY(!result.failed());
        QCOMPARE(readFile(page), bytes);
        auto report = TidyReport::load(m_dir.filePath(QStringLiteral("error.log")), {});
        QVERIFY(report);
        QVERIFY2(report->summary.startsWith(QStringLiteral("Tidy found")), qPrintable(report->summary));
        bool unknownTag = false, altOnLine4 = false;
        for (const Message &m : report->messages) {
            unknownTag |=
                m.error && m.line == QLatin1String("3") && m.description.contains(QLatin1String("<zz>"));
            altOnLine4 |= m.line == QLatin1String("4") && m.kind == QStringLiteral("Предупреждение");
        }
        QVERIFY(unknownTag);
        QVERIFY(altOnLine4);
        QVERIFY(
            !TidyReport::load(m_dir.filePath(QStringLiteral("error.log")), hiding(2))
                 ->messages.contains(Message{"4", "1", "Предупреждение", "<img> lacks \"alt\" attribute"}));

        // A cleaning run rewrites the file; the Cyrillic bytes come through unchanged.
        writeFile(page, "<HTML><BODY><P>\xcc\xe8\xf0</P></BODY></HTML>\r\n");
        result = run(program, QStringLiteral("-m -q --force-output yes"), page);
        QVERIFY(!result.failed());
        QVERIFY2(readFile(page).contains("<p>\xcc\xe8\xf0</p>"), readFile(page).constData());

        // The configurator's file is one Tidy 5 reads without complaint.
        TidyConfigOptions options;
        options.upperTags = options.quoteMarks = true;
        const QString folder = m_dir.path() + u'/';
        QVERIFY(TidyConfig::write(folder + QStringLiteral("config.tidy"),
                                  TidyConfig::lines(options, folder).join(u'\n')));
        result = run(program, QStringLiteral("-config config.tidy -m"), page);
        QVERIFY2(!result.failed() && !result.output.contains(QLatin1String("unknown")),
                 qPrintable(result.output));
        QVERIFY(readFile(page).contains("<P>"));

        // A run that writes no report still says what Tidy answered.
        result = run(program, QStringLiteral("-version"), page);
        QVERIFY(result.output.contains(QLatin1String("HTML Tidy")));
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("error.log"))));
    }
};

QTEST_GUILESS_MAIN(TestTidy)
#include "tst_tidy.moc"
