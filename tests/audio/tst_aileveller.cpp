/*
 * Drives the leveller one 10 ms block at a time and reads the gain, speech and ducking state it
 * reports. The speech detector is replaced by a script, so the tests decide which blocks count as
 * speech. Inputs know of each other through AiPassTotals: what one pass collects in current is the
 * next pass's previous, and the automix and ducking tests fill previous by hand instead of running
 * a second input. process works in place, so a reused block must be filled again before a call
 * that needs the plain signal.
 */
#include "audio/aiaudio.h"
#include "audio/mixer.h"
#include "audiotestsignals.h"
#include "common/testmain.h"

#include <QTest>
#include <cmath>
#include <vector>

using namespace kelm::audio;

namespace {

// A detector that answers from a script shared with the test.
class ScriptedDetector final : public SpeechDetector
{
public:
    // Keeps the address, not the value, so a test can change the answer between blocks. The float
    // must outlive the detector.
    explicit ScriptedDetector(const float *p) : m_p(p) {}
    float probability(const float *) override { return *m_p; }

private:
    const float *m_p;
};

AiStripSettings speechSettings(float target = -20.0f)
{
    AiStripSettings s;
    s.enabled = true;
    s.role = 1;
    s.targetLufs = target;
    s.audible = true;
    return s;
}

// A speech leveller with a scripted detector and one input's block sound.
struct SpeechRig
{
    // The detector points at this member, so a rig must stay where it was built. Being declared
    // before the leveller, it is also destroyed after it.
    float probability = 0.0f;
    AiLeveller leveller;
    AiPassTotals previous, current;
    AiStripSettings settings = speechSettings();
    std::vector<float> block = std::vector<float>(size_t(blockFrames) * 2);
    qint64 at = 0;

    SpeechRig() { leveller.setDetector(std::make_unique<ScriptedDetector>(&probability)); }

    // One 10 ms block of a 1 kHz tone at `amplitude`, with the detector answering p.
    void block1k(float p, float amplitude = 0.1f)
    {
        probability = p;
        block = vasktest::sineFrames(1000, amplitude, at, blockFrames);
        at += blockFrames;
        previous = current;
        current = AiPassTotals();
        leveller.process(block.data(), blockFrames, settings, previous, current);
    }
};

float peakOf(const std::vector<float> &block)
{
    float peak = 0;
    for (float v : block)
        peak = std::max(peak, std::abs(v));
    return peak;
}

} // namespace

class AiLevellerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void speech_starts_after_eight_sure_frames()
    {
        SpeechRig rig;
        rig.block1k(0.0f, 0.0001f); // the noise floor starts low
        for (int i = 0; i < 7; ++i)
            rig.block1k(0.9f);
        // 0.7 is not sure enough and sets the count back to zero: without that, the 14 sure frames
        // around it would have started speech before the second check. Speech begins on the eighth
        // sure frame in a row.
        rig.block1k(0.7f);
        QVERIFY(!rig.leveller.status().speech);
        for (int i = 0; i < 7; ++i)
            rig.block1k(0.9f);
        QVERIFY(!rig.leveller.status().speech);
        rig.block1k(0.9f);
        QVERIFY(rig.leveller.status().speech);
        QVERIFY(rig.current.speechActive);
    }

    void speech_holds_on_weaker_frames_and_ends_30_frames_after()
    {
        SpeechRig rig;
        rig.block1k(0.0f, 0.0001f);
        for (int i = 0; i < 8; ++i)
            rig.block1k(0.9f);
        // A weaker answer that would not start speech still keeps it going; 50 such frames are
        // more than the 30 that end it.
        for (int i = 0; i < 50; ++i)
            rig.block1k(0.6f);
        QVERIFY(rig.leveller.status().speech);
        for (int i = 0; i < 29; ++i)
            rig.block1k(0.3f);
        QVERIFY(rig.leveller.status().speech);
        rig.block1k(0.3f);
        QVERIFY(!rig.leveller.status().speech);
    }

    void levelling_rates_data()
    {
        QTest::addColumn<float>("offsetDb"); // the speaker's loudness against the target
        QTest::addColumn<float>("afterOneSecond");
        QTest::addColumn<float>("finalDb");
        // Rising is slow and falling is fast. The third row wants +25 dB but the gain stops at
        // +15, reached after about 5 s at 3 dB/s.
        QTest::addRow("10 dB quiet rises 3 dB/s") << -10.0f << 3.0f << 10.0f;
        QTest::addRow("10 dB loud falls 10 dB/s") << 10.0f << -10.0f << -10.0f;
        QTest::addRow("25 dB quiet stops at +15") << -25.0f << 3.0f << 15.0f;
    }

    void levelling_rates()
    {
        QFETCH(float, offsetDb);
        const float amplitude = 0.01f;
        float loudness = 0;
        {
            SpeechRig probe; // how loud the leveller measures the tone
            probe.block1k(0.0f, 0.00001f);
            for (int i = 0; i < 9; ++i)
                probe.block1k(0.9f, amplitude);
            loudness = probe.current.loudestSpeech;
        }
        SpeechRig r;
        // For an offset of -10 the target lies 10 dB above the measured loudness, so the gain has
        // to reach +10.
        r.settings.targetLufs = loudness - offsetDb;
        r.block1k(0.0f, 0.00001f);
        for (int i = 0; i < 8; ++i)
            r.block1k(0.9f, amplitude);
        // Speech starts on the eighth block, so the gain is noted only now and the rate is
        // measured from here. The 100 blocks of 10 ms that follow are one second.
        const float start = r.leveller.status().gainDb;
        for (int i = 0; i < 100; ++i)
            r.block1k(0.9f, amplitude);
        QFETCH(float, afterOneSecond);
        QVERIFY2(std::abs(r.leveller.status().gainDb - start - afterOneSecond) < 0.2f,
                 qPrintable(QString::number(r.leveller.status().gainDb - start)));
        for (int i = 0; i < 1000; ++i)
            r.block1k(0.9f, amplitude);
        QFETCH(float, finalDb);
        QVERIFY2(std::abs(r.leveller.status().gainDb - finalDb) < 0.1f, qPrintable(QString::number(r.leveller.status().gainDb)));
        QVERIFY(r.leveller.status().levelling);
    }

    void peaks_are_limited_to_minus_1_dbfs()
    {
        SpeechRig rig;
        rig.settings.targetLufs = 0.0f; // the stereo tone reads about -6 LUFS: +6 dB
        rig.block1k(0.0f, 0.00001f);
        for (int i = 0; i < 600; ++i)
            rig.block1k(0.9f, 0.5f); // levelled up: the tone alone would pass full scale
        QVERIFY(rig.leveller.status().gainDb > 1.0f);
        // 0.891252 is 10^(-1/20), which is -1 dBFS, rounded up a little. The lower bound shows
        // that the limiter does not push the tone further down than needed.
        QVERIFY(peakOf(rig.block) <= 0.891252f);
        QVERIFY(peakOf(rig.block) > 0.88f);
    }

    void automix_shares_data()
    {
        QTest::addColumn<double>("mine");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("shareDb");
        // The share is 10 log10(mine / total): 1 of 2 gives -3.01 dB, and 1 of 10000 would give
        // -40 but is held at -30.
        QTest::addRow("two equal voices") << 1.0 << 2.0 << -3.0103;
        QTest::addRow("a whisper is held at -30 dB") << 1.0 << 10000.0 << -30.0;
        QTest::addRow("the only voice") << 1.0 << 1.0 << 0.0;
    }

    void automix_shares()
    {
        QFETCH(double, mine);
        QFETCH(double, total);
        const float amplitude = float(std::sqrt(mine * 1e-4)); // block power 2 * A^2 / 2 per frame
        AiLeveller leveller;
        AiStripSettings s = speechSettings();
        s.automix = true;
        AiPassTotals previous, current;
        std::vector<float> block(size_t(blockFrames) * 2, amplitude);
        for (int i = 0; i < 100; ++i) { // smoothed power settles on the block power
            current = AiPassTotals();
            leveller.process(block.data(), blockFrames, s, previous, current);
            std::fill(block.begin(), block.end(), amplitude);
        }
        // Stands for a pass with two voices in the automix: this input's settled power is scaled
        // to the wanted total, so 1 of 2 doubles it.
        previous.automixCount = 2;
        previous.automixPower = current.automixPower * total / mine;
        for (int i = 0; i < 2; ++i) {
            current = AiPassTotals();
            std::fill(block.begin(), block.end(), amplitude);
            leveller.process(block.data(), blockFrames, s, previous, current);
        }
        QFETCH(double, shareDb);
        QVERIFY2(std::abs(leveller.status().gainDb - shareDb) < 0.05, qPrintable(QString::number(leveller.status().gainDb)));
    }

    void music_idle_gain_in_automatic_mode()
    {
        AiLeveller leveller;
        AiStripSettings s;
        s.enabled = true;
        s.role = 2;
        s.idleTargetLufs = -20.0f - 3.0f;
        AiPassTotals previous, current;
        // A stereo 1 kHz tone of amplitude A reads 20 log10(A) LUFS: -15 LUFS.
        const float amplitude = std::pow(10.0f, -15.0f / 20.0f);
        for (int b = 0; b < 3000; ++b) {
            std::vector<float> block = vasktest::sineFrames(1000, amplitude, qint64(b) * blockFrames, blockFrames);
            leveller.process(block.data(), blockFrames, s, previous, current);
        }
        // The idle target of -23 LUFS minus the tone's -15 LUFS gives -8 dB.
        QVERIFY2(std::abs(leveller.status().gainDb + 8.0f) < 0.2f, qPrintable(QString::number(leveller.status().gainDb)));
        QVERIFY(!leveller.status().ducking);
    }

    void music_fixed_mode_ducks_in_about_a_second()
    {
        AiLeveller leveller;
        AiStripSettings s;
        s.enabled = true;
        s.role = 2;
        s.fixedMode = true;
        s.normalDb = 0.0f;
        s.duckDb = float(percentToDb(30));
        AiPassTotals quiet, speaking;
        speaking.speechActive = true;
        speaking.speechLevel = -20.0f;
        AiPassTotals current;
        std::vector<float> block(size_t(blockFrames) * 2, 0.1f);
        for (int b = 0; b < 50; ++b)
            leveller.process(block.data(), blockFrames, s, quiet, current);
        QVERIFY(std::abs(leveller.status().gainDb) < 0.01f);
        // -1 stands for never reached and fails the range check. The duck level is 30 percent,
        // about -10.46 dB, and the gain has to come within 0.1 dB of it between blocks 95 and 115,
        // which is about one second.
        int reached = -1;
        for (int b = 0; b < 300 && reached < 0; ++b) {
            leveller.process(block.data(), blockFrames, s, speaking, current);
            if (leveller.status().gainDb < s.duckDb + 0.1f)
                reached = b;
        }
        QVERIFY(leveller.status().ducking);
        QVERIFY2(reached >= 95 && reached <= 115, qPrintable(QString::number(reached)));
    }

    void switching_off_returns_to_unity_within_one_block()
    {
        SpeechRig rig;
        rig.settings.targetLufs = 0.0f;
        rig.block1k(0.0f, 0.00001f);
        for (int i = 0; i < 500; ++i)
            rig.block1k(0.9f, 0.05f);
        QVERIFY(rig.leveller.status().gainDb > 5.9f);
        rig.settings.enabled = false;
        // With a constant 0.01 each output sample shows the gain at that point: 5.9 dB is a factor
        // of nearly 2, so the block starts near 0.0197 or higher, well over the 0.015 asked for.
        std::vector<float> ones(size_t(blockFrames) * 2, 0.01f);
        AiPassTotals totals;
        rig.leveller.process(ones.data(), blockFrames, rig.settings, totals, totals);
        QVERIFY(ones[0] > 0.015f);          // still at the old gain
        QCOMPARE(ones[ones.size() - 1], 0.01f); // and at unity by the block's last frame
        std::fill(ones.begin(), ones.end(), 0.01f);
        rig.leveller.process(ones.data(), blockFrames, rig.settings, totals, totals);
        QCOMPARE(ones[0], 0.01f);
        QVERIFY(!rig.leveller.status().active);
    }

    void mixer_uses_the_installed_detector_factory()
    {
        Mixer mixer;
        int made = 0;
        mixer.setDetectorFactory([&made] {
            ++made;
            // Static because the detector keeps the address after the factory has returned.
            static const float never = 0.0f;
            return std::make_unique<ScriptedDetector>(&never);
        });
        const QUuid key = QUuid::createUuid();
        mixer.addInput(key, QStringLiteral("Mic"));
        InputMixParams p = vasktest::sendTo(0);
        p.ai = speechSettings();
        mixer.setInputParams({{key, p}}, MasterMixParams());
        // Setting the same parameters again must keep the detector already made, so the factory
        // runs once for the input.
        mixer.setInputParams({{key, p}}, MasterMixParams());
        QCOMPARE(made, 1);
        mixer.mixPass(blockFrames);
        QVERIFY(mixer.levels().aiStatus.value(key).active);
    }
};

VASK_TEST_CLASS(AiLevellerTest)
#include "tst_aileveller.moc"
