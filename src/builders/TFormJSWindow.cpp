/*
 * Builds a window.open call from a dialog holding a name, a URL, eight window-feature check boxes,
 * a size and a position. The stored options are read into the widgets at construction and written
 * back from them in done(), on every close. Hovering a feature check box shows its description
 * from the language entries, through the event filter installed on each box and on their group.
 * The feature order in kFeatures, the bool arrays in setOptions and options, and the description
 * numbers must stay in step.
 */
#include "TFormJSWindow.h"

#include "InsertButtons.h"
#include "Prompter.h"
#include "SettingsStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Caption and object name of each feature, in the order of JSWindowOptions and of the language
// entries that describe them.
const std::pair<const char *, const char *> kFeatures[] = {
    {"ToolBar", "JSToolBarCheck"},   {"MenuBar", "JSMenuBarCheck"},       {"StatusBar", "JSStatusBarCheck"},
    {"Directories", "JSDirCheck"},   {"ScrollBars", "JSScrollCheck"},     {"Resizable", "JSResizeCheck"},
    {"Location", "JSLocationCheck"}, {"FullScreen", "JSFullScreenCheck"},
};
// Feature i's description is language entry kFirstDescription + i; for example Resizable, index 5,
// reads entry 4505.
constexpr int kFirstDescription = 4500;

QSpinBox *spin(const char *name, int from, int to)
{
    auto *box = new QSpinBox;
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(from, to);
    return box;
}

} // namespace

TFormJSWindow::TFormJSWindow(SettingsStore &settings, Prompter &prompter, FileDialogState &openDialog,
                             std::function<QString(int)> languageText, QWidget *parent)
    : QDialog(parent), m_settings(settings), m_prompter(prompter), m_openDialog(openDialog),
      m_languageText(std::move(languageText))
{
    setObjectName(QStringLiteral("TFormJSWindow"));
    setWindowTitle(QStringLiteral("JavaScript - Window.Open()"));
    auto *layout = new QVBoxLayout(this);
    // The dialog takes its size from the layout's hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto *form = new QFormLayout;
    m_name = new QLineEdit;
    m_name->setObjectName(QStringLiteral("JSNameText"));
    form->addRow(QStringLiteral("Name"), m_name);
    m_url = new QComboBox;
    m_url->setObjectName(QStringLiteral("JSURLText"));
    m_url->setEditable(true);
    m_url->setInsertPolicy(QComboBox::NoInsert);
    m_url->addItems({QStringLiteral("http://"), QStringLiteral("ftp://"), QStringLiteral("gopher://"),
                     QStringLiteral("https://"), QStringLiteral("news:"), QStringLiteral("telnet:"),
                     QStringLiteral("wais:")});
    m_url->setMinimumWidth(260);
    auto *choose = new QPushButton(QStringLiteral("Выбрать файл..."));
    choose->setObjectName(QStringLiteral("JSChooseFile"));
    choose->setAutoDefault(false);
    connect(choose, &QPushButton::clicked, this, &TFormJSWindow::chooseFile);
    auto *urlRow = new QHBoxLayout;
    urlRow->addWidget(m_url, 1);
    urlRow->addWidget(choose);
    form->addRow(QStringLiteral("URL"), urlRow);
    layout->addLayout(form);

    auto *featureGroup = new QGroupBox(QStringLiteral("Параметры окна"));
    featureGroup->setObjectName(QStringLiteral("JSFeatures"));
    featureGroup->installEventFilter(this);
    auto *grid = new QGridLayout(featureGroup);
    for (int i = 0; i < int(std::size(kFeatures)); ++i) {
        auto *check = new QCheckBox(QString::fromLatin1(kFeatures[i].first));
        check->setObjectName(QString::fromLatin1(kFeatures[i].second));
        check->installEventFilter(this);
        // The eight boxes fill two columns of four, top to bottom; for example Location, index 6,
        // lands at row 2, column 1. The description box takes column 2 across all four rows.
        grid->addWidget(check, i % 4, i / 4);
        m_features << check;
    }
    auto *descriptionBox = new QGroupBox(QStringLiteral("Описание"));
    auto *descriptionLayout = new QVBoxLayout(descriptionBox);
    m_description = new QLabel;
    m_description->setObjectName(QStringLiteral("JSDescription"));
    m_description->setWordWrap(true);
    m_description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_description->setFixedWidth(200);
    // At least four text lines stay visible, so the dialog keeps its height as descriptions
    // change.
    m_description->setMinimumHeight(m_description->fontMetrics().lineSpacing() * 4);
    descriptionLayout->addWidget(m_description);
    grid->addWidget(descriptionBox, 0, 2, 4, 1);
    layout->addWidget(featureGroup);

    auto *sizes = new QHBoxLayout;
    auto *sizeGroup = new QGroupBox(QStringLiteral("Размеры окна"));
    auto *sizeForm = new QFormLayout(sizeGroup);
    m_width = spin("JSWidthText", 100, 3000);
    m_height = spin("JSHeightText", 100, 3000);
    sizeForm->addRow(QStringLiteral("Ширина"), m_width);
    sizeForm->addRow(QStringLiteral("Высота"), m_height);
    sizes->addWidget(sizeGroup);
    auto *placeGroup = new QGroupBox(QStringLiteral("Положение окна"));
    auto *placeForm = new QFormLayout(placeGroup);
    // Top and left accept -1, which the tooltip offers as "not given".
    m_top = spin("JSTopText", -1, 9999);
    m_left = spin("JSLeftText", -1, 9999);
    for (QSpinBox *box : {m_top, m_left})
        box->setToolTip(QStringLiteral("-1 - не указывать"));
    placeForm->addRow(QStringLiteral("Top"), m_top);
    placeForm->addRow(QStringLiteral("Left"), m_left);
    sizes->addWidget(placeGroup);
    layout->addLayout(sizes);

    m_save = new QCheckBox(QStringLiteral("Восстанавливать последнии настройки"));
    m_save->setObjectName(QStringLiteral("JSSaveOptionCheck"));
    layout->addWidget(m_save);

    layout->addWidget(insertButtons(this, QStringLiteral("Отменить")));

    // Stored options are applied only after every widget exists.
    setOptions(JSWindow::read(m_settings));
    m_name->setFocus();
}

