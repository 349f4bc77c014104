#pragma once

#include <QString>

// Which items of the file list's context menu are enabled, settled each time the menu opens.
struct FileMenuState
{
    // What the rules look at.
    struct Input
    {
        // The selected file's full path; empty when no entry is selected.
        QString selectedPath;
        bool extendedMode = false;
        int selectedCount = 0;
        bool hasCurrentDocument = false;
        // The selected file is open in a tab (compared by full path).
        bool selectedIsOpen = false;
    };

    bool open = false;
    bool openShell = false;
    bool openAll = false;
    bool openSelected = false;
    bool insertName = false;
    bool insertPath = false;
    bool insertLink = false;
    bool operations = false;
    bool rename = false;
    bool copy = false;
    bool move = false;
    bool remove = false;
    bool properties = false;

    static FileMenuState settle(const Input &in);
};
