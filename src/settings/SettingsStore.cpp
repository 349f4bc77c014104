/*
 * Keeps the program's options. A static table gives each main option its name, type and default, a
 * hash holds their values in memory, and a QSettings INI file stores them. The constructor fills
 * the hash from the table's defaults. LoadSettings() then overwrites each value the file holds in
 * readable form, and SaveSettings() writes all of them back along with the recent files, shortcuts
 * and editor values kept in their own groups. Session, last-active-file, single-instance and
 * dialog values go to the file directly, bypassing the hash, and typed() turns their stored text
 * into the declared type.
 */
#include "SettingsStore.h"

#include "SettingKeys.h"
#include "controls/IoLog.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <type_traits>

namespace {

// Cap on the recent files, applied both when "ReOpen" is read and when it is written.
constexpr int kRecentLimit = 15;
const QString kReOpen = QStringLiteral("ReOpen");
const QString kShortcuts = QStringLiteral("Shortcuts");
const QString kEditor = QStringLiteral("Editor");
const QString kSession = QStringLiteral("Session");

using T = SettingsStore::Type;

// Maps a C++ value type to the table's Type at compile time; any type other than bool, int or
// double counts as String.
template <typename V>
constexpr T typeOf()
{
    if constexpr (std::is_same_v<V, bool>)
        return T::Bool;
    else if constexpr (std::is_same_v<V, int>)
        return T::Int;
    else if constexpr (std::is_same_v<V, double>)
        return T::Float;
    else
        return T::String;
}

// Names the last argument of entry() in the table so that a bare true does not stand there.
constexpr bool kInProgramFolder = true;

// A row of the main table: its type is the key's, so the two cannot disagree.
template <typename V>
SettingsStore::Definition entry(SettingKey<V> key, const std::type_identity_t<V> &defaultValue,
                                bool inProgramFolder = false)
{
    // std::type_identity_t in the signature keeps the default from taking part in deduction, so V
    // comes only from the key and the default is converted to it.
    return {key.name, typeOf<V>(), QVariant::fromValue(defaultValue), inProgramFolder};
}

// The QMetaType that typed() converts to for each table Type; Float is stored as double.
QMetaType metaType(T type)
{
    switch (type) {
    case T::Int:
        return QMetaType(QMetaType::Int);
    case T::Bool:
        return QMetaType(QMetaType::Bool);
    case T::Float:
        return QMetaType(QMetaType::Double);
    case T::String:
        // String leaves the switch and shares the QString return below.
        break;
    }
    return QMetaType(QMetaType::QString);
}

// A stored value as its declared type; nullopt when it cannot be read as one.
std::optional<QVariant> typed(const QVariant &stored, QMetaType type)
{
    // An invalid variant means the key is absent, which callers tell apart from a present but
    // unreadable value.
    if (!stored.isValid())
        return std::nullopt;
    // Only the four spellings are accepted, after trimming and lowering, so " TRUE " gives true
    // while "yes" or "2" gives nullopt.
    if (type.id() == QMetaType::Bool) {
        const QString text = stored.toString().trimmed().toLower();
        if (text == QLatin1String("true") || text == QLatin1String("1"))
            return QVariant(true);
        if (text == QLatin1String("false") || text == QLatin1String("0"))
            return QVariant(false);
        return std::nullopt;
    }
    // Both number types go through the text so that an INI string such as " 42 " converts; "12abc"
    // fails and gives nullopt.
    if (type.id() == QMetaType::Int || type.id() == QMetaType::Double) {
        bool ok = false;
        const QString text = stored.toString().trimmed();
        const QVariant v = type.id() == QMetaType::Int ? QVariant(text.toInt(&ok)) : QVariant(text.toDouble(&ok));
        return ok ? std::optional<QVariant>(v) : std::nullopt;
    }
    // Strings accept any valid stored value as its text.
    return QVariant(stored.toString());
}

} // namespace

