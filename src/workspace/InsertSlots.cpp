#include "InsertSlots.h"

namespace InsertSlots {

void remember(QStringList &history, const QString &text)
{
    if (!text.isEmpty() && !history.contains(text))
        history.prepend(text);
}

Insertion repeated(const QString &text, bool repeat, const QString &count, bool newLine)
{
    if (!repeat)
        return {text, {}};
    bool ok = false;
    const int times = count.trimmed().toInt(&ok, 10);
    if (!ok)
        return {{}, QStringLiteral("'%1' is not a valid integer value").arg(count)};
    // The editor holds LF only; the file gets CR LF when it is written.
    const QString copy = newLine ? text + u'\n' : text;
    if (times <= 0 || copy.isEmpty())
        return {};
    if (copy.size() > kMaxInsertion / times)
        return {{}, QStringLiteral("Слишком много повторов: %1.").arg(times)};
    return {copy.repeated(times), {}};
}

} // namespace InsertSlots
