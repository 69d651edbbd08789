#include "common/testmain.h"

#include "media/ffmpeg/audioconverter.h"

#include <QTest>
#include <cmath>
#include <cstring>
#include <vector>

using namespace kelm::media;

namespace {

QAudioFormat formatOf(int rate, int channels, QAudioFormat::SampleFormat sample)
{
    QAudioFormat format;
    format.setSampleRate(rate);
    format.setChannelCount(channels);
    format.setSampleFormat(sample);
    return format;
}

// Interleaved 16-bit samples of a sine at `hz`, the same on every channel.
std::vector<qint16> sine16(int rate, int channels, int frames, qint64 start, double hz = 1000.0)
{
    std::vector<qint16> samples(size_t(frames) * size_t(channels));
    for (int f = 0; f < frames; ++f) {
        const auto v = qint16(std::lround(16000.0 * std::sin(2.0 * M_PI * hz * double(start + f) / rate)));
        for (int c = 0; c < channels; ++c)
            samples[size_t(f) * size_t(channels) + size_t(c)] = v;
    }
    return samples;
}

} // namespace

class AudioConverterTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The mixer's own format passes through byte for byte and leaves nothing carried.
    void mixFormatIsCopied()
    {
        AudioConverter converter;
        converter.setInputFormat(formatOf(48000, 2, QAudioFormat::Float));
        const std::vector<float> in{0.1f, -0.2f, 0.3f, -0.4f, 1.5f, -1.5f};
        std::vector<float> out{9.0f};
        converter.convert(in.data(), qint64(in.size() * sizeof(float)), out);
        QCOMPARE(out.size(), size_t(7));
        QVERIFY(std::memcmp(out.data() + 1, in.data(), in.size() * sizeof(float)) == 0);
        // A second block starts clean: still exactly its own frames.
        out.clear();
        converter.convert(in.data(), qint64(in.size() * sizeof(float)), out);
        QCOMPARE(out.size(), in.size());
    }

    void samples_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<float>("expected");
        const auto u8 = [](quint8 v) { return QByteArray(1, char(v)); };
        const auto i16 = [](qint16 v) { return QByteArray(reinterpret_cast<const char *>(&v), 2); };
        const auto i32 = [](qint32 v) { return QByteArray(reinterpret_cast<const char *>(&v), 4); };
        QTest::addRow("u8 128") << int(QAudioFormat::UInt8) << u8(128) << 0.0f;
        QTest::addRow("u8 0") << int(QAudioFormat::UInt8) << u8(0) << -1.0f;
        QTest::addRow("u8 255") << int(QAudioFormat::UInt8) << u8(255) << 0.9921875f;
        QTest::addRow("i16 min") << int(QAudioFormat::Int16) << i16(-32768) << -1.0f;
        QTest::addRow("i16 16384") << int(QAudioFormat::Int16) << i16(16384) << 0.5f;
        QTest::addRow("i32 min") << int(QAudioFormat::Int32) << i32(INT32_MIN) << -1.0f;
        QTest::addRow("i32 2^30") << int(QAudioFormat::Int32) << i32(1 << 30) << 0.5f;
        QTest::addRow("unknown") << int(QAudioFormat::Unknown) << u8(77) << 0.0f;
    }
    void samples()
    {
        QFETCH(int, format);
        QFETCH(QByteArray, bytes);
        QFETCH(float, expected);
        AudioConverter converter;
        converter.setInputFormat(formatOf(48000, 1, QAudioFormat::SampleFormat(format)));
        QCOMPARE(converter.sampleAt(bytes.constData()), expected);
        // The same sample through a whole block: mono becomes the same value on both sides.
        std::vector<float> out;
        converter.convert(bytes.constData(), bytes.size(), out);
        QCOMPARE(out.size(), size_t(2));
        QCOMPARE(out[0], expected);
        QCOMPARE(out[1], expected);
    }

    // Six channels keep only the first two; a trailing partial frame is ignored.
    void extraChannelsAndPartialFrames()
    {
        AudioConverter converter;
        converter.setInputFormat(formatOf(48000, 6, QAudioFormat::Int16));
        std::vector<qint16> in{1000, -2000, 30000, 30000, 30000, 30000, 4000, 8000, 1, 1, 1, 1, 5};
        std::vector<float> out;
        converter.convert(in.data(), qint64(in.size() * sizeof(qint16)), out);
        const std::vector<float> expected{1000 / 32768.0f, -2000 / 32768.0f, 4000 / 32768.0f, 8000 / 32768.0f};
        QCOMPARE(out, expected);
    }

    // 44.1 kHz in blocks of 441 frames: 479 frames first (no carried frame), 479 or 480 after,
    // exactly 48000 per second of input over time, and the sine stays smooth across blocks.
    void resamplingCarriesAcrossBlocks()
    {
        AudioConverter converter;
        converter.setInputFormat(formatOf(44100, 1, QAudioFormat::Int16));
        std::vector<float> out;
        qint64 total = 0;
        for (int block = 0; block < 100; ++block) {
            const std::vector<qint16> in = sine16(44100, 1, 441, qint64(block) * 441);
            const size_t before = out.size();
            converter.convert(in.data(), qint64(in.size() * sizeof(qint16)), out);
            const qint64 made = qint64(out.size() - before) / 2;
            if (block == 0)
                QCOMPARE(made, qint64(479));
            else
                QVERIFY2(made == 479 || made == 480, qPrintable(QString::number(made)));
            total += made;
        }
        QVERIFY2(std::abs(total - 48000) <= 1, qPrintable(QString::number(total)));
        // Every output sample is the 1 kHz sine at 48 kHz: no jump at block boundaries.
        double worst = 0.0;
        for (qint64 i = 0; i < total; ++i) {
            const double want = 16000.0 / 32768.0 * std::sin(2.0 * M_PI * 1000.0 * double(i) / 48000.0);
            worst = std::max(worst, std::abs(double(out[size_t(i) * 2]) - want));
        }
        QVERIFY2(worst < 0.01, qPrintable(QString::number(worst)));
    }

    // A new input format starts over: phase 0 and no carried frame.
    void newFormatStartsOver()
    {
        AudioConverter converter;
        converter.setInputFormat(formatOf(44100, 1, QAudioFormat::Int16));
        std::vector<qint16> in = sine16(44100, 1, 441, 0);
        std::vector<float> out;
        converter.convert(in.data(), qint64(in.size() * sizeof(qint16)), out);
        converter.convert(in.data(), qint64(in.size() * sizeof(qint16)), out);
        out.clear();
        converter.setInputFormat(formatOf(44100, 1, QAudioFormat::Int16));
        converter.convert(in.data(), qint64(in.size() * sizeof(qint16)), out);
        QCOMPARE(out.size(), size_t(479 * 2));
        QCOMPARE(out[0], in[0] / 32768.0f);
    }
};

VASK_TEST_CLASS(AudioConverterTest)
#include "tst_audioconverter.moc"
