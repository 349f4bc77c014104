/*
 * A dialog that turns lines of text into a numbered or bulleted list. The constructor builds the
 * widgets, reads the stored ListOptions through ListMarkup::read and shows them. chooseKind
 * refills the marker choices whenever the kind changes. options() gathers every control into one
 * ListOptions, which text() and done() both use. done() passes the options to ListMarkup::write on
 * every close, whether the dialog was accepted or cancelled.
 */
#include "TFormListTag.h"

#include "ColorSelector.h"
#include "SettingsStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Indices passed to languageText, not texts themselves. The numbered kind has five marker entries
// (4093 to 4097) and the bulleted kind has three (4098 to 4100); chooseKind walks each range
// inclusively.
constexpr int kNumberedCaption = 4091;
constexpr int kBulletedCaption = 4092;
constexpr int kFirstNumberedMarker = 4093;
constexpr int kLastNumberedMarker = 4097;
constexpr int kFirstBulletedMarker = 4098;
constexpr int kLastBulletedMarker = 4100;

// Sets the object name and returns the same pointer, so creating, naming and storing a widget fit
// in one expression.
template <typename W> W *named(W *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

TFormListTag::TFormListTag(Prompter &prompter, SettingsStore &settings,
                           std::function<QString(int)> languageText, QWidget *parent)
    : QDialog(parent), m_prompter(prompter), m_settings(settings), m_languageText(std::move(languageText))
{
    setObjectName(u"TFormListTag"_s);
    setWindowTitle(u"Вставка списка"_s);
    m_pictureDialog.filters = {u"Все картинки (*.jpg, *.gif, *.png)|*.jpg;*.jpeg;*.gif;*.png"_s,
                               u"Все файлы|*.*"_s};

    m_numbered = named(new QRadioButton(m_languageText(kNumberedCaption), this), "RadioListNumbered");
    m_bulleted = named(new QRadioButton(m_languageText(kBulletedCaption), this), "RadioListBulleted");
    // Numbered is only the starting state; show() then checks whichever kind the stored options
    // name.
    m_numbered->setChecked(true);
    m_items = named(new QPlainTextEdit(this), "MemoList");
    m_items->setTabChangesFocus(true);
    m_items->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_title = named(new QLineEdit(this), "EditNameList");
    m_addEmpty = named(new QCheckBox(u"Дополнить список"_s, this), "CheckBoxAddList");
    m_addCount = named(new QSpinBox(this), "RxSpinEditNumList");
    m_addCount->setRange(1, 100);
    m_markerColored = named(new QCheckBox(u"Маркер"_s, this), "CheckBoxColorMarker");
    m_markerColor = named(new ColorSelector(prompter, this), "colorMarker");
    m_textColored = named(new QCheckBox(u"Текст"_s, this), "CheckBoxColorText");
    m_textColor = named(new ColorSelector(prompter, this), "colorText");
    m_marker = named(new QComboBox(this), "ComboBoxMarker");
    m_start = named(new QSpinBox(this), "RxSpinEditBeginEnd");
    m_start->setRange(0, 99999);
    m_picture = named(new QLineEdit(this), "EditPictMarker");
    auto *pictureButton = named(new QToolButton(this), "ButtonPictMarker");
    pictureButton->setText(u"..."_s);
    pictureButton->setToolTip(u"Выбрать картинку заменяющую маркер..."_s);
    m_fullPath = named(new QCheckBox(u"Полный путь к картинке"_s, this), "CheckBoxFullPathPict");
    m_remember = named(new QCheckBox(u"Восстанавливать последнии настройки"_s, this), "CheckBoxSaveOpt");

    auto *kinds = new QHBoxLayout;
    kinds->addWidget(m_numbered);
    kinds->addWidget(m_bulleted);
    kinds->addStretch();

    auto *itemsLabel = new QLabel(u"Элемент списка должен содержаться в отдельной строке"_s, this);
    itemsLabel->setBuddy(m_items);
    auto *titleRow = new QFormLayout;
    titleRow->addRow(u"Заголовок списка"_s, m_title);
    auto *addRow = new QHBoxLayout;
    addRow->addWidget(m_addEmpty);
    addRow->addWidget(m_addCount);
    addRow->addWidget(new QLabel(u"элементами"_s, this));
    addRow->addStretch();

    auto *colors = new QGroupBox(u"Цвет"_s, this);
    auto *colorGrid = new QGridLayout(colors);
    colorGrid->addWidget(m_markerColored, 0, 0);
    colorGrid->addWidget(m_markerColor, 0, 1);
    colorGrid->addWidget(m_textColored, 1, 0);
    colorGrid->addWidget(m_textColor, 1, 1);

    auto *markers = new QGroupBox(u"Маркер"_s, this);
    auto *markerForm = new QFormLayout(markers);
    markerForm->addRow(m_marker);
    markerForm->addRow(u"Начать нумерацию с"_s, m_start);
    auto *pictureRow = new QHBoxLayout;
    pictureRow->addWidget(m_picture, 1);
    pictureRow->addWidget(pictureButton);
    markerForm->addRow(new QLabel(u"Картинка заменяющая маркер"_s, this));
    markerForm->addRow(pictureRow);
    markerForm->addRow(m_fullPath);

    auto *groups = new QHBoxLayout;
    groups->addWidget(colors);
    groups->addWidget(markers, 1);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *insert =
        named(buttons->addButton(u"Вставить"_s, QDialogButtonBox::AcceptRole), "ListInsert");
    insert->setDefault(true);
    named(buttons->addButton(u"Отмена"_s, QDialogButtonBox::RejectRole), "ListCancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(kinds);
    layout->addWidget(itemsLabel);
    layout->addWidget(m_items, 1);
    layout->addLayout(titleRow);
    layout->addLayout(addRow);
    layout->addLayout(groups);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_remember);
    bottom->addStretch();
    bottom->addWidget(buttons);
    layout->addLayout(bottom);

    // Only the numbered button is connected. Both radio buttons share this dialog as parent, so
    // they are exclusive, and switching to bulleted also unchecks numbered, which emits toggled.
    connect(m_numbered, &QRadioButton::toggled, this, &TFormListTag::chooseKind);
    connect(pictureButton, &QToolButton::clicked, this, &TFormListTag::choosePicture);
    // Items, title, marker and start number are not restored here; show() leaves them empty,
    // unselected or at their range minimum.
    ListOptions stored;
    ListMarkup::read(m_settings, stored);
    show(stored);
    m_items->setFocus();
    resize(520, 460);
}

// Calls chooseKind directly because setChecked on a button that is already checked emits no
// toggled, and the marker list would stay empty.
void TFormListTag::show(const ListOptions &o)
{
    (o.bulleted ? m_bulleted : m_numbered)->setChecked(true);
    chooseKind();
    m_addEmpty->setChecked(o.addEmpty);
    m_addCount->setValue(o.addCount);
    m_markerColored->setChecked(o.markerColored);
    m_markerColor->setColor(o.markerColor);
    m_textColored->setChecked(o.textColored);
    m_textColor->setColor(o.textColor);
    m_picture->setText(o.picture);
    m_fullPath->setChecked(o.pictureFullPath);
    m_remember->setChecked(o.remember);
}

void TFormListTag::chooseKind()
{
    // Fills the marker box from the current kind's range of entries. For example, numbered adds
    // the five texts for 4093 to 4097 in that order.
    const bool numbered = m_numbered->isChecked();
    m_marker->clear();
    const int first = numbered ? kFirstNumberedMarker : kFirstBulletedMarker;
    const int last = numbered ? kLastNumberedMarker : kLastBulletedMarker;
    for (int n = first; n <= last; ++n)
        m_marker->addItem(m_languageText(n));
    // Leaves no marker selected, so options() reports an empty marker until the user picks one.
    m_marker->setCurrentIndex(-1);
    // A start number only applies to numbered lists; options() reports 0 while this box is
    // disabled.
    m_start->setEnabled(numbered);
}

void TFormListTag::choosePicture()
{
    // m_pictureDialog carries the chooser's filters and state between calls. Only the first chosen
    // file is used, and an empty result (a cancelled chooser) leaves the field unchanged.
    const QStringList files = m_prompter.openFiles(m_pictureDialog);
    if (!files.isEmpty())
        m_picture->setText(m_fullPath->isChecked() ? files.first() : QFileInfo(files.first()).fileName());
}

ListOptions TFormListTag::options() const
{
    ListOptions o;
    o.bulleted = m_bulleted->isChecked();
    o.items = m_items->toPlainText();
    o.title = m_title->text();
    o.addEmpty = m_addEmpty->isChecked();
    o.addCount = m_addCount->value();
    o.markerColored = m_markerColored->isChecked();
    o.markerColor = m_markerColor->color();
    o.textColored = m_textColored->isChecked();
    o.textColor = m_textColor->color();
    // Index -1 means no marker was picked, which gives an empty string rather than whatever text
    // the box shows.
    o.marker = m_marker->currentIndex() >= 0 ? m_marker->currentText() : QString();
    o.start = m_start->isEnabled() ? m_start->value() : 0;
    o.picture = m_picture->text();
    o.pictureFullPath = m_fullPath->isChecked();
    o.remember = m_remember->isChecked();
    return o;
}

// QDialog's accept and reject both end here, so the options are written on "Вставить" and on
// "Отмена" alike, before the base class closes the dialog.
void TFormListTag::done(int result)
{
    ListMarkup::write(m_settings, options());
    QDialog::done(result);
}
