/*
 * Builds the page-preparation dialog: a toolbar row of toggles with a DOCTYPE menu, three tabbed
 * pages of controls, a fixed-width live preview and a button row. show() pushes a BodyOptions into
 * the controls, and options() reads every control back into one. That snapshot feeds the preview,
 * the BodyPage builders, theme merging, template saving and, in done(), the settings store. The
 * m_showing flag stops refresh() while many controls change at once, so one preview follows the
 * batch. Text leaves through the insertRequested and slotRequested signals, and the undo button
 * only emits undoRequested after an editor insertion.
 */
#include "TFormBody.h"

#include "AppStrings.h"
#include "BackgroundMusic.h"
#include "ColorSelector.h"
#include "Prompter.h"
#include "SettingsStore.h"
#include "WebView.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Each row holds the check box object name, the colour selector object name and the caption. Row i
// matches m_colorChecks[i], m_colors[i] and BodyOptions::colors[i], so reordering rows changes
// which stored colour each control shows.
const char *const kColorNames[][3] = {{"CheckBoxBground", "bodyBground", "Фоновый цвет"},
                                      {"CheckBoxText", "bodyText", "Цвет текста"},
                                      {"CheckBoxLink", "bodyLink", "Ссылка"},
                                      {"CheckBoxALink", "bodyALink", "Активная ссылка"},
                                      {"CheckBoxVLink", "bodyVLink", "Посещенная ссылка"}};
// Object name and form label for the six margin spin boxes, in the same order as
// BodyOptions::margins.
const char *const kMarginNames[][2] = {
    {"RxSpinEditLeftM", "Отступ слева"},   {"RxSpinEditTopM", "Отступ сверху"},
    {"RxSpinEditRightM", "Отступ справа"}, {"RxSpinEditBottomM", "Отступ снизу"},
    {"RxSpinEditHeightM", "Высота"},       {"RxSpinEditWidthM", "Ширина"}};
// Radio button object names, indexed by the button id that scrollPage gives each style. scrollPage
// indexes this array by the position in BodyPage::scrollStyles(), so that list may hold at most
// three entries.
const char *const kStyleNames[] = {"ScrStyleSingle", "ScrStyleFull", "ScrStyleFlat"};
// Suffixes for the eight scroll element controls: "CheckBoxScr" + name for the check box and "scr"
// + name for the colour selector. The order matches BodyPage::scrollCaptions() and
// BodyOptions::scroll.
const char *const kScrollNames[] = {"Face",       "Shadow", "Highlight", "3dLight",
                                    "Darkshadow", "Base",   "Arrow",     "Track"};

QCheckBox *check(const char *name, const QString &caption, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// The toolbar toggles carry options in their checked state, so they are checkable. show() and
// options() read and write that state directly.
QToolButton *toggle(const char *name, const QString &text, const QString &hint, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setToolTip(hint);
    button->setCheckable(true);
    button->setAutoRaise(true);
    return button;
}

// "Description|patterns|Description|patterns" as the prompter's list of entries.
QStringList filterEntries(const QString &pairs)
{
    // Splits the string on '|' and joins each description with the patterns that follow it. For
    // example, "A|*.a|B|*.b" gives ["A|*.a", "B|*.b"].
    const QStringList parts = pairs.split(u'|');
    QStringList entries;
    // The i + 1 bound drops a trailing description that has no patterns. For example, "A|*.a|B"
    // yields only "A|*.a".
    for (int i = 0; i + 1 < parts.size(); i += 2)
        entries.append(parts.at(i) + u'|' + parts.at(i + 1));
    return entries;
}

} // namespace

