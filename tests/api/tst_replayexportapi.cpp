// Instant replay end to end through the HTTP API, with two looping clips as cameras: Mark In
// and Mark Out make events live and on recorded material, an event plays at half speed on
// channel A and goes to program, a list of events plays in order, and the events exported as
// AVI and as MP4 (through the program's FFmpeg writer) are read back by ffprobe with their
// lengths and their sound; the program's decoder of background music.
#include "app/replaylibav.h"
#include "common/testmain.h"
#include "replay/recordedsession.h"
#include "replay/replayexporter.h"
#include "replay/replaymusic.h"
#include "replay/replayplayer.h"
#include "replay/replayreader.h"
#include "replayliverig.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

using namespace kelm;
using namespace mediatest;
using namespace replayapitest;

namespace {

// Asks ffprobe for the given entries of one stream and returns the bare values, joined by commas
// and without section names, such as "h264,High,320,180". If the output is empty, a caller that
// converts it to a number gets 0, which fails its length check.
QString exportProbe(const QString &file, const QString &stream, const QString &entries)
{
    return QString::fromUtf8(runTool(QStringLiteral("ffprobe"),
                                     {"-v", "error", "-select_streams", stream, "-show_entries", entries, "-of",
                                      "csv=p=0", file})
                                 .out)
        .trimmed();
}

// The root mean square of the file's first sound channel, decoded by ffmpeg.
double exportedSoundLevel(const QString &file)
{
    // The decode is forced to two channels of 16-bit samples, so a frame is 4 bytes whatever the
    // file's own layout, and index i * 2 picks the left sample. Dividing by 32768 squared scales
    // the result to 0 to 1: a constant sample of 16384 gives 0.5.
    const QByteArray pcm = runTool(QStringLiteral("ffmpeg"),
                                   {"-v", "error", "-i", file, "-ac", "2", "-f", "s16le", "-acodec", "pcm_s16le", "-"})
                               .out;
    const auto *s = reinterpret_cast<const qint16 *>(pcm.constData());
    const qsizetype frames = pcm.size() / 4;
    double sum = 0.0;
    for (qsizetype i = 0; i < frames; ++i)
        sum += double(s[i * 2]) * s[i * 2] / (32768.0 * 32768.0);
    // No decoded sound counts as silence, which also avoids dividing by zero.
    return frames > 0 ? std::sqrt(sum / double(frames)) : 0.0;
}

} // namespace

