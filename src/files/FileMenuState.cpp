#include "FileMenuState.h"

#include <QFileInfo>

FileMenuState FileMenuState::settle(const Input &in)
{
    FileMenuState s;
    const bool single = !QFileInfo(in.selectedPath).fileName().trimmed().isEmpty() && !in.extendedMode;
    s.open = s.openShell = s.insertName = s.insertPath = s.insertLink = s.operations = s.properties = single;
    s.openSelected = !single && in.extendedMode && in.selectedCount > 0;
    s.openAll = in.extendedMode;
    s.copy = single;
    // A file open in the editor is never renamed, moved or deleted under it: the tab would go on
    // naming a file that is gone, and unsaved text would have nowhere to go.
    s.rename = s.move = s.remove = single && !in.selectedIsOpen;
    // The inserts need a document to insert into and a file to name.
    s.insertName = s.insertPath = s.insertLink = in.hasCurrentDocument && !in.selectedPath.isEmpty();
    return s;
}
