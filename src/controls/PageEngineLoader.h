#pragma once

#include "PageEngine.h"

#include <QString>

// Finds the page engine's module beside the program (or in its private library folder once
// installed) and loads it on first use. The engine draws through textures shared with the window,
// so the shared graphics context it needs is made here, before the module starts, rather than by
// the application at start-up.
namespace PageEngineLoader {

// The module's file name.
inline constexpr char kModule[] = "tessamark-webengine.so";

// The module's factory, loading the module on the first call; null when it cannot be loaded, with
// a reason the user can act on in *error.
CreatePageEngine factory(QString *error = nullptr);
// The engine's name and versions for the about box ("QtWebEngine 6.x (Chromium ...)"), or why
// the engine is not there.
QString version();

} // namespace PageEngineLoader
