// Replay export: the plan of files, names and rates; AVI files checked by ffprobe and ffmpeg;
// MP4 files through a recording encoder that keeps what the exporter hands it; hostile event
// names; cancelling by destruction; the manager's export half.
#include "common/testmain.h"
#include "replay/replayexportencoder.h"
#include "replay/replayexporter.h"
#include "replay/replayexportplan.h"
#include "replay/replaymanager.h"
#include "replay/replaystore.h"
#include "recordedsession.h"
#include "replayprobe.h"
#include "replayrig.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cmath>
#include <mutex>

using namespace kelm;
using namespace kelm::replay;
using namespace replaytest;

namespace {

// The cameras value is a bit mask: bit 0 is camera 1, bit 4 is camera 5. Zero names no camera and
// is exported as camera 1.
ReplayEvent exportEvent(int id, qint64 inMs, qint64 outMs, quint32 cameras = 0)
{
    ReplayEvent e;
    e.id = id;
    e.inMs = inMs;
    e.outMs = outMs;
    e.cameras = cameras;
    return e;
}

// What came of one export. A job refused at the start and one that failed later both give ok =
// false and a message.
struct ExportRun
{
    bool ok = false;
    QString message;
    QStringList files;
};

// Runs the job to its end on the exporter's thread.
ExportRun runExport(const ExportJob &job)
{
    ReplayExporter exporter;
    // Connected before the start, so that even a very short export cannot finish unnoticed.
    QSignalSpy finished(&exporter, &ReplayExporter::finished);
    ExportRun run;
    QString error;
    if (!exporter.start(job, &error)) {
        run.message = error;
        return run;
    }
    // Waiting runs the event loop, which delivers the signal from the exporter's thread; the limit
    // is 60 s.
    if (!finished.wait(60000)) {
        run.message = QStringLiteral("the export did not finish");
        return run;
    }
    // The signal carries the result, the message and the written files, in this order.
    run.ok = finished.at(0).at(0).toBool();
    run.message = finished.at(0).at(1).toString();
    run.files = finished.at(0).at(2).toStringList();
    return run;
}

// Keeps what the exporter writes; can refuse to open and can hold pictures back.
class RecordingEncoder : public ExportEncoder
{
public:
    // Shared between the encoder, which works on the export thread, and the test. It is held by
    // shared pointer so that it can still be read after the exporter has destroyed the encoder.
    // The mutex guards the plain fields during writing.
    struct Log
    {
        std::mutex mutex;
        ExportEncoderSettings settings;
        QList<QImage> pictures;
        QList<qint64> pictureIndexes;
        qint64 soundFrames = 0;
        qint64 nextSoundFrame = 0;
        bool soundInOrder = true;
        float firstLeft = 0.0f;
        float firstRight = 0.0f;
        bool finished = false;
        QString openError;
        // Atomic because the test switches it while the export runs.
        std::atomic_bool hold{false};
        // Counts pictures turned away, which tells a test that the export has reached its encoder
        // and is waiting there.
        std::atomic_int refused{0};
    };
    explicit RecordingEncoder(std::shared_ptr<Log> log) : m_log(std::move(log)) {}
    bool open(const ExportEncoderSettings &settings, QString *error) override
    {
        std::lock_guard lock(m_log->mutex);
        // Kept even when opening is refused just below.
        m_log->settings = settings;
        if (!m_log->openError.isEmpty()) {
            *error = m_log->openError;
            return false;
        }
        return true;
    }
    bool writeVideo(const QImage &picture, qint64 frameIndex) override
    {
        // Returning false does not end the export: the exporter offers pictures again later, as
        // the manager test shows when it releases the hold and still receives all 50. Checked
        // before the lock, so a held picture leaves the log untouched.
        if (m_log->hold.load()) {
            ++m_log->refused;
            return false;
        }
        std::lock_guard lock(m_log->mutex);
        m_log->pictures << picture;
        m_log->pictureIndexes << frameIndex;
        return true;
    }
    // The samples are interleaved stereo floats, 8 bytes a frame, so a block of 8000 bytes holds
    // 1000 frames.
    void writeAudio(const QByteArray &samples, qint64 firstFrame) override
    {
        std::lock_guard lock(m_log->mutex);
        const auto *f = reinterpret_cast<const float *>(samples.constData());
        // Taken from the beginning of the sound alone; the size check makes sure that one whole
        // frame is there to read.
        if (m_log->soundFrames == 0 && samples.size() >= 8) {
            m_log->firstLeft = f[0];
            m_log->firstRight = f[1];
        }
        // Each block must begin where the previous one ended. One gap or overlap turns this false
        // for good.
        m_log->soundInOrder = m_log->soundInOrder && firstFrame == m_log->nextSoundFrame;
        const qint64 frames = samples.size() / qint64(2 * sizeof(float));
        m_log->soundFrames += frames;
        m_log->nextSoundFrame = firstFrame + frames;
    }
    bool finish(QString *) override
    {
        std::lock_guard lock(m_log->mutex);
        m_log->finished = true;
        return true;
    }

private:
    std::shared_ptr<Log> m_log;
};

// Hands out a new encoder for each request, but all of them write to the same log, so the pictures
// of several files would run together in it.
class RecordingEncoders : public ExportEncoderFactory
{
public:
    std::shared_ptr<RecordingEncoder::Log> log = std::make_shared<RecordingEncoder::Log>();
    // Counts how often the exporter asks for preparation; one job is expected to ask once.
    std::atomic_int prepared{0};
    void prepare() override { ++prepared; }
    std::unique_ptr<ExportEncoder> create(QString *) override { return std::make_unique<RecordingEncoder>(log); }
};

struct ExportFixture
{
    QTemporaryDir dir;
    QString session = dir.filePath(QStringLiteral("session"));
    ExportJob job;