// Builds the widgets, restores the stored options, and only then connects the change signals. That
// order keeps show() from triggering a preview per control, and a single refresh() at the end
// draws the first preview.
TFormBody::TFormBody(Prompter &prompter, SettingsStore &settings, const QString &programFolder,
                     QWidget *parent)
    : QDialog(parent), m_prompter(prompter), m_settings(settings), m_programFolder(programFolder),
      m_player(new BackgroundMusic(this))
{
    setObjectName(u"TFormBody"_s);
    setWindowTitle(u"Подготовка страницы"_s);

    // Built first so that Tab walks the dialog from the toggles down.
    QWidget *tools = toolbarRow();
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(u"BodyPages"_s);
    tabs->addTab(pagePage(), u"Страница"_s);
    tabs->addTab(scrollPage(), u"Скроллбар"_s);
    tabs->addTab(mediaPage(), u"Ссылки, фон и звук"_s);

    m_preview = new WebView(this);
    m_preview->setObjectName(u"BodyPreview"_s);
    m_preview->setContextMenuEnabled(false);
    // The width is fixed so the tabs take all the extra horizontal space given by the stretch
    // factor below.
    m_preview->setFixedWidth(230);

    auto *middle = new QHBoxLayout;
    middle->addWidget(tabs, 1);
    middle->addWidget(m_preview);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addLayout(middle, 1);
    layout->addWidget(buttonRow());

    // The stored options start from a default BodyOptions, so any value BodyPage::read leaves
    // alone keeps its default.
    BodyOptions stored;
    BodyPage::read(m_settings, stored);
    show(stored);

    for (QCheckBox *box : m_colorChecks)
        connect(box, &QCheckBox::toggled, this, &TFormBody::refresh);
    for (ColorSelector *selector : m_colors)
        connect(selector, &ColorSelector::colorChosen, this, &TFormBody::refresh);
    for (QSpinBox *spin : m_margins)
        connect(spin, &QSpinBox::valueChanged, this, &TFormBody::refresh);
    for (QCheckBox *box : m_scrollChecks)
        connect(box, &QCheckBox::toggled, this, &TFormBody::refresh);
    for (ColorSelector *selector : m_scrollColorsSel)
        connect(selector, &ColorSelector::colorChosen, this, &TFormBody::refresh);
    for (QCheckBox *box : {m_scrollColors, m_scrollDisabled, m_scrollLeft})
        connect(box, &QCheckBox::toggled, this, &TFormBody::refresh);
    connect(m_hoverColor, &ColorSelector::colorChosen, this, &TFormBody::refresh);
    // activated fires only on a user choice, not on setCurrentIndex. So when show() restores a
    // theme index, no theme file is loaded and the restored colours are not overwritten.
    connect(m_bodyTheme, &QComboBox::activated, this, &TFormBody::chooseBodyTheme);
    connect(m_scrollTheme, &QComboBox::activated, this, &TFormBody::chooseScrollTheme);
    // The ids come from addButton(radio, i) in scrollPage, so each id maps directly to a
    // ScrollStyle value.
    connect(m_scrollStyle, &QButtonGroup::idClicked, this,
            [this](int id) { chooseScrollStyle(BodyPage::ScrollStyle(id)); });
    refresh();
    m_title->setFocus();
}

QWidget *TFormBody::toolbarRow()
{
    auto *row = new QWidget(this);
    m_saveOptions = toggle("SpeedButtonSaveReg", u"Помнить настройки"_s, u"Помнить настройки"_s, row);
    m_fullPath = toggle("SpeedButtonFullPath", u"Полный путь"_s,
                        u"Выбор файлов и пути из диалогов (для фоновой картинки и музыки)"_s, row);
    m_banner = toggle("SpeedButtonInsRem", u"<!-- -->"_s, u"Блок комментариев к странице"_s, row);
    m_docType = toggle("SpeedButtonDocType", u"<!DOCTYPE>"_s, QString(), row);
    m_docType->setPopupMode(QToolButton::MenuButtonPopup);

    auto *menu = new QMenu(m_docType);
    menu->setObjectName(u"DocTypeMenu"_s);
    // Inserts the declaration of the doc type currently checked in the menu. If
    // BodyPage::declaration returns empty text, nothing is emitted.
    QAction *insertChosen = menu->addAction(u"Вставить выбранный тип"_s);
    insertChosen->setObjectName(u"DocTypeInsert"_s);
    connect(insertChosen, &QAction::triggered, this, [this] {
        const QString text = BodyPage::declaration(options().declaration);
        if (!text.isEmpty())
            emit insertRequested(text);
    });
    menu->addSeparator();
    // A QActionGroup is exclusive by default, so at most one doc type stays checked. Each action's
    // data holds its index into BodyPage::docTypes(), which options() reads back as the
    // declaration.
    m_docTypes = new QActionGroup(this);
    const QList<BodyPage::DocType> &types = BodyPage::docTypes();
    for (int i = 0; i < types.size(); ++i) {
        QAction *item = menu->addAction(QLatin1String(types[i].caption));
        item->setObjectName(QLatin1String(types[i].objectName));
        item->setCheckable(true);
        item->setData(i);
        m_docTypes->addAction(item);
    }
    // Checks the default declaration. This needs the default BodyOptions::declaration to be a
    // valid index into docTypes(); an out-of-range value would fail in at().
    m_docTypes->actions().at(BodyOptions{}.declaration)->setChecked(true);
    m_docType->setMenu(menu);

    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QToolButton *button : {m_saveOptions, m_fullPath, m_banner, m_docType})
        layout->addWidget(button);
    layout->addStretch();
    return row;
}

