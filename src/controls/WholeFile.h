#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

// Reading a whole file so that a failed read is never taken for an empty file: nothing, with the
// system's reason, when the file cannot be opened or read to its end.
namespace WholeFile {

[[nodiscard]] inline std::optional<QByteArray> read(const QString &path, QString *reason = nullptr)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray bytes = file.readAll();
        if (file.error() == QFileDevice::NoError)
            return bytes;
    }
    if (reason)
        *reason = file.errorString();
    return std::nullopt;
}

} // namespace WholeFile
