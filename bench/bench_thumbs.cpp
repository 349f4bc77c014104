// thumbs-500: thumbnails of a folder of 500 JPEG pictures of 2000x1500 through the picture panel's
// model and loader, from setting the folder until the last thumbnail has arrived in the model;
// against a bare loop of QImageReader with setScaledSize over the same files on as many threads.
// Prints the milliseconds to the last and to the first thumbnail.
//   bench_thumbs gen DIR       makes the pictures (once)
//   bench_thumbs ours DIR      the panel's model
//   bench_thumbs ref DIR       the bare loop
#include "FolderListing.h"
#include "PictureModel.h"
#include "ThumbnailLoader.h"
#include "WildcardMask.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QThreadPool>

#include <atomic>
#include <cstdio>

namespace {

constexpr int kSize = 96;

int generate(const QString &folder)
{
    QDir().mkpath(folder);
    QImage image(2000, 1500, QImage::Format_RGB32);
    for (int i = 0; i < 500; ++i) {
        QPainter p(&image);
        p.fillRect(image.rect(), QColor::fromHsv(i % 360, 120, 200));
        for (int k = 0; k < 40; ++k)
            p.fillRect((i * 37 + k * 53) % 1900, (k * 97) % 1400, 100, 80, QColor::fromHsv((k * 20) % 360, 200, 150));
        p.end();
        if (!image.save(QStringLiteral("%1/photo%2.jpg").arg(folder).arg(i, 3, 10, QChar(u'0')), "JPEG", 85))
            return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 2;
    if (args[1] == QLatin1String("gen"))
        return generate(args[2]);
    const QStringList files = FolderListing::pictures(args[2], WildcardMask(QStringLiteral("*.*")));
    QElapsedTimer timer;
    qint64 first = -1;
    if (args[1] == QLatin1String("ours")) {
        ThumbnailLoader loader;
        PictureModel model(&loader);
        model.setThumbnailSize(kSize);
        QEventLoop loop;
        QObject::connect(&model, &PictureModel::allShown, &loop, &QEventLoop::quit);
        QObject::connect(&model, &PictureModel::dataChanged, &loop, [&] {
            if (first < 0)
                first = timer.elapsed();
        });
        timer.start();
        model.setPictures(files);
        if (model.shownCount() < files.size())
            loop.exec();
    } else {
        QThreadPool pool;
        pool.setMaxThreadCount(QThread::idealThreadCount());
        std::atomic<qint64> firstDone{-1};
        timer.start();
        for (const QString &path : files) {
            pool.start([&, path] {
                QImageReader reader(path);
                const QSize full = reader.size();
                reader.setScaledSize(full.scaled(kSize, kSize, Qt::KeepAspectRatio));
                const QImage image = reader.read();
                qint64 none = -1;
                firstDone.compare_exchange_strong(none, timer.elapsed());
                (void)image;
            });
        }
        pool.waitForDone();
        first = firstDone;
    }
    std::printf("%lld %lld\n", static_cast<long long>(timer.elapsed()), static_cast<long long>(first));
    return 0;
}
