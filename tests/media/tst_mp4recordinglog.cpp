/*
 * Pins the exact text of the log kept beside a recording: the number formats, the header written
 * when a part starts, the closing block with its statistics, and the file writing itself. The line
 * builders turn a filled structure into a list of strings without touching the disk;
 * writeRecordingLog() then adds the time to each line. Whole lists are compared where the order of
 * lines matters. The locale enters through recordingLogTime() alone, so the expected stamps are
 * made with it or with the same locale.
 */
#include "common/testmain.h"

#include "media/outputs/recordinglog.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm::media;

namespace {

// A complete header of a second part, which the tests below change field by field. The two sound
// rates differ on purpose, 576 in use against 1000 asked, to bring out the remark about the
// request.
RecordingLogHeader writerHeader()
{
    RecordingLogHeader h;
    h.version = "1.2.3";
    h.outputSize = QSize(1920, 1080);
    h.framesPerSecond = 59.94;
    h.profile = "hevcmain";
    h.audioRoute = "Master";
    h.audioOffsetMs = -40;
    h.newFileEveryMinutes = 10;
    h.part = 2;
    h.partFrames = 35964;
    h.faultTolerant = true;
    h.bitrateMbps = 8;
    h.hasWriter = true;
    h.encoderName = "libx265";
    h.audioKbpsInUse = 576;
    h.audioKbpsSetting = 1000;
    return h;
}

} // namespace

