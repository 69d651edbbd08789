#include "common/enginerig.h"
#include "common/testmain.h"
#include "replaytestrig.h"
#include "replayrig.h"
#include "audio/audioengine.h"
#include "render/cpucompositor.h"
#include "render/mediacache.h"
#include "render/outputframes.h"
#include "render/renderengine.h"
#include "replay/replaydiskwatch.h"
#include "replay/replaymanager.h"
#include "replay/replaymodule.h"
#include "replay/replayreader.h"
#include "replay/replayrecorder.h"
#include "replay/replaystore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;
using namespace kelm::replay;
using namespace replaytest;

namespace {

class FixedFreeSpace : public FreeSpaceProbe
{
public:
    qint64 bytes = 0;
    qint64 availableBytes(const QString &) const override { return bytes; }
};

// A production with a camera input, the replay module and the manager on its media cache; the
// engine runs on a manual clock, so the replay clock moves only when the test moves it.
struct ManagerRig
{
    QTemporaryDir dir;
    testing::EngineRig rig{recordingInto(dir.path())};
    replay::ReplayModule &module = rig.addModule<replay::ReplayModule>();
    QUuid camera = rig.addInput(QStringLiteral("Cam"), InputKind::Capture);
    MediaCache cache{*rig.engine, QSize(320, 180)};
    CpuCompositor compositor{&cache, QSize(320, 180)};
    RenderEngine renderEngine{*rig.engine, cache, &compositor, 50};
    OutputFrames outputs{*rig.engine, cache, renderEngine};
    media::AudioEngine audioEngine;
    ReplayManager manager{*rig.engine, renderEngine, cache, outputs, audioEngine};
    int picture = 0;

    ManagerRig()
    {
        rig.defaultOrigin = OriginUser;
        rig.engine->services().provide<ReplayControl>(&manager);
    }
    ~ManagerRig() { rig.engine->services().withdraw<ReplayControl>(); }
    const ReplayState &replay() const { return rig.state().replay; }
    QString folder() const { return replay().session.folder; }
    // The replay input pair on its own session folder, 720x480 at 50p, camera 1 on the Cam input.
    void addSession(const QString &name = QStringLiteral("Match"))
    {
        const FunctionResult added =
            rig.call(QStringLiteral("AddInput"), {}, QStringLiteral("Replay|%1|Resolution=720x480|FrameRate=50p")
                                                        .arg(dir.filePath(name)));
        QVERIFY2(added.ok, qPrintable(added.message));
        const FunctionResult camera = rig.call(QStringLiteral("SetReplayProperty"), {}, QStringLiteral("Camera1,1"));
        QVERIFY2(camera.ok, qPrintable(camera.message));
    }
    // One recorder tick per frame slot, each with a new picture of the camera.
    void recordSlots(int count)
    {
        for (int i = 0; i < count; ++i) {
            cache.setImage(camera, patternPicture(picture++));
            cache.update(); // the pending picture becomes the camera's picture, as a render tick does
            rig.clock->advanceMs(kSlotMs);
            manager.recorder().onFrameTick();
        }
    }
    QStringList filesIn(const QString &folder, const QString &pattern) const
    {
        return QDir(folder).entryList({pattern}, QDir::Files);
    }
};

} // namespace

class ReplayManagerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The module makes the manager at its start from the program's objects among the services,
    // as the engine's ReplayControl, and lets it go at its stop; without them it makes none.
    void moduleMakesTheManagerAtItsStart_data()
    {
        QTest::addColumn<bool>("withAudio");
        QTest::addRow("every object") << true;
        QTest::addRow("without the audio engine") << false;
    }
    void moduleMakesTheManagerAtItsStart()
    {
        QFETCH(bool, withAudio);
        QTemporaryDir dir;
        testing::EngineRig rig{recordingInto(dir.path())};
        rig.addModule<replay::ReplayModule>();
        MediaCache cache{*rig.engine, QSize(320, 180)};
        CpuCompositor compositor{&cache, QSize(320, 180)};
        RenderEngine renderEngine{*rig.engine, cache, &compositor, 50};
        OutputFrames outputs{*rig.engine, cache, renderEngine};
        media::AudioEngine audioEngine;
        Services &services = rig.engine->services();
        services.provide<MediaCache>(&cache);
        services.provide<RenderEngine>(&renderEngine);
        services.provide<OutputFrames>(&outputs);
        if (withAudio)
            services.provide<media::AudioEngine>(&audioEngine);
        QCOMPARE(services.find<ReplayControl>(), nullptr);
        rig.engine->startModules();
        ReplayManager *manager = services.find<ReplayManager>();
        QCOMPARE(manager != nullptr, withAudio);
        QCOMPARE(services.find<ReplayControl>(), static_cast<ReplayControl *>(manager));
        rig.engine->stopModules(); // before the objects it recorded from go, as the program does
        QCOMPARE(services.find<ReplayManager>(), nullptr);
        QCOMPARE(services.find<ReplayControl>(), nullptr);
    }

    // The replay functions start and stop the camera recording through the manager; what was
    // recorded becomes the replay's span and can be read back.
    void recordingStartsAndStopsThroughTheFunctions()
    {
        ManagerRig r;
        r.addSession();
        QCOMPARE(r.manager.sessionFolder(), r.folder());
        QVERIFY(QFileInfo(r.folder() + QStringLiteral("/data")).isDir());
        QVERIFY(QFileInfo(r.folder() + QStringLiteral("/music")).isDir());
        QVERIFY(QFile::exists(r.manager.logPath()));
        QVERIFY2(QFileInfo(r.manager.logPath()).fileName().contains(QRegularExpression(
                     QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d{6}\\.log$"))),
                 qPrintable(r.manager.logPath()));

        FunctionResult result = r.rig.call(QStringLiteral("ReplayStartRecording"));
        QVERIFY2(result.ok, qPrintable(result.message));
        QVERIFY(r.replay().recording);
        QVERIFY(r.manager.recorder().isRecording());
        const qint64 start = r.replay().recordingStartMs;
        QCOMPARE(start, r.module.replayClockMs());
        QCOMPARE(r.rig.call(QStringLiteral("ReplayStartRecording")).message, QStringLiteral("Already recording."));

        r.recordSlots(10);
        result = r.rig.call(QStringLiteral("ReplayStopRecording"));
        QVERIFY2(result.ok, qPrintable(result.message));
        QVERIFY(!r.replay().recording);
        QVERIFY(!r.manager.recorder().isRecording());

        // The span is handed on at once, and the index reads the pictures back.
        qint64 first = 0, last = 0;
        r.manager.reader().timeRange(&first, &last);
        QVERIFY(first >= start);
        QVERIFY(last > first);
        QCOMPARE(r.replay().sessionStartMs, first);
        QVERIFY(r.replay().recordedEndMs >= last);
        const FrameRef ref = r.manager.reader().findFrame(1, last);
        const QImage lastPicture = r.manager.reader().readFrame(1, ref);
        QVERIFY(showsColour(lastPicture, patternColour(9)));
        QCOMPARE(r.filesIn(r.folder(), QStringLiteral("stream-*.mjpg")).size(), 1);

        QFile log(r.manager.logPath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        QVERIFY2(text.contains(QStringLiteral("StartRecording: 1 cameras, 720x480")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("StopRecording Camera1: Frames 10")));
    }

    void refusals()
    {
        ManagerRig r;
        QString error;
        QVERIFY(!r.manager.startRecording(&error));
        QCOMPARE(error, QStringLiteral("There is no replay session folder."));
        QVERIFY(!r.manager.startRecording(nullptr));
        QVERIFY(r.manager.deleteAll(&error)); // no session: nothing to delete
        QCOMPARE(r.manager.remainingRecordSeconds(), 0);

        r.addSession();
        // An export needs events.
        QVERIFY(!r.manager.exportEvents({}, ReplayExportOptions(), &error));
        QCOMPARE(error, QStringLiteral("There are no events to export."));

        QVERIFY(r.manager.startRecording(&error));
        QVERIFY(!r.manager.deleteAll(&error));
        QCOMPARE(error, QStringLiteral("Stop the replay recording before Delete All."));
        r.manager.stopRecording();
    }

    // Delete all removes the segments and their indexes, keeps the folders, logs and session
    // file, and empties the index.
    void deleteAllRemovesOnlyRecordings()
    {
        ManagerRig r;
        r.addSession();
        QVERIFY(r.manager.startRecording(nullptr));
        r.recordSlots(5);
        r.manager.stopRecording();
        QVERIFY(!r.manager.reader().files().isEmpty());
        QFile stray(r.folder() + QStringLiteral("/data/stream-stray.vidx"));
        QVERIFY(stray.open(QIODevice::WriteOnly));
        stray.close();

        const FunctionResult result = r.rig.call(QStringLiteral("SetReplayProperty"), {}, QStringLiteral("DeleteAll,"));
        QVERIFY2(result.ok, qPrintable(result.message));
        QVERIFY(r.filesIn(r.folder(), QStringLiteral("stream-*")).isEmpty());
        QVERIFY(r.filesIn(r.folder() + QStringLiteral("/data"), QStringLiteral("stream-*")).isEmpty());
        QVERIFY(QFile::exists(r.manager.logPath()));
        QVERIFY(QFile::exists(r.folder() + QStringLiteral("/replay-events.xml")));
        QVERIFY(r.manager.reader().files().isEmpty());
        QCOMPARE(r.manager.sessionBytes(), 0);
        qint64 first = -1, last = -1;
        r.manager.reader().timeRange(&first, &last);
        QCOMPARE(first, 0);
        QCOMPARE(last, 0);
    }

    // Every removal that fails is counted and the rest still go; other files stay.
    void deleteRecordingFilesCountsWhatStays()
    {
        QTemporaryDir dir;
        const QDir session(dir.path());
        session.mkpath(QStringLiteral("data"));
        // An index whose media path names a folder: that path cannot be removed as a file.
        const QString stuck = session.filePath(QStringLiteral("stream-20260101-000000-1.mjpg"));
        session.mkpath(stuck);
        QFile index(session.filePath(QStringLiteral("data/stream-20260101-000000-1.mjpg.vidx")));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write(indexHeader("VRVI", 160, 90, 50000, stuck));
        index.close();
        for (const QString &name : {QStringLiteral("stream-a.mjpg"), QStringLiteral("stream-a.wav"),
                                    QStringLiteral("data/stream-a.wav.aidx"), QStringLiteral("other.mjpg"),
                                    QStringLiteral("replay-events.xml")}) {
            QFile file(session.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QString error;
        QVERIFY(!deleteRecordingFiles(dir.path(), &error));
        QCOMPARE(error, QStringLiteral("1 recording file(s) could not be deleted."));
        QCOMPARE(session.entryList(QDir::Files, QDir::Name),
                 (QStringList{QStringLiteral("other.mjpg"), QStringLiteral("replay-events.xml")}));
        QVERIFY(QDir(session.filePath(QStringLiteral("data"))).entryList(QDir::Files).isEmpty());
        QVERIFY(deleteRecordingFiles(QString(), &error));
    }

    // A full disk stops the recording: the engine hears it with the recorder's text, and so does
    // the operator; with auto delete the oldest recording goes first and the operator is told.
    void diskWatchReportsThroughTheManager()
    {
        ManagerRig r;
        r.addSession();
        FixedFreeSpace free;
        free.bytes = 1000;
        r.manager.setFreeSpaceProbe(&free);
        QSignalSpy messages(&r.manager, &ReplayManager::message);

        QVERIFY(r.rig.call(QStringLiteral("SetReplayProperty"), {}, QStringLiteral("AutoDelete,False")).ok);
        QVERIFY(r.manager.startRecording(nullptr));
        r.recordSlots(3);
        r.manager.recorder().checkDiskSpace();
        QVERIFY(!r.manager.recorder().isRecording());
        QVERIFY(!r.replay().recording);
        const QString stopped = QCoreApplication::translate("kelm::replay::ReplayRecorder",
                                                            "디스크 공간이 부족해 리플레이 녹화를 멈췄습니다.");
        QCOMPARE(r.replay().statusMessage, stopped);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), stopped);
        qint64 first = 0, last = 0;
        r.manager.reader().timeRange(&first, &last);
        QVERIFY(last > 0); // the index was refreshed when the recording stopped

        // An older recording start is deleted, and the operator told so.
        QVERIFY(r.rig.call(QStringLiteral("SetReplayProperty"), {}, QStringLiteral("AutoDelete,True")).ok);
        r.rig.clock->advanceMs(2000); // a recording start of its own, a later second
        QVERIFY(r.manager.startRecording(nullptr));
        r.recordSlots(3);
        QTRY_VERIFY_WITH_TIMEOUT(!r.filesIn(r.folder() + QStringLiteral("/data"), QStringLiteral("*.vidx")).isEmpty(),
                                 10000);
        r.manager.recorder().checkDiskSpace();
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages.at(1).at(0).toString(),
                 QCoreApplication::translate("kelm::replay::ReplayManager",
                                             "디스크 공간이 부족해 가장 오래된 리플레이 녹화를 지웠습니다."));
        QCOMPARE(r.filesIn(r.folder(), QStringLiteral("stream-*.mjpg")).size(), 1);
        r.manager.reader().timeRange(&first, &last);
        // The first recording is gone from the index; the second one is still being written.
        for (const QString &file : r.manager.reader().files())
            QVERIFY2(QFile::exists(file), qPrintable(file));
        QTRY_VERIFY_WITH_TIMEOUT((r.manager.reader().rescan(), r.manager.reader().timeRange(&first, &last), first > 0),
                                 10000);
        QVERIFY(first >= r.replay().recordingStartMs);
        r.manager.stopRecording();
    }

    void remainingTimeFollowsTheRate()
    {
        ManagerRig r;
        r.addSession();
        QVERIFY(r.rig.call(QStringLiteral("SetReplayProperty"), {}, QStringLiteral("Camera2,1")).ok);
        FixedFreeSpace free;
        free.bytes = qint64(43) * 1000000 / 8 * 2 * 100; // 100 s for two cameras at 43 Mbit/s
        r.manager.setFreeSpaceProbe(&free);
        QCOMPARE(r.manager.remainingRecordSeconds(), 100);
        free.bytes = -1;
        QCOMPARE(r.manager.remainingRecordSeconds(), 0);

        // A folder that does not exist yet is measured on its nearest existing parent.
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("a/b/c"));
        const qint64 seconds = recordSecondsForRate(missing, 1, 8);
        const qint64 expected = QStorageInfo(dir.path()).bytesAvailable() / 1000000;
        QVERIFY2(qAbs(seconds - expected) <= 1000, qPrintable(QStringLiteral("%1 %2").arg(seconds).arg(expected)));
        QVERIFY(seconds > 0);
        QCOMPARE(recordSecondsForRate(QString(), 1, 8), 0);
        QCOMPARE(recordSecondsForRate(missing, 0, 8), 0);
    }

    // Removing the replay input ends the session: the recording stops and the index empties;
    // the same folder again opens no new log.
    void sessionFollowsTheReplayInput()
    {
        ManagerRig r;
        r.addSession();
        const QString log = r.manager.logPath();
        Q_EMIT r.rig.engine->moduleChanged({replay::change::module, replay::change::changed});
        QCOMPARE(r.manager.logPath(), log);
        QVERIFY(r.manager.startRecording(nullptr));
        r.recordSlots(3);
        emit r.rig.engine->inputsChanged();
        QVERIFY(r.manager.recorder().isRecording());

        const FunctionResult removed = r.rig.call(QStringLiteral("RemoveInput"), QStringLiteral("2"));
        QVERIFY2(removed.ok, qPrintable(removed.message));
        QVERIFY(!r.replay().hasInput);
        QVERIFY(!r.manager.recorder().isRecording());
        QVERIFY(r.manager.sessionFolder().isEmpty());
        QVERIFY(r.manager.logPath().isEmpty());
        QVERIFY(r.manager.reader().files().isEmpty());
        QString error;
        QVERIFY(!r.manager.startRecording(&error));
        QCOMPARE(error, QStringLiteral("There is no replay session folder."));
    }
};

VASK_TEST_CLASS(ReplayManagerTest)
#include "tst_replaymanager.moc"
