/*
 * Edits a copy of a source editor's settings and writes the copy back only on OK. read() takes a
 * Values snapshot from the editor and its highlighter set, and the four pages fill their controls
 * from it. Edits to the font, styles, templates and keys go straight into m_values as the user
 * makes them; values() adds the spin and check boxes at the end. apply() then puts the general
 * settings on the editor, and the highlighter and keys on the shared set. m_filling is raised
 * whenever the code itself fills controls, so the change signals that follow do not write back,
 * and key choices pass through assignKey(), which refuses clashes.
 */
#include "EditorOptionsDialog.h"

#include "Prompter.h"
#include "SourceEditor.h"

#include <Qsci/qscicommandset.h>
#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral("Настройка редактора");

// Key 0 means no key and shows as an empty cell; any other key is shown in the platform's own
// notation.
QString keyText(int key)
{
    return key ? QKeySequence(key).toString(QKeySequence::NativeText) : QString();
}

// A 16 by 16 icon of the colour with a grey frame; an invalid colour, one never set, fills
// transparent, so only the frame shows.
QIcon swatch(const QColor &color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color.isValid() ? color : QColor(Qt::transparent));
    QPainter painter(&pixmap);
    painter.setPen(Qt::gray);
    painter.drawRect(0, 0, 15, 15);
    return QIcon(pixmap);
}

// Keys that only modify another, plus a key the kit cannot name; pressing one alone is not an
// assignment, so the user can hold Ctrl and then press S to get Ctrl+S.
bool isModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr || key == Qt::Key_Super_L || key == Qt::Key_Super_R || key == Qt::Key_unknown;
}

} // namespace

// Runs the dialog modally over the editor's window; nothing reaches the editor unless OK is
// pressed, and the result tells the caller whether it was.
bool SourceEditor::showOptionsDialog()
{
    EditorOptionsDialog dialog(this, window());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    EditorOptionsDialog::apply(dialog.values(), *this);
    return true;
}

// ---- values -----------------------------------------------------------------------------

EditorOptionsDialog::Values EditorOptionsDialog::read(const SourceEditor &editor)
{
    // The highlighter part of the snapshot is filled only when the editor has a highlighter set;
    // the Colours and Templates pages and the font controls are enabled from that.
    QsciScintilla *sci = editor.scintilla();
    Values v;
    v.indentStep = editor.indentStep();
    v.tabWidth = sci->tabWidth();
    v.wordWrap = editor.wordWrap();
    v.showAllChars = editor.showAllChars();
    v.keepUndoOnSave = editor.keepUndoOnSave();
    v.autoIndent = sci->autoIndent();
    if (const HighlighterSet *set = editor.highlighters()) {
        // A value copy, so the dialog's edits leave the set untouched until apply().
        HighlighterData d = set->data(editor.activeHighlighter());
        if (const QsciLexer *lexer = sci->lexer()) {
            // Every style the lexer gives a description becomes an entry on the Colours page;
            // styles with an empty description are left out.
            for (int style = 0; style <= QsciScintillaBase::STYLE_MAX; ++style) {
                const QString description = lexer->description(style);
                if (description.isEmpty())
                    continue;
                v.styleNames.insert(style, description);
                // A style the set holds no attributes for is filled from the lexer's current look,
                // so the dialog shows, and on OK stores, what is in effect; stored attributes are
                // kept as they are.
                if (!d.styles.contains(style)) {
                    const QFont f = lexer->font(style);
                    d.styles.insert(style, {lexer->color(style), lexer->paper(style), f.bold(), f.italic(),
                                            f.underline()});
                }
            }
        }
        v.highlighter = d;
    }
    // One binding per standard command, in the command set's order; the rows of the keys table
    // follow this list index for index.
    for (const QsciCommand *c : sci->standardCommands()->commands())
        v.keys.append({c->command(), c->description(), c->key(), c->alternateKey()});
    return v;
}

