#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTime>

#include <array>
#include <optional>

// The meta tags of a page's head: the tag lines the builder adds one at a time, the wizard's
// complete set, the transition effects, and the page's own word list for "Keywords". Every line
// ends with CR LF.
namespace MetaTags {

enum class Group { Name, HttpEquiv };

// The names each group offers, in list order.
QStringList names(Group group);

// What choosing a name puts into the builder's inputs.
struct NameInput
{
    // The value list is in use when it has items, else the text box.
    QStringList values;
    int chosen = -1;
    QString text;
    QStringList help;
    // Names whose value is asked for first ("Expires", "Refresh").
    enum class Ask { Nothing, ExpiryDate, RefreshTime } ask = Ask::Nothing;
};
NameInput input(Group group, const QString &name, int currentYear);

// `<meta name="…" content="…">` or `<meta Http-Equiv="…" content="…">`; the value's lines are
// joined without a separator.
QString tag(Group group, const QString &name, const QString &value);

// The expiry text of an entered dd.mm.yyyy date (its first ten characters), stamped with the time
// of entry: "Mon, 05 Mar 2007 14:09:33 GMT"; nullopt when it is not a date. Month names are the
// locale's short ones.
std::optional<QString> expiryText(const QString &entered, const QTime &now, const QLocale &locale);
// Refresh after the confirmed seconds, or at once when the question was cancelled.
QString refreshText(const std::optional<QString> &seconds);

struct WizardOptions
{
    QString author;
    QString copyright;
    QString program;
    QString encoding;
    QString language;
    QString state;
    bool dynamic = true;
    // "Индексирование": all, none, index, noindex.
    int indexing = 0;
    QString description;
    QString keywords;
};

// Ten lines, written even when their fields are empty.
QString wizard(const WizardOptions &options);

struct Effect
{
    bool on = false;
    int delay = 4;
    // The list item; its first two characters are the transition number.
    QString transition;
};

// Site enter, site exit, page enter, page exit.
using EffectOptions = std::array<Effect, 4>;

inline constexpr int kMaxDelay = 60;
// The 24 transitions of the effect lists.
QStringList transitions();
// One line per effect that is on; delays above a minute count as a minute.
QString effects(const EffectOptions &options);

// The document's words longer than two characters, in order and with repetitions, joined with
// ",". Text is as the editor holds it (LF line breaks).
QString pageKeywords(const QString &documentText);

// Character counters of the wizard: red past the limit.
inline constexpr int kKeywordsLimit = 1000;
inline constexpr int kDescriptionLimit = 100;

} // namespace MetaTags
