#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The "Статистика по странице" drop-down: links, addresses, tags and words pulled out of a page.
// A "<" with no ">" after it is not a tag: the text from it on is kept as text and never collected.
namespace PageStatistics {

// The items in drop-down order.
enum Item { StatN1, StatN2, StatN5, StatN3, StatN4, StatN6, StatN7, StatN8, StatN9 };

struct ItemInfo
{
    Item item;
    const char *name;
    QString caption;
    bool onSelection; // works on the selection, so it is enabled only while there is one
};

// Names, captions and inputs of the nine items, for building the drop-down.
const std::array<ItemInfo, 9> &items();

// The text the item writes into the page's box: whole text for the first five, selection after.
QString run(Item item, const QString &text, const QString &selection);

// `StatN3`: the text with every tag deleted.
QString removeTags(const QString &text);

// `StatN4`: every tag in document order, concatenated.
QString collectTags(const QString &text);

// `StatN1`: link targets, without in-page anchors, scripts and mailto links.
QStringList links(const QString &text);

// `StatN2`: the addresses of mailto links (a subject after the address stays with it).
QStringList mailtoAddresses(const QString &text);

// `StatN5`: e-mail addresses found anywhere in plain text, duplicates included.
QStringList emailAddresses(const QString &text);

// `StatN6`: the country of the domain in a selected address, or the not-found sentence.
QString domainCountry(const QString &selection);

// `StatN7`: line breaks and TABs removed, blank runs squeezed.
QString oneLine(const QString &selection);

// `StatN8`, `StatN9`: the words of three characters or more, joined by separator.
QString words(const QString &selection, QChar separator);

} // namespace PageStatistics
