/*
 * Builds the non-modal picture dialog with an attributes tab and a view tab, and turns its fields
 * into an image tag through ImageTagOptions and ImageTag. Choosing a picture sets m_path, enables
 * the clear, open and properties buttons, fills the real size and shows a scaled preview; when
 * thumbnails are on, it also fills a list with the folder's pictures, loaded twelve per event-loop
 * turn. The file dialog states are shared with the caller by reference. Only the
 * ImageStoredOptions subset is read on opening and written in done(); the name, sizes, alt text
 * and link are not kept.
 */
#include "TFormImage.h"

#include "AppStrings.h"
#include "PictureFilters.h"
#include "PictureFolder.h"
#include "Prompter.h"
#include "SettingsStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Thumbnails are 64 pixels square, and the loader reads twelve of them per event-loop turn.
constexpr int kThumbSize = 64;
constexpr int kThumbBatch = 12;

template <typename T> T *named(T *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLineEdit *edit(const char *name, const QString &hint = {}, int width = 0)
{
    auto *e = named(new QLineEdit, name);
    e->setToolTip(hint);
    if (width)
        e->setMaximumWidth(width);
    return e;
}

// autoDefault is off for each of these buttons, so Enter reaches only the insert button that is
// made default.
QPushButton *button(const QString &caption, const char *name, const QString &hint = {})
{
    auto *b = named(new QPushButton(caption), name);
    b->setToolTip(hint);
    b->setAutoDefault(false);
    return b;
}

} // namespace

TFormImage::TFormImage(SettingsStore &settings, Prompter &prompter, FileDialogState &pictureDialog,
                       FileDialogState &openDialog, QWidget *parent)
    : QDialog(parent), m_settings(settings), m_prompter(prompter), m_pictureDialog(pictureDialog),
      m_openDialog(openDialog)
{
    setObjectName(u"TFormImage"_s);
    setWindowTitle(u"Вставка картинки"_s);
    // Non-modal, so the editor stays usable while the dialog is open; insertions go out through
    // signals instead of the dialog's result.
    setModal(false);

    m_pages = new QTabWidget;
    m_pages->setObjectName(u"ImagePages"_s);
    m_pages->addTab(buildAttributes(), u"Атрибуты"_s);
    m_pages->addTab(buildView(), u"Просмотр"_s);

    m_clear = button(u"Очистить поля"_s, "ImageClear");
    m_open = button(u"Открыть рисунок"_s, "ImageOpen");
    m_properties = button(u"Свойства рисунка..."_s, "ImageProperties");
    auto *insert =
        button(u"Вставить"_s, "ImageInsert", u"Вставить полученный HTML-код в редактор Tessamark"_s);
    insert->setDefault(true);
    auto *close = button(u"Закрыть окно"_s, "ImageClose");
    m_insertMenu = new QMenu(this);
    m_insertMenu->setObjectName(u"ImageInsertMenu"_s);
    // Both menu actions build the tag at the moment they are chosen, from the current fields.
    m_insertMenu
        ->addAction(u"Вставить тег рисунка в редактор"_s, this, [this] { emit insertRequested(tag()); })
        ->setObjectName(u"ImageInsertEditor"_s);
    m_insertMenu->addAction(u"Вставить тег рисунка в слот №3"_s, this, [this] { emit slotRequested(tag()); })
        ->setObjectName(u"ImageInsertSlot3"_s);
    // These buttons act on m_path, so they stay disabled until setPicture receives a non-empty
    // path.
    for (QPushButton *b : {m_clear, m_open, m_properties})
        b->setEnabled(false);
    connect(m_clear, &QPushButton::clicked, this, &TFormImage::clearFields);
    connect(m_open, &QPushButton::clicked, this,
            [this] { QDesktopServices::openUrl(QUrl::fromLocalFile(m_path)); });
    connect(m_properties, &QPushButton::clicked, this, [this] { emit propertiesRequested(m_path); });
    connect(insert, &QPushButton::clicked, this, &TFormImage::showInsertMenu);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_clear);
    buttons->addWidget(m_open);
    buttons->addWidget(m_properties);
    buttons->addStretch(1);
    buttons->addWidget(insert);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addLayout(buttons);

    // showStored may leave the check boxes unchanged, and then no toggled signal fires, so the two
    // update calls below set the enabled states and the name text explicitly.
    ImageStoredOptions stored;
    ImageTag::read(m_settings, stored);
    showStored(stored);
    updateSizeMode();
    updatePathMode();
}

