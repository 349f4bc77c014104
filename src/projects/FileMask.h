#pragma once

#include <QString>
#include <QStringView>

// A file mask as the project dialogs use it: it matches the whole file name without regard to
// case, "*" standing for any run of characters and "?" for one ("*.*" needs a dot in the name).
class FileMask
{
public:
    explicit FileMask(const QString &mask);

    bool matches(QStringView name) const;

    const QString &mask() const { return m_mask; }

private:
    QString m_mask;
    QString m_folded;
};
