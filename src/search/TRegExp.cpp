/*
 * Ties the entry organiser to RegExp.dat as a named list and supplies the adding step.
 */
#include "TRegExp.h"

#include "RegExpLibrary.h"

TRegExp::TRegExp(const QString &path, Prompter &prompter, Texts texts, QWidget *parent)
    : EntryOrganiser(QStringLiteral("TRegExp"), QStringLiteral("Организовать регулярные выражения"),
                     EntryListFormat::NamedList, path, prompter, std::move(texts), parent)
{
}

void TRegExp::add()
{
    // The view is redrawn only when addTemplate returns true.
    if (RegExpLibrary::addTemplate(model(), m_prompter, m_texts))
        showModel();
}
