#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The program's place on the desktop, on freedesktop conventions: what each box of the
// "Интеграция" page stands for, read from the user's folders and applied to them. Every path comes
// from the XDG_* variables, so a temporary home stands in for the user's in tests.
class ShellIntegration
{
public:
    enum Box {
        ContextVerb,   // the program in the "open with" list of HTML files (mimeapps.list)
        EditWith,      // "Edit with Tessamark" in the file managers' menus of HTML files
        DefaultEditor, // the default application of HTML files
        ViewSource,    // a browser's external source editor: none offers one here
        StartMenu,     // the desktop entry in the user's applications folder
        Desktop,       // the entry on the user's desktop
        SendTo,        // the file managers' scripts and service menus for any file
        Programs,      // a program group: desktops have none
        BoxCount
    };
    using State = std::array<bool, BoxCount>;

    // exe is the program that the entries start.
    explicit ShellIntegration(QString exe);

    // What the user's folders say now.
    State read() const;
    // Whether a box can be changed here; why not, for its hint.
    bool available(Box box) const;
    QString unavailableReason(Box box) const;

    // Applies the boxes whose state differs between before and after. Returns the failures, one
    // line each; the rest is applied whatever failed.
    QStringList apply(const State &before, const State &after);

    // The user's own default applications of the HTML types before the program made itself the
    // default, as "type=id;id" lines: turning the box off puts them back. Kept by the caller.
    QString remembered() const { return m_remembered; }
    void setRemembered(const QString &lines) { m_remembered = lines; }

    // Where the pieces go, for the tests and the hints.
    static QString userMimeApps();
    static QString userEntry();
    static QString desktopEntry();
    static QStringList editWithFiles();
    static QStringList sendToFiles();
    // The effective default application of a type, following the lookup order of mimeapps.list
    // files; empty when none is installed.
    static QString defaultApplication(const QString &type);

private:
    bool set(Box box, bool on, QStringList &errors);
    bool setAssociation(bool on, QStringList &errors);
    bool setDefault(bool on, QStringList &errors);
    bool setStartMenu(bool on, QStringList &errors);
    bool setDesktop(bool on, QStringList &errors);
    bool setFiles(const QStringList &files, const QStringList &texts, bool on, QStringList &errors);
    // The association needs an installed entry; one kept out of the menus does when none is.
    bool ensureEntry(QStringList &errors);
    void ensureIcon() const;
    bool referencedByAssociations() const;
    QStringList editWithTargets() const;
    QStringList sendToTargets() const;

    QString m_exe;
    QString m_remembered;
};
