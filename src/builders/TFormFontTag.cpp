/*
 * Builds the text-insertion dialog: a text field, a font list, size, colour, spacing and sixteen
 * formatting tags, with a web preview drawn from FontMarkup::previewPage(options()). options()
 * gathers the widgets into a FontOptions, and the header's text() passes the same values to
 * FontMarkup::build, so the preview and the inserted text come from one source. Add, remove and
 * move buttons edit the font list, and the zodiac menu replaces it. A double click, caught in
 * eventFilter, clears superscript or subscript. The constructor builds the toolbar before calling
 * toggleScrollBar(false), because that call uses the scroll button and draws the first preview.
 */
#include "TFormFontTag.h"

#include "ColorSelector.h"
#include "WebView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Keys passed to languageText for the scroll-bar button's tooltip: one for the shown state and one
// for the hidden state.
constexpr int kScrollBarShown = 4101;
constexpr int kScrollBarHidden = 4102;

// Tooltips for the sixteen tag buttons, index-aligned with FontMarkup::kTags; entries 4 and 5
// belong to the two radio buttons.
const char *const kHints[16] = {
    "Bold",   "Italic", "Underline", "Strikethrough", "Superscript", "Subscript", "Big",      "Small",
    "Strong", "Em",     "Sample",    "Definition",    "Citation",    "Variable",  "Keyboard", "Code"};

// Creates a named unit combo box filled with the given items; the first item is an empty string in
// every call here, so no unit is chosen by default.
QComboBox *units(const char *name, QStringList items, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->addItems(items);
    return combo;
}

QLineEdit *edit(const char *name, QWidget *parent)
{
    auto *line = new QLineEdit(parent);
    line->setObjectName(QLatin1String(name));
    return line;
}

QToolButton *toolButton(const char *name, const QString &text, const QString &hint, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setToolTip(hint);
    return button;
}

} // namespace

