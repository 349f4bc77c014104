#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// Writing files so that a full disk or a failed write is never taken for success. A write that
// stores fewer bytes than asked (what a nearly full file system does) is retried for the rest, so
// that the device reports the system's reason instead of a short count going unnoticed.
namespace SafeWrite {

// Writes every byte of data to device; false with the device's error string set otherwise.
[[nodiscard]] bool writeAll(QIODevice &device, const char *data, qint64 size);
[[nodiscard]] inline bool writeAll(QIODevice &device, const QByteArray &data)
{
    return writeAll(device, data.constData(), data.size());
}

// Replaces the file at path with data through a temporary file in the same folder, renamed over
// it only once every byte is written and flushed: on any failure the old file stays as it was.
// A symbolic link keeps pointing where it did and its target is written. reason receives the
// system's explanation of a failure.
[[nodiscard]] bool writeFile(const QString &path, const QByteArray &data, QString *reason = nullptr);
// The same for a file too large to build whole first: produce writes it to the device (with
// writeAll), false when a write failed.
[[nodiscard]] bool writeFile(const QString &path, const std::function<bool(QIODevice &)> &produce,
                             QString *reason = nullptr);

} // namespace SafeWrite
