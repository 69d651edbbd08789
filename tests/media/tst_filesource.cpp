#include "common/testmain.h"
#include "filefixtures.h"
#include "sourcefixture.h"

#include "audio/audioring.h"
#include "core/enginemodule.h"
#include "media/filesource.h"
#include "media/mediafileplayer.h"

#include <QElapsedTimer>
#include <QTest>

#include <mutex>

using namespace kelm;
using namespace kelm::media;
using namespace mediatest;

namespace {

// Counts the completions the engine hears of, leaving their handling to the engine.
class CompletionCounter : public EngineModule
{
public:
    using EngineModule::EngineModule;
    QString name() const override { return QStringLiteral("completions"); }
    bool mediaCompleted(InputItem &) override
    {
        ++completions;
        return false;
    }
    int completions = 0;
};

// What a player hands its sinks, with the wall time of each picture.
struct Capture
{
    struct Shot
    {
        qint64 wallMs;
        int counter;
        qint64 timestampNs;
        RawFrame frame;
    };
    std::mutex mutex;
    std::vector<Shot> shots;
    std::vector<float> sound;
    QSize lastSize;
    QElapsedTimer wall;

    Capture() { wall.start(); }
    MediaFilePlayer::Sinks sinks()
    {
        MediaFilePlayer::Sinks s;
        s.picture = [this](const RawFrame &frame) {
            const int counter = readRawCounter(frame);
            std::lock_guard lock(mutex);
            shots.push_back({wall.elapsed(), counter, frame.timestampNs, shots.empty() ? frame : RawFrame()});
            lastSize = frame.size;
        };
        s.sound = [this](const void *data, qint64 bytes, const QAudioFormat &) {
            const auto *f = static_cast<const float *>(data);
            std::lock_guard lock(mutex);
            sound.insert(sound.end(), f, f + bytes / qint64(sizeof(float)));
        };
        return s;
    }
    std::vector<Shot> takeShots()
    {
        std::lock_guard lock(mutex);
        return shots;
    }
};

// A file source on a rig, with the statuses of its player seen on the test thread.
struct PlayingFile
{
    MediaRig rig;
    CompletionCounter &completions = rig.addModule<CompletionCounter>();
    QUuid key;
    std::unique_ptr<FileSource> source;

    PlayingFile(const QString &path, bool playing, bool loop = false, double rate = 1.0)
    {
        key = rig.add(QStringLiteral("clip"), InputKind::Video, path);
        InputItem &item = rig.item(key);
        item.playing = playing;
        item.loop = loop;
        item.rate = rate;
        source = std::make_unique<FileSource>(item, rig.context(), nullptr);
    }
    const InputItem &item() { return rig.item(key); }
    // The frame number of the picture the media cache holds now; -1 before the first.
    int shownCounter()
    {
        rig.cache->update();
        const QImage &picture = rig.cache->image(key);
        return picture.width() < 16 ? -1 : readCounter(picture);
    }
    // Everything the ring holds, taken out; the ring plays once primed with its target fill.
    void drainRing(std::vector<float> &into)
    {
        const std::shared_ptr<audio::AudioRing> &ring = source->ring();
        const int fill = ring->stats().fill;
        if (fill <= 0)
            return;
        std::vector<float> block(size_t(fill) * 2);
        const int got = ring->read(block.data(), fill);
        into.insert(into.end(), block.begin(), block.begin() + got * 2);
    }
};

} // namespace

class FileSourceTest : public QObject
{
    Q_OBJECT

