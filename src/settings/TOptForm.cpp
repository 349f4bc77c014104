/*
 * Shows a tabbed settings dialog over a SettingsStore: general options, window-caption parts,
 * keyboard shortcuts, browser programs and desktop integration. The constructor builds every page,
 * reads the store into m_loaded, cleans and sorts the shortcut rows, and then load() puts those
 * values into the widgets. values() rebuilds a Values from the widgets, starting from m_loaded so
 * that unparsable numbers and unchecked radio groups keep what the dialog opened with. accept()
 * checks the three number fields, then apply() writes through the same key list read() used, and
 * then the integration page is applied. Static helpers hold the rules without widgets.
 */
#include "TOptForm.h"

#include "AppStrings.h"
#include "IntegrationPage.h"
#include "InterfaceLanguages.h"
#include "Prompter.h"
#include "SettingKeys.h"
#include "SettingsStore.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

QString language(int number, const QString &fallback)
{
    // Looks the text up by number in the shared interface-language table, passing the built-in
    // wording as the fallback.
    return InterfaceLanguages::instance().text(number, fallback);
}

// The dialog's values of the main table, listed once for reading and for applying.
template <typename Io>
void mainValues(Io &io, TOptForm::Values &v)
{
    // Sized before any access so indexes 0 to kBrowserCount-1 exist both when reading into a fresh
    // Values and when writing one whose lists came from elsewhere.
    v.browserNames.resize(TOptForm::kBrowserCount);
    v.browserPaths.resize(TOptForm::kBrowserCount);
    // Io decides the direction: FromStore fills the field from the key, ToStore writes the field
    // under the key, so a setting added here is both read and applied. Allow1copy is not in this
    // list; read() and apply() handle it through their own store calls.
    io(Keys::ARDelay, v.ARDelay);
    io(Keys::HTMLDefaultExt, v.HTMLDefaultExt);
    io(Keys::DelBakFiles, v.DelBakFiles);
    io(Keys::SaveAlwaysCRLF, v.SaveAlwaysCRLF);
    io(Keys::ShowLogo, v.ShowLogo);
    io(Keys::SimpleImgToBr, v.SimpleImgToBr);
    io(Keys::ScrollBoxWidth, v.ScrollBoxWidth);
    io(Keys::ScrollBoxHeight, v.ScrollBoxHeight);
    io(Keys::DoNotBrNav, v.DoNotBrNav);
    io(Keys::DefParser, v.DefParser);
    io(Keys::ProjectPath, v.ProjectPath);
    io(Keys::PNVisible, v.PNVisible);
    io(Keys::PNIncludeVersion, v.PNIncludeVersion);
    io(Keys::PNFirst, v.PNFirst);
    io(Keys::BFVisible, v.BFVisible);
    io(Keys::BFType, v.BFType);
    io(Keys::EFVisible, v.EFVisible);
    io(Keys::EFType, v.EFType);
    io(Keys::FFBrowser, v.FFBrowser);
    // Browser keys come as parallel indexed arrays; slot i of names and of paths describes the
    // same browser row.
    for (int i = 0; i < TOptForm::kBrowserCount; ++i) {
        io(Keys::BrowserNames[i], v.browserNames[i]);
        io(Keys::BrowserPaths[i], v.browserPaths[i]);
    }
}

// Reads each listed key into its field; T is deduced from both arguments, so a key's type must
// match its field's type exactly.
struct FromStore
{
    const SettingsStore &store;
    template <typename T>
    void operator()(SettingKey<T> key, T &value) const
    {
        value = store.value(key);
    }
};

// Writes each listed field under its key.
struct ToStore
{
    SettingsStore &store;
    template <typename T>
    void operator()(SettingKey<T> key, const T &value) const
    {
        store.setValue(key, value);
    }
};

// The value of a number field that passed the check; anything else keeps what the dialog opened with.
int numberValue(const QString &text, int fallback)
{
    // The text must pass both toInt and numberErrorPosition. For example "12" gives 12, while
    // "12a" and "" fall back to the value the dialog was opened with.
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && TOptForm::numberErrorPosition(text) < 0 ? value : fallback;
}

bool isModifierKey(int key)
{
    // Modifier presses and unknown keys never form a shortcut by themselves, so recordKey ignores
    // them and waits for the real key.
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr || key == Qt::Key_Super_L || key == Qt::Key_Super_R || key == Qt::Key_unknown;
}