class Mp4RecordingLogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textsOfNumbers()
    {
        // Rates have at most two decimals and no trailing zeros: 23.976 is rounded to 23.98 and
        // 60.0 is written as 60.
        QCOMPARE(recordingRateText(59.94), QString("59.94"));
        QCOMPARE(recordingRateText(60.0), QString("60"));
        QCOMPARE(recordingRateText(23.976), QString("23.98"));
        QCOMPARE(recordingRateText(29.9), QString("29.9"));
        QCOMPARE(recordingDurationText(83000), QString("00:01:23"));
        // Hours grow past two digits and do not wrap into days; a negative duration is shown as
        // zero.
        QCOMPARE(recordingDurationText(100LL * 3600000), QString("100:00:00"));
        QCOMPARE(recordingDurationText(-5000), QString("00:00:00"));
        // Part seconds are cut off, not rounded: 83999 ms stay 00:01:23. An empty note leaves no
        // blank at the end of the line.
        QCOMPARE(recordingNoteLine(83999, ""), QString("Duration: 00:01:23"));
        QCOMPARE(recordingNoteLine(83999, "goal"), QString("Duration: 00:01:23 goal"));
        const QDateTime when(QDate(2026, 3, 7), QTime(14, 5, 9));
        QCOMPARE(recordingLogTime(when), QLocale::system().toString(when, "yyyy-MM-dd AP h:mm:ss"));
    }

    void headerOfAWriterPart()
    {
        const QStringList lines = recordingHeaderLines(writerHeader());
        const QStringList expected{
            "Version: VASK 1.2.3", "Size: 1920x1080", "System: 59.94p", "Codec: HEVC (MP4, hevcmain)",
            "Format: RGBX8888 (Program readback)", "AudioDevice: Master",
            "AudioFormat: 48000 Hz 32 Bit Float 2 Channels", "AudioDelay: -40", "RestartInterval: 10",
            "Part: 2 (every 35964 frames)", "FaultTolerant: True (fragmented MP4)", "Buffers: 10", "BitRate: 8 Mbps",
            "Encoder: libx265", "AudioBitRate: 576 Kbps (requested 1000; the AAC encoder takes 96 to 576)",
            "StartRecording"};
        // Compared as a whole list, so an added, missing or moved line fails as well as a changed
        // one.
        QCOMPARE(lines, expected);
    }

    // Without a writer: no encoder line, H264 codec, the asked rate; no part line without a split.
    void headerWithoutAWriter()
    {
        RecordingLogHeader h = writerHeader();
        h.hasWriter = false;
        h.part = 1;
        h.partFrames = 0;
        h.audioRoute.clear();
        h.note = "No hardware H.264 encoder; using libx264";
        const QStringList lines = recordingHeaderLines(h);
        // The profile is still hevcmain here, so without a writer the profile text does not decide
        // the codec name.
        QVERIFY(lines.contains("Codec: H264 (MP4, hevcmain)"));
        QVERIFY(lines.contains("AudioDevice: None (silent track)"));
        QVERIFY(lines.contains("FaultTolerant: False"));
        // Without a writer there is no rate in use to compare with, so the remark about the
        // request is gone.
        QVERIFY(lines.contains("AudioBitRate: 1000 Kbps"));
        QVERIFY(lines.contains("Note: No hardware H.264 encoder; using libx264"));
        // contains() matches whole lines only, so the absence of a line has to be checked by its
        // beginning, one line after another.
        for (const QString &line : lines)
            QVERIFY2(!line.startsWith("Encoder:") && !line.startsWith("Part:"), qPrintable(line));
        // The part line depends on the frame count and not on the part number: part 1 gets it too
        // once a split is set.
        h.partFrames = 1798;
        QVERIFY(recordingHeaderLines(h).contains("Part: 1 (every 1798 frames)"));
    }

    void closingBlock()
    {
        // The figures fit each other: 83 s at 59.94 fps are about 4975 frames, and 83 x 48000 =
        // 3984000 samples. The drop and error counters run from 1 to 7 without a repeat, so two
        // swapped fields show up in the text.
        RecordingLogClose c;
        c.path = "/r/a.mp4";
        c.durationMs = 83000;
        c.framesWritten = 4975;
        c.skippedByRender = 1;
        c.skippedByTiming = 2;
        c.droppedFrames = 3;
        c.audioSamples = 3984000;
        c.droppedSamples = 480;
        c.audioOffsetMs = 20;
        c.lastError = "Write: No space left on device";
        AudioEngineStatus audio;
        audio.running = true;
        audio.mixingErrors = 4;
        audio.framesMixed = 100;
        audio.masterFramesWritten = 90;
        audio.masterFramesDropped = 5;
        audio.masterBufferMs = 20;
        // For an input, underruns appear as the Read drops and dropped as the Write drops.
        kelm::audio::InputAudioStats mic;
        mic.name = "Mic";
        mic.written = 70;
        mic.underruns = 6;
        mic.dropped = 7;
        mic.latencyMs = 30;
        const QStringList lines = recordingCloseLines(c, audio, {mic});
        // DroppedFrames is the sum of the three causes below it: 1 + 2 + 3 = 6. No encoder and no
        // output device are named, which gives "(unknown)" and "(none)".
        const QStringList expected{
            "StopRecording", "File: /r/a.mp4", "Encoder: (unknown)", "Duration: 00:01:23", "Frames: 4975",
            "DroppedFrames: 6", "  DueToRenderReadback: 1", "  DueToRenderTiming: 2", "  DueToEncoderQueue: 3",
            "AudioSamples: 3984000", "DroppedSamples: 480", "AudioOffset: 20", "Error: Write: No space left on device",
            "AudioEngine", "  Running: True", "  SampleRate: 48000hz 32 Bit Float", "  MixingErrors: 4", "    Streams",
            "      Mixer", "        Samples: 100", "        Dropped: Read 0 Write 0", "        Latency: 0 ms",
            "      Output (none)", "        Samples: 90", "        Dropped: Read 0 Write 5", "        Latency: 20 ms",
            "      Mic", "        Samples: 70", "        Dropped: Read 6 Write 7", "        Latency: 30 ms"};
        QCOMPARE(lines, expected);
    }

    // A header starts the file anew, later blocks are appended, every line carries the time.
    void fileWrites()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.mp4.log");
        const QDateTime when(QDate(2026, 3, 7), QTime(14, 5, 9));
        const QString stamp = recordingLogTime(when);
        // The last argument chooses between starting anew and appending; "old" must be gone after
        // the second call.
        QVERIFY(writeRecordingLog(path, when, {"old"}, true));
        QVERIFY(writeRecordingLog(path, when, {"one", "two"}, true));
        QVERIFY(writeRecordingLog(path, when, {"three"}, false));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        // A single arg() replaces all three %1, since they carry the same number.
        QCOMPARE(QString::fromUtf8(file.readAll()),
                 QString("%1, one\n%1, two\n%1, three\n").arg(stamp));
        // A missing folder is reported as false and is not created.
        QVERIFY(!writeRecordingLog(dir.filePath("missing/x.log"), when, {"x"}, true));
    }
};

VASK_TEST_CLASS(Mp4RecordingLogTest)
#include "tst_mp4recordinglog.moc"
