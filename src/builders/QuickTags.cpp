/*
 * Catalogues numbered quick tags: entries holds each number's texts, and snippet gives the HTML
 * for a number, either from the options (alignments and paragraph) or from a fixed table. The
 * other functions build the snippets that need input: comments, links, tables, a fieldset and a
 * dated comment. fileLines normalises line breaks.
 */
#include "QuickTags.h"

#include <algorithm>

namespace QuickTags {

namespace {

// A div is always closed; a p is closed only when closingParagraph is set. Centre alignment with
// neither option gives just `<p align="center">`.
QString alignment(const QString &side, const Options &options)
{
    const QString element = options.alignDiv ? QStringLiteral("div") : QStringLiteral("p");
    QString closing;
    if (options.alignDiv)
        closing = QStringLiteral("</div>");
    else if (options.closingParagraph)
        closing = QStringLiteral("</p>");
    return u'<' + element + QStringLiteral(" align=\"") + side + QStringLiteral("\">") + closing;
}

// Ties a snippet text to its entry number; the texts are UTF-8 literals, some in Cyrillic, hence
// the fromUtf8 in snippet.
struct Fixed
{
    int number;
    const char *text;
};

// Snippets whose text does not depend on the options.
constexpr Fixed kFixed[] = {
    {1, "<font color=\"\"></font>"},
    {2, "<font size=\"\"></font>"},
    {3, "<b></b>"},
    {4, "<i></i>"},
    {5, "<u></u>"},
    {11, "<br>"},
    {12, "<pre></pre>"},
    {13, "<hr>"},
    {15, "<sub></sub>"},
    {16, "<sup></sup>"},
    {17, "<img src=\"\" width=\"\" height=\"\" alt=\"\" border=\"\">"},
    {19, "<a href=\"#\"></a>"},
    {20, "<a name=\"\"></a>"},
    {21, "<a href=\"mailto:\"></a>"},
    {24, "<table width=\"\" border=\"\" cellspacing=\"\" cellpadding=\"\"></table>"},
    {25, "<tr></tr>"},
    {26, "<td></td>"},
    {27, "<ol></ol>"},
    {28, "<ul></ul>"},
    {29, "<li></li>"},
    {30, "<form action=\"\" method=\"post\"></form>"},
    {31, "<input type=\"text\" name=\"\" value=\"\">"},
    {32, "<input type=\"password\" name=\"\" value=\"\">"},
    {33, "<textarea name=\"\" cols=\"\" rows=\"\"></textarea>"},
    {34, "<input type=\"checkbox\" name=\"\" value=\"\">"},
    {35, "<input type=\"radio\" name=\"\" value=\"\">"},
    {36, "<input type=\"hidden\" name=\"\" value=\"\">"},
    {37, "<input type=\"submit\" value=\"Добавить\">"},
    {38, "<input type=\"reset\" value=\"Очистить\">"},
    {39, "<select size=\"1\" name=\"\"></select>"},
    {40, "<select name=\"\"></select>"},
    {41, "<option value=\"\"></option>"},
    {42, "<input type=\"file\" name=\"\" accept=\"\">"},
    {43, "<input type=\"image\" src=\"\">"},
    {44, "&nbsp;"},
    {46, "<noscript></noscript>"},
    {47, "<s></s>"},
    {48, "<center></center>"},
};

} // namespace

const QList<Entry> &entries()
{
    // Numbers 1 to 48 each appear once, in ascending order; empty texts are written as {}, and the
    // last value, where one is given, is a key sequence text such as "Ctrl+B".
    static const QList<Entry> list = {
        {1, QStringLiteral("Цвет шрифта (<font color>)"), {}, {}},
        {2, QStringLiteral("Размер шрифта (<font size>)"), {}, {}},
        {3, QStringLiteral("Полужирный (<b>)"), QStringLiteral("Полужирный"), QStringLiteral("Ctrl+B")},
        {4, QStringLiteral("Курсив (<i>)"), QStringLiteral("Курсив"), QStringLiteral("Ctrl+I")},
        {5, QStringLiteral("Подчеркнуй (<u>)"), QStringLiteral("Подчеркнутый"), QStringLiteral("Ctrl+U")},
        {6, QStringLiteral("По левому краю (left)"), QStringLiteral("Выравнивание по левому краю"), {}},
        {7, QStringLiteral("По центру (center)"), QStringLiteral("Выравнивание по центру"), {}},
        {8, QStringLiteral("По правому краю (right)"), QStringLiteral("Выравнивание по правому краю"), {}},
        {9, QStringLiteral("По всей ширине (justify)"), QStringLiteral("Выравнивание по ширине"), {}},
        {10, QStringLiteral("Параграф (<p>)"), QStringLiteral("Параграф"), QStringLiteral("Ctrl+Alt+P")},
        {11, QStringLiteral("Перевод строки (<br>)"), QStringLiteral("Перевод строки"),
         QStringLiteral("Ctrl+Alt+B")},
        {12,
         QStringLiteral("Реальное форматирование (<pre>)"),
         QStringLiteral("Предварительное форматирование"),
         {}},
        {13, QStringLiteral("Разделительная линия (<hr>)"), QStringLiteral("Разделитель"), {}},
        {14, QStringLiteral("Комментарий <!-- -->"), {}, {}},
        {15, QStringLiteral("Нижний регистр (<sub>)"), QStringLiteral("Нижний индекс"), {}},
        {16, QStringLiteral("Верхний регистр (<sup>)"), QStringLiteral("Верхний индекс"), {}},
        {17, QStringLiteral("Рисунок (<img src>)"), {}, {}},
        {18, QStringLiteral("Ссылка на документ (<a href>)"), {}, {}},
        {19, QStringLiteral("Переход на указатель в документе (<a href=#>)"), {}, {}},
        {20, QStringLiteral("Указатель на документ (<a name>)"), {}, {}},
        {21, QStringLiteral("Ссылка на почтовый адрес (<a href=mailto>)"), {}, {}},
        {22, QStringLiteral("Построить таблицу..."), {}, {}},
        {23, QStringLiteral("Стандартная таблица"), {}, {}},
        {24, QStringLiteral("Короткая таблица"), {}, {}},
        {25, QStringLiteral("Строка таблицы (<tr>)"), {}, {}},
        {26, QStringLiteral("Ячейка таблицы (<td>)"), {}, {}},
        {27, QStringLiteral("Нумерованный список (<ol>)"), {}, {}},
        {28, QStringLiteral("Ненумированный список (<ul>)"), {}, {}},
        {29, QStringLiteral("Пункт списка (<li>)"), {}, {}},
        {30, QStringLiteral("Форма данных (<form>)"), {}, {}},
        {31, QStringLiteral("Текстовое поле (text)"), {}, {}},
        {32, QStringLiteral("Поле для пароля (password)"), {}, {}},
        {33, QStringLiteral("Расширенное текстовое поле (textarea)"), {}, {}},
        {34, QStringLiteral("Флажок (checkbox)"), {}, {}},
        {35, QStringLiteral("Переключатель (radio)"), {}, {}},
        {36, QStringLiteral("Скрытый параметр (hidden)"), {}, {}},
        {37, QStringLiteral("Кнопка передачи параметров (submit)"), {}, {}},
        {38, QStringLiteral("Кнопка очистки формы (reset)"), {}, {}},
        {39, QStringLiteral("Выпадающий список (select)"), {}, {}},
        {40, QStringLiteral("Обычный список (select name)"), {}, {}},
        {41, QStringLiteral("Новый пункт списка (option)"), {}, {}},
        {42, QStringLiteral("Поле для выбора файла (file)"), {}, {}},
        {43, QStringLiteral("Картинка в форме (image)"), {}, {}},
        {44, QStringLiteral("Символ (&nbsp;)"), QStringLiteral("Неразрывный пробел"), {}},
        {45, QStringLiteral("Группа управляющих элементов (fieldset)"), {}, {}},
        {46, QStringLiteral("Вставить текст отключенного скрипта"), {}, {}},
        {47, {}, QStringLiteral("Зачеркнутый"), {}},
        {48, {}, QStringLiteral("Центрирование"), QStringLiteral("Ctrl+E")},
    };
    return list;
}

// Linear search. Unknown numbers give nullptr, and a found pointer stays valid because the list is
// static.
const Entry *entry(int number)
{
    const QList<Entry> &list = entries();
    const auto it =
        std::find_if(list.begin(), list.end(), [number](const Entry &e) { return e.number == number; });
    return it == list.end() ? nullptr : &*it;
}

QList<int> menuOrder()
{
    // Numbers 47 and 48, last in entries, are placed among the text-formatting items here.
    return {3, 4, 5, 47, 6, 7, 8, 9, 48, 10, 11, 12, 13, 15, 16, 44};
}

QString snippet(int number, const Options &options)
{
    // Numbers whose text depends on the options are handled first; the rest are looked up in the
    // fixed table.
    switch (number) {
    case 6:
        return alignment(QStringLiteral("left"), options);
    case 7:
        return alignment(QStringLiteral("center"), options);
    case 8:
        return alignment(QStringLiteral("right"), options);
    case 9:
        return alignment(QStringLiteral("justify"), options);
    case 10:
        return options.closingParagraph ? QStringLiteral("<p></p>") : QStringLiteral("<p>");
    default:
        break;
    }
    for (const Fixed &f : kFixed)
        if (f.number == number)
            return QString::fromUtf8(f.text);
    // Numbers with no fixed text, such as 14, 18, 22, 23 and 45, give an empty string.
    return {};
}

QString comment(const QString &selection)
{
    // The selection goes between the markers as it is: "x" gives "<!-- x -->".
    return QStringLiteral("<!-- ") + selection + QStringLiteral(" -->");
}

QString link(bool http, const QString &target)
{
    return (http ? QStringLiteral("<a href=\"http://\"") : QStringLiteral("<a href=\"\"")) + target +
           QStringLiteral("></a>");
}

QStringList linkTargets()
{
    return {QStringLiteral(" target=\"_blank\""), QStringLiteral(" target=\"_parent\""),
            QStringLiteral(" target=\"_self\""), QStringLiteral(" target=\"_top\"")};
}

QString tableGrid(int rows, int columns)
{
    // Sizes are kept to 1-10 each: 0 rows become 1 and 12 columns become 10.
    rows = std::clamp(rows, 1, 10);
    columns = std::clamp(columns, 1, 10);
    QString text = QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"2\" cellpadding=\"2\">");
    // Each row and cell starts a new CRLF line, rows indented by one blank and cells by three, and
    // every cell holds &nbsp;; a 1x2 grid is seven lines.
    for (int r = 0; r < rows; ++r) {
        text += QStringLiteral("\r\n <tr>");
        for (int c = 0; c < columns; ++c)
            text += QStringLiteral("\r\n   <td>&nbsp;</td>");
        text += QStringLiteral("\r\n </tr>");
    }
    return text + QStringLiteral("\r\n</table>");
}