// Two ways to the same exporter: the first test hands it a job directly with a made-up recording,
// the second goes through the API with live cameras.
class ReplayExportApiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before the other tests of the class; a skip here skips them all, so a machine without
    // FFmpeg reports a skip and not a row of failures.
    void initTestCase()
    {
        QString why;
        if (!libavReady(&why))
            QSKIP(qPrintable(QStringLiteral("FFmpeg not available: ") + why));
    }

    // A recorded event as MP4 through the program's FFmpeg writer: H.264 and AAC with the event's
    // length, the recorded picture and the recorded sound.
    void mp4ThroughTheProgramsEncoder()
    {
        QTemporaryDir dir;
        const QString session = dir.filePath(QStringLiteral("session"));
        // Writes a ready-made recording into the folder, so this test needs neither cameras nor
        // waiting for the clock. The job below repeats the size used here.
        replaytest::recordSession(session, QSize(320, 180));
        replay::ExportJob job;
        job.sessionFolder = session;
        job.session.resolution = QSize(320, 180);
        job.session.frameRate = QStringLiteral("25p");
        job.quality = QStringLiteral("MP4High");
        job.encoders = std::make_shared<app::LibavExportEncoders>();
        ReplayEvent event;
        event.id = 4;
        // The event lasts 1400 - 400 = 1000 ms, which at 25 frames a second is the 25 frames and
        // the one second expected below.
        event.inMs = replaytest::kExportStart + 400;
        event.outMs = replaytest::kExportStart + 1400;
        job.events = {event};
        replay::ReplayExporter exporter;
        // The spy has to exist before start(), or an early end of the export could go unnoticed.
        // The signal carries success, the error text and the list of files, in that order.
        QSignalSpy finished(&exporter, &replay::ReplayExporter::finished);
        QVERIFY(exporter.start(job));
        QVERIFY(finished.wait(120000));
        QVERIFY2(finished.at(0).at(0).toBool(), qPrintable(finished.at(0).at(1).toString()));
        // value(0) gives an empty name if the list is empty, so the checks that follow fail in an
        // orderly way instead of reading past the end.
        const QString file = finished.at(0).at(2).toStringList().value(0);
        QCOMPARE(exportProbe(file, QStringLiteral("v:0"), QStringLiteral("stream=codec_name,profile,width,height")),
                 QStringLiteral("h264,High,320,180"));
        QCOMPARE(exportProbe(file, QStringLiteral("a:0"), QStringLiteral("stream=codec_name,channels")),
                 QStringLiteral("aac,2"));
        QCOMPARE(exportProbe(file, QStringLiteral("v:0"), QStringLiteral("stream=nb_frames")), QStringLiteral("25"));
        const double duration = exportProbe(file, QStringLiteral("v:0"), QStringLiteral("format=duration")).toDouble();
        qInfo("%s: %.3f s", qPrintable(QFileInfo(file).fileName()), duration);
        // The tolerance of 0.1 s is two and a half frames, since the container's length need not
        // match the picture's to the millisecond.
        QVERIFY2(std::abs(duration - 1.0) < 0.1, qPrintable(QString::number(duration)));
        const double level = exportedSoundLevel(file);
        QVERIFY2(std::abs(level - 0.5) < 0.05, qPrintable(QString::number(level)));
    }

    void markPlayAndExportThroughTheApi()
    {
        LiveReplayRig r;
        // The manager takes its encoders and its music decoder from outside. They are set up
        // front, before the API calls that choose music and start an export.
        r.manager->setExportEncoders(std::make_shared<app::LibavExportEncoders>());
        r.manager->setMusicDecoder(std::make_shared<app::LibavMusicDecoder>());
        QString error;
        const QString clipA = r.dir.filePath(QStringLiteral("a.mp4"));
        const QString clipB = r.dir.filePath(QStringLiteral("b.mp4"));
        QVERIFY2(makeNumberedClip(clipA, 1000, &error), qPrintable(error));
        QVERIFY2(makeNumberedClip(clipB, 500, &error), qPrintable(error));
        r.addCamera(QStringLiteral("Cam 1"), clipA);
        r.addCamera(QStringLiteral("Cam 2"), clipB);
        // Waits until both cameras show a readable counter; a negative value means that there is
        // none yet. Recording earlier could capture cameras without a picture.
        QTRY_VERIFY_WITH_TIMEOUT(r.liveCounter(r.cameras[0]) >= 0 && r.liveCounter(r.cameras[1]) >= 0, 30000);

        // Makes a call and reduces it to success or failure for QVERIFY. QVERIFY would print just
        // the expression, so the answer is logged here, where its text is still at hand.
        const auto ok = [&r](const QString &function, const QString &value = {}, const QString &channel = {}) {
            const HttpAnswer answer = r.api(function, value, {}, channel);
            if (answer.status != 200)
                qWarning("%s %s: %s", qPrintable(function), qPrintable(value), qPrintable(httpAnswerText(answer)));
            return answer.status == 200;
        };
        const QString folder = r.dir.filePath(QStringLiteral("rec/Match"));
        QVERIFY(ok(QStringLiteral("AddInput"), QStringLiteral("InstantReplay|%1|Resolution=720x480|FrameRate=25p").arg(folder)));
        // The cameras are named by input number. They were added before the replay input and
        // therefore stand at 1 and 2.
        QVERIFY(ok(QStringLiteral("SetReplayProperty"), QStringLiteral("Camera1,1")));
        QVERIFY(ok(QStringLiteral("SetReplayProperty"), QStringLiteral("Camera2,2")));
        QVERIFY(ok(QStringLiteral("ReplayStartRecording")));
        replay::ReplayReader &reader = r.manager->reader();
        const qint64 start = r.replay().recordingStartMs;
        // Rescans for newly written material, then asks for a time 100 seconds beyond the one
        // wanted, so that the newest frame is what comes back. Its time tells how far the
        // recording has got.
        const auto recordedUntil = [&reader](qint64 ms) {
            reader.rescan();
            return reader.findFrame(1, ms + 100000).timeMs >= ms;
        };
        // Three seconds must be on disk first: the recorded event further down begins half a
        // second before the live one and needs material there.
        QTRY_VERIFY_WITH_TIMEOUT(recordedUntil(start + 3000), 60000);

        // Live: Mark In now, Mark Out a second and a half later.
        QVERIFY(r.replay().live);
        QVERIFY(ok(QStringLiteral("ReplayMarkIn")));
        // This points into the engine's own list, which later calls may change, so the id and the
        // In point are copied and the pointer is not used after the next call.
        const ReplayEvent *open = &r.replay().lists[0].events.last();
        const int liveId = open->id;
        const qint64 liveIn = open->inMs;
        QVERIFY(liveIn > start + 2500);
        // An Out point of -1 marks an event that is still open.
        QCOMPARE(open->outMs, -1);
        const replay::ReplayModule *module = r.engine->module<replay::ReplayModule>();
        QTRY_VERIFY_WITH_TIMEOUT(module->replayClockMs() >= liveIn + 1500, 20000);
        QVERIFY(ok(QStringLiteral("ReplayMarkOut")));
        // Looks the event up by id, not by place, because the list is ordered by In point and a
        // new event can move the others. It returns a copy that stays valid afterwards, or a
        // default event if the id is gone.
        const auto eventById = [&r](int id) {
            for (const ReplayEvent &e : r.replay().lists[0].events) {
                if (e.id == id)
                    return e;
            }
            return ReplayEvent();
        };
        const ReplayEvent live = eventById(liveId);
        // The clock had passed 1500 ms before Mark Out was sent. The upper limit is generous
        // because waiting and the HTTP call add time of their own.
        QVERIFY2(live.outMs >= live.inMs + 1500 && live.outMs < live.inMs + 5000,
                 qPrintable(QString::number(live.outMs - live.inMs)));

        // Recorded: channel A paused and stepped back to half a second before the live event's
        // In point, however long the calls so far took; the points are the channel's positions.
        QVERIFY(ok(QStringLiteral("ReplayPause"), {}, QStringLiteral("A")));
        QVERIFY(ok(QStringLiteral("ReplayRecorded"), {}, QStringLiteral("A")));
        // A position that is not above zero gives no usable time, so the module's current time
        // stands in for it.
        const qint64 pausedAt = r.replay().channels[0].positionMs > 0 ? r.replay().channels[0].positionMs
                                                                     : module->replayNowMs();
        QVERIFY(pausedAt > live.inMs);
        // At 25 frames a second a frame is 40 ms. The division drops the remainder: with the live
        // In point at 3000 and the pause at 6010, 3510 / 40 gives 87 frames, which is 3480 ms back
        // to 2530, within one frame of the wanted 2500.
        const qint64 back = (pausedAt - (live.inMs - 500)) / 40;
        QVERIFY(ok(QStringLiteral("ReplayJumpFrames"), QString::number(-back), QStringLiteral("A")));
        // Read after the jump, because the rounding makes the exact position differ from the one
        // aimed at.
        const qint64 recordedIn = r.replay().channels[0].positionMs;
        QVERIFY(ok(QStringLiteral("ReplayMarkIn")));
        const int recordedId = r.replay().openEventId;
        QVERIFY(ok(QStringLiteral("ReplayJumpFrames"), QStringLiteral("25"), QStringLiteral("A")));
        QVERIFY(ok(QStringLiteral("ReplayMarkOut")));
        const ReplayEvent recorded = eventById(recordedId);
        QCOMPARE(recorded.inMs, recordedIn);
        // 25 frames forward at 40 ms each make exactly 1000 ms, however long the calls took, since
        // the points follow the channel and not the clock.
        QCOMPARE(recorded.outMs, recordedIn + 1000);
        QCOMPARE(r.replay().lists[0].events.size(), 2);

        // Half speed on channel A: the position moves at half the pace of the clock.
        QVERIFY(ok(QStringLiteral("ReplaySetSpeed"), QStringLiteral("0.5"), QStringLiteral("A")));
        QVERIFY(ok(QStringLiteral("ReplaySelectEventsByID"), QString::number(liveId), QStringLiteral("A")));
        QVERIFY(ok(QStringLiteral("ReplayPlaySelectedEvent"), {}, QStringLiteral("A")));
        QCOMPARE(r.replay().channels[0].clips.size(), 1);
        QCOMPARE(r.replay().channels[0].clips.at(0).speed, 0.5);
        // Waits for the first movement before measuring, so the time playback needs to get going
        // does not lower the pace.
        QTRY_VERIFY_WITH_TIMEOUT(r.replay().channels[0].positionMs > live.inMs, 20000);
        const qint64 p0 = r.replay().channels[0].positionMs;
        const qint64 c0 = module->replayClockMs();
        QTRY_VERIFY_WITH_TIMEOUT(r.replay().channels[0].positionMs >= p0 + 400, 20000);
        // At half speed, 400 ms of material take about 800 ms of clock time, which gives 0.5. The
        // wide limits allow for the steps in which the position is polled.
        const double pace = double(r.replay().channels[0].positionMs - p0) / double(module->replayClockMs() - c0);
        QVERIFY2(pace > 0.35 && pace < 0.65, qPrintable(QString::number(pace)));
        QVERIFY(!r.manager->player().channelImage(0).isNull());

        // To program.
        QVERIFY(ok(QStringLiteral("ReplayPlaySelectedEventToOutput"), {}, QStringLiteral("A")));
        QTRY_COMPARE_WITH_TIMEOUT(r.engine->state().output, r.replay().inputAKey, 20000);

        // Background music, chosen through the API, is decoded for the list's playback.
        const QString music = r.dir.filePath(QStringLiteral("bed.wav"));
        // A tone of 3 seconds at 48000 Hz, the rate the player uses, so no resampling blurs the
        // count and exactly 3 * 48000 frames are expected.
        QCOMPARE(runTool(QStringLiteral("ffmpeg"), {"-v", "error", "-y", "-f", "lavfi", "-i", "sine=f=300:r=48000:d=3", music})
                     .exitCode,
                 0);
        QVERIFY(ok(QStringLiteral("SetReplayProperty"), QStringLiteral("MusicFile,%1").arg(music)));
        QVERIFY(ok(QStringLiteral("SetReplayProperty"), QStringLiteral("Music,True")));
        QTRY_COMPARE_WITH_TIMEOUT(r.manager->player().musicFrames(), 3 * 48000, 20000);

        // The list at full speed plays its events in list order (by In point: recorded first).
        QVERIFY(ok(QStringLiteral("ReplaySetSpeed"), QStringLiteral("1"), QStringLiteral("A")));
        QVERIFY(ok(QStringLiteral("ReplayPlayAllEvents"), {}, QStringLiteral("A")));
        QList<int> order;
        // Called again and again while the list plays. It notes the current event whenever it
        // differs from the last one noted, and reports the end once no clip is active. The end
        // counts only after something was noted, since the clip index may still be negative before
        // playback begins.
        const auto playedInOrder = [&r, &order] {
            const ReplayChannel &a = r.replay().channels[0];
            if (a.clipIndex >= 0 && a.clipIndex < a.clips.size()) {
                const int id = a.clips.at(a.clipIndex).eventId;
                if (order.isEmpty() || order.last() != id)
                    order << id;
            }
            return a.clipIndex < 0 && !order.isEmpty();
        };
        QTRY_VERIFY_WITH_TIMEOUT(playedInOrder(), 30000);
        // The recorded event was marked second but begins about half a second earlier, so it plays
        // first.
        QCOMPARE(order, (QList<int>{recordedId, liveId}));

        // Export both events, as AVI and then as MP4, into the session's export folder.
        QVERIFY(ok(QStringLiteral("ReplayStopRecording")));
        QVERIFY(ok(QStringLiteral("SetReplayProperty"), QStringLiteral("ExportAudioSource,Follow")));
        const QString exportFolder = QDir(folder).filePath(QStringLiteral("export"));
        // One spy serves both exports, so the count expected grows from 1 to 2 and the last entry
        // belongs to the export just made.
        QSignalSpy finished(r.manager.get(), &replay::ReplayManager::exportFinished);
        int exports = 0;
        for (const char *quality : {"Avi", "MP4Low"}) {
            QVERIFY(ok(QStringLiteral("SetReplayProperty"), QStringLiteral("ExportQuality,%1").arg(QLatin1String(quality))));
            QVERIFY(ok(QStringLiteral("ReplayExportAllEvents"), {}, QStringLiteral("A")));
            // The HTTP call's own event loop may already deliver the end.
            ++exports;
            QTRY_COMPARE_WITH_TIMEOUT(finished.size(), exports, 120000);
            QVERIFY2(finished.last().at(0).toBool(), qPrintable(finished.last().at(1).toString()));
            const bool mp4 = qstrcmp(quality, "Avi") != 0;
            for (const ReplayEvent &event : {recorded, live}) {
                // File names use the event id padded to four digits, such as "Event 0007.avi". The
                // two exports share a folder and are told apart by their endings.
                const QString file = QDir(exportFolder).filePath(
                    QStringLiteral("Event %1%2").arg(event.id, 4, 10, QLatin1Char('0')).arg(mp4 ? ".mp4" : ".avi"));
                QVERIFY2(QFileInfo::exists(file), qPrintable(file));
                // A part of a frame still takes a whole one: an event of 1530 ms is 38.25 frames,
                // so 39 are written, which is 1.56 s.
                const double expected = std::ceil(double(event.outMs - event.inMs) / 40.0) / 25.0;
                const double duration = exportProbe(file, QStringLiteral("v:0"), QStringLiteral("format=duration")).toDouble();
                qInfo("%s: %.3f s (event %.3f s)", qPrintable(QFileInfo(file).fileName()), duration, expected);
                QVERIFY2(std::abs(duration - expected) < 0.1, qPrintable(QStringLiteral("%1 %2").arg(duration).arg(expected)));
                QCOMPARE(exportProbe(file, QStringLiteral("v:0"), QStringLiteral("stream=codec_name")),
                         mp4 ? QStringLiteral("h264") : QStringLiteral("mjpeg"));
                QCOMPARE(exportProbe(file, QStringLiteral("a:0"), QStringLiteral("stream=codec_name")),
                         mp4 ? QStringLiteral("aac") : QStringLiteral("pcm_s16le"));
                const double level = exportedSoundLevel(file);
                // Here the test asks only that the sound is not silence; the exact level is
                // checked with the made-up recording above.
                QVERIFY2(level > 0.05, qPrintable(QString::number(level)));
            }
        }
    }
};

