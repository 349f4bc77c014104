#include "SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace {

constexpr int kRecentLimit = 15;
const QString kReOpen = QStringLiteral("ReOpen");
const QString kShortcuts = QStringLiteral("Shortcuts");
const QString kEditor = QStringLiteral("Editor");
const QString kSession = QStringLiteral("Session");

using T = SettingsStore::Type;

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
        break;
    }
    return QMetaType(QMetaType::QString);
}

// A stored value as its declared type; nullopt when it cannot be read as one.
std::optional<QVariant> typed(const QVariant &stored, QMetaType type)
{
    if (!stored.isValid())
        return std::nullopt;
    if (type.id() == QMetaType::Bool) {
        const QString text = stored.toString().trimmed().toLower();
        if (text == QLatin1String("true") || text == QLatin1String("1"))
            return QVariant(true);
        if (text == QLatin1String("false") || text == QLatin1String("0"))
            return QVariant(false);
        return std::nullopt;
    }
    if (type.id() == QMetaType::Int || type.id() == QMetaType::Double) {
        bool ok = false;
        const QString text = stored.toString().trimmed();
        const QVariant v = type.id() == QMetaType::Int ? QVariant(text.toInt(&ok)) : QVariant(text.toDouble(&ok));
        return ok ? std::optional<QVariant>(v) : std::nullopt;
    }
    return QVariant(stored.toString());
}

} // namespace

