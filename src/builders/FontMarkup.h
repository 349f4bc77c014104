#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// A text, or the editor's selection, wrapped in font or span and formatting tags, as the font
// builder writes it.
struct FontOptions
{
    QString text;
    // Used when text is blank.
    QString selection;
    // The font list in order, and the selector's font (empty when none is chosen).
    QStringList fonts;
    QString chosenFont;
    QString size;
    // "", "+", "-", or a unit from "px" on, which makes the size a style.
    QString sizeUnit;
    std::optional<QColor> color;
    QString letterSpacing;
    QString letterUnit;
    QString wordSpacing;
    QString wordUnit;
    // The formatting tags 1 to 16 (FontMarkup::kTags), on or off.
    std::array<bool, 16> tags{};
    // The preview page's background; it never reaches the document.
    std::optional<QColor> background;
};

namespace FontMarkup {

inline const char *const kTags[16] = {"b",      "i",  "u",    "s",   "sup",  "sub", "big", "small",
                                      "strong", "em", "samp", "dfn", "cite", "var", "kbd", "code"};

// What "Вставить" inserts.
QString build(const FontOptions &options);

// The preview page: the background, then the result.
QString previewPage(const FontOptions &options);

} // namespace FontMarkup
