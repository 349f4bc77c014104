/*
 * Compiles semicolon-separated wildcard masks into case-insensitive regular expressions, and holds
 * the fixed filter lists of the file and picture panels, with lookups that fall back to an
 * all-files mask.
 */
#include "WildcardMask.h"

using namespace Qt::StringLiterals;

WildcardMask::WildcardMask(const QString &mask) : m_text(mask)
{
    // Blank and whitespace-only parts are dropped; "*.htm*; *.asp" gives two patterns.
    for (const QString &part : mask.split(u';', Qt::SkipEmptyParts)) {
        const QString pattern = part.trimmed();
        if (pattern.isEmpty())
            continue;
        // These two set a flag instead of a pattern, so a name without a dot also passes.
        if (pattern == "*.*"_L1 || pattern == "*"_L1) {
            m_all = true;
            continue;
        }
        m_patterns << QRegularExpression(
            QRegularExpression::wildcardToRegularExpression(pattern),
            QRegularExpression::CaseInsensitiveOption);
    }
}

bool WildcardMask::matches(const QString &fileName) const
{
    // An empty mask holds no pattern and no flag, so it matches no name.
    if (m_all)
        return true;
    for (const QRegularExpression &re : m_patterns) {
        if (re.match(fileName).hasMatch())
            return true;
    }
    return false;
}

namespace FileFilters {

const QList<FileFilter> &files()
{
    static const QList<FileFilter> list = {
        {u"HTML документы (*.htm*)"_s, u"*.htm*"_s},
        {u"Таблицы стилей (*.css)"_s, u"*.css"_s},
        {u"Скрипты (*.js; *.vbs)"_s, u"*.js;*.vbs"_s},
        {u"Файлы Php (*.php)"_s, u"*.php*"_s},
        {u"Web документы (*.*htm*;*.asp;*.inc;*.css;*.js;*.vbs;*.php)"_s,
         u"*.*htm*;*.asp;*.inc;*.css;*.js;*.vbs;*.php*"_s},
        {u"Текстовые документы (*.txt)"_s, u"*.txt"_s},
        {u"Другие текстовые документы (*.ini;*.diz;*.me;*.log)"_s, u"*.ini;*.diz;*.me;*.log"_s},
        {u"Специальные документы (*.tidy;*.dat;*.jsl;*.grd;*.tag)"_s, u"*.tidy;*.dat;*.jsl;*.grd;*.tag"_s},
        {u"Все документы (*.*)"_s, u"*.*"_s},
    };
    return list;
}

const QList<FileFilter> &pictures()
{
    static const QList<FileFilter> list = {
        {u"Все документы (*.*)"_s, u"*.*"_s},
        {u"Gif (*.gif)"_s, u"*.gif"_s},
        // The caption names *.jpg*, but the listing takes every "*.jp*" so that .jpeg files show too.
        {u"Jpeg (*.jpg*)"_s, u"*.jp*"_s},
        {u"Bmp (*.bmp)"_s, u"*.bmp"_s},
        {u"Ico (*.ico)"_s, u"*.ico"_s},
    };
    return list;
}

QString fileMask(int index)
{
    // An index out of range, negative included, gives the last entry, "*.*".
    return files().value(index, files().last()).mask;
}

QString pictureMask(int index)
{
    // Here the fallback is the first entry, which is the all-documents mask in this list.
    return pictures().value(index, pictures().first()).mask;
}

} // namespace FileFilters
