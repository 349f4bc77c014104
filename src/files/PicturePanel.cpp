/*
 * Builds the picture panel: a thumbnail grid over PictureModel, a filter choice, a size slider
 * with buttons, and width, height and site folder fields filled from the chosen picture. setFolder
 * and the filter both go through relist(), which lists the folder's pictures into the model.
 * Clicking a picture fills the fields. Double-clicking or the context menu emits insertRequested
 * with tags built by PictureInsert from options(), or with the file's name or path. Changes the
 * author makes to the filter, size or templates are announced by optionsChanged; setThumbnailSize
 * and setTemplateOn change them without emitting it.
 */
#include "PicturePanel.h"

#include "WildcardMask.h"
#include "FolderListing.h"
#include "PictureModel.h"
#include "ThumbnailLoader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The size shown until the author moves the slider.
constexpr int kDefaultSize = 96;

} // namespace

PicturePanel::PicturePanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"PicturePanel"_s);
    m_loader = new ThumbnailLoader(this);
    m_model = new PictureModel(m_loader, this);
    m_model->setThumbnailSize(kDefaultSize);

    m_view = new QListView(this);
    m_view->setObjectName(u"PictureList"_s);
    m_view->setViewMode(QListView::IconMode);
    m_view->setResizeMode(QListView::Adjust);
    m_view->setMovement(QListView::Static);
    m_view->setUniformItemSizes(true);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setIconSize(QSize(kDefaultSize, kDefaultSize));
    m_view->setModel(m_model);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);

    m_filter = new QComboBox(this);
    m_filter->setObjectName(u"PictureFilter"_s);
    // Items follow FileFilters::pictures() in order, so the combo index is the index passed to
    // FileFilters::pictureMask in relist().
    for (const FileFilter &f : FileFilters::pictures())
        m_filter->addItem(f.caption);

    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(u"PictureSize"_s);
    m_slider->setRange(kMinSize, kMaxSize);
    m_slider->setSingleStep(kStep);
    m_slider->setPageStep(kStep * 4);
    // Thumbnails are remade when the slider is let go, not at every pixel on the way.
    m_slider->setTracking(false);
    m_slider->setValue(kDefaultSize);
    auto *bigger = new QToolButton(this);
    bigger->setObjectName(u"PictureBigger"_s);
    bigger->setText(u"+"_s);
    bigger->setToolTip(u"Увеличить размер отображения изображений"_s);
    auto *smaller = new QToolButton(this);
    smaller->setObjectName(u"PictureSmaller"_s);
    smaller->setText(u"−"_s);
    smaller->setToolTip(u"Уменьшить размер отображения изображений"_s);
    m_sizeLabel = new QLabel(this);
    m_sizeLabel->setObjectName(u"PictureSizeLabel"_s);

    m_width = new QLineEdit(this);
    m_width->setObjectName(u"PictureWidth"_s);
    m_width->setReadOnly(true);
    m_height = new QLineEdit(this);
    m_height->setObjectName(u"PictureHeight"_s);
    m_height->setReadOnly(true);
    m_siteFolder = new QLineEdit(this);
    m_siteFolder->setObjectName(u"PictureSiteFolder"_s);
    m_siteFolder->setToolTip(u"Конечный каталог картинки"_s);
    m_pin = new QCheckBox(u"Закрепить конечный каталог картинки"_s, this);
    m_pin->setObjectName(u"PicturePin"_s);

    auto *sizeRow = new QHBoxLayout;
    sizeRow->addWidget(smaller);
    sizeRow->addWidget(m_slider, 1);
    sizeRow->addWidget(bigger);
    sizeRow->addWidget(m_sizeLabel);
    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(u"Ширина"_s, this), 0, 0);
    fields->addWidget(m_width, 0, 1);
    fields->addWidget(new QLabel(u"Высота"_s, this), 0, 2);
    fields->addWidget(m_height, 0, 3);
    fields->addWidget(m_siteFolder, 1, 0, 1, 4);
    fields->addWidget(m_pin, 2, 0, 1, 4);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_filter);
    layout->addLayout(sizeRow);
    layout->addLayout(fields);

    buildMenu();
    setThumbnailSize(kDefaultSize);

    connect(m_filter, &QComboBox::currentIndexChanged, this, [this] {
        relist();
        emit optionsChanged();
    });
    // With tracking off, valueChanged fires only on release, so only the label follows the drag.
    connect(m_slider, &QSlider::sliderMoved, this, [this](int v) { m_sizeLabel->setText(QString::number(v)); });
    // setThumbnailSize blocks the slider's signals while it sets the value, so this handler is not
    // re-entered.
    connect(m_slider, &QSlider::valueChanged, this, [this](int v) {
        setThumbnailSize(v);
        emit optionsChanged();
    });
    connect(bigger, &QToolButton::clicked, this, [this] { changeSize(kStep); });
    connect(smaller, &QToolButton::clicked, this, [this] { changeSize(-kStep); });
    connect(m_view, &QListView::clicked, this, [this](const QModelIndex &index) { choose(index.row()); });
    connect(m_view, &QListView::doubleClicked, this, [this](const QModelIndex &index) {
        choose(index.row());
        // Inserts only when the click left a picture selected.
        if (!selectedPicture().isEmpty())
            emit insertRequested(insertion());
    });
    // pos is in viewport coordinates, hence the viewport's mapping to global.
    connect(m_view, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { m_menu->popup(m_view->viewport()->mapToGlobal(pos)); });
}