void EditorOptionsDialog::apply(const Values &values, SourceEditor &editor)
{
    // General settings go to the editor itself; the highlighter and the keys go to the shared set
    // further down.
    QsciScintilla *sci = editor.scintilla();
    editor.setIndentStep(values.indentStep);
    // A tab width below 1 is raised to 1.
    sci->setTabWidth(std::max(1, values.tabWidth));
    editor.setWordWrap(values.wordWrap);
    editor.setShowAllChars(values.showAllChars);
    editor.setKeepUndoOnSave(values.keepUndoOnSave);
    sci->setAutoIndent(values.autoIndent);

    // Keyed by command, so a command listed twice keeps the pair of its last entry.
    QMap<int, std::pair<int, int>> keys;
    for (const KeyBinding &b : values.keys)
        keys.insert(int(b.command), {b.key, b.alternateKey});

    HighlighterSet *set = editor.highlighters();
    // With no set there is no shared place for the keys, so they go to this editor alone and the
    // highlighter part is skipped.
    if (!set) {
        editor.applyKeyAssignments(keys);
        return;
    }
    if (values.highlighter) {
        // A reference this time: the set's entry is changed in place.
        HighlighterData &d = set->data(editor.activeHighlighter());
        d.font = values.highlighter->font;
        d.styles = values.highlighter->styles;
        d.templates.clear();
        // A template without a name could never be expanded.
        for (const CodeTemplate &t : values.highlighter->templates)
            if (!t.name.trimmed().isEmpty())
                d.templates.append(t);
    }
    // The keys belong to every editor of the set, as the highlighters do.
    set->keyAssignments = keys;
    // Called once, after the highlighter and the keys are both stored.
    set->notifyChanged();
}

// Returns an empty string on success, or the message that explains the refusal. Key 0 clears a
// slot and passes for any valid row. Example: row 3 has Ctrl+C as its key; assigning Ctrl+C to row
// 3's alternate slot finds at i == 3 that other.key matches and refuses, since one command holding
// a key twice is a clash. Assigning it to row 3's main slot compares only the alternate there and
// succeeds.
QString EditorOptionsDialog::assignKey(QList<KeyBinding> &keys, int row, bool alternate, int key)
{
    if (row < 0 || row >= keys.size())
        return QStringLiteral("Выберите команду, которой назначается клавиша.");
    if (key != 0) {
        // A key the control cannot bind is refused before any clash is looked for.
        if (!QsciCommand::validKey(key))
            return QStringLiteral("Клавишу \"%1\" нельзя назначить команде редактора.").arg(keyText(key));
        for (int i = 0; i < keys.size(); ++i) {
            const KeyBinding &other = keys[i];
            const bool taken = i == row ? (alternate ? other.key == key : other.alternateKey == key)
                                        : (other.key == key || other.alternateKey == key);
            if (taken)
                return QStringLiteral("Клавиша \"%1\" уже назначена команде \"%2\". Сначала очистите её там.")
                    .arg(keyText(key), other.description);
        }
    }
    (alternate ? keys[row].alternateKey : keys[row].key) = key;
    return QString();
}

// The font, styles, templates and keys are already in m_values, written as the user changed them;
// only the spin and check boxes of the editor page are read here.
EditorOptionsDialog::Values EditorOptionsDialog::values() const
{
    Values v = m_values;
    v.indentStep = m_indentStep->value();
    v.tabWidth = m_tabWidth->value();
    v.wordWrap = m_wordWrap->isChecked();
    v.showAllChars = m_showAllChars->isChecked();
    v.keepUndoOnSave = m_keepUndo->isChecked();
    v.autoIndent = m_autoIndent->isChecked();
    return v;
}

// ---- dialog -----------------------------------------------------------------------------

EditorOptionsDialog::EditorOptionsDialog(SourceEditor *editor, QWidget *parent, Prompter *prompter)
    : QDialog(parent), m_values(read(*editor)), m_prompter(prompter)
{
    // m_values is read in the initializer list, before any page is built, since each page fills
    // its controls from it. Without a prompter passed in, the dialog makes and owns one, so
    // m_prompter is never null from here on.
    if (!m_prompter) {
        m_ownPrompter = std::make_unique<QtPrompter>(this);
        m_prompter = m_ownPrompter.get();
    }
    setWindowTitle(kCaption);

    auto *tabs = new QTabWidget(this);
    tabs->addTab(createEditorPage(), QStringLiteral("Редактор"));
    tabs->addTab(createColorsPage(), QStringLiteral("Цвета"));
    tabs->addTab(createTemplatesPage(), QStringLiteral("Шаблоны кода"));
    tabs->addTab(createKeysPage(), QStringLiteral("Клавиши"));
    // Colours and templates have nothing to edit without a highlighter; indexes 1 and 2 follow the
    // order of the addTab calls above.
    const bool hasHighlighter = m_values.highlighter.has_value();
    tabs->setTabEnabled(1, hasHighlighter);
    tabs->setTabEnabled(2, hasHighlighter);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
}

EditorOptionsDialog::~EditorOptionsDialog() = default;

