#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// What "Новый файл по шаблону..." offers and what it makes of a choice, without the window.
namespace TemplateChooser {

// One node of the built-in tree; kind is the node's place in display order, counted from 0.
struct SystemNode
{
    int kind;
    QString caption;
    bool topLevel;
};
// The built-in tree: "HTML" with its three pages, "JavaScript", "CSS", "PHP" with one entry each.
QList<SystemNode> systemNodes(const std::function<QString(int)> &texts);
// The extension a document of the kind gets; empty for the page kinds, which take the default one.
QString extensionOf(int kind);

// The user's templates: the files of the Template folder by name.
QStringList userTemplates(const QString &folder);

// What the command does after the window closed.
struct Plan
{
    enum Action {
        Nothing,
        // A new untitled document from default.html, nothing inserted.
        FromDefault,
        // A new untitled document holding text, with the extension (empty: the default one).
        FromText,
        // A new untitled document copied from the template file, with its extension.
        FromFile,
        // The save dialog, then the template file copied to the chosen name.
        FromFileWithDialog,
    };
    Action action = Nothing;
    QString text;
    QString extension;
    QString file;
};
// A built-in choice: a top node starts an empty default page; an entry starts a document of its
// own kind holding its text, rather than that text pasted inside default.html.
Plan systemPlan(int kind, const std::function<QString(int)> &texts);
// A user template: the document starts as the template file itself, through the save dialog when
// asked; its text is never pasted in a second time.
Plan userPlan(const QString &file, bool saveDialog);

} // namespace TemplateChooser