QWidget *TFormBody::pagePage()
{
    auto *page = new QWidget(this);
    m_title = new QLineEdit(page);
    m_title->setObjectName(u"EditTitle"_s);

    auto *colors = new QGridLayout;
    // Five rows, one per kColorNames entry: a check box in column 0 and its colour selector in
    // column 1.
    for (int i = 0; i < 5; ++i) {
        m_colorChecks[i] = check(kColorNames[i][0], QString::fromUtf8(kColorNames[i][2]), page);
        m_colors[i] = new ColorSelector(m_prompter, page);
        m_colors[i]->setObjectName(QLatin1String(kColorNames[i][1]));
        colors->addWidget(m_colorChecks[i], i, 0);
        colors->addWidget(m_colors[i], i, 1);
    }
    m_bodyTheme = new QComboBox(page);
    m_bodyTheme->setObjectName(u"ComboBoxBodyTheme"_s);
    m_bodyTheme->setToolTip(u"Выбор шаблона цветов Body"_s);
    m_bodyTheme->addItems(BodyPage::themeNames(QDir(m_programFolder).filePath(u"Colors/PThemes"_s)));
    // Starts with no theme selected so the placeholder shows. show() may then restore a stored
    // index.
    m_bodyTheme->setCurrentIndex(-1);
    m_bodyTheme->setPlaceholderText(u"Шаблон цветов"_s);
    colors->addWidget(m_bodyTheme, 5, 0, 1, 2);

    auto *margins = new QFormLayout;
    for (int i = 0; i < 6; ++i) {
        m_margins[i] = new QSpinBox(page);
        m_margins[i]->setObjectName(QLatin1String(kMarginNames[i][0]));
        // Stored margins outside 0..100 are clamped by QSpinBox when show() sets them.
        m_margins[i]->setRange(0, 100);
        margins->addRow(QString::fromUtf8(kMarginNames[i][1]), m_margins[i]);
    }

    m_noBody = check("CheckBoxNoBody", u"без тега Body"_s, page);
    m_noCopy = check("CheckBoxNoCopy", u"Запрет копирования текста"_s, page);
    m_noSelect = check("CheckBoxNoSelect", u"Запрет выделения текста"_s, page);
    m_noMenu = check("CheckNoMenuBrowser", u"Запрет меню броузера"_s, page);

    auto *title = new QFormLayout;
    title->addRow(u"Заголовок страницы"_s, m_title);
    auto *columns = new QHBoxLayout;
    columns->addLayout(colors);
    columns->addSpacing(12);
    columns->addLayout(margins);
    auto *behaviour = new QGridLayout;
    behaviour->addWidget(m_noBody, 0, 0);
    behaviour->addWidget(m_noCopy, 0, 1);
    behaviour->addWidget(m_noSelect, 1, 0);
    behaviour->addWidget(m_noMenu, 1, 1);

    auto *layout = new QVBoxLayout(page);
    layout->addLayout(title);
    layout->addLayout(columns);
    layout->addLayout(behaviour);
    layout->addStretch();
    return page;
}

