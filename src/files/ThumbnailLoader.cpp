#include "ThumbnailLoader.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPointer>

namespace {

// The session's thumbnails may take this many bytes; the oldest go first beyond it.
constexpr qint64 kCacheBytes = 256LL * 1024 * 1024;

} // namespace

ThumbnailLoader::ThumbnailLoader(QObject *parent) : QObject(parent)
{
    m_pool.setMaxThreadCount(QThread::idealThreadCount());
    m_cache.setMaxCost(kCacheBytes / 1024);
}

ThumbnailLoader::~ThumbnailLoader()
{
    m_pool.clear();
    m_pool.waitForDone();
}

QString ThumbnailLoader::key(const QString &path, int size) const
{
    // A picture changed on disk gets a new key, so the old thumbnail is never shown for it.
    const QFileInfo info(path);
    return path + u'\n' + QString::number(size) + u'\n' + QString::number(info.lastModified().toMSecsSinceEpoch()) +
           u'\n' + QString::number(info.size());
}

QImage ThumbnailLoader::cached(const QString &path, int size) const
{
    const QImage *image = m_cache.object(key(path, size));
    return image ? *image : QImage();
}

QImage ThumbnailLoader::make(const QString &path, int size, QSize *original)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    if (original)
        *original = full;
    if (full.isValid() && (full.width() > size || full.height() > size))
        reader.setScaledSize(full.scaled(size, size, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage image = reader.read();
    // Formats that cannot scale while reading are scaled afterwards.
    if (!image.isNull() && (image.width() > size || image.height() > size))
        image = image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

QImage ThumbnailLoader::request(const QString &path, int size)
{
    const QString k = key(path, size);
    if (const QImage *image = m_cache.object(k))
        return *image;
    if (m_pending.contains(k))
        return {};
    m_pending.insert(k);
    QPointer<ThumbnailLoader> self(this);
    m_pool.start([self, k, path, size] {
        QSize original;
        const QImage image = make(path, size, &original);
        // The loader waits for its workers before it goes, so it is there to receive this.
        QMetaObject::invokeMethod(
            self.data(), [self, k, path, size, image, original] {
                if (self)
                    self->deliver(k, path, size, image, original);
            },
            Qt::QueuedConnection);
    });
    return {};
}

void ThumbnailLoader::deliver(const QString &k, const QString &path, int size, const QImage &image,
                              const QSize &original)
{
    m_pending.remove(k);
    if (!image.isNull())
        m_cache.insert(k, new QImage(image), qMax<qsizetype>(1, image.sizeInBytes() / 1024));
    emit ready(path, size, image, original);
}

void ThumbnailLoader::cancelPending()
{
    m_pool.clear();
    // What was cleared will never arrive; what runs now still does and is welcome in the cache.
    m_pending.clear();
}

void ThumbnailLoader::waitForDone()
{
    m_pool.waitForDone();
}