void PicturePanel::buildMenu()
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(u"PictureMenu"_s);
    const QString captions[3] = {
        u"Шаблон: <img src=\"file\" width=\"\" height=\"\">"_s,
        u"Шаблон: <img src=\"spath/file\" width=\"\" height=\"\">"_s,
        u"Шаблон: <img src=\"spath/file\" width=\"\" height=\"\" alt=\"\">"_s,
    };
    for (int i = 0; i < 3; ++i) {
        m_templates[i] = m_menu->addAction(captions[i]);
        m_templates[i]->setObjectName(u"PictureTemplate%1"_s.arg(i + 1));
        m_templates[i]->setCheckable(true);
        // Only the second template starts checked, matching the defaults of
        // PictureInsert::Options.
        m_templates[i]->setChecked(i == 1);
        // Toggling a template by hand is an option change; setTemplateOn blocks this signal.
        connect(m_templates[i], &QAction::toggled, this, &PicturePanel::optionsChanged);
    }
    m_menu->addSeparator();
    m_insertName = m_menu->addAction(u"Вставить имя файла"_s, this,
                                     [this] { emit insertRequested(QFileInfo(selectedPicture()).fileName()); });
    m_insertName->setObjectName(u"PictureInsertName"_s);
    m_insertPath = m_menu->addAction(u"Вставить имя и путь к файлу"_s, this,
                                     [this] { emit insertRequested(selectedPicture()); });
    m_insertPath->setObjectName(u"PictureInsertPath"_s);
    m_openExternal = m_menu->addAction(u"Открыть во внешней программе..."_s, this,
                                       [this] { emit openExternallyRequested(selectedPicture()); });
    m_openExternal->setObjectName(u"PictureOpenExternal"_s);
    m_info = m_menu->addAction(u"Информация о изображении..."_s, this,
                               [this] { emit propertiesRequested(selectedPicture()); });
    m_info->setObjectName(u"PictureInfo"_s);
    // The menu is refreshed on each opening, because the selection may have changed since the last
    // update.
    connect(m_menu, &QMenu::aboutToShow, this, &PicturePanel::updateMenu);
    updateMenu();
}

void PicturePanel::updateMenu()
{
    const bool any = !selectedPicture().isEmpty();
    for (QAction *a : {m_insertName, m_insertPath, m_openExternal, m_info})
        a->setEnabled(any);
}

void PicturePanel::setFolder(const QString &folder)
{
    m_folder = folder;
    relist();
}

