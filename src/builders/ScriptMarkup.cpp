/*
 * Produces three pieces of page text: a script block, a Flash object/embed pair and an HTML
 * comment. Every line break they carry is CR LF. The two helpers do the only processing of the
 * input: a file name has its quotes escaped, and multi-line text has its breaks normalised.
 */
#include "ScriptMarkup.h"

namespace ScriptMarkup {

namespace {

// A file name inside a double-quoted attribute.
QString attribute(QString text)
{
    // Only double quotes are replaced; a name with '&' or '<' goes in as it is.
    return text.replace(u'"', QStringLiteral("&quot;"));
}

// Text from a multi-line box as it stands in a saved page.
QString crlf(QString text)
{
    // Existing CR LF pairs are reduced to LF first, so they are not doubled; "a\r\nb\nc" ends up
    // as "a\r\nb\r\nc". A lone CR is left as it is.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.replace(u'\n', QStringLiteral("\r\n"));
}

} // namespace

QStringList languages()
{
    return {QStringLiteral("JavaScript"),    QStringLiteral("JavaScript1.1"), QStringLiteral("JavaScript1.2"),
            QStringLiteral("JavaScript1.3"), QStringLiteral("JavaScript1.4"), QStringLiteral("JavaScript1.5"),
            QStringLiteral("VBScript")};
}

QString block(const BlockOptions &o)
{
    // Any language other than exactly "VBScript" gets the JavaScript MIME type, including the
    // versioned JavaScript names.
    const QString type = o.language == QLatin1String("VBScript") ? QStringLiteral("text/vbscript")
                                                                 : QStringLiteral("text/javascript");
    QString text =
        QStringLiteral("<script language=\"") + o.language + QStringLiteral("\" type=\"") + type + u'"';
    // When a source file is given, the element is closed right away and the content is never
    // written; otherwise the content sits between "<!--" and "//-->", each on a line of its own.
    if (!o.source.isEmpty())
        text += QStringLiteral(" src=\"") + attribute(o.source) + QStringLiteral("\"></script>");
    else
        text += QStringLiteral(">\r\n<!--\r\n") + crlf(o.content) + QStringLiteral("\r\n//-->\r\n</script>");
    // The noscript element follows the closing script tag, in either form of the block.
    if (!o.noScript.isEmpty())
        text += QStringLiteral("\r\n<noscript>\r\n") + crlf(o.noScript) + QStringLiteral("\r\n</noscript>");
    return text;
}

QString flashObject(const QString &fileName)
{
    const QString file = attribute(fileName);
    // The same escaped name feeds both the param value and the embed src, and both are sized to
    // fill 100% of their container.
    return QStringLiteral("<object classid=\"clsid:d27cdb6e-ae6d-11cf-96b8-444553540000\" codebase=\""
                          "http://download.macromedia.com/pub/shockwave/cabs/flash/swflash.cab"
                          "#4,0,0,0\" width=\"100%\" height=\"100%\">\r\n  <param name=\"src\" value=\"") +
           file + QStringLiteral("\">\r\n  <embed src=\"") + file +
           QStringLiteral("\" pluginspage=\"http://www.macromedia.com/go/getflashplayer\" "
                          "type=\"application/x-shockwave-flash\" width=\"100%\" height=\"100%\"></embed>"
                          "\r\n</object>");
}

QString comment(const QString &text)
{
    // The text's own line breaks become CR LF, and a blank separates it from each marker.
    return QStringLiteral("<!-- ") + crlf(text) + QStringLiteral(" -->");
}

} // namespace ScriptMarkup
