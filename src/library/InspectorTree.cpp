/*
 * Maps inspector list numbers to captions and file paths, finds tag nodes, locates a tag's help
 * page and works out the text to insert for a node. These are free functions that keep no state of
 * their own. The list index ties listCaptions and kListFiles together by position.
 */
#include "InspectorTree.h"

#include <QDir>
#include <QFileInfo>

namespace InspectorTree {

namespace {

// Same order as listCaptions: index 0 is HTML with html.dat, and index 5 is ASP with asp.dat.
const char *const kListFiles[] = {"html.dat", "javascript.dat", "vbscript.dat", "php.dat", "css.dat", "asp.dat"};

} // namespace

QStringList listCaptions()
{
    return {QStringLiteral("HTML"), QStringLiteral("JavaScript"), QStringLiteral("VBScript"),
            QStringLiteral("Php"),  QStringLiteral("Css"),        QStringLiteral("ASP")};
}

QString listFileName(int index)
{
    if (index < 0 || index >= int(std::size(kListFiles)))
        return {};
    return QString::fromLatin1(kListFiles[index]);
}

QString languageFolder(const QString &programFolder, const QString &languageName)
{
    const QString inspector = QDir(programFolder).filePath(QStringLiteral("Inspector"));
    // An empty language name gives the Inspector folder itself.
    return languageName.isEmpty() ? inspector : QDir(inspector).filePath(languageName);
}

QString listPath(const QString &languageFolder, int index)
{
    const QString name = listFileName(index);
    return name.isEmpty() ? QString() : QDir(languageFolder).filePath(name);
}

QString lookupKey(const QString &text)
{
    QString key = text;
    // Only A to Z are lowered, so the key does not depend on the locale: "TABLE" gives "<table>".
    for (QChar &c : key)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return u'<' + key + u'>';
}

qsizetype find(const QList<IndentedTree::Node> &nodes, const QString &text)
{
    const QString key = lookupKey(text);
    for (qsizetype i = 0; i < nodes.size(); ++i)
        if (nodes[i].text == key)
            return i;
    return -1;
}

QString notFoundMessage(const QString &text)
{
    return QStringLiteral("Тег ") + text.toLower().trimmed() + QStringLiteral(" в инспекторе не найден!");
}

bool isTagNode(const QString &nodeText)
{
    return nodeText.size() >= 2 && nodeText.startsWith(u'<') && nodeText.endsWith(u'>');
}

QString pageName(const QString &nodeText)
{
    return isTagNode(nodeText) ? nodeText.mid(1, nodeText.size() - 2) : QString();
}

bool isPlainPageName(const QString &name)
{
    // Rejects separators, "..", NUL and a lone ".", so the name stands for a single entry inside
    // the language folder.
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QLatin1String("..")) &&
           !name.contains(QChar(0)) && name != QLatin1String(".");
}

QString pagePath(const QString &languageFolder, const QString &name)
{
    if (!isPlainPageName(name))
        return {};
    const QString wanted = name + QStringLiteral(".tag");
    const QDir folder(languageFolder);
    // The exact name is tried first. Otherwise the first file whose name matches without regard to
    // case is used, in the listing's order.
    if (QFileInfo(folder.filePath(wanted)).isFile())
        return folder.filePath(wanted);
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden);
    for (const QString &entry : entries)
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    return {};
}

QString insertion(const QString &selection, const QString &tokenBeforeCaret, const QString &item)
{
    const QString blankItem = u' ' + item;
    if (!selection.isEmpty())
        return selection + blankItem;
    // Only the last character of the token counts, and a blank there counts as nothing.
    const QString last = tokenBeforeCaret.isEmpty() ? QString() : QString(tokenBeforeCaret.back()).trimmed();
    if (last.isEmpty() || last == QLatin1String("="))
        return item;
    // After a quote, an item ending in a quote is set off by a blank, so the item id="" becomes "
    // id=\"\"", while an item text goes in bare.
    if (last == QLatin1String("\""))
        return item.endsWith(u'"') ? blankItem : item;
    return blankItem;
}

} // namespace InspectorTree
