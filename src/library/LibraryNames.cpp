/*
 * Returns the message of the first rule a name breaks, checked in the order below, or an empty
 * string when it breaks none.
 */
#include "LibraryNames.h"

QString LibraryNames::refusal(const QString &name)
{
    if (name.contains(u'/') || name.contains(u'\\'))
        return QStringLiteral("Имя не может содержать символы \"/\" и \"\\\".");
    if (name.contains(QLatin1String("..")))
        return QStringLiteral("Имя не может содержать \"..\".");
    if (name.startsWith(u' ') || name.startsWith(u'\t'))
        return QStringLiteral("Имя не может начинаться с пробела или табуляции.");
    // Catches TAB, CR and LF anywhere in the name, not only at its start.
    for (const QChar c : name)
        if (c.unicode() < 0x20)
            return QStringLiteral("Имя не может содержать управляющие символы.");
    return {};
}
