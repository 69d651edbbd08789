// The strip and the AI levelling over WAV files made by sox and espeak-ng, with the levelled
// speech measured by ffmpeg's ebur128 filter. Skipped where those programs are missing.
#include "audio/aiaudio.h"
#include "audio/channelstrip.h"
#include "audio/mixer.h"
#include "common/testmain.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <vector>

using namespace kelm::audio;

namespace {

// Succeeds only if the program starts, ends within 60 seconds and exits with 0. Otherwise its
// output goes to the log and `output` is left untouched.
bool run(const QString &program, const QStringList &args, QString *output = nullptr)
{
    QProcess p;
    // ffmpeg writes its report to standard error, so the channels are merged for readAll to return
    // it.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning() << program << args << p.readAll();
        return false;
    }
    if (output)
        *output = QString::fromUtf8(p.readAll());
    return true;
}

// Interleaved stereo float frames of a 32-bit float WAV file, as sox writes them.
std::vector<float> readWav(const QString &path)
{
    QFile f(path);
    // An empty result stands for a file that cannot be opened, and also for one without a data
    // chunk.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    // Skips "RIFF", the file size and "WAVE". Chunks follow, each with a four-letter name and a
    // 32-bit size. They are walked because other chunks may stand before the data.
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        if (id == "data") {
            // Takes the smaller of the stated size and the bytes really present, so a file that
            // was cut short is not read past its end.
            const qsizetype n = std::min<qsizetype>(size, bytes.size() - at - 8) / 4;
            std::vector<float> out(static_cast<size_t>(n));
            // Copied bytewise since the samples may lie at any address in the buffer. The format
            // is not looked at: the file must hold 32-bit floats, and the machine must be
            // little-endian like the file.
            std::memcpy(out.data(), bytes.constData() + at + 8, size_t(n) * 4);
            return out;
        }
        // Chunks are padded to an even length: one of 5 bytes takes 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return {};
}

void writeWav(const QString &path, const std::vector<float> &frames)
{
    QByteArray h(44, 0);
    const quint32 data = quint32(frames.size() * 4);
    auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, h.data() + at); };
    auto put16 = [&](int at, quint16 v) { qToLittleEndian(v, h.data() + at); };
    std::memcpy(h.data(), "RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, so it is the 44 header bytes less 8, plus
    // the data.
    put32(4, 36 + data);
    std::memcpy(h.data() + 8, "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 3); // IEEE float
    put16(22, 2);
    put32(24, 48000);
    // Bytes per second. A frame is two channels of 4 bytes, hence the 8 here and in the block size
    // below.
    put32(28, 48000 * 8);
    put16(32, 8);
    put16(34, 32);
    std::memcpy(h.data() + 36, "data", 4);
    put32(40, data);
    QFile f(path);
    // QVERIFY returns from this helper alone. The test is marked as failed, but its caller runs
    // on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(h);
    f.write(reinterpret_cast<const char *>(frames.data()), qsizetype(data));
}

// sox arguments after the output name make a stereo 48 kHz float WAV.
QStringList soxOut(const QString &path)
{
    // sox applies format options to the file name that follows them, so the path has to stay last.
    // Callers append effects after it.
    return {QStringLiteral("-r"), QStringLiteral("48000"), QStringLiteral("-c"), QStringLiteral("2"),
            QStringLiteral("-b"), QStringLiteral("32"),    QStringLiteral("-e"), QStringLiteral("floating-point"), path};
}

double rmsDb(const std::vector<float> &frames, double fromS, double toS)
{
    // Whole seconds become indices of left samples: 1.0 s is 48000 * 2 = 96000. The range must
    // hold at least one sample, as the sum is divided by its length.
    const size_t from = size_t(fromS * 48000) * 2, to = std::min(frames.size(), size_t(toS * 48000) * 2);
    double sum = 0;
    for (size_t i = from; i < to; ++i)
        sum += double(frames[i]) * frames[i];
    // Mean power over both channels in dB, so a sine with peak 0.1 reads about -23 and not -20.
    // The floor of 1e-20 turns silence into -200 instead of the logarithm of 0.
    return 10.0 * std::log10(std::max(sum / double(to - from), 1e-20));
}

// The integrated loudness ffmpeg's ebur128 filter gives a WAV file from `fromS` on.
double integratedLufs(const QString &path, double fromS)
{
    QString out;
    if (!run(QStringLiteral("ffmpeg"), {"-hide_banner", "-nostats", "-ss", QString::number(fromS), "-i", path,
                                        "-af", "ebur128", "-f", "null", "-"}, &out))
        return 0;
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("I:\\s+(-?[0-9.]+) LUFS")).match(
        out.mid(out.lastIndexOf(QLatin1String("Summary"))));
    // 0 means that no value was found. The callers' upper limits, -28 and -18, reject it, so a
    // failed measurement cannot pass.
    return m.hasMatch() ? m.captured(1).toDouble() : 0;
}

} // namespace

