/*
 * A dialog that collects table settings on two tabbed pages of fields. options() packs them into a
 * TableOptions, and build() checks the counts before appending TableMarkup::build's text to the
 * ResultBox, so several tables can gather there. The ResultBox's requests are passed on as the
 * dialog's own signals. updateEnabled keeps dependent controls enabled only while their
 * controlling field or check box has a value, and it reruns whenever the width, height or border
 * text changes or a format box toggles. Colour and image choices, and error messages, all go
 * through the injected Prompter.
 */
#include "TTableCreator.h"

#include "ColorHex.h"
#include "ResultBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString kCaption = u"Tessamark :: Создание таблиц"_s;
// Default texts written back into the row, cell and alternate-row fields when their check box is
// turned off, and by reset().
const QString kRowFormat = u"<tr>"_s;
const QString kCellFormat = u"<td>"_s;
const QString kAltRowFormat = u"<tr BgColor=\"#ffffff\">"_s;

// The parent is the page, so Qt deletes the widget along with it; the object name is given as a
// Latin-1 C string.
QLineEdit *field(const char *name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

QCheckBox *check(const char *name, const QString &caption, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QToolButton *pickButton(const char *name, const QString &hint, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(u"..."_s);
    button->setToolTip(hint);
    return button;
}

// Lays the widgets side by side: line edits and combo boxes get stretch 1 and take the spare
// width, while check boxes and buttons keep their natural size.
QHBoxLayout *row(std::initializer_list<QWidget *> widgets)
{
    auto *layout = new QHBoxLayout;
    for (QWidget *w : widgets)
        layout->addWidget(w, qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) ? 1 : 0);
    return layout;
}

} // namespace

TTableCreator::TTableCreator(Prompter &prompter, QWidget *parent) : QDialog(parent), m_prompter(prompter)
{
    setObjectName(u"TTableCreator"_s);
    setWindowTitle(u"Создание таблиц"_s);
    // Filters pair a caption and patterns with '|'; m_imageDialog is a member, so every
    // chooseImage call hands Prompter the same state object.
    m_imageDialog.filters = {u"Все картинки (*.jpg, *.gif, *.png)|*.jpg;*.jpeg;*.gif;*.png"_s,
                             u"Все файлы|*.*"_s};

    auto *layout = new QVBoxLayout(this);
    // The result box must exist before buildToolBar runs, because the tool bar asks it for the
    // send menu.
    m_result = new ResultBox(this);
    m_result->setObjectName(u"TableMemo"_s);
    // The result box's requests are re-emitted unchanged as this dialog's own signals.
    connect(m_result, &ResultBox::insertRequested, this, &TTableCreator::insertRequested);
    connect(m_result, &ResultBox::slotRequested, this, &TTableCreator::slotRequested);
    buildToolBar(layout);

    auto *pages = new QTabWidget(this);
    pages->setObjectName(u"TablePages"_s);
    // The pages are built before any signals are wired, because the connections below use the
    // field pointers that the pages fill in.
    pages->addTab(buildMainPage(), u"Основные"_s);
    pages->addTab(buildMorePage(), u"Дополнительные"_s);
    layout->addWidget(pages);
    // Stretch 1 gives the result box all the spare height.
    layout->addWidget(m_result, 1);

    // Only these three fields change enabled states through their text; the two check boxes are
    // wired below.
    for (QLineEdit *edit : {m_width, m_height, m_border})
        connect(edit, &QLineEdit::textChanged, this, &TTableCreator::updateEnabled);
    // options() reads the row and cell fields whether or not they are enabled, so turning
    // formatting off has to restore their default texts for the next build to use them.
    connect(m_format, &QCheckBox::toggled, this, [this](bool on) {
        if (!on) {
            m_rowFormat->setText(kRowFormat);
            m_cellFormat->setText(kCellFormat);
        }
        updateEnabled();
    });
    // build() reads altRowFormat only while alternate is set, but the text is still restored so
    // that the disabled field shows the default.
    connect(m_alternate, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            m_altRowFormat->setText(kAltRowFormat);
        updateEnabled();
    });
    // Sets the initial enabled states, since no signal has fired yet.
    updateEnabled();
    // Enter in any field builds the table, as the first tool button does.
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        connect(edit, &QLineEdit::returnPressed, this, &TTableCreator::build);
    m_rows->setFocus();
    // The width is the minimum that buildToolBar set from the tool bar; the height is the layout's
    // preferred height.
    resize(minimumWidth(), sizeHint().height());
}

