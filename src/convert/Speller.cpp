/*
 * Wraps one Hunspell object per loaded dictionary behind check(), suggest() and addToPersonal().
 * Each Dictionary converts words between QString and the byte encoding its .aff file declares, and
 * refuses words that this encoding cannot hold. The constructor loads every language whose .aff
 * and .dic files are both readable. It then feeds each word of the personal file to every
 * dictionary that can carry it.
 */
#include "Speller.h"

#include <hunspell/hunspell.hxx>

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>

// Hunspell speaks the encoding its dictionary declares; words cross over in that encoding.
struct Speller::Dictionary
{
    std::unique_ptr<Hunspell> hunspell;
    bool utf8 = true;
    QByteArray encodingName;
    bool cyrillic = false;

    std::string encode(const QString &word) const
    {
        if (utf8)
            return word.toStdString();
        // If Qt does not know the encoding name, both directions fall back to Latin-1.
        QStringEncoder encoder(encodingName.constData(), QStringConverter::Flag::Stateless);
        const QByteArray bytes = encoder.isValid() ? QByteArray(encoder(word)) : word.toLatin1();
        return bytes.toStdString();
    }

    QString decode(const std::string &bytes) const
    {
        if (utf8)
            return QString::fromStdString(bytes);
        QStringDecoder decoder(encodingName.constData(), QStringConverter::Flag::Stateless);
        const QByteArray raw = QByteArray::fromStdString(bytes);
        return decoder.isValid() ? QString(decoder(raw)) : QString::fromLatin1(raw);
    }

    // A word the dictionary's encoding cannot carry is no word of this dictionary.
    bool canCarry(const QString &word) const
    {
        // If the round trip changes the word, the encoding lost characters, and the word is never
        // handed to that dictionary.
        return utf8 || decode(encode(word)) == word;
    }
};

namespace {

bool hasCyrillic(const QString &word)
{
    return std::any_of(word.cbegin(), word.cend(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

} // namespace

Speller::Speller(const QString &folder, const QStringList &languages, const QString &personalFile)
    : m_personalFile(personalFile)
{
    for (const QString &language : languages) {
        const QString aff = QDir(folder).filePath(language + QStringLiteral(".aff"));
        const QString dic = QDir(folder).filePath(language + QStringLiteral(".dic"));
        if (!QFileInfo(aff).isReadable() || !QFileInfo(dic).isReadable())
            continue;
        auto d = std::make_unique<Dictionary>();
        d->hunspell = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData());
        d->encodingName = QByteArray::fromStdString(d->hunspell->get_dict_encoding()).toUpper();
        // An empty declared encoding is treated as UTF-8.
        d->utf8 = d->encodingName.isEmpty() || d->encodingName == "UTF-8" || d->encodingName == "UTF8";
        // A language name starting with ru, uk or be marks a Cyrillic dictionary, and suggest()
        // uses this to order its results.
        d->cyrillic = language.startsWith(QLatin1String("ru"), Qt::CaseInsensitive) ||
                      language.startsWith(QLatin1String("uk"), Qt::CaseInsensitive) ||
                      language.startsWith(QLatin1String("be"), Qt::CaseInsensitive);
        m_dictionaries.push_back(std::move(d));
    }
    QFile personal(m_personalFile);
    // A missing or unreadable personal file is not an error: the dictionaries simply stay as
    // loaded.
    if (!personal.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    while (!personal.atEnd()) {
        // Each line is read as UTF-8 and trimmed, and blank lines are skipped.
        const QString word = QString::fromUtf8(personal.readLine()).trimmed();
        if (word.isEmpty())
            continue;
        for (const auto &d : m_dictionaries)
            if (d->canCarry(word))
                d->hunspell->add(d->encode(word));
    }
}

Speller::~Speller() = default;

QString Speller::systemFolder()
{
    return QStringLiteral("/usr/share/hunspell");
}

QString Speller::defaultPersonalFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Tessamark/personal.dic");
}

bool Speller::check(const QString &word) const
{
    // A word is correct when any dictionary accepts it, so with no dictionary loaded every word
    // counts as misspelt.
    return std::any_of(m_dictionaries.cbegin(), m_dictionaries.cend(), [&](const auto &d) {
        return d->canCarry(word) && d->hunspell->spell(d->encode(word));
    });
}

QStringList Speller::suggest(const QString &word) const
{
    const bool cyrillic = hasCyrillic(word);
    QStringList out;
    // Suggestions come in two passes: first the dictionaries of the word's own script, then the
    // rest. A duplicate keeps its first place. Example: a Cyrillic word gets its Russian
    // suggestions before the English ones.
    for (const bool ownScript : {true, false})
        for (const auto &d : m_dictionaries) {
            if ((d->cyrillic == cyrillic) != ownScript || !d->canCarry(word))
                continue;
            for (const std::string &s : d->hunspell->suggest(d->encode(word))) {
                const QString suggestion = d->decode(s);
                if (!out.contains(suggestion))
                    out << suggestion;
            }
        }
    return out;
}

bool Speller::addToPersonal(const QString &word)
{
    // The word goes into the loaded dictionaries before the file is touched, so it is accepted
    // even when writing fails.
    for (const auto &d : m_dictionaries)
        if (d->canCarry(word))
            d->hunspell->add(d->encode(word));
    if (m_personalFile.isEmpty())
        return false;
    // Creates the data folder if it does not exist yet; if that fails, the open below fails too.
    QDir().mkpath(QFileInfo(m_personalFile).absolutePath());
    QFile personal(m_personalFile);
    if (!personal.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    const QByteArray line = word.toUtf8() + '\n';
    // A short write returns false.
    return personal.write(line) == line.size();
}