SettingsStore::SettingsStore(const QString &iniPath, const QString &programFolder)
    : m_path(iniPath), m_programFolder(programFolder),
      m_ini(std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{
    resetToDefaults();
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Orvane/Tessamark.ini");
}

const QList<SettingsStore::Definition> &SettingsStore::table()
{
    static const QList<Definition> definitions = [] {
        QList<Definition> d = {
            {"EditorState", T::Int, 0},
            {"SplitterPercent", T::Int, 625},
            {"ARDelay", T::Int, 1500},
            {"ScrollBoxWidth", T::Int, 800},
            {"ScrollBoxHeight", T::Int, 600},
            {"P1Height", T::Int, 0},
            {"DefParser", T::Int, 1},
            {"DelBakFiles", T::Bool, true},
            {"SaveAlwaysCRLF", T::Bool, false},
            {"ShowLogo", T::Bool, true},
            {"ProjectPath", T::String, QStringLiteral("Project"), true},
            {"SimpleImgToBr", T::Bool, false},
            {"DoNotBrNav", T::Bool, false},
            {"VScrollBox", T::Bool, false},
            {"VStatusBar", T::Bool, true},
            {"VToolBarBrowser", T::Bool, true},
            {"VToolBarEditor", T::Bool, true},
            {"VSniperPanel", T::Bool, true},
            {"VGroupTag", T::Bool, true},
            {"VQuickView", T::Bool, true},
            {"VLineTool", T::Bool, false},
            {"OMenoLastFile", T::Bool, true},
            {"OReopenAll", T::Bool, true},
            {"OTabRefresh", T::Bool, true},
            {"OSaveRefresh", T::Bool, true},
            {"OOnRelise", T::Bool, false},
            {"OWatchLoad", T::Bool, true},
            {"AlphaSlot", T::Bool, false},
            {"AlphaRegistr", T::Bool, true},
            {"TTO1", T::Bool, false},
            {"TTO2", T::Bool, false},
            {"TTO3", T::Bool, false},
            {"TTO4", T::Bool, false},
            {"TTRO1", T::Bool, true},
            {"ScaleRulerPx", T::Bool, true},
            {"ScaleRulerMm", T::Bool, false},
            {"ScaleRulerCm", T::Bool, false},
            {"ScaleRulerIn", T::Bool, false},
            {"OnMarkRuler", T::Bool, false},
            {"LngRus", T::Bool, true},
            {"LngEng", T::Bool, false},
            {"Inspector", T::Int, 0},
            {"FilterFile", T::Int, 0},
            {"FilterImage", T::Int, 0},
            {"TrackImage", T::Int, 0},
            {"FileBar", T::Int, 0},
            {"TagPage", T::Int, 0},
            {"TagWidthPage", T::Int, 518},
            {"TagFile", T::String, QStringLiteral("UserTag/UserTag.dat"), true},
            {"OnImageBrowser", T::Bool, true},
            {"OnScriptBrowser", T::Bool, true},
            {"OnSoundBrowser", T::Bool, true},
            {"OnOfflineBrowser", T::Bool, false},
            {"WorkOffline", T::Bool, true},
            {"FltagPopt1", T::Bool, false},
            {"FltagPopt2", T::Bool, true},
            {"FltagPopt3", T::Bool, true},
            {"FltagPopt4", T::Bool, false},
            {"ImageFileInsert1", T::Bool, false},
            {"ImageFileInsert2", T::Bool, true},
            {"ImageFileInsert3", T::Bool, false},
            {"GroupedUndo", T::Bool, true},
            {"UndoAfterSave", T::Bool, true},
            {"AutoRefresh", T::Bool, false},
            {"PNVisible", T::Bool, true},
            {"BFVisible", T::Bool, true},
            {"EFVisible", T::Bool, true},
            {"BFType", T::Int, 0},
            {"EFType", T::Int, 0},
            {"PNIncludeVersion", T::Bool, false},
            {"PNFirst", T::Bool, true},
            {"FFBrowser", T::Bool, true},
            {"HTMLDefaultExt", T::String, QStringLiteral("html")},
            {"URLHistoryBox", T::String, QString()},
            {"WindowGeometry", T::String, QString()},
            {"SidePanelWidth", T::Int, 310},
            {"ProcessingPanelHeight", T::Int, 190},
            {"SidePanelPage", T::Int, 0},
            {"ProcessingPanelPage", T::Int, 0},
        };
        static const char *const browserNames[] = {"B1BrName", "B2BrName", "B3BrName",
                                                   "B4BrName", "B5BrName", "B6BrName"};
        static const char *const browserPaths[] = {"B1PathToBr", "B2PathToBr", "B3PathToBr",
                                                   "B4PathToBr", "B5PathToBr", "B6PathToBr"};
        for (int i = 0; i < 6; ++i) {
            d.append({browserNames[i], T::String, QString()});
            d.append({browserPaths[i], T::String, QString()});
        }
        return d;
    }();
    return definitions;
}

const SettingsStore::Definition *SettingsStore::definition(const QString &name)
{
    for (const Definition &d : table())
        if (name == QLatin1String(d.name))
            return &d;
    return nullptr;
}

QVariant SettingsStore::defaultValue(const QString &name) const
{
    const Definition *d = definition(name);
    if (!d)
        return {};
    if (d->inProgramFolder)
        return QDir(m_programFolder).filePath(d->defaultValue.toString());
    return d->defaultValue;
}

void SettingsStore::resetToDefaults()
{
    m_values.clear();
    for (const Definition &d : table())
        m_values.insert(QString::fromLatin1(d.name), defaultValue(QString::fromLatin1(d.name)));
}

QVariant SettingsStore::value(const QString &name) const
{
    Q_ASSERT_X(m_values.contains(name), "SettingsStore::value", qPrintable(name));
    return m_values.value(name);
}

void SettingsStore::setValue(const QString &name, const QVariant &value)
{
    Q_ASSERT_X(m_values.contains(name), "SettingsStore::setValue", qPrintable(name));
    m_values.insert(name, value);
}

void SettingsStore::sync()
{
    m_ini->sync();
}

void SettingsStore::LoadSettings()
{
    m_ini->sync();
    for (const Definition &d : table()) {
        const QString name = QString::fromLatin1(d.name);
        if (const auto v = typed(m_ini->value(name), metaType(d.type)))
            m_values.insert(name, *v);
    }

    // The recent files keep their order; more than the limit are cut.
    m_ini->beginGroup(kReOpen);
    QMap<int, QString> ordered;
    for (const QString &key : m_ini->childKeys()) {
        bool ok = false;
        const int n = key.mid(4).toInt(&ok);
        const QString file = m_ini->value(key).toString();
        if (key.startsWith(QLatin1String("File")) && ok && !file.isEmpty())
            ordered.insert(n, file);
    }
    m_ini->endGroup();
    m_recentFiles = QStringList(ordered.begin(), ordered.end()).mid(0, kRecentLimit);

    m_ini->beginGroup(kShortcuts);
    m_shortcuts.clear();
    for (const QString &key : m_ini->childKeys()) {
        if (const auto v = typed(m_ini->value(key), QMetaType(QMetaType::Int)))
            m_shortcuts.insert(key, v->toInt() & 0xFFFF);
    }
    m_ini->endGroup();

    m_ini->beginGroup(kEditor);
    m_editorValues.clear();
    for (const QString &key : m_ini->childKeys())
        m_editorValues.insert(key, m_ini->value(key).toString());
    m_ini->endGroup();
}

bool SettingsStore::SaveSettings()
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    for (const Definition &d : table())
        m_ini->setValue(QString::fromLatin1(d.name), value(QString::fromLatin1(d.name)));

    m_ini->remove(kReOpen);
    m_ini->beginGroup(kReOpen);
    for (int i = 0; i < m_recentFiles.size() && i < kRecentLimit; ++i)
        m_ini->setValue(QStringLiteral("File%1").arg(i + 1, 2, 10, QLatin1Char('0')), m_recentFiles.at(i));
    m_ini->endGroup();

    m_ini->remove(kShortcuts);
    m_ini->beginGroup(kShortcuts);
    for (auto it = m_shortcuts.constBegin(); it != m_shortcuts.constEnd(); ++it)
        m_ini->setValue(it.key(), it.value());
    m_ini->endGroup();

    m_ini->remove(kEditor);
    m_ini->beginGroup(kEditor);
    for (auto it = m_editorValues.constBegin(); it != m_editorValues.constEnd(); ++it)
        m_ini->setValue(it.key(), it.value());
    m_ini->endGroup();

    m_ini->sync();
    return m_ini->status() == QSettings::NoError;
}

