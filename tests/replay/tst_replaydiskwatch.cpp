/*
 * Checks how replay recording reacts when a disk fills up, from the threshold to the recorder's
 * answer. Free space comes from a fake probe handed to the recorder, so a test lowers a number and
 * calls checkDiskSpace instead of filling a volume. Earlier recordings are written with the real
 * segment writers and counted by their start time to see what was deleted. Below the threshold the
 * recorder deletes old recordings or stops, depending on the session's autoDelete; with nothing
 * old left, it stops once space is below half the threshold.
 */
#include "common/testmain.h"
#include "replay/replaydiskwatch.h"
#include "replay/replayreader.h"
#include "replay/replayrecorder.h"
#include "replayrig.h"

#include <QDir>
#include <QHash>
#include <QSignalSpy>
#include <QTest>

using namespace kelm;
using namespace kelm::replay;
using namespace replaytest;

namespace {

constexpr qint64 kGiB = 1073741824;

// Free space by folder; folders it does not name report `otherwise`.
class FakeFreeSpace final : public FreeSpaceProbe
{
public:
    // Plenty for the thresholds used here, so a test starts with room and lowers only what it
    // needs.
    qint64 otherwise = 100 * kGiB;
    QHash<QString, qint64> byFolder;

    qint64 availableBytes(const QString &folder) const override { return byFolder.value(folder, otherwise); }
};

// An earlier recording start of cameras 1 and 2 with master sound, as earlier runs leave it.
void writeOldRecording(const QString &session, qint64 startMs)
{
    // Each camera leaves a picture file and its index, and the sound below leaves a pair too: 2 x
    // 2 + 2 = 6 files, the number the tests expect.
    for (int camera : {1, 2}) {
        const QString base = segmentBaseName(startMs, camera);
        VideoSegmentWriter writer;
        // Pictures go into the session folder and their index into its data folder, so a deletion
        // has to reach both.
        QVERIFY(openVideoSegment(writer, QDir(session).filePath(base + QStringLiteral(".mjpg")),
                                 QDir(sessionDataFolder(session)).filePath(base + QStringLiteral(".mjpg.vidx")),
                                 QSize(16, 16), 50, nullptr));
        QVERIFY(appendVideoFrame(writer, startMs, QByteArray(100, 'x')));
    }
    // The master sound takes number 9 where a camera's number would stand.
    const QString base = segmentBaseName(startMs, 9);
    AudioSegmentWriter sound;
    QVERIFY(openAudioSegment(sound, QDir(session).filePath(base + QStringLiteral(".wav")),
                             QDir(sessionDataFolder(session)).filePath(base + QStringLiteral(".wav.aidx")), 2, nullptr));
    const std::vector<float> block(960, 0.0f);
    appendAudioFrames(sound, block.data(), 480, double(startMs));
}

int filesOf(const QString &session, qint64 startMs)
{
    // Without its last character, the camera's digit, the name is a prefix shared by the cameras
    // and the master sound of one start.
    const QString prefix = segmentBaseName(startMs, 1).chopped(1);
    int count = 0;
    for (const QString &folder : {session, sessionDataFolder(session)})
        count += int(QDir(folder).entryList({prefix + QLatin1Char('*')}, QDir::Files).size());
    return count;
}

} // namespace

class ReplayDiskWatchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void thresholds_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<qint64>("threshold");
        // The threshold is 60 seconds of recording, 30000000 x 60 = 1800000000, but at least 1
        // GiB: 5000000 x 60 is only 300000000, so the floor applies.
        QTest::addRow("fast recording") << 30000000.0 << qint64(1800000000);
        QTest::addRow("the 1 GiB floor") << 5000000.0 << kGiB;
        QTest::addRow("no rate yet") << 0.0 << kGiB;
    }
    void thresholds()
    {
        QFETCH(double, rate);
        QTEST(diskSpaceThreshold(rate), "threshold");
    }

    void lowSpaceOnAnyVolume()
    {
        FakeFreeSpace probe;
        probe.byFolder[QStringLiteral("/a")] = 2 * kGiB;
        probe.byFolder[QStringLiteral("/b")] = kGiB - 1;
        probe.byFolder[QStringLiteral("/unreadable")] = -1;
        QVERIFY(!diskSpaceLow(probe, {QStringLiteral("/a")}, kGiB));
        QVERIFY(diskSpaceLow(probe, {QStringLiteral("/a"), QStringLiteral("/b")}, kGiB));
        // A negative answer means the space could not be read. It must not count as low, or such a
        // folder would stop a recording.
        QVERIFY(!diskSpaceLow(probe, {QStringLiteral("/unreadable")}, kGiB));
        // Storage folders may not exist yet when they are asked about; the real probe must still
        // find their volume's space.
        QVERIFY(StorageFreeSpace().availableBytes(QDir::tempPath() + QStringLiteral("/not/there/yet")) > 0);
    }

    // With automatic deletion each low check deletes the oldest start second, never what is being
    // written; once only that is left and the volume keeps filling, recording stops.
    void autoDeletionDeletesTheOldestFirst()
    {
        RecorderRig rig;
        FakeFreeSpace probe;
        rig.recorder.setFreeSpaceProbe(&probe);
        rig.replay().session.autoDelete = true;
        // Two cameras on the same input give the current start its own six files or more.
        rig.replay().session.cameras[1] = rig.replay().session.cameras[0];
        const qint64 oldest = rig.clockMs - 3600000;
        const qint64 older = oldest + 60000;
        writeOldRecording(rig.sessionFolder(), oldest);
        writeOldRecording(rig.sessionFolder(), older);
        QCOMPARE(filesOf(rig.sessionFolder(), oldest), 6);
        QVERIFY(rig.recorder.start(rig.logPath(), nullptr));
        // The clock stands still in this test, so clockMs keeps naming the recording in progress.
        const int current = filesOf(rig.sessionFolder(), rig.clockMs); // pictures and sound being written
        QVERIFY(current >= 6);
        QSignalSpy deleted(&rig.recorder, &ReplayRecorder::segmentsDeleted);
        QSignalSpy failed(&rig.recorder, &ReplayRecorder::failed);

        rig.recorder.checkDiskSpace(); // plenty of room
        QCOMPARE(deleted.size(), 0);
        // 700 MiB is below the 1 GiB floor but above half of it, 512 MiB: the range in which old
        // recordings are deleted and recording goes on.
        probe.otherwise = 700 * 1024 * 1024;
        rig.recorder.checkDiskSpace();
        QCOMPARE(deleted.size(), 1);
        QCOMPARE(filesOf(rig.sessionFolder(), oldest), 0);
        QCOMPARE(filesOf(rig.sessionFolder(), older), 6);
        // The reading is unchanged, and one check removes one start, so the second old recording
        // goes only now.
        rig.recorder.checkDiskSpace();
        QCOMPARE(filesOf(rig.sessionFolder(), older), 0);
        QCOMPARE(filesOf(rig.sessionFolder(), rig.clockMs), current);
        rig.recorder.checkDiskSpace(); // nothing left to delete, still above half the threshold
        // Three low checks have given three signals, although the last one had no old files to
        // delete.
        QCOMPARE(deleted.size(), 3);
        QVERIFY(rig.recorder.isRecording());
        QVERIFY(rig.log().contains(QStringLiteral("Disk space low: deleting the oldest recordings")));

        // 100 MiB is below half the threshold, and nothing old is left to make room.
        probe.otherwise = 100 * 1024 * 1024;
        rig.recorder.checkDiskSpace();
        QVERIFY(!rig.recorder.isRecording());
        QCOMPARE(failed.size(), 1);
        // Stopping keeps the files of the recording that was in progress.
        QCOMPARE(filesOf(rig.sessionFolder(), rig.clockMs), current);
    }

    void withoutAutoDeletionRecordingStops()
    {
        RecorderRig rig;
        FakeFreeSpace probe;
        rig.recorder.setFreeSpaceProbe(&probe);
        // The second camera gets a storage folder of its own, set before the start so that the
        // recorder writes there.
        rig.replay().session.storage[1] = rig.dir.filePath(QStringLiteral("disk2"));
        rig.replay().session.cameras[1] = rig.replay().session.cameras[0];
        const qint64 oldest = rig.clockMs - 3600000;
        writeOldRecording(rig.sessionFolder(), oldest);
        QVERIFY(rig.recorder.start(rig.logPath(), nullptr));
        QSignalSpy failed(&rig.recorder, &ReplayRecorder::failed);
        // Only the second camera's volume is low.
        probe.byFolder[cameraStorageFolder(rig.sessionFolder(), rig.dir.filePath(QStringLiteral("disk2")))] = 5;
        // One volume with 5 bytes left is enough to stop the whole recording, although the session
        // folder still reports 100 GiB.
        rig.recorder.checkDiskSpace();
        QVERIFY(!rig.recorder.isRecording());
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("디스크 공간이 부족해 리플레이 녹화를 멈췄습니다."));
        QVERIFY(rig.log().contains(QStringLiteral("Disk space low: recording stopped")));
        // The old recording shares the session but must survive, because deletion was not asked
        // for.
        QCOMPARE(filesOf(rig.sessionFolder(), oldest), 6);
    }
};

VASK_TEST_CLASS(ReplayDiskWatchTest)
#include "tst_replaydiskwatch.moc"
