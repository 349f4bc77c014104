#pragma once

#include <QString>

// Modules the program loads at run time live beside the binary in a build, and in the program's
// private library folder (../libexec/tessamark) once installed.
namespace RuntimeModule {

// Where the module with this file name is looked for.
QString path(const char *fileName);

} // namespace RuntimeModule
