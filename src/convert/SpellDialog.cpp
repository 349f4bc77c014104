/*
 * Builds the spelling dialog around a SpellWalk. The walk finds each misspelt word, and
 * showCurrent() fills in the context line, the suggestion list and the replacement field for it.
 * Each button tells the walk what to do and then calls advance(), which shows the next word or
 * closes the dialog with accept(). The constructor moves to the first word itself, so hasWords()
 * is known as soon as the dialog exists.
 */
#include "SpellDialog.h"

#include "Prompter.h"
#include "Speller.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The line around a word, the word in bold, so the user sees what the word stands for.
QString contextHtml(const QString &text, qsizetype start, qsizetype length)
{
    // Example: for a word at position 100 in a line that begins at 10, the context starts at 40,
    // which is 60 characters before the word. The right side is cut the same way, at the line's
    // end or 60 characters past the word, whichever comes first.
    constexpr qsizetype reach = 60;
    qsizetype from = text.lastIndexOf(u'\n', start - 1) + 1;
    from = std::max(from, start - reach);
    qsizetype to = text.indexOf(u'\n', start + length);
    if (to < 0)
        to = text.size();
    to = std::min(to, start + length + reach);
    // Each of the three pieces is escaped on its own, so any markup in the text shows literally
    // and only the <b> pair is treated as rich text.
    return text.mid(from, start - from).toHtmlEscaped() + QStringLiteral("<b>") +
           text.mid(start, length).toHtmlEscaped() + QStringLiteral("</b>") +
           text.mid(start + length, to - start - length).toHtmlEscaped();
}

} // namespace

// The walk's checker captures speller by reference, so the Speller must outlive the dialog.
SpellDialog::SpellDialog(Speller &speller, Prompter &prompter, const QString &text, QWidget *parent)
    : QDialog(parent), m_speller(speller), m_prompter(prompter),
      m_walk(text, [&speller](const QString &word) { return speller.check(word); })
{
    setWindowTitle(QStringLiteral("Орфография"));
    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Нет в словаре:")), 0, 0);
    m_context = new QLabel;
    m_context->setObjectName(QStringLiteral("SpellContext"));
    m_context->setTextFormat(Qt::RichText);
    m_context->setWordWrap(true);
    m_context->setMinimumWidth(360);
    m_context->setFrameShape(QFrame::StyledPanel);
    grid->addWidget(m_context, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Заменить на:")), 2, 0);
    m_replacement = new QLineEdit;
    m_replacement->setObjectName(QStringLiteral("SpellReplacement"));
    grid->addWidget(m_replacement, 3, 0);
    grid->addWidget(new QLabel(QStringLiteral("Варианты:")), 4, 0);
    m_suggestions = new QListWidget;
    m_suggestions->setObjectName(QStringLiteral("SpellSuggestions"));
    grid->addWidget(m_suggestions, 5, 0);

    auto *buttons = new QVBoxLayout;
    // autoDefault is off on every button, so Enter presses only the default button, Заменить.
    auto button = [&](const char *caption, const char *name) {
        auto *b = new QPushButton(QString::fromUtf8(caption));
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    m_replace = button("Заменить", "SpellReplace");
    m_replaceAll = button("Заменить все", "SpellReplaceAll");
    QPushButton *skip = button("Пропустить", "SpellSkip");
    QPushButton *skipAll = button("Пропустить все", "SpellSkipAll");
    QPushButton *add = button("Добавить в словарь", "SpellAdd");
    buttons->addStretch();
    QPushButton *close = button("Закрыть", "SpellClose");
    // The button column spans the six rows of the left column.
    grid->addLayout(buttons, 0, 1, 6, 1);
    m_replace->setDefault(true);

    // Picking a suggestion copies it into the field, and double-clicking one also applies it.
    connect(m_suggestions, &QListWidget::currentTextChanged, m_replacement, &QLineEdit::setText);
    connect(m_suggestions, &QListWidget::itemDoubleClicked, m_replace, &QPushButton::click);
    // An empty field disables both replace buttons, so a word is never replaced by nothing.
    connect(m_replacement, &QLineEdit::textChanged, this, [this](const QString &t) {
        m_replace->setEnabled(!t.isEmpty());
        m_replaceAll->setEnabled(!t.isEmpty());
    });
    connect(m_replace, &QPushButton::clicked, this, [this] {
        m_walk.replace(m_replacement->text());
        advance();
    });
    connect(m_replaceAll, &QPushButton::clicked, this, [this] {
        m_walk.replaceAll(m_replacement->text());
        advance();
    });
    connect(skip, &QPushButton::clicked, this, &SpellDialog::advance);
    connect(skipAll, &QPushButton::clicked, this, [this] {
        m_walk.skipAll();
        advance();
    });
    // When the personal file cannot be written, the speller still accepts the word for this
    // session. skipAll then lets its later occurrences pass in this walk as well.
    connect(add, &QPushButton::clicked, this, [this] {
        if (!m_speller.addToPersonal(m_walk.current().text))
            m_prompter.message(Prompter::Icon::Warning, windowTitle(),
                                 QStringLiteral("Не удалось записать личный словарь. Слово принято до конца работы программы."),
                               Prompter::Ok);
        m_walk.skipAll();
        advance();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    // When there is no misspelt word, nothing is shown and current() keeps start -1.
    if (m_walk.next())
        showCurrent();
}

void SpellDialog::showCurrent()
{
    const SpellWalk::Word &word = m_walk.current();
    m_context->setText(contextHtml(m_walk.text(), word.start, word.text.size()));
    m_suggestions->clear();
    m_suggestions->addItems(m_speller.suggest(word.text));
    // Without suggestions, the field starts with the word itself; replacing the word with that
    // unchanged text leaves changed() false.
    m_replacement->setText(m_suggestions->count() > 0 ? m_suggestions->item(0)->text() : word.text);
    // Selecting row 0 also fires currentTextChanged, which writes the same text into the field
    // again.
    if (m_suggestions->count() > 0)
        m_suggestions->setCurrentRow(0);
    m_replacement->setFocus();
}

void SpellDialog::advance()
{
    // Calling accept() after the last word ends the dialog the same way Закрыть does, so the
    // corrections stay readable through correctedText().
    if (m_walk.next())
        showCurrent();
    else
        accept();
}