QWidget *TFormBody::scrollPage()
{
    auto *page = new QWidget(this);
    m_scrollColors = check("CheckBoxScrollColor", u"Разрешить цветовую схему"_s, page);
    m_scrollDisabled = check("CheckBoxScrollDisabled", u"Запретить скроллбар на странице"_s, page);
    m_scrollLeft = check("CheckBoxScrollLeft", u"Скроллбар слева"_s, page);

    auto *elements = new QGridLayout;
    const QStringList &captions = BodyPage::scrollCaptions();
    for (int i = 0; i < 8; ++i) {
        // Created with an empty object name, which is replaced on the next line by the composed
        // name.
        m_scrollChecks[i] = check("", captions[i], page);
        m_scrollChecks[i]->setObjectName(u"CheckBoxScr"_s + QLatin1String(kScrollNames[i]));
        m_scrollColorsSel[i] = new ColorSelector(m_prompter, page);
        m_scrollColorsSel[i]->setObjectName(u"scr"_s + QLatin1String(kScrollNames[i]));
        // Lays the eight elements out as two columns of four. For example, i = 5 gives row 1, with
        // the check box in grid column 2 and its selector in column 3.
        elements->addWidget(m_scrollChecks[i], i % 4, (i / 4) * 2);
        elements->addWidget(m_scrollColorsSel[i], i % 4, (i / 4) * 2 + 1);
    }

    m_scrollTheme = new QComboBox(page);
    m_scrollTheme->setObjectName(u"ComboBoxScrollTheme"_s);
    m_scrollTheme->setToolTip(u"Выбор шаблона цветов скроллбара"_s);
    m_scrollTheme->addItems(BodyPage::themeNames(QDir(m_programFolder).filePath(u"Colors/SThemes"_s)));
    m_scrollTheme->setCurrentIndex(-1);
    m_scrollTheme->setPlaceholderText(u"Шаблон цветов скроллбара"_s);

    auto *styleBox = new QGroupBox(u"Стиль скроллбара"_s, page);
    styleBox->setObjectName(u"RadioGroupScrStyle"_s);
    auto *styleLayout = new QHBoxLayout(styleBox);
    // Owned by the dialog rather than the group box; the button ids are the ScrollStyle values.
    m_scrollStyle = new QButtonGroup(this);
    const QStringList &styles = BodyPage::scrollStyles();
    for (int i = 0; i < styles.size(); ++i) {
        auto *radio = new QRadioButton(styles[i], styleBox);
        radio->setObjectName(QLatin1String(kStyleNames[i]));
        m_scrollStyle->addButton(radio, i);
        styleLayout->addWidget(radio);
    }
    // The Full style is the initial choice. readTheme also forces it whenever a scroll theme is
    // applied.
    m_scrollStyle->button(BodyPage::Full)->setChecked(true);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(m_scrollColors);
    layout->addLayout(elements);
    layout->addWidget(m_scrollTheme);
    layout->addWidget(styleBox);
    layout->addWidget(m_scrollDisabled);
    layout->addWidget(m_scrollLeft);
    layout->addStretch();
    return page;
}

