#pragma once

#include "IndentedTree.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Completion of markup as it is typed, from the inspector's lists: after "<" the tag names of the
// HTML list; inside a start tag its attributes and the global ones (the children of the list's
// roots that are not tags); inside an attribute's quotes its values; in a "style" attribute or a
// <style> block the properties of the CSS list and their values. The text is read straight from
// the editor's UTF-8 bytes, never further back than a window before the caret, so a page of
// megabytes costs no more than a short one.
class TagCompletion
{
public:
    enum class Kind { None, TagName, Attribute, AttributeValue, CssProperty, CssValue };

    // Where the caret stands and what has been typed of the word there.
    struct Context
    {
        Kind kind = Kind::None;
        QString tag;       // the start tag the caret is in (attributes and their values)
        QString attribute; // the attribute whose value the caret is in
        QString property;  // the CSS property whose value the caret is in
        QString prefix;    // the typed start of the word, which a chosen word replaces
        bool operator==(const Context &) const = default;
    };

    // What a chosen word becomes in the text, and how far before the end of it the caret goes
    // (inside the quotes of an attribute).
    struct Insertion
    {
        QString text;
        int caretBack = 0;
    };

    // How far back from the caret the text is read.
    static constexpr qsizetype kWindow = 64 * 1024;

    void setHtmlList(const QList<IndentedTree::Node> &nodes);
    void setCssList(const QList<IndentedTree::Node> &nodes);

    // The context of the caret at byte position pos of a UTF-8 text.
    static Context context(QByteArrayView utf8, qsizetype pos);
    // The words the lists offer there that start with the typed prefix (letter case ignored),
    // sorted and without repeats.
    QStringList words(const Context &context) const;
    // The text a chosen word is inserted as, in place of the prefix.
    Insertion insertion(const Context &context, const QString &word) const;

private:
    struct Attribute
    {
        QString snippet; // as the list writes it: name="" or a bare name
        QStringList values;
    };
    const Attribute *attribute(const QString &tag, const QString &name) const;

    QStringList m_tags;
    QHash<QString, QHash<QString, Attribute>> m_attributes; // tag -> name -> attribute
    QHash<QString, Attribute> m_globalAttributes;
    QHash<QString, QStringList> m_cssProperties; // property -> values
};
