#pragma once

#include <QString>

// One line of a named list read into its two halves.
struct NamedEntry
{
    QString name;
    QString value;

    // A name "-" stands for a separator in every menu built from a named list.
    bool isSeparator() const { return name == QLatin1String("-"); }
    bool operator==(const NamedEntry &) const = default;
};
