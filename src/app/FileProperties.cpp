/*
 * Builds the rows of a file properties listing as caption and value pairs. describe first checks
 * whether the path exists, then adds its type, size or folder contents, three dates, permissions,
 * owner, group and attribute flags, each formatted by a helper in the anonymous namespace. Type
 * names come from a table of MIME names, with fallbacks by MIME family; sizes, counts and dates
 * are formatted with the locale passed in.
 */
#include "FileProperties.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStringList>

namespace {

// Kinds of files an author of web pages meets, named the way the rest of the interface names them.
struct KnownType
{
    const char *mime;
    const char *name;
};
// Looked up by exact MIME name; several MIME names may share one display name, as both JavaScript
// entries do.
constexpr KnownType kKnownTypes[] = {
    {"inode/directory", "Папка"},
    {"text/html", "Документ HTML"},
    {"application/xhtml+xml", "Документ XHTML"},
    {"text/css", "Таблица стилей CSS"},
    {"application/javascript", "Скрипт JavaScript"},
    {"text/javascript", "Скрипт JavaScript"},
    {"text/vbscript", "Скрипт VBScript"},
    {"application/x-php", "Страница PHP"},
    {"text/x-php", "Страница PHP"},
    {"application/xml", "Документ XML"},
    {"text/xml", "Документ XML"},
    {"application/json", "Данные JSON"},
    {"text/plain", "Текстовый документ"},
    {"application/rtf", "Документ RTF"},
    {"text/rtf", "Документ RTF"},
    {"image/png", "Рисунок PNG"},
    {"image/jpeg", "Рисунок JPEG"},
    {"image/gif", "Рисунок GIF"},
    {"image/svg+xml", "Рисунок SVG"},
    {"image/webp", "Рисунок WebP"},
    {"image/bmp", "Рисунок BMP"},
    {"image/vnd.microsoft.icon", "Значок ICO"},
    {"application/x-shockwave-flash", "Ролик Flash"},
    {"application/zip", "Архив ZIP"},
    {"application/pdf", "Документ PDF"},
    {"application/x-executable", "Программа"},
    {"application/x-sharedlib", "Программа или библиотека"},
    {"application/x-shellscript", "Сценарий командной оболочки"},
    {"application/octet-stream", "Двоичный файл"},
};

QString typeName(const QFileInfo &info)
{
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(info);
    QString name;
    for (const KnownType &known : kKnownTypes)
        if (mime.name() == QLatin1String(known.mime))
            name = QString::fromUtf8(known.name);
    // Fallbacks, tried in order: the image, audio and video families, then any type inheriting
    // text/plain, and last the MIME database's own comment.
    if (name.isEmpty()) {
        if (mime.name().startsWith(QLatin1String("image/")))
            name = QStringLiteral("Рисунок");
        else if (mime.name().startsWith(QLatin1String("audio/")))
            name = QStringLiteral("Звук");
        else if (mime.name().startsWith(QLatin1String("video/")))
            name = QStringLiteral("Видео");
        else if (mime.inherits(QStringLiteral("text/plain")))
            name = QStringLiteral("Текстовый файл");
        else
            name = mime.comment();
    }
    // The editor's own backups (".~html") are worth telling apart from the documents themselves.
    if (info.isFile() && info.suffix().startsWith(u'~'))
        name = QStringLiteral("Резервная копия: ") + name;
    // The result always ends with the MIME name in parentheses, for example "Рисунок PNG
    // (image/png)".
    return name + QStringLiteral(" (") + mime.name() + u')';
}

QString dateText(const QDateTime &when, const QLocale &locale)
{
    // An invalid time, such as a birth time the file system does not record, gives a fixed text
    // instead of a date.
    if (!when.isValid())
        return QStringLiteral("нет сведений");
    const QDateTime local = when.toLocalTime();
    // The date uses the locale's long format, while the time is always 24-hour HH:mm:ss whatever
    // the locale.
    return locale.toString(local.date(), QLocale::LongFormat) + QStringLiteral(", ") +
           locale.toString(local.time(), QStringLiteral("HH:mm:ss"));
}

QString permissionsText(QFile::Permissions p)
{
    const QFile::Permission bits[9] = {QFile::ReadOwner, QFile::WriteOwner, QFile::ExeOwner,
                                       QFile::ReadGroup, QFile::WriteGroup, QFile::ExeGroup,
                                       QFile::ReadOther, QFile::WriteOther, QFile::ExeOther};
    QString text;
    int octal = 0;
    // The bits go in owner, group, other order. Each bit yields a letter from "rwx" by its place
    // in its triple and one binary digit. For example, owner read and write with read for group
    // and others gives "rw-r--r--" and binary 110100100, which is 420, printed in base 8 as "644".
    for (int i = 0; i < 9; ++i) {
        const bool on = p.testFlag(bits[i]);
        text += QLatin1Char(on ? "rwx"[i % 3] : '-');
        octal = octal * 2 + (on ? 1 : 0);
    }
    return text + QStringLiteral(" (%1)").arg(octal, 3, 8, QLatin1Char('0'));
}

QString contentsText(const QFileInfo &info, const QLocale &locale)
{
    const QDir dir(info.absoluteFilePath());
    const QDir::Filters hiddenToo = QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    // Hidden and system entries are counted, "." and ".." never are. A folder that cannot be
    // listed gives 0 and 0.
    const qsizetype files = dir.entryList(QDir::Files | hiddenToo).size();
    const qsizetype folders = dir.entryList(QDir::Dirs | hiddenToo).size();
    return QStringLiteral("файлов: %1, папок: %2").arg(locale.toString(files), locale.toString(folders));
}

} // namespace

