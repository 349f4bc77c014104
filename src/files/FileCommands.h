#pragma once

#include <QString>

#include <functional>

class Prompter;

// The file operations of the file list's "Операции с файлом..." menu: each asks what it needs
// through the prompter, acts on the file system and says what the status bar should show. A
// file open in the editor (by full path) is never renamed, moved, deleted or written over.
class FileCommands
{
public:
    struct Outcome
    {
        // The file system changed: the list should be read again.
        bool changed = false;
        // For the status bar's panel 4 on success; empty otherwise.
        QString status;
    };

    // isOpen tells whether a full path is the file of an open document.
    FileCommands(Prompter &prompter, std::function<bool(const QString &path)> isOpen);

    Outcome rename(const QString &path);
    Outcome copy(const QString &path);
    Outcome move(const QString &path);
    // To the desktop's trash, after the user's word.
    Outcome remove(const QString &path);

    // Why a name typed for a renamed file cannot be used; empty when it can.
    static QString nameProblem(const QString &name);

private:
    enum class Transfer { Copy, Move };
    Outcome transfer(const QString &path, Transfer kind);
    // Asks before target is replaced; false when it must not be.
    bool mayReplace(const QString &target);
    bool refuseOpen(const QString &path);
    void fail(const QString &text);

    Prompter &m_prompter;
    std::function<bool(const QString &)> m_isOpen;
};
