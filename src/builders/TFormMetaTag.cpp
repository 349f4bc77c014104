/*
 * A meta-tag builder dialog with three tab pages. Each page turns its inputs into lines in one
 * shared ResultBox: the name and http-equiv groups append single tags, while the wizard and
 * effects pages replace the whole result. The result box's insert and slot requests are re-emitted
 * as this dialog's signals. Tool bar commands clear inputs or the result, or pull keywords from
 * the current document through the documentText callback. The result box must exist before the
 * tool bar is built, because the insert menu comes from it.
 */
#include "TFormMetaTag.h"

#include "AppStrings.h"
#include "Prompter.h"
#include "ResultBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Height is fixed to the given number of text lines plus 12 pixels; with a line spacing of 16, two
// lines give 44 pixels.
QPlainTextEdit *textBox(const QString &name, int lines, QWidget *parent)
{
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setTabChangesFocus(true);
    box->setFixedHeight(box->fontMetrics().lineSpacing() * lines + 12);
    return box;
}

QPushButton *addButton(const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(u"Добавить"_s, parent);
    button->setObjectName(name);
    return button;
}

QString programText()
{
    return AppStrings::programName() + u" v"_s + AppStrings::version();
}

// Uses the year at the time of the call, so each reset of the wizard shows the current year.
QString copyrightText()
{
    return u"Copyright "_s + QString::number(QDate::currentDate().year());
}

} // namespace

TFormMetaTag::TFormMetaTag(Prompter &prompter, std::function<QString()> documentText, QWidget *parent)
    : QDialog(parent), m_prompter(prompter), m_documentText(std::move(documentText))
{
    setObjectName(u"TFormMetaTag"_s);
    setWindowTitle(u"Создание Meta-тегов"_s);
    auto *layout = new QVBoxLayout(this);
    m_result = new ResultBox(this);
    m_result->setObjectName(u"MemoMeta"_s);
    connect(m_result, &ResultBox::insertRequested, this, &TFormMetaTag::insertRequested);
    connect(m_result, &ResultBox::slotRequested, this, &TFormMetaTag::slotRequested);
    // Needs m_result already made, since the tool bar's insert menu is taken from it.
    buildToolBar(layout);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(u"MetaPages"_s);
    // Kept so clearAll and takePageKeywords can tell which page is showing.
    m_tagsPage = buildTagsPage();
    m_wizardPage = buildWizardPage();
    m_pages->addTab(m_tagsPage, u"Meta теги"_s);
    m_pages->addTab(m_wizardPage, u"Мастер Meta тегов"_s);
    m_pages->addTab(buildEffectsPage(), u"Эффекты"_s);
    layout->addWidget(m_pages);

    layout->addWidget(m_result, 1);

    // Enter adds from the wizard or the effects page; the tags page has one button per group, each
    // taking Enter while it has the focus.
    auto followPage = [this] {
        for (auto *button : findChildren<QPushButton *>())
            button->setDefault(
                (button->objectName() == u"AddWizard" || button->objectName() == u"AddEffects") &&
                m_pages->currentWidget()->isAncestorOf(button));
    };
    connect(m_pages, &QTabWidget::currentChanged, this, followPage);
    // Run once by hand, because currentChanged does not fire for the first tab, which is already
    // current.
    followPage();
    m_nameGroup.names->setFocus();
    // The width comes from minimumSizeHint, which includes the minimum width set in buildToolBar,
    // so the dialog opens just wide enough for the tool bar.
    resize(minimumSizeHint().width(), sizeHint().height());
}