QWidget *TFormImage::buildAttributes()
{
    auto *page = new QWidget;
    m_name = edit("EditName", u"Имя файла-картинки"_s);
    auto *choose = button(u"Выбрать картинку..."_s, "ImageChoose");
    connect(choose, &QPushButton::clicked, this, &TFormImage::choosePicture);
    m_catalogue = edit("EditCatalogue", u"Каталог в структуре сайта, где размещаются картинки"_s);
    auto *lastFolder = button(u"Подставить"_s, "ImageLastFolder", u"Подставить конечный каталог картинки"_s);
    // Does nothing until a picture has been chosen.
    connect(lastFolder, &QPushButton::clicked, this, [this] {
        if (!m_path.isEmpty())
            m_catalogue->setText(ImageTag::lastFolderName(m_path));
    });
    m_fullPath = named(new QCheckBox(u"Полный путь к файлу"_s), "CheckBoxPath");
    m_fullPath->setToolTip(u"Вставить абсолютный путь (до диска) к файлу картинки"_s);
    // Toggling the full-path option disables the catalogue and rewrites the name in the other
    // form.
    connect(m_fullPath, &QCheckBox::toggled, this, &TFormImage::updatePathMode);

    auto *files = new QGridLayout;
    files->addWidget(new QLabel(u"Имя файла"_s), 0, 0);
    files->addWidget(m_name, 0, 1);
    files->addWidget(choose, 0, 2);
    files->addWidget(new QLabel(u"Каталог на сайте"_s), 1, 0);
    files->addWidget(m_catalogue, 1, 1);
    files->addWidget(lastFolder, 1, 2);
    files->addWidget(m_fullPath, 2, 1, 1, 2);

    m_pixels = named(new QRadioButton(u"Вставить размер в пикселах"_s), "RadioButtonSize");
    m_percent = named(new QRadioButton(u"Вставить размер в процентах"_s), "RadioButtonP");
    m_pixels->setChecked(true);
    // Only m_pixels is connected; the two radio buttons share a parent, so checking m_percent also
    // unchecks m_pixels and fires this signal.
    connect(m_pixels, &QRadioButton::toggled, this, &TFormImage::updateSizeMode);
    m_width = edit("EditWidth", {}, 70);
    m_height = edit("EditHeight", {}, 70);
    m_width->setText(u"0"_s);
    m_height->setText(u"0"_s);
    auto *recount =
        button(u"Пересчитать"_s, "ImageRecount", u"Рассчитывает реальную ширину и высоту картинки"_s);
    connect(recount, &QPushButton::clicked, this, &TFormImage::showRealSize);
    m_pixelGroup = named(new QGroupBox(u"Размер в пикселах"_s), "GroupPixels");
    auto *pixels = new QFormLayout(m_pixelGroup);
    pixels->addRow(u"Ширина px "_s, m_width);
    pixels->addRow(u"Высота px"_s, m_height);
    pixels->addRow(recount);
    m_widthP = edit("EditWidthP", {}, 70);
    m_heightP = edit("EditHeightP", {}, 70);
    m_widthP->setText(u"100"_s);
    m_heightP->setText(u"100"_s);
    m_percentGroup = named(new QGroupBox(u"Размер в процентах"_s), "GroupPercent");
    auto *percent = new QFormLayout(m_percentGroup);
    percent->addRow(u"Ширина %"_s, m_widthP);
    percent->addRow(u"Высота %"_s, m_heightP);
    auto *sizes = new QGridLayout;
    sizes->addWidget(m_pixels, 0, 0);
    sizes->addWidget(m_percent, 0, 1);
    sizes->addWidget(m_pixelGroup, 1, 0);
    sizes->addWidget(m_percentGroup, 1, 1, Qt::AlignTop);

    m_alt = edit("EditAlt");
    m_align = named(new QComboBox, "ComboBoxAlign");
    m_align->setEditable(true);
    m_align->setInsertPolicy(QComboBox::NoInsert);
    m_align->addItem(QString());
    for (const char *align : ImageTag::kAligns)
        m_align->addItem(QLatin1String(align));
    m_border = edit("EditBorder", {}, 70);
    m_hspace = edit("EditHspace", {}, 70);
    m_vspace = edit("EditVspace", {}, 70);
    auto *attributes = new QFormLayout;
    attributes->addRow(u"Альтернативный текст"_s, m_alt);
    auto *numbers = new QGridLayout;
    numbers->addWidget(new QLabel(u"Выравнивание"_s), 0, 0);
    numbers->addWidget(m_align, 0, 1);
    numbers->addWidget(new QLabel(u"Бордюр"_s), 0, 2);
    numbers->addWidget(m_border, 0, 3);
    numbers->addWidget(new QLabel(u"Горизонтальное поле отступа"_s), 1, 0);
    numbers->addWidget(m_hspace, 1, 1);
    numbers->addWidget(new QLabel(u"Вертикальное поле отступа"_s), 1, 2);
    numbers->addWidget(m_vspace, 1, 3);
    attributes->addRow(numbers);

    m_newLine = named(new QCheckBox(u"Тег с новой строки"_s), "CheckBoxNewLine");
    m_asLink = named(new QCheckBox(u"Картинка в виде ссылки на страницу"_s), "CheckBoxAncor");
    m_link = edit("EditAncorImg");
    auto *chooseLink = button(u"Выбрать файл для ссылки..."_s, "ImageChooseLink");
    connect(chooseLink, &QPushButton::clicked, this, &TFormImage::chooseLink);
    auto *linkRow = new QHBoxLayout;
    linkRow->addWidget(m_link, 1);
    linkRow->addWidget(chooseLink);

    auto *layout = new QVBoxLayout(page);
    layout->addLayout(files);
    layout->addLayout(sizes);
    layout->addLayout(attributes);
    layout->addWidget(m_newLine);
    layout->addWidget(m_asLink);
    layout->addLayout(linkRow);
    layout->addStretch(1);
    return page;
}

