#pragma once

#include <QColor>
#include <QString>

class SettingsStore;

// An ordered or unordered list from lines of text, as the list builder writes it.
struct ListOptions
{
    bool bulleted = false;
    // One item per line.
    QString items;
    QString title;
    bool addEmpty = false;
    int addCount = 1;
    bool markerColored = false;
    QColor markerColor = Qt::black;
    bool textColored = false;
    QColor textColor = Qt::black;
    // The chosen marker item ("A - ..."), empty when none is chosen.
    QString marker;
    // Written for numbered lists when not 0.
    int start = 0;
    QString picture;
    bool pictureFullPath = false;
    bool remember = false;
};

namespace ListMarkup {

// The marker item's type value: the text before the blank that precedes its first hyphen.
QString markerType(const QString &item);

// The list, its lines ending in CR LF and nothing after the closing tag.
QString build(const ListOptions &options);

// "ListOptions" is always read; the rest only when it is on, stopping at the first missing value.
void read(const SettingsStore &store, ListOptions &options);
// Everything stored is written, remembered or not.
void write(SettingsStore &store, const ListOptions &options);

} // namespace ListMarkup
