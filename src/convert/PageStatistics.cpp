/*
 * Pulls links, addresses, tags and words out of page text for the nine statistics items; run
 * dispatches each item to its function, passing the whole text to the first five and the selection
 * to the rest. walkTags is the shared tag scanner: removeTags keeps what lies between tags and
 * collectTags keeps the tags. links and mailtoAddresses flatten the collected tags by dropping
 * control characters, quotes and the attribute noise and by lower-casing, then eachTagValue takes
 * the value after a prefix. emailAddresses scans plain text around each at sign, domainCountry
 * looks up the host's last label in CountryCodes, and oneLine and words clean up whitespace.
 */
#include "PageStatistics.h"

#include "CountryCodes.h"
#include "TextRules.h"

#include <vector>

namespace {

// Attributes that would otherwise stick to link targets once quotes are gone.
const QStringList &attributeNoise()
{
    // These are removed as plain substrings once quotes are gone, so target="_blank" becomes
    // target=_blank and disappears wherever it occurs, even inside a link target.
    static const QStringList list = {
        QStringLiteral("\r"),             QStringLiteral("\n"),             QStringLiteral("target=_new"),
        QStringLiteral("target=new"),     QStringLiteral("target=_blank"),  QStringLiteral("target=blank"),
        QStringLiteral("target=_parent"), QStringLiteral("target=parent"),  QStringLiteral("target=_self"),
        QStringLiteral("target=self"),    QStringLiteral("target=_top"),    QStringLiteral("target=top"),
        QStringLiteral("class=_copyright"), QStringLiteral("class=copyright"), QStringLiteral("class=_top"),
        QStringLiteral("class=top"),      QStringLiteral("class=_linkint"), QStringLiteral("class=linkint"),
        QStringLiteral("class=_submenu"), QStringLiteral("class=submenu"),
    };
    return list;
}

// Every code unit up to U+001F is dropped, CR, LF and TAB among them; U+007F and above stay.
QString removeControl(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (c.unicode() > 0x1F)
            out.append(c);
    return out;
}

QString removeNoise(QString text)
{
    for (const QString &s : attributeNoise())
        text.remove(s);
    return text;
}

// Each tag runs from a "<" to the first ">" after it; calls visit(textBefore, tag) in order and
// returns the text after the last tag, which includes any "<" left without its ">".
template<typename Visit>
QString walkTags(const QString &text, Visit visit)
{
    qsizetype from = 0;
    while (true) {
        // The '>' search starts after the '<', and a tag ends at the first '>', so an inner '<'
        // stays part of the tag. For "a<b<c>d", visit gets ("a", "<b<c>") and the function returns
        // "d".
        const qsizetype lt = text.indexOf(u'<', from);
        const qsizetype gt = lt < 0 ? -1 : text.indexOf(u'>', lt + 1);
        if (gt < 0)
            return text.mid(from);
        visit(QStringView(text).sliced(from, lt - from), QStringView(text).sliced(lt, gt + 1 - lt));
        from = gt + 1;
    }
}

// Value after prefix in each "prefix...>" tag of a collected-tags string, in order.
template<typename Take>
void eachTagValue(const QString &tags, const QString &prefix, Take take)
{
    qsizetype from = 0;
    while (true) {
        const qsizetype at = tags.indexOf(prefix, from);
        if (at < 0)
            return;
        const qsizetype start = at + prefix.size();
        // A prefix with no '>' after it takes the rest of the string. from then moves past the
        // end, so the next indexOf returns -1 and the walk stops.
        qsizetype gt = tags.indexOf(u'>', start);
        if (gt < 0)
            gt = tags.size();
        take(tags.mid(start, gt - start));
        from = gt + 1;
    }
}

// Only ASCII letters, digits and "-._@" count, so an address stops at Cyrillic letters, commas and
// spaces.
bool isAddressChar(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'-' || u == u'.' || u == u'@' || u == u'_' || (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z')
        || (u >= u'A' && u <= u'Z');
}

QString joined(const QStringList &lines)
{
    return lines.join(u'\n');
}

} // namespace

namespace PageStatistics {

const std::array<ItemInfo, 9> &items()
{
    static const std::array<ItemInfo, 9> list = {{
        {StatN1, "StatN1", QStringLiteral("Выделения HTML текста всех ссылок"), false},
        {StatN2, "StatN2", QStringLiteral("Выделения из HTML строки всех E-Mail <a href=\"mailto: \">"), false},
        {StatN5, "StatN5", QStringLiteral("Выделения из строки всех E-Mail name@site.ru"), false},
        {StatN3, "StatN3", QStringLiteral("Удаление всех <тегов>"), false},
        {StatN4, "StatN4", QStringLiteral("Выделение всех <тегов>"), false},
        {StatN6, "StatN6", QStringLiteral("Определение ccTLD доменa названия страны (зоны)"), true},
        {StatN7, "StatN7", QStringLiteral("Весь текст в одну строку"), true},
        {StatN8, "StatN8", QStringLiteral("Выделить все слова и разделить символом запятая"), true},
        {StatN9, "StatN9", QStringLiteral("Выделить все слова и разделить символом пробел"), true},
    }};
    return list;
}

QString run(Item item, const QString &text, const QString &selection)
{
    switch (item) {
    case StatN1: return joined(links(text));
    case StatN2: return joined(mailtoAddresses(text));
    case StatN5: return joined(emailAddresses(text));
    case StatN3: return removeTags(text);
    case StatN4: return collectTags(text);
    case StatN6: return domainCountry(selection);
    case StatN7: return oneLine(selection);
    case StatN8: return words(selection, u',');
    case StatN9: return words(selection, u' ');
    }
    // Reached only for a value outside the enum; it gives an empty result.
    return {};
}

QString removeTags(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // What walkTags returns, the text after the last tag and any unclosed '<' with it, is appended
    // last.
    out += walkTags(text, [&](QStringView before, QStringView) { out += before; });
    return out;
}

QString collectTags(const QString &text)
{
    QString out;
    walkTags(text, [&](QStringView, QStringView tag) { out += tag; });
    return out;
}

QStringList links(const QString &text)
{
    QString tags = removeControl(collectTags(text));
    // Quotes go before matching, so href="x" and href=x both reach the "<a href=" prefix with the
    // same value.
    tags.remove(u'"');
    tags = TextRules::reduceBlanks(removeNoise(tags.toLower()));
    QStringList out;
    eachTagValue(tags, QStringLiteral("<a href="), [&](const QString &value) {
        // A target starting with #, &, +, ?, @ or a backslash is skipped entirely; an empty value
        // is still kept.
        if (!value.isEmpty() && QStringView(u"#&+?@\\").contains(value.at(0)))
            return;
        QString target = value.trimmed();
        const qsizetype hash = target.indexOf(u'#');
        const qsizetype blank = target.indexOf(u' ');
        // The target is cut at whichever of '#' and space comes first: "page.html#top" gives
        // "page.html".
        const qsizetype cut = hash < 0 ? blank : blank < 0 ? hash : qMin(hash, blank);
        if (cut >= 0)
            target.truncate(cut);
        // The tags were lower-cased, so "JavaScript:" and "MAILTO:" are dropped as well.
        if (!target.startsWith(QLatin1String("javascript:")) && !target.startsWith(QLatin1String("mailto:")))
            out.append(target);
    });
    return out;
}

QStringList mailtoAddresses(const QString &text)
{
    QString tags = removeControl(collectTags(text).toLower());
    tags.remove(u'"');
    tags = removeNoise(tags);
    tags.remove(u' ');
    QStringList out;
    eachTagValue(tags, QStringLiteral("<ahref=mailto:"), [&](const QString &address) { out.append(address); });
    return out;
}

QStringList emailAddresses(const QString &text)
{
    // Each at sign in turn; the ones before it count as deleted, so the text on their two sides
    // joins up when the walk to the left passes them. Only 255 characters from a candidate's
    // start are looked at, which also bounds the walk.
    constexpr qsizetype window = 255;
    // The nearest position at or before i that is not an at sign, so runs of them cost one step.
    std::vector<qsizetype> notAt(size_t(text.size()));
    // Example: for "a@@b", notAt is [0, 0, 0, 3], so a walk left from either at sign lands on 'a'
    // in one step.
    for (qsizetype i = 0; i < text.size(); ++i)
        notAt[size_t(i)] = text.at(i) != u'@' ? i : i > 0 ? notAt[size_t(i - 1)] : -1;
    QStringList out;
    for (qsizetype at = text.indexOf(u'@'); at >= 0; at = text.indexOf(u'@', at + 1)) {
        QString left;
        // The walk left starts at the nearest character before this at sign that is not '@', hops
        // over earlier at signs the same way, and stops at a non-address character or once 255
        // characters are taken.
        for (qsizetype i = at > 0 ? notAt[size_t(at - 1)] : -1;
             i >= 0 && isAddressChar(text.at(i)) && left.size() < window; i = i > 0 ? notAt[size_t(i - 1)] : -1)
            left.prepend(text.at(i));
        // room is what is left of the 255-character window: with the 4-letter "ivan" it is 250, so
        // the right part takes at most 250 characters. A left part of 254 or more leaves no room
        // and is skipped.
        const qsizetype room = window - left.size() - 1;
        if (left.isEmpty() || room < 1)
            continue;
        qsizetype end = at + 1;
        while (end < text.size() && end - at - 1 < room && isAddressChar(text.at(end)))
            ++end;
        const QString right = text.mid(at + 1, end - at - 1);
        if (!right.isEmpty() && right.left(right.size() - 1).contains(u'.'))
            out.append(left + u'@' + right);
    }
    return out;
}

QString domainCountry(const QString &selection)
{
    QString host = selection.left(255);
    if (host.startsWith(QLatin1String("http://")))
        host.remove(0, 7);
    const qsizetype slash = host.indexOf(u'/');
    if (slash >= 0)
        host.truncate(slash);
    const qsizetype dot = host.lastIndexOf(u'.');
    const QString extension = dot < 0 ? QString() : host.mid(dot + 1);
    // An extension holding ':' or '\' is not looked up, so "site.ru:8080" gives the not-found
    // sentence.
    const auto country = dot < 0 || extension.contains(u'\\') || extension.contains(u':')
        ? std::nullopt
        : CountryCodes::find(extension);
    if (!country)
        return QStringLiteral("В выделенном участке не найден домен принадлежащий какой-либо стране!");
    return QStringLiteral("Домен - ") + QLatin1String(country->code) + QStringLiteral(" Страна - ")
        + QString::fromUtf8(country->name);
}

QString oneLine(const QString &selection)
{
    return TextRules::reduceBlanks(TextRules::removeChars(selection, u"\n\r\t"));
}

QString words(const QString &selection, QChar separator)
{
    static const std::array<std::pair<QString, QString>, 9> entities = {{
        {QStringLiteral("&nbsp;"), QStringLiteral(" ")},
        {QStringLiteral("&amp;"), QStringLiteral("&")},
        {QStringLiteral("&lt;"), QStringLiteral("<")},
        {QStringLiteral("&gt;"), QStringLiteral(">")},
        {QStringLiteral("&quot;"), QStringLiteral("\"")},
        {QStringLiteral("%20"), QStringLiteral(" ")},
        {QStringLiteral("%5B"), QStringLiteral("[")},
        {QStringLiteral("%5D"), QStringLiteral("]")},
        {QStringLiteral("%26"), QStringLiteral("&")},
    }};
    QString text = removeTags(selection);
    for (const auto &[from, to] : entities)
        text.replace(from, to);
    // The editor keeps a line break as one LF; it separates words just as the CR of a CR LF does.
    text.replace(u'\r', u' ').replace(u'\n', u' ');
    text = TextRules::reduceBlanks(TextRules::removeChars(text, u"\t"));
    // Commas are deleted rather than treated as breaks, so "a,b" becomes the single word "ab".
    text.remove(u',');
    QStringList kept;
    // Pieces of one or two characters, and the empty pieces from leading or trailing blanks, are
    // dropped: "в дом на" keeps only "дом".
    for (const QString &piece : text.split(u' '))
        if (piece.size() > 2)
            kept.append(piece);
    return kept.join(separator);
}

} // namespace PageStatistics
