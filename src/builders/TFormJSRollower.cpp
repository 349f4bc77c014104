/*
 * Builds a rollover link, whose picture swaps under the mouse, from up to three picture fields and
 * the link settings, and shows a live preview. Choosing a picture stores its full path in m_paths
 * and writes a shortened form of that path into the matching field. The form is set by the
 * path-form radio group. Every edit calls refresh, which builds the markup from options(true) and
 * feeds it to the WebView. text() builds the inserted markup from options(false), which takes the
 * fields' own texts.
 */
#include "TFormJSRollower.h"

#include "PictureFilters.h"
#include "Prompter.h"
#include "WebView.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTime>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// 8 * 1024 * 1024 = 8388608 bytes; a larger picture is linked by its file URL in the preview
// instead of being embedded.
constexpr qint64 kLargestInlinePicture = 8 * 1024 * 1024;

QString newId()
{
    // Fresh identifiers combine the current time with a random number from 0 to 99, so two presses
    // of "Генерировать" within the same moment can still differ.
    return Rollover::identifier(QTime::currentTime(), QRandomGenerator::global()->bounded(100));
}

// Each radio button's id in the group is its index in items, so checkedId() can be cast straight
// to the matching enum. Each object name is the group name plus that index.
QGroupBox *radioGroup(const QString &caption, const char *name, const QStringList &items, QButtonGroup *group)
{
    auto *box = new QGroupBox(caption);
    box->setObjectName(QLatin1String(name));
    auto *layout = new QVBoxLayout(box);
    for (int i = 0; i < items.size(); ++i) {
        auto *radio = new QRadioButton(items[i]);
        radio->setObjectName(QLatin1String(name) + QString::number(i));
        group->addButton(radio, i);
        layout->addWidget(radio);
    }
    return box;
}

} // namespace

