/*
 * Supplies the choices of the configurator's boxes and turns its options into config.tidy lines.
 * It also reads and writes the file through the disk conversion of Cp1251.
 */
#include "TidyConfig.h"

#include "Cp1251.h"

#include <QFile>
#include <QSaveFile>

namespace TidyConfig {

QStringList indentChoices()
{
    return {QStringLiteral("auto"), QStringLiteral("yes"), QStringLiteral("no")};
}

QStringList encodingChoices()
{
    return {QStringLiteral("raw"), QStringLiteral("ascii"), QStringLiteral("latin1"), QStringLiteral("utf8"),
            QStringLiteral("iso2022")};
}

namespace {

// reportFolder must end in a separator. For example, "/opt/app/" gives
// "error-file:/opt/app/error.log".
QString errorFileLine(const QString &reportFolder)
{
    // Paths keep their case: file names are case-sensitive here.
    return QStringLiteral("error-file:") + reportFolder + QStringLiteral("error.log");
}

} // namespace

QStringList lines(const TidyConfigOptions &o, const QString &reportFolder)
{
    QStringList out;
    // The encoding line is always written, and always first; an unchecked encoding writes raw.
    out << QStringLiteral("char-encoding: ") + (o.encoding ? o.encodingValue : QStringLiteral("raw"));
    // A checked wrap with an empty column writes no wrap line.
    if (o.wrap && !o.wrapColumn.isEmpty())
        out << QStringLiteral("wrap: ") + o.wrapColumn;
    if (o.errorFile)
        out << errorFileLine(reportFolder);
    if (o.upperTags)
        out << QStringLiteral("uppercase-tags: yes");
    if (o.upperAttributes)
        out << QStringLiteral("uppercase-attributes: yes");
    if (o.indent)
        out << QStringLiteral("indent: ") + o.indentValue;
    if (o.clean)
        out << QStringLiteral("clean: yes");
    if (o.quoteMarks)
        out << QStringLiteral("quote-marks: yes");
    return out;
}

QStringList defaultLines(const QString &reportFolder)
{
    // These are the same three lines lines() gives for a default TidyConfigOptions, but in another
    // order: here wrap comes last.
    return {QStringLiteral("char-encoding: raw"), errorFileLine(reportFolder), QStringLiteral("wrap: 80")};
}

std::optional<QString> read(const QString &path)
{
    QFile file(path);
    // Returns nullopt only when the file cannot be opened; the bytes are decoded by
    // Cp1251::fromDisk.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return Cp1251::fromDisk(file.readAll());
}

bool write(const QString &path, const QString &text, QString *error)
{
    QString lf = text;
    // Removing every CR brings CR LF and LF input to one form: "a\r\nb" becomes "a\nb" and then
    // "a\nb\n". An empty text stays empty and is written as an empty file.
    lf.remove(u'\r');
    // Every line of the file ends with its line break, the last one too.
    if (!lf.isEmpty() && !lf.endsWith(u'\n'))
        lf += u'\n';
    QSaveFile file(path);
    // QSaveFile replaces the file only on a successful commit. A failed open, write or commit
    // therefore leaves the old file as it was, and errorString gives the reason.
    if (!file.open(QIODevice::WriteOnly) || file.write(Cp1251::toDisk(lf)) < 0 || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace TidyConfig
