#include "SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {
constexpr int kRecentLimit = 15;
}

SettingsStore::SettingsStore(const QString &iniPath) : m_path(iniPath)
{
    for (const Definition &d : table())
        m_values.insert(QString::fromLatin1(d.name), d.defaultValue);
}

QString SettingsStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Orvane/Tessamark.ini");
}

const QList<SettingsStore::Definition> &SettingsStore::table()
{
    static const QList<Definition> definitions = {
        {"DefParser", QMetaType::Int, 1},
        {"DelBakFiles", QMetaType::Bool, true},
        {"HTMLDefaultExt", QMetaType::QString, QStringLiteral("html")},
        {"OSaveRefresh", QMetaType::Bool, true},
        {"GroupedUndo", QMetaType::Bool, true},
        {"UndoAfterSave", QMetaType::Bool, true},
    };
    return definitions;
}

QVariant SettingsStore::value(const QString &name) const
{
    return m_values.value(name);
}

void SettingsStore::setValue(const QString &name, const QVariant &value)
{
    Q_ASSERT(m_values.contains(name));
    m_values.insert(name, value);
}

void SettingsStore::load()
{
    QSettings ini(m_path, QSettings::IniFormat);
    for (const Definition &d : table()) {
        const QString name = QString::fromLatin1(d.name);
        QVariant v = ini.value(name);
        if (v.isValid() && v.convert(QMetaType(d.type)))
            m_values.insert(name, v);
    }
    ini.beginGroup(QStringLiteral("ReOpen"));
    m_recentFiles.clear();
    for (int i = 1; i <= kRecentLimit; ++i) {
        const QString file = ini.value(QStringLiteral("File%1").arg(i)).toString();
        if (!file.isEmpty())
            m_recentFiles << file;
    }
    ini.endGroup();
}

bool SettingsStore::save() const
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSettings ini(m_path, QSettings::IniFormat);
    for (const Definition &d : table())
        ini.setValue(QString::fromLatin1(d.name), value(QString::fromLatin1(d.name)));
    ini.remove(QStringLiteral("ReOpen"));
    ini.beginGroup(QStringLiteral("ReOpen"));
    for (int i = 0; i < m_recentFiles.size() && i < kRecentLimit; ++i)
        ini.setValue(QStringLiteral("File%1").arg(i + 1), m_recentFiles.at(i));
    ini.endGroup();
    ini.sync();
    return ini.status() == QSettings::NoError;
}
