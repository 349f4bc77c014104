/*
 * Guesses which Cyrillic code page a byte text is in, and reports the guess together with any
 * charset the page declares. detect counts each byte value once and scores the histogram against
 * Russian letter frequencies. It then scores it again after remapping bytes through each ordered
 * pair of rows of kRows, and keeps the pair with the lowest distance. report builds lines for the
 * user from that guess, the file name and the declared charset, and adds a warning when they
 * disagree.
 */
#include "CodeDetect.h"

#include "TextFormat.h"
#include "TextRules.h"

#include <algorithm>

#include <QFileInfo>

namespace {

using Row = std::array<unsigned char, 64>;

// Row 0: the scored positions, the pairs 0xC0+k, 0xE0+k. Row 1: the Windows-1251 byte of the
// character KOI8-R has at each position. Row 2: the same for ISO 8859-5. Row 3: the code page 866
// byte of the character Windows-1251 has there.
constexpr std::array<Row, 4> kRows = {{
    {0xC0, 0xE0, 0xC1, 0xE1, 0xC2, 0xE2, 0xC3, 0xE3, 0xC4, 0xE4, 0xC5, 0xE5, 0xC6, 0xE6, 0xC7, 0xE7,
     0xC8, 0xE8, 0xC9, 0xE9, 0xCA, 0xEA, 0xCB, 0xEB, 0xCC, 0xEC, 0xCD, 0xED, 0xCE, 0xEE, 0xCF, 0xEF,
     0xD0, 0xF0, 0xD1, 0xF1, 0xD2, 0xF2, 0xD3, 0xF3, 0xD4, 0xF4, 0xD5, 0xF5, 0xD6, 0xF6, 0xD7, 0xF7,
     0xD8, 0xF8, 0xD9, 0xF9, 0xDA, 0xFA, 0xDB, 0xFB, 0xDC, 0xFC, 0xDD, 0xFD, 0xDE, 0xFE, 0xDF, 0xFF},
    {0xFE, 0xDE, 0xE0, 0xC0, 0xE1, 0xC1, 0xF6, 0xD6, 0xE4, 0xC4, 0xE5, 0xC5, 0xF4, 0xD4, 0xE3, 0xC3,
     0xF5, 0xD5, 0xE8, 0xC8, 0xE9, 0xC9, 0xEA, 0xCA, 0xEB, 0xCB, 0xEC, 0xCC, 0xED, 0xCD, 0xEE, 0xCE,
     0xEF, 0xCF, 0xFF, 0xDF, 0xF0, 0xD0, 0xF1, 0xD1, 0xF2, 0xD2, 0xF3, 0xD3, 0xE6, 0xC6, 0xE2, 0xC2,
     0xFC, 0xDC, 0xFB, 0xDB, 0xE7, 0xC7, 0xF8, 0xD8, 0xFD, 0xDD, 0xF9, 0xD9, 0xF7, 0xD7, 0xFA, 0xDA},
    {0xD0, 0xF0, 0xD1, 0xF1, 0xD2, 0xF2, 0xD3, 0xF3, 0xD4, 0xF4, 0xD5, 0xF5, 0xD6, 0xF6, 0xD7, 0xF7,
     0xD8, 0xF8, 0xD9, 0xF9, 0xDA, 0xFA, 0xDB, 0xFB, 0xDC, 0xFC, 0xDD, 0xFD, 0xDE, 0xFE, 0xDF, 0xFF,
     0xE0, 0xB9, 0xE1, 0xB8, 0xE2, 0x90, 0xE3, 0x83, 0xE4, 0xBA, 0xE5, 0xBE, 0xE6, 0xB3, 0xE7, 0xBF,
     0xE8, 0xBC, 0xE9, 0x9A, 0xEA, 0x9C, 0xEB, 0x9E, 0xEC, 0x9D, 0xED, 0xA7, 0xEE, 0xA2, 0xEF, 0x9F},
    {0x80, 0xA0, 0x81, 0xA1, 0x82, 0xA2, 0x83, 0xA3, 0x84, 0xA4, 0x85, 0xA5, 0x86, 0xA6, 0x87, 0xA7,
     0x88, 0xA8, 0x89, 0xA9, 0x8A, 0xAA, 0x8B, 0xAB, 0x8C, 0xAC, 0x8D, 0xAD, 0x8E, 0xAE, 0x8F, 0xAF,
     0x90, 0xE0, 0x91, 0xE1, 0x92, 0xE2, 0x93, 0xE3, 0x94, 0xE4, 0x95, 0xE5, 0x96, 0xE6, 0x97, 0xE7,
     0x98, 0xE8, 0x99, 0xE9, 0x9A, 0xEA, 0x9B, 0xEB, 0x9C, 0xEC, 0x9D, 0xED, 0x9E, 0xEE, 0x9F, 0xEF},
}};

// Expected share of each byte 0xC0..0xFF in Russian Windows-1251 text.
constexpr std::array<float, 64> kFrequency = {
    // А..Я
    0.001f, 0, 0.002f, 0, 0.001f, 0.001f, 0, 0, 0.001f, 0, 0.001f, 0, 0.001f, 0.001f, 0.001f, 0.002f,
    0.002f, 0.001f, 0.001f, 0, 0, 0, 0, 0.001f, 0.001f, 0, 0, 0, 0, 0.001f, 0, 0,
    // а..я
    0.057f, 0.01f, 0.031f, 0.011f, 0.021f, 0.067f, 0.007f, 0.013f, 0.052f, 0.011f, 0.023f, 0.03f, 0.024f,
    0.043f, 0.075f, 0.026f, 0.038f, 0.034f, 0.046f, 0.016f, 0.001f, 0.006f, 0.002f, 0.011f, 0.004f, 0.004f,
    0, 0.012f, 0.012f, 0.003f, 0.005f, 0.015f,
};

using Counts = std::array<quint64, 256>;

// Four interleaved histograms keep consecutive equal bytes from waiting on each other's store.
Counts countBytes(const QByteArray &text)
{
    std::array<std::array<quint64, 256>, 4> part{};
    const auto *p = reinterpret_cast<const unsigned char *>(text.constData());
    const qsizetype n = text.size();
    qsizetype i = 0;
    // The main loop takes four bytes per step; for n = 10 it covers bytes 0..7, and the tail loop
    // adds bytes 8 and 9 to part[0].
    for (; i + 4 <= n; i += 4) {
        ++part[0][p[i]];
        ++part[1][p[i + 1]];
        ++part[2][p[i + 2]];
        ++part[3][p[i + 3]];
    }
    for (; i < n; ++i)
        ++part[0][p[i]];
    Counts total{};
    for (int b = 0; b < 256; ++b)
        total[b] = part[0][b] + part[1][b] + part[2][b] + part[3][b];
    return total;
}

// Distance of a byte histogram from Russian letter frequencies; smaller is more Russian.
double score(const Counts &counts, quint64 length)
{
    double sum = 0;
    // Only the 64 bytes 0xC0..0xFF are scored, as the sum of squared gaps between each byte's
    // share and its expected share; a byte making up 10% where 5.7% is expected adds 0.043² ≈
    // 0.0018.
    for (int b = 0xC0; b <= 0xFF; ++b) {
        // length counts every byte of the text, ASCII included, so a mostly ASCII text gives small
        // shares everywhere.
        const double d = double(counts[b]) / double(length) - double(kFrequency[b - 0xC0]);
        sum += d * d;
    }
    return sum;
}

} // namespace