TFormJSRollower::TFormJSRollower(Prompter &prompter, FileDialogState &pictureDialog,
                                 FileDialogState &openDialog, QWidget *parent)
    : QDialog(parent), m_prompter(prompter), m_pictureDialog(pictureDialog), m_openDialog(openDialog)
{
    setObjectName(u"TFormJSRollower"_s);
    setWindowTitle(u"JavaScript - Переключающиеся картинки"_s);
    const QStringList pictures = {u"Первая картинка"_s, u"Вторая картинка"_s, u"Баннер"_s};

    auto *grid = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        m_pictures[i] = new QLineEdit;
        m_pictures[i]->setObjectName(u"JSRNameImg%1"_s.arg(i + 1));
        m_pictures[i]->setMinimumWidth(280);
        m_choose[i] = new QPushButton(u"Выбрать картинку"_s);
        m_choose[i]->setObjectName(u"JSRChooseImg%1"_s.arg(i + 1));
        m_choose[i]->setAutoDefault(false);
        auto *label = new QLabel(pictures[i]);
        label->setBuddy(m_pictures[i]);
        grid->addWidget(label, i, 0);
        grid->addWidget(m_pictures[i], i, 1);
        grid->addWidget(m_choose[i], i, 2);
        // i is captured by value so each button fills its own row.
        connect(m_choose[i], &QPushButton::clicked, this, [this, i] { choosePicture(i); });
        connect(m_pictures[i], &QLineEdit::textEdited, this, &TFormJSRollower::refresh);
    }

    // The m_shown ids 0, 1 and 2 follow the order of pictures (first, second, banner) and are cast
    // to RolloverOptions::DefaultPicture in options().
    m_shown = new QButtonGroup(this);
    m_form = new QButtonGroup(this);
    auto *groups = new QHBoxLayout;
    groups->addWidget(radioGroup(u"Картинка по умолчанию"_s, "JSRRadioGroupID", pictures, m_shown));
    groups->addWidget(radioGroup(u"Вставка картинок"_s, "JSRRadioGroupIP",
                                 {u"Полный путь к файлу"_s, u"Только имя файла"_s, u"Имя файла + каталог"_s},
                                 m_form));
    // These defaults are checked before the idToggled handlers below are connected, so no refresh
    // runs during construction. For the same reason the banner row is disabled by hand further
    // down.
    m_shown->button(RolloverOptions::Second)->setChecked(true);
    m_form->button(int(Rollover::PathForm::FileName))->setChecked(true);

    m_url = new QComboBox;
    m_url->setObjectName(u"JSRURL"_s);
    m_url->setEditable(true);
    m_url->setInsertPolicy(QComboBox::NoInsert);
    // The empty first entry leaves the link without a scheme prefix.
    m_url->addItems({QString(), u"http://"_s, u"ftp://"_s, u"gopher://"_s, u"mailto:"_s, u"news:"_s,
                     u"newsrc:"_s, u"nntp://"_s, u"telnet://"_s, u"wais://"_s, u"view-source://"_s});
    m_link = new QLineEdit;
    m_link->setObjectName(u"JSRLink"_s);
    auto *browse = new QPushButton(u"..."_s);
    browse->setObjectName(u"JSRChooseLink"_s);
    browse->setToolTip(u"Выбрать файл для ссылки..."_s);
    browse->setAutoDefault(false);
    // The button is made just wide enough for "...." plus 16 pixels of margin.
    browse->setFixedWidth(browse->fontMetrics().horizontalAdvance(u"...."_s) + 16);
    auto *linkRow = new QHBoxLayout;
    linkRow->addWidget(m_url);
    linkRow->addWidget(m_link, 1);
    linkRow->addWidget(browse);
    m_target = new QComboBox;
    m_target->setObjectName(u"JSRTarget"_s);
    m_target->setEditable(true);
    m_target->setInsertPolicy(QComboBox::NoInsert);
    m_target->addItems({QString(), u"_blank"_s, u"_self"_s, u"_parent"_s, u"_top"_s});
    m_alt = new QLineEdit;
    m_alt->setObjectName(u"JSRAlt"_s);
    m_border = new QSpinBox;
    m_border->setObjectName(u"JSRBorder"_s);
    m_border->setRange(0, 10);
    m_id = new QLineEdit(newId());
    m_id->setObjectName(u"JSRId"_s);
    // The identifier names the picture in the script.
    m_id->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[A-Za-z_$][A-Za-z0-9_$]*"_s), m_id));
    auto *generate = new QPushButton(u"Генерировать"_s);
    generate->setObjectName(u"JSRGenerate"_s);
    generate->setAutoDefault(false);
    auto *idRow = new QHBoxLayout;
    idRow->addWidget(m_id, 1);
    idRow->addWidget(generate);
    auto *smallRow = new QHBoxLayout;
    smallRow->addWidget(m_target, 1);
    smallRow->addWidget(new QLabel(u"Border"_s));
    smallRow->addWidget(m_border);

    auto *form = new QFormLayout;
    form->addRow(u"URL / Ссылка"_s, linkRow);
    form->addRow(u"Target"_s, smallRow);
    form->addRow(u"Alt"_s, m_alt);
    form->addRow(u"Уникальный ID"_s, idRow);

    m_preview = new WebView(this);
    m_preview->setObjectName(u"JSRPreview"_s);
    m_preview->setContextMenuEnabled(false);
    m_preview->setFixedHeight(110);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *insert = buttons->addButton(u"Вставить"_s, QDialogButtonBox::AcceptRole);
    insert->setObjectName(u"InsertButton"_s);
    insert->setDefault(true);
    buttons->addButton(u"Отменить"_s, QDialogButtonBox::RejectRole)->setObjectName(u"CancelButton"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(groups);
    layout->addLayout(form);
    layout->addWidget(m_preview);
    layout->addWidget(buttons);

    // idToggled fires once for the button switched off and once for the one switched on. Acting
    // only on the second refreshes once per change. The banner row is usable only while the banner
    // is the default picture.
    connect(m_shown, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (!on)
            return;
        const bool banner = m_shown->checkedId() == RolloverOptions::Banner;
        m_pictures[2]->setEnabled(banner);
        m_choose[2]->setEnabled(banner);
        refresh();
    });
    m_pictures[2]->setEnabled(false);
    m_choose[2]->setEnabled(false);
    connect(m_form, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            pathFormChanged();
    });
    connect(browse, &QPushButton::clicked, this, &TFormJSRollower::chooseLink);
    connect(generate, &QPushButton::clicked, this, [this] {
        m_id->setText(newId());
        refresh();
    });
    // On an editable combo box, currentTextChanged also fires while the user types.
    connect(m_url, &QComboBox::currentTextChanged, this, &TFormJSRollower::refresh);
    connect(m_target, &QComboBox::currentTextChanged, this, &TFormJSRollower::refresh);
    connect(m_border, &QSpinBox::valueChanged, this, &TFormJSRollower::refresh);
    // textEdited fires only on user typing, not on setText, so choosePicture, chooseLink and the
    // generate button call refresh themselves.
    for (QLineEdit *edit : {m_link, m_alt, m_id})
        connect(edit, &QLineEdit::textEdited, this, &TFormJSRollower::refresh);
    m_pictures[0]->setFocus();
}

