/*
 * Carries out rename, copy, move and move-to-trash on one file of the list, asking the user
 * through the prompter and reporting errors through fail. Each command first checks that the file
 * exists. Before anything renames, moves, deletes or replaces a file, the isOpen callback is asked
 * whether the editor holds that path, and an existing target is replaced only after mayReplace's
 * question. Copies go through a temporary file that is renamed over the target; moves try a rename
 * and fall back to copy and delete across file systems. The returned Outcome tells the panel
 * whether to re-read and what to show.
 */
#include "FileCommands.h"

#include "AppStrings.h"
#include "Prompter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

QString quoted(const QString &path)
{
    // Double quotes and native separators are used for paths shown in messages.
    return u'"' + QDir::toNativeSeparators(path) + u'"';
}

bool samePath(const QString &a, const QString &b)
{
    // A canonical path exists only for an existing file, so a missing file gives an empty path;
    // the check on ca keeps two missing paths from counting as the same file.
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// Renames over an existing target in one step (QFile::rename refuses an existing target).
bool renameOver(const QString &from, const QString &to, QString *reason, int *error = nullptr)
{
    // On POSIX systems rename replaces an existing target in one step. errno is read at once,
    // before another call can change it.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    const int code = errno;
    if (error)
        *error = code;
    *reason = QString::fromLocal8Bit(std::strerror(code));
    return false;
}

// Copies source to target through a temporary file beside target, so that a failed copy never
// leaves a cut file under the target's name.
bool copyOver(const QString &source, const QString &target, QString *reason)
{
    // The temporary file sits in the target's folder, so the final rename stays within one file
    // system.
    QTemporaryFile temp(QFileInfo(target).absolutePath() + QStringLiteral("/.tessamark-copy-XXXXXX"));
    if (!temp.open()) {
        *reason = temp.errorString();
        return false;
    }
    const QString tempName = temp.fileName();
    // Only a free unique name is needed here. The file is closed and removed because QFile::copy
    // refuses to write over an existing file.
    temp.close();
    QFile::remove(tempName);
    QFile in(source);
    if (!in.copy(tempName)) {
        *reason = in.errorString();
        // The partial copy is removed, so a failure leaves nothing under the temporary name.
        QFile::remove(tempName);
        return false;
    }
    if (!renameOver(tempName, target, reason)) {
        QFile::remove(tempName);
        return false;
    }
    return true;
}

} // namespace

FileCommands::FileCommands(Prompter &prompter, std::function<bool(const QString &)> isOpen)
    : m_prompter(prompter), m_isOpen(std::move(isOpen))
{
}

QString FileCommands::nameProblem(const QString &name)
{
    // The checks run in order, so " " is reported as empty and "a/b" as having a separator. The
    // name itself is not trimmed, so " a" passes.
    if (name.trimmed().isEmpty())
        return QStringLiteral("Имя файла не может быть пустым.");
    if (name.contains(u'/') || name.contains(u'\\'))
        return QStringLiteral("Имя файла не может содержать знаки \"/\" и \"\\\".");
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("Имя \"") + name + QStringLiteral("\" не может быть именем файла.");
    if (name.contains(QChar(0)))
        return QStringLiteral("Имя файла не может содержать нулевой символ.");
    return {};
}

void FileCommands::fail(const QString &text)
{
    m_prompter.error(AppStrings::errorCaption(), text);
}

bool FileCommands::refuseOpen(const QString &path)
{
    // Without a callback, no file counts as open.
    if (!m_isOpen || !m_isOpen(path))
        return false;
    fail(QStringLiteral("Файл ") + quoted(path) + QStringLiteral(" открыт в редакторе.\rЗакройте его и повторите операцию."));
    return true;
}

bool FileCommands::mayReplace(const QString &target)
{
    if (!QFileInfo::exists(target))
        return true;
    // A folder with the target's name cannot be replaced, and it is reported without a question.
    if (QFileInfo(target).isDir()) {
        fail(QStringLiteral("В выбранном каталоге уже есть каталог ") + quoted(target) + u'.');
        return false;
    }
    if (refuseOpen(target))
        return false;
    // Only an explicit Yes allows the replacement; any other answer, including closing the
    // question, keeps the target.
    return m_prompter.message(Prompter::Icon::Question, AppStrings::confirmCaption(),
                              QStringLiteral("Файл ") + quoted(target) + QStringLiteral(" уже существует.\rЗаменить его?"),
                              Prompter::Yes | Prompter::No) == Prompter::Yes;
}

