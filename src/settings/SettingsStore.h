#pragma once

#include "SettingKey.h"

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

class QSettings;

// The state of the document that was current at the last exit.
struct TFileData
{
    QString FileName;
    bool WordWrap = false;
    int TopLine = 1;
    int CurX = 1; // caret column
    int CurY = 1; // caret line
    bool operator==(const TFileData &) const = default;
};

// The documents open at the last exit, in tab order, and which of them was current.
struct TSession
{
    QList<TFileData> Files;
    int Current = 0;
    bool operator==(const TSession &) const = default;
};

// Every persisted option, by name, with its type and default, declared in one table. The main
// options live in memory while the program runs; LoadSettings() and SaveSettings() move them to and
// from the per-user INI store. A few values are read and written at their own moments (the
// single-instance values, the last active file) and dialogs keep their own values in the same
// store through readStored()/writeStored() and SettingsReader.
class SettingsStore
{
public:
    enum class Type { Int, Bool, String, Float };

    struct Definition
    {
        const char *name;
        Type type;
        QVariant defaultValue;
        // The default is a path below the program folder (defaultValue is the relative part).
        bool inProgramFolder = false;
    };

    // The store at the given INI path (the per-user file by default); defaults that name files
    // beside the program are resolved against programFolder.
    explicit SettingsStore(const QString &iniPath = defaultPath(), const QString &programFolder = QString());
    ~SettingsStore();

    static QString defaultPath();
    // The main table.
    static const QList<Definition> &table();
    static const Definition *definition(const QString &name);

    // Typed access to the main table through the constants of SettingKeys.h.
    template <typename T>
    T value(SettingKey<T> key) const
    {
        return value(key.qName()).template value<T>();
    }
    template <typename T, typename U>
        requires SettingValueFor<U, T>
    void setValue(SettingKey<T> key, const U &value)
    {
        setValue(key.qName(), QVariant::fromValue(T(value)));
    }

    // Access by a name made at run time (numbered names, tests of the stored format).
    QVariant value(const QString &name) const;
    void setValue(const QString &name, const QVariant &value);
    bool boolValue(const QString &name) const { return value(name).toBool(); }
    int intValue(const QString &name) const { return value(name).toInt(); }
    QString stringValue(const QString &name) const { return value(name).toString(); }
    QVariant defaultValue(const QString &name) const;
    // Puts every value of the main table back to its default.
    void resetToDefaults();

    QStringList recentFiles() const { return m_recentFiles; }
    void setRecentFiles(const QStringList &files) { m_recentFiles = files; }
    // Stored shortcuts by command name, as 16-bit codes (see ShortcutCode).
    QMap<QString, int> shortcuts() const { return m_shortcuts; }
    void setShortcuts(const QMap<QString, int> &codes) { m_shortcuts = codes; }
    // Values of the "Editor" group: the editor control's own settings by name.
    QMap<QString, QString> editorValues() const { return m_editorValues; }
    void setEditorValues(const QMap<QString, QString> &values) { m_editorValues = values; }

    // Reads every stored main value that exists and converts to its type (a missing or unreadable
    // one keeps what it had), then "ReOpen" (cut to 15), "Shortcuts" and "Editor".
    void LoadSettings();
    // Writes every main value, then "ReOpen" anew, "Shortcuts" and "Editor"; false on failure.
    [[nodiscard]] bool SaveSettings();

    // Values read and written at their own moments.
    std::optional<TFileData> ReadLastActiveFile() const;
    void WriteLastActiveFile(const TFileData &data);
    // Entries without a file name are left out; an unreadable caret or scroll value keeps its default.
    TSession readSession() const;
    void writeSession(const TSession &session);
    bool ReadAllow1copy() const;
    void WriteAllow1copy(bool allow);
    bool ReadShowLogo() const;
    // The file is written only when the value changes.
    void WriteParamStr1(const QString &file);
    // Reads the handed-over file name and writes it back empty, so that it is opened once.
    QString TakeParamStr1();

    // Direct access for dialogs that keep their own values in the store; writeStored() syncs the
    // file each time, so a dialog writes its list through SettingsWriter instead.
    std::optional<QVariant> readStored(const QString &name) const;
    void writeStored(const QString &name, const QVariant &value);

    QString path() const { return m_path; }
    // Re-reads the file from disk: another process may have written it.
    void sync();

private:
    friend class SettingsWriter;
    // A write of SettingsWriter: kept by QSettings until flushStored().
    void putStored(const QString &name, const QVariant &value);
    void flushStored();

    QString m_path;
    QString m_programFolder;
    std::unique_ptr<QSettings> m_ini;
    QHash<QString, QVariant> m_values;
    QStringList m_recentFiles;
    QMap<QString, int> m_shortcuts;
    QMap<QString, QString> m_editorValues;
};

// Reads a dialog's stored values in order and stops silently at the first one that is missing:
// every read after it fails too, so the dialog keeps its own defaults from there on.
class SettingsReader
{
public:
    explicit SettingsReader(const SettingsStore &store) : m_store(store) {}
    bool read(const QString &name, int &value);
    bool read(const QString &name, bool &value);
    bool read(const QString &name, QString &value);
    bool read(const QString &name, double &value);
    // One step of a dialog's key list (see SettingsWriter).
    template <typename T>
    bool operator()(StoredKey<T> key, T &value)
    {
        return read(key.qName(), value);
    }
    bool ok() const { return m_ok; }

private:
    std::optional<QVariant> next(const QString &name, QMetaType type);
    const SettingsStore &m_store;
    bool m_ok = true;
};

// Writes a dialog's values and syncs the file once, when it goes out of scope. A dialog lists its
// stored values once, as a function template over the direction, and runs it with a
// SettingsReader to read them and a SettingsWriter to write them:
//     template <typename Io> void storedValues(Io &io, FooOptions &o) { io(Keys::FooWidth, o.width); ... }
// The writer's steps always succeed, so a step such as `if (io(key, index)) o.text = names[index];`
// only repeats, on the written copy, what reading does.
class SettingsWriter
{
public:
    explicit SettingsWriter(SettingsStore &store) : m_store(store) {}
    ~SettingsWriter() { m_store.flushStored(); }
    SettingsWriter(const SettingsWriter &) = delete;
    SettingsWriter &operator=(const SettingsWriter &) = delete;

    template <typename T, typename U>
        requires SettingValueFor<U, T>
    bool operator()(StoredKey<T> key, const U &value)
    {
        m_store.putStored(key.qName(), QVariant::fromValue(T(value)));
        return true;
    }

private:
    SettingsStore &m_store;
};

// A shortcut as the stored 16-bit code: the virtual key code in the low byte, plus 0x2000 for
// Shift, 0x4000 for Ctrl and 0x8000 for Alt; 0 means none.
namespace ShortcutCode {
int fromKeySequence(const QKeySequence &key);
QKeySequence toKeySequence(int code);
} // namespace ShortcutCode