QWidget *EditorOptionsDialog::createEditorPage()
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    m_indentStep = new QSpinBox(page);
    // Both spin boxes keep their values between 1 and 16, so apply() never receives anything
    // outside that range from here.
    m_indentStep->setRange(1, 16);
    m_indentStep->setValue(m_values.indentStep);
    form->addRow(QStringLiteral("Шаг отступа:"), m_indentStep);
    m_tabWidth = new QSpinBox(page);
    m_tabWidth->setRange(1, 16);
    m_tabWidth->setValue(m_values.tabWidth);
    form->addRow(QStringLiteral("Ширина табуляции:"), m_tabWidth);

    auto addCheck = [&](const QString &text, bool on) {
        auto *box = new QCheckBox(text, page);
        box->setChecked(on);
        form->addRow(box);
        return box;
    };
    m_wordWrap = addCheck(QStringLiteral("Перенос слов"), m_values.wordWrap);
    m_showAllChars = addCheck(QStringLiteral("Показывать непечатаемые символы"), m_values.showAllChars);
    m_keepUndo = addCheck(QStringLiteral("Сохранять отмену после записи"), m_values.keepUndoOnSave);
    m_autoIndent = addCheck(QStringLiteral("Автоотступ"), m_values.autoIndent);

    // Without a highlighter the font controls show a default font and stay disabled.
    const QFont font = m_values.highlighter ? m_values.highlighter->font : QFont();
    m_fontFamily = new QFontComboBox(page);
    // Set before the connections below, so filling the controls does not write into the data.
    m_fontFamily->setCurrentFont(font);
    m_fontSize = new QSpinBox(page);
    m_fontSize->setRange(4, 72);
    // pointSize() is -1 for a font sized in pixels, and 10 is shown then.
    m_fontSize->setValue(font.pointSize() > 0 ? font.pointSize() : 10);
    auto *fontRow = new QHBoxLayout;
    fontRow->addWidget(m_fontFamily, 1);
    fontRow->addWidget(m_fontSize);
    form->addRow(QStringLiteral("Шрифт подсветки:"), fontRow);
    m_fontFamily->setEnabled(m_values.highlighter.has_value());
    m_fontSize->setEnabled(m_values.highlighter.has_value());
    // Only a choice the user makes reaches the data: the combo box shows a stand-in for a family
    // that is not installed, and the spin box rounds fractional sizes.
    connect(m_fontFamily, &QFontComboBox::currentFontChanged, this, [this](const QFont &f) {
        if (m_values.highlighter)
            m_values.highlighter->font.setFamily(f.family());
        updateSample();
    });
    connect(m_fontSize, &QSpinBox::valueChanged, this, [this](int size) {
        if (m_values.highlighter)
            m_values.highlighter->font.setPointSize(size);
        updateSample();
    });
    return page;
}

QWidget *EditorOptionsDialog::createColorsPage()
{
    auto *page = new QWidget;
    // Each entry keeps its style number under Qt::UserRole; the colour and flag slots read the
    // number back from the current item.
    m_styleList = new QListWidget(page);
    for (auto it = m_values.styleNames.constBegin(); it != m_values.styleNames.constEnd(); ++it) {
        auto *item = new QListWidgetItem(it.value(), m_styleList);
        item->setData(Qt::UserRole, it.key());
    }
    m_foreButton = new QPushButton(QStringLiteral("Цвет текста..."), page);
    m_backButton = new QPushButton(QStringLiteral("Цвет фона..."), page);
    m_bold = new QCheckBox(QStringLiteral("Жирный"), page);
    m_italic = new QCheckBox(QStringLiteral("Курсив"), page);
    m_underline = new QCheckBox(QStringLiteral("Подчёркнутый"), page);
    m_sample = new QLabel(QStringLiteral("AaBbCc АаБбВв 0123 <>&"), page);
    m_sample->setAutoFillBackground(true);
    m_sample->setMinimumHeight(40);
    m_sample->setAlignment(Qt::AlignCenter);

    auto *side = new QVBoxLayout;
    side->addWidget(m_foreButton);
    side->addWidget(m_backButton);
    side->addWidget(m_bold);
    side->addWidget(m_italic);
    side->addWidget(m_underline);
    side->addStretch();
    auto *top = new QHBoxLayout;
    top->addWidget(m_styleList, 1);
    top->addLayout(side);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(top, 1);
    layout->addWidget(m_sample);

    connect(m_styleList, &QListWidget::currentRowChanged, this, &EditorOptionsDialog::showStyle);
    connect(m_foreButton, &QPushButton::clicked, this, [this] { chooseColor(false); });
    connect(m_backButton, &QPushButton::clicked, this, [this] { chooseColor(true); });
    for (QCheckBox *box : {m_bold, m_italic, m_underline})
        connect(box, &QCheckBox::toggled, this, &EditorOptionsDialog::updateStyle);
    // Selecting row 0 calls showStyle through the signal; with an empty list it is called
    // directly, so the buttons end up disabled.
    if (m_styleList->count() > 0)
        m_styleList->setCurrentRow(0);
    else
        showStyle();
    return page;
}