// The program's decoder of replay background music: any sound file as 48 kHz stereo float.
class ReplayMusicDecoderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A skip covers just its own class, so this one has to check for FFmpeg again.
    void initTestCase()
    {
        QString why;
        if (!libavReady(&why))
            QSKIP(qPrintable(QStringLiteral("FFmpeg not available: ") + why));
    }

    void decodesToStereoAt48k()
    {
        QTemporaryDir dir;
        const QString music = dir.filePath(QStringLiteral("music.mp3"));
        // The source is mono at 44100 Hz on purpose: the decoder has to change both the rate and
        // the number of channels to deliver its fixed format.
        const ToolResult made = runTool(QStringLiteral("ffmpeg"), {"-v", "error", "-y", "-f", "lavfi", "-i",
                                                                   "sine=f=440:r=44100:d=2", "-ac", "1", music});
        QVERIFY2(made.exitCode == 0, made.err.constData());
        app::LibavMusicDecoder decoder;
        const std::atomic_bool cancel{false};
        std::vector<float> samples;
        QString error;
        // The count is in single floats with both channels interleaved, so two seconds are 2 *
        // 48000 * 2 = 192000. The check below accepts 187200 to 201600.
        QVERIFY2(decoder.decode(music, replay::ReplayMusic::maxSamples, cancel, &samples, &error), qPrintable(error));
        // Two seconds, give or take the MP3 coder's frames, both sides the same tone.
        QVERIFY2(samples.size() > 2 * 96000 - 2 * 2400 && samples.size() < 2 * 96000 + 2 * 4800,
                 qPrintable(QString::number(samples.size())));
        const double level = rms(samples, 0);
        // A sine with a peak of 1/8 has a root mean square of 0.125 / 1.414, about 0.088.
        QVERIFY2(level > 0.04 && level < 0.1, qPrintable(QString::number(level))); // the tone is at 1/8
        QCOMPARE(rms(samples, 1), level);

        // A cap stops the decode with what it has.
        samples.clear();
        // The cap also counts floats, so 48000 is half a second. Some overshoot is allowed, but
        // less than double, and stopping at the cap is a success, not an error.
        QVERIFY(decoder.decode(music, 48000, cancel, &samples, &error));
        QVERIFY(samples.size() >= 48000 && samples.size() < 96000);

        const QString broken = dir.filePath(QStringLiteral("broken.mp3"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A run of one repeated letter holds no MP3 frame, so the decode has to fail. The error
        // text was emptied before the call, which proves that this failure filled it in.
        file.write(QByteArray(4096, 'x'));
        file.close();
        samples.clear();
        error.clear();
        QVERIFY(!decoder.decode(broken, replay::ReplayMusic::maxSamples, cancel, &samples, &error));
        QVERIFY(!error.isEmpty());
    }
};

// Both classes are registered here, and the single .moc file included after them holds the
// generated code for the two.
VASK_TEST_CLASS(ReplayExportApiTest)
VASK_TEST_CLASS(ReplayMusicDecoderTest)
#include "tst_replayexportapi.moc"
