/*
 * Sets up the user-help list: entries pair a name with a help file, a double click hands the
 * stored value to EntryLaunch::open, and an extra button merges in the entries listed in the
 * program's UserHelp/integrate.dat.
 */
#include "TFormUserHelp.h"

#include "EntryLaunch.h"

#include <QDir>
#include <QFileInfo>

TFormUserHelp::TFormUserHelp(const QString &path, const QString &programFolder, Prompter &prompter, Texts texts,
                             QWidget *parent)
    : EntryOrganiser(QStringLiteral("TFormUserHelp"), QStringLiteral("Организовать справки пользователя"),
                     EntryListFormat::NamedList, path, prompter, std::move(texts), parent),
      m_programFolder(programFolder)
{
    setNote(QStringLiteral("Двойным кликом мыши на строчке Вы можете запустить справку"));
    setOpenHandler([](const QString &value) { EntryLaunch::open(value); });
    addButton(QStringLiteral("Интегрировать"), QStringLiteral("Integrate"), [this] { integrate(); });
    m_dialog.title = m_texts(4084);
    // Help here is HTML or PDF as often as the older formats.
    m_dialog.filters = {QStringLiteral("Файлы справки (*.chm; *.hlp)|*.chm;*.hlp;*.html;*.htm;*.pdf"),
                        QStringLiteral("Все файлы (*.*)|*")};
}

void TFormUserHelp::add()
{
    const QStringList files = m_prompter.openFiles(m_dialog);
    if (files.isEmpty())
        return;
    // Only the first chosen file is kept, as an absolute path.
    const QString file = QFileInfo(files.first()).absoluteFilePath();
    // The prompt starts from the last name typed; a cancelled prompt leaves that unchanged, and
    // the file is still handed to the model together with the fallback text.
    const std::optional<QString> name = m_prompter.input(m_texts(4081), m_texts(4082), m_lastName);
    if (name)
        m_lastName = *name;
    model().appendNamedOrFallback(name, file, m_texts(4083));
    showModel();
}

void TFormUserHelp::integrate()
{
    const QString folder = QDir(m_programFolder).filePath(QStringLiteral("UserHelp"));
    const QString list = QDir(folder).filePath(QStringLiteral("integrate.dat"));
    QStringList lines;
    // A missing list and an unreadable one give the same message.
    if (!QFileInfo::exists(list) || !EntryListFormat::readFile(list, &lines)) {
        m_prompter.error(m_texts(1), m_texts(4085));
        return;
    }
    // The UserHelp folder is passed along with the lines read from it.
    model().integrate(lines, folder);
    showModel();
}