void PicturePanel::relist()
{
    // No folder gives an empty list; otherwise the current filter's mask picks the pictures. The
    // model reset clears the selection, so the width and height of the last choice are cleared
    // too.
    const QStringList pictures =
        m_folder.isEmpty() ? QStringList() : FolderListing::pictures(m_folder, WildcardMask(FileFilters::pictureMask(filterIndex())));
    m_model->setPictures(pictures);
    m_width->clear();
    m_height->clear();
    updateMenu();
    emit countChanged(count());
}

int PicturePanel::count() const
{
    return m_model->rowCount();
}

int PicturePanel::filterIndex() const
{
    // currentIndex is -1 while the combo is empty; 0 is returned then.
    return std::max(0, m_filter->currentIndex());
}

void PicturePanel::setFilterIndex(int index)
{
    // An index out of range selects the first filter; a real change triggers relist() and
    // optionsChanged through the combo's signal.
    m_filter->setCurrentIndex(index >= 0 && index < m_filter->count() ? index : 0);
}

int PicturePanel::thumbnailSize() const
{
    return m_model->thumbnailSize();
}

void PicturePanel::setThumbnailSize(int size)
{
    // A size of zero or less means the default; anything else is clamped to the slider's range.
    if (size <= 0)
        size = kDefaultSize;
    size = std::clamp(size, kMinSize, kMaxSize);
    {
        const QSignalBlocker block(m_slider);
        m_slider->setValue(size);
    }
    m_sizeLabel->setText(QString::number(size));
    // For a 40 px size the grid cell is max(40, 64) + 16 = 80 px wide, so short names keep a
    // minimum width.
    m_view->setIconSize(QSize(size, size));
    // Room for the name under the picture, so the grid does not shift as thumbnails arrive.
    m_view->setGridSize(QSize(std::max(size, 64) + 16, size + fontMetrics().height() + 12));
    // The model drops its thumbnails and asks again at the new size; a size it already has changes
    // nothing.
    m_model->setThumbnailSize(size);
}

// optionsChanged is emitted here because setThumbnailSize keeps the slider from emitting
// valueChanged.
void PicturePanel::changeSize(int delta)
{
    setThumbnailSize(thumbnailSize() + delta);
    emit optionsChanged();
}

bool PicturePanel::templateOn(int n) const
{
    // n counts from 1; anything outside 1..3 is off.
    return n >= 1 && n <= 3 && m_templates[n - 1]->isChecked();
}

void PicturePanel::setTemplateOn(int n, bool on)
{
    if (n >= 1 && n <= 3) {
        const QSignalBlocker block(m_templates[n - 1]);
        m_templates[n - 1]->setChecked(on);
    }
}

QString PicturePanel::selectedPicture() const
{
    const QModelIndexList selected = m_view->selectionModel()->selectedIndexes();
    // pathAt gives an empty string for a row outside the list, so callers test for empty to mean
    // no picture.
    return selected.isEmpty() ? QString() : m_model->pathAt(selected.first().row());
}

void PicturePanel::choose(int row)
{
    const QString path = m_model->pathAt(row);
    // An invalid index gives row -1 and so an empty path.
    if (path.isEmpty())
        return;
    m_view->setCurrentIndex(m_model->index(row));
    // The header gives the size without decoding the picture.
    const QSize size = QImageReader(path).size();
    // A picture whose header cannot be read gives an invalid size and leaves both fields empty.
    m_width->setText(size.isValid() ? QString::number(size.width()) : QString());
    m_height->setText(size.isValid() ? QString::number(size.height()) : QString());
    // While pinned, the site folder field keeps what the author set, for every picture.
    if (!m_pin->isChecked())
        m_siteFolder->setText(PictureInsert::siteFolderFor(path));
    updateMenu();
}

PictureInsert::Options PicturePanel::options() const
{
    PictureInsert::Options o;
    for (int i = 0; i < 3; ++i)
        o.templates[i] = m_templates[i]->isChecked();
    o.siteFolder = m_siteFolder->text();
    o.width = m_width->text();
    o.height = m_height->text();
    return o;
}

QString PicturePanel::insertion() const
{
    // The tags are built from the fields as they stand, so an edited site folder is used as typed.
    return PictureInsert::tags(selectedPicture(), options());
}
