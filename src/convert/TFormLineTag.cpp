/*
 * Lets the user set the line-tagging options, keeps them in SettingsStore between runs and hands
 * them back as TagLine::Options. The constructor builds the controls, then reads the stored
 * options and loads them into the controls. options() reads the controls back, and done() writes
 * them on every close, accepted or not. Reading and writing share one list, storedValues, run with
 * a SettingsReader or a SettingsWriter, so both walk the keys in the same order.
 */
#include "TFormLineTag.h"

#include "SettingKeys.h"
#include "SettingsStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The stored values, in the order they are read.
template <typename Io>
void storedValues(Io &io, TagLine::Options &o)
{
    // Keys and fields pair up here, so a new setting needs one line that serves both reading and
    // writing.
    io(Keys::NumLinePr, o.NumLinePr);
    io(Keys::TrimLinePr, o.TrimLinePr);
    io(Keys::EmptyLinePr, o.EmptyLinePr);
    io(Keys::StartLinePr, o.StartLinePr);
    io(Keys::BeginLinePr, o.BeginLinePr);
    io(Keys::EndLinePr, o.EndLinePr);
}

} // namespace

TFormLineTag::TFormLineTag(SettingsStore &settings, QWidget *parent) : QDialog(parent), m_settings(settings)
{
    setObjectName(QStringLiteral("TFormLineTag"));
    setWindowTitle(QStringLiteral("Обработка строк тегами"));
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto *group = new QGroupBox(QStringLiteral("Обработка строк"));
    auto *form = new QFormLayout(group);
    // Editable with NoInsert: the user may type any tag, which currentText() then returns, but
    // typed text is never added to the list.
    auto combo = [](const char *name, std::initializer_list<const char *> choices) {
        auto *c = new QComboBox;
        c->setObjectName(QString::fromLatin1(name));
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        for (const char *choice : choices)
            c->addItem(QString::fromUtf8(choice));
        c->setMinimumWidth(160);
        return c;
    };
    m_begin = combo("BeginLinePr", {"<b>", "<br>", "<center>", "<i>", "<li>", "<p>", "<td>", "<th>", "<tr>", ">>"});
    m_end = combo("EndLinePr", {"</b>", "<br>", "</center>", "</i>", "</li>", "</p>", "<p>", "</td>", "</th>", "</tr>"});
    form->addRow(QStringLiteral("Вставить в начало строки "), m_begin);
    form->addRow(QStringLiteral("Вставить в конец строки"), m_end);
    auto *note = new QLabel(QStringLiteral(
        "Если необходимо встроить тег только в начале или только в конце строки, то второе поле должно быть пустое. "
        "Если выбрана нумерация строк, то в поле начала строки нужно ввести символ разделения нумерации."));
    note->setWordWrap(true);
    note->setMaximumWidth(360);
    form->addRow(note);
    layout->addWidget(group);

    m_number = new QCheckBox(QStringLiteral("Пронумеровать строки"));
    m_number->setObjectName(QStringLiteral("NumLinePr"));
    m_start = new QSpinBox;
    m_start->setObjectName(QStringLiteral("StartLinePr"));
    // The spin box accepts 1 to 10000; a stored value outside that range is clamped by setValue
    // below.
    m_start->setRange(1, 10000);
    auto *numberRow = new QHBoxLayout;
    numberRow->addWidget(m_number);
    numberRow->addStretch();
    numberRow->addWidget(new QLabel(QStringLiteral("Начинать с")));
    numberRow->addWidget(m_start);
    layout->addLayout(numberRow);
    m_trim = new QCheckBox(QStringLiteral("Обрезать концевые пробелы "));
    m_trim->setObjectName(QStringLiteral("TrimLinePr"));
    m_skipEmpty = new QCheckBox(QStringLiteral("Пропускать пустые строки"));
    m_skipEmpty->setObjectName(QStringLiteral("EmptyLinePr"));
    layout->addWidget(m_trim);
    layout->addWidget(m_skipEmpty);

    auto *buttons = new QHBoxLayout;
    auto *run = new QPushButton(QStringLiteral("Обработать"));
    run->setObjectName(QStringLiteral("RunLineTag"));
    run->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Отменить"));
    buttons->addStretch();
    buttons->addWidget(run);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(run, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    TagLine::Options stored;
    // stored starts from TagLine::Options defaults, so any value that is not read keeps its
    // default.
    readOptions(m_settings, stored);
    m_number->setChecked(stored.NumLinePr);
    m_trim->setChecked(stored.TrimLinePr);
    m_skipEmpty->setChecked(stored.EmptyLinePr);
    bool whole = false;
    // StartLinePr is stored as text; anything that does not parse as a whole number after trimming
    // starts the count at 1, e.g. " 5 " gives 5 and "x" gives 1.
    const int start = stored.StartLinePr.trimmed().toInt(&whole);
    m_start->setValue(whole ? start : 1);
    // setEditText rather than setCurrentIndex, so a stored tag that is not in the list still shows
    // as typed.
    m_begin->setEditText(stored.BeginLinePr);
    m_end->setEditText(stored.EndLinePr);
}

void TFormLineTag::readOptions(const SettingsStore &settings, TagLine::Options &options)
{
    SettingsReader reader(settings);
    storedValues(reader, options);
}

void TFormLineTag::writeOptions(SettingsStore &settings, const TagLine::Options &options)
{
    SettingsWriter writer(settings);
    // storedValues takes its options by non-const reference, so the writer is given a copy.
    TagLine::Options written = options;
    storedValues(writer, written);
}

TagLine::Options TFormLineTag::options() const
{
    TagLine::Options o;
    o.NumLinePr = m_number->isChecked();
    o.TrimLinePr = m_trim->isChecked();
    o.EmptyLinePr = m_skipEmpty->isChecked();
    // The count goes back to text, the form in which StartLinePr is stored and later parsed by
    // TagLine::process.
    o.StartLinePr = QString::number(m_start->value());
    o.BeginLinePr = m_begin->currentText();
    o.EndLinePr = m_end->currentText();
    return o;
}

void TFormLineTag::done(int result)
{
    // Accept and reject both pass through done, so the settings are written even when the user
    // cancels.
    writeOptions(m_settings, options());
    QDialog::done(result);
}
