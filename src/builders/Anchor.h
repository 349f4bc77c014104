#pragma once

#include <QString>
#include <QStringList>

class QRandomGenerator;
class SettingsStore;

// The choices of "Вставка ссылки".
struct AnchorOptions
{
    enum Kind { Link = 0, Button = 1 };
    enum Cipher { Plain = 0, CharacterCodes = 1, Script = 2, DecoyScript = 3 };

    int kind = Link;
    // Index into Anchor::protocols(); -1 when none is chosen (written like the empty item).
    int protocol = -1;
    QString address;
    // The target as typed or chosen; only a chosen item's index is stored.
    QString target;
    int targetIndex = -1;
    QString accessKey;
    QString tabIndex;
    QString name;
    QString title;
    QString text;
    // The status-bar text of a link, the subject of an e-mail link.
    QString status;
    int cipher = Plain;
    QString falseAddress;
    // "Восстанавливать последнии настройки".
    bool saveOptions = false;
};

namespace Anchor {

// The random parts of a masked e-mail link, drawn once per insertion.
struct Draws
{
    // Seven variable names of one to five Latin letters.
    QStringList names;
    // How much of "mailto:" is written plainly before the rest (0 … 4).
    int mailtoSplit = 0;
    // The characters of the local part and of the domain that go into the first half (at least one
    // when the part is not empty).
    int localSplit = 0;
    int domainSplit = 0;
};

QStringList protocols();
QStringList targets();
// The line under the sample for a protocol index.
QString protocolDescription(int protocol);

Draws draw(const AnchorOptions &options, QRandomGenerator &random);

// The link, button or e-mail link. User text that ends up inside a generated script string cannot
// break out of it.
QString build(const AnchorOptions &options, const Draws &draws);

// The remember option is always read; the rest only when it is on, stopping silently at the first
// value that cannot be read.
AnchorOptions read(const SettingsStore &settings);
void write(SettingsStore &settings, const AnchorOptions &options);

} // namespace Anchor
