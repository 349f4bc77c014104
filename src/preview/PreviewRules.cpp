/*
 * Decides, without a browser, what the preview shows and loads. watchedTarget maps a file type to
 * a page and a highlighter slot, and typeOf gives the type in the form it takes. loadToEditor
 * turns the page shown into an open, a warning or an error.
 */
#include "PreviewRules.h"

#include <QFileInfo>

PreviewRules::Shown PreviewRules::watchedTarget(const QString &name, const QString &type, bool watching,
                                                const QString &stubPage)
{
    // With watching off, every file is shown as itself and no slot changes.
    if (!watching)
        return {name, 0};
    static const QStringList pages = {QStringLiteral(".htm"),  QStringLiteral(".html"), QStringLiteral(".shtm"),
                                      QStringLiteral(".shtml"), QStringLiteral(".gif"), QStringLiteral(".jpg"),
                                      QStringLiteral(".jpeg"), QStringLiteral(".bmp"), QStringLiteral(".png"),
                                      QStringLiteral(".txt")};
    const QString lower = type.toLower();
    // Compared lower-cased, so ".HTML" and ".Png" count as pages and set slot 1.
    if (pages.contains(lower))
        return {name, 1};
    if (lower == QLatin1String(".css"))
        return {stubPage, 2};
    if (lower == QLatin1String(".js"))
        return {stubPage, 3};
    // Any other type, including an empty one, shows the stub page and leaves the slot alone.
    return {stubPage, 0};
}

QString PreviewRules::typeOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix();
    // E.g. "a/page.tar.gz" gives ".gz", and "README" gives an empty type.
    return suffix.isEmpty() ? QString() : u'.' + suffix;
}

PreviewRules::EditorLoad PreviewRules::loadToEditor(const QString &address, const QString &path)
{
    // The stub page is refused by file name alone, in any folder, before the path is checked.
    if (QFileInfo(path).fileName() == QLatin1String("nohtml.html"))
        return {EditorLoad::Warning, {}, QStringLiteral("Файл не предназначен для загрузки из броузера в редактор!")};
    if (!path.isEmpty())
        return {EditorLoad::Open, path, {}};
    return {EditorLoad::Error, {},
            QStringLiteral("Нельзя в \"") + address + QStringLiteral("\" изменить имя файла.")};
}
