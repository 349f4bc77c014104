#pragma once

#include <QString>

// Resolves the files that live "beside the program": $TESSAMARK_HOME when set; else the
// executable's folder when it holds default.html (the build copies data/ there); else the per-user
// data folder, seeded from the shipped data on first start.
namespace ProgramFolder {

QString path();
// path() + "/" + relative.
QString file(const QString &relative);

} // namespace ProgramFolder