// A key pressed with Shift arrives as the character it types ("!" for Shift+1); a stored shortcut
// names the key itself, so the usual layout is undone here.
int unshiftedKey(int key)
{
    // Pairs of typed character and plain key for a US-style layout. Shift+Tab arrives as Backtab,
    // so it maps back to Tab too. Keys not listed, such as letters, are returned unchanged.
    static const std::pair<int, int> kShifted[] = {
        {Qt::Key_Exclam, Qt::Key_1},        {Qt::Key_At, Qt::Key_2},          {Qt::Key_NumberSign, Qt::Key_3},
        {Qt::Key_Dollar, Qt::Key_4},        {Qt::Key_Percent, Qt::Key_5},     {Qt::Key_AsciiCircum, Qt::Key_6},
        {Qt::Key_Ampersand, Qt::Key_7},     {Qt::Key_Asterisk, Qt::Key_8},    {Qt::Key_ParenLeft, Qt::Key_9},
        {Qt::Key_ParenRight, Qt::Key_0},    {Qt::Key_Underscore, Qt::Key_Minus}, {Qt::Key_Plus, Qt::Key_Equal},
        {Qt::Key_BraceLeft, Qt::Key_BracketLeft}, {Qt::Key_BraceRight, Qt::Key_BracketRight},
        {Qt::Key_Colon, Qt::Key_Semicolon}, {Qt::Key_QuoteDbl, Qt::Key_Apostrophe}, {Qt::Key_Less, Qt::Key_Comma},
        {Qt::Key_Greater, Qt::Key_Period},  {Qt::Key_Question, Qt::Key_Slash}, {Qt::Key_AsciiTilde, Qt::Key_QuoteLeft},
        {Qt::Key_Bar, Qt::Key_Backslash},   {Qt::Key_Backtab, Qt::Key_Tab},
    };
    // Linear search over the small table; the first match wins.
    for (const auto &[shifted, plain] : kShifted)
        if (shifted == key)
            return plain;
    return key;
}

// Strips accelerator marks from a menu caption. For example "&File" gives "File", "A&&B" gives
// "A&B", and a trailing lone "&" is dropped.
QString withoutAccelerators(const QString &caption)
{
    QString out;
    out.reserve(caption.size());
    for (int i = 0; i < caption.size(); ++i) {
        // When a mark has a following character, the index skips to that character and it is
        // copied, whether it is a second "&" or a letter.
        if (caption.at(i) == u'&' && i + 1 < caption.size())
            ++i; // "&&" stands for one "&"; any other mark goes
        else if (caption.at(i) == u'&')
            continue;
        out += caption.at(i);
    }
    return out;
}

QRadioButton *addRadio(QButtonGroup *group, QLayout *layout, const QString &text, int id)
{
    // The button is created without a parent and gets one when the layout places it in its widget;
    // the id is what checkedId() later reports.
    auto *button = new QRadioButton(text);
    group->addButton(button, id);
    layout->addWidget(button);
    return button;
}

void checkId(QButtonGroup *group, int id)
{
    // An id with no button, such as a stored highlighter other than 1 or 2, leaves the group's
    // check as it was. On first load that means nothing is checked and checkedId() stays -1.
    if (QAbstractButton *button = group->button(id))
        button->setChecked(true);
}

void enableGroup(QButtonGroup *group, bool on)
{
    // Enables or disables every button of the group together; their checked state is left alone.
    for (QAbstractButton *button : group->buttons())
        button->setEnabled(on);
}

} // namespace

