/*
 * Works out from the raw UTF-8 bytes before the caret what kind of word is being typed: a tag
 * name, an attribute, an attribute value, a CSS property or a CSS value. It then offers matching
 * words from tables filled out of the inspector's HTML and CSS trees. setHtmlList and setCssList
 * fill the tables, while context is static and reads only the text. words filters a table by the
 * context's prefix, and insertion turns the chosen word into the text that replaces the prefix.
 * Scanning goes byte by byte, and only ASCII characters count as name characters or blanks.
 */
#include "TagCompletion.h"

#include "InspectorTree.h"

#include <algorithm>

namespace {

using Nodes = QList<IndentedTree::Node>;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool isNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == ':' || c == '.';
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

QString lowerLatin(QByteArrayView bytes)
{
    return QString::fromUtf8(bytes).toLower();
}

// The last place in text where needle starts, ASCII letter case ignored; -1 when none.
qsizetype lastIndexOfCaseless(QByteArrayView text, QByteArrayView needle)
{
    // OR-ing with 0x20 turns an ASCII capital into its small letter, so needle must already be
    // lower case. '<' (0x3C) and '/' (0x2F) already have that bit set and compare as themselves.
    // The scan starts at the last position where the whole needle fits, so a needle longer than
    // text gives -1 at once.
    for (qsizetype i = text.size() - needle.size(); i >= 0; --i) {
        qsizetype k = 0;
        while (k < needle.size() && (text[i + k] | 0x20) == needle[k])
            ++k;
        if (k == needle.size())
            return i;
    }
    return -1;
}

// Whether the window ends inside an element whose content is not markup: after its start tag and
// before its end tag. Where that content starts is returned through contentStart.
bool insideElement(QByteArrayView window, QByteArrayView name, qsizetype *contentStart)
{
    const QByteArray open = '<' + name.toByteArray();
    const QByteArray close = "</" + name.toByteArray();
    qsizetype at = lastIndexOfCaseless(window, open);
    // "<styles" is not a style block.
    while (at >= 0) {
        const qsizetype after = at + open.size();
        // A match counts only where the name ends: at the window's end, a blank, '>' or '/'.
        // Otherwise the search goes on in the text before the match.
        if (after >= window.size() || isBlank(window[after]) || window[after] == '>' || window[after] == '/')
            break;
        at = lastIndexOfCaseless(window.first(at), open);
    }
    // A later end tag means the element was closed before the caret.
    if (at < 0 || lastIndexOfCaseless(window, close) > at)
        return false;
    // With no '>' yet, the caret is still inside the start tag itself, not in its content.
    const qsizetype end = window.indexOf('>', at);
    if (end < 0)
        return false;
    *contentStart = end + 1;
    return true;
}

// The CSS context at the end of css: in a declaration's property or value, or nowhere (a
// selector). inBlock says the text is a style block, where declarations follow "{".
TagCompletion::Context cssContext(QByteArrayView css, bool inBlock)
{
    TagCompletion::Context context;
    qsizetype i = css.size() - 1;
    while (i >= 0 && css[i] != '{' && css[i] != '}' && css[i] != ';' && css[i] != ':')
        --i;
    // With no mark at all, a style attribute's text is treated as after ';' (a declaration
    // starts), and a style block's text as after '}' (a selector starts).
    const char mark = i >= 0 ? css[i] : (inBlock ? '}' : ';');
    if (mark == '}')
        return context;
    const QByteArrayView after = css.sliced(i + 1);
    if (mark == ':') {
        // Walks back over blanks and then name characters to find the property before the colon.
        // For example, 'color : re' gives property 'color' and prefix 're'; a colon with no name
        // before it gives nothing.
        qsizetype end = i;
        while (end > 0 && isBlank(css[end - 1]))
            --end;
        qsizetype start = end;
        while (start > 0 && isNameChar(css[start - 1]))
            --start;
        if (start == end)
            return context;
        // The value prefix is the last word after a blank or comma, so 'font-family: Arial, Ti'
        // offers words starting with 'Ti'.
        qsizetype word = after.size();
        while (word > 0 && !isBlank(after[word - 1]) && after[word - 1] != ',')
            --word;
        context.kind = TagCompletion::Kind::CssValue;
        context.property = lowerLatin(css.sliced(start, end - start));
        context.prefix = QString::fromUtf8(after.sliced(word));
        return context;
    }
    // After '{' or ';', the caret is in a property name only if everything typed since then, past
    // leading blanks, is name characters. 'color re' fails this and gives nothing.
    qsizetype start = 0;
    while (start < after.size() && isBlank(after[start]))
        ++start;
    for (qsizetype k = start; k < after.size(); ++k)
        if (!isNameChar(after[k]))
            return context;
    context.kind = TagCompletion::Kind::CssProperty;
    context.prefix = QString::fromUtf8(after.sliced(start));
    return context;
}

// The context inside a start tag: tag holds the text from just after "<" to the caret.
TagCompletion::Context tagContext(QByteArrayView tag)
{
    TagCompletion::Context context;
    qsizetype i = 0;
    // A leading '/' marks an end tag, which may be offered a tag name but never attributes.
    if (i < tag.size() && tag[i] == '/')
        ++i;
    const bool closing = i > 0;
    const qsizetype nameStart = i;
    // '<!', '<?' or '< ' start no name and give nothing. An empty text passes and gives TagName
    // with an empty prefix, so a bare '<' offers every tag.
    if (i < tag.size() && !isLetter(tag[i]))
        return context;
    while (i < tag.size() && isNameChar(tag[i]))
        ++i;
    if (i == tag.size()) {
        context.kind = TagCompletion::Kind::TagName;
        context.prefix = QString::fromUtf8(tag.sliced(nameStart));
        return context;
    }
    // Attributes follow only when the name ends in a blank; '<div=' or '</p ' give nothing.
    if (closing || !isBlank(tag[i]))
        return context;
    context.tag = lowerLatin(tag.sliced(nameStart, i - nameStart));
    for (;;) {
        while (i < tag.size() && isBlank(tag[i]))
            ++i;
        if (i == tag.size()) {
            context.kind = TagCompletion::Kind::Attribute;
            return context;
        }
        const qsizetype name = i;
        while (i < tag.size() && !isBlank(tag[i]) && tag[i] != '=' && tag[i] != '"' && tag[i] != '\'' && tag[i] != '/')
            ++i;
        if (i == tag.size()) {
            // A name running up to the caret is offered only if all of its characters are name
            // characters.
            for (qsizetype k = name; k < i; ++k)
                if (!isNameChar(tag[k]))
                    return context;
            context.kind = TagCompletion::Kind::Attribute;
            context.prefix = QString::fromUtf8(tag.sliced(name));
            return context;
        }
        const QByteArrayView attribute = tag.sliced(name, i - name);
        qsizetype next = i;
        while (next < tag.size() && isBlank(tag[next]))
            ++next;
        if (next == tag.size() || tag[next] != '=') {
            // A bare attribute, or a stray character that is skipped.
            i = (i == name) ? i + 1 : next;
            continue;
        }
        i = next + 1;
        while (i < tag.size() && isBlank(tag[i]))
            ++i;
        // An '=' with nothing typed after it offers nothing, because values are offered only
        // inside quotes.
        if (i == tag.size())
            return context;
        if (tag[i] == '"' || tag[i] == '\'') {
            const char quote = tag[i];
            const qsizetype valueStart = i + 1;
            // A closed quote means the value ended before the caret, so scanning resumes after it.
            const qsizetype close = tag.indexOf(quote, valueStart);
            if (close >= 0) {
                i = close + 1;
                continue;
            }
            const QByteArrayView value = tag.sliced(valueStart);
            context.attribute = lowerLatin(attribute);
            // An open style value is read as CSS declarations; the result keeps the tag and
            // attribute.
            if (context.attribute == QLatin1String("style")) {
                TagCompletion::Context css = cssContext(value, false);
                css.tag = context.tag;
                css.attribute = context.attribute;
                return css;
            }
            // Only the last blank-separated word is the prefix, so class="big sm" offers words
            // starting with 'sm'.
            qsizetype word = value.size();
            while (word > 0 && !isBlank(value[word - 1]))
                --word;
            context.kind = TagCompletion::Kind::AttributeValue;
            context.prefix = QString::fromUtf8(value.sliced(word));
            return context;
        }
        // An unquoted value runs to the next blank; if the caret is still inside it, nothing is
        // offered.
        while (i < tag.size() && !isBlank(tag[i]))
            ++i;
        if (i == tag.size())
            return TagCompletion::Context{};
    }
}

QStringList childTexts(const Nodes &nodes, qsizetype index)
{
    QStringList texts;
    for (qsizetype child : IndentedTree::children(nodes, index))
        texts.append(nodes[child].text);
    return texts;
}

QString attributeName(const QString &snippet)
{
    // The name is the text before '=', trimmed and lowered; 'href=""' gives 'href', and a bare
    // 'disabled' gives itself.
    const qsizetype equals = snippet.indexOf(u'=');
    return (equals < 0 ? snippet : snippet.left(equals)).trimmed().toLower();
}

void sortWords(QStringList &words)
{
    std::sort(words.begin(), words.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // std::unique drops only exact repeats that end up next to each other; words that differ in
    // letter case are kept.
    words.erase(std::unique(words.begin(), words.end()), words.end());
}

} // namespace

// Only roots are read. A root with a page name adds that tag, and its children become the tag's
// attributes; a root without one supplies global attributes. Each attribute keeps the child's text
// as its snippet and the grandchildren as its values, and a repeated name replaces the earlier
// one.
void TagCompletion::setHtmlList(const QList<IndentedTree::Node> &nodes)
{
    m_tags.clear();
    m_attributes.clear();
    m_globalAttributes.clear();
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        if (nodes[i].level != 0)
            continue;
        const QString tag = InspectorTree::pageName(nodes[i].text).toLower();
        if (!tag.isEmpty())
            m_tags.append(tag);
        QHash<QString, Attribute> &attributes = tag.isEmpty() ? m_globalAttributes : m_attributes[tag];
        for (qsizetype child : IndentedTree::children(nodes, i)) {
            const QString name = attributeName(nodes[child].text);
            if (!name.isEmpty())
                attributes.insert(name, {nodes[child].text, childTexts(nodes, child)});
        }
    }
    sortWords(m_tags);
}

