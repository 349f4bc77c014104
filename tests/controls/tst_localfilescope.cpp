/*
 * Tests LocalFileScope::allows, which judges whether a page loaded from a local file may read
 * another local file, given the page URL, the resource URL and the home folder. The table rows
 * judge plain paths. The last test builds real symbolic links in a temporary folder to show that
 * links are followed before judging.
 */
#include "LocalFileScope.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TstLocalFileScope : public QObject
{
    Q_OBJECT

private slots:
    void judgesReadsBesideThePage_data();
    void judgesReadsBesideThePage();
    void linksAreFollowedBeforeJudging();
};

void TstLocalFileScope::judgesReadsBesideThePage_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("resource");
    QTest::addColumn<bool>("allowed");

    // The home folder of these rows is /home/u.
    QTest::newRow("own folder") << "/srv/site/index.html" << "/srv/site/a.gif" << true;
    QTest::newRow("below") << "/srv/site/index.html" << "/srv/site/img/deep/a.gif" << true;
    QTest::newRow("the folder itself") << "/srv/site/index.html" << "/srv/site" << true;
    QTest::newRow("sibling folder") << "/srv/site/index.html" << "/srv/other/a.gif" << false;
    // "site2" shares the text "site" but is not inside that folder.
    QTest::newRow("name sharing the prefix") << "/srv/site/index.html" << "/srv/site2/a.gif" << false;
    // ".." is resolved before judging, so this path lands outside the page's folder.
    QTest::newRow("climbing out") << "/srv/site/index.html" << "/srv/site/../../etc/passwd" << false;
    QTest::newRow("system file") << "/srv/site/index.html" << "/etc/passwd" << false;
    // A name starting with a dot, file or folder, is refused below the page's folder, while dots
    // above it, as in .local, do not count.
    QTest::newRow("hidden file below") << "/srv/site/index.html" << "/srv/site/.env" << false;
    QTest::newRow("inside hidden folder below") << "/srv/site/index.html" << "/srv/site/.git/config" << false;
    QTest::newRow("page inside a hidden folder") << "/home/u/.local/app/index.html" << "/home/u/.local/app/a.gif"
                                                 << true;
    // A page directly in the home folder may read files beside it, but not its dot files or its
    // subfolders.
    QTest::newRow("loose in home: beside") << "/home/u/page.html" << "/home/u/a.gif" << true;
    QTest::newRow("loose in home: dot file") << "/home/u/page.html" << "/home/u/.bashrc" << false;
    QTest::newRow("loose in home: documents") << "/home/u/page.html" << "/home/u/Documents/x.txt" << false;
    QTest::newRow("in a folder of home") << "/home/u/site/page.html" << "/home/u/site/img/a.gif" << true;
    QTest::newRow("above home") << "/home/page.html" << "/home/u/Documents/x.txt" << false;
    QTest::newRow("root page: beside") << "/page.html" << "/a.gif" << true;
    QTest::newRow("root page: deeper") << "/page.html" << "/etc/passwd" << false;
    // An empty page becomes about:blank, which is no local file, so nothing is allowed.
    QTest::newRow("page not a file") << "" << "/srv/site/a.gif" << false;
}

void TstLocalFileScope::judgesReadsBesideThePage()
{
    QFETCH(QString, page);
    QFETCH(QString, resource);
    QFETCH(bool, allowed);

    const QUrl pageUrl = page.isEmpty() ? QUrl(QStringLiteral("about:blank")) : QUrl::fromLocalFile(page);
    QUrl resourceUrl;
    resourceUrl.setScheme(QStringLiteral("file"));
    // Setting the path directly passes it on as written, ".." included.
    resourceUrl.setPath(resource);
    QCOMPARE(LocalFileScope::allows(pageUrl, resourceUrl, QStringLiteral("/home/u")), allowed);
}

void TstLocalFileScope::linksAreFollowedBeforeJudging()
{
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath("site/img")) && QDir().mkpath(dir.filePath("secret")));
    QFile secret(dir.filePath("secret/key.txt"));
    QVERIFY(secret.open(QIODevice::WriteOnly));
    secret.close();
    QVERIFY(QFile::link(dir.filePath("secret"), dir.filePath("site/out")));
    QVERIFY(QFile::link(dir.filePath("site/img"), dir.filePath("pictures")));
    const QUrl page = QUrl::fromLocalFile(dir.filePath("site/index.html"));
    const QString home = dir.filePath("home");

    // site/out is a link to the secret folder, so its files are refused, even one that does not
    // exist.
    QVERIFY(!LocalFileScope::allows(page, QUrl::fromLocalFile(dir.filePath("site/out/key.txt")), home));
    QVERIFY(!LocalFileScope::allows(page, QUrl::fromLocalFile(dir.filePath("site/out/missing.txt")), home));
    // A file that does not exist is still allowed inside the page's own folder tree.
    QVERIFY(LocalFileScope::allows(page, QUrl::fromLocalFile(dir.filePath("site/img/missing.gif")), home));
    // A page reached through a link to its folder still owns that folder.
    QVERIFY(LocalFileScope::allows(QUrl::fromLocalFile(dir.filePath("pictures/p.html")),
                                   QUrl::fromLocalFile(dir.filePath("site/img/a.gif")), home));
}

QTEST_MAIN(TstLocalFileScope)
#include "tst_localfilescope.moc"
