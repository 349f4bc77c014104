/*
 * Shows the four outline choices in controls, filled from the settings store when the dialog is
 * built and written back from the controls in done, whichever way it closes. The outline button
 * accepts only once a tag is given; outline and address read the controls afresh on each call.
 */
#include "TagOutlineDialog.h"

#include "Prompter.h"
#include "SettingsStore.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TagOutlineDialog::TagOutlineDialog(SettingsStore &settings, Prompter &prompter, std::function<QString(int)> texts,
                                   QWidget *parent)
    : QDialog(parent), m_settings(settings), m_prompter(prompter), m_texts(std::move(texts)),
      m_tag(new QComboBox(this)), m_color(new QComboBox(this)), m_width(new QSpinBox(this)),
      m_style(new QComboBox(this))
{
    setObjectName(QStringLiteral("TagOutlineDialog"));
    setWindowTitle(QStringLiteral("Выделение тега на странице"));
    m_tag->setObjectName(QStringLiteral("TagBox"));
    m_tag->setEditable(true);
    // Typed tags are used as they stand without being added to the list.
    m_tag->setInsertPolicy(QComboBox::NoInsert);
    m_tag->addItems(TagOutline::tags());
    for (const TagOutline::NamedColor &c : TagOutline::colors()) {
        QPixmap swatch(16, 12);
        swatch.fill(c.color);
        // The item data holds the colour itself, which showOutline searches with findData and
        // outline reads back.
        m_color->addItem(QIcon(swatch), QString::fromLatin1(c.name), c.color);
    }
    // The same range that reading the settings clamps the width to.
    m_width->setRange(1, 10);
    m_style->addItems(TagOutline::styles());

    auto *outline = new QPushButton(QStringLiteral("Выделить"), this);
    auto *cancel = new QPushButton(QStringLiteral("Отмена"), this);
    outline->setDefault(true);
    // Enter therefore triggers the outline button, not cancel.
    cancel->setAutoDefault(false);
    connect(outline, &QPushButton::clicked, this, &TagOutlineDialog::outlineClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Выберите тег из списка или введите свой для выделения в броузере"), this));
    layout->addWidget(m_tag);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Цвет выделения"), m_color);
    form->addRow(QStringLiteral("Ширина выделения"), m_width);
    form->addRow(QStringLiteral("Стиль выделения"), m_style);
    layout->addLayout(form);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(outline);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    TagOutline stored;
    stored.read(m_settings);
    showOutline(stored);
}

void TagOutlineDialog::showOutline(const TagOutline &outline)
{
    m_tag->setEditText(outline.tag);
    const int color = m_color->findData(outline.color);
    // A stored colour that is not one of the sixteen shows red instead.
    m_color->setCurrentIndex(color >= 0 ? color : m_color->findText(QStringLiteral("red")));
    m_width->setValue(outline.width);
    m_style->setCurrentIndex(outline.style);
}

TagOutline TagOutlineDialog::outline() const
{
    TagOutline o;
    o.tag = m_tag->currentText();
    o.color = m_color->currentData().value<QColor>();
    o.width = m_width->value();
    o.style = m_style->currentIndex();
    return o;
}

QString TagOutlineDialog::address() const
{
    return outline().address(m_texts);
}

void TagOutlineDialog::outlineClick()
{
    if (m_tag->currentText().trimmed().isEmpty()) {
        // A blank or all-space tag keeps the dialog open with an error.
        m_prompter.error(m_texts(1), m_texts(3300));
        return;
    }
    accept();
}

void TagOutlineDialog::done(int result)
{
    // Writing before QDialog::done keeps the choices even on cancel or Escape, since reject also
    // ends in done.
    outline().write(m_settings);
    QDialog::done(result);
}
