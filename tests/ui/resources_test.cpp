// The embedded sounds and pictures: present, readable, and of the sizes and
// lengths the program is laid out for; and the file a picture is decoded from.
#include "platform/view/pictures.h"

#include <QFile>
#include <QImageReader>
#include <QtTest>

#include <utility>

class ResourcesTest : public QObject {
    Q_OBJECT
private slots:
    void sounds_data();
    void sounds();
    void pictures_data();
    void pictures();
    void stretchedPictureFromTheFileThatHoldsIt_data();
    void stretchedPictureFromTheFileThatHoldsIt();
    void cutPictureAtTheRatio_data();
    void cutPictureAtTheRatio();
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
    // A little-endian number of `bytes` bytes at `at`; 0 past the end. Read byte by
    // byte: through a pointer into the array, GCC 12 optimising with the sanitizers
    // takes an empty array's one byte for the whole and warns (-Warray-bounds).
    const auto littleEndian = [&wav](qsizetype at, int bytes) {
        quint32 value = 0;
        for (int i = bytes - 1; i >= 0; --i)
            value = (value << 8) | quint8(at + i < wav.size() ? wav[at + i] : 0);
        return value;
    };
    quint32 format = 0, channels = 0, bits = 0, rate = 0, dataBytes = 0;
    for (qsizetype at = 12; at + 8 <= wav.size();) {
        const QByteArray id = wav.mid(at, 4);
        const quint32 size = littleEndian(at + 4, 4);
        const qsizetype body = at + 8;
        if (id == "fmt ") {
            format = littleEndian(body, 2);
            channels = littleEndian(body + 2, 2);
            rate = littleEndian(body + 4, 4);
            bits = littleEndian(body + 14, 2);
        } else if (id == "data") {
            dataBytes = size;
        }
        at += 8 + size + (size & 1);
    }
    QCOMPARE(format, quint32(1)); // plain PCM, which every output plays
    QVERIFY(channels >= 1 && rate > 0 && (bits == 8 || bits == 16));
    const double ms = 1000.0 * dataBytes / (rate * channels * (bits / 8));
    QVERIFY2(std::abs(ms - lengthMs) <= 0.1 * lengthMs,
             qPrintable(QStringLiteral("%1 ms instead of %2 ms").arg(ms).arg(lengthMs)));
}

// Each picture at the size of the control that shows it, and at twice that size.
void ResourcesTest::pictures_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::newRow("galaxy") << "galaxy.jpg" << QSize(394, 501);
    QTest::newRow("galaxy_greek") << "galaxy_greek.jpg" << QSize(394, 500);
    QTest::newRow("wood_green") << "wood_green.jpg" << QSize(402, 501);
    QTest::newRow("wood_blue") << "wood_blue.jpg" << QSize(404, 500);
    QTest::newRow("sunflowers") << "sunflowers.jpg" << QSize(434, 350);
    QTest::newRow("landscape") << "landscape.jpg" << QSize(853, 525);
    QTest::newRow("display") << "display.jpg" << QSize(116, 41);
    QTest::newRow("gradient") << "gradient.jpg" << QSize(78, 39);
}

void ResourcesTest::pictures() {
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QString larger = file;
    larger.insert(larger.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
    for (auto [name, expected] : {std::pair{file, size}, std::pair{larger, size * 2}}) {
        QImageReader reader(QStringLiteral(":/pictures/") + name);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QCOMPARE(reader.size(), expected);
        QVERIFY(!reader.read().isNull());
    }
}

// A stretched picture comes from the smaller file that has the pixels asked for,
// and is never made larger than its file while it is decoded.
void ResourcesTest::stretchedPictureFromTheFileThatHoldsIt_data() {
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QSize>("decoded");
    QTest::newRow("its own size") << QSize(434, 350) << "sunflowers.jpg" << QSize(434, 350);
    QTest::newRow("smaller") << QSize(326, 263) << "sunflowers.jpg" << QSize(326, 263);
    QTest::newRow("one pixel wider") << QSize(435, 350) << "sunflowers@2x.jpg" << QSize(435, 350);
    QTest::newRow("twice") << QSize(868, 700) << "sunflowers@2x.jpg" << QSize(868, 700);
    QTest::newRow("more than twice") << QSize(960, 742) << "sunflowers@2x.jpg" << QSize(868, 700);
}

void ResourcesTest::stretchedPictureFromTheFileThatHoldsIt() {
    QFETCH(QSize, pixels);
    QFETCH(QString, source);
    QFETCH(QSize, decoded);
    const mavu::ui::DecodedPicture p =
        mavu::ui::stretchedPicture(QStringLiteral("sunflowers.jpg"), pixels);
    QCOMPARE(p.source, source);
    QCOMPARE(p.image.size(), decoded);
}

// A picture drawn at its own size: as many pixels a control pixel as the screen has,
// up to the two of the larger file.
void ResourcesTest::cutPictureAtTheRatio_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QSize>("decoded");
    QTest::newRow("0.75") << 0.75 << "galaxy.jpg" << QSize(296, 376);
    QTest::newRow("1") << 1.0 << "galaxy.jpg" << QSize(394, 501);
    QTest::newRow("1.25") << 1.25 << "galaxy@2x.jpg" << QSize(493, 626);
    QTest::newRow("1.5") << 1.5 << "galaxy@2x.jpg" << QSize(591, 752);
    QTest::newRow("2") << 2.0 << "galaxy@2x.jpg" << QSize(788, 1002);
    QTest::newRow("3") << 3.0 << "galaxy@2x.jpg" << QSize(788, 1002);
}

void ResourcesTest::cutPictureAtTheRatio() {
    QFETCH(double, ratio);
    QFETCH(QString, source);
    QFETCH(QSize, decoded);
    const mavu::ui::DecodedPicture p = mavu::ui::cutPicture(QStringLiteral("galaxy.jpg"), ratio);
    QCOMPARE(p.source, source);
    QCOMPARE(p.image.size(), decoded);
    // It still covers the control it was made for.
    QVERIFY(p.image.deviceIndependentSize().width() >= 394 - 0.5);
    QVERIFY(p.image.deviceIndependentSize().height() >= 501 - 0.5);
}

QTEST_MAIN(ResourcesTest)
#include "resources_test.moc"