QWidget *TFormImage::buildView()
{
    auto *page = new QWidget;
    m_thumbOn = named(new QToolButton, "ThumbSpeedButton");
    m_thumbOn->setCheckable(true);
    m_thumbOn->setChecked(true);
    m_thumbOn->setText(u"Все картинки каталога"_s);
    m_thumbOn->setToolTip(u"Просмотр всех картинок в каталоге"_s);
    m_thumbOn->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_thumbs = named(new QListWidget, "ImageThumbs");
    m_thumbs->setViewMode(QListView::IconMode);
    m_thumbs->setIconSize(QSize(kThumbSize, kThumbSize));
    m_thumbs->setGridSize(QSize(kThumbSize + 24, kThumbSize + 28));
    m_thumbs->setResizeMode(QListView::Adjust);
    m_thumbs->setMovement(QListView::Static);
    m_thumbs->setWordWrap(true);
    // Room for two grid columns: 2 × (64 + 24) + 24 = 200 pixels.
    m_thumbs->setFixedWidth(2 * (kThumbSize + 24) + 24);
    // Each item carries its picture's full path in Qt::UserRole. Either a click or activation from
    // the keyboard makes it the current picture.
    connect(m_thumbs, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { setPicture(item->data(Qt::UserRole).toString()); });
    connect(m_thumbs, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { setPicture(item->data(Qt::UserRole).toString()); });
    m_view = named(new QLabel, "ImageView");
    m_view->setAlignment(Qt::AlignCenter);
    m_view->setMinimumSize(240, 200);
    m_view->setFrameShape(QFrame::StyledPanel);
    m_info = named(new QLabel, "ImageInfo");
    m_info->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *left = new QVBoxLayout;
    left->addWidget(m_thumbOn);
    left->addWidget(m_thumbs, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(m_view, 1);
    right->addWidget(m_info);
    auto *layout = new QHBoxLayout(page);
    layout->addLayout(left);
    layout->addLayout(right, 1);
    return page;
}

void TFormImage::showStored(const ImageStoredOptions &o)
{
    m_catalogue->setText(o.catalogue);
    m_fullPath->setChecked(o.fullPath);
    m_align->setCurrentText(o.align);
    m_border->setText(o.border);
    m_hspace->setText(o.hspace);
    m_vspace->setText(o.vspace);
    m_newLine->setChecked(o.newLine);
    m_asLink->setChecked(o.asLink);
    m_thumbOn->setChecked(o.thumbnails);
}

// The order follows ImageStoredOptions' members; it must match for the brace initialisation to
// assign each field correctly.
ImageStoredOptions TFormImage::stored() const
{
    return {m_catalogue->text(),    m_fullPath->isChecked(), m_align->currentText(),
            m_border->text(),       m_hspace->text(),        m_vspace->text(),
            m_newLine->isChecked(), m_asLink->isChecked(),   m_thumbOn->isChecked()};
}

ImageTagOptions TFormImage::options() const
{
    ImageTagOptions o;
    o.catalogue = m_catalogue->text();
    o.fullPath = m_fullPath->isChecked();
    o.name = m_name->text();
    o.percent = m_percent->isChecked();
    o.width = m_width->text();
    o.height = m_height->text();
    o.widthPercent = m_widthP->text();
    o.heightPercent = m_heightP->text();
    o.alt = m_alt->text();
    o.align = m_align->currentText();
    o.border = m_border->text();
    o.hspace = m_hspace->text();
    o.vspace = m_vspace->text();
    o.newLine = m_newLine->isChecked();
    o.asLink = m_asLink->isChecked();
    o.link = m_link->text();
    return o;
}

// Ignores an empty path, so cancelling leaves the current picture. Separators are normalised to
// '/' before the path is stored.
void TFormImage::setPicture(const QString &path)
{
    if (path.isEmpty())
        return;
    m_path = QDir::fromNativeSeparators(path);
    for (QPushButton *b : {m_clear, m_open, m_properties})
        b->setEnabled(true);
    showRealSize();
    m_name->setText(ImageTag::nameText(m_path, m_fullPath->isChecked()));
    const QSize size = PictureFolder::size(m_path);
    QImageReader reader(m_path);
    // The room is the view's size, at most 1024 and at least 64 pixels on each side. A 2000 × 1000
    // picture in a 400 × 300 room is read as 400 × 200; a smaller picture is read at full size.
    const QSize room = m_view->contentsRect().size().boundedTo(QSize(1024, 1024)).expandedTo(QSize(64, 64));
    if (size.isValid() && (size.width() > room.width() || size.height() > room.height()))
        reader.setScaledSize(size.scaled(room, Qt::KeepAspectRatio));
    m_view->setPixmap(QPixmap::fromImage(reader.read()));
    // Without a valid size, only the path is shown.
    m_info->setText(size.isValid() ? u"%1 × %2 px  %3"_s.arg(size.width()).arg(size.height()).arg(m_path)
                                   : m_path);
}

void TFormImage::choosePicture()
{
    // Forces a single selection; the shared state keeps this setting afterwards.
    m_pictureDialog.multiple = false;
    const QString path = m_prompter.openFiles(m_pictureDialog).value(0);
    if (path.isEmpty())
        return;
    // The thumbnail list is filled from the folder of the chosen picture, using the file-type
    // filter chosen in the dialog.
    if (m_thumbOn->isChecked())
        fillThumbnails(QFileInfo(path).absolutePath(), m_pictureDialog.selectedFilter);
    setPicture(path);
}

void TFormImage::chooseLink()
{
    // The shared dialog's multiple flag is saved and restored, so the caller's setting survives
    // this single-file choice.
    const bool multiple = m_openDialog.multiple;
    m_openDialog.multiple = false;
    const QString path = m_prompter.openFiles(m_openDialog).value(0);
    m_openDialog.multiple = multiple;
    if (!path.isEmpty())
        m_link->setText(QFileInfo(path).fileName());
}

// Adds an item with a blank transparent icon for each picture at once, so the list shows every
// file name straight away. The real icons then arrive in batches.
void TFormImage::fillThumbnails(const QString &folder, int filterIndex)
{
    m_thumbs->clear();
    QPixmap blank(kThumbSize, kThumbSize);
    blank.fill(Qt::transparent);
    for (const QString &path : PictureFolder::pictures(folder, filterIndex)) {
        auto *item = new QListWidgetItem(QIcon(blank), QFileInfo(path).fileName(), m_thumbs);
        item->setData(Qt::UserRole, path);
        item->setToolTip(path);
    }
    m_nextThumb = 0;
    loadThumbnails();
}

// Reads up to twelve icons from m_nextThumb onward and schedules the rest for the next event-loop
// turn. With 30 pictures the turns load 0–11, 12–23 and 24–29, and then no timer is set. Larger
// pictures are read scaled, so 200 × 100 becomes 64 × 32.
void TFormImage::loadThumbnails()
{
    const int end = qMin(m_nextThumb + kThumbBatch, m_thumbs->count());
    for (; m_nextThumb < end; ++m_nextThumb) {
        QListWidgetItem *item = m_thumbs->item(m_nextThumb);
        QImageReader reader(item->data(Qt::UserRole).toString());
        const QSize size = reader.size();
        if (size.isValid() && (size.width() > kThumbSize || size.height() > kThumbSize))
            reader.setScaledSize(size.scaled(kThumbSize, kThumbSize, Qt::KeepAspectRatio));
        const QImage image = reader.read();
        // An unreadable picture keeps its blank icon.
        if (!image.isNull())
            item->setIcon(QIcon(QPixmap::fromImage(image)));
    }
    if (m_nextThumb < m_thumbs->count()) {
        const int filled = m_thumbs->count();
        QTimer::singleShot(0, this, [this, filled] {
            // A newer folder started its own loading.
            if (m_thumbs->count() == filled)
                loadThumbnails();
        });
    }
}

// Writes the picture's real width and height into the pixel fields; a negative side, as in an
// invalid QSize, shows as 0.
void TFormImage::showRealSize()
{
    if (m_path.isEmpty())
        return;
    const QSize size = PictureFolder::size(m_path);
    m_width->setText(QString::number(qMax(0, size.width())));
    m_height->setText(QString::number(qMax(0, size.height())));
}

// Leaves the name, catalogue and path untouched. The percentages go back to 100 and the pixel
// sizes go back to the picture's real size.
void TFormImage::clearFields()
{
    for (QLineEdit *e : {m_alt, m_border, m_hspace, m_vspace, m_link})
        e->clear();
    m_align->setCurrentText(QString());
    m_widthP->setText(u"100"_s);
    m_heightP->setText(u"100"_s);
    showRealSize();
}

void TFormImage::updateSizeMode()
{
    m_pixelGroup->setEnabled(m_pixels->isChecked());
    m_percentGroup->setEnabled(!m_pixels->isChecked());
}

void TFormImage::updatePathMode()
{
    m_catalogue->setEnabled(!m_fullPath->isChecked());
    if (!m_path.isEmpty())
        m_name->setText(ImageTag::nameText(m_path, m_fullPath->isChecked()));
}

// Called from the insert button's clicked signal. With no sender widget, the menu opens at the
// cursor.
void TFormImage::showInsertMenu()
{
    // From the keyboard the menu opens under the button rather than wherever the mouse is.
    auto *source = qobject_cast<QWidget *>(sender());
    const QPoint at = source && source->underMouse()
                          ? QCursor::pos()
                          : (source ? source->mapToGlobal(QPoint(0, source->height())) : QCursor::pos());
    m_insertMenu->popup(at);
}

// Writes the stored options on every close, including Escape and the close button. A failed write
// only reports an error with the settings file's path and does not stop the dialog from closing.
void TFormImage::done(int result)
{
    if (!ImageTag::write(m_settings, stored()))
        m_prompter.error(AppStrings::errorCaption(),
                         u"Не удалось сохранить настройки окна \"Вставка картинки\" в файл "_s +
                             m_settings.path());
    QDialog::done(result);
}
