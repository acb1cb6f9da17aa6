// The embedded sounds and pictures: present, readable, and of the sizes and
// lengths the program is laid out for.
#include "platform/view/pictures.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>
#include <QtTest>

class ResourcesTest : public QObject {
    Q_OBJECT
private slots:
    void sounds_data();
    void sounds();
    void pictures_data();
    void pictures();
    void stretchedPictureDecodesSmall();
};

void ResourcesTest::sounds_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("lengthMs");
    const int lengths[] = {271, 322, 694, 346, 319, 599, 361, 1477};
    for (int i = 0; i < 8; ++i)
        QTest::addRow("Sound%d", i + 1) << i + 1 << lengths[i];
}

// A PCM WAVE file: its length from the format and data chunks.
void ResourcesTest::sounds() {
    QFETCH(int, number);
    QFETCH(int, lengthMs);
    QFile f(QStringLiteral(":/sounds/sound%1.wav").arg(number));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray wav = f.readAll();
    QVERIFY(wav.startsWith("RIFF") && wav.mid(8, 4) == "WAVE");
    quint16 format = 0, channels = 0, bits = 0;
    quint32 rate = 0, dataBytes = 0;
    for (qsizetype at = 12; at + 8 <= wav.size();) {
        const QByteArray id = wav.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(wav.constData() + at + 4);
        const char* body = wav.constData() + at + 8;
        if (id == "fmt ") {
            format = qFromLittleEndian<quint16>(body);
            channels = qFromLittleEndian<quint16>(body + 2);
            rate = qFromLittleEndian<quint32>(body + 4);
            bits = qFromLittleEndian<quint16>(body + 14);
        } else if (id == "data") {
            dataBytes = size;
        }
        at += 8 + size + (size & 1);
    }
    QCOMPARE(format, quint16(1)); // plain PCM, which every output plays
    QVERIFY(channels >= 1 && rate > 0 && (bits == 8 || bits == 16));
    const double ms = 1000.0 * dataBytes / (rate * channels * (bits / 8));
    QVERIFY2(std::abs(ms - lengthMs) <= 0.1 * lengthMs,
             qPrintable(QStringLiteral("%1 ms instead of %2 ms").arg(ms).arg(lengthMs)));
}

void ResourcesTest::pictures_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::newRow("galaxy") << "galaxy.jpg" << QSize(437, 575);
    QTest::newRow("galaxy_greek") << "galaxy_greek.jpg" << QSize(437, 575);
    QTest::newRow("wood_green") << "wood_green.jpg" << QSize(405, 500);
    QTest::newRow("wood_blue") << "wood_blue.jpg" << QSize(405, 500);
    QTest::newRow("sunflowers") << "sunflowers.jpg" << QSize(1788, 1038);
    QTest::newRow("landscape") << "landscape.jpg" << QSize(512, 384);
    QTest::newRow("display") << "display.jpg" << QSize(123, 50);
    QTest::newRow("gradient") << "gradient.jpg" << QSize(123, 50);
}

void ResourcesTest::pictures() {
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QImageReader reader(QStringLiteral(":/pictures/") + file);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    QCOMPARE(reader.size(), size);
    QVERIFY(!mavu::ui::picture(file).isNull());
}

void ResourcesTest::stretchedPictureDecodesSmall() {
    const QPixmap p = mavu::ui::picture(QStringLiteral("sunflowers.jpg"), QSize(868, 700));
    QCOMPARE(p.size(), QSize(868, 700));
}

QTEST_MAIN(ResourcesTest)
#include "resources_test.moc"
