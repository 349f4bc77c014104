/*
 * Builds the texts that make desktops and file managers start the given executable: the program's
 * desktop entry, two service menus, a file-manager action file and a shell script. Each builder
 * joins fixed lines around an Exec value made by exec(), which quotes the executable through
 * execArgument and appends a file field code. isShown reads an entry's text back and looks only at
 * its main group for a line that hides it. shellQuote serves the script, whose quoting rules
 * differ from those of Exec lines.
 */
#include "DesktopEntry.h"

#include <QStringList>

namespace {

// One Exec value: the quoted executable, a space, then a field code that the desktop expands, here
// %F for the list of chosen files.
QString exec(const QString &exe, const QString &field)
{
    return DesktopEntry::execArgument(exe) + u' ' + field;
}

} // namespace

namespace DesktopEntry {

QString execArgument(const QString &argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString quoted = argument;
    // Doubled first, because a lone % starts a field code; exec() appends %F after this step, so
    // its own % stays single. Example: 50% becomes 50%%, and with no reserved character it is left
    // unquoted.
    quoted.replace(u'%', QStringLiteral("%%"));
    bool needsQuotes = false;
    // Scans the argument as given; doubling % adds no reserved character, so the quoted text would
    // give the same answer.
    for (QChar c : argument)
        needsQuotes = needsQuotes || reserved.contains(c);
    if (needsQuotes) {
        QString inner;
        for (QChar c : std::as_const(quoted)) {
            // Inside double quotes these four characters take a backslash. A path with a space,
            // /opt/My App/run, only gains the surrounding quotes.
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
                inner += u'\\';
            inner += c;
        }
        quoted = u'"' + inner + u'"';
    }
    // The general string escapes apply before the quoting rules are read.
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    // Traced for a\b: the backslash is reserved, so quoting gives "a\\b", and the string escape
    // then turns those two backslashes into four.
    return quoted;
}

QString programEntry(const QString &exe, bool noDisplay)
{
    QStringList lines = {
        QStringLiteral("[Desktop Entry]"),
        QStringLiteral("Type=Application"),
        QStringLiteral("Name=Tessamark"),
        QStringLiteral("GenericName=HTML Editor"),
        QStringLiteral("GenericName[ru]=Редактор HTML"),
        QStringLiteral("Comment=Edit the source of web pages beside their preview"),
        QStringLiteral("Comment[ru]=Редактор исходного текста web-страниц с просмотром"),
        QStringLiteral("Exec=") + exec(exe, QStringLiteral("%F")),
        QStringLiteral("Icon=tessamark"),
        QStringLiteral("Terminal=false"),
        QStringLiteral("Categories=Development;WebDevelopment;"),
        QStringLiteral("MimeType=text/html;application/xhtml+xml;text/css;text/javascript;application/x-php;text/plain;"),
        QStringLiteral("Keywords=HTML;CSS;JavaScript;web;editor;"),
        QStringLiteral("Keywords[ru]=HTML;CSS;JavaScript;web;редактор;"),
        QStringLiteral("StartupWMClass=tessamark"),
        QStringLiteral("Actions=edit;"),
    };
    // Appended before the blank line and the action group, so the key lands in the main group, the
    // only group isShown checks.
    if (noDisplay)
        lines.append(QStringLiteral("NoDisplay=true"));
    lines += {
        QString(),
        QStringLiteral("[Desktop Action edit]"),
        QStringLiteral("Name=Edit with Tessamark"),
        QStringLiteral("Name[ru]=Редактировать в Tessamark"),
        QStringLiteral("Exec=") + exec(exe, QStringLiteral("%F")),
    };
    // The final newline makes the file end on a complete line.
    return lines.join(u'\n') + u'\n';
}

bool isShown(const QString &entryText)
{
    // Lines before the first group header belong to no group and are never checked, because inMain
    // starts false.
    bool inMain = false;
    for (const QString &raw : entryText.split(u'\n')) {
        const QString line = raw.trimmed();
        // Every header resets the flag, so NoDisplay=true under an action group does not hide the
        // entry; the match is on the whole trimmed line.
        if (line.startsWith(u'['))
            inMain = line == QStringLiteral("[Desktop Entry]");
        else if (inMain && (line == QStringLiteral("NoDisplay=true") || line == QStringLiteral("Hidden=true")))
            return false;
    }
    return true;
}

QString kdeEditMenu(const QString &exe)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Service\n"
                          "MimeType=text/html;application/xhtml+xml;\n"
                          "X-KDE-ServiceTypes=KonqPopupMenu/Plugin\n"
                          "Actions=editWithTessamark;\n"
                          "\n"
                          "[Desktop Action editWithTessamark]\n"
                          "Name=Edit with Tessamark\n"
                          "Icon=tessamark\n"
                          "Exec=") +
           exec(exe, QStringLiteral("%F")) + u'\n';
}

QString nemoEditAction(const QString &exe)
{
    return QStringLiteral("[Nemo Action]\n"
                          "Name=Edit with Tessamark\n"
                          "Comment=Edit the page in Tessamark\n"
                          "Exec=") +
           exec(exe, QStringLiteral("%F")) +
           QStringLiteral("\n"
                          "Icon-Name=tessamark\n"
                          "Selection=notnone\n"
                          "Mimetypes=text/html;application/xhtml+xml;\n");
}

QString kdeSendToMenu(const QString &exe)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Service\n"
                          "MimeType=all/allfiles;\n"
                          "X-KDE-ServiceTypes=KonqPopupMenu/Plugin\n"
                          "Actions=sendToTessamark;\n"
                          "\n"
                          "[Desktop Action sendToTessamark]\n"
                          "Name=Tessamark\n"
                          "Icon=tessamark\n"
                          "Exec=") +
           exec(exe, QStringLiteral("%F")) + u'\n';
}

QString shellQuote(const QString &text)
{
    QString quoted = text;
    // Each single quote closes the quoting, adds an escaped quote and reopens it: it's becomes
    // 'it'\''s'.
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

QString sendToScript(const QString &exe)
{
    // exec replaces the shell with the program, and the quoted "$@" passes each chosen file as its
    // own argument, spaces kept.
    return QStringLiteral("#!/bin/sh\nexec ") + shellQuote(exe) + QStringLiteral(" \"$@\"\n");
}

} // namespace DesktopEntry
