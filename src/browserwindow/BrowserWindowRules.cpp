/*
 * Engine-free decisions for the preview window: the panel layout for the two engine buttons, the
 * first panel's width, which files show as pages, and numbered texts in the interface language.
 */
#include "BrowserWindowRules.h"

#include "InterfaceLanguages.h"

#include <QFileInfo>

namespace BrowserWindowRules {

Layout layoutFor(bool first, bool second)
{
    if (first)
        return second ? Layout::Both : Layout::FirstOnly;
    return second ? Layout::SecondOnly : Layout::None;
}

int firstPanelWidth(int screenWidth)
{
    // Only the exact widths 800 and 1280 get half the screen; any other width, larger or smaller,
    // gets 500.
    if (screenWidth == 800)
        return 400;
    if (screenWidth == 1280)
        return 640;
    return 500;
}

int layoutTextNumber(Layout layout)
{
    switch (layout) {
    case Layout::Both: return 3034;
    case Layout::FirstOnly: return 3035;
    case Layout::SecondOnly: return 3036;
    case Layout::None: return 3037;
    }
    // Reached only for a value outside the four enumerators; it falls back to the "both hidden"
    // text.
    return 3037;
}

bool showsAsPage(const QString &fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    // The extension starts at the last dot of the bare file name, so folder dots are ignored. For
    // example, "page.backup.HTML" gives ".HTML", which fails the case-sensitive compare.
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return false;
    const QString type = name.mid(dot);
    for (const char *shown : {".htm", ".html", ".shtm", ".shtml", ".txt"})
        if (type == QLatin1String(shown))
            return true;
    return false;
}

QString text(int number)
{
    QString builtIn;
    switch (number) {
    case 3021: builtIn = QStringLiteral("Загружен файл:"); break;
    case 3025: builtIn = QStringLiteral("Не удалось перезагрузить страницу."); break;
    case 3031: builtIn = QStringLiteral("Сначала выделите текст на странице."); break;
    case 3032: builtIn = QStringLiteral("Сначала выделите текст, который нужно окрасить или превратить в ссылку."); break;
    case 3033: builtIn = QStringLiteral("Эту команду нельзя применить к выделенному объекту."); break;
    case 3034: builtIn = QStringLiteral("Blink и WebKit рядом"); break;
    case 3035: builtIn = QStringLiteral("Только Blink"); break;
    case 3036: builtIn = QStringLiteral("Только WebKit"); break;
    case 3037: builtIn = QStringLiteral("Оба движка скрыты"); break;
    // An unknown number becomes its own digits (9999 gives "9999"), and that is the fallback the
    // language lookup returns.
    default: builtIn = QString::number(number); break;
    }
    return InterfaceLanguages::instance().text(number, builtIn);
}

} // namespace BrowserWindowRules
