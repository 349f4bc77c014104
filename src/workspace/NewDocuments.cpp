/*
 * Creates new documents on disk and opens them with a preview, then announces them through
 * filesChanged. Untitled documents go into the program folder under the first numbered name not
 * yet taken; named ones go to a path the user picks. Each is written through SafeWrite from a
 * template file or from given text. The same class opens files as text, exports the current
 * editor's text to HTML or RTF files, and builds the built-in template texts, whose variable parts
 * come from the optional text lookup.
 */
#include "NewDocuments.h"

#include "AppStrings.h"
#include "Cp1251.h"
#include "SafeWrite.h"
#include "SettingKeys.h"
#include "SettingsStore.h"
#include "SourceEditor.h"
#include "Workspace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A line of 60 asterisks that frames the heading line of the script templates.
const QString kStars = QString(60, u'*');

// Without a lookup function every variable part is empty.
QString lookup(const std::function<QString(int)> &text, int number)
{
    return text ? text(number) : QString();
}

} // namespace

NewDocuments::NewDocuments(Workspace &workspace, Prompter &prompter, SettingsStore &settings,
                           const QString &programFolder, std::function<QString(int)> text)
    : m_workspace(workspace), m_prompter(prompter), m_settings(settings), m_programFolder(programFolder),
      m_text(std::move(text))
{
}

QString NewDocuments::programFile(const QString &relative) const
{
    return QDir(m_programFolder).filePath(relative);
}

QString NewDocuments::withDefaultExtension(const QString &path) const
{
    // "a.txt" is kept as it is; "notes" gets a dot and the default extension from the settings.
    if (!QFileInfo(path).suffix().isEmpty())
        return path;
    return path + u'.' + m_settings.value(Keys::HTMLDefaultExt);
}

void NewDocuments::createAndOpen(const QString &source, const QString &target, bool replace)
{
    // A missing template leaves no file; opening it then reports it as not found. A file the user
    // agreed to replace goes only once the new one is wholly written.
    QFile in(source);
    // Nothing is written when the template cannot be opened, or when the target exists and
    // replacing was not agreed. The target is opened in both cases.
    if (in.open(QIODevice::ReadOnly) && (replace || !QFileInfo::exists(target))) {
        QString reason;
        // The whole template is read into memory and written in one go.
        if (!SafeWrite::writeFile(target, in.readAll(), &reason)) {
            m_prompter.error(AppStrings::errorCaption(), QStringLiteral("Файл \"") + target +
                                                             QStringLiteral("\" не может быть сохранен.\r(") + reason + u')');
            return;
        }
        // A copy of a read-only template must still be editable and saveable.
        QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
    }
    m_workspace.OpenAndPreview(target);
    emit m_workspace.filesChanged();
}

QString NewDocuments::nextUntitled(const QString &extension)
{
    // An empty extension means the default extension from the settings.
    const QString ext = extension.isEmpty() ? m_settings.value(Keys::HTMLDefaultExt) : extension;
    QString candidate;
    do {
        // The counter only grows and is never reset. If it stands at 3 and Untitled3 with that
        // extension exists, Untitled4 is tried next, and so on until a name is free.
        candidate = programFile(QStringLiteral("Untitled%1.%2").arg(m_untitled++).arg(ext));
    } while (QFileInfo::exists(candidate));
    return candidate;
}

void NewDocuments::NewUntitled(const QString &templateFile, const QString &extension)
{
    // replace is false because the name was just found to be unused.
    createAndOpen(templateFile, nextUntitled(extension), false);
}

void NewDocuments::NewUntitledText(const QString &text, const QString &extension)
{
    const QString target = nextUntitled(extension);
    QString reason;
    // The text is encoded with Cp1251 before it is written.
    if (!SafeWrite::writeFile(target, Cp1251::encode(text), &reason)) {
        m_prompter.error(AppStrings::errorCaption(), QStringLiteral("Файл \"") + target +
                                                         QStringLiteral("\" не может быть сохранен.\r(") + reason + u')');
        return;
    }
    m_workspace.OpenAndPreview(target);
    emit m_workspace.filesChanged();
}

void NewDocuments::NewNamed()
{
    FileDialogState &dialog = m_workspace.saveDialog();
    m_workspace.PrepareFileDialog(dialog, QString(), QString(), false, QStringLiteral("Введите имя для нового файла"));
    const QString name = m_workspace.askSaveName(dialog);
    // An empty name means the dialog was cancelled.
    if (!name.isEmpty())
        createAndOpen(programFile(QStringLiteral("default.html")), withDefaultExtension(name), true);
}

bool NewDocuments::NewFromTemplate(const QString &name, const QString &folder)
{
    FileDialogState &dialog = m_workspace.saveDialog();
    m_workspace.PrepareFileDialog(dialog, folder, name, false, QStringLiteral("Введите имя для нового файла"));
    const QString chosen = m_workspace.askSaveName(dialog);
    if (chosen.isEmpty())
        return false;
    // This returns false only on cancel. A failed write still returns true after the error is
    // shown.
    createAndOpen(programFile(QStringLiteral("Template/") + name), withDefaultExtension(chosen), true);
    return true;
}

