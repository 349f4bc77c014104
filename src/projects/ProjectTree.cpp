#include "ProjectTree.h"

#include "Cp1251.h"

#include <QHash>

#include <algorithm>

namespace {

// The tree's order: by text without regard to case, then by case, so the order is total.
bool lessText(const QString &a, const QString &b)
{
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

} // namespace

int ProjectTree::Node::row() const
{
    if (!parent)
        return 0;
    const auto &siblings = parent->children;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this)
            return int(i);
    return -1;
}

ProjectTree::ProjectTree() : m_top(std::make_unique<Node>()) {}

void ProjectTree::clear()
{
    m_top->children.clear();
    m_count = 0;
}

QString ProjectTree::fileNodeText(const QString &name, const QString &path)
{
    return name + u';' + path;
}

QString ProjectTree::column(const QString &text, int column)
{
    qsizetype split = text.indexOf(QLatin1String(";/"));
    if (split < 0) {
        // Trees written elsewhere may hold other paths; any ";" splits them then.
        split = text.indexOf(u';');
    }
    if (split < 0)
        return column == 0 ? text : QString();
    return column == 0 ? text.left(split) : text.mid(split + 1);
}

QString ProjectTree::unstorableReason(const QString &text)
{
    // The common case decided in one pass, without building the list of characters.
    bool plain = !text.startsWith(u' ') && !text.startsWith(u'\t');
    for (qsizetype i = 0; plain && i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        plain = c == u'\t' || (c >= 0x20 && c < 0x80) || (c >= 0x80 && Cp1251::canEncode(QChar(c)));
    }
    if (plain)
        return {};
    if (text.contains(u'\n') || text.contains(u'\r'))
        return QStringLiteral("имя содержит перевод строки");
    if (text.startsWith(u' ') || text.startsWith(u'\t'))
        return QStringLiteral("имя начинается с пробела");
    if (!Cp1251::unencodable(text).isEmpty())
        return QStringLiteral("в имени есть символы вне кодировки Windows-1251: ") + Cp1251::unencodable(text);
    return {};
}

int ProjectTree::insertRow(const Node *parent, const QString &text) const
{
    const auto &siblings = parent->children;
    const auto it = std::upper_bound(siblings.begin(), siblings.end(), text,
                                     [](const QString &t, const std::unique_ptr<Node> &n) { return lessText(t, n->text); });
    return int(it - siblings.begin());
}

ProjectTree::Node *ProjectTree::add(Node *parent, const QString &text)
{
    if (!parent)
        parent = m_top.get();
    auto node = std::make_unique<Node>();
    node->text = text;
    node->parent = parent;
    Node *raw = node.get();
    parent->children.insert(parent->children.begin() + insertRow(parent, text), std::move(node));
    ++m_count;
    return raw;
}

int ProjectTree::subtreeSize(const Node *node)
{
    int size = 1;
    for (const auto &child : node->children)
        size += subtreeSize(child.get());
    return size;
}

void ProjectTree::remove(Node *node)
{
    if (!node || node == m_top.get() || !node->parent)
        return;
    m_count -= subtreeSize(node);
    auto &siblings = node->parent->children;
    siblings.erase(siblings.begin() + node->row());
}

bool ProjectTree::isWithin(const Node *node, const Node *ancestor)
{
    for (; node; node = node->parent)
        if (node == ancestor)
            return true;
    return false;
}

bool ProjectTree::canMove(const Node *node, const Node *target)
{
    return node && target && node->parent && node->parent->parent // not a root-level node
           && !isWithin(target, node);
}

bool ProjectTree::move(Node *node, Node *target)
{
    if (!canMove(node, target))
        return false;
    auto &siblings = node->parent->children;
    const auto it = siblings.begin() + node->row();
    std::unique_ptr<Node> owned = std::move(*it);
    siblings.erase(it);
    owned->parent = target;
    const int row = insertRow(target, owned->text);
    target->children.insert(target->children.begin() + row, std::move(owned));
    return true;
}

