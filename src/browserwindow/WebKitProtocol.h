#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

// The line protocol between the editor and tessamark-webkit-view, its second engine: commands
// go to the program's input, one per line, and its reports come back the same way.
namespace WebKitProtocol {

struct Report
{
    enum Kind { Unknown, Ready, Url, Title, Started, Finished, Failed, Back, Forward };
    Kind kind = Unknown;
    // The address, title or failure text.
    QString text;
    // Back and Forward: whether the move leads anywhere.
    bool enabled = false;
    // Ready: the program's own X11 window.
    quint64 window = 0;
};

// One report line, with or without its line break.
Report parse(const QByteArray &line);

// "load ADDRESS": empty when the address holds a line break, which would split the command.
QByteArray load(const QString &address);
QByteArray resize(const QSize &devicePixels);
// "charset NAME": how pages that declare no character set are read.
QByteArray charset(const QString &name);
// reload, back, forward, stop, quit.
QByteArray simple(const char *command);

} // namespace WebKitProtocol
