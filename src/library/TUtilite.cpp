/*
 * Sets up the utilities window on EntryOrganiser as a named list whose entries start their program
 * on a double click, and lets the user add a program chosen in a file dialog under a typed name.
 */
#include "TUtilite.h"

#include "EntryLaunch.h"

#include <QFileInfo>

TUtilite::TUtilite(const QString &path, Prompter &prompter, Texts texts, QWidget *parent)
    : EntryOrganiser(QStringLiteral("TUtilite"), QStringLiteral("Организовать утилиты"), EntryListFormat::NamedList,
                     path, prompter, std::move(texts), parent)
{
    setNote(QStringLiteral("Двойным кликом мыши на строчке Вы можете запустить программу"));
    setOpenHandler([this](const QString &value) { EntryLaunch::openChecked(value, m_prompter, m_texts); });
    m_dialog.title = m_texts(4063);
    // Programs here carry no extension; the Windows pattern stays offered for files brought over.
    m_dialog.filters = {QStringLiteral("Все файлы (*.*)|*"),
                        QStringLiteral("Исполняемые файлы (*.exe; *.com)|*.exe;*.com")};
}

void TUtilite::add()
{
    const QStringList files = m_prompter.openFiles(m_dialog);
    if (files.isEmpty())
        return;
    // Only the first of the chosen files is used, and it is stored as an absolute path.
    const QString program = QFileInfo(files.first()).absoluteFilePath();
    const std::optional<QString> name = m_prompter.input(m_texts(4060), m_texts(4061), m_lastName);
    // A cancelled prompt keeps the previous name for the next add, but the entry is still appended
    // below, with text 4062 passed as the fallback.
    if (name)
        m_lastName = *name;
    model().appendNamedOrFallback(name, program, m_texts(4062));
    showModel();
}
