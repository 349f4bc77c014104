#pragma once

#include "SearchSession.h"

#include <QObject>

#include <functional>

class FeatureHost;
class TEdFindDlg;
class TEdReplDlg;

// Find and replace in the main window: the commands of the "Поиск" menu and their tool buttons,
// the hidden clean-up commands, and the two dialogs, created once so that their histories and
// options last for the whole run.
class SearchFeature : public QObject
{
    Q_OBJECT

public:
    // Registers the commands and tool buttons with the window.
    explicit SearchFeature(FeatureHost &host);

private:
    // Enables what works now: a document for every command, a first run for "Искать дальше".
    void updateCommands();
    // Runs a command on the current document's editor, if any, and brings the menu up to date.
    void onEditor(const std::function<void(SourceEditor *)> &command);

    FeatureHost &m_host;
    TEdFindDlg *m_findDialog = nullptr;
    TEdReplDlg *m_replaceDialog = nullptr;
    SearchSession m_session;
};
