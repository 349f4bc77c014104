#pragma once

#include <QCache>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QThreadPool>

// Makes thumbnails of pictures on worker threads and keeps them for the session, so that a folder
// of thousands of pictures never holds up the window and a folder seen before shows at once.
// Requests are served in the order they came; each result arrives on the loader's thread.
class ThumbnailLoader : public QObject
{
    Q_OBJECT

public:
    explicit ThumbnailLoader(QObject *parent = nullptr);
    ~ThumbnailLoader() override;

    // The thumbnail of path at most size pixels wide and high, when the cache holds it.
    QImage cached(const QString &path, int size) const;
    // The cached thumbnail when there is one; otherwise starts making it (unless it is already on
    // its way), ready() following, and gives a null image.
    QImage request(const QString &path, int size);
    // Drops the requests not yet started (a new folder or size makes them useless).
    void cancelPending();
    // Waits until every started request has delivered its result to the queue.
    void waitForDone();

    // A thumbnail of a picture: scaled down to fit size (never up), from the picture's header
    // where the format allows (JPEG decodes straight at the smaller scale).
    static QImage make(const QString &path, int size, QSize *original = nullptr);

signals:
    // The thumbnail of path (a null image when it cannot be read) and the picture's own size.
    void ready(const QString &path, int size, const QImage &image, const QSize &original);

private:
    QString key(const QString &path, int size) const;
    void deliver(const QString &key, const QString &path, int size, const QImage &image, const QSize &original);

    QThreadPool m_pool;
    QCache<QString, QImage> m_cache;
    QSet<QString> m_pending;
};