    ExportFixture()
    {
        // Recorded before the job is filled in, because an export reads its pictures and sound
        // from this folder.
        recordSession(session);
        job.sessionFolder = session;
        job.session.resolution = QSize(160, 90);
        job.session.frameRate = QStringLiteral("25p");
        job.quality = QStringLiteral("Avi");
        // One second long, so 25 pictures at 25p, and placed across the colour change at 1.0 s of
        // the recording.
        job.events = {exportEvent(7, kExportStart + 400, kExportStart + 1400)};
    }
    QString exportFolder() const { return QDir(session).filePath(QStringLiteral("export")); }
    // Every file below the temporary folder that is not part of the recording.
    QStringList filesOutsideRecording() const
    {
        QStringList found;
        // Hidden files and subfolders are searched as well, so a file written to the wrong place
        // within the temporary folder shows up.
        QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Recording files are known by their prefix alone, so no test may give an export a
            // name beginning with it.
            if (!QFileInfo(path).fileName().startsWith(QLatin1String("stream-")))
                found << path;
        }
        return found;
    }
};

} // namespace

class ReplayExporterTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rates_data()
    {
        QTest::addColumn<QString>("frameRate");
        QTest::addColumn<int>("numerator");
        QTest::addColumn<int>("denominator");
        // Kept as a fraction because 60000/1001 has no exact decimal value; 59.94 would drift over
        // a long export.
        QTest::addRow("59.94p") << "59.94p" << 60000 << 1001;
        QTest::addRow("29.97p") << "29.97p" << 30000 << 1001;
        QTest::addRow("50p") << "50p" << 50000 << 1000;
        QTest::addRow("25p") << "25p" << 25000 << 1000;
        // Interlaced names count fields. Two fields make a frame, so 50i is 25 frames a second.
        QTest::addRow("50i counts frames") << "50i" << 25000 << 1000;
        QTest::addRow("59.94i") << "59.94i" << 30000 << 1001;
    }
    void rates()
    {
        QFETCH(QString, frameRate);
        QFETCH(int, numerator);
        QFETCH(int, denominator);
        const ExportRate rate = exportRate(frameRate);
        QCOMPARE(rate.numerator, numerator);
        QCOMPARE(rate.denominator, denominator);
    }

    void bitRates_data()
    {
        QTest::addColumn<QString>("quality");
        QTest::addColumn<int>("kbps");
        // 1920 x 1080 is 2,073,600 pixels, and high quality gives 1 kbps for every 100 of them.
        // Medium is half of that and low a quarter.
        QTest::addRow("high") << "MP4High" << 20736;
        QTest::addRow("medium") << "MP4Medium" << 10368;
        QTest::addRow("low") << "MP4Low" << 5184;
    }
    void bitRates()
    {
        QFETCH(QString, quality);
        QFETCH(int, kbps);
        QCOMPARE(exportVideoKbps(QSize(1920, 1080), quality), kbps);
    }

    // Names from operators and API callers never carry a separator or control character, and
    // stay short enough for the file system with the id and a counter added.
    void hostileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("safe");
        QTest::addRow("parent") << "../x" << ".._x";
        QTest::addRow("slash") << "a/b" << "a_b";
        QTest::addRow("backslash") << "a\\b" << "a_b";
        QTest::addRow("absolute") << "/etc/passwd" << "_etc_passwd";
        // The newline is trimmed as white space and leaves an empty name. It must not turn into an
        // underscore, since an empty name is what brings in the default one.
        QTest::addRow("newline only") << "\n" << "";
        // The escape character at the end is not white space, so it is replaced instead of
        // trimmed.
        QTest::addRow("controls inside") << "a\tb\rc\x1b" << "a_b_c_";
        QTest::addRow("forbidden") << "a:b*c?d\"e<f>g|h" << "a_b_c_d_e_f_g_h";
        QTest::addRow("only forbidden") << "***" << "___";
        QTest::addRow("trimmed") << "  Goal  " << "Goal";
        // U+202E reverses the display of the text after it, which could make a name show a
        // different ending than it has.
        QTest::addRow("direction mark") << QString::fromUtf8("a\u202Eb") << "a_b";
    }
    void hostileNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, safe);
        QCOMPARE(exportBaseName(name), safe);
    }

    void longNamesAreCut()
    {
        const QString korean = exportBaseName(QString(300, QChar(0xACE8))); // 3 bytes each in UTF-8
        QVERIFY(korean.toUtf8().size() <= 200);
        // The limit is 200 bytes, not characters: 66 x 3 is 198, and one more would make 201.
        QCOMPARE(korean, QString(66, QChar(0xACE8)));
        // The emoji needs 4 bytes in UTF-8, and 198 + 4 exceeds 200. In a QString it is two code
        // units, so a cut between them would leave a broken half.
        const QString emoji = exportBaseName(QString::fromUtf8("a").repeated(198) + QString::fromUcs4(U"\U0001F600"));
        QCOMPARE(emoji, QString::fromUtf8("a").repeated(198)); // never half a character
    }

    void filesAndClips()
    {
        ExportJob job;
        job.idDigits = 4;
        job.events = {exportEvent(7, 100, 200, 0), exportEvent(12, 300, 500, (1u << 1) | (1u << 4))};
        // No valid time is needed here, since separate files are named by event id.
        QList<ExportFile> files = exportFiles(job, QDateTime());
        QCOMPARE(files.size(), 2);
        QCOMPARE(files.at(0).name, QStringLiteral("Event 0007"));
        QCOMPARE(files.at(0).clips.size(), 1);
        QCOMPARE(files.at(0).clips.at(0).camera, 1); // no camera bit: camera 1
        // One clip for each camera bit, lowest first, and both clips cover the whole event.
        QCOMPARE(files.at(1).clips.size(), 2);
        QCOMPARE(files.at(1).clips.at(0).camera, 2);
        QCOMPARE(files.at(1).clips.at(1).camera, 5);
        QCOMPARE(files.at(1).clips.at(1).inMs, 300);
        QCOMPARE(files.at(1).clips.at(1).outMs, 500);

        job.name = QStringLiteral("Goal/%1");
        job.idDigits = 3;
        files = exportFiles(job, QDateTime());
        // The slash is replaced but "%1" stays as typed. A name must not be used as a pattern for
        // arg(), or the id would land inside it.
        QCOMPARE(files.at(0).name, QStringLiteral("Goal_%1 007"));

        job.separate = false;
        job.name.clear();
        // A single file without a name is called after the time passed in, here written without
        // colons, which some file systems forbid.
        files = exportFiles(job, QDateTime(QDate(2026, 12, 19), QTime(9, 5, 7)));
        QCOMPARE(files.size(), 1);
        QCOMPARE(files.at(0).name, QStringLiteral("Events 2026-12-19 090507"));
        // One clip from the first event and two from the second.
        QCOMPARE(files.at(0).clips.size(), 3);
    }

    void uniquePaths()
    {
        QTemporaryDir dir;
        const QString first = uniqueExportPath(dir.path(), QStringLiteral("Goal %2"), QStringLiteral(".mp4"));
        QCOMPARE(first, dir.filePath(QStringLiteral("Goal %2.mp4")));
        // The temporary QFile creates an empty file and closes it at the end of the statement;
        // that is enough to make the name taken.
        QFile(first).open(QIODevice::WriteOnly);
        const QString second = uniqueExportPath(dir.path(), QStringLiteral("Goal %2"), QStringLiteral(".mp4"));
        // Numbering starts at 2, since the file without a number counts as the first.
        QCOMPARE(second, dir.filePath(QStringLiteral("Goal %2 (2).mp4")));
        QFile(second).open(QIODevice::WriteOnly);
        QCOMPARE(uniqueExportPath(dir.path(), QStringLiteral("Goal %2"), QStringLiteral(".mp4")),
                 dir.filePath(QStringLiteral("Goal %2 (3).mp4")));
        // Names that would leave the folder are refused, even when not made safe first.
        QVERIFY(uniqueExportPath(dir.path(), QStringLiteral("../x"), QStringLiteral(".avi")).isEmpty());
        QVERIFY(uniqueExportPath(dir.path(), QStringLiteral("a/b"), QStringLiteral(".avi")).isEmpty());
        QVERIFY(uniqueExportPath(dir.path(), QStringLiteral(".."), QString()).isEmpty());
    }

    // The recorded JPEG pictures and the master sound copied into an AVI that ffprobe reads with
    // the event's length; the picture at a moment is the one recorded then.
    void aviExport_data()
    {
        QTest::addColumn<int>("audioChannels");
        QTest::addRow("stereo") << 2;
        QTest::addRow("four channels, the last two silent") << 4;
    }
    void aviExport()
    {
        QFETCH(int, audioChannels);
        ExportFixture f;
        f.job.audioChannels = audioChannels;
        const ExportRun run = runExport(f.job);
        QVERIFY2(run.ok, qPrintable(run.message));
        const QString file = QDir(f.exportFolder()).filePath(QStringLiteral("Event 0007.avi"));
        QCOMPARE(run.files, QStringList{file});
        // The message shows the folder with the platform's own separators.
        QCOMPARE(run.message, QStringLiteral("1 file(s) exported to %1").arg(QDir::toNativeSeparators(f.exportFolder())));

        QCOMPARE(probe(file, QStringLiteral("v:0"), QStringLiteral("stream=codec_name")), QStringLiteral("mjpeg"));
        // One second at 25p.
        QCOMPARE(probe(file, QStringLiteral("v:0"), QStringLiteral("stream=nb_frames")), QStringLiteral("25"));
        QCOMPARE(probe(file, QStringLiteral("a:0"), QStringLiteral("stream=codec_name")), QStringLiteral("pcm_s16le"));
        QCOMPARE(probe(file, QStringLiteral("a:0"), QStringLiteral("stream=channels")), QString::number(audioChannels));
        QCOMPARE(probe(file, QStringLiteral("a:0"), QStringLiteral("stream=sample_rate")), QStringLiteral("48000"));
        const double duration = probe(file, QStringLiteral("v:0"), QStringLiteral("format=duration")).toDouble();
        QVERIFY2(std::abs(duration - 1.0) < 0.05, qPrintable(QString::number(duration)));

        // In at 0.4 s: the first 0.6 s show colour 0, the rest colour 1 (from 1.0 s of the recording).
        QVERIFY(showsColour(decodedPicture(file, 0.3, f.dir.filePath(QStringLiteral("a.png"))), patternColour(0)));
        // 0.8 s into the file is 1.2 s into the recording, past the colour change at 1.0 s.
        QVERIFY(showsColour(decodedPicture(file, 0.8, f.dir.filePath(QStringLiteral("b.png"))), patternColour(1)));

        // Exactly one second of sound: left 0.5, right -0.25, and channels 3 and 4 silent.
        const QByteArray pcm = decodedSound(file);
        // Each sample takes 2 bytes, so stereo gives 48000 x 2 x 2 = 192,000 bytes.
        QCOMPARE(pcm.size(), 48000 * audioChannels * 2);
        // Looks 1000 frames in, away from the edge of the sound.
        const auto *s = reinterpret_cast<const qint16 *>(pcm.constData()) + 1000 * audioChannels;
        // 0.5 x 32767 is 16383.5 and -0.25 x 32767 is -8191.75; both expected values are cut
        // towards zero, not rounded.
        QCOMPARE(s[0], qint16(16383));
        QCOMPARE(s[1], qint16(-8191));
        if (audioChannels == 4) {
            QCOMPARE(s[2], qint16(0));
            QCOMPARE(s[3], qint16(0));
        }
    }

    // Hostile event names export inside the chosen folder under plain names, and nothing is
    // written anywhere else.
    void hostileNamesExportInsideTheFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileName");
        QTest::addRow("parent") << "../x" << ".._x.avi";
        QTest::addRow("slash") << "a/b" << "a_b.avi";
        // The empty cell stands for the default name, which contains the current time and can be
        // checked by its beginning only.
        QTest::addRow("newline") << "\n" << "";
        QTest::addRow("long") << QString(400, QLatin1Char('n')) << QString(200, QLatin1Char('n')) + ".avi";
    }
    void hostileNamesExportInsideTheFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        ExportFixture f;
        // Neither of the two folders exists yet, so the export has to create both.
        const QString out = f.dir.filePath(QStringLiteral("out/clips"));
        f.job.folder = out;
        f.job.name = name;
        // A single file carries no event id, so its name is exactly the cleaned one plus the
        // extension.
        f.job.separate = false;
        const ExportRun run = runExport(f.job);
        QVERIFY2(run.ok, qPrintable(run.message));
        QCOMPARE(run.files.size(), 1);
        const QFileInfo written(run.files.at(0));
        QCOMPARE(written.absolutePath(), QDir(out).absolutePath());
        if (fileName.isEmpty())
            QVERIFY2(written.fileName().startsWith(QLatin1String("Events ")), qPrintable(written.fileName()));
        else
            QCOMPARE(written.fileName(), fileName);
        // Searches the whole temporary folder, so a second file outside the chosen folder fails
        // the test too.
        QCOMPARE(f.filesOutsideRecording(), QStringList{written.absoluteFilePath()});
    }

    // A relative output folder lies in the session folder, not in the working folder.
    void relativeFoldersLieInTheSession()
    {
        ExportFixture f;
        // The ".." is resolved within the session folder, which leaves "goals" in the reported
        // path.
        f.job.folder = QStringLiteral("clips/../goals");
        const ExportRun run = runExport(f.job);
        QVERIFY2(run.ok, qPrintable(run.message));
        QCOMPARE(run.files, QStringList{QDir(f.session).filePath(QStringLiteral("goals/Event 0007.avi"))});
        QVERIFY(!QFileInfo::exists(QDir::current().filePath(QStringLiteral("goals"))));
    }

    // MP4: every picture at the session's size in the writer's format, missing camera pictures
    // black rather than skipped, sound that fills the clips exactly, in order.
    // An event whose out point lies an hour past the recording ends with the last picture
    // recorded when the export starts.
    void outPointPastTheRecordingEndsWithIt()
    {
        ExportFixture f;
        auto encoders = std::make_shared<RecordingEncoders>();
        f.job.encoders = encoders;
        f.job.quality = QStringLiteral("MP4Low");
        f.job.events = {exportEvent(4, kExportStart + 2000, kExportStart + 3600 * 1000)};
        const ExportRun run = runExport(f.job);
        QVERIFY2(run.ok, qPrintable(run.message));
        RecordingEncoder::Log &log = *encoders->log;
        // The event starts at 2 s, and 2 x 25 = 50 pictures lie before it.
        QCOMPARE(log.pictures.size(), kRecordedFrames - 50);
        QVERIFY(showsColour(log.pictures.last(), patternColour(2)));
        // The sound stops with the pictures: one second at 48000 frames, not the hour that was
        // asked for.
        QCOMPARE(log.soundFrames, 48000);
        QVERIFY(log.finished);
    }
    void mp4HandsTheEncoderWholeClips()
    {
        ExportFixture f;
        auto encoders = std::make_shared<RecordingEncoders>();
        f.job.encoders = encoders;
        f.job.quality = QStringLiteral("MP4Medium");
        f.job.session.resolution = QSize(320, 180); // recorded at 160 x 90
        f.job.events = {exportEvent(3, kExportStart + 400, kExportStart + 1400, (1u << 0) | (1u << 1))}; // camera 2 never recorded
        const ExportRun run = runExport(f.job);
        QVERIFY2(run.ok, qPrintable(run.message));
        QCOMPARE(encoders->prepared.load(), 1);
        RecordingEncoder::Log &log = *encoders->log;
        QCOMPARE(log.settings.path, QDir(f.exportFolder()).filePath(QStringLiteral("Event 0003.mp4")));
        QCOMPARE(log.settings.size, QSize(320, 180));
        QCOMPARE(log.settings.rateNumerator, 25000);
        QCOMPARE(log.settings.rateDenominator, 1000);
        // 320 x 180 is 57,600 pixels, and medium quality gives 1 kbps for every 200 of them.
        QCOMPARE(log.settings.videoKbps, 288);
        QVERIFY(log.settings.sound);
        // Two cameras with 25 pictures each, one clip after the other in the same file.
        QCOMPARE(log.pictures.size(), 50);
        for (qsizetype i = 0; i < log.pictures.size(); ++i) {
            // The index runs on through both clips; it does not start again at picture 25.
            QCOMPARE(log.pictureIndexes.at(i), i);
            QCOMPARE(log.pictures.at(i).size(), QSize(320, 180));
            QCOMPARE(log.pictures.at(i).format(), QImage::Format_RGBA8888);
        }
        QVERIFY(showsColour(log.pictures.at(0), patternColour(0)));
        // Picture 24 lies at 0.4 + 24 x 0.04 = 1.36 s of the recording, after the change to colour
        // 1.
        QVERIFY(showsColour(log.pictures.at(24), patternColour(1)));
        // The first picture of camera 2, which has no recording; its clip keeps its full length in
        // black.
        QVERIFY(showsColour(log.pictures.at(25), Qt::black));
        QVERIFY(showsColour(log.pictures.at(49), Qt::black));
        // The second clip has a full second of sound too, although it has no recorded pictures.
        QCOMPARE(log.soundFrames, 2 * 48000);
        QVERIFY(log.soundInOrder);
        QCOMPARE(log.firstLeft, 0.5f);
        QCOMPARE(log.firstRight, -0.25f);
        QVERIFY(log.finished);
    }

    void mp4Failures()
    {
        ExportFixture f;
        f.job.quality = QStringLiteral("MP4High");
        // No encoder factory is set, so an MP4 job cannot run, while AVI jobs work without one.
        ExportRun run = runExport(f.job);
        QVERIFY(!run.ok);
        QCOMPARE(run.message, QStringLiteral("MP4 export is not available."));

        auto encoders = std::make_shared<RecordingEncoders>();
        encoders->log->openError = QStringLiteral("No encoder");
        f.job.encoders = encoders;
        run = runExport(f.job);
        QVERIFY(!run.ok);
        // The encoder's own text reaches the user unchanged, and the file that could not be opened
        // is not listed.
        QCOMPARE(run.message, QStringLiteral("No encoder"));
        QVERIFY(run.files.isEmpty());
    }

    void refusals()
    {
        ReplayExporter exporter;
        QString error;
        QVERIFY(!exporter.start(ExportJob(), &error));
        QCOMPARE(error, QStringLiteral("There are no events to export."));

        ExportFixture f;
        auto encoders = std::make_shared<RecordingEncoders>();
        // Holding the pictures back keeps the first export busy, so the second start is certain to
        // meet a running one.
        encoders->log->hold = true;
        f.job.encoders = encoders;
        f.job.quality = QStringLiteral("MP4Low");
        QVERIFY(exporter.start(f.job, &error));
        QVERIFY(exporter.isRunning());
        QVERIFY(!exporter.start(f.job, &error));
        QCOMPARE(error, QStringLiteral("An export is already running."));
    }

    // Destroying the exporter cancels an export that waits on its encoder, and returns.
    void destructionCancels()
    {
        ExportFixture f;
        auto encoders = std::make_shared<RecordingEncoders>();
        encoders->log->hold = true;
        f.job.encoders = encoders;
        f.job.quality = QStringLiteral("MP4High");
        auto exporter = std::make_unique<ReplayExporter>();
        QVERIFY(exporter->start(f.job));
        // Waits until a picture has been turned away, so the exporter is destroyed while it is
        // really waiting and not before it began.
        QTRY_VERIFY_WITH_TIMEOUT(encoders->log->refused.load() > 0, 20000);
        exporter.reset();
        // The hold was not lifted at any time, so a picture here would mean that the cancelled
        // export still got through.
        QVERIFY(encoders->log->pictures.isEmpty());
    }

    // No sound recorded anywhere: the AVI has no sound stream.
    void aviWithoutSound()
    {
        ExportFixture f;
        for (const QString &name : QDir(f.session).entryList({QStringLiteral("stream-*-9.wav")}, QDir::Files))
            QVERIFY(QFile::remove(QDir(f.session).filePath(name)));
        // The sound indexes go as well as the WAV files, so neither is left to suggest a sound
        // stream.
        for (const QString &name : QDir(sessionDataFolder(f.session)).entryList({QStringLiteral("*.aidx")}, QDir::Files))
            QVERIFY(QFile::remove(QDir(sessionDataFolder(f.session)).filePath(name)));
        const ExportRun run = runExport(f.job);
        QVERIFY2(run.ok, qPrintable(run.message));
        QCOMPARE(probe(run.files.at(0), QStringLiteral("v"), QStringLiteral("stream=codec_type")), QStringLiteral("video"));
        // ffprobe prints nothing for a kind of stream that the file does not have.
        QCOMPARE(probe(run.files.at(0), QStringLiteral("a"), QStringLiteral("stream=codec_type")), QString());
    }
};

