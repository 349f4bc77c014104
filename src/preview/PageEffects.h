#pragma once

#include <QList>
#include <QString>

// The page effects of the drop-down "Эффекты страницы в броузере": scripts run in the page shown
// that change how it looks or open a window describing it. Effects are numbered 0 to 13.
namespace PageEffects {

constexpr int kCount = 14;
// A separator in dropDownOrder().
constexpr int kSeparator = -1;

// The effects in the order the drop-down shows them, with separators.
QList<int> dropDownOrder();
// The drop-down item of an effect.
QString caption(int number);
// The script itself, for running it in a page.
QString script(int number);
// The "javascript:" address that runs the effect in the page shown.
QString address(int number);

} // namespace PageEffects
