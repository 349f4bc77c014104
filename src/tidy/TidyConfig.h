#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Tidy's configuration file "config.tidy": what the configurator's controls say, the lines they
// make, and the file itself (Windows-1251, CR LF).
struct TidyConfigOptions
{
    bool wrap = true;
    QString wrapColumn = QStringLiteral("80");
    bool indent = false;
    QString indentValue = QStringLiteral("auto");
    bool encoding = true;
    QString encodingValue = QStringLiteral("raw");
    bool upperTags = false;
    bool upperAttributes = false;
    bool clean = false;
    bool quoteMarks = false;
    bool errorFile = true;
};

namespace TidyConfig {

// The choices of the indent and encoding boxes.
QStringList indentChoices();
QStringList encodingChoices();

// The configuration lines the options make, in Tidy's option order; the error file is named in
// reportFolder (a folder path ending in a separator).
QStringList lines(const TidyConfigOptions &options, const QString &reportFolder);

// What is written when there is no configuration file yet.
QStringList defaultLines(const QString &reportFolder);

// The file's text with LF line breaks; nullopt when it cannot be read.
std::optional<QString> read(const QString &path);

// Writes text (LF or CR LF line breaks) as Windows-1251 lines ending in CR LF, whole or not at all;
// false with the reason on failure.
[[nodiscard]] bool write(const QString &path, const QString &text, QString *error = nullptr);

} // namespace TidyConfig
