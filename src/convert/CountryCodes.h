#pragma once

#include <QString>

#include <array>
#include <optional>

// Two-letter country-code top-level domains with Russian country names, for the domain lookup of
// the page statistics. The list is the historical one the lookup was made with (SU, YU, TP, UK; no GB).
namespace CountryCodes {

struct Country
{
    const char *code;
    const char *name; // UTF-8
};

// The 241 rows in table order.
const std::array<Country, 241> &table();

// The first row whose code equals the upper-cased extension, if any.
std::optional<Country> find(const QString &extension);

} // namespace CountryCodes