QList<FolderScan::File> ProjectTree::addScan(const QString &rootText, const QList<FolderScan::File> &files)
{
    QList<FolderScan::File> refused;
    struct Pending
    {
        QString text;
        const QString *folder;
    };
    std::vector<Pending> kept;
    kept.reserve(size_t(files.size()));
    for (const FolderScan::File &file : files) {
        QString text;
        text.reserve(file.name.size() * 2 + file.folder.size() + 2);
        text += file.name;
        text += u';';
        text += file.folder;
        if (!file.folder.endsWith(u'/'))
            text += u'/';
        text += file.name;
        if (!unstorableReason(text).isEmpty())
            refused.append(file);
        else
            kept.push_back({std::move(text), &file.folder});
    }
    Node *root = add(m_top.get(), rootText);

    // The first node, in tree order, holding each folder's text; a folder without one gets a
    // child of the new root, which may come before older holders in tree order.
    QHash<QString, Node *> first;
    for (const Pending &p : kept)
        first.insert(*p.folder, nullptr);
    const auto findHolders = [&] {
        for (auto it = first.begin(); it != first.end(); ++it)
            *it = nullptr;
        qsizetype left = first.size();
        forEach([&](const Node *node) {
            if (left == 0)
                return;
            auto it = first.find(node->text);
            if (it != first.end() && !*it) {
                *it = const_cast<Node *>(node);
                --left;
            }
        });
    };
    findHolders();
    QList<QString> missing;
    for (const Pending &p : kept) {
        Node *&holder = first[*p.folder];
        if (!holder) {
            holder = root; // present from now on; its real node is found below
            missing.append(*p.folder);
        }
    }
    if (!missing.isEmpty()) {
        addSorted(root, std::move(missing));
        findHolders();
    }
    // The files of each holder sorted once and merged in, instead of one sorted insertion each.
    QHash<Node *, QList<QString>> batches;
    for (Pending &p : kept)
        batches[first.value(*p.folder)].append(std::move(p.text));
    for (auto it = batches.begin(); it != batches.end(); ++it)
        addSorted(it.key(), std::move(it.value()));
    return refused;
}

void ProjectTree::addSorted(Node *parent, QList<QString> texts)
{
    std::stable_sort(texts.begin(), texts.end(), lessText);
    std::vector<std::unique_ptr<Node>> merged;
    auto &existing = parent->children;
    merged.reserve(existing.size() + size_t(texts.size()));
    auto old = existing.begin();
    for (QString &text : texts) {
        // Older nodes stay in front of new ones of the same text, as single insertions keep them.
        while (old != existing.end() && !lessText(text, (*old)->text))
            merged.push_back(std::move(*old++));
        auto node = std::make_unique<Node>();
        node->text = std::move(text);
        node->parent = parent;
        merged.push_back(std::move(node));
        ++m_count;
    }
    while (old != existing.end())
        merged.push_back(std::move(*old++));
    existing = std::move(merged);
}

QList<IndentedTree::Node> ProjectTree::toNodes() const
{
    QList<IndentedTree::Node> nodes;
    nodes.reserve(m_count);
    struct Walk
    {
        QList<IndentedTree::Node> &out;
        void below(const Node *node, int level)
        {
            for (const auto &child : node->children) {
                out.append({level, child->text});
                below(child.get(), level + 1);
            }
        }
    } walk{nodes};
    walk.below(m_top.get(), 0);
    return nodes;
}

void ProjectTree::fromNodes(const QList<IndentedTree::Node> &nodes)
{
    clear();
    std::vector<Node *> path{m_top.get()};
    for (const IndentedTree::Node &n : nodes) {
        const size_t level = size_t(std::max(0, n.level));
        if (level + 1 > path.size())
            continue; // the reader stops before such a line; nothing to hang it on
        path.resize(level + 1);
        path.push_back(add(path.back(), n.text));
    }
}