void TTableCreator::buildToolBar(QVBoxLayout *layout)
{
    auto *bar = new QToolBar(this);
    bar->setObjectName(u"TableToolBar"_s);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Adds a text action that runs handler; its object name comes from name and its tooltip
    // repeats the caption.
    auto add = [this, bar](const char *name, const QString &caption, auto handler) {
        QAction *action = bar->addAction(caption, this, handler);
        action->setObjectName(QLatin1String(name));
        action->setToolTip(caption);
        return action;
    };
    add("TableClose", u"Закрыть"_s, [this] { reject(); });
    add("TableBuild", u"Создать таблицу по значениям"_s, [this] { build(); });

    // The menu comes from the result box with these three captions; the dialog keeps the pointer
    // so that sendMenu() can return it.
    m_sendMenu = m_result->sendMenu(u"Вставить построенную таблицу в редактор"_s,
                                    u"Взять построенную таблицу в буфер обмена"_s,
                                    u"Вставить построенную таблицу в слот №3"_s);
    m_sendMenu->setObjectName(u"TableSendMenu"_s);
    auto *send = new QToolButton(bar);
    send->setObjectName(u"TableSend"_s);
    send->setText(u"Вставить..."_s);
    send->setToolTip(u"Скопировать созданную таблицу в буфер обмена"_s);
    send->setMenu(m_sendMenu);
    // InstantPopup opens the menu on any click, since the button has no action of its own.
    send->setPopupMode(QToolButton::InstantPopup);
    bar->addWidget(send);

    add("TableReset", u"Очитстить все значения"_s, [this] { reset(); });
    add("TableClearResult", u"Очистить построенную таблицу"_s, [this] { clearResult(); });
    // setMenuBar puts the bar above every other item in the layout, whatever order they were added
    // in.
    layout->setMenuBar(bar);
    // Every tool button stays in sight: none hides behind the bar's overflow arrow.
    setMinimumWidth(bar->sizeHint().width() + layout->contentsMargins().left() +
                    layout->contentsMargins().right());
}

QWidget *TTableCreator::buildMainPage()
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    m_rows = field("TableRow", page);
    m_columns = field("TableCol", page);
    m_align = new QComboBox(page);
    m_align->setObjectName(u"TableAlign"_s);
    m_align->setEditable(true);
    m_align->addItems({u"Left"_s, u"Center"_s, u"Right"_s});
    // Index -1 leaves the editable combo blank, so options() reads an empty align and build()
    // omits the attribute.
    m_align->setCurrentIndex(-1);
    m_width = field("TableWidth", page);
    m_widthPercent = check("TableCheckBoxProc1", u"%"_s, page);
    m_height = field("TableHeight", page);
    m_heightPercent = check("TableCheckBoxProc2", u"%"_s, page);
    m_border = field("TableBorderThick", page);
    // The border is still written as border="0", but "0" disables the colour controls; a bare "#"
    // is the colour value that TableMarkup::build skips.
    m_border->setText(u"0"_s);
    m_borderColor = field("TableBorderColor", page);
    m_borderColor->setText(u"#"_s);
    m_borderColorButton = pickButton("TableBorderColorButton", u"Выбрать цвет бордюра"_s, page);
    // Empty before and after texts make chooseColor write only the colour into the field.
    connect(m_borderColorButton, &QToolButton::clicked, this,
            [this] { chooseColor(m_borderColor, QString(), QString()); });
    m_padding = field("TableCellPadding", page);
    m_spacing = field("TableCellSpacing", page);

    form->addRow(u"Количество строк"_s, m_rows);
    form->addRow(u"Количество столбцов"_s, m_columns);
    form->addRow(u"Выравнивание таблицы"_s, m_align);
    form->addRow(u"Ширина таблицы"_s, row({m_width, m_widthPercent}));
    form->addRow(u"Высота таблицы"_s, row({m_height, m_heightPercent}));
    form->addRow(u"Толщина бордюра"_s, m_border);
    form->addRow(u"Цвет бордюра"_s, row({m_borderColor, m_borderColorButton}));
    form->addRow(u"Cell Padding"_s, m_padding);
    form->addRow(u"Cell Spacing"_s, m_spacing);
    return page;
}

