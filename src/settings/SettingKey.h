#pragma once

#include <QString>

#include <concepts>
#include <type_traits>

// The name of a value of the main table (kept in memory while the program runs), typed by what it
// holds, so that the store's overloads take and give only that type. The constants are in
// SettingKeys.h; a name that is not one of them does not compile.
template <typename T>
struct SettingKey
{
    const char *name;
    QString qName() const { return QString::fromLatin1(name); }
};

// The name of a value a dialog keeps straight in the file (read with SettingsReader, written with
// SettingsWriter), typed the same way. Separate from SettingKey so that neither kind can be used
// where the other belongs.
template <typename T>
struct StoredKey
{
    const char *name;
    QString qName() const { return QString::fromLatin1(name); }
};

using BoolKey = SettingKey<bool>;
using IntKey = SettingKey<int>;
using StringKey = SettingKey<QString>;

using StoredBool = StoredKey<bool>;
using StoredInt = StoredKey<int>;
using StoredString = StoredKey<QString>;
using StoredFloat = StoredKey<double>;

// A value given for a key of type T: exactly T (a bool key takes no int, an int key no double), or
// anything that converts to QString for a text key.
template <typename U, typename T>
concept SettingValueFor =
    std::same_as<std::remove_cvref_t<U>, T> || (std::same_as<T, QString> && std::convertible_to<const U &, QString>);
