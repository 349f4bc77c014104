/*
 * Supplies the meta tag builder's name lists, help texts and output. names() and input() tell the
 * dialog which names a group offers and what each name's value field starts with. tag() writes one
 * meta line, and expiryText() and refreshText() form the values that are asked for separately.
 * wizard(), effects() and pageKeywords() produce whole blocks of meta lines, or a keyword list,
 * from the options or the page's text.
 */
#include "MetaTags.h"

#include "AppStrings.h"

#include <QHash>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace MetaTags {

namespace {

// Every meta line ends with this CR LF, whatever line breaks the editor holds.
const QString kLineEnd = u"\r\n"_s;

// The table is built once, on first use, and kept from then on. Each of the sixteen names of both
// groups maps to the lines of its help text, in display order.
const QHash<QString, QStringList> &helpTexts()
{
    static const QHash<QString, QStringList> texts = {
        {u"Robots"_s,
         {u"Управление индексацией страницы для поисковых роботов."_s,
          u"all - по умолчанию, разрешает индексацию всех страниц;"_s,
          u"nonе - запрещает индексацию страницы и всех ее линков;"_s,
          u"index - страница может быть проиндексована;"_s,
          u"noindex - страница не может быть проиндексирована"_s,
          u"follow - разрешает индексацию ссылок на документы"_s,
          u"nofollow - запрещает индексацию ссылок на документы"_s}},
        {u"Description"_s,
         {u"Краткая аннотация содержания документа."_s,
          u"Используется поисковыми системами для описания документа."_s,
          u"Задание этого значения полезено в случаях, когда в документе мало текста, когда это управляющий фреймами файл (frameset) или в начале документа используются скрипты. Длина текста до 255 символов."_s}},
        {u"Keywords"_s,
         {u"Используется поисковыми системами для индексирования документа. Обычно здесь указываются синонимы к словам в заголовке (title) или альтернативный заголовок."_s,
          u"Длина списка до 1000 символов. Не допускается использование одного и того же ключевого слова более 7 раз, поисковые системы просто будут игнорировать это слово."_s}},
        {u"Document_state"_s,
         {u"Управление индексацией страницы для поисковых роботов. Определяет частоту индексации - или один раз индексировать, или реиндексировать документ регулярно."_s}},
        {u"Author"_s, {u"Имя автора документа, формат текстовый"_s}},
        {u"Generator"_s,
         {u"Обычно название и версия редактора, с помощью которого создана эта страница."_s,
          u"Может быть использована для определения доли рынка, занимаемого тем или иным продуктом."_s}},
        {u"Copyright"_s, {u"Обычно описание авторских прав на документ в текстовом формате."_s}},
        {u"Resource-type"_s,
         {u"Текущее состояние данного файла. Важен для поисковых систем, т.е. если его значение document, то поисковая система приступает к его индексированию."_s}},
        {u"Expires"_s,
         {u"Дата устаревания документа. Управление кэшированием у клиента в HTTP/1.0."_s,
          u"В Netscape Navigator это выглядит следующим образом: если указанная дата прошла, то очередной запрос этого документа вызывает повторный сетевой запрос, а не подгрузку документа из кэша."_s,
          u"Дата со значением \"0\" интерпретируется как \"текущее_время\". Такое значение заставляет браузер каждый раз при запросе проверять - изменялся ли этот документ."_s,
          u"Это, кстати относится и к прокси-агентам. Поисковые роботы могут либо совсем не индексировать такой документ, либо постоянно \"просматривать\" его."_s,
          u"Дата должна быть задана в формате, описанном в RFC850 (стандартная запись Даты для UNIX систем)"_s}},
        {u"Pragma"_s,
         {u"Контроль кэширования для протокола HTTP/1.0. Значение может быть только одно \"no-cache\" (не кэшировать данный документ)"_s}},
        {u"Content-type"_s,
         {u"Указание MIME-типа документа. Может быть расширено указанием кодовой страницы документа (charset). Если же указывать charset в содержании команды META, то Netscape Navigator и MSIE выводят данный документ уже в заданном charset."_s,
          u"Однако будьте аккуратны, если текст документа в кодировке Windows имеет значение charset=KOI8-r, то никакими силами пользователь не сможет поменять encoding, чтобы увидеть нормальный русский текст!"_s}},
        {u"Content-language"_s,
         {u"Указание языка документа. Может использоваться поисковыми машинами при индексировании страниц. Комбинация поля Accept-Language (посылаемого браузером) с содержимым Content-language может быть условием выбора сервером того или иного языка."_s,
          u"Язык описывается парой значений (язык-диалект). Можно использовать только фиксированные коды языков."_s}},
        {u"From"_s,
         {u"Электронный адрес, куда можно отослать инфу о возможных ошибках при скачивании документа."_s}},
        {u"Location"_s,
         {u"Местоположение документа."_s,
          u"Параметр - полный адрес документа в Интернете. Этот тэг иногда используется для автоматической переадресации в нужное место."_s}},
        {u"Refresh"_s,
         {u"Определение задержки в секундах, после которой браузер автоматически обновляет документ."_s,
          u"Дополнительная возможность - автоматическая загрузка другого документа."_s}},
        {u"Cache-Control"_s,
         {u"Определяет действия кэша по отношению к данному документу."_s,
          u"Public - документ кэшируется в доступных для всех кэшах "_s,
          u"Private - только в частном кэше "_s, u"no-cache - не может быть кэширован "_s,
          u"no-store - может быть кэширован, но не сохраняется "_s}},
    };
    return texts;
}

// Lines are joined with nothing between them, so "a\r\nb" becomes "ab" and a content value stays
// on one line.
QString joinedLines(QString text)
{
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

} // namespace

QStringList names(Group group)
{
    // Any group other than Name gets the Http-Equiv list of eight names.
    if (group == Group::Name)
        return {u"Robots"_s, u"Description"_s, u"Keywords"_s,  u"Document_state"_s,
                u"Author"_s, u"Generator"_s,   u"Copyright"_s, u"Resource-type"_s};
    return {u"Expires"_s, u"Pragma"_s,   u"Content-type"_s, u"Content-language"_s,
            u"From"_s,    u"Location"_s, u"Refresh"_s,      u"Cache-Control"_s};
}

// An unknown name, or a name from the other group, gives an empty NameInput. Otherwise the help
// text is filled in, and at most one of a value list, a starting text or a request for separate
// input is chosen by name. Description, Keywords and Author get only their help.
NameInput input(Group group, const QString &name, int currentYear)
{
    NameInput in;
    if (!names(group).contains(name))
        return in;
    in.help = helpTexts().value(name);
    // Sets the list and the index of its preselected entry, so Content-language starts on 4, "ru",
    // and Content-type on 1, windows-1251.
    auto list = [&in](QStringList values, int chosen) {
        in.values = std::move(values);
        in.chosen = chosen;
    };
    if (name == u"Robots")
        list({u"all"_s, u"none"_s, u"index"_s, u"noindex"_s, u"follow"_s, u"nofollow"_s}, 0);
    else if (name == u"Document_state")
        list({u"Static"_s, u"Dynamic"_s}, 1);
    else if (name == u"Generator")
        in.text = AppStrings::programName() + u" v"_s + AppStrings::version();
    else if (name == u"Copyright")
        in.text = u"Copyright "_s + QString::number(currentYear);
    else if (name == u"Resource-type")
        list({u"Document"_s}, 0);
    else if (name == u"Expires")
        in.ask = NameInput::Ask::ExpiryDate;
    else if (name == u"Pragma")
        list({u"no-cache"_s}, 0);
    else if (name == u"Content-type")
        list({u"text/html; charset=ISO-8859-5"_s, u"text/html; charset=windows-1251"_s,
              u"text/html; charset=koi8-r"_s},
             1);
    else if (name == u"Content-language")
        list({u"en"_s, u"fr"_s, u"de"_s, u"it"_s, u"ru"_s}, 4);
    else if (name == u"From")
        in.text = u"mail="_s;
    else if (name == u"Location")
        in.text = u"url=http://"_s;
    else if (name == u"Refresh")
        in.ask = NameInput::Ask::RefreshTime;
    else if (name == u"Cache-Control")
        list({u"Public"_s, u"Private"_s, u"No-Cache"_s, u"No-Store"_s}, 0);
    return in;
}

QString tag(Group group, const QString &name, const QString &value)
{
    // tag(Group::Name, "Author", "A\r\nB") gives <meta name="Author" content="AB"> followed by CR
    // LF.
    const QString attribute = group == Group::Name ? u"name"_s : u"Http-Equiv"_s;
    return u"<meta "_s + attribute + u"=\""_s + name + u"\" content=\""_s + joinedLines(value) + u"\">"_s +
           kLineEnd;
}

std::optional<QString> expiryText(const QString &entered, const QTime &now, const QLocale &locale)
{
    // Only the first ten characters are parsed, with day and month in one or two digits. Text that
    // does not form a valid date gives no value.
    const QDate date = QDate::fromString(entered.left(10), u"d.M.yyyy"_s);
    if (!date.isValid())
        return std::nullopt;
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, hence the minus one.
    static const char *const kDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    // The month name comes from the given locale, the day is padded to two digits and the year to
    // four, and the clock time is taken from now and followed by a fixed GMT mark.
    return QLatin1String(kDays[date.dayOfWeek() - 1]) + u", "_s +
           QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0')) + u' ' +
           locale.monthName(date.month(), QLocale::ShortFormat) + u' ' +
           QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0')) + u' ' +
           now.toString(u"HH:mm:ss"_s) + u" GMT"_s;
}

QString refreshText(const std::optional<QString> &seconds)
{
    return (seconds ? *seconds : u"0"_s) + u";url=http://"_s;
}

QString wizard(const WizardOptions &o)
{
    // indexing is clamped to 0..3 before it picks from this table, so 7 gives noindex and -1 gives
    // all.
    static const char *const kRobots[] = {"all", "none", "index", "noindex"};
    const auto line = [](const QString &name, const QString &content) {
        return tag(Group::Name, name, content);
    };
    // Ten name lines in a fixed order, each built by tag(), so line breaks in the typed values are
    // removed.
    return line(u"Author"_s, o.author) + line(u"Copyright"_s, o.copyright) + line(u"Generator"_s, o.program) +
           line(u"Resource-type"_s, o.state) + line(u"Content-type"_s, o.encoding) +
           line(u"Content-language"_s, o.language) +
           line(u"Document_state"_s, o.dynamic ? u"Dynamic"_s : u"Static"_s) +
           line(u"Robots"_s, QLatin1String(kRobots[qBound(0, o.indexing, 3)])) +
           line(u"Description"_s, o.description) + line(u"Keywords"_s, o.keywords);
}

QStringList transitions()
{
    // Each entry starts with a two-digit code that effects() copies into the Transition value.
    return {u"00 - Box in (В поле)"_s,
            u"01 - Box out (Из поля)"_s,
            u"02 - Circle in (В круг)"_s,
            u"03 - Circle out (Из круга)"_s,
            u"04 - Wipe up (Стирание вверх)"_s,
            u"05 - Wipe down (Стирание вниз)"_s,
            u"06 - Wipe right (Стирание вправо)"_s,
            u"07 - Wipe left (Стирание влево)"_s,
            u"08 - Vertical blinds (Вертикальные жалюзи)"_s,
            u"09 - Horizontal blinds (Горизонтальные жалюзи)"_s,
            u"10 - Checkboard across (В шахматном порядке поперечно)"_s,
            u"11 - Checkboard down (В шахматном порядке вниз)"_s,
            u"12 - Random dissolve (Случайное растворение)"_s,
            u"13 - Split vertical in (Вертикальное разрезание внутрь)"_s,
            u"14 - Split vertical out (Вертикальное разрезание наружу)"_s,
            u"15 - Split horizontal in (Горизонтальное разрезание внутрь)"_s,
            u"16 - Split horizontal out (Горизонтальное разрезание наружу)"_s,
            u"17 - Strips left down (Левая полоса снизу)"_s,
            u"18 - Strips left up (Левая полоса сверху)"_s,
            u"19 - Strips right down (Правая полоса снизу)"_s,
            u"20 - Strips right up (Правая полоса сверху)"_s,
            u"21 - Random bars horizontal (Горизонтальные случайные полосы)"_s,
            u"22 - Random bars vertical (Вертикальные случайные полосы)"_s,
            u"23 - Random (Случайный эффект)"_s};
}

QString effects(const EffectOptions &options)
{
    // One event per position in options, in this order.
    static const char *const kEvents[] = {"Site-Enter", "Site-Exit", "Page-Enter", "Page-Exit"};
    QString out;
    for (size_t i = 0; i < options.size(); ++i) {
        const Effect &e = options[i];
        // Effects that are off leave no line at all, so no effects give an empty string.
        if (!e.on)
            continue;
        // The delay is capped at kMaxDelay and written with ".0". A delay of 3 with transition "12
        // - Random dissolve ..." at position 2 gives <meta Http-Equiv="Page-Enter"
        // content="RevealTrans(Duration=3.0,Transition=12)" >.
        out += u"<meta Http-Equiv=\""_s + QLatin1String(kEvents[i]) +
               u"\" content=\"RevealTrans(Duration="_s + QString::number(qMin(e.delay, kMaxDelay)) +
               u".0,Transition="_s + e.transition.left(2) + u")\" >"_s + kLineEnd;
    }
    return out;
}

QString pageKeywords(const QString &documentText)
{
    // The word list counts a line break as the CR LF of the saved page: the CR becomes a blank
    // and the LF stays at the start of the next word.
    QString text = documentText;
    text.replace(u'\n', u"\r\n"_s);

    QString bare;
    bare.reserve(text.size());
    // Everything from '<' to the next '>' is dropped, tags and their attributes alike.
    for (qsizetype i = 0; i < text.size();) {
        if (text[i] == u'<') {
            const qsizetype close = text.indexOf(u'>', i + 1);
            // A "<" that no ">" follows is text, not the start of a tag.
            if (close >= 0) {
                i = close + 1;
                continue;
            }
        }
        // A character outside any tag is copied as it stands.
        bare += text[i++];
    }
    // References and percent escapes are decoded only after tags are gone, so a decoded
    // "&lt;b&gt;" stays in the text as "<b>".
    static const std::pair<const char16_t *, const char16_t *> kReferences[] = {
        {u"&nbsp;", u" "}, {u"&amp;", u"&"}, {u"&lt;", u"<"}, {u"&gt;", u">"}, {u"&quot;", u"\""},
        {u"%20", u" "},    {u"%5B", u"["},   {u"%5D", u"]"},  {u"%26", u"&"},
    };
    for (const auto &[from, to] : kReferences)
        bare.replace(QString::fromUtf16(from), QString::fromUtf16(to));
    // CR becomes a blank, and tabs and commas are removed, so a comma typed in the page cannot
    // split a keyword.
    bare.replace(u'\r', u' ');
    bare.remove(u'\t');
    bare.remove(u',');

    QStringList words;
    // Only words longer than two characters are kept. "Hello an" followed by a line break and
    // "world" gives "Hello" and the LF-led "world", joined with a comma.
    for (const QString &word : bare.split(u' ', Qt::SkipEmptyParts))
        if (word.size() > 2)
            words << word;
    // When no word is left, the result is an empty string.
    return words.join(u',');
}

} // namespace MetaTags
