/*
 * Adds the documents returned by a supplied chooser to the favourites list as absolute paths.
 */
#include "TFavorit.h"

#include <QFileInfo>

TFavorit::TFavorit(const QString &path, Prompter &prompter, Texts texts, std::function<QStringList()> chooseDocuments,
                   QWidget *parent)
    : EntryOrganiser(QStringLiteral("TFavorit"), QStringLiteral("Организовать избранное"), EntryListFormat::PathList,
                     path, prompter, std::move(texts), parent),
      m_choose(std::move(chooseDocuments))
{
}

void TFavorit::add()
{
    // An empty chooser counts as choosing nothing; the list is redrawn only when at least one path
    // was added.
    const QStringList files = m_choose ? m_choose() : QStringList();
    for (const QString &file : files)
        model().append(QFileInfo(file).absoluteFilePath());
    if (!files.isEmpty())
        showModel();
}