QWidget *EditorOptionsDialog::createTemplatesPage()
{
    auto *page = new QWidget;
    m_templateList = new QListWidget(page);
    if (m_values.highlighter)
        for (const CodeTemplate &t : m_values.highlighter->templates)
            m_templateList->addItem(t.name);
    auto *add = new QPushButton(QStringLiteral("Добавить"), page);
    auto *remove = new QPushButton(QStringLiteral("Удалить"), page);
    m_templateName = new QLineEdit(page);
    m_templateDescription = new QLineEdit(page);
    m_templateBody = new QPlainTextEdit(page);
    m_templateBody->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_templateBody->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    auto *listColumn = new QVBoxLayout;
    listColumn->addWidget(m_templateList, 1);
    auto *listButtons = new QHBoxLayout;
    listButtons->addWidget(add);
    listButtons->addWidget(remove);
    listColumn->addLayout(listButtons);
    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Имя:"), m_templateName);
    fields->addRow(QStringLiteral("Описание:"), m_templateDescription);
    fields->addRow(new QLabel(QStringLiteral("Текст (\"|\" отмечает место курсора):"), page));
    fields->addRow(m_templateBody);
    auto *layout = new QHBoxLayout(page);
    layout->addLayout(listColumn, 1);
    layout->addLayout(fields, 2);

    connect(m_templateList, &QListWidget::currentRowChanged, this, &EditorOptionsDialog::showTemplate);
    connect(m_templateName, &QLineEdit::textEdited, this, &EditorOptionsDialog::updateTemplate);
    connect(m_templateDescription, &QLineEdit::textEdited, this, &EditorOptionsDialog::updateTemplate);
    connect(m_templateBody, &QPlainTextEdit::textChanged, this, &EditorOptionsDialog::updateTemplate);
    connect(add, &QPushButton::clicked, this, &EditorOptionsDialog::addTemplate);
    connect(remove, &QPushButton::clicked, this, &EditorOptionsDialog::deleteTemplate);
    // As on the Colours page: selecting row 0 shows it through the signal, and an empty list still
    // gets its fields cleared and disabled.
    if (m_templateList->count() > 0)
        m_templateList->setCurrentRow(0);
    else
        showTemplate();
    return page;
}

QWidget *EditorOptionsDialog::createKeysPage()
{
    auto *page = new QWidget;
    // One row per binding in m_values.keys, so a table row number is also an index into that list.
    m_keyTable = new QTableWidget(int(m_values.keys.size()), 3, page);
    m_keyTable->setHorizontalHeaderLabels(
        {QStringLiteral("Команда"), QStringLiteral("Клавиша"), QStringLiteral("Доп. клавиша")});
    m_keyTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_keyTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_keyTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_keyTable->setObjectName(QStringLiteral("keyTable"));
    m_keyTable->verticalHeader()->hide();
    m_keyTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_keyTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_keyTable->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    for (int row = 0; row < m_values.keys.size(); ++row)
        fillKeyRow(row);

    m_keyCapture = new QLineEdit(page);
    m_keyCapture->setObjectName(QStringLiteral("keyCapture"));
    m_keyCapture->setReadOnly(true);
    m_keyCapture->setPlaceholderText(QStringLiteral("Нажмите здесь новую клавишу"));
    // Presses in the capture field go to eventFilter instead of being typed; the field itself
    // stays read-only.
    m_keyCapture->installEventFilter(this);
    m_keySlot = new QComboBox(page);
    m_keySlot->setObjectName(QStringLiteral("keySlot"));
    m_keySlot->addItems({QStringLiteral("Клавиша"), QStringLiteral("Доп. клавиша")});
    auto *clear = new QPushButton(QStringLiteral("Очистить"), page);

    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Новая:"), page));
    row->addWidget(m_keyCapture, 1);
    row->addWidget(m_keySlot);
    row->addWidget(clear);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(m_keyTable, 1);
    layout->addLayout(row);

    // Shows the current row's key for the chosen slot, where slot index 1 is the alternate key, or
    // empties the field when no row is current.
    auto showKey = [this] {
        const int r = m_keyTable->currentRow();
        const KeyBinding *b = r >= 0 && r < m_values.keys.size() ? &m_values.keys[r] : nullptr;
        m_keyCapture->setText(b ? keyText(m_keySlot->currentIndex() == 1 ? b->alternateKey : b->key) : QString());
    };
    connect(m_keyTable, &QTableWidget::currentCellChanged, this, showKey);
    connect(m_keySlot, &QComboBox::currentIndexChanged, this, showKey);
    // Clearing assigns key 0, which assignKey accepts whenever a row is selected.
    connect(clear, &QPushButton::clicked, this, [this] { setSelectedKey(0); });
    return page;
}

