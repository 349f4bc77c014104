/*
 * Holds the report filter's settings: four flags that hide chosen Tidy messages and one flag that
 * marks the line on a jump, each saved under its own settings key. The index i links the caption,
 * hide[i], kFilterKeys[i] and filterTexts(i), so all four lists must keep the same order.
 */
#include "TidyReportOptions.h"

#include "SettingKeys.h"
#include "SettingsStore.h"

#include <QStringList>

namespace {

// Each filter hides the message in the report's classic wording and in Tidy 5's own words.
const QStringList &filterTexts(int index)
{
    // Built on the first call. The index must lie in 0..filterCount-1 and is not checked. Each
    // entry lists every wording of one message.
    static const QStringList texts[TidyReportOptions::filterCount] = {
        {QStringLiteral("<table> отсутствует атрибут \"summary\""),
         QStringLiteral("<table> lacks \"summary\" attribute")},
        {QStringLiteral("<script> отсутствует атрибут \"type\""),
         QStringLiteral("<script> lacks \"type\" attribute"),
         QStringLiteral("<script> inserting \"type\" attribute")},
        {QStringLiteral("<img> отсутствует атрибут \"alt\""),
         QStringLiteral("<img> lacks \"alt\" attribute")},
        {QStringLiteral("'<' + '/' + символ не должны быть здесь"),
         QStringLiteral("'<' + '/' + letter not allowed here")},
    };
    return texts[index];
}

constexpr BoolKey kFilterKeys[TidyReportOptions::filterCount] = {Keys::TTO1, Keys::TTO2, Keys::TTO3, Keys::TTO4};

} // namespace

QString TidyReportOptions::filterCaption(int index)
{
    static const char *const captions[filterCount] = {
        "Не отображать \"<table> отсутствует атрибут summary\"",
        "Не отображать \"<script> отсутствует атрибут type\"",
        "Не отображать \"<img> отсутствует атрибут alt\"",
        "Не отображать \"< + / + символ не должны быть здесь\"",
    };
    return QString::fromUtf8(captions[index]);
}

QString TidyReportOptions::markCaption()
{
    return QStringLiteral("При переходе на предупреждение выделять");
}

void TidyReportOptions::read(const SettingsStore &settings)
{
    for (int i = 0; i < filterCount; ++i)
        hide[i] = settings.value(kFilterKeys[i]);
    markOnJump = settings.value(Keys::TTRO1);
}

void TidyReportOptions::write(SettingsStore &settings) const
{
    for (int i = 0; i < filterCount; ++i)
        settings.setValue(kFilterKeys[i], hide[i]);
    settings.setValue(Keys::TTRO1, markOnJump);
}

// The texts are compared whole, not as substrings. For example, with hide[1] set, "<script>
// inserting \"type\" attribute" gives false, but the same text with a trailing space gives true.
bool TidyReportOptions::CheckTextTidy(const QString &description) const
{
    for (int i = 0; i < filterCount; ++i)
        if (hide[i] && filterTexts(i).contains(description))
            return false;
    return true;
}
