#pragma once

#include <QObject>

#include <functional>

class FeatureHost;

// Glue of the to-do notebook: "Открыть To Do блокнот..." (F6 in "Действия"), each use a further
// notebook window on the chosen project's "ToDoList.txt".
class ToDoFeature : public QObject
{
    Q_OBJECT

public:
    // currentProject gives the project the manager shows (empty when none is chosen).
    ToDoFeature(FeatureHost &host, std::function<QString()> currentProject);

    // Opens a new notebook window; returns it.
    class TFormToDo *openNotebook();

private:
    FeatureHost &m_host;
    std::function<QString()> m_currentProject;
};