TFormFontTag::TFormFontTag(Prompter &prompter, const QString &selection,
                           std::function<QString(int)> languageText, QWidget *parent)
    : QDialog(parent), m_prompter(prompter), m_selection(selection), m_languageText(std::move(languageText))
{
    setObjectName(u"TFormFontTag"_s);
    setWindowTitle(u"Вставка текста"_s);
    m_jpegDialog.filters = {u"JPEG Image File (*.jpg)|*.jpg"_s, u"JPEG Image File (*.jpeg)|*.jpeg"_s};
    m_jpegDialog.defaultSuffix = u"jpg"_s;

    m_text = edit("EditText", this);
    m_fontSelector = new QFontComboBox(this);
    m_fontSelector->setObjectName(u"AdvFontSelector"_s);
    // Starts with no font chosen, so options() leaves chosenFont empty and addFont returns early
    // until the user picks one.
    m_fontSelector->setCurrentIndex(-1);
    m_fonts = new QListWidget(this);
    m_fonts->setObjectName(u"ListBoxFont"_s);
    // Limits the list to about four rows: four line spacings plus 8 pixels for the frame.
    m_fonts->setMaximumHeight(m_fonts->fontMetrics().lineSpacing() * 4 + 8);
    m_size = edit("EditSize", this);
    const QStringList lengthUnits = {u"px"_s, u"pt"_s, u"pc"_s, u"in"_s, u"mm"_s, u"cm"_s, u"em"_s, u"ex"_s};
    m_sizeUnit = units("ComboBoxZSize", QStringList{QString(), u"+"_s, u"-"_s} + lengthUnits, this);
    // NoColor adds a top entry with no colour; options() copies a colour only when it is valid, so
    // that entry sends none.
    m_color = new ColorSelector(prompter, this, ColorSelector::TopEntry::NoColor);
    m_color->setObjectName(u"AdvColorFont"_s);
    m_letter = edit("TextSLetter", this);
    m_letterUnit = units("ComboBoxZLetter", QStringList{QString()} + lengthUnits, this);
    m_word = edit("TextSWord", this);
    m_wordUnit = units("ComboBoxZWord", QStringList{QString()} + lengthUnits, this);
    // m_background is created here, before buildToolBar runs, because the toolbar adds it as a
    // widget.
    m_background = new ColorSelector(prompter, this, ColorSelector::TopEntry::NoColor);
    m_background->setObjectName(u"AdvColorBody"_s);
    m_background->setToolTip(u"Фоновый цвет броузера (не влияет на вставку шрифта)"_s);
    m_preview = new WebView(this);
    m_preview->setObjectName(u"FontPreview"_s);
    m_preview->setContextMenuEnabled(false);
    // The preview starts without scroll bars; toggleScrollBar enables them later from the toolbar
    // button.
    m_preview->setScrollBarsEnabled(false);
    m_preview->setMinimumHeight(80);

    // Font group: selector, list and the list's four buttons.
    auto *fontBox = new QGroupBox(u"Шрифт"_s, this);
    auto *fontGrid = new QGridLayout(fontBox);
    QToolButton *add = toolButton("FontAdd", u"+"_s, u"Добавить выбранный шрифт в список"_s, fontBox);
    QToolButton *remove = toolButton("FontRemove", u"−"_s, u"Удалить выбранный шрифт из списка"_s, fontBox);
    QToolButton *up = toolButton("FontUp", u"↑"_s, u"Переместить элемент на строку выше"_s, fontBox);
    QToolButton *down = toolButton("FontDown", u"↓"_s, u"Переместить элемент на строку ниже"_s, fontBox);
    connect(add, &QToolButton::clicked, this, &TFormFontTag::addFont);
    connect(remove, &QToolButton::clicked, this, &TFormFontTag::removeFont);
    // Up and down share moveFont with a step of -1 or +1.
    connect(up, &QToolButton::clicked, this, [this] { moveFont(-1); });
    connect(down, &QToolButton::clicked, this, [this] { moveFont(1); });
    fontGrid->addWidget(m_fontSelector, 0, 0);
    fontGrid->addWidget(add, 0, 1);
    // The list spans rows 1 to 3 of column 0, so the remove, up and down buttons stand beside it
    // in column 1.
    fontGrid->addWidget(m_fonts, 1, 0, 3, 1);
    fontGrid->addWidget(remove, 1, 1);
    fontGrid->addWidget(up, 2, 1);
    fontGrid->addWidget(down, 3, 1);

    auto *sizeRow = new QHBoxLayout;
    sizeRow->addWidget(m_size, 1);
    sizeRow->addWidget(m_sizeUnit);
    auto *fields = new QFormLayout;
    fields->addRow(u"Размер"_s, sizeRow);
    fields->addRow(u"Цвет"_s, m_color);
    auto *spacing = new QGroupBox(u"Интервал"_s, this);
    auto *spacingForm = new QFormLayout(spacing);
    auto pair = [](QLineEdit *value, QComboBox *unit) {
        auto *row = new QHBoxLayout;
        row->addWidget(value, 1);
        row->addWidget(unit);
        return row;
    };
    spacingForm->addRow(u"Между символами"_s, pair(m_letter, m_letterUnit));
    spacingForm->addRow(u"Между словами"_s, pair(m_word, m_wordUnit));
    auto *right = new QVBoxLayout;
    right->addLayout(fields);
    right->addWidget(spacing);

    // Formatting tags: check boxes, with superscript and subscript as a pair of radio buttons.
    auto *tagsBox = new QGroupBox(u"Теги форматирования"_s, this);
    auto *tagsGrid = new QGridLayout(tagsBox);
    // Lays the sixteen tags out in two rows of eight: index i goes to row i / 8 and column i % 8,
    // so i = 11 lands in row 1, column 3.
    for (int i = 0; i < 16; ++i) {
        const QString caption = QLatin1String(FontMarkup::kTags[i]);
        // Indices 4 and 5 become radio buttons that share the tags box, so checking one unchecks
        // the other.
        QAbstractButton *button = (i == 4 || i == 5)
                                      ? static_cast<QAbstractButton *>(new QRadioButton(caption, tagsBox))
                                      : new QCheckBox(caption, tagsBox);
        // Object names count from 1, so index 4 is named "RadioButtonFT5" and index 0 is named
        // "CheckBoxFT1".
        button->setObjectName((i == 4 || i == 5 ? u"RadioButtonFT"_s : u"CheckBoxFT"_s) +
                              QString::number(i + 1));
        button->setToolTip(QLatin1String(kHints[i]));
        connect(button, &QAbstractButton::toggled, this, &TFormFontTag::refresh);
        // Only the two radio buttons get the event filter, which lets a double click uncheck them.
        if (i == 4 || i == 5)
            button->installEventFilter(this);
        m_tags[i] = button;
        tagsGrid->addWidget(button, i / 8, i % 8);
    }

    auto *middle = new QHBoxLayout;
    middle->addWidget(fontBox, 1);
    middle->addLayout(right, 1);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *insert = buttons->addButton(u"Вставить"_s, QDialogButtonBox::AcceptRole);
    insert->setObjectName(u"FontInsert"_s);
    insert->setDefault(true);
    buttons->addButton(u"Отмена"_s, QDialogButtonBox::RejectRole)->setObjectName(u"FontCancel"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *textLabel = new QLabel(
        u"Текст для ввода, если текст не введен все свойства применяются к выделенному тексту в редакторе"_s,
        this);
    textLabel->setWordWrap(true);
    textLabel->setBuddy(m_text);
    auto *previewRow = new QHBoxLayout;
    previewRow->addWidget(m_preview, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(buildToolBar());
    layout->addWidget(textLabel);
    layout->addWidget(m_text);
    layout->addLayout(middle);
    layout->addWidget(tagsBox);
    layout->addLayout(previewRow, 1);
    layout->addWidget(buttons);

    // These connections are made after every widget exists. Any edit to the text, sizes, units,
    // font choice or colours then redraws the preview.
    for (QLineEdit *line : {m_text, m_size, m_letter, m_word})
        connect(line, &QLineEdit::textChanged, this, &TFormFontTag::refresh);
    for (QComboBox *combo : {m_sizeUnit, m_letterUnit, m_wordUnit})
        connect(combo, &QComboBox::currentIndexChanged, this, &TFormFontTag::refresh);
    connect(m_fontSelector, &QFontComboBox::currentIndexChanged, this, &TFormFontTag::refresh);
    for (ColorSelector *selector : {m_color, m_background})
        connect(selector, &ColorSelector::colorChosen, this, &TFormFontTag::refresh);
    // Sets the scroll button's tooltip, leaves the preview without scroll bars and draws the first
    // preview.
    toggleScrollBar(false);
    m_text->setFocus();
    resize(600, 560);
}

QWidget *TFormFontTag::buildToolBar()
{
    auto *bar = new QToolBar(this);
    bar->setObjectName(u"FontToolBar"_s);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto *zodiac = new QMenu(this);
    zodiac->setObjectName(u"ZodiacMenu"_s);
    const QStringList signs = {u"Овен"_s,    u"Телец"_s,   u"Близнецы"_s, u"Рак"_s,
                               u"Лев"_s,     u"Дева"_s,    u"Весы"_s,     u"Скорпион"_s,
                               u"Стрелец"_s, u"Козерог"_s, u"Водолей"_s,  u"Рыбы"_s};
    // Each menu action captures its own index i, so choosing the third sign calls chooseZodiac(2).
    for (int i = 0; i < signs.size(); ++i)
        zodiac->addAction(signs[i], this, [this, i] { chooseZodiac(i); });
    auto *zodiacButton = new QToolButton(bar);
    zodiacButton->setObjectName(u"FontZodiac"_s);
    zodiacButton->setText(u"Знаки Зодиака"_s);
    zodiacButton->setMenu(zodiac);
    // InstantPopup opens the zodiac menu on any press of the button, with no separate arrow.
    zodiacButton->setPopupMode(QToolButton::InstantPopup);
    bar->addWidget(zodiacButton);

    m_scrollButton = new QToolButton(bar);
    m_scrollButton->setObjectName(u"FontScrollBar"_s);
    m_scrollButton->setText(u"Отобразить скроллбар предварительного просмотра"_s);
    m_scrollButton->setCheckable(true);
    connect(m_scrollButton, &QToolButton::toggled, this, &TFormFontTag::toggleScrollBar);
    bar->addWidget(m_scrollButton);
    QAction *save = bar->addAction(u"Сохранить изображение предварительного просмотра как картинку jpeg"_s,
                                   this, &TFormFontTag::savePreview);
    save->setObjectName(u"FontSavePreview"_s);
    bar->addWidget(m_background);
    // Keeps the dialog at least as wide as the toolbar plus 24 pixels, so the long button captions
    // are not clipped.
    setMinimumWidth(bar->sizeHint().width() + 24);
    return bar;
}

// Returning true swallows the double click once it has been handled; every other event goes on to
// QDialog.
bool TFormFontTag::eventFilter(QObject *watched, QEvent *event)
{
    // A double click turns superscript or subscript off: radio buttons cannot be unchecked by a click.
    if (event->type() == QEvent::MouseButtonDblClick)
        if (auto *radio = qobject_cast<QRadioButton *>(watched)) {
            // Auto-exclusivity is turned off for the moment, because an auto-exclusive radio
            // button refuses to become unchecked. It is turned back on right after. The toggled
            // signal still fires, so the preview is redrawn.
            radio->setAutoExclusive(false);
            radio->setChecked(false);
            radio->setAutoExclusive(true);
            return true;
        }
    return QDialog::eventFilter(watched, event);
}

// Reads the current state of every control on each call; nothing is cached. chosenFont stays empty
// while the selector shows no font.
FontOptions TFormFontTag::options() const
{
    FontOptions o;
    o.text = m_text->text();
    o.selection = m_selection;
    for (int i = 0; i < m_fonts->count(); ++i)
        o.fonts << m_fonts->item(i)->text();
    if (m_fontSelector->currentIndex() >= 0)
        o.chosenFont = m_fontSelector->currentText();
    o.size = m_size->text();
    o.sizeUnit = m_sizeUnit->currentText();
    if (m_color->color().isValid())
        o.color = m_color->color();
    o.letterSpacing = m_letter->text();
    o.letterUnit = m_letterUnit->currentText();
    o.wordSpacing = m_word->text();
    o.wordUnit = m_wordUnit->currentText();
    // tags[i] follows the button order, which matches FontMarkup::kTags and kHints.
    for (int i = 0; i < 16; ++i)
        o.tags[size_t(i)] = m_tags[i]->isChecked();
    if (m_background->color().isValid())
        o.background = m_background->color();
    return o;
}

void TFormFontTag::refresh()
{
    m_preview->writeHtml(FontMarkup::previewPage(options()));
}

// Replaces the font list with the single entry Wingdings and puts a character reference in the
// text field. Sign 0 gives "&#" + "094" = "&#094", and sign 11 gives "&#105"; rightJustified pads
// to three digits.
void TFormFontTag::chooseZodiac(int sign)
{
    m_fonts->clear();
    m_fonts->addItem(u"Wingdings"_s);
    m_text->setText(u"&#"_s + QString::number(94 + sign).rightJustified(3, u'0'));
    // setText has already triggered a redraw through textChanged; this call also covers the case
    // where the text did not change but the font list did.
    refresh();
}

// Moves the selector's font to the end of the list and clears the selector, so the same font is
// added only by choosing it again. Duplicates are not rejected.
void TFormFontTag::addFont()
{
    if (m_fontSelector->currentIndex() < 0)
        return;
    m_fonts->addItem(m_fontSelector->currentText());
    m_fontSelector->setCurrentIndex(-1);
    refresh();
}

void TFormFontTag::removeFont()
{
    // With no current row, takeItem returns null, the delete does nothing and the preview is still
    // redrawn.
    delete m_fonts->takeItem(m_fonts->currentRow());
    refresh();
}

// Moves the current item by step rows and keeps it selected. Row 2 with step -1 moves to row 1. It
// does nothing with no selection or when the target falls outside the list, such as moving the top
// row up.
void TFormFontTag::moveFont(int step)
{
    const int row = m_fonts->currentRow();
    const int target = row + step;
    if (row < 0 || target < 0 || target >= m_fonts->count())
        return;
    m_fonts->insertItem(target, m_fonts->takeItem(row));
    m_fonts->setCurrentRow(target);
    refresh();
}

void TFormFontTag::toggleScrollBar(bool shown)
{
    m_scrollBars = shown;
    m_preview->setScrollBarsEnabled(shown);
    // With no languageText the tooltip is cleared instead of being filled.
    m_scrollButton->setToolTip(m_languageText ? m_languageText(shown ? kScrollBarShown : kScrollBarHidden)
                                              : QString());
    refresh();
}

// Saves what the preview widget currently shows as a JPEG at the chosen path; an empty path, as
// when the file dialog is cancelled, saves nothing.
void TFormFontTag::savePreview()
{
    const QString path = m_prompter.saveFile(m_jpegDialog);
    if (path.isEmpty())
        return;
    m_preview->grab().save(path, "JPEG");
}
