#include "ToDoFile.h"

#include "Cp1251.h"
#include "SafeWrite.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace {

bool readAll(const QString &path, QByteArray *bytes, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    *bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace

QByteArray ToDoFile::digest(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

bool ToDoFile::load(const QString &path, QString *text, QString *error)
{
    QByteArray bytes;
    if (!readAll(path, &bytes, error))
        return false;
    m_format = TextFormat::detect(bytes);
    *text = QString::fromUtf8(m_format.toEditor(bytes));
    m_path = QFileInfo(path).absoluteFilePath();
    m_digest = digest(bytes);
    return true;
}

bool ToDoFile::save(const QString &path, const QString &text, QString *error)
{
    const QByteArray utf8 = text.toUtf8();
    const QByteArray bytes = m_format.toDisk(utf8.constData(), utf8.size());
    if (!SafeWrite::writeFile(path, bytes, error))
        return false;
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
    QByteArray bytes;
    if (!readAll(path, &bytes, nullptr))
        return true;
    return digest(bytes) != m_digest;
}

QString ToDoFile::unencodable(const QString &text) const
{
    return m_format.isUtf8() ? QString() : Cp1251::unencodable(text);
}