// Order matters: every page and its widgets must exist before load() writes into them.
// m_generalPage is kept so checkNumber can bring the number fields back into view.
TOptForm::TOptForm(SettingsStore &store, QList<ShortcutRow> rows, Prompter &prompter, QWidget *parent)
    : QDialog(parent), m_store(store), m_prompter(prompter)
{
    setWindowTitle(QStringLiteral("Настройки"));

    m_pages = new QTabWidget;
    m_generalPage = createGeneralPage();
    m_pages->addTab(m_generalPage, QStringLiteral("Общие"));
    m_pages->addTab(createCaptionPage(), QStringLiteral("Заголовок"));
    m_pages->addTab(createShortcutPage(), QStringLiteral("Горячие клавиши"));
    m_pages->addTab(createBrowserPage(), QStringLiteral("Броузера"));
    // The integration page is given the path of the running executable.
    m_integration = new IntegrationPage(QCoreApplication::applicationFilePath());
    m_pages->addTab(m_integration, QStringLiteral("Интеграция"));

    auto *buttons = new QDialogButtonBox;
    QPushButton *ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    m_cancelButton = buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    // Clicking them must not pull the focus out of a number field: OK checks that field itself,
    // and Cancel throws its text away, so neither should raise the focus-loss check first.
    ok->setFocusPolicy(Qt::NoFocus);
    m_cancelButton->setFocusPolicy(Qt::NoFocus);
    QPushButton *help = buttons->addButton(QStringLiteral("Справка"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("HelpButton"));
    help->setFocusPolicy(Qt::NoFocus);
    // Help does nothing until setHelp supplies a handler.
    connect(help, &QPushButton::clicked, this, [this] {
        if (m_help)
            m_help(this);
    });
    // accepted goes to this class's accept(), which checks the number fields before the dialog may
    // close.
    connect(buttons, &QDialogButtonBox::accepted, this, &TOptForm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TOptForm::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(buttons);

    // m_loaded stays as the baseline that values() falls back on; the shortcut rows come from the
    // caller, not from the store.
    m_loaded = read(store);
    m_loaded.shortcuts = shortcutGrid(std::move(rows));
    load(m_loaded);
}

// ---- values -----------------------------------------------------------------------------

TOptForm::Values TOptForm::read(const SettingsStore &store)
{
    // Allow1copy goes through its own store method, outside the shared key list.
    Values v;
    FromStore from{store};
    mainValues(from, v);
    v.Allow1copy = store.ReadAllow1copy();
    return v;
}

void TOptForm::apply(const Values &v, SettingsStore &store)
{
    // mainValues needs a mutable Values because it resizes the browser lists, so a copy is passed.
    // A shorter list is padded with empty strings, and those are written too.
    Values copy = v;
    ToStore to{store};
    mainValues(to, copy);
    store.WriteAllow1copy(v.Allow1copy);
}

TOptForm::Values TOptForm::values() const
{
    // Every field is overwritten below except where a number fails the check or a radio group has
    // no usable selection; those keep the loaded value.
    Values v = m_loaded;
    v.ARDelay = numberValue(m_arDelay->text(), m_loaded.ARDelay);
    v.HTMLDefaultExt = m_defaultExt->text();
    v.DelBakFiles = m_delBakFiles->isChecked();
    v.SaveAlwaysCRLF = m_alwaysCrLf->isChecked();
    v.ShowLogo = m_showLogo->isChecked();
    v.SimpleImgToBr = m_simpleImage->isChecked();
    v.Allow1copy = m_allow1copy->isChecked();
    v.ScrollBoxWidth = numberValue(m_scrollWidth->text(), m_loaded.ScrollBoxWidth);
    v.ScrollBoxHeight = numberValue(m_scrollHeight->text(), m_loaded.ScrollBoxHeight);
    v.DoNotBrNav = m_doNotBrNav->isChecked();
    // A stored highlighter the two items do not name (JavaScript) stays until one is chosen.
    if (m_parser->checkedId() > 0)
        v.DefParser = m_parser->checkedId();
    v.ProjectPath = m_projectPath->text();
    v.PNVisible = m_pnVisible->isChecked();
    v.PNIncludeVersion = m_pnVersion->isChecked();
    // Id 1 is the "at the start" button; with nothing checked the result is false.
    v.PNFirst = m_pnPosition->checkedId() == 1;
    v.BFVisible = m_bfVisible->isChecked();
    // Browser-file styles use ids 0 to 4, so only -1 (nothing checked) keeps the loaded style.
    if (m_bfType->checkedId() >= 0)
        v.BFType = m_bfType->checkedId();
    v.EFVisible = m_efVisible->isChecked();
    if (m_efType->checkedId() >= 0)
        v.EFType = m_efType->checkedId();
    // Id 1 is the browser button; with nothing checked the result is false.
    v.FFBrowser = m_firstFile->checkedId() == 1;
    // m_shortcuts holds the assignments made with the Apply button since load().
    v.shortcuts = m_shortcuts;
    for (int i = 0; i < kBrowserCount; ++i) {
        v.browserNames[i] = m_browserNames.at(i)->text();
        v.browserPaths[i] = m_browserPaths.at(i)->text();
    }
    return v;
}

void TOptForm::load(const Values &v)
{
    // The reverse of values(): each field goes into the widget that values() reads it back from.
    m_arDelay->setText(QString::number(v.ARDelay));
    m_defaultExt->setText(v.HTMLDefaultExt);
    m_delBakFiles->setChecked(v.DelBakFiles);
    m_alwaysCrLf->setChecked(v.SaveAlwaysCRLF);
    m_showLogo->setChecked(v.ShowLogo);
    m_simpleImage->setChecked(v.SimpleImgToBr);
    m_allow1copy->setChecked(v.Allow1copy);
    m_scrollWidth->setText(QString::number(v.ScrollBoxWidth));
    m_scrollHeight->setText(QString::number(v.ScrollBoxHeight));
    m_doNotBrNav->setChecked(v.DoNotBrNav);
    checkId(m_parser, v.DefParser);
    m_projectPath->setText(v.ProjectPath);

    m_pnVisible->setChecked(v.PNVisible);
    m_pnVersion->setChecked(v.PNIncludeVersion);
    // The booleans map to the same ids that the radio buttons were given in createCaptionPage.
    checkId(m_pnPosition, v.PNFirst ? 1 : 0);
    m_bfVisible->setChecked(v.BFVisible);
    checkId(m_bfType, v.BFType);
    m_efVisible->setChecked(v.EFVisible);
    checkId(m_efType, v.EFType);
    checkId(m_firstFile, v.FFBrowser ? 1 : 0);
    // Each setChecked above can fire toggled while other boxes still hold old values, so the
    // enabling is worked out again once all three are final.
    updateCaptionControls();

    m_shortcuts = v.shortcuts;
    // Rows are sized first, then filled. Selecting cell 0,0 shows the first command's key, and
    // showSelectedShortcut is called directly so an empty list also clears the key field and
    // disables Apply.
    m_grid->setRowCount(int(m_shortcuts.size()));
    for (int row = 0; row < m_shortcuts.size(); ++row)
        fillShortcutRow(row);
    if (!m_shortcuts.isEmpty())
        m_grid->setCurrentCell(0, 0);
    showSelectedShortcut();

    for (int i = 0; i < kBrowserCount; ++i) {
        // value(i) yields an empty string when the given list is shorter than kBrowserCount.
        m_browserNames.at(i)->setText(v.browserNames.value(i));
        m_browserPaths.at(i)->setText(v.browserPaths.value(i));
    }
}

// ---- rules ------------------------------------------------------------------------------

QList<TOptForm::ShortcutRow> TOptForm::shortcutGrid(QList<ShortcutRow> rows)
{
    // Captions lose their accelerator marks before sorting, so "&Open" sorts as "Open".
    for (ShortcutRow &row : rows)
        row.caption = withoutAccelerators(row.caption);
    // Stable sort by QString order, which compares UTF-16 values, not the locale; rows with equal
    // captions keep the order they arrived in.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ShortcutRow &a, const ShortcutRow &b) { return a.caption < b.caption; });
    return rows;
}

int TOptForm::numberErrorPosition(const QString &text)
{
    // Returns -1 for a valid int, otherwise the index of the first offending character. For
    // example "" gives 0, "-" gives 1, "12a" gives 2, " 5" gives 0 and "2147483648" gives 9, while
    // "-2147483648" is valid.
    const qsizetype n = text.size();
    qsizetype i = 0;
    bool negative = false;
    if (i < n && (text.at(i) == u'-' || text.at(i) == u'+')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    // A text that is empty or only a sign is wrong at its end, which is where the missing digit
    // belongs.
    if (i == n)
        return int(n);
    // Computed in 64 bits so that the magnitude of the int minimum, one more than the int maximum,
    // fits as the negative limit.
    const qint64 limit = negative ? -qint64(std::numeric_limits<int>::min()) : std::numeric_limits<int>::max();
    qint64 value = 0;
    for (; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return int(i);
        // The check follows each digit, so the value never exceeds ten times the limit plus 9,
        // which qint64 holds easily.
        value = value * 10 + (c - u'0');
        if (value > limit)
            return int(i);
    }
    return -1;
}

TOptForm::CaptionEnabling TOptForm::captionEnabling(bool pnVisible, bool bfVisible, bool efVisible)
{
    // With neither file part shown, the program name would be the whole caption, so it is forced
    // on.
    const bool anyFile = bfVisible || efVisible;
    // For example, (false, true, false) turns off the version and position controls and the
    // first-file choice but keeps the browser styles, while (false, false, false) forces the name
    // and enables only its version box.
    const bool name = pnVisible || !anyFile;
    CaptionEnabling e;
    e.nameForced = !anyFile;
    e.version = name;
    e.namePosition = name && anyFile;
    e.browserChoices = bfVisible;
    e.editorChoices = efVisible;
    // Which file comes first only matters when both file parts are shown.
    e.firstFile = bfVisible && efVisible;
    return e;
}

int TOptForm::conflictingRow(const QList<ShortcutRow> &rows, int row, const QKeySequence &key)
{
    // Compared as the store keeps them, so two spellings of one key are one shortcut.
    const int code = ShortcutCode::fromKeySequence(key);
    // Code 0 marks an empty or unstorable key, and such a key never conflicts, so many commands
    // may have no shortcut.
    if (!code)
        return -1;
    // The row being edited is skipped, and the first other row with the same code is reported.
    for (int i = 0; i < rows.size(); ++i)
        if (i != row && ShortcutCode::fromKeySequence(rows.at(i).key) == code)
            return i;
    return -1;
}

QString TOptForm::duplicateWarning(const QString &shortcut, const QString &otherCaption)
{
    const QString quote = QStringLiteral("\"");
    // Pieces are joined with "\r" line breaks: shortcut and verdict, then the other command in
    // parentheses, then after a blank line the question.
    return language(4122, QStringLiteral("Сочетание клавиш")) + u' ' + quote + shortcut + quote + u' ' +
           language(4123, QStringLiteral("уже назначено")) + u'\r' + u'(' + language(4124, QStringLiteral("команде")) +
           u' ' + quote + otherCaption + quote + u')' + QStringLiteral("\r\r") +
           language(4125, QStringLiteral("Всё равно назначить его и этой команде")) + u'?';
}

std::optional<QKeySequence> TOptForm::parseShortcut(const QString &text)
{
    // An empty or all-blank text is accepted and yields an empty sequence, which clears the
    // shortcut.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QKeySequence();
    const QKeySequence key = QKeySequence::fromString(trimmed, QKeySequence::PortableText);
    // Only a single chord is allowed; "Ctrl+K, Ctrl+S" has two and is refused.
    if (key.count() != 1)
        return std::nullopt;
    const Qt::KeyboardModifiers storable = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    // Modifiers beyond Shift, Ctrl and Alt, such as Meta or keypad, cannot be stored, so they are
    // refused.
    if (key[0].keyboardModifiers() & ~storable)
        return std::nullopt;
    const int code = ShortcutCode::fromKeySequence(key);
    if (!code)
        return std::nullopt;
    // The key is sent through the stored code and back, so the result is in the form the store
    // gives back.
    return ShortcutCode::toKeySequence(code);
}

QString TOptForm::shortcutText(const QKeySequence &key)
{
    // PortableText keeps the text independent of the platform, so parseShortcut can read back what
    // this writes.
    return key.toString(QKeySequence::PortableText);
}

// ---- pages ------------------------------------------------------------------------------

QWidget *TOptForm::createGeneralPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);

    auto *form = new QFormLayout;
    // The object names match the setting names, which lets the widgets be found by name.
    m_arDelay = new QLineEdit;
    m_arDelay->setObjectName(QStringLiteral("ARDelay"));
    m_defaultExt = new QLineEdit;
    m_defaultExt->setObjectName(QStringLiteral("HTMLDefaultExt"));
    form->addRow(QStringLiteral("Задержка автообновления:"), m_arDelay);
    form->addRow(QStringLiteral("Расширение HTML по умолчанию:"), m_defaultExt);
    layout->addLayout(form);

    m_delBakFiles = new QCheckBox(QStringLiteral("Удалять bak файлы"));
    m_showLogo = new QCheckBox(QStringLiteral("Показывать заставку"));
    m_simpleImage = new QCheckBox(QStringLiteral("\"Картинка в броузере\" без свойств"));
    m_allow1copy = new QCheckBox(QStringLiteral("Одна копия Tessamark"));
    m_alwaysCrLf = new QCheckBox(QStringLiteral("Всегда записывать CR LF"));
    m_alwaysCrLf->setToolTip(QStringLiteral("Файлы с переводами строк LF тоже записываются с CR LF"));
    for (QCheckBox *box : {m_delBakFiles, m_showLogo, m_simpleImage, m_allow1copy, m_alwaysCrLf})
        layout->addWidget(box);

    auto *scroll = new QGroupBox(QStringLiteral("Прокрутка"));
    auto *scrollLayout = new QGridLayout(scroll);
    m_scrollWidth = new QLineEdit;
    m_scrollWidth->setObjectName(QStringLiteral("ScrollBoxWidth"));
    m_scrollHeight = new QLineEdit;
    m_scrollHeight->setObjectName(QStringLiteral("ScrollBoxHeight"));
    scrollLayout->addWidget(new QLabel(QStringLiteral("Ширина:")), 0, 0);
    scrollLayout->addWidget(m_scrollWidth, 0, 1);
    scrollLayout->addWidget(new QLabel(QStringLiteral("Высота:")), 1, 0);
    scrollLayout->addWidget(m_scrollHeight, 1, 1);
    auto *presets = new QHBoxLayout;
    // Each preset button fills both scroll fields with its size; the lambda keeps its own copy of
    // the two numbers.
    for (const auto &[width, height] : {std::pair{800, 600}, std::pair{1024, 768}, std::pair{1280, 1024}}) {
        auto *preset = new QPushButton(QStringLiteral("%1x%2").arg(width).arg(height));
        connect(preset, &QPushButton::clicked, this, [this, width, height] {
            m_scrollWidth->setText(QString::number(width));
            m_scrollHeight->setText(QString::number(height));
        });
        presets->addWidget(preset);
    }
    scrollLayout->addLayout(presets, 2, 0, 1, 2);
    layout->addWidget(scroll);

    m_doNotBrNav = new QCheckBox(QStringLiteral("Не отображать броузер при загрузке"));
    layout->addWidget(m_doNotBrNav);

    auto *highlight = new QGroupBox(QStringLiteral(" Подсветка как"));
    auto *highlightLayout = new QHBoxLayout(highlight);
    // Ids start at 1, which values() relies on by taking only checkedId() > 0.
    m_parser = new QButtonGroup(this);
    addRadio(m_parser, highlightLayout, QStringLiteral("Web"), 1);
    addRadio(m_parser, highlightLayout, QStringLiteral("Text"), 2);
    layout->addWidget(highlight);

    layout->addWidget(new QLabel(QStringLiteral("Путь к каталогу проектов")));
    auto *projectRow = new QHBoxLayout;
    m_projectPath = new QLineEdit;
    m_projectPath->setObjectName(QStringLiteral("ProjectPath"));
    // Read-only, so the path changes only through the folder chooser.
    m_projectPath->setReadOnly(true);
    auto *browse = new QPushButton(QStringLiteral("..."));
    browse->setObjectName(QStringLiteral("chooseProjectPath"));
    connect(browse, &QPushButton::clicked, this, &TOptForm::chooseProjectFolder);
    projectRow->addWidget(m_projectPath);
    projectRow->addWidget(browse);
    layout->addLayout(projectRow);
    layout->addStretch();

    // These three fields are checked when they lose the focus, in eventFilter.
    for (QLineEdit *field : {m_arDelay, m_scrollWidth, m_scrollHeight})
        field->installEventFilter(this);
    return page;
}

QWidget *TOptForm::createCaptionPage()
{
    auto *page = new QWidget;
    auto *layout = new QGridLayout(page);

    auto *name = new QGroupBox(QStringLiteral("Имя программы"));
    auto *nameLayout = new QVBoxLayout(name);
    m_pnVisible = new QCheckBox(QStringLiteral("Вкл"));
    m_pnVisible->setObjectName(QStringLiteral("PNVisible"));
    m_pnVersion = new QCheckBox(QStringLiteral("Версия"));
    m_pnVersion->setObjectName(QStringLiteral("PNIncludeVersion"));
    nameLayout->addWidget(m_pnVisible);
    nameLayout->addWidget(m_pnVersion);
    // Id 1 means the name goes first and maps to PNFirst true; id 0 means last.
    m_pnPosition = new QButtonGroup(this);
    addRadio(m_pnPosition, nameLayout, QStringLiteral("В начале"), 1);
    addRadio(m_pnPosition, nameLayout, QStringLiteral("В конце"), 0);
    nameLayout->addStretch();

    auto *browser = new QGroupBox(QStringLiteral("Файл в броузере"));
    auto *browserLayout = new QVBoxLayout(browser);
    m_bfVisible = new QCheckBox(QStringLiteral("Вкл"));
    m_bfVisible->setObjectName(QStringLiteral("BFVisible"));
    browserLayout->addWidget(m_bfVisible);
    m_bfType = new QButtonGroup(this);
    const QStringList browserTypes = {QStringLiteral("Title"), QStringLiteral("Location"), QStringLiteral("Full path"),
                                      QStringLiteral("Relative"), QStringLiteral("Name")};
    // Ids follow the list order, so the stored style is an index into this list and reordering the
    // list changes what stored values mean.
    for (int i = 0; i < browserTypes.size(); ++i)
        addRadio(m_bfType, browserLayout, browserTypes.at(i), i);
    browserLayout->addStretch();

    auto *editor = new QGroupBox(QStringLiteral("Файл в редакторе"));
    auto *editorLayout = new QVBoxLayout(editor);
    m_efVisible = new QCheckBox(QStringLiteral("Вкл"));
    m_efVisible->setObjectName(QStringLiteral("EFVisible"));
    editorLayout->addWidget(m_efVisible);
    m_efType = new QButtonGroup(this);
    const QStringList editorTypes = {QStringLiteral("Full path"), QStringLiteral("Relative"), QStringLiteral("Name")};
    for (int i = 0; i < editorTypes.size(); ++i)
        addRadio(m_efType, editorLayout, editorTypes.at(i), i);
    editorLayout->addStretch();

    auto *first = new QGroupBox(QStringLiteral("Первый файл"));
    auto *firstLayout = new QVBoxLayout(first);
    m_firstFile = new QButtonGroup(this);
    addRadio(m_firstFile, firstLayout, QStringLiteral("Броузер"), 1);
    addRadio(m_firstFile, firstLayout, QStringLiteral("Редактор"), 0);
    firstLayout->addStretch();

    layout->addWidget(name, 0, 0);
    layout->addWidget(first, 1, 0);
    layout->addWidget(browser, 0, 1, 2, 1);
    layout->addWidget(editor, 0, 2, 2, 1);

    // Toggling any of the three recomputes which caption controls may be used.
    for (QCheckBox *box : {m_pnVisible, m_bfVisible, m_efVisible})
        connect(box, &QCheckBox::toggled, this, &TOptForm::updateCaptionControls);
    return page;
}

QWidget *TOptForm::createShortcutPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);

    m_grid = new QTableWidget(0, 2);
    m_grid->setHorizontalHeaderLabels({language(4120, QStringLiteral("Команда")),
                                       language(4121, QStringLiteral("Горячая клавиша"))});
    // Cells are never edited in place; keys change only through the key field and the Apply
    // button.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // The signal's four cell arguments are dropped, since the slot reads the current row itself.
    connect(m_grid, &QTableWidget::currentCellChanged, this, &TOptForm::showSelectedShortcut);
    layout->addWidget(m_grid);

    auto *keyRow = new QHBoxLayout;
    keyRow->addWidget(new QLabel(QStringLiteral("Ключ:")));
    m_keyField = new QLineEdit;
    m_keyField->setObjectName(QStringLiteral("key"));
    // The filter lets the key field record key presses while Auto is checked.
    m_keyField->installEventFilter(this);
    keyRow->addWidget(m_keyField, 1);
    m_autoKey = new QCheckBox(QStringLiteral("Авто"));
    m_autoKey->setObjectName(QStringLiteral("autoKey"));
    connect(m_autoKey, &QCheckBox::toggled, this, &TOptForm::setAutoKey);
    keyRow->addWidget(m_autoKey);
    m_applyKey = new QPushButton(QStringLiteral("Применить"));
    m_applyKey->setObjectName(QStringLiteral("applyKey"));
    connect(m_applyKey, &QPushButton::clicked, this, &TOptForm::assignShortcut);
    keyRow->addWidget(m_applyKey);
    layout->addLayout(keyRow);

    // Set after the connection so setAutoKey runs and the field starts read-only in recording
    // mode.
    m_autoKey->setChecked(true);
    return page;
}

