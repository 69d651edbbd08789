/*
 * Checks how the recording settings become a file name, a log path, a part length in frames and a
 * writer configuration. The tests are independent of each other and no recording is made; just the
 * numbering test touches the disk, with empty files in a temporary folder. Two inputs come from
 * outside the settings: the system locale, which shapes the date in the name, and an environment
 * value that can replace the part length.
 */
#include "common/testmain.h"
#include "splitseconds.h"

#include "core/settings.h"
#include "media/outputs/recordingfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm::media;

using recordertest::SplitSeconds;

class Mp4RecordingFilesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fileNameOfAStartTime_data()
    {
        // Blanks around the stem are removed first; if nothing is left, "capture" takes its place.
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("expected");
        QTest::addRow("stem") << "  show " << "show";
        QTest::addRow("empty") << "" << "capture";
        QTest::addRow("blank") << "   " << "capture";
    }
    void fileNameOfAStartTime()
    {
        QFETCH(QString, stem);
        QFETCH(QString, expected);
        kelm::Settings settings;
        settings.recordingStem = stem;
        const QDateTime start(QDate(2026, 3, 7), QTime(14, 5, 9));
        // Month name and AM/PM text depend on the locale, so the expected text is built with the
        // same one. With AP in the format, hh counts to 12: 14:05:09 becomes 02-05-09.
        const QString when = QLocale::system().toString(start, QStringLiteral("dd MMMM yyyy - hh-mm-ss AP"));
        QCOMPARE(recordingFileName(settings, start), QStringLiteral("%1 - %2.mp4").arg(expected, when));
        QVERIFY(when.startsWith("07 "));
    }

    // An existing file is never overwritten: " (2)", then " (3)"; the log keeps the ".mp4".
    void existingFilesGetANumberAndALog()
    {
        QTemporaryDir dir;
        const QString name = "capture - x.mp4";
        QCOMPARE(uniqueRecordingPath(dir.path(), name), dir.filePath(name));
        // Opening creates an empty file, and the temporary object closes it at the end of the
        // statement. That the name exists is enough for the next call to choose a number.
        QFile(dir.filePath(name)).open(QIODevice::WriteOnly);
        QCOMPARE(uniqueRecordingPath(dir.path(), name), dir.filePath("capture - x (2).mp4"));
        QFile(dir.filePath("capture - x (2).mp4")).open(QIODevice::WriteOnly);
        const QString third = uniqueRecordingPath(dir.path(), name);
        QCOMPARE(third, dir.filePath("capture - x (3).mp4"));
        QCOMPARE(recordingLogPath(dir.path(), third), dir.filePath("logs/capture - x (3).mp4.log"));
        // The logs folder was not in the fresh temporary folder; it has to exist once the log path
        // has been asked for.
        QVERIFY(QFileInfo(dir.filePath("logs")).isDir());
    }

    void partLengths_data()
    {
        // Frames are seconds times rate: 10 x 60 x 59.94 = 35964. A valid environment value counts
        // in seconds and wins over the minutes: 30 x 59.94 = 1798.2 gives 1798. It also splits
        // when the setting is 0, and a result of 0 means no split.
        QTest::addColumn<int>("minutes");
        QTest::addColumn<double>("fps");
        QTest::addColumn<QByteArray>("environment");
        QTest::addColumn<qint64>("frames");
        QTest::addRow("no split") << 0 << 59.94 << QByteArray() << qint64(0);
        QTest::addRow("10 min at 59.94") << 10 << 59.94 << QByteArray() << qint64(35964);
        QTest::addRow("30 s from the environment") << 10 << 59.94 << QByteArray("30") << qint64(1798);
        QTest::addRow("environment without a setting") << 0 << 25.0 << QByteArray("5") << qint64(125);
        // Values that are not positive numbers leave the setting in force: 1 x 60 x 25 = 1500.
        QTest::addRow("zero ignored") << 1 << 25.0 << QByteArray("0") << qint64(1500);
        QTest::addRow("negative ignored") << 1 << 25.0 << QByteArray("-4") << qint64(1500);
        QTest::addRow("not a number ignored") << 1 << 25.0 << QByteArray("abc") << qint64(1500);
    }
    void partLengths()
    {
        QFETCH(int, minutes);
        QFETCH(double, fps);
        QFETCH(QByteArray, environment);
        QFETCH(qint64, frames);
        // Has to exist before recordingPartFrames() is called and stay alive until it returns.
        const SplitSeconds split(environment);
        kelm::Settings settings;
        settings.recordingNewFileEvery = minutes;
        QCOMPARE(recordingPartFrames(settings, fps), frames);
    }

    void writerRates_data()
    {
        // Rates close to a multiple of 1000/1001 get that exact fraction, others are given in
        // thousandths. 59.945 is about 0.005 away from 60000/1001 and still counts as near; 59.95
        // is about 0.01 away and becomes 59950/1000.
        QTest::addColumn<double>("fps");
        QTest::addColumn<uint>("num");
        QTest::addColumn<uint>("den");
        QTest::addRow("29.97") << 29.97 << 30000u << 1001u;
        QTest::addRow("23.976") << 23.976 << 24000u << 1001u;
        QTest::addRow("119.88") << 119.88 << 120000u << 1001u;
        QTest::addRow("25") << 25.0 << 25000u << 1000u;
        QTest::addRow("59.945 near 59.94") << 59.945 << 60000u << 1001u;
        QTest::addRow("59.95") << 59.95 << 59950u << 1000u;
    }
    void writerRates()
    {
        QFETCH(double, fps);
        QFETCH(uint, num);
        QFETCH(uint, den);
        const FrameRateFraction rate = writerFrameRate(fps);
        QCOMPARE(rate.num, num);
        QCOMPARE(rate.den, den);
    }

    void writerSettingsFollowTheRecordingSettings()
    {
        kelm::Settings settings;
        settings.displayOutputSize = QSize(1280, 720);
        settings.recordingBitrateMbps = 12;
        settings.recordingAudioKbps = 160;
        settings.recordingFaultTolerant = true;
        settings.recordingProfile = "HEVCMain";
        // Units change on the way: 12 Mbps become 12000000 bit/s and 50.0 fps become 50000/1000.
        // Fault tolerance turns into a fragmented file. Hardware encoding is expected although
        // nothing here asks for it.
        const MfMp4Writer::Config c = recordingWriterConfig(settings, "/r/a.mp4", 50.0);
        QCOMPARE(c.path, QString("/r/a.mp4"));
        QCOMPARE(c.width, 1280u);
        QCOMPARE(c.height, 720u);
        QCOMPARE(c.frameRateNum, 50000u);
        QCOMPARE(c.frameRateDen, 1000u);
        QCOMPARE(c.bitRate, 12000000u);
        QCOMPARE(c.audioKbps, 160);
        QVERIFY(c.fragmented);
        QVERIFY(c.hardwareTransforms);
        QCOMPARE(c.profile, QString("HEVCMain"));
    }
};

VASK_TEST_CLASS(Mp4RecordingFilesTest)
#include "tst_mp4recordingfiles.moc"