namespace FileProperties {

QString sizeText(qint64 bytes, const QLocale &locale)
{
    // The exact byte count is always shown. From 1024 bytes on, a scaled value with one decimal
    // follows.
    QString text = locale.toString(bytes) + QStringLiteral(" байт");
    if (bytes < 1024)
        return text;
    const char *units[] = {"КБ", "МБ", "ГБ", "ТБ"};
    double value = double(bytes) / 1024;
    int unit = 0;
    // Each pass divides by 1024 again, stopping at ТБ. For example, 1572864 bytes is 1536 КБ,
    // which is at least 1024, so one more pass gives 1.5 МБ.
    while (value >= 1024 && unit < 3) {
        value /= 1024;
        ++unit;
    }
    return text + QStringLiteral(" (") + locale.toString(value, 'f', 1) + u' ' + QString::fromUtf8(units[unit]) +
           u')';
}

QList<Row> describe(const QString &path, const QLocale &locale)
{
    const QFileInfo info(path);
    QString name = info.fileName();
    // A path with no file name part, such as a root, is named by its full native path instead.
    if (name.isEmpty())
        name = QDir::toNativeSeparators(info.absoluteFilePath());
    QList<Row> rows = {
        {QStringLiteral("Имя"), name},
        {QStringLiteral("Папка"), QDir::toNativeSeparators(info.absolutePath())},
    };
    // A broken link is still something on disk: it is described, not reported missing.
    if (!info.exists() && !info.isSymLink()) {
        // For a missing path the list stops after name, folder and this status row.
        rows.append({QStringLiteral("Состояние"),
                     QStringLiteral("Файл \"") + QDir::toNativeSeparators(info.absoluteFilePath()) +
                         QStringLiteral("\" не найден.")});
        return rows;
    }
    rows.append({QStringLiteral("Тип"), typeName(info)});
    if (info.isDir())
        rows.append({QStringLiteral("Содержимое"), contentsText(info, locale)});
    else
        rows.append({QStringLiteral("Размер"), sizeText(info.size(), locale)});
    rows.append({QStringLiteral("Создан"), dateText(info.birthTime(), locale)});
    rows.append({QStringLiteral("Изменен"), dateText(info.lastModified(), locale)});
    rows.append({QStringLiteral("Открыт"), dateText(info.lastRead(), locale)});
    rows.append({QStringLiteral("Права"), permissionsText(info.permissions())});
    rows.append({QStringLiteral("Владелец"), info.owner()});
    rows.append({QStringLiteral("Группа"), info.group()});

    QStringList flags;
    if (!info.isWritable())
        flags << QStringLiteral("только чтение");
    if (info.isHidden())
        flags << QStringLiteral("скрытый");
    // "исполняемый" is given to files only, not to folders.
    if (info.isFile() && info.isExecutable())
        flags << QStringLiteral("исполняемый");
    if (info.isSymLink())
        flags << QStringLiteral("ссылка на ") + QDir::toNativeSeparators(info.symLinkTarget());
    // Without any flag the row reads "нет"; otherwise the flags are joined in the order they were
    // tested.
    rows.append({QStringLiteral("Атрибуты"), flags.isEmpty() ? QStringLiteral("нет") : flags.join(QStringLiteral(", "))});
    return rows;
}

} // namespace FileProperties
