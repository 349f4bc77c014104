/*
 * Edits the eight release settings and stores them, with the same cycle of reading on open and
 * writing on close as the line tool. The constructor loads what readOptions returns, options()
 * reads the controls back, and done() writes them through writeOptions however the dialog closes.
 * storedValues lists keys and fields once for both directions. Folder and file choices go through
 * the shared Prompter; file choices also use the program's shared open-file dialog state, and the
 * help button calls whatever function the caller passed in.
 */
#include "TReliseForm.h"

#include "InterfaceLanguages.h"
#include "Prompter.h"
#include "SettingKeys.h"
#include "SettingsStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The stored values, in the order they are read.
template <typename Io>
void storedValues(Io &io, Relise::Options &o)
{
    io(Keys::PathRelise, o.PathRelise);
    io(Keys::DelSymRelise, o.DelSymRelise);
    io(Keys::OnCodeRelise, o.OnCodeRelise);
    io(Keys::CodeRelise, o.CodeRelise);
    io(Keys::OnHeaderRelise, o.OnHeaderRelise);
    io(Keys::OnFooterRelise, o.OnFooterRelise);
    io(Keys::HeaderRelise, o.HeaderRelise);
    io(Keys::FooterRelise, o.FooterRelise);
}

} // namespace

TReliseForm::TReliseForm(SettingsStore &settings, Prompter &prompter, FileDialogState &openDialog,
                         std::function<void(QWidget *)> help, QWidget *parent)
    : QDialog(parent), m_settings(settings), m_prompter(prompter), m_openDialog(openDialog)
{
    setObjectName(QStringLiteral("TReliseForm"));
    setWindowTitle(QStringLiteral("Релиз проекта"));
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    layout->addWidget(new QLabel(QStringLiteral("Путь к каталогу релиза")));
    auto *pathRow = new QHBoxLayout;
    m_path = new QLineEdit;
    m_path->setObjectName(QStringLiteral("PathRelise"));
    m_path->setMinimumWidth(320);
    auto *choosePath = new QPushButton(QStringLiteral("Выбрать каталог для сохранения релиза"));
    choosePath->setObjectName(QStringLiteral("ChoosePathRelise"));
    pathRow->addWidget(m_path);
    pathRow->addWidget(choosePath);
    layout->addLayout(pathRow);

    auto *group = new QGroupBox(QStringLiteral("При сохранении релиза необходимо выполнять "));
    auto *grid = new QGridLayout(group);
    m_delSym = new QCheckBox(QStringLiteral("Убирать все символы перевода каретки и табуляции"));
    m_delSym->setObjectName(QStringLiteral("DelSymRelise"));
    grid->addWidget(m_delSym, 0, 0, 1, 3);
    m_onCode = new QCheckBox(QStringLiteral("Кодировка"));
    m_onCode->setObjectName(QStringLiteral("OnCodeRelise"));
    m_code = new QComboBox;
    m_code->setObjectName(QStringLiteral("CodeRelise"));
    m_code->addItems({QStringLiteral("KOI8R"), QStringLiteral("DOS"), QStringLiteral("ISO"), QStringLiteral("Translite")});
    grid->addWidget(m_onCode, 1, 0);
    grid->addWidget(m_code, 1, 1);
    // Builds one header or footer row: a check box, a path field and a button that opens a file
    // into that field. box and edit are references to the member pointers, so the members
    // themselves are set here.
    auto fileRow = [&](int row, const QString &check, const char *checkName, QCheckBox *&box, QLineEdit *&edit,
                       const char *editName, const QString &button) {
        box = new QCheckBox(check);
        box->setObjectName(QString::fromLatin1(checkName));
        edit = new QLineEdit;
        edit->setObjectName(QString::fromLatin1(editName));
        auto *choose = new QPushButton(button);
        grid->addWidget(box, row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(choose, row, 2);
        // The click handler captures the line edit pointer itself, so each button fills its own
        // row's field.
        QLineEdit *target = edit;
        connect(choose, &QPushButton::clicked, this, [this, target] { chooseFile(target); });
    };
    fileRow(2, QStringLiteral("Шапка"), "OnHeaderRelise", m_onHeader, m_header, "HeaderRelise",
            QStringLiteral("Выбрать шапку..."));
    fileRow(3, QStringLiteral("Подпись"), "OnFooterRelise", m_onFooter, m_footer, "FooterRelise",
            QStringLiteral("Выбрать подпись..."));
    layout->addWidget(group);

    auto *buttons = new QHBoxLayout;
    auto *helpButton = new QPushButton(QStringLiteral("Справка"));
    auto *close = new QPushButton(QStringLiteral("Закрыть"));
    close->setObjectName(QStringLiteral("CloseRelise"));
    close->setDefault(true);
    buttons->addWidget(helpButton);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(choosePath, &QPushButton::clicked, this, &TReliseForm::chooseFolder);
    // The encoding list can be used only while its check box is ticked.
    connect(m_onCode, &QCheckBox::toggled, m_code, &QComboBox::setEnabled);
    // An empty help function leaves the button without effect.
    connect(helpButton, &QPushButton::clicked, this, [this, help] {
        if (help)
            help(this);
    });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    Relise::Options stored;
    // complete is false when any value failed to read, and the encoding index is then not trusted.
    const bool complete = readOptions(m_settings, stored);
    m_path->setText(stored.PathRelise);
    m_delSym->setChecked(stored.DelSymRelise);
    m_onCode->setChecked(stored.OnCodeRelise);
    // Falls back to the first encoding unless every value was read and the index lies in 0 to
    // count()-1, e.g. a stored 7 with four entries gives 0.
    m_code->setCurrentIndex(complete && stored.CodeRelise >= 0 && stored.CodeRelise < m_code->count() ? stored.CodeRelise : 0);
    // Needed as well as the toggled connection: setChecked emits toggled only when the state
    // changes, so a stored false on a fresh, unchecked box would leave the list enabled.
    m_code->setEnabled(stored.OnCodeRelise);
    m_onHeader->setChecked(stored.OnHeaderRelise);
    m_onFooter->setChecked(stored.OnFooterRelise);
    m_header->setText(stored.HeaderRelise);
    m_footer->setText(stored.FooterRelise);
}

bool TReliseForm::readOptions(const SettingsStore &settings, Relise::Options &options)
{
    SettingsReader reader(settings);
    storedValues(reader, options);
    // True only when the reader reports no failure over all eight values.
    return reader.ok();
}

void TReliseForm::writeOptions(SettingsStore &settings, const Relise::Options &options)
{
    SettingsWriter writer(settings);
    // storedValues takes its options by non-const reference, so the writer works on a copy.
    Relise::Options written = options;
    storedValues(writer, written);
}

Relise::Options TReliseForm::options() const
{
    Relise::Options o;
    o.PathRelise = m_path->text();
    o.DelSymRelise = m_delSym->isChecked();
    o.OnCodeRelise = m_onCode->isChecked();
    o.CodeRelise = m_code->currentIndex();
    o.OnHeaderRelise = m_onHeader->isChecked();
    o.OnFooterRelise = m_onFooter->isChecked();
    o.HeaderRelise = m_header->text();
    o.FooterRelise = m_footer->text();
    return o;
}

void TReliseForm::done(int result)
{
    // Runs for the Close button and for any other way the window ends, so changes are kept without
    // a separate save step.
    writeOptions(m_settings, options());
    QDialog::done(result);
}

void TReliseForm::chooseFolder()
{
    QString folder = m_prompter.folder(InterfaceLanguages::instance().text(3100, QStringLiteral("Выбрать каталог для сохранения релиза")), m_path->text());
    // An empty result means the choice was cancelled, and the field keeps its text.
    if (folder.isEmpty())
        return;
    // The release file name is this text directly followed by the document's name, so the folder
    // ends with a separator. Its letters stay as chosen: these file systems tell cases apart.
    folder = QDir::toNativeSeparators(folder);
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    m_path->setText(folder);
}

void TReliseForm::chooseFile(QLineEdit *edit)
{
    // The dialog state is shared with other callers that may have asked for several files, so
    // single choice is set before each use.
    m_openDialog.multiple = false;
    const QStringList chosen = m_prompter.openFiles(m_openDialog);
    // Only the first chosen path is taken; a cancelled dialog changes nothing.
    if (!chosen.isEmpty())
        edit->setText(chosen.first());
}
