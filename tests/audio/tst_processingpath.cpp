// The equaliser and the compressor of an input, set through the named functions as the audio
// settings window sends them, measured on the Master mix that leaves the mixer: tones go into the
// input's ring, the production's state reaches the mixer on the frame tick, and the mixed output is
// analysed tone by tone.
#include "audio/audioengine.h"
#include "audio/mixerfeed.h"
#include "audiotestsignals.h"
#include "common/enginerig.h"
#include "common/testmain.h"
#include "core/audiofn/audiofunctionsmodule.h"

#include <QTest>
#include <cmath>
#include <vector>

using namespace kelm;
using namespace kelm::audio;

namespace {

struct Tone
{
    double hz;
    float amplitude;
};

// One input with sound, heard on Master whatever the program shows, and a mixer clocked by hand.
struct PathRig : testing::EngineRig
{
    media::AudioEngine audio;
    MixerFeed feed{*engine, audio};
    QUuid key;
    std::shared_ptr<AudioRing> ring;

    PathRig()
    {
        defaultOrigin = OriginUser;
        addModule<AudioFunctionsModule>();
        key = addInput(QStringLiteral("Tone"), InputKind::Audio);
        input(1).hasAudio = true;
        input(1).audioAuto = false;
        ring = audio.mixer().addInputBuffered(key, QStringLiteral("Tone"), 0, ringCapacity, false);
    }

    void set(const QString &property, const QString &value)
    {
        const FunctionResult result = call(QStringLiteral("SetInputAudioProperty"), key.toString(QUuid::WithoutBraces),
                                           property + QLatin1Char(',') + value);
        QVERIFY2(result.ok, qPrintable(result.message));
    }

    // Plays `seconds` of the tones and returns the left channel of the Master mix.
    std::vector<float> play(const QList<Tone> &tones, int seconds)
    {
        std::vector<float> master;
        const int blocks = seconds * 48000 / blockFrames;
        master.reserve(size_t(blocks) * blockFrames);
        for (int b = 0; b < blocks; ++b) {
            std::vector<float> block(size_t(blockFrames) * 2, 0.0f);
            for (const Tone &tone : tones) {
                const std::vector<float> sine = vasktest::sineFrames(tone.hz, tone.amplitude, qint64(b) * blockFrames, blockFrames);
                for (size_t i = 0; i < block.size(); ++i)
                    block[i] += sine[i];
            }
            ring->write(block.data(), blockFrames);
            feed.frameTick();
            audio.mixDueBlocks(qint64(b + 1) * blockFrames);
            const float *mixed = audio.mixer().mixBuffer(0);
            for (int i = 0; i < blockFrames; ++i)
                master.push_back(mixed[2 * i]);
        }
        return master;
    }
};

// The level in dB of the component at `hz` in the last second of `samples` (whole cycles: no leakage).
double toneDb(const std::vector<float> &samples, double hz)
{
    const size_t n = 48000;
    const size_t start = samples.size() - n;
    double re = 0, im = 0;
    for (size_t i = 0; i < n; ++i) {
        const double phase = 2.0 * M_PI * hz * double(i) / 48000.0;
        re += samples[start + i] * std::cos(phase);
        im -= samples[start + i] * std::sin(phase);
    }
    const double amplitude = 2.0 * std::hypot(re, im) / double(n);
    return 20.0 * std::log10(std::max(amplitude, 1e-12));
}

} // namespace

class ProcessingPathTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A band moves its own tone by its gain and leaves a tone three octaves away nearly alone.
    void equaliserBandsInTheMix_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("band");
        QTest::addColumn<double>("gain");
        QTest::addColumn<double>("at1k");   // expected change of the 1 kHz tone, dB
        QTest::addColumn<double>("at125");  // and of the 125 Hz tone
        QTest::addRow("1 kHz up 12 dB") << true << 6 << 12.0 << 12.0 << 0.0;
        QTest::addRow("125 Hz down 12 dB") << true << 3 << -12.0 << 0.0 << -12.0;
        QTest::addRow("1 kHz down 6 dB") << true << 6 << -6.0 << -6.0 << 0.0;
        QTest::addRow("equaliser off") << false << 6 << 12.0 << 0.0 << 0.0;
    }

    void equaliserBandsInTheMix()
    {
        QFETCH(bool, on);
        QFETCH(int, band);
        QFETCH(double, gain);
        const QList<Tone> tones{{1000.0, 0.05f}, {125.0, 0.05f}};
        PathRig plain;
        const std::vector<float> before = plain.play(tones, 2);
        PathRig eq;
        eq.set(QStringLiteral("EQ"), on ? QStringLiteral("True") : QStringLiteral("False"));
        eq.set(QStringLiteral("EQBand%1").arg(band), QString::number(gain));
        const std::vector<float> after = eq.play(tones, 2);
        const double change1k = toneDb(after, 1000) - toneDb(before, 1000);
        const double change125 = toneDb(after, 125) - toneDb(before, 125);
        qInfo("EQ band %d %+.0f dB: 1 kHz %+.2f dB, 125 Hz %+.2f dB", band, gain, change1k, change125);
        QFETCH(double, at1k);
        QFETCH(double, at125);
        QVERIFY2(std::abs(change1k - at1k) < 0.5, qPrintable(QString::number(change1k)));
        QVERIFY2(std::abs(change125 - at125) < 0.5, qPrintable(QString::number(change125)));
        QVERIFY(toneDb(before, 1000) > -30.0); // the tone went through at all
    }

    // 4:1 above -20 dBFS: a tone peaking at -8 dBFS comes out about 9 dB lower; a tone below the
    // threshold passes unchanged.
    void compressorInTheMix_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<float>("amplitude");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addRow("loud tone") << true << 0.398107f << -9.5 << -7.0;
        QTest::addRow("quiet tone") << true << 0.0316f << -0.5 << 0.5;
        QTest::addRow("compressor off") << false << 0.398107f << -0.2 << 0.2;
    }

    void compressorInTheMix()
    {
        QFETCH(bool, on);
        QFETCH(float, amplitude);
        QFETCH(double, low);
        QFETCH(double, high);
        const QList<Tone> tone{{1000.0, amplitude}};
        PathRig plain;
        const double before = toneDb(plain.play(tone, 3), 1000);
        PathRig compressed;
        compressed.set(QStringLiteral("CompressorRatio"), QStringLiteral("4"));
        compressed.set(QStringLiteral("CompressorThreshold"), QStringLiteral("-20"));
        compressed.set(QStringLiteral("Compressor"), on ? QStringLiteral("True") : QStringLiteral("False"));
        const double change = toneDb(compressed.play(tone, 3), 1000) - before;
        qInfo("compressor 4:1 at -20 dB, tone at %.1f dBFS: %+.2f dB", 20 * std::log10(amplitude), change);
        QVERIFY2(change > low && change < high, qPrintable(QString::number(change)));
    }
};

VASK_TEST_CLASS(ProcessingPathTest)
#include "tst_processingpath.moc"
