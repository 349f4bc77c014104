#pragma once

#include "PictureInsert.h"

#include <QWidget>

class PictureModel;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QSlider;
class ThumbnailLoader;

// The "Изображения" page: thumbnails of the pictures of the file panel's folder, their size, the
// site folder they are inserted under and the inserts of the context menu.
class PicturePanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMinSize = 16;
    static constexpr int kMaxSize = 1024;
    static constexpr int kStep = 16;

    explicit PicturePanel(QWidget *parent = nullptr);

    // Lists the pictures of folder that the chosen filter takes.
    void setFolder(const QString &folder);
    QString folder() const { return m_folder; }
    int count() const;

    int filterIndex() const;
    void setFilterIndex(int index);
    int thumbnailSize() const;
    // A stored 0 (never set) gives the default size.
    void setThumbnailSize(int size);
    bool templateOn(int n) const;
    void setTemplateOn(int n, bool on);

    // The selected picture's full path; empty when none is selected.
    QString selectedPicture() const;
    // Makes the picture at row current, as a click does.
    void choose(int row);
    // The tags a double click inserts for the selected picture.
    QString insertion() const;
    PictureInsert::Options options() const;

    QMenu *contextMenu() const { return m_menu; }
    QListView *view() const { return m_view; }
    PictureModel *model() const { return m_model; }

signals:
    void countChanged(int count);
    void insertRequested(const QString &text);
    void openExternallyRequested(const QString &path);
    void propertiesRequested(const QString &path);
    // A template item, the filter or the size changed: the stored values follow.
    void optionsChanged();

private:
    void buildMenu();
    void relist();
    void updateMenu();
    void changeSize(int delta);

    QString m_folder;
    ThumbnailLoader *m_loader;
    PictureModel *m_model;
    QListView *m_view;
    QComboBox *m_filter;
    QSlider *m_slider;
    QLabel *m_sizeLabel;
    QLineEdit *m_width;
    QLineEdit *m_height;
    QLineEdit *m_siteFolder;
    QCheckBox *m_pin;
    QMenu *m_menu;
    QAction *m_templates[3] = {};
    QAction *m_insertName = nullptr;
    QAction *m_insertPath = nullptr;
    QAction *m_openExternal = nullptr;
    QAction *m_info = nullptr;
};
