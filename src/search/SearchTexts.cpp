/*
 * Maps each interface text number the search code uses to its Russian wording. Any other number
 * yields an empty string, so a caller can tell an unused number apart from a real text.
 */
#include "SearchTexts.h"

QString SearchTexts::fallback(int number)
{
    switch (number) {
    case 1:
        return QStringLiteral("Ошибка");
    case 2:
        return QStringLiteral("Не выбрана ни одна строка списка.");
    case 4300:
        return QStringLiteral("не найдено.");
    case 4301:
        return QStringLiteral("Заменить");
    case 4302:
        return QStringLiteral("на");
    case 4304:
        return QStringLiteral("Организовать регулярные выражения");
    case 4350:
        return QStringLiteral("Новое регулярное выражение");
    case 4351:
        return QStringLiteral("Регулярное выражение:");
    case 4352:
        return QStringLiteral("Название шаблона:");
    default:
        return QString();
    }
}
