#include "BackgroundMusic.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"
#include "TFormBody.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

// A tenth of a second of silence, as a sound file any back end opens.
QByteArray silentWav()
{
    const quint32 rate = 8000, samples = 800;
    QByteArray wav("RIFF");
    auto put32 = [&](quint32 v) { wav.append(reinterpret_cast<const char *>(&(v = qToLittleEndian(v))), 4); };
    auto put16 = [&](quint16 v) { wav.append(reinterpret_cast<const char *>(&(v = qToLittleEndian(v))), 2); };
    put32(36 + samples);
    wav.append("WAVEfmt ");
    put32(16);
    put16(1);
    put16(1);
    put32(rate);
    put32(rate);
    put16(1);
    put16(8);
    wav.append("data");
    put32(samples);
    wav.append(QByteArray(samples, char(0x80)));
    return wav;
}

} // namespace

// The body builder's "Проиграть выбранную музыку" and "Остановить выбранную музыку".
class TestBackgroundMusic : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void playsTheChosenFileAndStops()
    {
        const QString sound = m_dir.filePath(u"Фон музыка.wav"_s);
        QFile f(sound);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(silentWav()) > 0);
        f.close();

        SettingsStore settings(m_dir.filePath(u"t.ini"_s), m_dir.path());
        ScriptedPrompter prompter;
        TFormBody dialog(prompter, settings, m_dir.path());
        // Only the name goes into the page; the player still gets the full path.
        prompter.openChoices.enqueue({sound});
        dialog.findChild<QToolButton *>(u"MusicButton"_s)->click();
        QCOMPARE(dialog.findChild<QLineEdit *>(u"EditMusic"_s)->text(), u"Фон музыка.wav"_s);

        dialog.findChild<QToolButton *>(u"MusicPlay"_s)->click();
        QCOMPARE(dialog.music()->file(), sound);
        dialog.findChild<QToolButton *>(u"MusicStop"_s)->click();
        QCOMPARE(dialog.music()->file(), QString());

        // Closing the dialog silences it.
        dialog.playMusic();
        dialog.reject();
        QCOMPARE(dialog.music()->file(), QString());
        QVERIFY(prompter.questions.isEmpty());
    }

    // Nothing to play, a missing file, a file that is no sound: nothing is heard and nothing said.
    void failuresAreIgnored()
    {
        const QString junk = m_dir.filePath(u"junk.mid"_s);
        QFile f(junk);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("not a sound") > 0);
        f.close();

        SettingsStore settings(m_dir.filePath(u"u.ini"_s), m_dir.path());
        ScriptedPrompter prompter;
        TFormBody dialog(prompter, settings, m_dir.path());
        auto *field = dialog.findChild<QLineEdit *>(u"EditMusic"_s);
        dialog.playMusic();
        QCOMPARE(dialog.music()->file(), QString());
        field->setText(m_dir.filePath(u"missing.wav"_s));
        dialog.playMusic();
        QCOMPARE(dialog.music()->file(), QString());

        BackgroundMusic music;
        music.play(junk);
        music.stop();
        music.stop();
        QCOMPARE(music.file(), QString());
        QVERIFY(prompter.questions.isEmpty());
    }
};

QTEST_MAIN(TestBackgroundMusic)
#include "tst_backgroundmusic.moc"
