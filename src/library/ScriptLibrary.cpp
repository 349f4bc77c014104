/*
 * Keeps the script tree as a flat list of nodes in tree order, each node's level being its depth,
 * and mirrors it in scripts.dat plus one .jsl file per script in the folder. Each tree change
 * copies the nodes, edits m_nodes, then calls commit, which writes scripts.dat and puts the copy
 * back when the write fails. File steps come before the tree change; when the tree write then
 * fails, addScript and renameScript undo their file step. Script text passes through Cp1251 both
 * ways.
 */
#include "ScriptLibrary.h"

#include "Cp1251.h"
#include "LibraryNames.h"
#include "SafeWrite.h"

#include <QDir>
#include <QFile>

namespace {

const QString kSaveCaption = QStringLiteral("Сохранение скрипта");

QString noNameText()
{
    return QStringLiteral("Для правильного сохранения скрипта необходимо\r\nввести его название и выбрать категорию!");
}

QString clashText()
{
    return QStringLiteral("Скрипт с таким именем уже существует,\r\n присвойте другое имя!");
}

QString writeFailure(const QString &path, const QString &reason)
{
    return QStringLiteral("Файл \"") + path + QStringLiteral("\" не может быть сохранен.\r(") + reason + u')';
}

} // namespace

ScriptLibrary::ScriptLibrary(const QString &folder) : m_folder(folder)
{
}

QString ScriptLibrary::treePath() const
{
    return QDir(m_folder).filePath(QStringLiteral("scripts.dat"));
}

QString ScriptLibrary::scriptPath(const QString &name) const
{
    return QDir(m_folder).filePath(name + QStringLiteral(".jsl"));
}

// Clearing first keeps no nodes of an earlier load; the nodes read are kept even when the result
// reports damage.
bool ScriptLibrary::load(QString *error)
{
    m_nodes.clear();
    if (!QFile::exists(treePath()))
        return true;
    const IndentedTree::ReadResult result = IndentedTree::readFile(treePath());
    m_nodes = result.nodes;
    if (!result.ok() && error)
        *error = result.error;
    return result.ok();
}

bool ScriptLibrary::isScript(qsizetype node) const
{
    // Any level of 2 or more counts as a script; an index outside the list, such as -1 from find,
    // gives false.
    return node >= 0 && node < m_nodes.size() && m_nodes[node].level >= Script;
}

// Texts are compared at every level, so a sub-category matches only its full "Category :: Name"
// text.
qsizetype ScriptLibrary::find(const QString &text) const
{
    for (qsizetype i = 0; i < m_nodes.size(); ++i)
        if (m_nodes[i].text == text)
            return i;
    return -1;
}

// The parent is the nearest earlier node with a lower level. Example: levels 0, 1, 2, 2 at indexes
// 0 to 3 give node 3 the parent 1.
qsizetype ScriptLibrary::parent(qsizetype node) const
{
    if (node < 0 || node >= m_nodes.size())
        return -1;
    for (qsizetype i = node - 1; i >= 0; --i)
        if (m_nodes[i].level < m_nodes[node].level)
            return i;
    return -1;
}

QStringList ScriptLibrary::subCategories() const
{
    QStringList texts;
    for (const IndentedTree::Node &n : m_nodes)
        if (n.level == SubCategory)
            texts << n.text;
    return texts;
}

