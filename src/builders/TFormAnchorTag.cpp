/*
 * The "Вставка ссылки" dialog: it edits AnchorOptions in a fixed-size form and turns them into
 * markup through Anchor::build. setOptions and options() move values between the widgets and the
 * struct. applyKind, applyProtocol and applyCipher enable or disable the widgets for the chosen
 * kind, protocol and cipher. The constructor loads the stored options, sets the widget states and
 * only then connects the handlers. done() writes the options back on every close.
 */
#include "TFormAnchorTag.h"

#include "InsertButtons.h"
#include "Prompter.h"
#include "SettingsStore.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QStackedWidget>
#include <QVBoxLayout>

TFormAnchorTag::TFormAnchorTag(SettingsStore &settings, Prompter &prompter, FileDialogState &openDialog,
                               QWidget *parent)
    : QDialog(parent), m_settings(settings), m_prompter(prompter), m_openDialog(openDialog)
{
    setObjectName(QStringLiteral("TFormAnchorTag"));
    setWindowTitle(QStringLiteral("Вставка ссылки"));
    auto *layout = new QVBoxLayout(this);
    // A fixed size constraint sizes the dialog to its content and keeps the author from resizing
    // it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto *top = new QHBoxLayout;
    layout->addLayout(top);

    // Left: the link kind and the sample.
    auto *left = new QVBoxLayout;
    top->addLayout(left);
    m_kindGroup = new QGroupBox(QStringLiteral("Вид ссылки"));
    m_kindGroup->setObjectName(QStringLiteral("RadioGroupTypeLink"));
    auto *kindLayout = new QVBoxLayout(m_kindGroup);
    m_link = new QRadioButton(QStringLiteral("Ссылка"));
    m_link->setObjectName(QStringLiteral("RadioLink"));
    m_button = new QRadioButton(QStringLiteral("Кнопка"));
    m_button->setObjectName(QStringLiteral("RadioButton"));
    kindLayout->addWidget(m_link);
    kindLayout->addWidget(m_button);
    left->addWidget(m_kindGroup);
    auto *sampleGroup = new QGroupBox(QStringLiteral("Пример"));
    auto *sampleLayout = new QVBoxLayout(sampleGroup);
    m_sample = new QStackedWidget;
    auto *linkSample = new QLabel(QStringLiteral("<a href=\"#\">Ссылка</a>"));
    linkSample->setAlignment(Qt::AlignCenter);
    // The sample link ignores clicks and selection; it only shows what the chosen kind looks like.
    linkSample->setTextInteractionFlags(Qt::NoTextInteraction);
    auto *buttonSample = new QPushButton(QStringLiteral("Кнопка"));
    buttonSample->setFocusPolicy(Qt::NoFocus);
    buttonSample->setAutoDefault(false);
    m_sample->addWidget(linkSample);
    m_sample->addWidget(buttonSample);
    // Both sample pages share the height of the button plus a margin, so switching between link
    // and button does not resize the dialog.
    m_sample->setFixedHeight(buttonSample->sizeHint().height() + 4);
    sampleLayout->addWidget(m_sample);
    m_description = new QLabel;
    m_description->setObjectName(QStringLiteral("ProtocolDescription"));
    m_description->setAlignment(Qt::AlignCenter);
    m_description->setWordWrap(true);
    // The description wraps inside a fixed width, so a long protocol text grows the label downward
    // instead of widening the left column.
    m_description->setFixedWidth(150);
    sampleLayout->addWidget(m_description);
    left->addWidget(sampleGroup);
    left->addStretch();

    // Right: the fields.
    auto *grid = new QGridLayout;
    top->addLayout(grid);
    int row = 0;
    // Without an extra widget the field spans columns 1 and 2. The label is returned so callers
    // can add both label and field to m_linkOnly.
    auto addRow = [&](const QString &caption, QWidget *field, QWidget *extra = nullptr) {
        auto *label = new QLabel(caption);
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1, 1, extra ? 1 : 2);
        if (extra)
            grid->addWidget(extra, row, 2);
        ++row;
        return label;
    };
    m_protocol = new QComboBox;
    m_protocol->setObjectName(QStringLiteral("ComboBoxAnchorProtocol"));
    m_protocol->addItems(Anchor::protocols());
    addRow(QStringLiteral("Протокол"), m_protocol);
    m_address = lineEdit("EditAnchorAdress");
    m_address->setMinimumWidth(240);
    auto *choose = new QPushButton(QStringLiteral("Выбрать файл для ссылки..."));
    choose->setObjectName(QStringLiteral("ChooseFileButton"));
    // setAutoDefault(false) keeps these helper buttons from taking the Enter key from the dialog's
    // own buttons when they have focus.
    choose->setAutoDefault(false);
    connect(choose, &QPushButton::clicked, this, &TFormAnchorTag::chooseFile);
    addRow(QStringLiteral("URL"), m_address, choose);
    m_text = lineEdit("EditAnchorText");
    auto *fromAddress = new QPushButton(QStringLiteral("Взять текст из адреса"));
    fromAddress->setObjectName(QStringLiteral("TextFromAddressButton"));
    fromAddress->setAutoDefault(false);
    connect(fromAddress, &QPushButton::clicked, this, [this] { m_text->setText(m_address->text()); });
    addRow(QStringLiteral("Текст"), m_text, fromAddress);
    m_target = new QComboBox;
    m_target->setObjectName(QStringLiteral("ComboBoxAnchorTarget"));
    m_target->setEditable(true);
    // NoInsert keeps a typed target out of the item list; that is what lets options() tell a
    // chosen item from typed text.
    m_target->setInsertPolicy(QComboBox::NoInsert);
    m_target->addItems(Anchor::targets());
    // Target, Name, Title, Access Key and Tab Index are collected, labels and fields alike, so
    // applyKind can enable or disable them together.
    m_linkOnly << addRow(QStringLiteral("Target"), m_target) << m_target;
    m_name = lineEdit("EditAnchorName");
    m_linkOnly << addRow(QStringLiteral("Name"), m_name) << m_name;
    m_title = lineEdit("EditAnchorTitle");
    m_linkOnly << addRow(QStringLiteral("Title"), m_title) << m_title;
    m_status = lineEdit("EditAnchorStatus");
    // The status row is kept apart from m_linkOnly: it stays available for mailto, where its label
    // reads "Subject".
    m_statusLabel = addRow(QStringLiteral("Статусбар"), m_status);
    m_accessKey = lineEdit("EditAnchorAK");
    // Typing more than one character keeps the first.
    m_accessKey->setMaxLength(1);
    m_accessKey->setMaximumWidth(40);
    m_linkOnly << addRow(QStringLiteral("Access Key"), m_accessKey) << m_accessKey;
    m_tabIndex = lineEdit("EditAnchorTI");
    m_tabIndex->setMaximumWidth(80);
    m_linkOnly << addRow(QStringLiteral("Tab Index"), m_tabIndex) << m_tabIndex;

    m_cipherGroup = new QGroupBox(QStringLiteral("Шифрование почтовой ссылки"));
    auto *cipherLayout = new QGridLayout(m_cipherGroup);
    m_ciphers = new QButtonGroup(this);
    const char *const ciphers[] = {"Без шифрования", "Коды символов", "JavaScript 1",
                                   "JavaSctript 2 (подмена)"};
    for (int i = 0; i < 4; ++i) {
        auto *radio = new QRadioButton(QString::fromUtf8(ciphers[i]));
        radio->setObjectName(QStringLiteral("RadioButtonCipher%1").arg(i + 1));
        m_ciphers->addButton(radio, i);
        // The button ids 0 … 3 are the cipher values stored in AnchorOptions; i / 2 and i % 2
        // place the buttons in a 2 × 2 grid, and the decoy address sits on row 2 below them.
        cipherLayout->addWidget(radio, i / 2, i % 2);
    }
    m_falseLabel = new QLabel(QStringLiteral("Адрес для отображения"));
    m_falseAddress = lineEdit("FalseAdressEdit");
    m_falseLabel->setBuddy(m_falseAddress);
    cipherLayout->addWidget(m_falseLabel, 2, 0);
    cipherLayout->addWidget(m_falseAddress, 2, 1);
    layout->addWidget(m_cipherGroup);

    m_save = new QCheckBox(QStringLiteral("Восстанавливать последнии настройки"));
    m_save->setObjectName(QStringLiteral("CheckBoxSaveOpt"));
    layout->addWidget(m_save);
    layout->addWidget(insertButtons(this, QStringLiteral("Отмена")));

    // The handlers are connected only after the options are loaded, so setOptions fires none of
    // them. The three apply calls then set the initial enabled states by hand.
    setOptions(Anchor::read(m_settings));
    applyKind();
    applyProtocol();
    applyCipher();
    connect(m_link, &QRadioButton::toggled, this, &TFormAnchorTag::applyKind);
    connect(m_protocol, &QComboBox::currentIndexChanged, this, &TFormAnchorTag::applyProtocol);
    connect(m_ciphers, &QButtonGroup::idToggled, this, &TFormAnchorTag::applyCipher);
    m_address->setFocus();
}