QWidget *TOptForm::createBrowserPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Название")), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Программа")), 0, 1);
    for (int i = 0; i < kBrowserCount; ++i) {
        auto *name = new QLineEdit;
        // Field names come from the setting key names, one pair per browser row.
        name->setObjectName(Keys::BrowserNames[i].qName());
        auto *path = new QLineEdit;
        path->setObjectName(Keys::BrowserPaths[i].qName());
        auto *choose = new QPushButton(QStringLiteral("..."));
        choose->setObjectName(QStringLiteral("choose%1").arg(Keys::BrowserPaths[i].qName()));
        // Each button's lambda keeps its own row index.
        connect(choose, &QPushButton::clicked, this, [this, i] { chooseBrowser(i); });
        grid->addWidget(name, i + 1, 0);
        grid->addWidget(path, i + 1, 1);
        grid->addWidget(choose, i + 1, 2);
        m_browserNames << name;
        m_browserPaths << path;
    }
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(0, 1);
    layout->addLayout(grid);

    auto *clear = new QPushButton(QStringLiteral("Очистить"));
    clear->setObjectName(QStringLiteral("clearBrowsers"));
    connect(clear, &QPushButton::clicked, this, &TOptForm::clearBrowsers);
    // Shown once a detector is given: the search for installed browsers lives with the browsers.
    m_autoSearch = new QPushButton(QStringLiteral("АвтоПоиск"));
    m_autoSearch->setObjectName(QStringLiteral("autoSearchBrowsers"));
    m_autoSearch->setVisible(false);
    // Hands the detector the current texts; it edits the lists in place, and a false result leaves
    // the fields untouched.
    connect(m_autoSearch, &QPushButton::clicked, this, [this] {
        QStringList names, paths;
        for (int i = 0; i < kBrowserCount; ++i) {
            names << m_browserNames.at(i)->text();
            paths << m_browserPaths.at(i)->text();
        }
        if (!m_detect || !m_detect(names, paths))
            return;
        for (int i = 0; i < kBrowserCount; ++i) {
            // value(i) pads with empty text if the detector shortened the lists.
            m_browserNames.at(i)->setText(names.value(i));
            m_browserPaths.at(i)->setText(paths.value(i));
        }
    });
    // Editing any name may change whether a row is empty, so the enabling is updated.
    for (QLineEdit *name : std::as_const(m_browserNames))
        connect(name, &QLineEdit::textChanged, this, &TOptForm::updateAutoSearch);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_autoSearch);
    buttons->addWidget(clear);
    layout->addLayout(buttons);
    layout->addStretch();
    return page;
}

