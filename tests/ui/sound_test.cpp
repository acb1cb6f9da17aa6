// Playing through a real output device: a PulseAudio server on a null sink, where
// the test runner could start one.
#include "sound/view/qtsoundoutput.h"

#include <QtTest>

class SoundTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void aNewSoundStopsTheOnePlaying();
    void aHeldSoundPlaysWhenPreloaded();
};

void SoundTest::initTestCase() {
    const QByteArray dir = qgetenv("MAVU_TEST_PULSE_DIR");
    if (dir.isEmpty())
        QSKIP("no null-sink sound server could be started here");
    qputenv("XDG_RUNTIME_DIR", dir);
}

void SoundTest::aNewSoundStopsTheOnePlaying() {
    mavu::ui::QtSoundOutput output;
    QVERIFY(output.outputDeviceCount() >= 1);
    output.play(8); // the longest
    QTRY_VERIFY_WITH_TIMEOUT(output.isPlaying(8), 3000);
    output.play(2);
    QVERIFY(!output.isPlaying(8));
    QTRY_VERIFY_WITH_TIMEOUT(output.isPlaying(2), 3000);
    output.play(99); // no such sound: nothing changes
    QVERIFY(output.isPlaying(2));
}

void SoundTest::aHeldSoundPlaysWhenPreloaded() {
    mavu::ui::QtSoundOutput output;
    output.holdUntilPreloaded();
    output.play(3);
    output.play(8); // the last one asked for is the one played
    QTest::qWait(200);
    QVERIFY(!output.isPlaying(3));
    QVERIFY(!output.isPlaying(8));
    output.preload();
    QTRY_VERIFY_WITH_TIMEOUT(output.isPlaying(8), 3000);
    QVERIFY(!output.isPlaying(3));
    output.play(2); // played at once from now on
    QVERIFY(!output.isPlaying(8));
    QTRY_VERIFY_WITH_TIMEOUT(output.isPlaying(2), 3000);
}

QTEST_MAIN(SoundTest)
#include "sound_test.moc"