QWidget *TFormBody::mediaPage()
{
    auto *page = new QWidget(this);
    m_hover = check("CheckBoxLHover", u"Подсветка"_s, page);
    m_hoverColor = new ColorSelector(m_prompter, page);
    m_hoverColor->setObjectName(u"bodyLHover"_s);
    m_underline = new QComboBox(page);
    m_underline->setObjectName(u"ComboBoxUnderLink"_s);
    m_underline->addItems(BodyPage::underlineModes());

    m_picture = new QLineEdit(page);
    m_picture->setObjectName(u"EditBackImage"_s);
    auto *pictureButton = new QToolButton(page);
    pictureButton->setObjectName(u"BackImageButton"_s);
    pictureButton->setText(u"..."_s);
    pictureButton->setToolTip(u"Выбрать картинку для фона страницы..."_s);
    connect(pictureButton, &QToolButton::clicked, this, [this] {
        chooseFile(
            m_picture, u"Выбрать картинку для фона страницы..."_s,
            filterEntries(u"Все (*.gif;*.jpg;*.jpeg;*.bmp)|*.gif;*.jpg;*.jpeg;*.bmp|CompuServe GIF Image "
                          u"(*.gif)|*.gif|JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg|"
                          u"Bitmaps (*.bmp)|*.bmp|Все файлы (*.*)|*.*"_s));
    });
    m_lockPicture = check("CheckBoxLockImage", u"Закрепить"_s, page);

    m_icon = check("CheckBoxIcon", u"Путь к иконке с именем favicon.ico и размером 16*16 "_s, page);
    m_iconPath = new QLineEdit(page);
    m_iconPath->setObjectName(u"EditIcon"_s);

    m_music = check("CheckBoxMusic", u"Фоновая музыка"_s, page);
    m_musicPath = new QLineEdit(page);
    m_musicPath->setObjectName(u"EditMusic"_s);
    auto *musicButton = new QToolButton(page);
    musicButton->setObjectName(u"MusicButton"_s);
    musicButton->setText(u"..."_s);
    musicButton->setToolTip(u"Выбрать фоновый звук для страницы..."_s);
    connect(musicButton, &QToolButton::clicked, this, [this] {
        chooseFile(
            m_musicPath, u"Выбрать фоновый звук для страницы..."_s,
            filterEntries(u"Audio файлы (*.mid; *.wav; *.mp3; *.wma; *.asf)|*.mid; *.wav; *.mp3; *.wma; "
                          u"*.asf|Midi (*.mid)|*.mid|Wav (*.wav)|*.wav|MP3 (*.mp3)|*.mp3|WMA (*.wma)|*.wma|"
                          u"Asf (*.asf)|*.asf|Все файлы (*.*)|*.*"_s));
    });
    auto *playButton = new QToolButton(page);
    playButton->setObjectName(u"MusicPlay"_s);
    playButton->setIcon(QIcon::fromTheme(u"media-playback-start"_s));
    playButton->setToolTip(u"Проиграть выбранную музыку"_s);
    connect(playButton, &QToolButton::clicked, this, &TFormBody::playMusic);
    auto *stopButton = new QToolButton(page);
    stopButton->setObjectName(u"MusicStop"_s);
    stopButton->setIcon(QIcon::fromTheme(u"media-playback-stop"_s));
    stopButton->setToolTip(u"Остановить выбранную музыку"_s);
    connect(stopButton, &QToolButton::clicked, this, &TFormBody::stopMusic);
    m_repeat = new QSpinBox(page);
    m_repeat->setObjectName(u"RxSpinEditRepeat"_s);
    m_repeat->setRange(1, 60);
    m_loop = check("CheckBoxLoopSound", u"Бесконечно"_s, page);
    // Checking "Бесконечно" disables the repeat count. show() also sets the disabled state
    // explicitly, because setChecked emits toggled only when the state actually changes.
    connect(m_loop, &QCheckBox::toggled, m_repeat, &QSpinBox::setDisabled);

    auto *links = new QGroupBox(u"Ссылки"_s, page);
    auto *linkLayout = new QGridLayout(links);
    linkLayout->addWidget(m_hover, 0, 0);
    linkLayout->addWidget(m_hoverColor, 0, 1);
    linkLayout->addWidget(m_underline, 1, 0, 1, 2);

    auto *picture = new QGroupBox(u"Фоновая картинка"_s, page);
    auto *pictureLayout = new QHBoxLayout(picture);
    pictureLayout->addWidget(m_picture, 1);
    pictureLayout->addWidget(pictureButton);
    pictureLayout->addWidget(m_lockPicture);

    auto *media = new QGroupBox(u"Иконка и звук"_s, page);
    auto *mediaLayout = new QGridLayout(media);
    mediaLayout->addWidget(m_icon, 0, 0, 1, 4);
    mediaLayout->addWidget(m_iconPath, 1, 0, 1, 4);
    mediaLayout->addWidget(m_music, 2, 0, 1, 4);
    mediaLayout->addWidget(m_musicPath, 3, 0, 1, 3);
    mediaLayout->addWidget(musicButton, 3, 3);
    mediaLayout->addWidget(playButton, 3, 4);
    mediaLayout->addWidget(stopButton, 3, 5);
    mediaLayout->addWidget(new QLabel(u"Повтор"_s, media), 4, 0);
    mediaLayout->addWidget(m_repeat, 4, 1);
    mediaLayout->addWidget(m_loop, 4, 2, 1, 2);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(links);
    layout->addWidget(picture);
    layout->addWidget(media);
    layout->addStretch();
    return page;
}