    FileFixtures m_files;

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        if (!libavReady(&why))
            QSKIP(qPrintable(QStringLiteral("FFmpeg not available: ") + why));
        QVERIFY2(m_files.make(&why), qPrintable(why));
    }

    // Every picture leaves the player at its own time: the frame numbers drawn in the pictures
    // come in order, each at its time stamp, and the whole file takes its duration. The small
    // files lose (next to) no picture; the 1080p60 one may skip late pictures but keeps the time.
    void picturesArriveAtTheirRate_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("fps");
        QTest::addColumn<int>("frames");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("mayDrop");
        QTest::addColumn<bool>("hardware");
        QTest::addRow("h264 30 fps") << "counter30.mp4" << 30.0 << 60 << QSize(128, 72) << false << false;
        QTest::addRow("h264 30 fps, hardware asked for") << "counter30.mp4" << 30.0 << 60 << QSize(128, 72) << false << true;
        QTest::addRow("vp9 webm 25 fps") << "counter25.webm" << 25.0 << 50 << QSize(128, 72) << false << false;
        QTest::addRow("h264 1080p60") << "counter1080p60.mp4" << 60.0 << 120 << QSize(1920, 1080) << true << false;
    }
    void picturesArriveAtTheirRate()
    {
        QFETCH(QString, file);
        QFETCH(double, fps);
        QFETCH(int, frames);
        QFETCH(QSize, size);
        QFETCH(bool, mayDrop);
        QFETCH(bool, hardware);
        Capture capture;
        MediaFilePlayer player(capture.sinks(), {hardware, QSize(1920, 1080)});
        QObject receiver;
        QList<MediaFilePlayer::Status> statuses;
        connect(&player, &MediaFilePlayer::mediaStatusChanged, &receiver,
                [&statuses](MediaFilePlayer::Status s) { statuses << s; });
        player.setSource(m_files.path(file));
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(statuses.contains(MediaFilePlayer::Status::EndOfMedia), 20000);
        QCOMPARE(statuses.first(), MediaFilePlayer::Status::Loaded);
        // Without a render node the hardware decoder is not there, and software decodes instead.
        if (!hardware || QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("renderD*")}, QDir::System).isEmpty())
            QVERIFY(!player.hardwareDecoding());
        QVERIFY(std::abs(player.duration() - qint64(1000.0 * frames / fps)) <= 100);

        const std::vector<Capture::Shot> shots = capture.takeShots();
        QVERIFY(!shots.empty());
        QCOMPARE(shots.front().frame.size, size);
        QVERIFY(shots.front().frame.isYuv());
        QCOMPARE(player.picturesShown() + player.picturesDropped(), qint64(frames));
        // A loaded machine may wake the player late now and then; a small file still keeps nearly all.
        if (!mayDrop)
            QVERIFY2(shots.size() >= size_t(frames) * 95 / 100, qPrintable(QString::number(shots.size())));
        QVERIFY2(shots.size() >= size_t(frames) / 2, qPrintable(QString::number(shots.size())));
        QCOMPARE(shots.front().counter, 0);
        QCOMPARE(shots.back().counter, frames - 1);
        const double frameNs = 1e9 / fps;
        for (size_t i = 0; i < shots.size(); ++i) {
            if (i > 0)
                QVERIFY2(shots[i].counter > shots[i - 1].counter, qPrintable(QString::number(i)));
            QVERIFY2(std::abs(double(shots[i].timestampNs) - shots[i].counter * frameNs) < frameNs / 2,
                     qPrintable(QStringLiteral("frame %1 at %2 ns").arg(shots[i].counter).arg(shots[i].timestampNs)));
        }
        const double playedMs = double(shots.back().wallMs - shots.front().wallMs);
        const double wantedMs = (shots.back().counter - shots.front().counter) * 1000.0 / fps;
        QVERIFY2(std::abs(playedMs - wantedMs) < wantedMs * 0.15,
                 qPrintable(QStringLiteral("%1 ms for %2 ms of pictures").arg(playedMs).arg(wantedMs)));
        if (mayDrop)
            qInfo("%s: %lld pictures shown, %lld late ones skipped", qPrintable(file), player.picturesShown(),
                  player.picturesDropped());
    }

    // A stream whose pictures change size halfway: every picture still comes at the size the
    // file announced, the smaller ones scaled up, and the frame numbers read on.
    void picturesOfAnotherSizeAreScaled()
    {
        Capture capture;
        MediaFilePlayer player(capture.sinks(), {false, QSize(1920, 1080)});
        QObject receiver;
        bool ended = false;
        connect(&player, &MediaFilePlayer::mediaStatusChanged, &receiver,
                [&ended](MediaFilePlayer::Status s) { ended = ended || s == MediaFilePlayer::Status::EndOfMedia; });
        player.setSource(m_files.path(QStringLiteral("resized.ts")));
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(ended, 20000);
        const std::vector<Capture::Shot> shots = capture.takeShots();
        QVERIFY2(shots.size() >= 57, qPrintable(QString::number(shots.size())));
        QCOMPARE(shots.front().frame.size, QSize(128, 72));
        QCOMPARE(shots.back().counter, 59);
        for (size_t i = 1; i < shots.size(); ++i)
            QVERIFY2(shots[i].counter > shots[i - 1].counter, qPrintable(QString::number(shots[i].counter)));
        std::lock_guard lock(capture.mutex);
        QCOMPARE(capture.lastSize, QSize(128, 72));
    }

    // Sound of any rate and channel count reaches the input's ring as 48 kHz stereo: the whole
    // file's length of frames, and each tone at its own pitch on its own side (a 5.1 file's
    // front left on the left, front right on the right).
    void soundReachesTheRingAs48kStereo_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("leftHz");
        QTest::addColumn<double>("rightHz");
        QTest::addRow("mp3 44.1 kHz mono") << "tone44k.mp3" << 1000.0 << 1000.0;
        QTest::addRow("aac 5.1") << "six.m4a" << 500.0 << 1500.0;
        QTest::addRow("h264 with aac") << "counter30.mp4" << 1000.0 << 1000.0;
        QTest::addRow("vp9 with opus") << "counter25.webm" << 1000.0 << 1000.0;
    }
    void soundReachesTheRingAs48kStereo()
    {
        QFETCH(QString, file);
        QFETCH(double, leftHz);
        QFETCH(double, rightHz);
        PlayingFile play(m_files.path(file), true);
        QVERIFY(play.source->ring());
        std::vector<float> sound;
        QElapsedTimer waited;
        waited.start();
        while (!play.item().completed && waited.elapsed() < 15000) {
            QTest::qWait(10);
            play.drainRing(sound);
        }
        play.drainRing(sound);
        QVERIFY(play.item().completed);
        const qint64 written = play.source->ring()->stats().written;
        QVERIFY2(std::abs(written - 96000) < 96000 * 0.05, qPrintable(QString::number(written)));
        QVERIFY2(sound.size() / 2 > 48000, qPrintable(QString::number(sound.size() / 2)));
        const double left = crossingsPerSecond(sound, 0) / 2;
        const double right = crossingsPerSecond(sound, 1) / 2;
        QVERIFY2(std::abs(left - leftHz) < leftHz * 0.03, qPrintable(QStringLiteral("left %1 Hz").arg(left)));
        QVERIFY2(std::abs(right - rightHz) < rightHz * 0.03, qPrintable(QStringLiteral("right %1 Hz").arg(right)));
        QVERIFY(rms(sound, 0) > 0.05 && rms(sound, 1) > 0.05);
    }

    // A file that does not loop ends once: the input completes, stops and stands at its end.
    void fileEndsOnce()
    {
        PlayingFile play(m_files.path(QStringLiteral("counter30.mp4")), true);
        QTRY_VERIFY_WITH_TIMEOUT(play.item().completed, 10000);
        QVERIFY(!play.item().playing);
        QCOMPARE(play.item().position, play.item().duration);
        QVERIFY(std::abs(play.item().duration - 2000) <= 100);
        QCOMPARE(play.shownCounter(), 59);
        QTest::qWait(300);
        QCOMPARE(play.completions.completions, 1);
        QCOMPARE(play.shownCounter(), 59);
    }

    // With the loop flag the end changes nothing: the pictures start over and the input plays on.
    void loopingFilePlaysOn()
    {
        PlayingFile play(m_files.path(QStringLiteral("counter30.mp4")), true, true);
        int highest = -1;
        bool wrapped = false;
        QElapsedTimer waited;
        waited.start();
        // A deadline for a slow machine; the loop ends as soon as the pictures have started over.
        while (waited.elapsed() < 10000 && !(wrapped && play.shownCounter() > 10)) {
            QTest::qWait(20);
            const int counter = play.shownCounter();
            if (counter >= 0 && counter + 20 < highest)
                wrapped = true;
            highest = std::max(highest, counter);
        }
        QVERIFY(wrapped);
        QVERIFY(highest >= 55);
        QCOMPARE(play.completions.completions, 0);
        QVERIFY(play.item().playing);
        QVERIFY(!play.item().completed);
    }

    // Twice the rate plays two seconds of pictures in about one; at the normal rate it would take
    // two. Timed from the first picture shown, so that opening the file, which a machine busy
    // with other tests can stretch, is not counted.
    void rateSpeedsPlayUp()
    {
        PlayingFile play(m_files.path(QStringLiteral("counter30.mp4")), true, false, 2.0);
        QTRY_VERIFY_WITH_TIMEOUT(play.shownCounter() >= 0, 10000);
        QElapsedTimer timer;
        timer.start();
        QTRY_VERIFY_WITH_TIMEOUT(play.item().completed, 10000);
        const qint64 ms = timer.elapsed();
        QVERIFY2(ms > 700 && ms < 1600, qPrintable(QString::number(ms)));
    }

    // A paused file shows its first picture once loaded and stays on it.
    void pausedFileShowsItsFirstPicture()
    {
        PlayingFile play(m_files.path(QStringLiteral("counter30.mp4")), false);
        QTRY_COMPARE_WITH_TIMEOUT(play.shownCounter(), 0, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(play.item().duration - 2000) <= 100, 5000);
        QTest::qWait(300);
        QCOMPARE(play.shownCounter(), 0);
        QCOMPARE(play.item().position, qint64(0));
        QCOMPARE(play.source->ring()->stats().written, qint64(0));
    }

    // A seek that comes before the file is loaded is held and done on loading: the first report
    // carries it and the paused file shows the picture there, and stays on it.
    void seekBeforeLoadingIsHeld()
    {
        PlayingFile play(m_files.path(QStringLiteral("counter30.mp4")), false);
        play.source->seek(1000);
        QTRY_COMPARE_WITH_TIMEOUT(play.shownCounter(), 30, 10000);
        QCOMPARE(play.item().position, qint64(1000));
        QTest::qWait(300);
        QCOMPARE(play.shownCounter(), 30);
        QCOMPARE(play.item().position, qint64(1000));
    }

    // A paused file that nothing shows gives its player back a second after it settles and keeps
    // its picture; a seek or play opens it again at its place. Shown on preview it stays open.
    void aPausedUnseenFileClosesItsPlayer()
    {
        PlayingFile play(m_files.path(QStringLiteral("counter30.mp4")), false);
        QTRY_COMPARE_WITH_TIMEOUT(play.shownCounter(), 0, 10000);
        QVERIFY(play.source->playerOpen());
        QTRY_VERIFY_WITH_TIMEOUT(!play.source->playerOpen(), 10000);
        QCOMPARE(play.shownCounter(), 0);

        play.source->seek(1000);
        QVERIFY(play.source->playerOpen());
        QTRY_COMPARE_WITH_TIMEOUT(play.shownCounter(), 30, 10000);
        QCOMPARE(play.item().position, qint64(1000));
        QTRY_VERIFY_WITH_TIMEOUT(!play.source->playerOpen(), 10000);
        QCOMPARE(play.shownCounter(), 30);

        play.rig.item(play.key).playing = true;
        play.source->applyItem(play.item());
        QVERIFY(play.source->playerOpen());
        QTRY_VERIFY_WITH_TIMEOUT(play.shownCounter() > 35, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(play.item().completed, 10000);

        play.rig.engine->mutableState().preview = play.key;
        play.rig.item(play.key).playing = false;
        play.source->seek(0);
        play.source->applyItem(play.item());
        QTRY_COMPARE_WITH_TIMEOUT(play.shownCounter(), 0, 10000);
        QTest::qWait(FileSource::kCloseAfterMs + 500);
        QVERIFY(play.source->playerOpen());
    }

    // A seek while playing empties the ring at once and goes on from the new place.
    void seekClearsTheRingAndMoves()
    {
        PlayingFile play(m_files.path(QStringLiteral("counter30.mp4")), true);
        QTRY_VERIFY_WITH_TIMEOUT(play.source->ring()->stats().fill > 0 && play.shownCounter() >= 5, 10000);
        QVERIFY(play.shownCounter() < 30);
        play.source->seek(1500);
        QCOMPARE(play.source->ring()->stats().fill, 0);
        QTRY_VERIFY_WITH_TIMEOUT(play.shownCounter() >= 45, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(play.item().completed, 5000);
        // Only the last half second was played after the seek.
        QVERIFY(play.source->ring()->stats().written < 96000 * 0.75);
    }

    // The player's error texts reach the input trimmed; blank or unreadable ones as "파일을 열 수 없음".
    void playerErrorsShowOnTheInput_data()
    {
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("shown");
        QTest::addRow("readable") << " Input/output error\n" << "Input/output error";
        QTest::addRow("blank") << "  " << "파일을 열 수 없음";
        QTest::addRow("unreadable") << QStringLiteral("\uFFFD\uFFFD error") << "파일을 열 수 없음";
    }
    void playerErrorsShowOnTheInput()
    {
        QFETCH(QString, error);
        QFETCH(QString, shown);
        PlayingFile play(m_files.path(QStringLiteral("counter30.mp4")), false);
        Q_EMIT const_cast<MediaFilePlayer &>(play.source->player()).errorOccurred(error);
        QCOMPARE(play.item().statusText, shown);
    }

    // Sources made and dropped at once, while their files open, decode or play, stop cleanly.
    void sourcesComeAndGoAtOnce()
    {
        MediaRig rig;
        const QUuid key = rig.add(QStringLiteral("clip"), InputKind::Video, m_files.path(QStringLiteral("counter1080p60.mp4")));
        rig.item(key).playing = true;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < 20; ++i) {
            auto source = std::make_unique<FileSource>(rig.item(key), rig.context(), nullptr);
            QTest::qWait(i * 5);
        }
        // A drop that waited for its file to open would take seconds each; under a loaded sanitizer run the
        // whole loop still takes well under this.
        QVERIFY2(timer.elapsed() < 30000, qPrintable(QString::number(timer.elapsed())));
    }

    // A missing or damaged file shows "파일을 열 수 없음" and nothing else: no picture, the
    // source stays, and the engine goes on with its other inputs.
    void unreadableFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addRow("missing") << "missing.mp4";
        QTest::addRow("noise") << "damaged.mp4";
        QTest::addRow("cut off") << "cut.mp4";
        QTest::addRow("no name") << "";
    }
    void unreadableFile()
    {
        QFETCH(QString, file);
        PlayingFile play(file.isEmpty() ? QString() : m_files.path(file), true);
        const QUuid other = play.rig.add(QStringLiteral("other"), InputKind::Colour);
        QTRY_COMPARE_WITH_TIMEOUT(play.item().statusText, QStringLiteral("파일을 열 수 없음"), 10000);
        QCOMPARE(play.shownCounter(), -1);
        QVERIFY(play.item().playing);
        QVERIFY(play.rig.call(QStringLiteral("PreviewInput"), other.toString(QUuid::WithoutBraces)).ok);
        QCOMPARE(play.rig.state().preview, other);
        play.source.reset();
    }
};

VASK_TEST_CLASS(FileSourceTest)
#include "tst_filesource.moc"