// The cases share the files that initTestCase makes in `m_dir`. What they write themselves goes to
// names ending in "-out", so the sources stay unchanged from one case to the next.
class AudioHarnessTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }

private Q_SLOTS:
    void initTestCase()
    {
        for (const char *tool : {"sox", "espeak-ng", "ffmpeg"}) {
            // A skip in initTestCase skips every case of the class.
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(tool))));
        }
        QVERIFY(m_dir.isValid());
        QVERIFY(run("sox", QStringList{"-n"} + soxOut(path("tone1k.wav")) + QStringList{"synth", "2", "sine", "1000", "vol", "0.1"}));
        // 10^(-8/20) = 0.398107, a peak of -8 dBFS.
        QVERIFY(run("sox", QStringList{"-n"} + soxOut(path("tone-8db.wav"))
                               + QStringList{"synth", "2", "sine", "1000", "vol", "0.398107"}));
        // Tone at -20 dBFS for half a second, then at -60 dBFS: below a -40 dB gate.
        QVERIFY(run("sox", QStringList{"-n"} + soxOut(path("loud.wav")) + QStringList{"synth", "0.5", "sine", "1000", "vol", "0.1"}));
        QVERIFY(run("sox", QStringList{"-n"} + soxOut(path("soft.wav")) + QStringList{"synth", "1", "sine", "1000", "vol", "0.001"}));
        // Given two inputs, sox joins them end to end, so the level drops at 0.5 s, which is frame
        // 24000.
        QVERIFY(run("sox", QStringList{path("loud.wav"), path("soft.wav")} + soxOut(path("gate.wav"))));
        // Quiet speech (about -32 LUFS): 4 s of silence, the sentences twice, 6 s of silence.
        QVERIFY(run("espeak-ng", {"-w", path("voice.wav"),
                                  "Good evening and welcome to the show. Tonight we talk about the weather, "
                                  "the news and the music of the week. Please stay with us, there is a lot to come."}));
        QVERIFY(run("sox", QStringList{path("voice.wav")} + soxOut(path("voice48.wav")) + QStringList{"vol", "0.2"}));
        // The same recording twice, so the leveller can settle during the first reading and be
        // measured on the second.
        QVERIFY(run("sox", QStringList{path("voice48.wav"), path("voice48.wav")} + soxOut(path("speech.wav"))
                               + QStringList{"pad", "4", "6"}));
        // Steady sounds the detector must not take for speech.
        QVERIFY(run("sox", QStringList{"-n"} + soxOut(path("tone.wav")) + QStringList{"synth", "6", "sine", "440", "vol", "0.3"}));
        QVERIFY(run("sox", QStringList{"-n"} + soxOut(path("white.wav")) + QStringList{"synth", "6", "whitenoise", "vol", "0.1"}));
        QVERIFY(run("sox", QStringList{"-n"} + soxOut(path("pink.wav")) + QStringList{"synth", "6", "pinknoise", "vol", "0.1"}));
        // Music: three plucked voices with a tremolo, long enough to run under the whole speech file.
        QVERIFY(run("sox", QStringList{"-n"} + soxOut(path("music.wav"))
                               + QStringList{"synth", "40", "pluck", "220", "pluck", "277", "tremolo", "3", "60", "vol", "0.3"}));
    }

    void equaliser_raises_1khz_by_12_db()
    {
        std::vector<float> x = readWav(path("tone1k.wav"));
        QVERIFY(x.size() >= 96000 * 2);
        // Has to be taken before the strip runs, since process() works in place. The first second
        // is left out on both sides to let the filter settle.
        const double before = rmsDb(x, 1.0, 2.0);
        ChannelStrip strip;
        StripParams p;
        p.eqOn = true;
        p.eqGainDb[5] = 12.0f;
        strip.configure(p);
        // 960 floats are 480 stereo frames. A rest shorter than a block would stay unprocessed.
        for (size_t at = 0; at + 960 <= x.size(); at += 960)
            strip.process(x.data() + at, 480);
        writeWav(path("eq-out.wav"), x);
        const double gain = rmsDb(readWav(path("eq-out.wav")), 1.0, 2.0) - before;
        qInfo("equaliser at 1 kHz: %+.2f dB", gain);
        QVERIFY(std::abs(gain - 12.0) < 0.1);
    }

    void compressor_reduces_a_loud_tone()
    {
        std::vector<float> x = readWav(path("tone-8db.wav"));
        const double before = rmsDb(x, 1.0, 2.0);
        ChannelStrip strip;
        StripParams p;
        p.compressorOn = true;
        p.ratio = 4;
        p.thresholdDb = -20;
        strip.configure(p);
        float deepest = 0;
        for (size_t at = 0; at + 960 <= x.size(); at += 960) {
            strip.process(x.data() + at, 480);
            // Index 96000 is one second in; by then the compressor has had time to settle on the
            // steady tone.
            if (at > 48000 * 2)
                deepest = std::min(deepest, strip.dynamics().reductionDb);
        }
        const double change = rmsDb(x, 1.0, 2.0) - before;
        qInfo("compressor 4:1 at -20 dB on a -8 dBFS tone: reduction %.2f dB, level change %.2f dB", deepest, change);
        // The tone lies 12 dB above the threshold. At 4:1 a quarter of that, 3 dB, remains, so the
        // reduction should come near 9 dB.
        QVERIFY(deepest < -8.0f && deepest > -9.5f);
        QVERIFY(change < -7.0 && change > -9.5);
    }

    void gate_holds_2400_samples()
    {
        const std::vector<float> x = readWav(path("gate.wav"));
        ChannelStrip strip;
        StripParams p;
        p.gateOn = true;
        p.gateThresholdDb = -40;
        strip.configure(p);
        // Frame numbers, with -1 for not seen yet. If the envelope never falls or the gate never
        // closes, the difference cannot be 2400 and the case fails.
        int below = -1, closing = -1;
        for (size_t i = 0; 2 * i + 1 < x.size() && closing < 0; ++i) {
            float frame[2] = {x[2 * i], x[2 * i + 1]};
            // One frame at a time, so that the envelope and the gain can be read after each one
            // and the hold counted exactly.
            strip.process(frame, 1);
            // -40 dB is 0.01. The envelope is also below that at the very start, before the tone
            // has raised it, so frames up to 24000 are passed over.
            if (i > 24000 && below < 0 && strip.dynamics().gateEnvelope < 0.01f)
                below = int(i);
            if (below >= 0 && strip.dynamics().gateGain < 0.9999f)
                closing = int(i);
        }
        qInfo("gate: open for %d samples after the envelope fell below -40 dB", closing - below);
        // 2400 frames are 50 ms at 48 kHz.
        QCOMPARE(closing - below, 2400);
    }

    // The share of 10 ms blocks from 1.5 s on that the speech path takes for speech.
    void detector_tells_speech_from_other_sound_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("least");
        QTest::addColumn<double>("most");
        // The pauses between words and sentences are not speech, so a share well below 1 is still
        // right.
        QTest::addRow("speech") << "voice48.wav" << 0.6 << 1.0;
        QTest::addRow("440 Hz tone") << "tone.wav" << 0.0 << 0.05;
        QTest::addRow("white noise") << "white.wav" << 0.0 << 0.05;
        QTest::addRow("pink noise") << "pink.wav" << 0.0 << 0.05;
        QTest::addRow("plucked music") << "music.wav" << 0.0 << 0.2;
    }

    void detector_tells_speech_from_other_sound()
    {
        QFETCH(QString, file);
        std::vector<float> x = readWav(m_dir.filePath(file));
        // Ensures more than three seconds, so at least 1.5 s of blocks are counted and the
        // division below is not by zero.
        QVERIFY(x.size() > 48000 * 2 * 3);
        x.resize(std::min(x.size(), size_t(48000 * 2 * 6)));
        AiLeveller leveller;
        leveller.setDetector(makeSpeechDetector());
        AiStripSettings mic;
        mic.enabled = true;
        mic.role = 1;
        mic.audible = true;
        AiPassTotals previous, current;
        int blocks = 0, speech = 0;
        for (size_t at = 0; at + 960 <= x.size(); at += 960) {
            // Each block starts with empty totals and gets those of the block before as
            // `previous`, so the order of these two lines matters.
            previous = current;
            current = AiPassTotals();
            leveller.process(x.data() + at, 480, mic, previous, current);
            // 48000 * 2 * 3 / 2 = 144000 floats are 1.5 s. Earlier blocks are processed but not
            // counted.
            if (at >= 48000 * 2 * 3 / 2) {
                ++blocks;
                speech += leveller.status().speech ? 1 : 0;
            }
        }
        const double share = double(speech) / blocks;
        qInfo("%s: %.0f %% of the blocks taken for speech", qPrintable(file), share * 100.0);
        QFETCH(double, least);
        QFETCH(double, most);
        QVERIFY(share >= least && share <= most);
    }

    void speech_is_levelled_and_music_ducked()
    {
        std::vector<float> speech = readWav(path("speech.wav"));
        std::vector<float> music = readWav(path("music.wav"));
        QVERIFY(speech.size() > 48000 * 2 * 20);
        // Cut to the length of the speech, so one index runs through both.
        music.resize(speech.size());
        const double speechIn = integratedLufs(path("speech.wav"), 0);

        AiLeveller voice, bgm;
        voice.setDetector(makeSpeechDetector());
        AiStripSettings mic;
        mic.enabled = true;
        mic.role = 1;
        mic.audible = true;
        mic.targetLufs = -20.0f;
        AiStripSettings background;
        background.enabled = true;
        background.role = 2;
        background.idleTargetLufs = -23.0f;
        AiPassTotals previous, current;
        std::vector<float> musicGainDb;
        for (size_t at = 0; at + 960 <= speech.size(); at += 960) {
            previous = current;
            current = AiPassTotals();
            voice.process(speech.data() + at, 480, mic, previous, current);
            // Both levellers get the same two totals, which are their only link in this loop:
            // through them the music learns of the speech. The voice goes first in each block.
            bgm.process(music.data() + at, 480, background, previous, current);
            musicGainDb.push_back(bgm.status().gainDb);
        }
        writeWav(path("speech-out.wav"), speech);
        writeWav(path("music-out.wav"), music);
        // The second reading of the sentences, once the level has come up.
        const double seconds = double(speech.size()) / 96000.0;
        // The file is 4 s, two readings of length v and 6 s. Half of it is 5 + v and the second
        // reading begins at 4 + v, so measuring starts one second into it.
        const double speechOut = integratedLufs(path("speech-out.wav"), seconds / 2.0);
        // One gain is stored per 10 ms block, so 3.5 s is entry 350.
        const auto gainAt = [&](double s) { return musicGainDb.at(size_t(s * 100)); };
        // 3.5 s lies in the leading silence, 8 s before the end is two seconds before the last
        // words stop, and 0.1 s before the end comes 5.9 s after them.
        const double idle = gainAt(3.5), under = gainAt(seconds - 8.0), after = gainAt(seconds - 0.1);
        qInfo("speech: %.1f LUFS in, %.1f LUFS out (target -20); music gain idle %.1f dB, under speech %.1f dB, "
              "after %.1f dB", speechIn, speechOut, idle, under, after);
        QVERIFY(speechIn < -28.0);
        // The leveller measures only frames it takes for speech; the BS.1770 gate also counts the
        // quieter syllables, so the file reads a little below the target.
        QVERIFY(speechOut > -23.0 && speechOut < -18.0);
        QVERIFY(under < idle - 6.0);
        // Only 3 dB have to be back by the end of the file, so the music need not have returned to
        // its idle gain.
        QVERIFY(after > under + 3.0);
    }
};

VASK_TEST_CLASS(AudioHarnessTest)
#include "tst_audioharness.moc"