std::optional<TFileData> SettingsStore::ReadLastActiveFile() const
{
    const auto name = readStored(QStringLiteral("LastActiveFileName"));
    const auto wrap = typed(m_ini->value(QStringLiteral("LastActiveFileWordWrap")), QMetaType(QMetaType::Bool));
    const auto top = typed(m_ini->value(QStringLiteral("LastActiveFileTopLine")), QMetaType(QMetaType::Int));
    const auto x = typed(m_ini->value(QStringLiteral("LastActiveFileCurX")), QMetaType(QMetaType::Int));
    const auto y = typed(m_ini->value(QStringLiteral("LastActiveFileCurY")), QMetaType(QMetaType::Int));
    if (!name || !wrap || !top || !x || !y)
        return std::nullopt;
    return TFileData{name->toString(), wrap->toBool(), top->toInt(), x->toInt(), y->toInt()};
}

void SettingsStore::WriteLastActiveFile(const TFileData &data)
{
    m_ini->setValue(QStringLiteral("LastActiveFileName"), data.FileName);
    m_ini->setValue(QStringLiteral("LastActiveFileWordWrap"), data.WordWrap);
    m_ini->setValue(QStringLiteral("LastActiveFileTopLine"), data.TopLine);
    m_ini->setValue(QStringLiteral("LastActiveFileCurX"), data.CurX);
    m_ini->setValue(QStringLiteral("LastActiveFileCurY"), data.CurY);
    m_ini->sync();
}

TSession SettingsStore::ReadSession() const
{
    TSession session;
    m_ini->beginGroup(kSession);
    const auto current = typed(m_ini->value(QStringLiteral("Current")), QMetaType(QMetaType::Int));
    const int size = m_ini->beginReadArray(QStringLiteral("Files"));
    for (int i = 0; i < size; ++i) {
        m_ini->setArrayIndex(i);
        TFileData file;
        file.FileName = m_ini->value(QStringLiteral("FileName")).toString();
        if (file.FileName.isEmpty())
            continue;
        auto number = [this](const char *key, int fallback) {
            const auto v = typed(m_ini->value(QLatin1String(key)), QMetaType(QMetaType::Int));
            return v ? v->toInt() : fallback;
        };
        const auto wrap = typed(m_ini->value(QStringLiteral("WordWrap")), QMetaType(QMetaType::Bool));
        file.WordWrap = wrap && wrap->toBool();
        file.TopLine = number("TopLine", 1);
        file.CurX = number("CurX", 1);
        file.CurY = number("CurY", 1);
        session.Files << file;
    }
    m_ini->endArray();
    m_ini->endGroup();
    session.Current = current ? std::clamp(current->toInt(), 0, std::max(0, int(session.Files.size()) - 1)) : 0;
    return session;
}

void SettingsStore::WriteSession(const TSession &session)
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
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
    const auto v = typed(m_ini->value(QStringLiteral("Allow1copy")), QMetaType(QMetaType::Bool));
    return v ? v->toBool() : true;
}

void SettingsStore::WriteAllow1copy(bool allow)
{
    writeStored(QStringLiteral("Allow1copy"), allow);
}

bool SettingsStore::ReadShowLogo() const
{
    const auto v = typed(m_ini->value(QStringLiteral("ShowLogo")), QMetaType(QMetaType::Bool));
    return v ? v->toBool() : true;
}

void SettingsStore::WriteParamStr1(const QString &file)
{
    writeStored(QStringLiteral("ParamStr1"), file);
}

QString SettingsStore::TakeParamStr1()
{
    m_ini->sync();
    const QString file = m_ini->value(QStringLiteral("ParamStr1")).toString();
    writeStored(QStringLiteral("ParamStr1"), QString());
    return file;
}

std::optional<QVariant> SettingsStore::readStored(const QString &name) const
{
    const QVariant v = m_ini->value(name);
    if (!v.isValid())
        return std::nullopt;
    return v;
}

void SettingsStore::writeStored(const QString &name, const QVariant &value)
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    m_ini->setValue(name, value);
    m_ini->sync();
}

// ---- SettingsReader ---------------------------------------------------------------------

std::optional<QVariant> SettingsReader::next(const QString &name, QMetaType type)
{
    if (!m_ok)
        return std::nullopt;
    const auto stored = m_store.readStored(name);
    const auto v = stored ? typed(*stored, type) : std::nullopt;
    if (!v)
        m_ok = false;
    return v;
}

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
