// The sound output and its plugin. Playing goes through a real output device: a
// PulseAudio server on a null sink, where the test runner could start one.
#include "app/view/programhost.h"
#include "sound/view/qtsoundoutput.h"

#include <QAbstractButton>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

class SoundTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void aNewSoundStopsTheOnePlaying();
    void theStartUpSoundWaitsForTheFirstFrame();
    void withoutItsPluginTheProgramIsSilent_data();
    void withoutItsPluginTheProgramIsSilent();
    void withoutASoundServerOneLineAndTheSwitchesSayWhy();

private:
    bool m_server = false;
};

void SoundTest::initTestCase() {
    const QByteArray dir = qgetenv("MAVU_TEST_PULSE_DIR");
    m_server = !dir.isEmpty();
    if (m_server)
        qputenv("XDG_RUNTIME_DIR", dir);
    else
        qputenv("PULSE_SERVER", "unix:/nonexistent");
}

void SoundTest::aNewSoundStopsTheOnePlaying() {
    if (!m_server)
        QSKIP("no null-sink sound server could be started here");
    mavu::ui::QtSoundOutput output;
    int answered = -1;
    output.askDeviceCount([&](int count) { answered = count; });
    QCOMPARE(answered, -1); // not before the output is opened
    QVERIFY(output.open() >= 1);
    QVERIFY(answered >= 1);
    output.play(mavu::Sound::StartUp); // the longest
    QTRY_VERIFY_WITH_TIMEOUT(output.isPlaying(mavu::Sound::StartUp), 3000);
    output.play(mavu::Sound::NewTask);
    QVERIFY(!output.isPlaying(mavu::Sound::StartUp));
    QTRY_VERIFY_WITH_TIMEOUT(output.isPlaying(mavu::Sound::NewTask), 3000);
    output.play(static_cast<mavu::Sound>(99)); // no such sound: nothing changes
    QVERIFY(output.isPlaying(mavu::Sound::NewTask));
}

void SoundTest::theStartUpSoundWaitsForTheFirstFrame() {
    if (!m_server)
        QSKIP("no null-sink sound server could be started here");
    mavu::ui::ProgramHost host;
    host.start();
    // Until the first frame is on the screen the device is not known: the buttons
    // wait, and the first paint's "Sound8" is held.
    const mavu::SoundEffects& sound = host.program().sound();
    QVERIFY(!sound.deviceKnown());
    auto* button = host.mainWindow().findChild<QAbstractButton*>(QStringLiteral("BitBtn_Sound"));
    QVERIFY(!button->isEnabled());
    QCOMPARE(button->text(), QStringLiteral("Sound=on"));
    QVERIFY(QTest::qWaitForWindowExposed(&host.mainWindow()));
    QTRY_VERIFY(sound.deviceKnown());
    QVERIFY(sound.soundOn() && sound.boardSoundOn() && sound.exerciseSoundOn());
    QVERIFY(button->isEnabled());
    QCOMPARE(button->text(), QStringLiteral("Sound=on"));
    QTRY_VERIFY_WITH_TIMEOUT(host.soundOutput().isPlaying(mavu::Sound::StartUp), 3000);
}

void SoundTest::withoutItsPluginTheProgramIsSilent_data() {
    QTest::addColumn<QByteArray>("content"); // of the plugin's file; none when empty
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not a library") << QByteArrayLiteral("no ELF here");
}

void SoundTest::withoutItsPluginTheProgramIsSilent() {
    QFETCH(QByteArray, content);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    if (!content.isEmpty()) {
        QFile file(folder.filePath(mavu::ui::QtSoundOutput::pluginFileName()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    mavu::ui::QtSoundOutput output({folder.path()});
    int answered = -1;
    output.askDeviceCount([&](int count) { answered = count; });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("spielt keine Klänge"));
    QCOMPARE(output.open(), 0);
    QCOMPARE(answered, 0);
    output.play(mavu::Sound::StartUp);
    QVERIFY(!output.isPlaying(mavu::Sound::StartUp));
    QCOMPARE(output.open(), 0); // opened once: no second warning
}

void SoundTest::withoutASoundServerOneLineAndTheSwitchesSayWhy() {
    if (m_server)
        QSKIP("a sound server answers here; ctest runs this case without one as well");
    // Qt Multimedia's own report of the missing server is not passed on: the
    // program's one line stands in its place.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("PulseAudio|pa_context")));
    QTest::ignoreMessage(QtWarningMsg,
                         "mavu: Kein Gerät zur Tonausgabe gefunden, Mavu spielt keine Klänge.");
    mavu::ui::ProgramHost host;
    host.start();
    QVERIFY(QTest::qWaitForWindowExposed(&host.mainWindow()));
    QTRY_VERIFY(host.afterFirstFrameDone());
    QTRY_VERIFY(!host.screen().lateToBuild()); // the exercise's switch too
    QVERIFY(!host.program().sound().soundOn());
    for (const char* name : {"BitBtn_Sound", "BitBtn_Sound2"}) {
        auto* button = host.mainWindow().findChild<QAbstractButton*>(QString::fromLatin1(name));
        QVERIFY2(button, name);
        QVERIFY(!button->isEnabled());
        QCOMPARE(button->text(), QStringLiteral("Sound=off"));
        QCOMPARE(button->toolTip(), QStringLiteral("Kein Gerät zur Tonausgabe gefunden"));
    }
}

QTEST_MAIN(SoundTest)
#include "sound_test.moc"
