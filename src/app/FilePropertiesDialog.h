#pragma once

#include <QDialog>

// "Свойства файла": what the file system knows about one file or folder, shown beside the editor
// without blocking it. Every command that offers the properties of a file opens it through
// ShowPropertiesDialog.
class FilePropertiesDialog : public QDialog
{
    Q_OBJECT

public:
    // A window listing FileProperties::describe(path) in the user's locale.
    explicit FilePropertiesDialog(const QString &path, QWidget *parent = nullptr);

    // Opens the window for path and returns at once; the window deletes itself when closed. An
    // empty path opens nothing, silently: the callers have nothing to report to the user.
    static void ShowPropertiesDialog(const QString &path, QWidget *parent);
};