FileCommands::Outcome FileCommands::rename(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || refuseOpen(path))
        return {};
    const std::optional<QString> answer = m_prompter.input(QStringLiteral("Переименования файла"),
                                                           QStringLiteral("Введите новое имя файла"), info.fileName());
    // A cancelled input dialog gives no value and ends quietly.
    if (!answer)
        return {};
    const QString name = *answer;
    if (const QString problem = nameProblem(name); !problem.isEmpty()) {
        fail(problem);
        return {};
    }
    const QString target = info.dir().filePath(name);
    // An unchanged name reports success and a change without touching the file system, so the list
    // is still re-read.
    if (name == info.fileName())
        return {true, QStringLiteral("Переименование закончено успешно!")};
    // A new name that differs only in case names the same file on a folder that ignores case.
    if (QFileInfo::exists(target) && !samePath(path, target)) {
        fail(QStringLiteral("Файл ") + quoted(target) + QStringLiteral(" уже существует.\rВыберите другое имя."));
        return {};
    }
    QFile file(path);
    if (!file.rename(target)) {
        fail(QStringLiteral("Файл ") + quoted(path) + QStringLiteral(" не может быть переименован.\r(") +
             file.errorString() + u')');
        return {};
    }
    return {true, QStringLiteral("Переименование закончено успешно!")};
}

FileCommands::Outcome FileCommands::copy(const QString &path)
{
    return transfer(path, Transfer::Copy);
}

FileCommands::Outcome FileCommands::move(const QString &path)
{
    return transfer(path, Transfer::Move);
}

FileCommands::Outcome FileCommands::transfer(const QString &path, Transfer kind)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    // A copy leaves its source alone, so only a move checks the source; the target is checked by
    // mayReplace.
    if (kind == Transfer::Move && refuseOpen(path))
        return {};
    const QString folder = m_prompter.folder(kind == Transfer::Copy ? QStringLiteral("Выберите каталог для копирования")
                                                                    : QStringLiteral("Выберите каталог для перемещения"),
                                             info.absolutePath());
    if (folder.isEmpty())
        return {};
    const QString target = QDir(folder).filePath(info.fileName());
    // This catches a choice of the file's own folder, also when that folder is reached through a
    // link.
    if (samePath(path, target)) {
        fail(QStringLiteral("Файл ") + quoted(path) + QStringLiteral(" уже находится в этом каталоге."));
        return {};
    }
    if (!mayReplace(target))
        return {};
    QString reason;
    bool ok = false;
    if (kind == Transfer::Copy) {
        ok = copyOver(path, target, &reason);
    } else {
        // Within one file system a move is a rename; across file systems a copy and a removal.
        int error = 0;
        ok = renameOver(path, target, &reason, &error);
        // EXDEV means that the two paths lie on different file systems; any other rename error is
        // final.
        if (!ok && error == EXDEV) {
            ok = copyOver(path, target, &reason);
            // The copy succeeded but the source stayed, so both files exist. The outcome reports a
            // change so the list is re-read, with no status text.
            if (ok && !QFile::remove(path)) {
                fail(QStringLiteral("Файл скопирован в ") + quoted(target) + QStringLiteral(", но исходный файл ") +
                     quoted(path) + QStringLiteral(" удалить не удалось."));
                return {true, {}};
            }
        }
    }
    if (!ok) {
        fail(QStringLiteral("Файл ") + quoted(path) +
             (kind == Transfer::Copy ? QStringLiteral(" не может быть скопирован в ") : QStringLiteral(" не может быть перемещен в ")) +
             quoted(folder) + QStringLiteral(".\r(") + reason + u')');
        // A failed move still re-reads the list: part of it may have happened.
        return {kind == Transfer::Move, {}};
    }
    // A copy reports no change, and a move reports one.
    return {kind == Transfer::Move, kind == Transfer::Copy ? QStringLiteral("Копирование закончено успешно!")
                                                            : QStringLiteral("Перемещение закончено успешно!")};
}

FileCommands::Outcome FileCommands::remove(const QString &path)
{
    const QFileInfo info(path);
    // A dangling link does not exist by its target, yet it is still an entry that can be removed.
    if (!info.exists() && !info.isSymLink())
        return {};
    if (refuseOpen(path))
        return {};
    if (m_prompter.message(Prompter::Icon::Question, AppStrings::confirmCaption(),
                           QStringLiteral("Переместить файл ") + quoted(path) + QStringLiteral(" в корзину?"),
                           Prompter::Yes | Prompter::No) != Prompter::Yes)
        return {};
    QFile file(path);
    // The file goes to the trash rather than being deleted, so a failure leaves it where it was.
    if (!file.moveToTrash()) {
        fail(QStringLiteral("Файл ") + quoted(path) + QStringLiteral(" не может быть перемещен в корзину.\r(") +
             file.errorString() + u')');
        return {};
    }
    return {true, QStringLiteral("Файл удален в корзину!")};
}
