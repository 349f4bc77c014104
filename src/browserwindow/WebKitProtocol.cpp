/*
 * Turns the helper's report lines into Report values and builds the newline-terminated command
 * lines sent to it. Builders return an empty array for input that would break the one-line
 * framing, and WebKitView::send drops empty commands.
 */
#include "WebKitProtocol.h"

namespace WebKitProtocol {

Report parse(const QByteArray &raw)
{
    QByteArray line = raw;
    // Strips every trailing CR and LF, so lines ending in either form parse alike.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    // The kind is everything before the first space; the rest is UTF-8 text.
    const qsizetype space = line.indexOf(' ');
    const QByteArray kind = space < 0 ? line : line.left(space);
    const QString text = space < 0 ? QString() : QString::fromUtf8(line.mid(space + 1));
    Report report;
    report.text = text;
    if (kind == "ready") {
        bool ok = false;
        // Base 0 accepts decimal or 0x-prefixed hex; a zero or unparsable window leaves the report
        // Unknown.
        report.window = text.toULongLong(&ok, 0);
        if (ok && report.window)
            report.kind = Report::Ready;
    } else if (kind == "url") {
        report.kind = Report::Url;
    } else if (kind == "title") {
        report.kind = Report::Title;
    } else if (kind == "started") {
        report.kind = Report::Started;
    } else if (kind == "finished") {
        report.kind = Report::Finished;
    } else if (kind == "failed") {
        report.kind = Report::Failed;
    } else if ((kind == "back" || kind == "forward") && (text == u"0" || text == u"1")) {
        report.kind = kind == "back" ? Report::Back : Report::Forward;
        report.enabled = text == u"1";
    }
    return report;
}

QByteArray load(const QString &address)
{
    if (address.isEmpty() || address.contains(u'\n') || address.contains(u'\r'))
        return {};
    return "load " + address.toUtf8() + '\n';
}

QByteArray resize(const QSize &size)
{
    // Each side is at least 1, so an empty widget still sends a valid size.
    return "resize " + QByteArray::number(std::max(1, size.width())) + ' ' +
           QByteArray::number(std::max(1, size.height())) + '\n';
}

QByteArray charset(const QString &name)
{
    if (name.isEmpty() || name.contains(u'\n') || name.contains(u'\r'))
        return {};
    return "charset " + name.toLatin1() + '\n';
}

QByteArray simple(const char *command)
{
    return QByteArray(command) + '\n';
}

} // namespace WebKitProtocol