void TFormMetaTag::buildToolBar(QVBoxLayout *layout)
{
    auto *bar = new QToolBar(this);
    bar->setObjectName(u"MetaToolBar"_s);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Adds an action with the given caption and object name and returns it, so a caller can change
    // it further.
    auto add = [this, bar](const char *name, const QString &caption, auto handler) {
        QAction *action = bar->addAction(caption, this, handler);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    add("MetaClose", u"Выйти из режима вставки"_s, [this] { reject(); });
    add("MetaClearResult", u"Очистить окно вставки Meta"_s, [this] { clearResult(); });
    add("MetaClearAll", u"Очистить все"_s, [this] { clearAll(); });
    // Disabled when no document callback was given; takePageKeywords also checks the callback
    // itself.
    add("MetaKeywords", u"Получить все ключевые слова страницы"_s, [this] {
        takePageKeywords();
    })->setEnabled(bool(m_documentText));

    m_insertMenu =
        m_result->sendMenu(u"Вставить meta теги в редактор"_s, u"Вставить mete теги в буфер обмена"_s,
                           u"Вставить meta теги в слот №3"_s);
    m_insertMenu->setObjectName(u"MetaInsertMenu"_s);
    auto *insert = new QToolButton(bar);
    insert->setObjectName(u"MetaInsert"_s);
    insert->setText(u"Вставить..."_s);
    insert->setMenu(m_insertMenu);
    // InstantPopup opens the menu on a plain click, because the button has no action of its own.
    insert->setPopupMode(QToolButton::InstantPopup);
    bar->addWidget(insert);
    layout->setMenuBar(bar);
    // Every tool button stays in sight: none hides behind the bar's overflow arrow.
    setMinimumWidth(bar->sizeHint().width() + layout->contentsMargins().left() +
                    layout->contentsMargins().right());
}

QWidget *TFormMetaTag::buildTagsPage()
{
    auto *page = new QWidget;
    auto *row = new QHBoxLayout(page);
    // The group kinds must be set before buildGroup, which fills the name list from
    // MetaTags::names for that kind.
    m_nameGroup.group = MetaTags::Group::Name;
    m_httpGroup.group = MetaTags::Group::HttpEquiv;
    row->addWidget(buildGroup(m_nameGroup, u"1 META NAME"_s, u"NameMeta"_s));
    row->addWidget(buildGroup(m_httpGroup, u"2 META HTTP-EQUIV"_s, u"HttpMeta"_s));
    return page;
}

QWidget *TFormMetaTag::buildGroup(NameGroup &g, const QString &title, const QString &suffix)
{
    auto *box = new QGroupBox(title);
    auto *grid = new QGridLayout(box);
    g.names = new QComboBox(box);
    g.names->setObjectName(u"ComboBox"_s + suffix);
    g.names->addItems(MetaTags::names(g.group));
    g.names->setCurrentIndex(-1);
    g.values = new QComboBox(box);
    g.values->setObjectName(u"ComboBoxValue"_s + suffix);
    g.text = textBox(u"Memo"_s + suffix, 2, box);
    g.help = textBox(u"MemoHelp"_s + suffix, 5, box);
    g.help->setReadOnly(true);
    g.usesList = new QCheckBox(u"Значение из списка"_s, box);
    g.usesText = new QCheckBox(u"Значение из текста"_s, box);
    // These boxes only show which input is in use; useInput checks them, and the user cannot
    // toggle them.
    for (QCheckBox *indicator : {g.usesList, g.usesText})
        indicator->setEnabled(false);
    QPushButton *add = addButton(u"Add"_s + suffix, box);

    auto *nameLabel = new QLabel(u"Имя"_s, box);
    nameLabel->setBuddy(g.names);
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(g.names, 0, 1);
    grid->addWidget(add, 0, 2);
    grid->addWidget(g.usesList, 1, 0);
    grid->addWidget(g.values, 1, 1, 1, 2);
    grid->addWidget(g.usesText, 2, 0, Qt::AlignTop);
    grid->addWidget(g.text, 2, 1, 1, 2);
    grid->addWidget(g.help, 3, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    clearGroup(g);

    // activated fires only on a user choice. The programmatic selections in clearGroup and
    // takePageKeywords therefore do not run chooseName. The captured g is a member of this dialog,
    // so it lives as long as the connection.
    connect(g.names, &QComboBox::activated, this, [this, &g] { chooseName(g); });
    connect(add, &QPushButton::clicked, this, [this, &g] { addTag(g); });
    return box;
}

// Exactly one of the list and the text is enabled after this call. addTag chooses its value source
// from that enabled state.
void TFormMetaTag::useInput(NameGroup &g, bool list)
{
    g.values->setEnabled(list);
    g.text->setEnabled(!list);
    g.usesList->setChecked(list);
    g.usesText->setChecked(!list);
}

void TFormMetaTag::clearGroup(NameGroup &g)
{
    g.names->setCurrentIndex(-1);
    g.values->clear();
    g.text->clear();
    g.help->clear();
    useInput(g, true);
    // No name, no input in use: "Добавить" has nothing to add.
    g.values->setEnabled(false);
}

// MetaTags::input gives the name's value list, the preselected index, a default text, an optional
// question and help lines. A non-empty list makes the list the input; otherwise the text is.
void TFormMetaTag::chooseName(NameGroup &g)
{
    const MetaTags::NameInput in =
        MetaTags::input(g.group, g.names->currentText(), QDate::currentDate().year());
    g.values->clear();
    g.text->clear();
    g.help->clear();
    useInput(g, !in.values.isEmpty());
    g.values->addItems(in.values);
    g.values->setCurrentIndex(in.chosen);
    QString text = in.text;
    // A refresh time asked of the user is turned into tag text by MetaTags::refreshText, whatever
    // the prompt returns.
    if (in.ask == MetaTags::NameInput::Ask::RefreshTime) {
        text = MetaTags::refreshText(
            m_prompter.input(u"Время обновления"_s, u"Введите время обновления в секундах"_s, u"5"_s));
    } else if (in.ask == MetaTags::NameInput::Ask::ExpiryDate) {
        const std::optional<QString> date =
            m_prompter.input(u"Дата устаревания"_s, u"Введите дату по формату dd.mm.yyyy"_s,
                             QDate::currentDate().toString(u"dd.MM.yyyy"_s));
        // Cancelling the date prompt gives "0". An unparsable date shows an error and keeps the
        // text that MetaTags::input supplied.
        if (!date) {
            text = u"0"_s;
        } else if (const std::optional<QString> expiry =
                       MetaTags::expiryText(*date, QTime::currentTime(), QLocale())) {
            text = *expiry;
        } else {
            m_prompter.error(AppStrings::errorCaption(), u'\'' + *date + u"' не является правильной датой"_s);
        }
    }
    g.text->setPlainText(text);
    g.help->setPlainText(in.help.join(u'\n'));
    // Scrolls the help back to its first line after it is replaced.
    g.help->verticalScrollBar()->setValue(0);
}

void TFormMetaTag::addTag(const NameGroup &g)
{
    // Nothing is added when no name is chosen. After clearGroup both inputs are disabled, so
    // neither branch below runs either.
    if (g.names->currentIndex() < 0 && g.names->currentText().isEmpty())
        return;
    if (g.values->isEnabled())
        m_result->appendLines(MetaTags::tag(g.group, g.names->currentText(), g.values->currentText()));
    else if (g.text->isEnabled())
        m_result->appendLines(MetaTags::tag(g.group, g.names->currentText(), g.text->toPlainText()));
}

QWidget *TFormMetaTag::buildWizardPage()
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    auto line = [page](const char *name, const QString &text) {
        auto *edit = new QLineEdit(text, page);
        edit->setObjectName(QLatin1String(name));
        return edit;
    };
    auto list = [page](const char *name, const QStringList &items, bool editable) {
        auto *combo = new QComboBox(page);
        combo->setObjectName(QLatin1String(name));
        combo->setEditable(editable);
        combo->addItems(items);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // Lets the combo boxes shrink to about 12 characters, so long encodings do not widen the
        // form.
        combo->setMinimumContentsLength(12);
        return combo;
    };
    m_author = line("MetaAuthor", QString());
    m_copyright = line("MetaCopyright", copyrightText());
    m_program = line("MetaProgram", programText());
    m_program->setReadOnly(true);
    m_encoding = list("MetaEncoding",
                      {u"text/html; charset=ISO-8859-5"_s, u"text/html; charset=windows-1251"_s,
                       u"text/html; charset=koi8-r"_s},
                      true);
    m_language = list("MetaLanguage", {u"en"_s, u"ru"_s, u"de"_s, u"fr"_s, u"it"_s}, true);
    m_state = line("MetaState", QString());
    m_status = list("MetaStatus", {u"Статический"_s, u"Динамический"_s}, false);
    m_indexing = list("MetaIndexing",
                      {u"Всех страниц разрешена"_s, u"Всех страниц запрещена"_s,
                       u"Одной страницы разрешена"_s, u"Одной страницы запрещена"_s},
                      false);
    m_keywords = textBox(u"MetaKeywords"_s, 3, page);
    m_description = textBox(u"MetaDescription"_s, 2, page);
    m_keywordsCount = new QLabel(page);
    m_keywordsCount->setObjectName(u"MetaKeywordsCount"_s);
    m_descriptionCount = new QLabel(page);
    m_descriptionCount->setObjectName(u"MetaDescriptionCount"_s);
    connect(m_keywords, &QPlainTextEdit::textChanged, this,
            [this] { updateCounter(m_keywords, m_keywordsCount, MetaTags::kKeywordsLimit); });
    connect(m_description, &QPlainTextEdit::textChanged, this,
            [this] { updateCounter(m_description, m_descriptionCount, MetaTags::kDescriptionLimit); });
    // resetWizard empties everything, and the lines below put back the starting values. clearAll
    // calls only resetWizard, so after it these fields stay empty.
    resetWizard();
    m_copyright->setText(copyrightText());
    m_program->setText(programText());
    m_encoding->setCurrentText(u"text/html; charset=windows-1251"_s);
    m_language->setCurrentText(u"ru"_s);
    m_state->setText(u"Document"_s);

    auto *add = addButton(u"AddWizard"_s, page);
    connect(add, &QPushButton::clicked, this, &TFormMetaTag::addWizard);

    auto twoColumns = [page](QWidget *left, const QString &rightLabel, QWidget *right) {
        auto *row = new QHBoxLayout;
        row->addWidget(left, 1);
        auto *label = new QLabel(rightLabel, page);
        label->setBuddy(right);
        row->addWidget(label);
        row->addWidget(right, 1);
        return row;
    };
    auto counted = [](QWidget *box, QLabel *counter) {
        auto *row = new QHBoxLayout;
        row->addWidget(box, 1);
        row->addWidget(counter, 0, Qt::AlignTop);
        return row;
    };
    form->addRow(u"Автор документа"_s, twoColumns(m_author, u"Авторские права"_s, m_copyright));
    form->addRow(u"Программа"_s, twoColumns(m_program, u"Состояние"_s, m_state));
    form->addRow(u"Кодировка"_s, twoColumns(m_encoding, u"Язык документа"_s, m_language));
    form->addRow(u"Статус документа"_s, twoColumns(m_status, u"Индексирование"_s, m_indexing));
    form->addRow(u"Ключевые слова (до 1000 символов)"_s, counted(m_keywords, m_keywordsCount));
    form->addRow(u"Описание документа (до 100 символов)"_s, counted(m_description, m_descriptionCount));
    form->addRow(QString(), add);
    form->setAlignment(add, Qt::AlignRight);
    return page;
}

void TFormMetaTag::resetWizard()
{
    for (QLineEdit *edit : {m_author, m_copyright, m_program, m_state})
        edit->clear();
    m_encoding->setCurrentText(QString());
    m_language->setCurrentText(QString());
    m_status->setCurrentIndex(1);
    m_indexing->setCurrentIndex(0);
    m_keywords->clear();
    m_description->clear();
    updateCounter(m_keywords, m_keywordsCount, MetaTags::kKeywordsLimit);
    updateCounter(m_description, m_descriptionCount, MetaTags::kDescriptionLimit);
}

// Counts characters, line breaks included. A count equal to the limit stays black, and one more
// turns it red; nothing is cut off.
void TFormMetaTag::updateCounter(QPlainTextEdit *box, QLabel *counter, int limit)
{
    const qsizetype count = box->toPlainText().size();
    counter->setText(QString::number(count));
    counter->setStyleSheet(count > limit ? u"color: red"_s : u"color: black"_s);
}

void TFormMetaTag::addWizard()
{
    MetaTags::WizardOptions o;
    o.author = m_author->text();
    o.copyright = m_copyright->text();
    o.program = m_program->text();
    o.encoding = m_encoding->currentText();
    o.language = m_language->currentText();
    o.state = m_state->text();
    // Index 1 is "Динамический". The indexing index, 0 to 3, is passed in the order of its list
    // items.
    o.dynamic = m_status->currentIndex() == 1;
    o.indexing = m_indexing->currentIndex();
    o.description = m_description->toPlainText();
    o.keywords = m_keywords->toPlainText();
    // Replaces the result box's contents, unlike addTag, which appends.
    m_result->clear();
    m_result->appendLines(MetaTags::wizard(o));
}

QWidget *TFormMetaTag::buildEffectsPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *note =
        new QLabel(u"Эффекты доступны только при просмотре в броузере Internet Explorer 5 и выше"_s, page);
    note->setWordWrap(true);
    layout->addWidget(note);
    const QStringList transitions = MetaTags::transitions();
    const char *const names[] = {"SiteEnter", "SiteExit", "PageEnter", "PageExit"};
    const QString captions[] = {u"Вход"_s, u"Выход"_s, u"Открытие"_s, u"Закрытие"_s};
    auto *groups = new QHBoxLayout;
    // Two groups of two rows: i = g * 2 + r maps site to rows 0 and 1 and page to rows 2 and 3,
    // matching the order of names and captions.
    for (int g = 0; g < 2; ++g) {
        auto *box = new QGroupBox(g == 0 ? u"Сайт"_s : u"Страница"_s, page);
        auto *grid = new QGridLayout(box);
        for (int r = 0; r < 2; ++r) {
            const int i = g * 2 + r;
            EffectRow &e = m_effects[i];
            e.on = new QCheckBox(captions[i], box);
            e.on->setObjectName(u"Effect"_s + QLatin1String(names[i]));
            e.delay = new QSpinBox(box);
            e.delay->setObjectName(u"Delay"_s + QLatin1String(names[i]));
            e.delay->setRange(0, 99);
            e.delay->setValue(4);
            e.delay->setToolTip(u"Секунды задержки"_s);
            e.transition = new QComboBox(box);
            e.transition->setObjectName(u"Transition"_s + QLatin1String(names[i]));
            e.transition->addItems(transitions);
            // The last transition in MetaTags' list starts selected.
            e.transition->setCurrentIndex(int(transitions.size()) - 1);
            e.transition->setToolTip(u"Эффект"_s);
            e.transition->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            e.transition->setMinimumContentsLength(24);
            // Copies the row, which holds only pointers, so the lambda does not depend on the loop
            // variable.
            auto follow = [e](bool on) {
                e.delay->setEnabled(on);
                e.transition->setEnabled(on);
            };
            connect(e.on, &QCheckBox::toggled, this, follow);
            // The check boxes start unchecked, so delay and transition start disabled.
            follow(false);
            grid->addWidget(e.on, r, 0);
            grid->addWidget(e.delay, r, 1);
            grid->addWidget(e.transition, r, 2);
        }
        grid->setColumnStretch(2, 1);
        groups->addWidget(box);
    }
    layout->addLayout(groups);
    auto *add = addButton(u"AddEffects"_s, page);
    connect(add, &QPushButton::clicked, this, &TFormMetaTag::addEffects);
    layout->addWidget(add, 0, Qt::AlignRight);
    layout->addStretch();
    return page;
}

