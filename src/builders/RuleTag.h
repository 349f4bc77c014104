#pragma once

#include <QColor>
#include <QString>

class SettingsStore;

// One horizontal rule as the rule builder writes it.
struct RuleOptions
{
    QString width;
    bool widthPercent = false;
    QString height;
    // Left, Center, Right; the centre is the rule's own default and is not written.
    int align = 1;
    bool noShade = false;
    bool colored = false;
    QColor color = Qt::black;
};

namespace RuleTag {

inline const char *const kAligns[] = {"Left", "Center", "Right"};

QString build(const RuleOptions &options);

// The stored options in their order; reading stops at the first missing value and leaves the rest
// as they were.
void read(const SettingsStore &store, RuleOptions &options);
void write(SettingsStore &store, const RuleOptions &options);

// The whole preview page that shows the rule.
QString previewPage(const QString &tag);

} // namespace RuleTag
