/*
 * Implements the program's dialogs with Qt widgets: message boxes, text input, and file, folder
 * and colour choosers. Prompter's button flags are combined into an int bitmask and translated to
 * and from QMessageBox buttons through one table. Where asked, a "no more messages" choice is
 * added as a button of its own. File dialogs read their title, filters, folder and file name from
 * a FileDialogState and write back the filter, folder and file chosen, so the next dialog opens
 * where the last one ended.
 */
#include "Prompter.h"

#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

namespace {

QMessageBox::Icon toQt(Prompter::Icon icon)
{
    switch (icon) {
    case Prompter::Icon::Information:
        return QMessageBox::Information;
    case Prompter::Icon::Warning:
        return QMessageBox::Warning;
    case Prompter::Icon::Error:
        return QMessageBox::Critical;
    case Prompter::Icon::Question:
        return QMessageBox::Question;
    case Prompter::Icon::None:
        break;
    }
    // None, and any value not listed, give a box without an icon.
    return QMessageBox::NoIcon;
}

// Used both ways: to add the asked-for buttons, and to map the button that closed the box back to
// Prompter's value.
const std::pair<Prompter::Button, QMessageBox::StandardButton> kButtons[] = {
    {Prompter::Yes, QMessageBox::Yes},       {Prompter::No, QMessageBox::No},
    {Prompter::NoToAll, QMessageBox::NoToAll}, {Prompter::YesToAll, QMessageBox::YesToAll},
    {Prompter::Ok, QMessageBox::Ok},         {Prompter::Cancel, QMessageBox::Cancel},
};

// "Description|*.a;*.b" into what QFileDialog understands; the description is shown as it stands.
QStringList qtFilters(const QStringList &filters)
{
    QStringList out;
    for (const QString &f : filters) {
        // E.g. "Pages|*.htm;*.html" becomes "Pages (*.htm *.html)"; an entry without "|" gets
        // empty parentheses.
        const QString description = f.section(u'|', 0, 0);
        QString patterns = f.section(u'|', 1);
        patterns.replace(u';', u' ');
        out << description + QStringLiteral(" (") + patterns + u')';
    }
    return out;
}

void prepare(QFileDialog &dialog, FileDialogState &state)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setWindowTitle(state.title);
    const QStringList filters = qtFilters(state.filters);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // A stored filter index that is out of range falls back to the first filter.
        dialog.selectNameFilter(filters.value(state.selectedFilter, filters.first()));
    }
    if (!state.folder.isEmpty())
        dialog.setDirectory(state.folder);
    // Only the file name part is preselected; the folder comes from state.folder.
    if (!state.fileName.isEmpty())
        dialog.selectFile(QFileInfo(state.fileName).fileName());
    dialog.setDefaultSuffix(state.defaultSuffix);
}

void remember(const QFileDialog &dialog, FileDialogState &state, const QStringList &chosen)
{
    // indexOf gives -1 for an unknown filter, and that is stored as 0. Folder and file name change
    // only when something was chosen, so a cancelled dialog keeps them.
    state.selectedFilter = std::max<int>(0, qtFilters(state.filters).indexOf(dialog.selectedNameFilter()));
    if (!chosen.isEmpty()) {
        state.folder = QFileInfo(chosen.first()).absolutePath();
        state.fileName = chosen.first();
    }
}

QString noMoreText()
{
    return QStringLiteral("Не показывать больше сообщений этой страницы");
}

} // namespace

QString QtPrompter::displayText(const QString &text)
{
    QString out = text;
    // CRLF is replaced first; handling a lone CR first would turn each CRLF into two line breaks.
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(u'\r', u'\n');
    return out;
}

Prompter::Button QtPrompter::message(Icon icon, const QString &caption, const QString &text, int buttons)
{
    QMessageBox box(toQt(icon), caption, displayText(text), QMessageBox::NoButton, m_parent);
    for (const auto &[ours, qt] : kButtons)
        if (buttons & ours)
            box.addButton(qt);
    // Escape never means "no more": it answers as closing the box does.
    QPushButton *noMore = nullptr;
    if (buttons & NoMoreMessages)
        noMore = box.addButton(noMoreText(), QMessageBox::ActionRole);
    // Cancel takes Escape when it is offered; otherwise, if the extra button is present, Ok takes
    // it.
    if (buttons & Cancel)
        box.setEscapeButton(QMessageBox::Cancel);
    else if (noMore && (buttons & Ok))
        box.setEscapeButton(QMessageBox::Ok);
    const auto chosen = QMessageBox::StandardButton(box.exec());
    // The extra button has no standard value, so it is recognised by the clicked button rather
    // than by exec's result.
    if (noMore && box.clickedButton() == noMore)
        return NoMoreMessages;
    for (const auto &[ours, qt] : kButtons)
        if (qt == chosen)
            return ours;
    // A result outside the table falls back to Cancel if offered, else to No if offered, else to
    // Ok.
    if (buttons & Cancel)
        return Cancel;
    return (buttons & No) ? No : Ok;
}

std::optional<QString> QtPrompter::input(const QString &caption, const QString &prompt, const QString &initial)
{
    bool ok = false;
    const QString text = QInputDialog::getText(m_parent, caption, displayText(prompt), QLineEdit::Normal, initial, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

std::optional<QString> QtPrompter::input(const QString &caption, const QString &prompt, const QString &initial,
                                         int moreButtons, Button *pressed)
{
    *pressed = Cancel;
    // *pressed is always set: Ok or Cancel on this path; Cancel, NoMoreMessages or Ok on the
    // custom dialog below.
    if (!(moreButtons & NoMoreMessages)) {
        std::optional<QString> answer = input(caption, prompt, initial);
        *pressed = answer ? Ok : Cancel;
        return answer;
    }
    // The standard input box takes no buttons of our own.
    QDialog dialog(m_parent);
    dialog.setWindowTitle(caption);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(displayText(prompt)));
    auto *edit = new QLineEdit(initial);
    layout->addWidget(edit);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton *noMore = buttons->addButton(noMoreText(), QDialogButtonBox::ResetRole);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Pressing it rejects the dialog, so the call returns no text with *pressed set to
    // NoMoreMessages.
    QObject::connect(noMore, &QPushButton::clicked, &dialog, [&dialog, pressed] {
        *pressed = NoMoreMessages;
        dialog.reject();
    });
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    *pressed = Ok;
    return edit->text();
}

QStringList QtPrompter::openFiles(FileDialogState &state)
{
    QFileDialog dialog(m_parent);
    prepare(dialog, state);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(state.multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    const QStringList chosen = dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
    remember(dialog, state, chosen);
    return chosen;
}

QString QtPrompter::saveFile(FileDialogState &state)
{
    QFileDialog dialog(m_parent);
    prepare(dialog, state);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList chosen = dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
    remember(dialog, state, chosen);
    // An empty string when the dialog was cancelled.
    return chosen.value(0);
}

QString QtPrompter::folder(const QString &caption, const QString &start)
{
    // Returns an empty string when the user cancels.
    return QFileDialog::getExistingDirectory(m_parent, caption, start, QFileDialog::DontUseNativeDialog);
}

std::optional<QColor> QtPrompter::color(const QColor &initial)
{
    QColorDialog dialog(initial, m_parent);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // Cancelling gives nullopt rather than the initial colour.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedColor();
}