CaretMoves::Insertion standardTable()
{
    return {QStringLiteral("<table width=\"\" border=\"\" cellspacing=\"\" cellpadding=\"\">\r\n <tr>\r\n  "
                           "<td></td>\r\n </tr>\r\n</table>"),
            false,
            {2, 7, 0}};
}

CaretMoves::Insertion fieldset()
{
    // Unlike standardTable, the text ends with a line break.
    return {QStringLiteral("<fieldset>\r\n <legend></legend>\r\n</fieldset>\r\n"), false, {2, 10, 0}};
}

QString specialComment(const QDateTime &when, const QString &timeSeparator)
{
    // Day and month in two digits, a four-digit year, then the 24-hour hour and the minutes joined
    // by the caller's separator, e.g. ":".
    return QStringLiteral("<!-- Комментарий вставлен ") + when.toString(QStringLiteral("dd.MM.yyyy")) + u' ' +
           when.toString(QStringLiteral("HH")) + timeSeparator + when.toString(QStringLiteral("mm")) +
           QStringLiteral(" -->");
}

QString fileLines(const QString &text)
{
    QString lines = text;
    // CRLF must become LF before any lone CR does; in the reverse order each CRLF would turn into
    // two line breaks.
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(u'\r', u'\n');
    // Only one final break is dropped: "a\r\nb\r\n" gives "a\nb", while "a\n\n" keeps "a\n".
    if (lines.endsWith(u'\n'))
        lines.chop(1);
    return lines;
}

} // namespace QuickTags
