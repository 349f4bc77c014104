#include "FileMask.h"

FileMask::FileMask(const QString &mask) : m_mask(mask), m_folded(mask.toCaseFolded()) {}

namespace {

// One character against one of the folded mask, without folding whole names: a scan tests
// thousands of them.
bool sameFolded(QChar maskChar, QChar c)
{
    return maskChar == c || (c.unicode() >= 0x80 || (c >= u'A' && c <= u'Z') ? maskChar == c.toCaseFolded() : false);
}

} // namespace

bool FileMask::matches(QStringView name) const
{
    // Greedy matching with one remembered star: linear for masks without many stars, and never
    // exponential whatever the mask.
    const QStringView mask(m_folded);
    qsizetype m = 0, n = 0;
    qsizetype starMask = -1, starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == u'?' || (mask[m] != u'*' && sameFolded(mask[m], name[n])))) {
            ++m;
            ++n;
        } else if (m < mask.size() && mask[m] == u'*') {
            starMask = m++;
            starName = n;
        } else if (starMask >= 0) {
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == u'*')
        ++m;
    return m == mask.size();
}