bool EditorOptionsDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Only the capture field is filtered; every other object goes to the base class.
    if (watched == m_keyCapture) {
        // The capture field takes every key, Tab and shortcuts included, as the key to assign.
        if (event->type() == QEvent::ShortcutOverride) {
            // Accepting ShortcutOverride keeps dialog and application shortcuts from firing, so
            // the press arrives below as an ordinary KeyPress.
            event->accept();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const auto *e = static_cast<QKeyEvent *>(event);
            // A modifier pressed alone assigns nothing; the combination is taken when the other
            // key arrives. Only Shift, Ctrl, Alt and Meta are kept, so Ctrl+Shift+K becomes
            // Qt::Key_K with ControlModifier and ShiftModifier set.
            if (!isModifierKey(e->key())) {
                const auto mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier |
                                                    Qt::MetaModifier);
                setSelectedKey(e->key() | mods.toInt());
            }
            // The press is consumed either way, so Tab does not move focus out of the field.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---- colours ----------------------------------------------------------------------------

void EditorOptionsDialog::showStyle()
{
    // Shows the current style's flags; colours appear as the button icons through updateSample.
    // m_filling is raised while the boxes change, so their toggled signals do not write back
    // through updateStyle.
    const QListWidgetItem *item = m_styleList->currentItem();
    const bool has = item && m_values.highlighter;
    for (QWidget *w : std::initializer_list<QWidget *>{m_foreButton, m_backButton, m_bold, m_italic, m_underline})
        w->setEnabled(has);
    if (!has)
        return;
    // value() gives default attributes for a style missing from the map, without adding an entry
    // for it.
    const StyleAttributes a = m_values.highlighter->styles.value(item->data(Qt::UserRole).toInt());
    m_filling = true;
    m_bold->setChecked(a.bold);
    m_italic->setChecked(a.italic);
    m_underline->setChecked(a.underline);
    m_filling = false;
    updateSample();
}

void EditorOptionsDialog::updateStyle()
{
    const QListWidgetItem *item = m_styleList->currentItem();
    // The m_filling test is what stops showStyle's own setChecked calls from coming back here.
    if (m_filling || !item || !m_values.highlighter)
        return;
    // operator[] adds default attributes for a style missing from the map, so the first change to
    // such a style creates its entry.
    StyleAttributes &a = m_values.highlighter->styles[item->data(Qt::UserRole).toInt()];
    a.bold = m_bold->isChecked();
    a.italic = m_italic->isChecked();
    a.underline = m_underline->isChecked();
    updateSample();
}

void EditorOptionsDialog::chooseColor(bool background)
{
    const QListWidgetItem *item = m_styleList->currentItem();
    if (!item || !m_values.highlighter)
        return;
    StyleAttributes &a = m_values.highlighter->styles[item->data(Qt::UserRole).toInt()];
    QColor &color = background ? a.background : a.foreground;
    // A cancelled or invalid choice leaves the colour as it was; the preview is refreshed either
    // way.
    if (const std::optional<QColor> chosen = m_prompter->color(color); chosen && chosen->isValid())
        color = *chosen;
    updateSample();
}

void EditorOptionsDialog::updateSample()
{
    // The checks let this run from the font controls when no style list, no current style or no
    // sample exists.
    const QListWidgetItem *item = m_styleList ? m_styleList->currentItem() : nullptr;
    if (!item || !m_values.highlighter || !m_sample)
        return;
    const StyleAttributes a = m_values.highlighter->styles.value(item->data(Qt::UserRole).toInt());
    QFont font = m_values.highlighter->font;
    font.setBold(a.bold);
    font.setItalic(a.italic);
    font.setUnderline(a.underline);
    m_sample->setFont(font);
    QPalette palette = m_sample->palette();
    // A colour that was never set is previewed as black text on white.
    palette.setColor(QPalette::WindowText, a.foreground.isValid() ? a.foreground : QColor(Qt::black));
    palette.setColor(QPalette::Window, a.background.isValid() ? a.background : QColor(Qt::white));
    m_sample->setPalette(palette);
    m_foreButton->setIcon(swatch(a.foreground));
    m_backButton->setIcon(swatch(a.background));
}

// ---- templates --------------------------------------------------------------------------

void EditorOptionsDialog::showTemplate()
{
    // Fills the fields from the current template, or clears and disables them when there is none.
    // m_filling matters most for the body: setPlainText raises textChanged, which would otherwise
    // write the shown text back through updateTemplate.
    const int row = m_templateList->currentRow();
    const bool has = m_values.highlighter && row >= 0 && row < m_values.highlighter->templates.size();
    const CodeTemplate t = has ? m_values.highlighter->templates[row] : CodeTemplate();
    m_filling = true;
    m_templateName->setText(t.name);
    m_templateDescription->setText(t.description);
    m_templateBody->setPlainText(t.body);
    m_filling = false;
    for (QWidget *w : std::initializer_list<QWidget *>{m_templateName, m_templateDescription, m_templateBody})
        w->setEnabled(has);
}

void EditorOptionsDialog::updateTemplate()
{
    const int row = m_templateList->currentRow();
    // The guard also covers the moment the list is empty, when the fields show nothing to store.
    if (m_filling || !m_values.highlighter || row < 0 || row >= m_values.highlighter->templates.size())
        return;
    // Each field's edit writes all three fields back. The name is trimmed, and the list entry
    // follows it as it is typed.
    CodeTemplate &t = m_values.highlighter->templates[row];
    t.name = m_templateName->text().trimmed();
    t.description = m_templateDescription->text();
    t.body = m_templateBody->toPlainText();
    m_templateList->item(row)->setText(t.name);
}

void EditorOptionsDialog::addTemplate()
{
    if (!m_values.highlighter)
        return;
    // A new template's body is only the cursor marker, and its name is a placeholder the user is
    // meant to overwrite.
    const CodeTemplate t{QStringLiteral("новый"), QString(), QStringLiteral("|")};
    m_values.highlighter->templates.append(t);
    m_templateList->addItem(t.name);
    // Making the new row current shows it through showTemplate before focus moves to its name,
    // which is selected so typing replaces it.
    m_templateList->setCurrentRow(m_templateList->count() - 1);
    m_templateName->setFocus();
    m_templateName->selectAll();
}

void EditorOptionsDialog::deleteTemplate()
{
    const int row = m_templateList->currentRow();
    if (!m_values.highlighter || row < 0 || row >= m_values.highlighter->templates.size())
        return;
    // The template and its list entry are removed at the same row, so the two lists stay index for
    // index. showTemplate then matches the fields to whatever row is current afterwards, none
    // included.
    m_values.highlighter->templates.removeAt(row);
    delete m_templateList->takeItem(row);
    showTemplate();
}

// ---- keys -------------------------------------------------------------------------------

void EditorOptionsDialog::fillKeyRow(int row)
{
    // Rebuilds all three cells of a row from m_values.keys; the table takes the new items and
    // deletes the ones they replace.
    const KeyBinding &b = m_values.keys[row];
    m_keyTable->setItem(row, 0, new QTableWidgetItem(b.description));
    m_keyTable->setItem(row, 1, new QTableWidgetItem(keyText(b.key)));
    m_keyTable->setItem(row, 2, new QTableWidgetItem(keyText(b.alternateKey)));
}

void EditorOptionsDialog::setSelectedKey(int key)
{
    // The one path from the capture field and the Clear button into the key list. On a refusal the
    // user is warned and nothing changes; on success only the current row is redrawn.
    const int row = m_keyTable->currentRow();
    const QString refusal = assignKey(m_values.keys, row, m_keySlot->currentIndex() == 1, key);
    if (!refusal.isEmpty()) {
        m_prompter->message(Prompter::Icon::Warning, kCaption, refusal, Prompter::Ok);
        return;
    }
    fillKeyRow(row);
    // Shows the key just set, which is empty for a cleared slot.
    m_keyCapture->setText(keyText(key));
}
