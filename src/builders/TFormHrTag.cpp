/*
 * Builds the horizontal-rule dialog: width, height, alignment, shading and colour fields with a
 * small web preview of RuleTag::build(options()). The constructor loads the stored RuleOptions,
 * shows them and only then connects the change signals and draws the first preview. done() writes
 * the current options back to the settings on every close, whether accepted or rejected.
 */
#include "TFormHrTag.h"

#include "ColorSelector.h"
#include "SettingsStore.h"
#include "WebView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFormHrTag::TFormHrTag(Prompter &prompter, SettingsStore &settings, QWidget *parent)
    : QDialog(parent), m_settings(settings)
{
    setObjectName(u"TFormHrTag"_s);
    setWindowTitle(u"Вставка разделителя"_s);
    m_width = new QLineEdit(this);
    m_width->setObjectName(u"EditHrWidth"_s);
    m_widthPercent = new QCheckBox(u"%"_s, this);
    m_widthPercent->setObjectName(u"CheckBoxHrWidthPer"_s);
    m_height = new QComboBox(this);
    m_height->setObjectName(u"ComboBoxHrHeight"_s);
    m_height->setEditable(true);
    // Offers heights 1 to 10, but the box is editable, so options() passes on whatever text is
    // typed.
    for (int i = 1; i <= 10; ++i)
        m_height->addItem(QString::number(i));
    m_align = new QComboBox(this);
    m_align->setObjectName(u"ComboBoxHrAlign"_s);
    // The alignment index saved in RuleOptions is the position in RuleTag::kAligns, which is why
    // show and options use currentIndex and not the text.
    for (const char *align : RuleTag::kAligns)
        m_align->addItem(QLatin1String(align));
    m_noShade = new QCheckBox(u"Без тени (выкл. 3D)"_s, this);
    m_noShade->setObjectName(u"CheckBoxHrShade"_s);
    m_colored = new QCheckBox(u"Цвет (только IE)"_s, this);
    m_colored->setObjectName(u"CheckBoxHrColor"_s);
    m_color = new ColorSelector(prompter, this);
    m_color->setObjectName(u"HrColor"_s);
    m_preview = new WebView(this);
    m_preview->setObjectName(u"HrPreview"_s);
    m_preview->setContextMenuEnabled(false);
    m_preview->setFixedHeight(70);

    auto *form = new QFormLayout;
    auto *widthRow = new QHBoxLayout;
    widthRow->addWidget(m_width, 1);
    widthRow->addWidget(m_widthPercent);
    form->addRow(u"Ширина"_s, widthRow);
    form->addRow(u"Высота"_s, m_height);
    form->addRow(u"Выравнивание"_s, m_align);
    form->addRow(m_noShade);
    auto *colorRow = new QHBoxLayout;
    colorRow->addWidget(m_colored);
    colorRow->addWidget(m_color, 1);
    form->addRow(colorRow);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *insert = buttons->addButton(u"Вставить"_s, QDialogButtonBox::AcceptRole);
    insert->setObjectName(u"HrInsert"_s);
    insert->setDefault(true);
    buttons->addButton(u"Отмена"_s, QDialogButtonBox::RejectRole)->setObjectName(u"HrCancel"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_preview);
    layout->addWidget(buttons);

    // Fields are filled before any signal is connected, so loading does not redraw the preview
    // once per field; the single refresh below draws it.
    RuleOptions stored;
    RuleTag::read(m_settings, stored);
    show(stored);
    connect(m_width, &QLineEdit::textChanged, this, &TFormHrTag::refresh);
    connect(m_height, &QComboBox::currentTextChanged, this, &TFormHrTag::refresh);
    connect(m_align, &QComboBox::currentIndexChanged, this, &TFormHrTag::refresh);
    for (QCheckBox *box : {m_widthPercent, m_noShade, m_colored})
        connect(box, &QCheckBox::toggled, this, &TFormHrTag::refresh);
    connect(m_color, &ColorSelector::colorChosen, this, &TFormHrTag::refresh);
    refresh();
    // Fixes the width at 340 pixels and uses the layout's preferred height.
    resize(340, sizeHint().height());
}

void TFormHrTag::show(const RuleOptions &o)
{
    m_width->setText(o.width);
    m_widthPercent->setChecked(o.widthPercent);
    m_height->setCurrentText(o.height);
    m_align->setCurrentIndex(o.align);
    m_noShade->setChecked(o.noShade);
    m_colored->setChecked(o.colored);
    m_color->setColor(o.color);
}

RuleOptions TFormHrTag::options() const
{
    RuleOptions o;
    o.width = m_width->text();
    o.widthPercent = m_widthPercent->isChecked();
    o.height = m_height->currentText();
    o.align = m_align->currentIndex();
    o.noShade = m_noShade->isChecked();
    o.colored = m_colored->isChecked();
    o.color = m_color->color();
    return o;
}

// The preview and the inserted rule are both built from the same tag() string.
void TFormHrTag::refresh()
{
    m_preview->writeHtml(RuleTag::previewPage(tag()));
}

// Saves options before closing, so values from a cancelled dialog are kept too.
void TFormHrTag::done(int result)
{
    RuleTag::write(m_settings, options());
    QDialog::done(result);
}
