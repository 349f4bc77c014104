/*
 * Loads and saves a notebook's text, converting between the on-disk format found at load and UTF-8
 * for the editor. It records the absolute path and a SHA-256 of the last bytes read or written,
 * and wouldOverwriteOthers compares the disk with that record, so an existing file is reported as
 * foreign until load or save has succeeded for it.
 */
#include "ToDoFile.h"

#include "Cp1251.h"
#include "SafeWrite.h"
#include "WholeFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

QByteArray ToDoFile::digest(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

bool ToDoFile::load(const QString &path, QString *text, QString *error)
{
    const std::optional<QByteArray> bytes = WholeFile::read(path, error);
    if (!bytes)
        return false;
    m_format = TextFormat::detect(*bytes);
    *text = QString::fromUtf8(m_format.toEditor(*bytes));
    m_path = QFileInfo(path).absoluteFilePath();
    // The hash is of the raw bytes before conversion, so it matches what is on disk.
    m_digest = digest(*bytes);
    return true;
}

bool ToDoFile::save(const QString &path, const QString &text, QString *error)
{
    const QByteArray utf8 = text.toUtf8();
    const QByteArray bytes = m_format.toDisk(utf8.constData(), utf8.size());
    if (!SafeWrite::writeFile(path, bytes, error))
        return false;
    // Path and digest change only after a successful write; after a failure they still describe
    // the old file.
    m_path = QFileInfo(path).absoluteFilePath();
    m_digest = digest(bytes);
    return true;
}

bool ToDoFile::wouldOverwriteOthers(const QString &path) const
{
    if (!QFileInfo::exists(path))
        return false;
    if (QFileInfo(path).absoluteFilePath() != m_path)
        return true;
    const std::optional<QByteArray> bytes = WholeFile::read(path);
    // A file that cannot be read counts as changed.
    return !bytes || digest(*bytes) != m_digest;
}

QString ToDoFile::unencodable(const QString &text) const
{
    return m_format.isUtf8() ? QString() : Cp1251::unencodable(text);
}
