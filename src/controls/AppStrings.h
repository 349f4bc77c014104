#pragma once

#include <QString>

// The program's name, version and the captions of the message boxes the main window raises.
namespace AppStrings {

inline QString programName() { return QStringLiteral("Tessamark"); }
inline QString version() { return QStringLiteral("2.5"); }
inline QString captionPrefix() { return programName() + QStringLiteral(" v.") + version() + QStringLiteral(" :: "); }
inline QString errorCaption() { return captionPrefix() + QStringLiteral("Сообщение об ошибке"); }
inline QString warningCaption() { return captionPrefix() + QStringLiteral("Предупреждение"); }
inline QString confirmCaption() { return captionPrefix() + QStringLiteral("Подтверждение"); }

} // namespace AppStrings
