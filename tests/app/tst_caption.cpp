/*
 * Table-driven tests of Caption: LocationToPath turns a file: address into a local path, and build
 * composes the window title from Options and a State.
 */
#include "Caption.h"

#include <QTest>

// Lets Caption::Options be used as a QTest data column.
Q_DECLARE_METATYPE(Caption::Options)

class TestCaption : public QObject
{
    Q_OBJECT

private slots:
    void locationToPath_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("path");
        QTest::addRow("file") << "file:///home/a/index.html" << "/home/a/index.html";
        QTest::addRow("spaces") << "file:///home/my%20site/a.html" << "/home/my site/a.html";
        // The path ends at whichever comes first, ? or #, and %20 becomes a space.
        QTest::addRow("query and anchor") << "file:///s/image.html?file:///s/p.png#x" << "/s/image.html";
        QTest::addRow("anchor then query") << "file:///s/a.html#top?x" << "/s/a.html";
        // Addresses other than file: ones give an empty path.
        QTest::addRow("web") << "http://example.org/" << "";
        QTest::addRow("blank") << "about:blank" << "";
    }

    void locationToPath()
    {
        QFETCH(QString, address);
        QFETCH(QString, path);
        QCOMPARE(Caption::LocationToPath(address), path);
    }

    void build_data()
    {
        QTest::addColumn<Caption::Options>("options");
        QTest::addColumn<bool>("page");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("caption");
        // With the defaults, the title reads name first, then page title, then the full document
        // path.
        const Caption::Options defaults;
        QTest::addRow("defaults") << defaults << true << "/site/index.html"
                                  << "Tessamark - [Index] - [/site/index.html]";
        Caption::Options o = defaults;
        o.FFBrowser = false;
        o.PNFirst = false;
        o.PNIncludeVersion = true;
        QTest::addRow("editor first, name last with version")
            << o << true << "/site/index.html" << "[/site/index.html] - [Index] - Tessamark v2.5";
        o = defaults;
        o.BFType = 3;
        o.EFType = 2;
        // BFType 3 shows the address relative to the document's folder (sub/p.html), and EFType 2
        // shows the document's file name only.
        QTest::addRow("relative page, file name") << o << true << "/site/index.html"
                                                  << "Tessamark - [sub/p.html] - [index.html]";
        o = defaults;
        o.PNVisible = false;
        QTest::addRow("nothing to show") << o << false << "" << "Tessamark";
        QTest::addRow("no document") << defaults << true << "" << "Tessamark - [Index]";
    }

    void build()
    {
        QFETCH(Caption::Options, options);
        QFETCH(bool, page);
        QFETCH(QString, document);
        QFETCH(QString, caption);
        // Every row shares this title and address; only the preview flag and the document change.
        Caption::State s;
        s.previewHasDocument = page;
        s.pageTitle = QStringLiteral("Index");
        s.address = QStringLiteral("file:///site/sub/p.html");
        s.document = document;
        QCOMPARE(Caption::build(options, s), caption);
    }
};

// No QApplication is needed, since only strings are built.
QTEST_APPLESS_MAIN(TestCaption)
#include "tst_caption.moc"
