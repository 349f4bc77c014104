#pragma once

#include <QString>

#include <functional>

class Prompter;
class SettingsStore;
class Workspace;

// The commands that bring documents into the workspace besides opening a known file: new untitled,
// named and template documents (every new document is first written as a file), the built-in
// texts of new documents, opening as text, and exporting the current document as HTML or RTF.
class NewDocuments
{
public:
    // text looks up a numbered interface text of the active language.
    NewDocuments(Workspace &workspace, Prompter &prompter, SettingsStore &settings, const QString &programFolder,
                 std::function<QString(int)> text = {});

    // Creates the next free "Untitled<N>.<ext>" in the program folder from the template file and
    // opens it in the preview too.
    void NewUntitled(const QString &templateFile, const QString &extension = QString());
    // The next free "Untitled<N>.<extension>" holding text (the default extension when empty).
    void NewUntitledText(const QString &text, const QString &extension = QString());
    // "Новый файл": NewUntitled from default.html.
    void newFile() { NewUntitled(programFile(QStringLiteral("default.html"))); }
    // Asks for a name, creates it from default.html and opens it.
    void NewNamed();
    // Asks for a name (starting in folder), creates it from Template/<name> and opens it; false
    // when the user cancelled.
    bool NewFromTemplate(const QString &name, const QString &folder = QString());
    // "Открыть как текст...": like "Открыть..." but the preview stays as it is.
    void openAsText();
    // "Конвертировать в текст..." (highlighted HTML) and "Конвертировать в RTF...": the current
    // document written to a chosen file; the document keeps its name and state.
    void convertToHtml();
    void convertToRtf();

    // The built-in text of a new document of the given kind, with CR LF line breaks; empty for
    // kinds without one.
    static QString NewDocumentTemplate(int kind, const std::function<QString(int)> &text = {});

    int untitledCounter() const { return m_untitled; }

private:
    QString programFile(const QString &relative) const;
    QString withDefaultExtension(const QString &path) const;
    void createAndOpen(const QString &source, const QString &target, bool replace);
    QString nextUntitled(const QString &extension);
    void convert(bool rtf);

    Workspace &m_workspace;
    Prompter &m_prompter;
    SettingsStore &m_settings;
    QString m_programFolder;
    std::function<QString(int)> m_text;
    int m_untitled = 0;
};
