/*
 * Lets the user pick a folder, stores it in the fast-folder list in the form folderLine gives, and
 * redraws the list.
 */
#include "TFastFolder.h"

#include "Prompter.h"

#include <QDir>

TFastFolder::TFastFolder(const QString &path, Prompter &prompter, Texts texts, QWidget *parent)
    : EntryOrganiser(QStringLiteral("TFastFolder"), QStringLiteral("Организовать быстрые папки"),
                     EntryListFormat::PathList, path, prompter, std::move(texts), parent)
{
}

QString TFastFolder::folderLine(const QString &folder)
{
    // cleanPath resolves dot segments and drops a trailing separator, so "/home/u/docs/./" becomes
    // "/home/u/docs" and then "/home/u/docs/"; the root "/" already ends with one and gets no
    // second.
    QString line = QDir::cleanPath(folder);
    if (!line.endsWith(u'/'))
        line += u'/';
    return line;
}

void TFastFolder::add()
{
    const QString folder = m_prompter.folder(m_texts(3200), QDir::homePath());
    if (folder.isEmpty())
        return;
    model().append(folderLine(folder));
    showModel();
}