QWidget *TFormBody::buttonRow()
{
    auto *row = new QWidget(this);
    auto *insert = new QPushButton(u"Вставить..."_s, row);
    insert->setObjectName(u"BodyInsert"_s);
    auto *menu = new QMenu(insert);
    menu->setObjectName(u"BodyInsertMenu"_s);
    // Adds one named entry to the insert menu and routes its trigger to the given handler.
    auto add = [this, menu](const char *name, const QString &caption, std::function<void()> handler) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, std::move(handler));
    };
    add("InsertPage", u"Вставить страницу в редакторе"_s, [this] { insertKind(BodyPage::WholePage); });
    // Sends the whole page to slot 3 through slotRequested. This path leaves the undo button
    // untouched.
    add("InsertPageSlot3", u"Вставить страницу в слот №3"_s,
        [this] { insertKind(BodyPage::WholePage, true); });
    add("InsertBody", u"Вставить в редактор только тег Body"_s, [this] { insertKind(BodyPage::BodyOnly); });
    add("InsertStyle", u"Вставить в редактор только тег Style"_s,
        [this] { insertKind(BodyPage::StyleOnly); });
    add("InsertIcon", u"Вставить в редактор только тег Link Icon"_s,
        [this] { insertKind(BodyPage::IconOnly); });
    add("InsertSound", u"Вставить в редактор только тег BgSound"_s,
        [this] { insertKind(BodyPage::SoundOnly); });
    // Emits a CRLF line break directly, without going through BodyPage and without enabling undo.
    add("InsertNewLine", u"Перейти в редакторе на новую строку"_s,
        [this] { emit insertRequested(u"\r\n"_s); });
    insert->setMenu(menu);
    insert->setDefault(true);

    m_undo = new QPushButton(u"Отменить вставку"_s, row);
    m_undo->setObjectName(u"BodyUndo"_s);
    m_undo->setEnabled(false);
    // Undo covers one insertion: the button disables itself after use until the next editor
    // insertion.
    connect(m_undo, &QPushButton::clicked, this, [this] {
        emit undoRequested();
        m_undo->setEnabled(false);
    });
    auto *save = new QPushButton(u"Сохранить выбранные свойства как html-шаблон..."_s, row);
    save->setObjectName(u"BodySaveTemplate"_s);
    connect(save, &QPushButton::clicked, this, &TFormBody::saveTemplate);
    auto *close = new QPushButton(u"Закрыть окно"_s, row);
    close->setObjectName(u"BodyClose"_s);
    // Closing rejects the dialog, but done() still stores the options.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(insert);
    layout->addWidget(m_undo);
    layout->addStretch();
    layout->addWidget(save);
    layout->addWidget(close);
    return row;
}

// Copies every field of o into its control while m_showing is set, so connected refreshes stay
// silent.
void TFormBody::show(const BodyOptions &o)
{
    m_showing = true;
    m_saveOptions->setChecked(o.saveOptions);
    m_fullPath->setChecked(o.fullPath);
    m_docType->setChecked(o.docType);
    m_banner->setChecked(o.banner);
    m_title->setText(o.title);
    for (int i = 0; i < 5; ++i) {
        m_colorChecks[i]->setChecked(o.colors[i].on);
        m_colors[i]->setColor(o.colors[i].color);
    }
    // A negative index passes this test and clears the selection. An index at or beyond the number
    // of available themes is skipped, which keeps the current choice.
    if (o.bodyTheme < m_bodyTheme->count())
        m_bodyTheme->setCurrentIndex(o.bodyTheme);
    for (int i = 0; i < 6; ++i)
        m_margins[i]->setValue(o.margins[i]);
    m_noBody->setChecked(o.noBody);
    m_noCopy->setChecked(o.noCopy);
    m_noSelect->setChecked(o.noSelect);
    m_noMenu->setChecked(o.noMenu);
    m_scrollColors->setChecked(o.scrollColors);
    m_scrollDisabled->setChecked(o.scrollDisabled);
    for (int i = 0; i < 8; ++i) {
        m_scrollChecks[i]->setChecked(o.scroll[i].on);
        m_scrollColorsSel[i]->setColor(o.scroll[i].color);
    }
    if (o.scrollTheme < m_scrollTheme->count())
        m_scrollTheme->setCurrentIndex(o.scrollTheme);
    m_scrollLeft->setChecked(o.scrollLeft);
    m_hover->setChecked(o.hover);
    m_hoverColor->setColor(o.hoverColor);
    // Clamps the stored mode into the list. For example, with three modes, 7 becomes 2 and -1
    // becomes 0.
    m_underline->setCurrentIndex(qBound(0, o.underline, m_underline->count() - 1));
    m_picture->setText(o.picture);
    m_lockPicture->setChecked(o.lockPicture);
    m_icon->setChecked(o.icon);
    m_iconPath->setText(o.iconPath);
    m_music->setChecked(o.music);
    m_musicPath->setText(o.musicPath);
    m_repeat->setValue(o.repeat);
    m_loop->setChecked(o.loop);
    m_repeat->setDisabled(o.loop);
    m_showing = false;
}