QLineEdit *TFormAnchorTag::lineEdit(const char *name)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

void TFormAnchorTag::setOptions(const AnchorOptions &o)
{
    (o.kind == AnchorOptions::Button ? m_button : m_link)->setChecked(true);
    m_protocol->setCurrentIndex(o.protocol);
    m_address->setText(o.address);
    // An index outside the list clears the selection, and the edit text is set afterwards, so a
    // typed target still shows.
    if (o.targetIndex >= 0 && o.targetIndex < m_target->count())
        m_target->setCurrentIndex(o.targetIndex);
    else
        m_target->setCurrentIndex(-1);
    m_target->setEditText(o.target);
    m_accessKey->setText(o.accessKey);
    m_tabIndex->setText(o.tabIndex);
    m_name->setText(o.name);
    m_title->setText(o.title);
    m_text->setText(o.text);
    m_status->setText(o.status);
    // A stored cipher with no matching button falls back to the plain option, so exactly one
    // cipher is always checked.
    if (QAbstractButton *cipher = m_ciphers->button(o.cipher))
        cipher->setChecked(true);
    else
        m_ciphers->button(AnchorOptions::Plain)->setChecked(true);
    m_falseAddress->setText(o.falseAddress);
    m_save->setChecked(o.saveOptions);
}