QWidget *TTableCreator::buildMorePage()
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    m_backColor = field("TableBackColor", page);
    m_backColor->setText(u"#"_s);
    QToolButton *backColorButton =
        pickButton("TableBackColorButton", u"Выбрать фоновый цвет таблицы"_s, page);
    connect(backColorButton, &QToolButton::clicked, this,
            [this] { chooseColor(m_backColor, QString(), QString()); });
    m_backImage = field("TableBackImg", page);
    QToolButton *imageButton = pickButton("TableBackImgButton", u"Выбрать фоновое изображение"_s, page);
    connect(imageButton, &QToolButton::clicked, this, &TTableCreator::chooseImage);
    m_format = check("TableCheckBoxFormat", u"Формат ячеек таблицы"_s, page);
    m_rowFormat = field("TableRowFormat", page);
    m_rowFormat->setText(kRowFormat);
    m_cellFormat = field("TableColFormat", page);
    // Starts with &nbsp; after <td>, the same as TableOptions' default.
    m_cellFormat->setText(u"<td>&nbsp;"_s);
    m_alternate = check("TableCheckBoxAltRowFormat", u"Альтернативная строка"_s, page);
    m_altRowFormat = field("TableAltRowFormat", page);
    m_altRowFormat->setText(kAltRowFormat);
    m_altRowColorButton = pickButton("TableAltRowColorButton", u"Добавить фоновый цвет строки"_s, page);
    connect(m_altRowColorButton, &QToolButton::clicked, this,
            [this] { chooseColor(m_altRowFormat, u"<tr BgColor=\""_s, u"\">"_s); });

    form->addRow(u"Фоновый цвет таблицы"_s, row({m_backColor, backColorButton}));
    form->addRow(u"Фоновое изображение"_s, row({m_backImage, imageButton}));
    // The check boxes span the whole form row, with no label.
    form->addRow(m_format);
    form->addRow(u"Строки"_s, m_rowFormat);
    form->addRow(u"Столбцы"_s, m_cellFormat);
    form->addRow(m_alternate);
    form->addRow(u"Строка"_s, row({m_altRowFormat, m_altRowColorButton}));
    return page;
}

void TTableCreator::updateEnabled()
{
    m_widthPercent->setEnabled(!m_width->text().isEmpty());
    m_heightPercent->setEnabled(!m_height->text().isEmpty());
    // The test is on the text, so only exactly "0" counts as no border; " 0" or "00" still enable
    // the colour controls.
    const bool border = !m_border->text().isEmpty() && m_border->text() != u"0";
    m_borderColor->setEnabled(border);
    m_borderColorButton->setEnabled(border);
    m_rowFormat->setEnabled(m_format->isChecked());
    m_cellFormat->setEnabled(m_format->isChecked());
    m_altRowFormat->setEnabled(m_alternate->isChecked());
    m_altRowColorButton->setEnabled(m_alternate->isChecked());
}