void TagCompletion::setCssList(const QList<IndentedTree::Node> &nodes)
{
    m_cssProperties.clear();
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        // Children containing ':' are left out of a property's values, and a repeated property
        // replaces the earlier one.
        const QString property = InspectorTree::pageName(nodes[i].text).toLower();
        if (nodes[i].level != 0 || property.isEmpty())
            continue;
        QStringList values;
        for (const QString &text : childTexts(nodes, i))
            if (!text.contains(u':'))
                values.append(text);
        m_cssProperties.insert(property, values);
    }
}

TagCompletion::Context TagCompletion::context(QByteArrayView utf8, qsizetype pos)
{
    pos = std::clamp<qsizetype>(pos, 0, utf8.size());
    // pos is clamped into the text, and at most kWindow bytes before it are read; for example, pos
    // 100000 reads bytes 34464 to 99999.
    const qsizetype from = std::max<qsizetype>(0, pos - kWindow);
    const QByteArrayView window = utf8.sliced(from, pos - from);
    qsizetype contentStart = 0;
    // Script text is not markup, whatever "<" it holds.
    if (insideElement(window, "script", &contentStart))
        return {};
    // The nearest '<' or '>' before the caret decides: a '<' with no '>' after it puts the caret
    // inside a tag.
    qsizetype mark = window.size() - 1;
    while (mark >= 0 && window[mark] != '<' && window[mark] != '>')
        --mark;
    if (mark >= 0 && window[mark] == '<')
        return tagContext(window.sliced(mark + 1));
    if (insideElement(window, "style", &contentStart))
        return cssContext(window.sliced(contentStart), true);
    return {};
}

