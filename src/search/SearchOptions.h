#pragma once

// The option bits the find and replace dialogs keep between uses (0 at start).
namespace SearchOptions {

enum Bit {
    Silent = 0x08,
    MatchCase = 0x10,
    RegularExpression = 0x20,
    WholeWords = 0x40,
    Upwards = 0x80,
};

} // namespace SearchOptions

// Where a run looks: the whole text ("Все") or inside the selection ("Выделенный текст").
enum class SearchScope { All, Selection };

// Where a run starts: at the caret ("От курсора") or at the edge of the scope ("Целой области").
enum class SearchOrigin { FromCursor, WholeScope };

// Which run "Искать дальше" repeats.
enum class LastSearchKind { Nothing = 0, Find = 1, Replace = 2 };
