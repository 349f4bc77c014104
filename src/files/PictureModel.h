#pragma once

#include <QAbstractListModel>
#include <QCache>
#include <QHash>
#include <QPixmap>
#include <QStringList>

class ThumbnailLoader;

// The picture panel's list: one row per picture of the folder, its thumbnail shown once the loader
// delivers it. When the whole folder's thumbnails fit the loader's cache they are all asked for at
// once, in list order; otherwise only those the view shows, as it shows them.
class PictureModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { PathRole = Qt::UserRole + 1 };

    explicit PictureModel(ThumbnailLoader *loader, QObject *parent = nullptr);

    void setPictures(const QStringList &paths);
    QStringList pictures() const { return m_paths; }
    void setThumbnailSize(int size);
    int thumbnailSize() const { return m_size; }
    QString pathAt(int row) const { return m_paths.value(row); }
    // Rows whose thumbnail has arrived since the pictures were set.
    int shownCount() const { return m_shown; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

signals:
    // Every picture of the list has its thumbnail (or is known unreadable).
    void allShown();

private:
    void requestAll();
    void arrived(const QString &path, int size, const QImage &image);

    // data() asks the loader for what is missing while the view paints.
    ThumbnailLoader *m_loader;
    QStringList m_paths;
    QHash<QString, int> m_rows;
    int m_size = 96;
    int m_shown = 0;
    QSet<QString> m_done;
    QSet<QString> m_unreadable;
    mutable QCache<QString, QPixmap> m_pixmaps;
    QPixmap m_placeholder;
};
