#pragma once

#include <QDir>
#include <QString>

// The user's state folder of the program ($XDG_STATE_HOME/Tessamark, ~/.local/state when unset):
// what the program keeps for the user between runs that is neither a setting nor a document.
inline QString stateFolder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty())
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/Tessamark");
}
