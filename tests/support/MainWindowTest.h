#pragma once

#include "MainWindow.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Base of the tests that drive a real main window: a temporary program folder (with the shipped
// language files) and settings file, a scripted prompter, and the window itself.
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

    // Writes a file into the program folder and gives its path.
    QString file(const QString &name, const QByteArray &bytes)
    {
        QFile f(m_dir.filePath(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        return f.fileName();
    }
};
