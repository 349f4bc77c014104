#pragma once

#include <QString>

#include <functional>

class Prompter;

// Starting what a utilities or user-help entry names: a program in its own folder with no
// arguments, anything else with the application the desktop opens such files with.
namespace EntryLaunch {

// Starts target when it exists; otherwise the "not found" box (interface texts 1 and 4064).
// False when nothing was started.
bool openChecked(const QString &target, Prompter &prompter, const std::function<QString(int)> &texts);
// Starts target without looking first; false with the reason when it could not be started.
bool open(const QString &target, QString *reason = nullptr);

} // namespace EntryLaunch
