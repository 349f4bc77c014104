/*
 * Builds, once per run, the fixed tree of entity references shown on the symbols page, and answers
 * two questions about its nodes: which reference a node's text inserts and what HTML its preview
 * shows. group() turns pairs of entity and description into leaves whose text joins the two with
 * one blank. The Greek letters are generated from one table in both upper and lower case rather
 * than listed twice. groups() keeps the built list in a function-local static, so every caller,
 * and every pointer taken into it, sees the same nodes for the rest of the run.
 */
#include "SymbolTree.h"

namespace {

using SymbolTree::Node;

// One table entry, entity and description as UTF-8 literals; group() joins them into a single node
// text.
struct Leaf
{
    const char *entity;
    const char *description;
};

Node group(const char *name, std::initializer_list<Leaf> leaves)
{
    Node g{QString::fromUtf8(name), {}};
    // A leaf's text is the entity, one blank, then the description, e.g. "&lt; Начало тега";
    // reference() later cuts it back at the first ';'.
    for (const Leaf &leaf : leaves)
        g.children.append(Node{QString::fromUtf8(leaf.entity) + u' ' + QString::fromUtf8(leaf.description), {}});
    return g;
}

QList<Node> buildTree()
{
    QList<Node> tree;
    tree << group("Непечатные символы",
                  {{"&lt;", "Начало тега"},      {"&gt;", "Конец тега"},        {"&amp;", "Амперсант"},
                   {"&quot;", "Кавычки"},        {"&nbsp;", "Пробел"},          {"&copy;", "Copyright"},
                   {"&reg;", "Товарный знак"},   {"&trade;", "TM"},             {"&para;", "Параграф"},
                   {"&deg;", "Градус"},          {"&middot;", "Точка сверху"},  {"&laquo;", "Левая елочка"},
                   {"&raquo;", "Правая елочка"}, {"&nbsp;", "Пробел"},          {"&plusmn;", "Плюс-минус"}});
    tree << group("Номера сносок", {{"&sup1;", "Номер 1"}, {"&sup2;", "Номер 2"}, {"&sup3;", "Номер 3"}});
    tree << group("Стрелки",
                  {{"&larr;", "стрелка влево "},
                   {"&uarr;", "стрелка вверх "},
                   {"&rarr;", "стрелка вправо "},
                   {"&darr;", "стрелка вниз "},
                   {"&harr;", "стрелка влево-вправо "}});
    tree << group("Карточные масти",
                  {{"&spades;", "Пики"}, {"&clubs;", "Трефы"}, {"&hearts;", "Червы"}, {"&diams;", "Бубны"}});
    tree << group("Знаки пунктуации",
                  {{"&bull;", "маркер списка"},
                   {"&hellip;", "многоточие"},
                   {"&prime;", "штрих"},
                   {"&oline;", "надчеркивание"},
                   {"&frasl;", "дробная черта"},
                   {"&ndash;", "тире"},
                   {"&mdash;", "длинное тире"},
                   {"&lsquo;", "левая одинарная кавычка"},
                   {"&rsquo;", "правая одинарная кавычка"},
                   {"&sbquo;", "нижняя одинарная кавычка"},
                   {"&ldquo;", "левая двойная кавычка"},
                   {"&rdquo;", "правая двойная кавычка"},
                   {"&bdquo;", "нижняя двойная кавычка"}});
    tree << group("Символы валюты",
                  {{"&euro;", "Евро"},
                   {"&cent;", "Цент"},
                   {"&pound;", "Фунт стерлингов"},
                   {"&curren;", "Денежная единица"},
                   {"&yen;", "Иена или Юань"}});

    // Each name yields two leaves, the name as given among the capitals and lowered among the
    // smalls, e.g. "Alpha" gives "&Alpha; Альфа" and "&alpha; альфа".
    static const Leaf greek[] = {
        {"Alpha", "Альфа"}, {"Beta", "Бета"},       {"Gamma", "Гамма"},     {"Delta", "Дельта"},
        {"Epsilon", "Эпсилон"}, {"Zeta", "Дзета"},  {"Eta", "Эта"},         {"Theta", "Тета"},
        {"Iota", "Йота"},   {"Kappa", "Каппа"},     {"Lambda", "Лямбда"},   {"Mu", "Мю"},
        {"Nu", "Ню"},       {"Xi", "Кси"},          {"Omicron", "Омикрон"}, {"Pi", "Пи"},
        {"Rho", "Ро"},      {"Sigma", "Сигма"},     {"Tau", "Тау"},         {"Upsilon", "Ипсилон"},
        {"Phi", "Фи"},      {"Chi", "Хи"},          {"Psi", "Пси"},         {"Omega", "Омега"},
    };
    Node capitals{QStringLiteral("Заглавный буквы"), {}};
    Node smalls{QStringLiteral("Строчные буквы"), {}};
    for (const Leaf &letter : greek) {
        const QString name = QString::fromLatin1(letter.entity);
        const QString russian = QString::fromUtf8(letter.description);
        capitals.children.append(Node{u'&' + name + QStringLiteral("; ") + russian, {}});
        // Final sigma has no capital form, so it goes into the small letters only, just before the
        // ordinary sigma.
        if (name == u"Sigma")
            smalls.children.append(Node{QStringLiteral("&sigmaf; сигма (final)"), {}});
        smalls.children.append(Node{u'&' + name.toLower() + QStringLiteral("; ") + russian.toLower(), {}});
    }
    tree << Node{QStringLiteral("Греческий алфавит"), {capitals, smalls}};
    return tree;
}

} // namespace

namespace SymbolTree {

const QList<Node> &groups()
{
    // Built on the first call only; later calls return the same list, whose node addresses stay
    // fixed, which SymbolsPage relies on when it keeps pointers to nodes.
    static const QList<Node> tree = buildTree();
    return tree;
}

QString reference(const QString &nodeText)
{
    // Group names never begin with '&', so they yield an empty string, as does a leaf text with no
    // ';'. Example: "&deg; Градус" gives "&deg;", the text left of the ';' plus the ';' itself.
    if (!nodeText.startsWith(u'&'))
        return {};
    const qsizetype end = nodeText.indexOf(u';');
    return end < 0 ? QString() : nodeText.left(end + 1);
}

QString previewHtml(const Node &node)
{
    // A group's preview is its name after "Раздел: " in bold; a leaf shows its own text, so the
    // browser renders the entity next to its description.
    if (!node.children.isEmpty())
        return QStringLiteral("<body topmargin=0><center><small><b>Раздел: ") + node.text
            + QStringLiteral("</b></small></body>");
    return QStringLiteral("<body topmargin=0><center><small>") + node.text + QStringLiteral("</small></center></body>");
}

} // namespace SymbolTree
