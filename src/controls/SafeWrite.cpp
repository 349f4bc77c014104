#include "SafeWrite.h"

#include <QIODevice>
#include <QSaveFile>

namespace SafeWrite {

bool writeAll(QIODevice &device, const char *data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const qint64 n = device.write(data + done, size - done);
        // A short count carries no error; the next call on a full disk fails and says why.
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

bool writeFile(const QString &path, const QByteArray &data, QString *reason)
{
    return writeFile(path, [&data](QIODevice &device) { return writeAll(device, data); }, reason);
}

bool writeFile(const QString &path, const std::function<bool(QIODevice &)> &produce, QString *reason)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && produce(file) && file.commit())
        return true;
    if (reason)
        *reason = file.errorString();
    file.cancelWriting();
    return false;
}

} // namespace SafeWrite