// ---- behaviour --------------------------------------------------------------------------

void TOptForm::accept()
{
    // If the focus is in one of the fields, std::rotate moves it to the front. For example, with
    // the focus in the height field the order becomes height, delay, width.
    QList<QLineEdit *> fields = {m_arDelay, m_scrollWidth, m_scrollHeight};
    // The field being edited is answered for first, as the user expects.
    if (const auto focused = std::find(fields.begin(), fields.end(), QApplication::focusWidget()); focused != fields.end())
        std::rotate(fields.begin(), focused, focused + 1);
    // The first bad field shows its message and keeps the dialog open; nothing is written until
    // all three pass.
    for (QLineEdit *field : fields)
        if (!checkNumber(field))
            return;
    // Settings are written before the integration and before the dialog closes.
    apply(values(), m_store);
    applyIntegration();
    QDialog::accept();
}

void TOptForm::applyIntegration()
{
    // The desktop's own files change at once, so what is needed to undo them is kept at once too.
    // Failures stay unreported; the page shows the real state the next time it opens.
    ShellIntegration &shell = m_integration->shell();
    // A missing stored value becomes an empty string, which is handed to the shell as the
    // remembered previous default.
    const QString before = m_store.readStored(Keys::ShellDefaultBefore.qName()).value_or(QVariant()).toString();
    shell.setRemembered(before);
    m_integration->apply();
    // Only a change made by the shell during apply is written back.
    if (shell.remembered() != before)
        m_store.writeStored(Keys::ShellDefaultBefore.qName(), shell.remembered());
}

