#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// Every persisted option, by name, with its type and default, declared in one table. Values live
// in memory while the program runs; load() and save() move them to and from the INI store.
class SettingsStore
{
public:
    struct Definition
    {
        const char *name;
        QMetaType::Type type;
        QVariant defaultValue;
    };

    // The store at the given INI path; the default is the per-user file (~/.config/Orvane/Tessamark.ini).
    explicit SettingsStore(const QString &iniPath = defaultPath());

    static QString defaultPath();
    static const QList<Definition> &table();

    QVariant value(const QString &name) const;
    void setValue(const QString &name, const QVariant &value);
    bool boolValue(const QString &name) const { return value(name).toBool(); }
    int intValue(const QString &name) const { return value(name).toInt(); }
    QString stringValue(const QString &name) const { return value(name).toString(); }

    QStringList recentFiles() const { return m_recentFiles; }
    void setRecentFiles(const QStringList &files) { m_recentFiles = files; }

    // Reads every stored value; a missing or unconvertible value keeps its default.
    void load();
    // Writes every value of the table and the recent-files list.
    bool save() const;

    QString path() const { return m_path; }

private:
    QString m_path;
    QHash<QString, QVariant> m_values;
    QStringList m_recentFiles;
};
