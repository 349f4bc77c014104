#pragma once

#include <QString>

// The folder for this user's sockets and lock files, which no other user can see into or plant
// anything in: $XDG_RUNTIME_DIR when it is such a folder, else "tessamark-<uid>" in the temporary
// folder, made for the purpose.
namespace RuntimeFolder {

// Empty when neither folder can be trusted: whatever needs it then goes without.
QString path();
// A folder, not a link to one, owned by this user and closed to everybody else.
bool isPrivate(const QString &folder);

} // namespace RuntimeFolder
