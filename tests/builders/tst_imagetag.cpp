/*
 * Checks the picture builders' markup. ImageTag::build writes an img tag from ImageTagOptions, and
 * Rollover::build writes a link whose mouse handlers swap pictures in an img found by its name.
 * ImageTag::nameText and Rollover::pictureText turn a chosen file into the text put in src,
 * keeping the case used on disk. ImageTag::write and read move the remembered options through a
 * SettingsStore, and reading stops at the first missing key.
 */
#include "ImageTag.h"
#include "Rollover.h"
#include "SettingsStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(ImageTagOptions)
Q_DECLARE_METATYPE(RolloverOptions)
Q_DECLARE_METATYPE(Rollover::PathForm)

// The picture builders' markup: the Image builder's img tag and the rollover link, and the path
// forms both take from a chosen file.
class TestImageTag : public QObject
{
    Q_OBJECT

    static ImageTagOptions logo()
    {
        ImageTagOptions o;
        o.catalogue = u"images"_s;
        // Without a full path, nameText keeps only the file name, Logo.GIF.
        o.name = ImageTag::nameText(u"/Site/Img/Logo.GIF"_s, false);
        o.width = u"88"_s;
        o.height = u"31"_s;
        return o;
    }

    static RolloverOptions ab()
    {
        RolloverOptions o;
        o.first = u"a.gif"_s;
        o.second = u"b.gif"_s;
        o.id = u"pic1234"_s;
        return o;
    }

private slots:
    void imageTag_data()
    {
        QTest::addColumn<ImageTagOptions>("options");
        QTest::addColumn<QString>("tag");
        ImageTagOptions o = logo();
        QTest::addRow("site folder, name as on disk, real size")
            << o << R"(<img src="images/Logo.GIF" width="88" height="31">)";
        // A folder that already ends in a slash does not get a second one.
        o.catalogue = u"images/"_s;
        QTest::addRow("folder with its slash is not doubled")
            << o << R"(<img src="images/Logo.GIF" width="88" height="31">)";
        o.catalogue.clear();
        o.width = u"0"_s;
        o.height = u" 0"_s;
        QTest::addRow("no folder; a width of 0 is empty, other text as typed")
            << o << R"(<img src="Logo.GIF" width="" height=" 0">)";
        o = logo();
        o.fullPath = true;
        // Full path, with the full nameText output, drops the site folder.
        o.name = ImageTag::nameText(u"/Site/Img/Logo.GIF"_s, true);
        QTest::addRow("full path ignores the site folder")
            << o << R"(<img src="/Site/Img/Logo.GIF" width="88" height="31">)";
        o = logo();
        o.percent = true;
        o.widthPercent = u"50"_s;
        // The height percentage is its initial 100.
        QTest::addRow("percentages") << o << R"(<img src="images/Logo.GIF" width="50%" height="100%">)";
        o = logo();
        o.alt = u"Логотип"_s;
        o.align = u"left"_s;
        o.border = u"0"_s;
        o.hspace = u"4"_s;
        o.vspace = u"2"_s;
        // Attributes follow src in the order width, height, border, align, hspace, vspace, alt.
        QTest::addRow("attribute order")
            << o
            << R"(<img src="images/Logo.GIF" width="88" height="31" border="0" align="left" hspace="4" vspace="2" alt="Логотип">)";
        o = logo();
        o.asLink = true;
        o.link = u"index.html"_s;
        o.newLine = true;
        // newLine appends CRLF after the closing a tag.
        QTest::addRow("as a link, on a new line")
            << o << "<a href=\"index.html\"><img src=\"images/Logo.GIF\" width=\"88\" height=\"31\"></a>\r\n";
    }

    void imageTag()
    {
        QFETCH(ImageTagOptions, options);
        QFETCH(QString, tag);
        QCOMPARE(ImageTag::build(options), tag);
    }

    void storedImageOptions()
    {
        QTemporaryDir dir;
        SettingsStore store(dir.filePath(u"s.ini"_s));
        ImageStoredOptions written{u"img"_s, true, u"middle"_s, u"1"_s, u"2"_s, u"3"_s, true, true, false};
        // write reports whether the store took the values.
        QVERIFY(ImageTag::write(store, written));
        ImageStoredOptions back;
        ImageTag::read(store, back);
        QCOMPARE(back.catalogue, u"img"_s);
        QCOMPARE(back.align, u"middle"_s);
        QCOMPARE(back.vspace, u"3"_s);
        QVERIFY(back.fullPath && back.newLine && back.asLink && !back.thumbnails);

        // A missing value ends the reading: the rest keep their initial values.
        SettingsStore partial(dir.filePath(u"p.ini"_s));
        partial.writeStored(u"ImageCatalog"_s, u"pics"_s);
        partial.writeStored(u"ImageBorder"_s, u"5"_s);
        ImageStoredOptions first;
        ImageTag::read(partial, first);
        QCOMPARE(first.catalogue, u"pics"_s);
        // ImageBorder is written but never reached, because a key read before it is missing.
        QCOMPARE(first.border, QString());
        // thumbnails keeps its initial true.
        QVERIFY(first.thumbnails);

        // A store that cannot be written says so.
        QFile::setPermissions(partial.path(), QFileDevice::ReadOwner);
        // Where the permission is not enforced, as for a superuser, the check is skipped.
        if (!QFileInfo(partial.path()).isWritable())
            QVERIFY(!ImageTag::write(partial, written));
    }

