#pragma once

#include "MainWindow.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"
#include "Workspace.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

// Base of the tests that drive a real main window: a temporary program folder (with the shipped
// language files) and settings file, a scripted prompter, and the window itself. Starting the
// page engine is slow, so a test program keeps one window; each test function begins from the
// state the test case set up, through resetWindow() called first in init().
class MainWindowTest : public QObject
{
protected:
    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> m_settings;
    ScriptedPrompter m_prompter;
    std::unique_ptr<MainWindow> m_window;

    // Builds and shows the window over a fresh program folder; false when it does not appear.
    bool startWindow()
    {
        qputenv("TESSAMARK_HOME", m_dir.path().toUtf8());
        // A command id or menu path the table does not hold stops the program at once.
        qputenv("TESSAMARK_STRICT_COMMANDS", "1");
        // Recovery records of this run only: none left by an earlier run is offered at start-up.
        qputenv("XDG_STATE_HOME", m_dir.filePath(QStringLiteral("state")).toUtf8());
        QDir().mkpath(m_dir.filePath(QStringLiteral("Language")));
        for (const char *lng : {"English.lng", "Russian.lng"})
            QFile::copy(QStringLiteral(TESSAMARK_DATA_DIR "/Language/") + QLatin1String(lng),
                        m_dir.filePath(QStringLiteral("Language/")) + QLatin1String(lng));
        m_settings = std::make_unique<SettingsStore>(m_dir.filePath(QStringLiteral("s.ini")));
        m_window = std::make_unique<MainWindow>(*m_settings, &m_prompter);
        m_window->show();
        return QTest::qWaitForWindowExposed(m_window.get());
    }

    // Closes every document unsaved, puts the settings (in memory and in the file, applied again
    // by the features) and the recent list back to what they were when the first test function
    // began, and clears the prompter's record and plan; false when a document would not close.
    bool resetWindow()
    {
        Workspace *ws = m_window->workspace();
        m_prompter.reset();
        // Whatever closing asks ("Сохранить изменения?"), the answer is no.
        for (int i = 0; i < 2 * ws->count(); ++i)
            m_prompter.answers << Prompter::No;
        const bool closed = ws->CloseAllDocuments() && ws->count() == 0;
        if (!closed)
            qWarning("documents left open; asked: %s", qPrintable(m_prompter.texts().join(u'|')));
        m_prompter.reset();
        if (!m_state)
            m_state = takeState();
        else
            restoreState(*m_state);
        return closed;
    }

    // Writes a file into the program folder and opens it as the current document.
    bool openDocumentFile(const QString &name, const QByteArray &bytes)
    {
        return m_window->workspace()->OpenDocument(file(name, bytes));
    }

    // Writes a file into the program folder and gives its path.
    QString file(const QString &name, const QByteArray &bytes)
    {
        QFile f(m_dir.filePath(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        return f.fileName();
    }

private:
    struct State
    {
        QHash<QString, QVariant> values;
        QStringList recentFiles;
        QMap<QString, int> shortcuts;
        QMap<QString, QString> editorValues;
        QHash<QString, QVariant> stored;
        QStringList workspaceRecent;
    };
    std::optional<State> m_state;

    State takeState()
    {
        State state;
        for (const SettingsStore::Definition &d : SettingsStore::table()) {
            const QString name = QString::fromLatin1(d.name);
            state.values.insert(name, m_settings->value(name));
        }
        state.recentFiles = m_settings->recentFiles();
        state.shortcuts = m_settings->shortcuts();
        state.editorValues = m_settings->editorValues();
        m_settings->sync();
        // The same file in the same process: QSettings shares what the store has written.
        QSettings file(m_settings->path(), QSettings::IniFormat);
        for (const QString &key : file.allKeys())
            state.stored.insert(key, file.value(key));
        state.workspaceRecent = m_window->workspace()->recentFiles().files();
        return state;
    }

    void restoreState(const State &state)
    {
        for (auto it = state.values.cbegin(); it != state.values.cend(); ++it)
            m_settings->setValue(it.key(), it.value());
        m_settings->setRecentFiles(state.recentFiles);
        m_settings->setShortcuts(state.shortcuts);
        m_settings->setEditorValues(state.editorValues);
        {
            QSettings file(m_settings->path(), QSettings::IniFormat);
            file.clear();
            for (auto it = state.stored.cbegin(); it != state.stored.cend(); ++it)
                file.setValue(it.key(), it.value());
            file.sync();
        }
        m_settings->sync();
        m_window->workspace()->recentFiles().setFiles(state.workspaceRecent);
        // The features take the values back into their pages and checks, as at start-up.
        emit m_window->settingsApplied();
    }
};
