#pragma once

#include <QString>

// What the file panel needs of the window around it: the documents, the current editor, the
// status bar, the quick view and the desktop. The glue provides it; tests give a fake.
class FilePanelHost
{
public:
    virtual ~FilePanelHost() = default;

    // OpenAndPreview.
    virtual void openDocument(const QString &path) = 0;
    // The full path is the file of an open document.
    virtual bool isOpenDocument(const QString &path) const = 0;
    virtual bool hasCurrentDocument() const = 0;
    virtual QString selectedText() const = 0;
    virtual void replaceSelection(const QString &text) = 0;
    // The main status bar's panel 4.
    virtual void showStatus(const QString &text) = 0;
    virtual void showProperties(const QString &path) = 0;
    // The program the desktop registers for the file.
    virtual void openExternally(const QString &path) = 0;
    // "Включить быстрый просмотр файлов" is down, and loading a file into the quick view.
    virtual bool quickViewOn() const = 0;
    virtual void quickView(const QString &path) = 0;
    // The program's own folder ("Перейти в каталог Tessamark").
    virtual QString programFolder() const = 0;
};
