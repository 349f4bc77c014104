#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>

class SettingsStore;

// What "Выделение тега на странице" outlines: every element of one tag gets a border of the
// chosen colour, width and line style. Kept in the settings store between uses.
struct TagOutline
{
    QString tag;
    QColor color = Qt::red;
    int width = 1;
    int style = 0; // index into styles()

    // The tags offered in the tag box, in their order.
    static const QStringList &tags();
    // The 16 colours of the colour selector, with their names.
    struct NamedColor
    {
        const char *name;
        QColor color;
    };
    static const QList<NamedColor> &colors();
    // The CSS line styles, "solid" first.
    static const QStringList &styles();

    // Reads FindBrowTag, FindBrowColor, FindBrowThick and FindBrowStyle in this order; reading stops
    // at the first value that is missing or unreadable, the rest keeping what they hold.
    void read(const SettingsStore &settings);
    // Writes the four values back when the dialog closes.
    void write(SettingsStore &settings) const;

    // "#RRGGBB" with upper-case digits, as the border colour is written into the page.
    static QString htmlColor(const QColor &color);
    // The colour as stored: red in the lowest byte, then green, then blue.
    static int storedColor(const QColor &color);
    // The colour of a stored value.
    static QColor fromStoredColor(int value);

    // The "javascript:" address that outlines the tag in the page shown, or alerts, with the
    // interface texts 3301 and 3302 around the tag name, that the page has no such element.
    QString address(const std::function<QString(int)> &texts) const;
};