void NewDocuments::openAsText()
{
    FileDialogState &dialog = m_workspace.openDialog();
    m_workspace.PrepareFileDialog(dialog, QString(), QString(), true, QStringLiteral("Открыть как текст"));
    const QStringList files = m_prompter.openFiles(dialog);
    // From the last to the first, so that the first chosen file ends up current.
    for (auto it = files.crbegin(); it != files.crend(); ++it)
        m_workspace.OpenDocument(QFileInfo(*it).absoluteFilePath());
}

void NewDocuments::convert(bool rtf)
{
    SourceEditor *editor = m_workspace.currentEditor();
    if (!editor)
        return;
    FileDialogState &dialog = m_workspace.saveDialog();
    m_workspace.PrepareFileDialog(dialog, QString(), QString(), false, QStringLiteral("Конвертировать текст"));
    const QString target = m_workspace.askSaveName(dialog);
    if (target.isEmpty())
        return;
    // The editor writes the export file itself. filesChanged is emitted even when the export
    // fails.
    const bool ok = rtf ? editor->exportRtfToFile(target) : editor->exportHtmlToFile(target);
    if (!ok)
        m_prompter.error(AppStrings::errorCaption(),
                         QStringLiteral("Файл \"") + target + QStringLiteral("\" не может быть сохранен."));
    emit m_workspace.filesChanged();
}

void NewDocuments::convertToHtml()
{
    convert(false);
}

void NewDocuments::convertToRtf()
{
    convert(true);
}

// Only kinds 1, 2, 3, 5, 7 and 9 have a text; any other kind gives an empty string. The texts use
// CR LF line breaks.
QString NewDocuments::NewDocumentTemplate(int kind, const std::function<QString(int)> &text)
{
    switch (kind) {
    case 1:
        return QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<html>\r\n<head>\r\n <title>") +
               lookup(text, 4400) +
               QStringLiteral("</title>\r\n <meta http-equiv=\"content-type\" content=\"text/html; charset=windows-1251\">\r\n"
                              " <meta name=\"generator\" content=\"Tessamark v2.5\">\r\n</head>\r\n"
                              "<body bgcolor=\"#ffffff\" text=\"#000000\" link=\"#0000ff\" vlink=\"#800080\" alink=\"#ff0000\">\r\n"
                              "\r\n</body>\r\n</html>");
    case 2:
        return QStringLiteral("<html>\r\n<head>\r\n <title></title>\r\n</head>\r\n<body>\r\n\r\n</body>\r\n</html>");
    case 3:
        return QStringLiteral("<html>\r\n<head>\r\n <title></title>\r\n"
                              " <meta http-equiv=\"content-type\" content=\"text/html; charset=windows-1251\">\r\n"
                              " <meta name=\"generator\" content=\"Tessamark v2.5\">\r\n"
                              " <meta name=\"Author\" content=\"\">\r\n"
                              " <meta name=\"Сopyright\" content=\"\">\r\n" // Cyrillic "С"
                              " <meta name=\"Description\" content=\"\">\r\n"
                              " <meta name=\"Keywords\" content=\"\">\r\n"
                              " <meta name=\"Robots\" content=\"\">\r\n"
                              " <meta name=\"Revisit-after\" content=\"20 days\">\r\n <!-- ") +
               lookup(text, 4407) +
               QStringLiteral(" -->\r\n  <link href=\"\" rel=\"stylesheet\" type=\"text/css\">\r\n"
                              "  <script src=\"\" language=javascript></script>\r\n</head>\r\n<body>\r\n\r\n</body>\r\n</html>");
    case 5:
        return QStringLiteral("// ") + kStars + QStringLiteral("\r\n// ") + lookup(text, 4404) +
               QStringLiteral("\r\n// ") + kStars + QStringLiteral("\r\n\r\n");
    case 7:
        return QStringLiteral("body\r\n{\r\n  font-family: Verdana, Arial, Helvetica;\r\n  color: Black;\r\n"
                              "  background-color: White;\r\n}\r\n\r\na:link\r\n{\r\n  color: Blue\r\n}\r\n\r\n"
                              "a:visited\r\n{\r\n  color: Purple\r\n}\r\n\r\na:active\r\n{\r\n  color: Red\r\n}\r\n\r\n"
                              "a:hover\r\n{\r\n  color: Red\r\n}\r\n");
    case 9:
        return QStringLiteral("<?php\r\n// ") + kStars + QStringLiteral("\r\n// ") + lookup(text, 4403) +
               QStringLiteral("\r\n// ") + kStars + QStringLiteral("\r\n\r\n?>");
    default:
        return {};
    }
}