bool TOptForm::eventFilter(QObject *watched, QEvent *event)
{
    // In recording mode, ShortcutOverride is accepted so the program's own shortcuts do not fire.
    // The KeyPress that follows is then recorded and swallowed, so the field never inserts the
    // character.
    if (watched == m_keyField && m_autoKey->isChecked()) {
        // The field records keys, Tab and the program's own shortcuts included.
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            recordKey(static_cast<QKeyEvent *>(event));
            return true;
        }
    }
    // m_checkingNumber keeps other fields quiet while one is already being refused.
    if (event->type() == QEvent::FocusOut && !m_checkingNumber &&
        (watched == m_arDelay || watched == m_scrollWidth || watched == m_scrollHeight)) {
        // Focus that leaves with the window (a message box, another program) is not the user
        // leaving the field. A refused field already has the focus back: the line edit must not
        // handle this stale loss, which would drop the selection of the offending character.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Swallowing the event leaves the refused field holding the focus and the selection that
        // checkNumber set.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            !checkNumber(static_cast<QLineEdit *>(watched)))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool TOptForm::checkNumber(QLineEdit *field)
{
    // A valid number leaves the focus and the page as they are.
    const int position = numberErrorPosition(field->text());
    if (position < 0)
        return true;
    // While the message is up and the focus is put back, other fields losing it must stay quiet,
    // or two bad fields would pull the focus between them for ever.
    m_checkingNumber = true;
    m_prompter.error(AppStrings::errorCaption(), language(3, QStringLiteral("Значение должно быть целым числом.")));
    // Switches to the general page first so the field receiving the focus can be seen.
    m_pages->setCurrentWidget(m_generalPage);
    field->setFocus(Qt::OtherFocusReason);
    // Selects the one offending character. When the error is at the end, as in "" or "-", the
    // length is 0 and only the cursor is placed.
    field->setSelection(position, std::min<int>(1, int(field->text().size()) - position));
    m_checkingNumber = false;
    return false;
}

void TOptForm::chooseProjectFolder()
{
    // The chooser starts at the current path; an empty result, as on cancel, keeps the old path.
    const QString folder =
        m_prompter.folder(language(4126, QStringLiteral("Выберите каталог, в котором хранятся проекты")),
                          m_projectPath->text());
    if (!folder.isEmpty())
        m_projectPath->setText(QDir::toNativeSeparators(folder));
}

void TOptForm::updateCaptionControls()
{
    const CaptionEnabling e = captionEnabling(m_pnVisible->isChecked(), m_bfVisible->isChecked(),
                                              m_efVisible->isChecked());
    // The blocker stops the forced check from firing toggled and re-entering this method.
    if (e.nameForced) {
        const QSignalBlocker blocker(m_pnVisible);
        m_pnVisible->setChecked(true);
    }
    // A forced name box is shown checked and disabled, so it cannot be unticked.
    m_pnVisible->setEnabled(!e.nameForced);
    m_pnVersion->setEnabled(e.version);
    enableGroup(m_pnPosition, e.namePosition);
    enableGroup(m_bfType, e.browserChoices);
    enableGroup(m_efType, e.editorChoices);
    enableGroup(m_firstFile, e.firstFile);
}

void TOptForm::showSelectedShortcut()
{
    const int row = m_grid->currentRow();
    // currentRow() is -1 with no selection, and then Apply is disabled and the field is cleared.
    m_applyKey->setEnabled(row >= 0);
    m_keyField->setText(row >= 0 ? shortcutText(m_shortcuts.at(row).key) : QString());
}

void TOptForm::setAutoKey(bool on)
{
    // Recording replaces the text as a whole; typing it is only for the unchecked mode.
    m_keyField->setReadOnly(on);
}

void TOptForm::recordKey(const QKeyEvent *event)
{
    // A lone modifier press keeps the previously recorded key instead of overwriting it.
    if (isModifierKey(event->key()))
        return;
    const Qt::KeyboardModifiers mods =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // Shift is undone only when held. For example, Ctrl+Shift+1 arrives as "!" and is recorded as
    // Ctrl+Shift+1; Meta and keypad flags are dropped beforehand.
    const int key = mods & Qt::ShiftModifier ? unshiftedKey(event->key()) : event->key();
    // A key the store cannot keep is not offered.
    if (const int code = ShortcutCode::fromKeySequence(QKeySequence(QKeyCombination(mods, Qt::Key(key)))))
        m_keyField->setText(shortcutText(ShortcutCode::toKeySequence(code)));
}

void TOptForm::assignShortcut()
{
    const int row = m_grid->currentRow();
    if (row < 0)
        return;
    // Typed text in manual mode and recorded text both go through the same parsing.
    const std::optional<QKeySequence> key = parseShortcut(m_keyField->text());
    if (!key) {
        // Unreadable text is selected with the focus returned, ready to be replaced.
        m_keyField->setFocus(Qt::OtherFocusReason);
        m_keyField->selectAll();
        return;
    }
    const int other = conflictingRow(m_shortcuts, row, *key);
    // Answering anything but Yes leaves the row unchanged; Yes gives both commands the same key.
    if (other >= 0 &&
        m_prompter.message(Prompter::Icon::Warning, AppStrings::warningCaption(),
                           duplicateWarning(shortcutText(*key), m_shortcuts.at(other).caption),
                           Prompter::Yes | Prompter::No) != Prompter::Yes)
        return;
    m_shortcuts[row].key = *key;
    fillShortcutRow(row);
    // The field is rewritten in the normalized form that was stored.
    m_keyField->setText(shortcutText(*key));
}

void TOptForm::fillShortcutRow(int row)
{
    const ShortcutRow &r = m_shortcuts.at(row);
    // New items replace the row's old ones, and the table takes ownership of them.
    m_grid->setItem(row, 0, new QTableWidgetItem(r.caption));
    m_grid->setItem(row, 1, new QTableWidgetItem(shortcutText(r.key)));
}

void TOptForm::chooseBrowser(int row)
{
    FileDialogState state;
    // Programs here carry no ".exe"; any file may be one, so both filters show every file.
    state.filters = {QStringLiteral("Программы (*)|*"), QStringLiteral("All files (*.*)|*")};
    const QString path = m_browserPaths.at(row)->text();
    // The chooser opens in the folder of the current program, if a path is set.
    if (!path.isEmpty())
        state.folder = QFileInfo(path).absolutePath();
    const QStringList chosen = m_prompter.openFiles(state);
    // Only the first chosen file is used; cancelling leaves the path as it was.
    if (!chosen.isEmpty())
        m_browserPaths.at(row)->setText(QDir::toNativeSeparators(chosen.first()));
}

void TOptForm::showPage(const QString &caption)
{
    // Tabs are matched by exact text; a caption that matches nothing leaves the current tab
    // showing.
    for (int i = 0; i < m_pages->count(); ++i)
        if (m_pages->tabText(i) == caption)
            m_pages->setCurrentIndex(i);
}

void TOptForm::setHelp(std::function<void(QWidget *dialog)> help)
{
    // The handler receives the dialog itself; an empty function turns the Help button into a
    // no-op.
    m_help = std::move(help);
}

void TOptForm::setBrowserDetection(BrowserDetector detect)
{
    m_detect = std::move(detect);
    // The button is visible only while a detector is set, and its enabled state is computed right
    // away.
    m_autoSearch->setVisible(bool(m_detect));
    updateAutoSearch();
}

void TOptForm::updateAutoSearch()
{
    // Detection only fills empty rows, so it has work only while one is empty.
    bool anyEmpty = false;
    // Only the name fields are checked; a row with a name but no path counts as filled.
    for (QLineEdit *name : std::as_const(m_browserNames))
        anyEmpty |= name->text().isEmpty();
    m_autoSearch->setEnabled(anyEmpty);
}

void TOptForm::clearBrowsers()
{
    for (int i = 0; i < kBrowserCount; ++i) {
        // Clearing the names fires textChanged, which re-enables the search button.
        m_browserNames.at(i)->clear();
        m_browserPaths.at(i)->clear();
    }
}