AnchorOptions TFormAnchorTag::options() const
{
    AnchorOptions o;
    o.kind = m_button->isChecked() ? AnchorOptions::Button : AnchorOptions::Link;
    o.protocol = m_protocol->currentIndex();
    o.address = m_address->text();
    o.target = m_target->currentText();
    // Only a chosen item is kept; a typed value is not.
    o.targetIndex = m_target->findText(o.target, Qt::MatchExactly);
    o.accessKey = m_accessKey->text();
    o.tabIndex = m_tabIndex->text();
    o.name = m_name->text();
    o.title = m_title->text();
    o.text = m_text->text();
    o.status = m_status->text();
    // checkedId() is -1 when no cipher is checked; that case is stored as 0.
    o.cipher = std::max(m_ciphers->checkedId(), 0);
    o.falseAddress = m_falseAddress->text();
    o.saveOptions = m_save->isChecked();
    return o;
}

QString TFormAnchorTag::text() const
{
    // options() is read once, so the draw and the build work from the same snapshot of the fields.
    const AnchorOptions o = options();
    return Anchor::build(o, Anchor::draw(o, *QRandomGenerator::global()));
}

void TFormAnchorTag::applyKind()
{
    const bool link = m_link->isChecked();
    m_sample->setCurrentIndex(link ? 0 : 1);
    const bool mail = m_protocol->currentText() == QLatin1String("mailto:");
    // The link-only fields need both a link and a protocol other than mailto.
    for (QWidget *w : m_linkOnly)
        w->setEnabled(link && !mail);
    m_status->setEnabled(link);
    m_statusLabel->setEnabled(link);
}

void TFormAnchorTag::applyProtocol()
{
    // With nothing chosen the dialog stays in link state.
    m_description->setText(Anchor::protocolDescription(m_protocol->currentIndex()));
    const bool mail = m_protocol->currentText() == QLatin1String("mailto:");
    for (QAbstractButton *cipher : m_ciphers->buttons())
        cipher->setEnabled(mail);
    m_statusLabel->setText(mail ? QStringLiteral("Subject") : QStringLiteral("Статусбар"));
    m_falseLabel->setEnabled(mail);
    // Forcing the link kind toggles m_link only when the button kind was checked, so applyKind is
    // also called below in case it was already a link.
    if (mail)
        m_link->setChecked(true);
    m_kindGroup->setEnabled(!mail);
    applyKind();
    applyCipher();
}

void TFormAnchorTag::applyCipher()
{
    // The display address is editable only while the decoy cipher is the checked one.
    m_falseAddress->setEnabled(m_ciphers->checkedId() == AnchorOptions::DecoyScript);
}

void TFormAnchorTag::chooseFile()
{
    // The flag is set on the shared dialog state, so the change stays in it after this call.
    m_openDialog.multiple = false;
    const QString path = m_prompter.openFiles(m_openDialog).value(0);
    // A cancelled dialog returns no path, and the address then stays as it was; otherwise only the
    // file name goes in, without its folder.
    if (!path.isEmpty())
        m_address->setText(QFileInfo(path).fileName());
}

void TFormAnchorTag::done(int result)
{
    // The options are written on every close, Cancel included, before the dialog closes.
    Anchor::write(m_settings, options());
    QDialog::done(result);
}