// Builds a complete snapshot of the dialog from the controls. Every consumer of the dialog's state
// goes through this method.
BodyOptions TFormBody::options() const
{
    BodyOptions o;
    o.saveOptions = m_saveOptions->isChecked();
    o.fullPath = m_fullPath->isChecked();
    o.docType = m_docType->isChecked();
    o.banner = m_banner->isChecked();
    o.title = m_title->text();
    for (int i = 0; i < 5; ++i)
        o.colors[i] = {m_colorChecks[i]->isChecked(), m_colors[i]->color()};
    o.bodyTheme = m_bodyTheme->currentIndex();
    for (int i = 0; i < 6; ++i)
        o.margins[i] = m_margins[i]->value();
    o.noBody = m_noBody->isChecked();
    o.noCopy = m_noCopy->isChecked();
    o.noSelect = m_noSelect->isChecked();
    o.noMenu = m_noMenu->isChecked();
    o.scrollColors = m_scrollColors->isChecked();
    o.scrollDisabled = m_scrollDisabled->isChecked();
    for (int i = 0; i < 8; ++i)
        o.scroll[i] = {m_scrollChecks[i]->isChecked(), m_scrollColorsSel[i]->color()};
    o.scrollTheme = m_scrollTheme->currentIndex();
    o.scrollLeft = m_scrollLeft->isChecked();
    o.hover = m_hover->isChecked();
    o.hoverColor = m_hoverColor->color();
    o.underline = m_underline->currentIndex();
    o.picture = m_picture->text();
    o.lockPicture = m_lockPicture->isChecked();
    o.icon = m_icon->isChecked();
    o.iconPath = m_iconPath->text();
    o.music = m_music->isChecked();
    o.musicPath = m_musicPath->text();
    o.repeat = m_repeat->value();
    o.loop = m_loop->isChecked();
    QAction *chosen = m_docTypes->checkedAction();
    // If no doc type action is checked, the declaration is -1.
    o.declaration = chosen ? chosen->data().toInt() : -1;
    return o;
}

// Regenerates the preview from the current options on each control change.
void TFormBody::refresh()
{
    // Restoring the stored options sets many controls at once; one refresh follows them.
    if (!m_showing)
        m_preview->writeHtml(BodyPage::previewPage(options()));
}

void TFormBody::insertKind(BodyPage::Kind kind, bool toSlot3)
{
    const QString text = BodyPage::build(options(), kind);
    // An empty piece inserts nothing: replacing the selection with it would only delete the
    // author's text, and "Отменить вставку" would then undo an edit the builder never made.
    if (text.isEmpty())
        return;
    // Slot insertions return before undo is enabled, so only editor insertions can be undone here.
    if (toSlot3) {
        emit slotRequested(text);
        return;
    }
    emit insertRequested(text);
    m_undo->setEnabled(true);
}

void TFormBody::chooseDocType(int index)
{
    // QList::value returns a null pointer for an out-of-range index, so an invalid index changes
    // nothing.
    if (QAction *item = m_docTypes->actions().value(index))
        item->setChecked(true);
}

// Sets the eight scroll check boxes under m_showing so the changes cause no refreshes. Callers
// refresh once afterwards.
void TFormBody::setScrollChecks(const std::array<bool, 8> &pattern)
{
    m_showing = true;
    for (int i = 0; i < 8; ++i)
        m_scrollChecks[i]->setChecked(pattern[i]);
    m_showing = false;
}

// Selects the radio button, applies the style's check pattern and then redraws the preview once.
void TFormBody::chooseScrollStyle(BodyPage::ScrollStyle style)
{
    m_scrollStyle->button(style)->setChecked(true);
    setScrollChecks(BodyPage::stylePattern(style));
    refresh();
}