// The manager's export half: it starts the exporter on the session, says so, relays the end,
// and refuses Delete All while an export runs.
class ReplayManagerExportTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exportThroughTheManager()
    {
        ReplayRig rig;
        rig.replay().session.frameRate = QStringLiteral("25p");
        recordSession(rig.sessionFolder());
        ReplayManager manager(*rig.production.engine, rig.renderEngine, *rig.production.cache, rig.outputs,
                              rig.audioEngine);
        // Without a session there is nothing to export from, and no folder to export into.
        QString refused;
        // The recording already lies in the folder, but the manager takes up a session only in
        // syncSession(), after the inputs are there.
        QVERIFY(!manager.exportEvents({exportEvent(1, kExportStart, kExportStart + 2000)}, ReplayExportOptions(),
                                      &refused));
        QCOMPARE(refused, QStringLiteral("There is no replay session folder."));
        rig.addReplayInputs();
        manager.syncSession();
        auto encoders = std::make_shared<RecordingEncoders>();
        // Keeps the export running while the refusals below are checked; otherwise it might end
        // before them.
        encoders->log->hold = true;
        manager.setExportEncoders(encoders);
        QSignalSpy messages(&manager, &ReplayManager::message);
        QSignalSpy finished(&manager, &ReplayManager::exportFinished);
        QSignalSpy progress(&manager, &ReplayManager::exportProgress);

        ReplayExportOptions options;
        options.quality = QStringLiteral("MP4High");
        QString error;
        QVERIFY(manager.exportEvents({exportEvent(1, kExportStart, kExportStart + 2000)}, options, &error));
        QVERIFY(manager.isExporting());
        QVERIFY(!manager.deleteAll(&error));
        QCOMPARE(error, QStringLiteral("Wait for the export to finish before Delete All."));
        QVERIFY(!manager.exportEvents({exportEvent(1, kExportStart, kExportStart + 2000)}, options, &error));
        QCOMPARE(error, QStringLiteral("An export is already running."));
        // From here on the encoder takes the pictures, and the export runs to its end.
        encoders->log->hold = false;

        QVERIFY(finished.wait(60000));
        QVERIFY(finished.at(0).at(0).toBool());
        // Progress gives the pictures done and the total: 2 s at 25p make 50, and the last report
        // must reach the total.
        QCOMPARE(progress.last().at(0).toInt(), 50);
        QCOMPARE(progress.last().at(1).toInt(), 50);
        QCOMPARE(encoders->log->pictures.size(), 50);
        // The closing message may arrive after the finished signal, so it is waited for.
        QTRY_COMPARE(messages.size(), 2);
        // Translated with the manager's own context and source text, so the comparison holds in
        // whatever language is loaded. The first message announces the number of events, the
        // second contains the text of the finished signal.
        QCOMPARE(messages.at(0).at(0).toString(),
                 QCoreApplication::translate("kelm::replay::ReplayManager", "리플레이 이벤트 %1개를 내보내는 중...").arg(1));
        QCOMPARE(messages.at(1).at(0).toString(),
                 QCoreApplication::translate("kelm::replay::ReplayManager", "리플레이 내보내기 완료: %1")
                     .arg(finished.at(0).at(1).toString()));
        // The same call that was refused during the export works once it has ended.
        QVERIFY(manager.deleteAll(&error));
    }
};

VASK_TEST_CLASS(ReplayExporterTest)
VASK_TEST_CLASS(ReplayManagerExportTest)
#include "tst_replayexporter.moc"
