// Replay recording end to end: two looping clips that ffmpeg makes (their frame number drawn as
// blocks, each with a tone) feed two camera inputs through the file player, as a camera device
// would; the render engine ticks on its own timer, and the HTTP API adds the Instant Replay
// input, starts the recording and moves channel A back in time.
#include "common/testmain.h"
#include "replay/replaydiskwatch.h"
#include "replay/replayplayer.h"
#include "replayliverig.h"
#include "replay/replayreader.h"
#include "replay/replayrecorder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;
using namespace mediatest;
using namespace replayapitest;

namespace {

class FullVolume : public replay::FreeSpaceProbe
{
public:
    qint64 availableBytes(const QString &) const override { return 1000; }
};

} // namespace

class ReplayRecordingApiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        if (!libavReady(&why))
            QSKIP(qPrintable(QStringLiteral("FFmpeg not available: ") + why));
    }

    void twoClipCamerasRecordAndPlayBack()
    {
        LiveReplayRig r;
        QString error;
        const QString clipA = r.dir.filePath(QStringLiteral("a.mp4"));
        const QString clipB = r.dir.filePath(QStringLiteral("b.mp4"));
        QVERIFY2(makeNumberedClip(clipA, 1000, &error), qPrintable(error));
        QVERIFY2(makeNumberedClip(clipB, 500, &error), qPrintable(error));

        r.addCamera(QStringLiteral("Cam 1"), clipA);
        r.addCamera(QStringLiteral("Cam 2"), clipB);
        const QList<QUuid> &cameras = r.cameras;
        QTRY_VERIFY_WITH_TIMEOUT(r.liveCounter(cameras[0]) >= 0 && r.liveCounter(cameras[1]) >= 0, 30000);

        const QString folder = r.dir.filePath(QStringLiteral("rec/Match"));
        HttpAnswer answer = r.api(QStringLiteral("AddInput"),
                                  QStringLiteral("InstantReplay|%1|Resolution=720x480|FrameRate=25p").arg(folder));
        QVERIFY2(answer.status == 200, qPrintable(httpAnswerText(answer)));
        for (const char *camera : {"Camera1,1", "Camera2,2"}) {
            answer = r.api(QStringLiteral("SetReplayProperty"), QString::fromLatin1(camera));
            QVERIFY2(answer.status == 200, qPrintable(httpAnswerText(answer)));
        }
        answer = r.api(QStringLiteral("ReplayStartRecording"));
        QVERIFY2(answer.status == 200, qPrintable(httpAnswerText(answer)));
        QVERIFY(r.replay().recording);

        // Both cameras and their sound are written; wait for three seconds of pictures.
        replay::ReplayReader &reader = r.manager->reader();
        const qint64 start = r.replay().recordingStartMs;
        const auto recordedFor = [&reader, start](qint64 ms) {
            reader.rescan();
            return reader.findFrame(1, start + 100000).timeMs >= start + ms &&
                   reader.findFrame(2, start + 100000).timeMs >= start + ms;
        };
        QTRY_VERIFY_WITH_TIMEOUT(recordedFor(3000), 60000);
        QVERIFY(reader.audioChannels(1) > 0 && reader.audioChannels(2) > 0);

        // Channel A, paused in recorded mode one second before now, shows that earlier picture.
        for (const char *function : {"ReplayPause", "ReplayRecorded"}) {
            answer = r.api(QString::fromLatin1(function), {}, {}, QStringLiteral("A"));
            QVERIFY2(answer.status == 200, qPrintable(httpAnswerText(answer)));
        }
        answer = r.api(QStringLiteral("ReplayJumpFrames"), QStringLiteral("-25"), {}, QStringLiteral("A"));
        QVERIFY2(answer.status == 200, qPrintable(httpAnswerText(answer)));
        const qint64 position = r.replay().channels[0].positionMs;
        QVERIFY(position > start);
        const replay::FrameRef ref = reader.findFrame(1, position);
        QVERIFY(ref.segment >= 0);
        const int recorded = readCounter(reader.readFrame(1, ref));
        QVERIFY2(recorded >= 0 && recorded < 100, qPrintable(QString::number(recorded)));
        QTRY_VERIFY_WITH_TIMEOUT(!r.manager->player().channelImage(0).isNull() &&
                                     readCounter(r.manager->player().channelImage(0)) == recorded,
                                 20000);
        // A second later the camera itself has moved on by about 25 pictures (of a 100-picture loop).
        const int live = r.liveCounter(cameras[0]);
        QVERIFY2(live != recorded, qPrintable(QStringLiteral("%1 %2").arg(live).arg(recorded)));

        // The recorded sound of camera 1 is its tone, and channel A plays sound into input A's ring.
        const std::vector<float> sound = reader.readAudio(double(position), 4800, 1);
        QVERIFY2(rms(sound, 0) > 0.05, qPrintable(QString::number(rms(sound, 0))));
        const std::shared_ptr<audio::AudioRing> ring = r.manager->player().outputRing(0);
        QVERIFY(ring);
        const qint64 writtenBefore = ring->stats().written;
        answer = r.api(QStringLiteral("ReplayPlay"), {}, {}, QStringLiteral("A"));
        QVERIFY2(answer.status == 200, qPrintable(httpAnswerText(answer)));
        QTRY_VERIFY_WITH_TIMEOUT(ring->stats().written > writtenBefore + 4800, 20000);

        // A volume that reports almost nothing free stops the recording with the recorder's text.
        FullVolume full;
        r.manager->setFreeSpaceProbe(&full);
        answer = r.api(QStringLiteral("SetReplayProperty"), QStringLiteral("AutoDelete,False"));
        QVERIFY2(answer.status == 200, qPrintable(httpAnswerText(answer)));
        QTRY_VERIFY_WITH_TIMEOUT(!r.replay().recording, 20000);
        QCOMPARE(r.replay().statusMessage,
                 QCoreApplication::translate("kelm::replay::ReplayRecorder",
                                             "디스크 공간이 부족해 리플레이 녹화를 멈췄습니다."));
        QVERIFY(!r.manager->recorder().isRecording());
        r.manager->setFreeSpaceProbe(nullptr);
    }
};

VASK_TEST_CLASS(ReplayRecordingApiTest)
#include "tst_replayrecordingapi.moc"
