// Looping files are seamless: the picture after the last is the first, on time, and the sound
// runs on without a gap or a repeat, in step with the pictures. One-second clips that ffmpeg
// makes: 25 pictures with their number drawn in, and a sawtooth sound whose every sample tells
// its place in the second.
#include "common/testmain.h"
#include "filefixtures.h"

#include "media/mediafileplayer.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <mutex>

using namespace kelm;
using namespace kelm::media;
using namespace mediatest;

namespace {

constexpr int kFrames = 25;
constexpr double kFrameMs = 40.0;
constexpr int kSoundFrames = 48000; // of one pass

// What the player hands its sinks, with wall times in microseconds.
struct LoopCapture
{
    struct Shot
    {
        qint64 wallUs;
        int counter;
    };
    struct Block
    {
        qint64 wallUs;
        size_t first; // its first frame in `left`
    };
    std::mutex mutex;
    std::vector<Shot> shots;
    std::vector<float> left; // the left side of all sound handed out
    std::vector<Block> blocks;
    QElapsedTimer wall;

    LoopCapture() { wall.start(); }
    MediaFilePlayer::Sinks sinks()
    {
        MediaFilePlayer::Sinks s;
        s.picture = [this](const RawFrame &frame) {
            const int counter = readRawCounter(frame);
            std::lock_guard lock(mutex);
            shots.push_back({wall.nsecsElapsed() / 1000, counter});
        };
        s.sound = [this](const void *data, qint64 bytes, const QAudioFormat &) {
            const auto *f = static_cast<const float *>(data);
            const qint64 frames = bytes / qint64(2 * sizeof(float));
            std::lock_guard lock(mutex);
            blocks.push_back({wall.nsecsElapsed() / 1000, left.size()});
            for (qint64 i = 0; i < frames; ++i)
                left.push_back(f[i * 2]);
        };
        return s;
    }
    // Indices of the shots that start a pass again (a number lower than the one before).
    std::vector<size_t> loopPoints()
    {
        std::lock_guard lock(mutex);
        return loopPointsLocked();
    }
    int lastCounter()
    {
        std::lock_guard lock(mutex);
        return shots.empty() ? -1 : shots.back().counter;
    }
    // Whether `loops` loop points and `after` pictures after the last have come.
    bool pastLoopPoints(size_t loops, size_t after)
    {
        std::lock_guard lock(mutex);
        const std::vector<size_t> points = loopPointsLocked();
        return points.size() >= loops && shots.size() >= points.back() + after;
    }

private:
    std::vector<size_t> loopPointsLocked() const
    {
        std::vector<size_t> out;
        for (size_t i = 1; i < shots.size(); ++i) {
            if (shots[i].counter < shots[i - 1].counter)
                out.push_back(i);
        }
        return out;
    }
};

QString shotsText(const std::vector<LoopCapture::Shot> &shots, size_t from, size_t to)
{
    QStringList out;
    for (size_t i = from; i < to && i < shots.size(); ++i)
        out << QStringLiteral("%1@%2").arg(shots[i].counter).arg(double(shots[i].wallUs - shots[from].wallUs) / 1000.0, 0, 'f', 1);
    return out.join(QLatin1Char(' '));
}

} // namespace

class FileLoopTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        if (!libavReady(&why))
            QSKIP(qPrintable(QStringLiteral("FFmpeg not available: ") + why));
        QVERIFY(m_dir.isValid());
        // The sawtooth climbs by 1/48000 a sample from 0 at the start of the second.
        const QString saw = QStringLiteral("aevalsrc=n/48000|n/48000:s=48000:d=1:c=stereo");
        const QList<QStringList> jobs{
            {"-f", "lavfi", "-i", counterFilter(25, {128, 72}, 0, 1), "-f", "lavfi", "-i", saw, "-c:v", "libx264",
             "-g", "25", "-c:a", "pcm_f32le", path("loop.mkv")},
            {"-f", "lavfi", "-i", counterFilter(25, {128, 72}, 0, 1), "-f", "lavfi", "-i", saw, "-c:v", "libx264",
             "-g", "25", "-c:a", "aac", path("loop.mp4")},
        };
        for (const QStringList &job : jobs) {
            const ToolResult r = runTool("ffmpeg", QStringList{"-v", "error", "-y"} + job, 60000);
            QVERIFY2(r.exitCode == 0, r.err.constData());
        }
    }

    // Around every loop point the numbers run ... 23, 24, 0, 1 ... with the pictures' own
    // spacing, and the sound goes on from the last sample of a pass to the first of the next as
    // the first picture shows. A busy machine may stall the player now and then anywhere in a
    // pass: of three loop points one may be disturbed, a fault of the loop shows at all three.
    void loopIsSeamless_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("exactSound"); // lossless: every sample can be checked
        QTest::addRow("h264 with float sound in matroska") << "loop.mkv" << true;
        QTest::addRow("h264 with aac in mp4") << "loop.mp4" << false;
    }
    void loopIsSeamless()
    {
        QFETCH(QString, file);
        QFETCH(bool, exactSound);
        LoopCapture capture;
        MediaFilePlayer player(capture.sinks(), {false, QSize()});
        player.setLoops(-1);
        player.setSource(path(file));
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(capture.pastLoopPoints(3, 3), 10000);
        const std::vector<size_t> loops = capture.loopPoints();
        std::vector<LoopCapture::Shot> shots;
        std::vector<float> sound;
        std::vector<LoopCapture::Block> blocks;
        {
            std::lock_guard lock(capture.mutex);
            shots = capture.shots;
            sound = capture.left;
            blocks = capture.blocks;
        }

        // Pictures N-2, N-1, 0, 1: each number follows the one before, each on time.
        QStringList pictureFaults;
        for (size_t at : loops) {
            const size_t from = at - std::min<size_t>(at, 2);
            const QString seen = shotsText(shots, from, at + 2);
            qInfo("%s: %s", qPrintable(file), qPrintable(seen));
            for (size_t i = from + 1; i < at + 2 && i < shots.size(); ++i) {
                const double late = double(shots[i].wallUs - shots[from].wallUs) / 1000.0 - double(i - from) * kFrameMs;
                if (shots[i].counter != (shots[i - 1].counter + 1) % kFrames || std::abs(late) >= kFrameMs / 2) {
                    pictureFaults << seen;
                    break;
                }
            }
        }
        QVERIFY2(pictureFaults.size() <= 1, qPrintable(pictureFaults.join(QStringLiteral("; "))));

        // The sawtooth drops back where a pass starts.
        std::vector<size_t> wraps;
        for (size_t k = 1; k < sound.size(); ++k) {
            if (sound[k] < sound[k - 1] - 0.5f)
                wraps.push_back(k);
        }
        QVERIFY2(wraps.size() >= 3, qPrintable(QString::number(wraps.size())));
        QStringList soundFaults;
        for (size_t w = 0; w < wraps.size(); ++w) {
            const size_t at = wraps[w];
            // The pass before is whole: lossless sound exactly, lossy with its encoder's padding.
            if (w > 0) {
                const qint64 pass = qint64(at - wraps[w - 1]);
                if (exactSound ? pass != kSoundFrames : std::abs(pass - kSoundFrames) > 2048)
                    soundFaults << QStringLiteral("a pass of %1 sound frames").arg(pass);
            }
            // Not a sample lost or repeated across the loop point: each climbs by 1/48000, and
            // the pass starts again at 0 right after its last sample.
            for (size_t k = at - std::min<size_t>(at, 4800); exactSound && k < std::min(at + 4800, sound.size()); ++k) {
                const float want = k == at ? 0.0f : sound[k - 1] + 1.0f / 48000;
                if (k > 0 && std::abs(sound[k] - want) > 1e-5f) {
                    soundFaults << QStringLiteral("sound frame %1: %2 after %3").arg(k).arg(sound[k]).arg(sound[k - 1]);
                    break;
                }
            }
            // In step: the pass's sound starts with its first picture. Sound is handed out a
            // little ahead of its time, in blocks: the wrap's time is its block's plus its place in it.
            const auto block = std::upper_bound(blocks.begin(), blocks.end(), at,
                                                [](size_t frame, const LoopCapture::Block &b) { return frame < b.first; }) - 1;
            const auto first = std::find_if(loops.begin(), loops.end(), [&](size_t shot) {
                return std::abs(shots[shot].wallUs - block->wallUs) < 500000;
            });
            if (first == loops.end())
                continue; // a pass whose pictures were not recorded
            const double aheadMs = double(shots[*first].wallUs - block->wallUs) / 1000.0 - double(at - block->first) / 48.0;
            qInfo("%s: pass sound handed out %.1f ms before its first picture", qPrintable(file), aheadMs);
            if (aheadMs <= -kFrameMs || aheadMs >= kFrameMs * 2)
                soundFaults << QStringLiteral("pass sound %1 ms before its first picture").arg(aheadMs);
        }
        QVERIFY2(soundFaults.size() <= 1, qPrintable(soundFaults.join(QStringLiteral("; "))));
    }

    // Looping turned off in the last pictures of a pass, when the next pass is already being
    // decoded: the file ends with this pass's last picture, once.
    void loopTurnedOffEndsThisPass()
    {
        LoopCapture capture;
        MediaFilePlayer player(capture.sinks(), {false, QSize()});
        QObject receiver;
        int ended = 0;
        connect(&player, &MediaFilePlayer::mediaStatusChanged, &receiver,
                [&ended](MediaFilePlayer::Status s) { ended += s == MediaFilePlayer::Status::EndOfMedia; });
        player.setLoops(-1);
        player.setSource(path(QStringLiteral("loop.mkv")));
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(capture.lastCounter() >= kFrames - 4, 10000);
        player.setLoops(1);
        QTRY_COMPARE_WITH_TIMEOUT(ended, 1, 5000);
        QVERIFY(capture.loopPoints().empty());
        QCOMPARE(capture.lastCounter(), kFrames - 1);
        QCOMPARE(player.position(), player.duration());
    }
};

VASK_TEST_CLASS(FileLoopTest)

#include "tst_fileloop.moc"
