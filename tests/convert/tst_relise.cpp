/*
 * Checks how release copies of a document are built and written: the body may have line breaks and
 * blanks stripped and be recoded, then it is framed by a header and a footer. build_data and build
 * cover build on its own; the run tests have it write into a temporary folder and check the file
 * written, the files beside it and the message returned. The messages rows cover settings that
 * could not be read and a blank target folder.
 */
#include "AppStrings.h"
#include "Cp1251.h"
#include "Relise.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A file that cannot be opened reads as "<missing>", so a comparison fails with a visible value
// instead of an empty one.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// True only when the whole buffer was written.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class TestRelise : public QObject
{
    Q_OBJECT

private slots:
    void build_data()
    {
        QTest::addColumn<bool>("strip");
        QTest::addColumn<int>("code"); // -1: no recoding
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("footer");
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QByteArray>("expected");
        // The CR LF and the tab are dropped and the run of three blanks becomes one, as the strip
        // row expects.
        const QByteArray doc = Cp1251::encode(QStringLiteral("<p>Ёж\r\nи\tёлка   тут</p>"));
        // Every result ends with an added CR LF; with recoding off, the line breaks inside the
        // text stay as given.
        QTest::addRow("as is") << false << -1 << QByteArray() << QByteArray() << QByteArray("a\r\nb")
                               << QByteArray("a\r\nb\r\n");
        QTest::addRow("strip joins lines, squeezes blanks")
            << true << -1 << QByteArray() << QByteArray() << doc
            << Cp1251::encode(QStringLiteral("<p>Ёжиёлка тут</p>\r\n"));
        // Each recoding row is named after its target; code is passed as CodeRelise, with recoding
        // switched on only when code is 0 or above.
        QTest::addRow("koi8") << false << 0 << QByteArray() << QByteArray() << QByteArray("\xa8\xe6 \xab")
                              << QByteArray("\xb3\xd6 \xab\r\n");
        QTest::addRow("dos") << false << 1 << QByteArray() << QByteArray() << QByteArray("\xa8\xe6")
                             << QByteArray("\xf0\xa6\r\n");
        QTest::addRow("iso") << false << 2 << QByteArray() << QByteArray() << QByteArray("\xa8\xe6")
                             << QByteArray("\xa1\xd6\r\n");
        QTest::addRow("translit") << false << 3 << QByteArray() << QByteArray() << QByteArray("\xa8\xe6")
                                  << QByteArray("Ezh\r\n");
        // A code outside the listed targets passes the bytes through unchanged.
        QTest::addRow("unknown target leaves text") << false << 7 << QByteArray() << QByteArray()
                                                    << QByteArray("\xa8\xe6") << QByteArray("\xa8\xe6\r\n");
        // The frame is added after stripping and recoding: its Windows-1251 letters and its CR LF stay.
        QTest::addRow("dos with frame in windows-1251")
            << true << 1 << Cp1251::encode(QStringLiteral("Шапка\r\n")) << Cp1251::encode(QStringLiteral("Подпись"))
            << QByteArray("\xe6\r\n\xe6")
            << Cp1251::encode(QStringLiteral("Шапка\r\n")) + "\r\xa6\xa6\r" + Cp1251::encode(QStringLiteral("Подпись"))
                   + "\r\n";
    }

    void build()
    {
        QFETCH(bool, strip);
        QFETCH(int, code);
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, footer);
        QFETCH(QByteArray, document);
        QFETCH(QByteArray, expected);
        Relise::Options o;
        o.DelSymRelise = strip;
        o.OnCodeRelise = code >= 0;
        o.CodeRelise = code;
        // The frame is switched on in every row, yet rows with an empty header and footer show no
        // separator, so an empty part adds nothing.
        o.OnHeaderRelise = o.OnFooterRelise = true;
        QCOMPARE(Relise::build(o, document, header, footer), expected);
    }

    // Default options leave the frame off, so "H" and "F" are dropped and only the body and its CR
    // LF remain.
    void frameSwitchedOffIsLeftOut()
    {
        Relise::Options o;
        QCOMPARE(Relise::build(o, "x", "H", "F"), QByteArray("x\r\n"));
    }

    void runWritesInsideTheFolder_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addRow("with final separator") << QStringLiteral("Out/");
        QTest::addRow("without final separator") << QStringLiteral("Out");
    }

    // The file name comes from the last part of "/site/Index.html" and lands inside Out whether or
    // not the typed folder ends in a separator.
    void runWritesInsideTheFolder()
    {
        QFETCH(QString, typed);
        QTemporaryDir dir;
        QVERIFY(writeAll(dir.filePath(QStringLiteral("head.txt")), "HEAD"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Out")));
        // An earlier copy is replaced as a whole.
        QVERIFY(writeAll(dir.filePath(QStringLiteral("Out/Index.html")), "an older and longer copy"));
        Relise::Options o;
        o.PathRelise = dir.filePath(typed);
        o.OnHeaderRelise = o.OnFooterRelise = true;
        o.HeaderRelise = dir.filePath(QStringLiteral("head.txt"));
        o.FooterRelise = dir.filePath(QStringLiteral("no-such-footer.txt")); // skipped silently
        // Header, then CR, then body, then CR LF; the missing footer file adds nothing and causes
        // no message.
        QCOMPARE(Relise::run(o, QStringLiteral("/site/Index.html"), "body").kind, Relise::Message::None);
        QCOMPARE(readAll(dir.filePath(QStringLiteral("Out/Index.html"))), QByteArray("HEAD\rbody\r\n"));
        // Only head.txt remains beside Out, so no file was written next to the folder instead of
        // inside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("head.txt")});
    }

    void failedWriteNamesFileAndReason()
    {
        QTemporaryDir dir;
        // Tests may run as root, who writes into read-only folders: a folder under a regular file
        // cannot exist for anyone.
        const QString file = dir.filePath(QStringLiteral("plain.txt"));
        QVERIFY(writeAll(file, "x"));
        Relise::Options o;
        // The target folder is a regular file, so creating "plain.txt/a.html" fails.
        o.PathRelise = file;
        const Relise::Message m = Relise::run(o, QStringLiteral("/site/a.html"), "x");
        QCOMPARE(int(m.kind), int(Relise::Message::Error));
        QCOMPARE(m.caption, AppStrings::errorCaption());
        // The reason is appended in parentheses after the prefix; the length check requires it to
        // be non-empty.
        const QString prefix = QStringLiteral("Файл \"") + file + QStringLiteral("/a.html\" не может быть записан.\r(");
        QVERIFY2(m.text.startsWith(prefix) && m.text.endsWith(u')') && m.text.size() > prefix.size() + 1,
                 qPrintable(m.text));
        // The file standing in for the folder is left as it was.
        QCOMPARE(readAll(file), QByteArray("x"));
    }

    void messages_data()
    {
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        const QString settings = QStringLiteral("Внимание! Включен режим релиза, но неправильно\n\rустановлены параметры релиза.");
        // Unreadable settings give only an Information message, even though the folder shown is
        // usable.
        QTest::addRow("settings never written") << false << QStringLiteral("/tmp/") << int(Relise::Message::Information)
                                                << settings;
        // A folder of blanks counts as no folder and gives an Error.
        QTest::addRow("blank folder") << true << QStringLiteral("   ") << int(Relise::Message::Error)
                                      << QStringLiteral("Не установлен путь для копирования релиза.\r\n"
                                                        "Копирование релиза отмененно!");
    }

    void messages()
    {
        QFETCH(bool, readable);
        QFETCH(QString, folder);
        QFETCH(int, kind);
        QFETCH(QString, text);
        Relise::Options o;
        o.PathRelise = folder;
        // A readable row passes the options; an unreadable one passes nullopt, as run receives
        // when no settings could be read.
        const Relise::Message m = Relise::run(readable ? std::optional(o) : std::nullopt, QStringLiteral("a.html"), "x");
        QCOMPARE(int(m.kind), kind);
        QCOMPARE(m.caption, QStringLiteral("Tessamark :: Настройки релиза"));
        QCOMPARE(m.text, text);
    }
};

QTEST_APPLESS_MAIN(TestRelise)
#include "tst_relise.moc"