namespace CodeDetect {

const std::array<QString, 4> &names()
{
    // The order follows the Answer values, since report indexes this array with the answer.
    static const std::array<QString, 4> kNames = {QStringLiteral("Windows cp1251"), QStringLiteral("KOI8"),
                                                  QStringLiteral("ISO"), QStringLiteral("DOS 866")};
    return kNames;
}

Answer detect(const QByteArray &text)
{
    const Counts counts = countBytes(text);
    const quint64 n = quint64(text.size());
    // The untranslated histogram is the baseline for index 0, the Windows page, so a remapping
    // must score strictly lower to replace it.
    double best = score(counts, n);
    int bestI = 0;
    int bestJ = 0;
    // One table for all candidates: entries a candidate does not set keep what earlier ones wrote.
    std::array<unsigned char, 256> table;
    for (int b = 0; b < 256; ++b)
        table[b] = static_cast<unsigned char>(b);
    // i picks the row that gives the target bytes and j the row whose bytes are moved, which makes
    // twelve ordered pairs.
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            if (i == j)
                continue;
            // Each byte listed in row j is mapped to the byte at the same position in row i.
            for (int x = 0; x < 64; ++x)
                table[kRows[j][x]] = kRows[i][x];
            Counts translated{};
            // Bytes that map to the same target add their counts together, so the total stays n
            // and the scores remain comparable.
            for (int b = 0; b < 256; ++b)
                translated[table[b]] += counts[b];
            const double s = score(translated, n);
            if (s < best) {
                best = s;
                bestI = i;
                bestJ = j;
            }
        }
    }
    // If the winning pair moved bytes out of the Dos866 row, the answer is Dos866 whatever i was;
    // otherwise it is the target row, so the pair i=1, j=0 gives Answer(1).
    return bestJ == Dos866 ? Dos866 : Answer(bestI);
}

