/*
 * Turns a Tidy 5 report file into the message list's form. load reads the bytes, decode picks
 * UTF-8 or Windows-1251, and parseText splits the text into lines. fromTidy5 rewrites each line to
 * "line:column:kind:description", and parse splits those into messages and a summary. Messages
 * with a position are read by hand with helpers that move a shared position only when they match.
 * CheckTextTidy decides which messages are kept, both while parsing and later in filtered.
 */
#include "TidyReport.h"

#include "Cp1251.h"
#include "TidyReportOptions.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

namespace TidyReport {

namespace {

// Tidy 5's message kinds in the list's words; the list gives errors their own icon by this word.
QString kindCaption(const QString &kind)
{
    // Unknown kinds pass through unchanged, so the list shows Tidy's own word and never marks them
    // as errors.
    static const QHash<QString, QString> captions = {
        {QStringLiteral("Error"), QStringLiteral("Ошибка")},
        {QStringLiteral("Warning"), QStringLiteral("Предупреждение")},
        {QStringLiteral("Info"), QStringLiteral("Информация")},
        {QStringLiteral("Access"), QStringLiteral("Доступность")},
        {QStringLiteral("Config"), QStringLiteral("Настройка")},
    };
    return captions.value(kind, kind);
}

QString decode(const QByteArray &bytes)
{
    // Strict UTF-8 first; one invalid sequence makes the whole file decode as Windows-1251.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? Cp1251::decode(bytes) : text;
}

bool isBlank(const QString &line)
{
    return line.trimmed().isEmpty();
}

// Reads the decimal number at line[*at] onwards; false when there is none.
bool skipNumber(QStringView line, qsizetype *at)
{
    const qsizetype start = *at;
    // Only ASCII digits count; when none is found *at is left where it started.
    while (*at < line.size() && line[*at] >= u'0' && line[*at] <= u'9')
        ++*at;
    return *at > start;
}

bool skipText(QStringView line, qsizetype *at, QLatin1StringView text)
{
    if (!line.mid(*at).startsWith(text))
        return false;
    *at += text.size();
    return true;
}

// "line L column C - Kind: description" as "L:C:kind:description"; a null string for other lines.
// Read by hand rather than by an expression: a large page's report has a hundred thousand of them.
QString located(QStringView line)
{
    qsizetype at = 0;
    if (!skipText(line, &at, QLatin1StringView("line ")))
        return {};
    const qsizetype lineStart = at;
    if (!skipNumber(line, &at))
        return {};
    const QStringView number = line.mid(lineStart, at - lineStart);
    if (!skipText(line, &at, QLatin1StringView(" column ")))
        return {};
    const qsizetype columnStart = at;
    if (!skipNumber(line, &at))
        return {};
    const QStringView column = line.mid(columnStart, at - columnStart);
    if (!skipText(line, &at, QLatin1StringView(" - ")))
        return {};
    const qsizetype kindStart = at;
    // The kind is a run of letters, digits or underscores; an empty run means the line is not a
    // message.
    while (at < line.size() && (line[at].isLetterOrNumber() || line[at] == u'_'))
        ++at;
    if (at == kindStart)
        return {};
    const QStringView kind = line.mid(kindStart, at - kindStart);
    if (!skipText(line, &at, QLatin1StringView(": ")))
        return {};
    QString out;
    out.reserve(line.size() + 16);
    out.append(number).append(u':').append(column).append(u':').append(kindCaption(kind.toString())).append(u':');
    return out.append(line.mid(at));
}

} // namespace

QStringList fromTidy5(const QStringList &lines)
{
    static const QRegularExpression unlocated(QStringLiteral("^(Info|Warning|Error|Access|Config): (.*)$"));
    QStringList out;
    out.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (line.trimmed() == QLatin1String("Accessibility Checks:")) {
            // The heading sits between blank lines, which would otherwise end the messages before
            // the checks under it.
            while (!out.isEmpty() && isBlank(out.last()))
                out.removeLast();
            while (i + 1 < lines.size() && isBlank(lines[i + 1]))
                ++i;
            continue;
        }
        if (QString message = located(line); !message.isNull()) {
            out << message;
        } else if (const auto u = unlocated.match(line); u.hasMatch()) {
            // Gives "::kind:description", whose first two fields split out empty, so lineNumber
            // returns nullopt for these.
            out << QStringLiteral("::") + kindCaption(u.captured(1)) + u':' + u.captured(2);
        } else if (line.trimmed() == QLatin1String("No warnings or errors were found.")) {
            // Starts with "Tidy" so that parse takes the clean run's sentence as the summary.
            out << QStringLiteral("Tidy: ") + line.trimmed();
        } else {
            out << line;
        }
    }
    return out;
}

Report parse(const QStringList &lines, const TidyReportOptions &options)
{
    Report report;
    // Set by the first blank line and never cleared: after it, a line can only be a summary.
    bool pastMessages = false;
    for (const QString &line : lines) {
        if (isBlank(line))
            pastMessages = true;
        // A summary is recognised anywhere, before or after the blank line; each one overwrites
        // the last.
        const bool summary = line.startsWith(QLatin1String("Tidy"));
        if (!pastMessages && !summary) {
            // Only the first three colons split: the description keeps any further ones.
            QString fields[4];
            QString rest = line;
            // Example: "12:5:kind:a: b" gives "12", "5", "kind" and "a: b"; a line with no colon
            // leaves the first three fields empty and lands whole in the description.
            for (int f = 0; f < 3; ++f) {
                const qsizetype colon = rest.indexOf(u':');
                if (colon < 0)
                    break;
                fields[f] = rest.left(colon);
                rest = rest.mid(colon + 1);
            }
            fields[3] = rest;
            if (!options.CheckTextTidy(fields[3].trimmed()))
                continue;
            // An error when the kind equals the caption kindCaption gives "Error".
            report.messages.append({fields[0], fields[1], fields[2], fields[3],
                                    fields[2].trimmed() == QStringLiteral("Ошибка")});
        } else if (summary) {
            // Example: a 100-character line keeps characters 0 to 44, a space, then characters 45
            // to 99 trimmed; anything past character 344 is dropped.
            report.summary = line.left(45) + u' ' + line.mid(45, 300).trimmed();
        }
    }
    return report;
}

Report filtered(Report report, const TidyReportOptions &options)
{
    report.messages.removeIf([&](const Message &m) { return !options.CheckTextTidy(m.description.trimmed()); });
    return report;
}

Report parseText(QString text, const TidyReportOptions &options)
{
    // Every CR is removed, not only those before LF, so CR LF and LF files split alike.
    text.remove(u'\r');
    QStringList lines = text.split(u'\n');
    // The final line break ends the last line; it does not start a blank one.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return parse(fromTidy5(lines), options);
}

std::optional<Report> load(const QString &path, const TidyReportOptions &options, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    return parseText(decode(file.readAll()), options);
}

std::optional<int> lineNumber(const Message &message)
{
    bool ok = false;
    // Trimmed so padded numbers count; zero, negatives, empty fields and non-numbers give nullopt.
    const int line = message.line.trimmed().toInt(&ok);
    if (!ok || line < 1)
        return std::nullopt;
    return line;
}

} // namespace TidyReport
