#pragma once

#include <QString>

// The numbered interface texts of the project manager and the to-do notebook, from the selected
// interface language, with the Russian wording when a language file lacks one.
namespace ProjectTexts {

QString text(int number);

} // namespace ProjectTexts