namespace {

// The names pages give the code pages in their declarations.
bool declares(Answer answer, const QByteArray &charset)
{
    static const QList<QByteArray> kCharsets[4] = {
        {"windows-1251", "cp1251", "x-cp1251", "win-1251"},
        {"koi8-r", "koi8-u", "koi8", "koi8-ru"},
        {"iso-8859-5", "iso8859-5", "iso_8859-5", "cyrillic"},
        {"ibm866", "cp866", "866", "csibm866"},
    };
    // The charset must equal one of the names listed for answer exactly, and answer indexes one of
    // the four lists.
    return kCharsets[answer].contains(charset);
}

} // namespace

QStringList report(const QString &fileName, const QByteArray &text, bool utf8)
{
    // Empty text yields no lines, so detect never sees a zero length.
    if (text.isEmpty())
        return {};
    const Answer answer = detect(text);
    // Only the file's own name is shown, lowercased by asciiLower, and a UTF-8 file is shown as
    // UTF-8 whatever detect guessed.
    QStringList lines{QStringLiteral("Выбран файл: ") + TextRules::asciiLower(QFileInfo(fileName).fileName()),
                      QStringLiteral("Кодировка файла: ") + (utf8 ? QStringLiteral("UTF-8") : names()[answer])};
    const QByteArray declared = TextFormat::declaredCharset(text);
    // Without a declaration the report has just the two lines.
    if (declared.isEmpty())
        return lines;
    lines << QStringLiteral("Кодировка, объявленная в странице: ") + QString::fromLatin1(declared);
    // Text without letters outside ASCII reads the same in every Cyrillic code page.
    const bool ascii = std::none_of(text.cbegin(), text.cend(), [](char c) { return uchar(c) >= 0x80; });
    // When either side is UTF-8 they match only if both are. Otherwise ASCII-only text matches any
    // declaration, and other text must name the detected page. A UTF-8 file declaring windows-1251
    // is warned about, while ASCII text declaring koi8-r is not.
    const bool matches = utf8 || TextFormat::namesUtf8(declared) ? utf8 && TextFormat::namesUtf8(declared)
                                                                 : ascii || declares(answer, declared);
    if (!matches)
        lines << QStringLiteral("Внимание: объявленная кодировка не совпадает с кодировкой текста файла.");
    return lines;
}

} // namespace CodeDetect