void TFormJSWindow::setOptions(const JSWindowOptions &o)
{
    m_name->setText(o.name);
    m_url->setEditText(o.url);
    // The loop runs over m_features, whose eight entries match this array position by position.
    const bool features[] = {o.toolBar,    o.menuBar,   o.statusBar, o.directories,
                             o.scrollBars, o.resizable, o.location,  o.fullScreen};
    for (int i = 0; i < m_features.size(); ++i)
        m_features[i]->setChecked(features[i]);
    m_width->setValue(o.width);
    m_height->setValue(o.height);
    m_top->setValue(o.top);
    m_left->setValue(o.left);
    m_save->setChecked(o.saveOptions);
}

JSWindowOptions TFormJSWindow::options() const
{
    JSWindowOptions o;
    o.name = m_name->text();
    o.url = m_url->currentText();
    // These are pointers into o, in the same order, so the loop below writes each check box's
    // state into its field.
    bool *features[] = {&o.toolBar,    &o.menuBar,   &o.statusBar, &o.directories,
                        &o.scrollBars, &o.resizable, &o.location,  &o.fullScreen};
    for (int i = 0; i < m_features.size(); ++i)
        *features[i] = m_features[i]->isChecked();
    o.width = m_width->value();
    o.height = m_height->value();
    o.top = m_top->value();
    o.left = m_left->value();
    o.saveOptions = m_save->isChecked();
    return o;
}

void TFormJSWindow::chooseFile()
{
    // The shared open dialog is set to single selection and left that way.
    m_openDialog.multiple = false;
    const QString path = m_prompter.openFiles(m_openDialog).value(0);
    if (!path.isEmpty())
        m_url->setEditText(QFileInfo(path).fileName());
}

bool TFormJSWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        // For the group, qobject_cast returns null, indexOf gives -1, and the text is cleared.
        const int index = m_features.indexOf(qobject_cast<QCheckBox *>(watched));
        // Leaving a check box lands on the group, which clears the text.
        m_description->setText(index >= 0 && event->type() == QEvent::Enter && m_languageText
                                   ? m_languageText(kFirstDescription + index)
                                   : QString());
    }
    // Events are passed on, so the check boxes still get their own Enter and Leave handling.
    return QDialog::eventFilter(watched, event);
}

void TFormJSWindow::done(int result)
{
    // accept and reject both end in done, so the options are stored even when the dialog is
    // cancelled.
    JSWindow::write(m_settings, options());
    QDialog::done(result);
}