void TTableCreator::chooseColor(QLineEdit *target, const QString &before, const QString &after)
{
    // Takes the first six characters after the first '#': for example, <tr BgColor="#ffffff">
    // gives ffffff. When HexToColor yields no colour, the picker starts at white.
    const QColor initial = HexToColor(target->text().section(u'#', 1).left(6)).value_or(Qt::white);
    // A cancelled prompt leaves the field unchanged; otherwise before and after surround
    // ColorHex::insertText's text.
    if (const std::optional<QColor> color = m_prompter.color(initial))
        target->setText(before + ColorHex::insertText(*color) + after);
}

void TTableCreator::chooseImage()
{
    const QStringList files = m_prompter.openFiles(m_imageDialog);
    // Only the first chosen file is used, and only its name, without the directory, goes into the
    // field.
    if (!files.isEmpty())
        m_backImage->setText(QFileInfo(files.first()).fileName());
}

TableOptions TTableCreator::options() const
{
    // Copies every field as it stands, enabled or not; build() decides which values matter.
    TableOptions o;
    o.rows = m_rows->text();
    o.columns = m_columns->text();
    o.align = m_align->currentText();
    o.width = m_width->text();
    o.widthPercent = m_widthPercent->isChecked();
    o.height = m_height->text();
    o.heightPercent = m_heightPercent->isChecked();
    o.border = m_border->text();
    o.borderColor = m_borderColor->text();
    o.cellPadding = m_padding->text();
    o.cellSpacing = m_spacing->text();
    o.backColor = m_backColor->text();
    o.backImage = m_backImage->text();
    o.rowFormat = m_rowFormat->text();
    o.cellFormat = m_cellFormat->text();
    o.alternate = m_alternate->isChecked();
    o.altRowFormat = m_altRowFormat->text();
    return o;
}

void TTableCreator::build()
{
    const TableOptions o = options();
    // Empty, non-numeric and zero counts all read as 0 and stop here; a negative count passes this
    // check.
    if (TableMarkup::count(o.rows) == 0 || TableMarkup::count(o.columns) == 0) {
        m_prompter.error(kCaption,
                         u"Внимание!\r\nВам следует указать количество строк и столбцов в таблице\r\n"_s);
        return;
    }
    // For example, 400 rows × 300 columns = 120000 cells, which is over kMaxCells (100000), so the
    // table is refused before any text is built.
    if (TableMarkup::tooLarge(o)) {
        m_prompter.error(kCaption, u"Внимание!\r\nТаблица не может содержать больше %1 ячеек\r\n"_s.arg(
                                       TableMarkup::kMaxCells));
        return;
    }
    // Each new table is appended below the earlier ones rather than replacing them.
    if (const std::optional<QString> markup = TableMarkup::build(o))
        m_result->appendLines(*markup);
}

void TTableCreator::reset()
{
    m_result->clear();
    for (QLineEdit *edit : {m_rows, m_columns, m_width, m_height, m_padding, m_spacing, m_backImage})
        edit->clear();
    // The index and the edit text are cleared separately, because the editable combo can hold
    // typed text that matches no item.
    m_align->setCurrentIndex(-1);
    m_align->setCurrentText(QString());
    m_widthPercent->setChecked(false);
    m_heightPercent->setChecked(false);
    m_border->setText(u"0"_s);
    m_borderColor->setText(u"#"_s);
    m_backColor->setText(u"#"_s);
    // Unchecking fires the toggle handlers, which also restore the defaults; the explicit setText
    // calls cover a box that was already unchecked, since toggled fires only on a change.
    m_format->setChecked(false);
    m_rowFormat->setText(kRowFormat);
    m_cellFormat->setText(kCellFormat);
    m_alternate->setChecked(false);
    m_altRowFormat->setText(kAltRowFormat);
    // Called directly because neither the border text nor the check boxes need to change, so no
    // signal is certain to run it.
    updateEnabled();
}

void TTableCreator::clearResult()
{
    m_result->clear();
}

QString TTableCreator::resultText() const
{
    // The text of every table built since the last clear.
    return m_result->toPlainText();
}
