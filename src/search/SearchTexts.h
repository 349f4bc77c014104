#pragma once

#include <QString>

// Wordings of the numbered interface texts the search commands show, used until the interface
// language files supply them by number.
namespace SearchTexts {

// The wording of interface text number, or an empty text for a number this folder does not use.
QString fallback(int number);

} // namespace SearchTexts