const TagCompletion::Attribute *TagCompletion::attribute(const QString &tag, const QString &name) const
{
    // A tag's own attribute wins over a global one of the same name. The pointer points into the
    // tables, so it is valid only until setHtmlList clears them.
    const auto own = m_attributes.constFind(tag);
    if (own != m_attributes.cend()) {
        const auto found = own->constFind(name);
        if (found != own->cend())
            return &*found;
    }
    const auto global = m_globalAttributes.constFind(name);
    return global != m_globalAttributes.cend() ? &*global : nullptr;
}

QStringList TagCompletion::words(const Context &context) const
{
    QStringList all;
    switch (context.kind) {
    case Kind::None:
        break;
    case Kind::TagName:
        all = m_tags;
        break;
    case Kind::Attribute:
        // All names are lowered, so a name found in both the tag's table and the global table is
        // listed once after sortWords.
        all = m_attributes.value(context.tag).keys() + m_globalAttributes.keys();
        break;
    case Kind::AttributeValue:
        if (const Attribute *a = attribute(context.tag, context.attribute))
            all = a->values;
        break;
    case Kind::CssProperty:
        all = m_cssProperties.keys();
        break;
    case Kind::CssValue:
        all = m_cssProperties.value(context.property);
        break;
    }
    QStringList matching;
    for (const QString &word : std::as_const(all))
        if (word.startsWith(context.prefix, Qt::CaseInsensitive))
            matching.append(word);
    sortWords(matching);
    return matching;
}

TagCompletion::Insertion TagCompletion::insertion(const Context &context, const QString &word) const
{
    if (context.kind == Kind::Attribute) {
        // The snippet is the list's own if the name is known, and name="" otherwise. A snippet
        // ending in "" puts the caret one character back, between the quotes: 'href' becomes
        // 'href=""' with caretBack 1, while a bare snippet gets 0.
        const Attribute *a = attribute(context.tag, word.toLower());
        const QString snippet = a ? a->snippet : word + QStringLiteral("=\"\"");
        return {snippet, snippet.endsWith(QLatin1String("\"\"")) ? 1 : 0};
    }
    if (context.kind == Kind::CssProperty)
        return {word + QStringLiteral(": "), 0};
    return {word, 0};
}