    void rollover_data()
    {
        QTest::addColumn<RolloverOptions>("options");
        QTest::addColumn<QString>("markup");
        RolloverOptions o = ab();
        // With the second picture shown by default, the img shows the first, pointing brings in
        // the second and leaving restores the first.
        QTest::addRow("second by default")
            << o
            << R"(<a href="" onMouseOver="document.pic1234.src='b.gif'" onMouseOut="document.pic1234.src='a.gif'"><img src="a.gif"  border="0" name="pic1234"></a>)";
        o.alt = u"x"_s;
        o.shown = RolloverOptions::First;
        o.url = u" http:// "_s;
        o.link = u" site.ru "_s;
        o.border = 2;
        QTest::addRow("first by default, alt, trimmed address")
            << o
            << R"(<a href="http://site.ru" onMouseOver="document.pic1234.src='a.gif'" onMouseOut="document.pic1234.src='b.gif'"><img src="a.gif"  alt="x" border="2" name="pic1234"></a>)";
        o = ab();
        o.banner = u"ban.gif"_s;
        o.shown = RolloverOptions::Banner;
        o.alt = u"  "_s;
        o.target = u"_blank"_s;
        // The banner only replaces the img src, a blank alt is left out, and target comes before
        // the handlers.
        QTest::addRow("banner shown, blank alt left out, target")
            << o
            << R"(<a href="" target="_blank" onMouseOver="document.pic1234.src='a.gif'" onMouseOut="document.pic1234.src='b.gif'"><img src="ban.gif"  border="0" name="pic1234"></a>)";
        o = ab();
        o.second = u"it's\".gif"_s;
        o.id = u"pic1');x('"_s;
        // In the picture name the single quote is backslash-escaped and the double quote becomes
        // &quot;. The id keeps only its letters and digits here, so pic1');x(' becomes pic1x.
        QTest::addRow("names cannot leave the script or the attribute")
            << o
            << R"(<a href="" onMouseOver="document.pic1x.src='it\'s&quot;.gif'" onMouseOut="document.pic1x.src='a.gif'"><img src="a.gif"  border="0" name="pic1x"></a>)";
    }

    void rollover()
    {
        QFETCH(RolloverOptions, options);
        QFETCH(QString, markup);
        QCOMPARE(Rollover::build(options), markup);
    }

    void pathForms_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Rollover::PathForm>("form");
        QTest::addColumn<QString>("text");
        const QString pic = u"/Site/Img/Over.GIF"_s;
        QTest::addRow("full path as on disk") << pic << Rollover::PathForm::FullPath << pic;
        QTest::addRow("name as on disk") << pic << Rollover::PathForm::FileName << u"Over.GIF"_s;
        QTest::addRow("folder and name as on disk")
            << pic << Rollover::PathForm::FolderAndName << u"Img/Over.GIF"_s;
        // A file at the root has no folder to put in front.
        QTest::addRow("no folder at the root")
            << u"/A.gif"_s << Rollover::PathForm::FolderAndName << u"A.gif"_s;
    }

    void pathForms()
    {
        QFETCH(QString, path);
        QFETCH(Rollover::PathForm, form);
        QFETCH(QString, text);
        QCOMPARE(Rollover::pictureText(path, form), text);
    }

    void identifier()
    {
        // The identifier is "pic", the minutes and seconds, then the number. 10:05:07 with 0 gives
        // pic05070, and 23:59:59 with 99 gives pic595999; the hour is not used.
        QCOMPARE(Rollover::identifier(QTime(10, 5, 7), 0), u"pic05070"_s);
        QCOMPARE(Rollover::identifier(QTime(23, 59, 59), 99), u"pic595999"_s);
        // lastFolderName gives the name of the folder that holds the file.
        QCOMPARE(ImageTag::lastFolderName(u"/Site/Img/Logo.GIF"_s), u"Img"_s);
    }
};

QTEST_GUILESS_MAIN(TestImageTag)
#include "tst_imagetag.moc"
