#pragma once

#include <QHash>
#include <QList>
#include <QString>

// One interface language file ("*.lng"): an INI text whose section "Strings" names the language
// under "LanguageName" and holds the numbered texts under their decimal numbers. The file is UTF-8
// (a byte-order mark is accepted); "||" inside a text stands for a line break (CR LF).
class LanguageFile
{
public:
    // Reads the file; false with a reason when it cannot be read as a language file. Lines that
    // are not a section header, a "key=value" pair or a comment are skipped.
    bool load(const QString &path, QString *error = nullptr);

    // The name of the language, empty when the file does not give one (such a file is not offered).
    QString languageName() const { return m_languageName; }

    // The text stored under the number; the fallback when there is none, so callers can leave a
    // caption as it is.
    QString text(int number, const QString &fallback = {}) const;

    // Whether the file holds the number at all (an empty text counts).
    bool has(int number) const { return m_texts.contains(number); }

    // The caption of an object of a window, from the section named after the window; the fallback
    // (the built-in caption) when the file has none.
    QString caption(const QString &window, const QString &object, const QString &fallback) const;

    // Every number the file holds, ascending, so two translations can be checked against each other.
    QList<int> numbers() const;

private:
    QString m_languageName;
    QHash<int, QString> m_texts;
    QHash<QString, QString> m_captions; // "window/object"
};
