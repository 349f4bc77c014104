#pragma once

#include <QString>
#include <QStringList>

// The script block of "JavaScript - Заголовок скрипта", the Flash movie object and the typed
// comment: small texts with CR LF line breaks, as they stand in a saved page.
namespace ScriptMarkup {

struct BlockOptions
{
    // One of languages().
    QString language = QStringLiteral("JavaScript");
    // A script file; when given, the block is empty and content is not used.
    QString source;
    QString content;
    QString noScript;
};

QStringList languages();

QString block(const BlockOptions &options);

// The object/embed pair of a movie file, by its bare file name, spelled as on disk.
QString flashObject(const QString &fileName);

QString comment(const QString &text);

} // namespace ScriptMarkup
