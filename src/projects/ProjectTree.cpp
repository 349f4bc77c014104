#include "ProjectTree.h"

#include "Cp1251.h"
#include "SafeWrite.h"

#include <QBuffer>
#include <QHash>

#include <algorithm>

namespace {

// Case-insensitive comparison as QString::compare gives it, with ASCII, what nearly every file
// name is, folded in line: a sort of tens of thousands of names spends its time here.
int compareFolded(QStringView a, QStringView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        if (x == y)
            continue;
        if (x >= 0x80 || y >= 0x80)
            return a.compare(b, Qt::CaseInsensitive);
        if (x >= u'A' && x <= u'Z')
            x += u'a' - u'A';
        if (y >= u'A' && y <= u'Z')
            y += u'a' - u'A';
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

// The tree's order: by text without regard to case, then by case, so the order is total.
bool lessText(const QString &a, const QString &b)
{
    const int c = compareFolded(a, b);
    return c != 0 ? c < 0 : a < b;
}

// Characters every project file holds as they are: a text of these alone (not starting with a
// blank) needs no closer look.
bool plainText(QStringView text)
{
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (!(c == u'\t' || (c >= 0x20 && c < 0x80) || (c >= 0x80 && Cp1251::canEncode(ch))))
            return false;
    }
    return true;
}

// The same for a name still in the file system's bytes; only ASCII is judged here.
bool plainAscii(const char *name, qsizetype size)
{
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (!(c == '\t' || (c >= 0x20 && c < 0x80)))
            return false;
    }
    return true;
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
    const bool plain = !text.startsWith(u' ') && !text.startsWith(u'\t') && plainText(text);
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

QStringList ProjectTree::addScan(const QString &rootText, const FolderScan::Result &scan)
{
    QStringList refused;
    const QStringList &folders = scan.folders();
    // A folder's path is judged once; a plain ASCII name in a plain folder is then storable.
    std::vector<bool> plainFolder(size_t(folders.size()));
    for (qsizetype f = 0; f < folders.size(); ++f)
        plainFolder[size_t(f)] = plainText(folders[f]);

    // The file nodes, made in the scan's order and kept folder by folder.
    std::vector<std::vector<std::unique_ptr<Node>>> byFolder(size_t(folders.size()));
    {
        std::vector<size_t> sizes(size_t(folders.size()), 0);
        scan.forEach([&sizes](const FolderScan::Result::Entry &e) { ++sizes[size_t(e.folder)]; });
        for (size_t f = 0; f < sizes.size(); ++f)
            byFolder[f].reserve(sizes[f]);
    }
    scan.forEach([&](const FolderScan::Result::Entry &e) {
        const QString &folder = folders[e.folder];
        const bool separator = !folder.endsWith(u'/');
        const char *raw = e.name;
        const bool plain =
            plainFolder[size_t(e.folder)] && raw[0] != ' ' && raw[0] != '\t' && plainAscii(raw, e.size);
        QString text;
        if (plain) {
            // "name;folder/name" written in place, the name widened twice from its bytes; sized
            // exactly, as it is kept for the life of the tree.
            text =
                QString(2 * qsizetype(e.size) + 1 + folder.size() + (separator ? 1 : 0), Qt::Uninitialized);
            char16_t *out = reinterpret_cast<char16_t *>(text.data());
            out = std::copy(raw, raw + e.size, out);
            *out++ = u';';
            out = std::copy(folder.utf16(), folder.utf16() + folder.size(), out);
            if (separator)
                *out++ = u'/';
            std::copy(raw, raw + e.size, out);
        } else {
            const QString name = e.decodedName();
            text.reserve(name.size() * 2 + folder.size() + 2);
            text += name;
            text += u';';
            text += folder;
            if (separator)
                text += u'/';
            text += name;
            if (!unstorableReason(text).isEmpty()) {
                refused.append(separator ? folder + u'/' + name : folder + name);
                return;
            }
        }
        auto node = std::make_unique<Node>();
        node->text = std::move(text);
        byFolder[size_t(e.folder)].push_back(std::move(node));
    });
    Node *root = add(m_top.get(), rootText);

    // The first node, in tree order, holding each folder's text; a folder without one gets a
    // child of the new root, which may come before older holders in tree order.
    QHash<QString, Node *> first;
    for (qsizetype f = 0; f < folders.size(); ++f)
        if (!byFolder[size_t(f)].empty())
            first.insert(folders[f], nullptr);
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
    std::vector<std::unique_ptr<Node>> missing;
    for (qsizetype f = 0; f < folders.size(); ++f) {
        if (byFolder[size_t(f)].empty())
            continue;
        Node *&holder = first[folders[f]];
        if (!holder) {
            auto node = std::make_unique<Node>();
            node->text = folders[f];
            holder = node.get();
            missing.push_back(std::move(node));
        }
    }
    if (!missing.empty())
        addSorted(root, std::move(missing));
    // The files of each folder sorted once and merged in, instead of one sorted insertion each.
    for (qsizetype f = 0; f < folders.size(); ++f)
        if (!byFolder[size_t(f)].empty())
            addSorted(first.value(folders[f]), std::move(byFolder[size_t(f)]));
    return refused;
}

void ProjectTree::addSorted(Node *parent, std::vector<std::unique_ptr<Node>> nodes)
{
    std::stable_sort(nodes.begin(), nodes.end(),
                     [](const std::unique_ptr<Node> &a, const std::unique_ptr<Node> &b) {
                         return lessText(a->text, b->text);
                     });
    auto &existing = parent->children;
    m_count += int(nodes.size());
    for (const std::unique_ptr<Node> &node : nodes)
        node->parent = parent;
    if (existing.empty()) {
        existing = std::move(nodes);
        return;
    }
    std::vector<std::unique_ptr<Node>> merged;
    merged.reserve(existing.size() + nodes.size());
    auto old = existing.begin();
    for (std::unique_ptr<Node> &node : nodes) {
        // Older nodes stay in front of new ones of the same text, as single insertions keep them.
        while (old != existing.end() && !lessText(node->text, (*old)->text))
            merged.push_back(std::move(*old++));
        merged.push_back(std::move(node));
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

bool ProjectTree::write(QIODevice &device) const
{
    // The bytes go out in pieces: a large project is never held whole a second time.
    constexpr qsizetype kPiece = 64 * 1024;
    struct Walk
    {
        QIODevice &device;
        QByteArray piece;
        bool below(const Node *node, int level)
        {
            for (const auto &child : node->children) {
                const QString &text = child->text;
                const char16_t *chars = reinterpret_cast<const char16_t *>(text.constData());
                const qsizetype used = piece.size();
                // ASCII, the bytes of nearly every line, is copied as it is; a line holding
                // anything else is encoded again from its start.
                piece.resize(used + level + text.size() + 2);
                char *p = std::fill_n(piece.data() + used, level, '\t');
                char16_t seen = 0;
                for (qsizetype i = 0; i < text.size(); ++i) {
                    seen |= chars[i];
                    p[i] = char(chars[i]);
                }
                if (seen < 0x80) {
                    p[text.size()] = '\r';
                    p[text.size() + 1] = '\n';
                } else {
                    piece.resize(used + level);
                    Cp1251::encodeAppend(piece, text);
                    piece.append("\r\n", 2);
                }
                if (piece.size() >= kPiece && !flush())
                    return false;
                if (!below(child.get(), level + 1))
                    return false;
            }
            return true;
        }
        bool flush()
        {
            const bool ok = SafeWrite::writeAll(device, piece);
            piece.resize(0); // keeps its room for the next piece
            return ok;
        }
    } walk{device, {}};
    walk.piece.reserve(kPiece + 4 * 1024);
    return walk.below(m_top.get(), 0) && walk.flush();
}

QByteArray ProjectTree::fileBytes() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!write(buffer))
        return {};
    return bytes;
}

bool ProjectTree::save(const QString &path, QString *error) const
{
    return SafeWrite::writeFile(path, [this](QIODevice &device) { return write(device); }, error);
}
