#pragma once

#include <QString>

#include <vector>

// The expression syntax the author writes in the dialogs and in RegExp.dat: the engine's own
// syntax, plus a string in double quotes that matches literally (so `" "{2,}` is a run of spaces).
// Translated once into the engine's syntax; the map keeps error positions pointing at what the
// author typed.
class RegExpDialect
{
public:
    struct Translation
    {
        QString pattern;
        // For every character of pattern, the position of the author's character it came from.
        std::vector<int> origin;

        // The author's position for a position in pattern (the end maps to the end).
        int authorPosition(int enginePosition, int authorLength) const;
    };

    // The engine's pattern for an author's expression.
    static Translation translate(const QString &expression);
};