// text must not be null; it is set only when the file opens.
bool ScriptLibrary::readScript(const QString &name, QString *text, QString *reason) const
{
    QFile file(scriptPath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    *text = Cp1251::fromDisk(file.readAll());
    return true;
}

// node is passed through only on success; a failure returns -1 with the nodes already restored.
ScriptLibrary::Result ScriptLibrary::commit(const QList<IndentedTree::Node> &before, qsizetype node)
{
    QString reason;
    if (!IndentedTree::writeFile(treePath(), m_nodes, &reason)) {
        m_nodes = before;
        return Result::failed(kSaveCaption, writeFailure(treePath(), reason));
    }
    return {true, {}, {}, node};
}

// With a parent, the node goes one level deeper at the index IndentedTree::subtreeEnd gives for
// that parent; with -1 it is appended at level 0. Indexes from there on shift by one.
qsizetype ScriptLibrary::insertLastChild(qsizetype parentNode, const QString &text)
{
    const qsizetype at = parentNode < 0 ? m_nodes.size() : IndentedTree::subtreeEnd(m_nodes, parentNode);
    m_nodes.insert(at, {parentNode < 0 ? 0 : m_nodes[parentNode].level + 1, text});
    return at;
}

ScriptLibrary::Result ScriptLibrary::addCategory(const QString &name)
{
    // A leading blank would read back as a deeper level; the other rules do not apply, as a
    // category is no file.
    if (name.startsWith(u' ') || name.startsWith(u'\t'))
        return Result::failed(QStringLiteral("Добавление новой категории!"), LibraryNames::refusal(name));
    // The copy commit restores when scripts.dat cannot be written.
    const auto before = m_nodes;
    m_nodes.append({Category, name});
    return commit(before, m_nodes.size() - 1);
}

// Example: category "Forms" and name "Input" are stored as "Forms :: Input". A bad index fails
// with empty text, for which ScriptsPage::report shows no box.
ScriptLibrary::Result ScriptLibrary::addSubCategory(qsizetype category, const QString &name)
{
    if (category < 0 || category >= m_nodes.size() || m_nodes[category].level != Category)
        return Result::failed(QStringLiteral("Добавление новой подкатегории!"), QString());
    const auto before = m_nodes;
    const qsizetype node = insertLastChild(category, m_nodes[category].text + QStringLiteral(" :: ") + name);
    return commit(before, node);
}

// Scripts (level above SubCategory), nodes with children and bad indexes fail with empty text; -1
// is committed as no node is left to select.
ScriptLibrary::Result ScriptLibrary::removeCategory(qsizetype node)
{
    if (node < 0 || node >= m_nodes.size() || m_nodes[node].level > SubCategory || hasChildren(node))
        return Result::failed(QString(), QString());
    const auto before = m_nodes;
    m_nodes.removeAt(node);
    return commit(before, -1);
}

// Checks run in order: a blank name, the LibraryNames rules, then a clash with any node's text;
// the node at ignoring is skipped so a rename may keep its own name.
QString ScriptLibrary::nameRefusal(const QString &name, qsizetype ignoring) const
{
    if (name.trimmed().isEmpty())
        return noNameText();
    const QString refusal = LibraryNames::refusal(name);
    if (!refusal.isEmpty())
        return refusal;
    for (qsizetype i = 0; i < m_nodes.size(); ++i)
        if (i != ignoring && m_nodes[i].text == name)
            return clashText();
    return {};
}

bool ScriptLibrary::orphanFileExists(const QString &name) const
{
    return find(name) < 0 && QFile::exists(scriptPath(name));
}

ScriptLibrary::Result ScriptLibrary::addScript(const QString &name, const QString &subCategory, const QString &text)
{
    const QString refusal = nameRefusal(name);
    if (!refusal.isEmpty())
        return Result::failed(kSaveCaption, refusal);
    // A script outside every sub-category would read back as a category of its own.
    const qsizetype parentNode = find(subCategory);
    if (subCategory.isEmpty() || parentNode < 0 || m_nodes[parentNode].level != SubCategory)
        return Result::failed(kSaveCaption, noNameText());
    // The file is written before the tree, so a failed file write leaves the tree unchanged; a
    // failed tree write then removes the new file.
    const Result written = saveScript(name, text);
    if (!written.ok)
        return written;
    const auto before = m_nodes;
    const qsizetype node = insertLastChild(parentNode, name);
    const Result result = commit(before, node);
    if (!result.ok)
        QFile::remove(scriptPath(name));
    return result;
}

// Checks no clash: the file of an existing name is overwritten. The node is found by name, so it
// is -1 for a name not yet in the tree.
ScriptLibrary::Result ScriptLibrary::saveScript(const QString &name, const QString &text)
{
    if (name.trimmed().isEmpty())
        return Result::failed(kSaveCaption, noNameText());
    const QString refusal = LibraryNames::refusal(name);
    if (!refusal.isEmpty())
        return Result::failed(kSaveCaption, refusal);
    QDir().mkpath(m_folder);
    QString reason;
    if (!SafeWrite::writeFile(scriptPath(name), Cp1251::toDisk(text), &reason))
        return Result::failed(kSaveCaption, writeFailure(scriptPath(name), reason));
    return {true, {}, {}, find(name)};
}

ScriptLibrary::Result ScriptLibrary::renameScript(qsizetype node, const QString &newName, const QString &subCategory)
{
    const QString caption = QStringLiteral("Переименовать скрипт");
    if (!isScript(node))
        return Result::failed(caption, QString());
    // Passing node keeps an unchanged name from clashing with itself.
    const QString refusal = nameRefusal(newName, node);
    if (!refusal.isEmpty())
        return Result::failed(caption, refusal);
    const qsizetype parentNode = find(subCategory);
    if (parentNode < 0 || m_nodes[parentNode].level != SubCategory)
        return Result::failed(caption, noNameText());
    const QString oldName = m_nodes[node].text;
    const bool renamed = newName != oldName;
    if (renamed) {
        if (QFile::exists(scriptPath(newName)))
            return Result::failed(caption, QStringLiteral("Файл \"") + scriptPath(newName) +
                                               QStringLiteral("\" уже существует."));
        QFile file(scriptPath(oldName));
        // A missing old file is not an error; only the node is renamed then.
        if (file.exists() && !file.rename(scriptPath(newName)))
            return Result::failed(caption, QStringLiteral("Файл \"") + scriptPath(oldName) +
                                               QStringLiteral("\" не может быть переименован.\r(") +
                                               file.errorString() + u')');
    }
    const auto before = m_nodes;
    m_nodes.removeAt(node);
    // subCategory is looked up again because removeAt shifted the indexes after node. Example:
    // script at 3, sub-category at 5 before; after the removal the sub-category is at 4.
    const qsizetype added = insertLastChild(find(subCategory), newName);
    Result result = commit(before, added);
    // Moves the file back so its name matches the restored node.
    if (!result.ok && renamed)
        QFile::rename(scriptPath(newName), scriptPath(oldName));
    return result;
}

ScriptLibrary::Result ScriptLibrary::removeScript(qsizetype node)
{
    if (!isScript(node))
        return Result::failed(QString(), QString());
    QFile file(scriptPath(m_nodes[node].text));
    // As in renameScript, a missing file does not stop the node's removal.
    if (file.exists() && !file.remove())
        return Result::failed(QStringLiteral("Удаление скрипта"), QStringLiteral("Файл \"") + file.fileName() +
                                                                     QStringLiteral("\" не может быть удален.\r(") +
                                                                     file.errorString() + u')');
    const auto before = m_nodes;
    m_nodes.removeAt(node);
    return commit(before, -1);
}
