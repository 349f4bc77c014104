#pragma once

#include <QString>

// Text that goes into scripts run in the page. Whatever the author typed or selected is put into
// a script only as a JavaScript string literal, so quotes in it can neither break nor change the
// script.
namespace BrowserScripts {

// A double-quoted JavaScript string literal that evaluates to text exactly.
QString jsString(const QString &text);
// The "javascript:" address that runs script: the browser control percent-decodes such addresses,
// so a literal "%" in the script is protected first.
QString javascriptAddress(const QString &script);

} // namespace BrowserScripts