Rollover::PathForm TFormJSRollower::pathForm() const
{
    // One button is checked from construction and the group is exclusive, so checkedId is one of
    // the three path-form ids.
    return Rollover::PathForm(m_form->checkedId());
}

RolloverOptions TFormJSRollower::options(bool fullPaths) const
{
    RolloverOptions o;
    // The preview shows the chosen files themselves; a typed name has no file behind it. The preview
    // page has no file address of its own, so the engine loads no file pictures into it: they travel
    // inside the page.
    auto picture = [&](int i) -> QString {
        // A field with no chosen file, or any field when building the inserted text, gives its
        // text unchanged. For the preview, a chosen file wins over whatever the field now shows.
        if (!fullPaths || m_paths[i].isEmpty())
            return m_pictures[i]->text();
        QFile file(m_paths[i]);
        // A missing file reports size 0 and then fails to open, so it also ends up as a file URL.
        if (file.size() > kLargestInlinePicture || !file.open(QIODevice::ReadOnly))
            return QUrl::fromLocalFile(m_paths[i]).toString();
        // The MIME type comes from QMimeDatabase, for example "data:image/png;base64,…" for a PNG.
        // Base64 output is plain ASCII, so fromLatin1 converts it losslessly.
        return u"data:"_s + QMimeDatabase().mimeTypeForFile(m_paths[i]).name() + u";base64,"_s +
               QString::fromLatin1(file.readAll().toBase64());
    };
    o.first = picture(0);
    o.second = picture(1);
    o.banner = picture(2);
    o.shown = RolloverOptions::DefaultPicture(m_shown->checkedId());
    o.url = m_url->currentText();
    o.link = m_link->text();
    o.target = m_target->currentText();
    o.alt = m_alt->text();
    o.border = m_border->value();
    o.id = m_id->text();
    return o;
}

void TFormJSRollower::choosePicture(int index)
{
    // The picture dialog is forced to single selection. Its filter list is filled only when empty,
    // so filters already set on it stay.
    m_pictureDialog.multiple = false;
    if (m_pictureDialog.filters.isEmpty())
        m_pictureDialog.filters = PictureFilters::list();
    // value(0) yields an empty string when the dialog returns nothing, which ends the choice with
    // no change.
    const QString path = m_prompter.openFiles(m_pictureDialog).value(0);
    if (path.isEmpty())
        return;
    // The stored path uses forward slashes. The field text is derived from the path as the dialog
    // returned it.
    m_paths[index] = QDir::fromNativeSeparators(path);
    m_pictures[index]->setText(Rollover::pictureText(path, pathForm()));
    refresh();
}

void TFormJSRollower::chooseLink()
{
    // The open dialog is shared with the main window, so its multiple-selection flag is restored
    // after this single choice.
    const bool multiple = m_openDialog.multiple;
    m_openDialog.multiple = false;
    const QString path = m_prompter.openFiles(m_openDialog).value(0);
    m_openDialog.multiple = multiple;
    if (path.isEmpty())
        return;
    // Only the file name goes into the link field.
    m_link->setText(QFileInfo(path).fileName());
    refresh();
}

void TFormJSRollower::pathFormChanged()
{
    // A disabled banner field keeps its text when the path form changes.
    for (int i = 0; i < 3; ++i)
        if (!m_paths[i].isEmpty() && m_pictures[i]->isEnabled())
            m_pictures[i]->setText(Rollover::pictureText(m_paths[i], pathForm()));
    refresh();
}

void TFormJSRollower::refresh()
{
    // While the first picture is blank the preview is not rebuilt and keeps its last page.
    if (m_pictures[0]->text().trimmed().isEmpty())
        return;
    m_preview->writeHtml(Rollover::previewPage(Rollover::build(options(true))));
}