// Loads "<folder>/<name>.cth" under the program folder as Latin-1 text and merges it into the
// current options. If the file cannot be opened, the error is shown and the controls stay
// unchanged.
void TFormBody::readTheme(const QString &folder, const QString &name, bool scroll)
{
    QFile file(QDir(m_programFolder).filePath(folder + u'/' + name + u".cth"_s));
    if (!file.open(QIODevice::ReadOnly)) {
        m_prompter.error(AppStrings::errorCaption(), file.errorString());
        return;
    }
    const BodyPage::Theme theme = BodyPage::readTheme(QString::fromLatin1(file.readAll()));
    BodyOptions o = options();
    if (scroll) {
        BodyPage::applyScrollTheme(o, theme);
        // A scroll theme always switches the style to Full. The check pattern is reset to Full's
        // pattern only when another style was active, so a user's own checks under Full survive.
        const bool wasFull = m_scrollStyle->checkedId() == BodyPage::Full;
        m_scrollStyle->button(BodyPage::Full)->setChecked(true);
        if (!wasFull)
            for (int i = 0; i < 8; ++i)
                o.scroll[i].on = BodyPage::stylePattern(BodyPage::Full)[i];
    } else {
        BodyPage::applyPageTheme(o, theme);
    }
    // Only the merged colours and scroll checks are written back. The page colour check boxes and
    // the other controls keep their state.
    m_showing = true;
    for (int i = 0; i < 5; ++i)
        m_colors[i]->setColor(o.colors[i].color);
    for (int i = 0; i < 8; ++i) {
        m_scrollChecks[i]->setChecked(o.scroll[i].on);
        m_scrollColorsSel[i]->setColor(o.scroll[i].color);
    }
    m_showing = false;
    // A parse error is reported only after whatever the theme did supply has been applied.
    if (!theme.error.isEmpty())
        m_prompter.error(AppStrings::errorCaption(), theme.error);
    refresh();
}

void TFormBody::chooseBodyTheme(int index)
{
    // Keeps the combo box showing the chosen entry. A negative index loads nothing.
    m_bodyTheme->setCurrentIndex(index);
    if (index >= 0)
        readTheme(u"Colors/PThemes"_s, m_bodyTheme->itemText(index), false);
}

void TFormBody::chooseScrollTheme(int index)
{
    m_scrollTheme->setCurrentIndex(index);
    if (index >= 0)
        readTheme(u"Colors/SThemes"_s, m_scrollTheme->itemText(index), true);
}

// Takes the first path from the open dialog; a cancelled dialog gives an empty path and leaves the
// field as it is. With "Полный путь" off, only the file name is entered, but the tooltip always
// shows the full path.
void TFormBody::chooseFile(QLineEdit *field, const QString &title, const QStringList &filters)
{
    FileDialogState state;
    state.title = title;
    state.filters = filters;
    const QString path = m_prompter.openFiles(state).value(0);
    if (path.isEmpty())
        return;
    field->setText(m_fullPath->isChecked() ? QDir::toNativeSeparators(path) : QFileInfo(path).fileName());
    field->setToolTip(QDir::toNativeSeparators(path));
    // The full path of a chosen music file is kept for playback, because the field may hold only
    // the file name.
    if (field == m_musicPath)
        m_musicFile = path;
}

void TFormBody::playMusic()
{
    // The chosen file; a sound typed or restored as a full path is heard as well.
    const QString typed = m_musicPath->text().trimmed();
    // Prefers the file picked in the dialog, then a typed absolute path. Otherwise it passes an
    // empty string to the player.
    m_player->play(!m_musicFile.isEmpty() ? m_musicFile : QDir::isAbsolutePath(typed) ? typed : QString());
}

void TFormBody::stopMusic()
{
    m_player->stop();
}

void TFormBody::saveTemplate()
{
    // A cancelled input returns no value and nothing is saved.
    const std::optional<QString> name =
        m_prompter.input(u"Сохранение шаблона"_s, u"Введите название шаблона (без расширения)"_s, QString());
    if (!name)
        return;
    // The template is written to the Template folder under the program folder. An empty returned
    // string means success.
    const QString error =
        BodyPage::saveTemplate(QDir(m_programFolder).filePath(u"Template"_s), *name, options());
    if (!error.isEmpty()) {
        m_prompter.error(AppStrings::errorCaption(), error);
        return;
    }
    m_prompter.info(AppStrings::programName(),
                    u"Шаблон "_s + *name + u".html сохранен в каталог Template редактора."_s);
}

// Stops any playing music and stores the current options whether the dialog was accepted or
// rejected, then closes it.
void TFormBody::done(int result)
{
    m_player->stop();
    BodyPage::write(m_settings, options());
    QDialog::done(result);
}