void TFormMetaTag::addEffects()
{
    MetaTags::EffectOptions options;
    // Walks the options by index into m_effects. Each delay is clamped to MetaTags::kMaxDelay and
    // written back to its spin box, so the shown value matches what goes into the tags.
    for (size_t i = 0; i < options.size(); ++i) {
        EffectRow &e = m_effects[i];
        e.delay->setValue(qMin(e.delay->value(), MetaTags::kMaxDelay));
        options[i] = {e.on->isChecked(), e.delay->value(), e.transition->currentText()};
    }
    m_result->clear();
    // As with the wizard, the result box is replaced rather than appended to.
    m_result->appendLines(MetaTags::effects(options));
}

QString TFormMetaTag::resultText() const
{
    return m_result->toPlainText();
}

void TFormMetaTag::clearResult()
{
    m_result->clear();
}

void TFormMetaTag::clearAll()
{
    // Only the page in view is reset; the effects page has no reset. The result box is cleared in
    // every case.
    if (m_pages->currentWidget() == m_tagsPage) {
        for (NameGroup *g : {&m_nameGroup, &m_httpGroup})
            clearGroup(*g);
    } else if (m_pages->currentWidget() == m_wizardPage) {
        resetWizard();
    }
    m_result->clear();
}

void TFormMetaTag::takePageKeywords()
{
    if (!m_documentText)
        return;
    // The document text is fetched even on the effects page, where the words are then discarded.
    const QString words = MetaTags::pageKeywords(m_documentText());
    if (m_pages->currentWidget() == m_tagsPage) {
        NameGroup &g = m_nameGroup;
        // Selects "Keywords" without emitting activated, so chooseName does not run and the inputs
        // are set up here instead.
        g.names->setCurrentText(u"Keywords"_s);
        g.values->clear();
        useInput(g, false);
        // Used only for its help lines; the year argument does not affect them here.
        const MetaTags::NameInput keywords = MetaTags::input(g.group, u"Keywords"_s, 0);
        for (const QString &help : keywords.help)
            g.help->appendPlainText(help);
        g.text->appendPlainText(words);
    } else if (m_pages->currentWidget() == m_wizardPage) {
        // On the wizard page the keywords box is replaced, and its counter updates through
        // textChanged.
        m_keywords->setPlainText(words);
    }
}