// The INI file is only opened here; nothing is read from it until LoadSettings().
SettingsStore::SettingsStore(const QString &iniPath, const QString &programFolder)
    : m_path(iniPath), m_programFolder(programFolder),
      m_ini(std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{
    // Puts every table name into m_values, which value() and setValue() assert on, so typed access
    // works before any load.
    resetToDefaults();
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::defaultPath()
{
    // QStandardPaths gives the per-user config folder; SaveSettings() creates the subfolder if it
    // is missing.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Orvane/Tessamark.ini");
}

const QList<SettingsStore::Definition> &SettingsStore::table()
{
    // Built once on first use; definition() hands out pointers into this list, which stay valid
    // because it never changes.
    static const QList<Definition> definitions = [] {
        return QList<Definition>{
            entry(Keys::EditorState, 0),
            entry(Keys::SplitterPercent, 625),
            entry(Keys::ARDelay, 1500),
            entry(Keys::ScrollBoxWidth, 800),
            entry(Keys::ScrollBoxHeight, 600),
            entry(Keys::P1Height, 0),
            entry(Keys::DefParser, 1),
            entry(Keys::DelBakFiles, true),
            entry(Keys::SaveAlwaysCRLF, false),
            entry(Keys::ShowLogo, true),
            entry(Keys::ProjectPath, QStringLiteral("Project"), kInProgramFolder),
            entry(Keys::SimpleImgToBr, false),
            entry(Keys::DoNotBrNav, false),
            entry(Keys::VScrollBox, false),
            entry(Keys::VStatusBar, true),
            entry(Keys::VToolBarBrowser, true),
            entry(Keys::VToolBarEditor, true),
            entry(Keys::VSniperPanel, true),
            entry(Keys::VGroupTag, true),
            entry(Keys::VQuickView, true),
            entry(Keys::VLineTool, false),
            entry(Keys::OMenoLastFile, true),
            entry(Keys::OReopenAll, true),
            entry(Keys::OTabRefresh, true),
            entry(Keys::OSaveRefresh, true),
            entry(Keys::OOnRelise, false),
            entry(Keys::OWatchLoad, true),
            entry(Keys::AlphaSlot, false),
            entry(Keys::AlphaRegistr, true),
            entry(Keys::TTO1, false),
            entry(Keys::TTO2, false),
            entry(Keys::TTO3, false),
            entry(Keys::TTO4, false),
            entry(Keys::TTRO1, true),
            entry(Keys::ScaleRulerPx, true),
            entry(Keys::ScaleRulerMm, false),
            entry(Keys::ScaleRulerCm, false),
            entry(Keys::ScaleRulerIn, false),
            entry(Keys::OnMarkRuler, false),
            entry(Keys::LngRus, true),
            entry(Keys::LngEng, false),
            entry(Keys::Inspector, 0),
            entry(Keys::TagCompletion, true),
            entry(Keys::FilterFile, 0),
            entry(Keys::FilterImage, 0),
            entry(Keys::TrackImage, 0),
            entry(Keys::FileBar, 0),
            entry(Keys::TagPage, 0),
            entry(Keys::TagWidthPage, 518),
            entry(Keys::TagFile, QStringLiteral("UserTag/UserTag.dat"), kInProgramFolder),
            entry(Keys::OnImageBrowser, true),
            entry(Keys::OnScriptBrowser, true),
            entry(Keys::OnSoundBrowser, true),
            entry(Keys::OnOfflineBrowser, false),
            entry(Keys::WorkOffline, true),
            entry(Keys::FltagPopt1, false),
            entry(Keys::FltagPopt2, true),
            entry(Keys::FltagPopt3, true),
            entry(Keys::FltagPopt4, false),
            entry(Keys::ImageFileInsert1, false),
            entry(Keys::ImageFileInsert2, true),
            entry(Keys::ImageFileInsert3, false),
            entry(Keys::GroupedUndo, true),
            entry(Keys::UndoAfterSave, true),
            entry(Keys::AutoRefresh, false),
            entry(Keys::PNVisible, true),
            entry(Keys::BFVisible, true),
            entry(Keys::EFVisible, true),
            entry(Keys::BFType, 0),
            entry(Keys::EFType, 0),
            entry(Keys::PNIncludeVersion, false),
            entry(Keys::PNFirst, true),
            entry(Keys::FFBrowser, true),
            entry(Keys::HTMLDefaultExt, QStringLiteral("html")),
            entry(Keys::URLHistoryBox, QString()),
            entry(Keys::WindowGeometry, QString()),
            entry(Keys::SidePanelWidth, 310),
            entry(Keys::ProcessingPanelHeight, 190),
            entry(Keys::SidePanelPage, 0),
            entry(Keys::ProcessingPanelPage, 0),
            entry(Keys::B1BrName, QString()),
            entry(Keys::B1PathToBr, QString()),
            entry(Keys::B2BrName, QString()),
            entry(Keys::B2PathToBr, QString()),
            entry(Keys::B3BrName, QString()),
            entry(Keys::B3PathToBr, QString()),
            entry(Keys::B4BrName, QString()),
            entry(Keys::B4PathToBr, QString()),
            entry(Keys::B5BrName, QString()),
            entry(Keys::B5PathToBr, QString()),
            entry(Keys::B6BrName, QString()),
            entry(Keys::B6PathToBr, QString()),
        };
    }();
    return definitions;
}

// Linear search of the table by name; nullptr for a name it does not hold.
const SettingsStore::Definition *SettingsStore::definition(const QString &name)
{
    for (const Definition &d : table())
        if (name == QLatin1String(d.name))
            return &d;
    return nullptr;
}

// Returns an invalid QVariant for a name outside the table.
QVariant SettingsStore::defaultValue(const QString &name) const
{
    const Definition *d = definition(name);
    if (!d)
        return {};
    // A program-folder default is joined to the folder given to the constructor, so with a folder
    // of /opt/app the default of ProjectPath becomes /opt/app/Project.
    if (d->inProgramFolder)
        return QDir(m_programFolder).filePath(d->defaultValue.toString());
    return d->defaultValue;
}

// Clears first so that values outside the table do not survive the reset.
void SettingsStore::resetToDefaults()
{
    m_values.clear();
    for (const Definition &d : table())
        m_values.insert(QString::fromLatin1(d.name), defaultValue(QString::fromLatin1(d.name)));
}

QVariant SettingsStore::value(const QString &name) const
{
    // Q_ASSERT_X is compiled out in release builds, where an unknown name returns an invalid
    // QVariant.
    Q_ASSERT_X(m_values.contains(name), "SettingsStore::value", qPrintable(name));
    return m_values.value(name);
}

void SettingsStore::setValue(const QString &name, const QVariant &value)
{
    // Without the assertion an unknown name is simply inserted; SaveSettings() writes only table
    // names, so it is not stored.
    Q_ASSERT_X(m_values.contains(name), "SettingsStore::setValue", qPrintable(name));
    m_values.insert(name, value);
}

void SettingsStore::sync()
{
    m_ini->sync();
}

// A value missing from the file keeps whatever m_values held, which is the default after
// construction or resetToDefaults().
void SettingsStore::LoadSettings()
{
    // Re-reads the file first so that changes written by another process are seen.
    m_ini->sync();
    for (const Definition &d : table()) {
        const QString name = QString::fromLatin1(d.name);
        // A key that exists but cannot be converted is logged and skipped; an absent key is
        // skipped silently.
        if (const auto v = typed(m_ini->value(name), metaType(d.type)))
            m_values.insert(name, *v);
        else if (m_ini->contains(name))
            qCWarning(lcIo) << "ignored the unreadable setting" << name << "in" << m_path;
    }

    // The recent files keep their order; more than the limit are cut.
    m_ini->beginGroup(kReOpen);
    // Keyed by file number, so the files come out in numeric order whatever order childKeys()
    // lists them in.
    QMap<int, QString> ordered;
    for (const QString &key : m_ini->childKeys()) {
        bool ok = false;
        // Parses the digits after "File", so "File07" gives 7; the prefix itself is checked in the
        // condition below.
        const int n = key.mid(4).toInt(&ok);
        const QString file = m_ini->value(key).toString();
        // Empty names and keys that are not File plus a number are dropped, so numbering gaps
        // close up. Two keys with the same number, such as File1 and File01, keep only one file.
        if (key.startsWith(QLatin1String("File")) && ok && !file.isEmpty())
            ordered.insert(n, file);
    }
    m_ini->endGroup();
    // The map's values in key order, cut to the first kRecentLimit.
    m_recentFiles = QStringList(ordered.begin(), ordered.end()).mid(0, kRecentLimit);

    m_ini->beginGroup(kShortcuts);
    m_shortcuts.clear();
    for (const QString &key : m_ini->childKeys()) {
        // Only the low 16 bits of a shortcut are kept, so 0x16053 becomes 0x6053.
        if (const auto v = typed(m_ini->value(key), QMetaType(QMetaType::Int)))
            m_shortcuts.insert(key, v->toInt() & 0xFFFF);
        else
            qCWarning(lcIo) << "ignored the unreadable shortcut of" << key << "in" << m_path;
    }
    m_ini->endGroup();

    // Editor values are kept as plain text with no type check.
    m_ini->beginGroup(kEditor);
    m_editorValues.clear();
    for (const QString &key : m_ini->childKeys())
        m_editorValues.insert(key, m_ini->value(key).toString());
    m_ini->endGroup();
}

bool SettingsStore::SaveSettings()
{
    // Makes sure the folder of the INI file exists before sync() writes it.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    for (const Definition &d : table())
        m_ini->setValue(QString::fromLatin1(d.name), value(QString::fromLatin1(d.name)));

    // The group is removed before rewriting, so entries beyond a shortened list, such as an old
    // File14, do not remain.
    m_ini->remove(kReOpen);
    m_ini->beginGroup(kReOpen);
    // Numbers are two-digit and start at 1: index 0 becomes File01 and index 14 becomes File15.
    for (int i = 0; i < m_recentFiles.size() && i < kRecentLimit; ++i)
        m_ini->setValue(QStringLiteral("File%1").arg(i + 1, 2, 10, QLatin1Char('0')), m_recentFiles.at(i));
    m_ini->endGroup();

    // Removing first makes the stored shortcuts exactly m_shortcuts, dropping commands no longer
    // in the map.
    m_ini->remove(kShortcuts);
    m_ini->beginGroup(kShortcuts);
    for (auto it = m_shortcuts.constBegin(); it != m_shortcuts.constEnd(); ++it)
        m_ini->setValue(it.key(), it.value());
    m_ini->endGroup();

    // Same for the editor group: keys missing from m_editorValues are deleted.
    m_ini->remove(kEditor);
    m_ini->beginGroup(kEditor);
    for (auto it = m_editorValues.constBegin(); it != m_editorValues.constEnd(); ++it)
        m_ini->setValue(it.key(), it.value());
    m_ini->endGroup();

    // The writes above are only staged in QSettings until this sync puts them on disk.
    m_ini->sync();
    // QSettings reports access and format errors through status() after sync.
    return m_ini->status() == QSettings::NoError;
}

std::optional<TFileData> SettingsStore::ReadLastActiveFile() const
{
    // The name is accepted as any stored value; the four numbers must convert to their types.
    const auto name = readStored(Keys::LastActiveFileName.qName());
    const auto wrap = typed(m_ini->value(Keys::LastActiveFileWordWrap.qName()), QMetaType(QMetaType::Bool));
    const auto top = typed(m_ini->value(Keys::LastActiveFileTopLine.qName()), QMetaType(QMetaType::Int));
    const auto x = typed(m_ini->value(Keys::LastActiveFileCurX.qName()), QMetaType(QMetaType::Int));
    const auto y = typed(m_ini->value(Keys::LastActiveFileCurY.qName()), QMetaType(QMetaType::Int));
    // All five must be present and readable, otherwise there is no last file at all.
    if (!name || !wrap || !top || !x || !y)
        return std::nullopt;
    return TFileData{name->toString(), wrap->toBool(), top->toInt(), x->toInt(), y->toInt()};
}

void SettingsStore::WriteLastActiveFile(const TFileData &data)
{
    m_ini->setValue(Keys::LastActiveFileName.qName(), data.FileName);
    m_ini->setValue(Keys::LastActiveFileWordWrap.qName(), data.WordWrap);
    m_ini->setValue(Keys::LastActiveFileTopLine.qName(), data.TopLine);
    m_ini->setValue(Keys::LastActiveFileCurX.qName(), data.CurX);
    m_ini->setValue(Keys::LastActiveFileCurY.qName(), data.CurY);
    // Written to disk at once, apart from SaveSettings().
    m_ini->sync();
}

// Files are read from the indexed "Files" array of the "Session" group, with "Current" beside it.
TSession SettingsStore::readSession() const
{
    TSession session;
    // m_ini is changed through a pointer, so this works in a const method.
    m_ini->beginGroup(kSession);
    const auto current = typed(m_ini->value(QStringLiteral("Current")), QMetaType(QMetaType::Int));
    const int size = m_ini->beginReadArray(QStringLiteral("Files"));
    for (int i = 0; i < size; ++i) {
        m_ini->setArrayIndex(i);
        TFileData file;
        file.FileName = m_ini->value(QStringLiteral("FileName")).toString();
        // Entries without a name are skipped, so later files move up one position.
        if (file.FileName.isEmpty())
            continue;
        // A missing or non-numeric scroll or caret value falls back to 1.
        auto number = [this](const char *key, int fallback) {
            const auto v = typed(m_ini->value(QLatin1String(key)), QMetaType(QMetaType::Int));
            return v ? v->toInt() : fallback;
        };
        const auto wrap = typed(m_ini->value(QStringLiteral("WordWrap")), QMetaType(QMetaType::Bool));
        // A missing or unreadable WordWrap counts as off.
        file.WordWrap = wrap && wrap->toBool();
        file.TopLine = number("TopLine", 1);
        file.CurX = number("CurX", 1);
        file.CurY = number("CurY", 1);
        session.Files << file;
    }
    m_ini->endArray();
    m_ini->endGroup();
    // Current is clamped to the files actually kept: 5 with three files gives 2, -1 gives 0, and
    // with no files the upper bound max(0, -1) is 0.
    session.Current = current ? std::clamp(current->toInt(), 0, std::max(0, int(session.Files.size()) - 1)) : 0;
    return session;
}

// Writes the same layout that readSession() reads and syncs it at once.
void SettingsStore::writeSession(const TSession &session)
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // Removing the group first leaves no array items from a longer earlier session.
    m_ini->remove(kSession);
    m_ini->beginGroup(kSession);
    m_ini->setValue(QStringLiteral("Current"), session.Current);
    m_ini->beginWriteArray(QStringLiteral("Files"), int(session.Files.size()));
    for (int i = 0; i < session.Files.size(); ++i) {
        const TFileData &file = session.Files.at(i);
        m_ini->setArrayIndex(i);
        m_ini->setValue(QStringLiteral("FileName"), file.FileName);
        m_ini->setValue(QStringLiteral("WordWrap"), file.WordWrap);
        m_ini->setValue(QStringLiteral("TopLine"), file.TopLine);
        m_ini->setValue(QStringLiteral("CurX"), file.CurX);
        m_ini->setValue(QStringLiteral("CurY"), file.CurY);
    }
    m_ini->endArray();
    m_ini->endGroup();
    m_ini->sync();
}

bool SettingsStore::ReadAllow1copy() const
{
    const auto v = typed(m_ini->value(Keys::Allow1copy.qName()), QMetaType(QMetaType::Bool));
    // A missing or unreadable value means true.
    return v ? v->toBool() : true;
}

void SettingsStore::WriteAllow1copy(bool allow)
{
    writeStored(Keys::Allow1copy.qName(), allow);
}

// Reads the file directly rather than the ShowLogo value held in memory; missing or unreadable
// means true.
bool SettingsStore::ReadShowLogo() const
{
    const auto v = typed(m_ini->value(Keys::StoredShowLogo.qName()), QMetaType(QMetaType::Bool));
    return v ? v->toBool() : true;
}

void SettingsStore::WriteParamStr1(const QString &file)
{
    // Every start stores the value, nearly always the empty one it finds: rewriting the file for
    // that took its lock and flushes to disk before the window could show. Read again first, since
    // another copy may have written it meanwhile.
    m_ini->sync();
    // Re-read by the sync above, so an equal value written by another copy also skips the write.
    if (m_ini->value(Keys::ParamStr1.qName()).toString() == file)
        return;
    writeStored(Keys::ParamStr1.qName(), file);
}

// Sync first so that a name left by another copy is seen.
QString SettingsStore::TakeParamStr1()
{
    m_ini->sync();
    const QString file = m_ini->value(Keys::ParamStr1.qName()).toString();
    // Clearing at once means a second take returns the empty string.
    writeStored(Keys::ParamStr1.qName(), QString());
    return file;
}

// No conversion here; callers decide the type. nullopt only when the key is absent.
std::optional<QVariant> SettingsStore::readStored(const QString &name) const
{
    const QVariant v = m_ini->value(name);
    if (!v.isValid())
        return std::nullopt;
    return v;
}

// Each call puts the value on disk, so a dialog with many values uses SettingsWriter to sync once.
void SettingsStore::writeStored(const QString &name, const QVariant &value)
{
    putStored(name, value);
    flushStored();
}

// Staged in QSettings only; nothing reaches the disk until flushStored().
void SettingsStore::putStored(const QString &name, const QVariant &value)
{
    m_ini->setValue(name, value);
}

void SettingsStore::flushStored()
{
    // Creates the INI folder first, because sync() cannot write a file into a missing folder.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    m_ini->sync();
}

// ---- SettingsReader ---------------------------------------------------------------------

std::optional<QVariant> SettingsReader::next(const QString &name, QMetaType type)
{
    // Once a read has failed, every later read fails without touching the store.
    if (!m_ok)
        return std::nullopt;
    const auto stored = m_store.readStored(name);
    // A value that is present but cannot be converted ends the sequence like a missing one.
    const auto v = stored ? typed(*stored, type) : std::nullopt;
    // With a list of width, height and name where height is missing, name is not read even if it
    // is stored.
    if (!v)
        m_ok = false;
    return v;
}

// On failure the target keeps its value, so the dialog's own default stays.
bool SettingsReader::read(const QString &name, int &value)
{
    const auto v = next(name, QMetaType(QMetaType::Int));
    if (v)
        value = v->toInt();
    return v.has_value();
}

bool SettingsReader::read(const QString &name, bool &value)
{
    const auto v = next(name, QMetaType(QMetaType::Bool));
    if (v)
        value = v->toBool();
    return v.has_value();
}

bool SettingsReader::read(const QString &name, QString &value)
{
    const auto v = next(name, QMetaType(QMetaType::QString));
    if (v)
        value = v->toString();
    return v.has_value();
}

bool SettingsReader::read(const QString &name, double &value)
{
    const auto v = next(name, QMetaType(QMetaType::Double));
    if (v)
        value = v->toDouble();
    return v.has_value();
}
