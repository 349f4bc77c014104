/*
 * Keeps the picture list for the thumbnail view and turns the loader's images into row
 * decorations. setPictures resets the rows and asks for every thumbnail at once when the whole
 * list is small enough; otherwise data() asks for each thumbnail as the view paints its row.
 * Either way, images come back through arrived(). It stores the pixmap in a size-bounded cache,
 * counts the row as shown and emits allShown when every row is counted.
 */
#include "PictureModel.h"

#include "ThumbnailLoader.h"

#include <QFileInfo>
#include <QPainter>

namespace {

// Thumbnails of the whole folder are asked for at once when they take no more than this.
constexpr qint64 kEagerBytes = 128LL * 1024 * 1024;

} // namespace

PictureModel::PictureModel(ThumbnailLoader *loader, QObject *parent) : QAbstractListModel(parent), m_loader(loader)
{
    // Costs are counted in KiB, so the cache holds about 64 MiB of pixmaps.
    m_pixmaps.setMaxCost(64 * 1024);
    connect(m_loader, &ThumbnailLoader::ready, this,
            [this](const QString &path, int size, const QImage &image) { arrived(path, size, image); });
}

void PictureModel::setPictures(const QStringList &paths)
{
    beginResetModel();
    // Pending requests of the old list are cancelled; any image of it that still arrives is
    // dropped by arrived(), because its path is no longer in m_rows.
    m_loader->cancelPending();
    m_paths = paths;
    m_rows.clear();
    for (int i = 0; i < m_paths.size(); ++i)
        m_rows.insert(m_paths.at(i), i);
    m_pixmaps.clear();
    m_done.clear();
    m_unreadable.clear();
    m_shown = 0;
    endResetModel();
    requestAll();
}

void PictureModel::setThumbnailSize(int size)
{
    if (size == m_size)
        return;
    m_size = size;
    m_placeholder = QPixmap();
    setPictures(m_paths);
}

void PictureModel::requestAll()
{
    if (m_paths.isEmpty()) {
        emit allShown();
        return;
    }
    // The estimate is 4 bytes a pixel: at 96 px a thumbnail takes 36864 bytes, so up to 3640
    // pictures are asked for eagerly.
    if (qint64(m_paths.size()) * m_size * m_size * 4 > kEagerBytes)
        return;
    for (const QString &path : std::as_const(m_paths)) {
        const QImage image = m_loader->request(path, m_size);
        if (!image.isNull())
            arrived(path, m_size, image);
    }
}

void PictureModel::arrived(const QString &path, int size, const QImage &image)
{
    // Images made for an earlier size, still arriving after setThumbnailSize, are ignored.
    if (size != m_size)
        return;
    const auto row = m_rows.constFind(path);
    if (row == m_rows.cend())
        return;
    if (!image.isNull())
        m_pixmaps.insert(path, new QPixmap(QPixmap::fromImage(image)),
                         qMax<qsizetype>(1, image.sizeInBytes() / 1024));
    else
        m_unreadable.insert(path);
    // m_done keeps a repeated arrival for one path from being counted twice.
    if (!m_done.contains(path)) {
        m_done.insert(path);
        ++m_shown;
    }
    const QModelIndex at = index(*row);
    emit dataChanged(at, at, {Qt::DecorationRole});
    if (m_shown == m_paths.size())
        emit allShown();
}

int PictureModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_paths.size());
}

QVariant PictureModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_paths.size())
        return {};
    const QString &path = m_paths.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return QFileInfo(path).fileName();
    case Qt::ToolTipRole:
    case PathRole:
        return path;
    case Qt::DecorationRole: {
        if (const QPixmap *pixmap = m_pixmaps.object(path))
            return *pixmap;
        // Dropped from the model's pixmaps but still in the session's cache, or not made yet (or
        // made and dropped since): show what there is and ask for what is missing.
        const QImage image = m_unreadable.contains(path) ? QImage() : m_loader->request(path, m_size);
        if (!image.isNull()) {
            auto *pixmap = new QPixmap(QPixmap::fromImage(image));
            // The copy is taken before insert because QCache may delete the pixmap at once if it
            // does not fit.
            const QPixmap copy = *pixmap;
            m_pixmaps.insert(path, pixmap, qMax<qsizetype>(1, image.sizeInBytes() / 1024));
            return copy;
        }
        if (m_placeholder.isNull()) {
            auto *self = const_cast<PictureModel *>(this);
            self->m_placeholder = QPixmap(m_size, m_size);
            self->m_placeholder.fill(Qt::transparent);
        }
        return m_placeholder;
    }
    default:
        return {};
    }
}
