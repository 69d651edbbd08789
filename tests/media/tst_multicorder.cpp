/*
 * Checks the multi-recorder on two levels: direct calls for the timeline document, path URLs, file
 * name cleaning and audio routes, and whole recording runs whose files are judged by ffprobe and
 * xmllint. MultiCorderRig supplies a live production, a temporary folder and a MultiCorder over
 * both. A run test configures the rig, starts, waits on the event loop, stops and then waits
 * again, because the timeline may arrive some time after stopMultiCorder returns. Tests that call
 * startMultiCorder are skipped when libav is not ready.
 */
#include "common/testmain.h"
#include "core/engine.h"
#include "core/settings.h"
#include "media/outputs/multicorder.h"
#include "media/outputs/multicordertimeline.h"
#include "mediafixture.h"
#include "streamfixture.h"

#include <QDomDocument>
#include <QLocale>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace kelm;
using namespace kelm::media;

namespace {

// xmllint's verdict on a document: empty when well-formed.
QString xmllintProblems(const QByteArray &document)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("t.xml"));
    // A failure of the check itself also comes back as non-empty text, so a caller expecting an
    // empty string fails with the reason instead of passing.
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write");
    file.write(document);
    // Closing flushes QFile's buffer; without it xmllint could read a cut-off document.
    file.close();
    // With --noout xmllint does not print the parsed document, so whatever it writes is a
    // complaint worth returning.
    const auto run = mediatest::runTool("xmllint", {"--noout", file.fileName()});
    return run.exitCode == 0 ? QString() : QString::fromUtf8(run.err + run.out);
}

QStringList texts(const QDomElement &parent, const QString &tag)
{
    // Descendants at any depth are collected in document order, so one list comparison checks the
    // values, their number and their order together.
    QStringList all;
    const QDomNodeList nodes = parent.elementsByTagName(tag);
    for (int i = 0; i < nodes.size(); ++i)
        all << nodes.at(i).toElement().text();
    return all;
}

// Pictures ffprobe finds in a file still being written, counted while the event loop (and with
// it the render engine's clock) runs on.
int framesSoFar(const QString &file)
{
    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                            "stream=nb_read_frames", "-of", "csv=p=0", file});
    // A probe still running after 60 s is given up. With nothing printed yet toInt gives 0, so the
    // caller's retry loop probes again, and QProcess's destructor kills the old process.
    QDeadlineTimer deadline(60000);
    while (probe.state() != QProcess::NotRunning && !deadline.hasExpired())
        QTest::qWait(20);
    // MPEG-TS lists its streams again under its programs: the first line answers.
    return QString::fromUtf8(probe.readAllStandardOutput()).section('\n', 0, 0).remove(',').trimmed().toInt();
}

// A recorder with everything it needs to run. Members are built from top to bottom and destroyed
// in reverse, so the corder is gone before the folder it writes to and the engines it was given.
struct MultiCorderRig
{
    streamtest::LiveProduction live;
    QTemporaryDir folder;
    MultiCorder corder{*live.production.engine, live.renderEngine, live.audioEngine, live.outputFrames};
    // The spy is attached as soon as the corder exists, so the first message of a run is caught
    // too.
    QSignalSpy messages{&corder, &MultiCorder::message};

    Engine &engine() { return *live.production.engine; }

    template <typename Change>
    void configure(Change change)
    {
        // The change works on a copy that is applied as a whole. It runs after the shared
        // defaults, so a test can override any of them, as audioRoutes does with the format.
        Settings settings = engine().settings();
        settings.outputs.multiCorder.folder = folder.path();
        settings.outputs.multiCorder.format = QStringLiteral("FFMPEG");
        settings.outputs.multiCorder.codec = QStringLiteral("MPEG-2");
        settings.outputs.multiCorder.videoBitrateMbps = 1;
        change(settings);
        engine().applySettings(settings);
    }

    QStringList files(const QString &pattern) const
    {
        // Gives bare names sorted by name, without the folder; a caller that opens one has to join
        // it with the folder's path.
        return QDir(folder.path()).entryList({pattern}, QDir::Files, QDir::Name);
    }

    QString lastMessage() const { return messages.isEmpty() ? QString() : messages.last().at(0).toString(); }
};

} // namespace

// Qt Test runs each function that has a _data partner once per row of the partner's table. QTEST
// then compares a value with the row's column of the given name.
class MultiCorderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Two files of 300 and 450 frames: every clip and the sequence last 450 frames.
    void timelineLinesUpTheFiles()
    {
        // The second path carries &, < and >, which have to survive both URL and XML escaping.
        const QStringList files{"/rec/MultiCorder1 - Output 1.ts", "/rec/a&b <c>/MultiCorder2 - Cam.ts"};
        const QByteArray xml = multiCorderTimelineXml("MultiCorder - Timeline - x", files, 450, 29.97);
        const QString problems = xmllintProblems(xml);
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        QVERIFY(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE xmeml>"));
        QDomDocument doc;
        QVERIFY(doc.setContent(xml));
        const QDomElement root = doc.documentElement();
        QCOMPARE(root.tagName(), QString("xmeml"));
        QCOMPARE(root.attribute("version"), QString("5"));
        const QDomElement sequence = root.firstChildElement("sequence");
        QCOMPARE(sequence.firstChildElement("duration").text(), QString("450"));
        const QDomNodeList clips = root.elementsByTagName("clipitem");
        QCOMPARE(clips.size(), 6); // one video and two audio clips per file
        QStringList ids;
        for (int i = 0; i < clips.size(); ++i) {
            const QDomElement clip = clips.at(i).toElement();
            ids << clip.attribute("id");
            for (const char *tag : {"duration", "end", "out"})
                QCOMPARE(clip.firstChildElement(tag).text(), QString("450"));
        }
        // The order of the ids shows the layout: the video clips of both files come first, then
        // the two audio clips of file 1, then those of file 2.
        QCOMPARE(ids, QStringList({"clip-1-v", "clip-2-v", "clip-1-a1", "clip-1-a2", "clip-2-a1", "clip-2-a2"}));
        // The special characters become percent codes while the slashes stay: "a&b <c>" turns into
        // a%26b%20%3Cc%3E.
        QCOMPARE(texts(root, "pathurl"), QStringList({"file://localhost/rec/MultiCorder1%20-%20Output%201.ts",
                                                      "file://localhost/rec/a%26b%20%3Cc%3E/MultiCorder2%20-%20Cam.ts"}));
        // Four values for six clips: 1 and 2, once for each file.
        QCOMPARE(texts(root, "trackindex"), QStringList({"1", "2", "1", "2"}));
        // The rate is in the sequence, in every clip and in each file definition.
        QCOMPARE(texts(root, "timebase").size(), 1 + 6 + 2);
    }

    void timelineRate_data()
    {
        QTest::addColumn<double>("fps");
        QTest::addColumn<QString>("timebase");
        QTest::addColumn<QString>("ntsc");
        // The timebase is the rate rounded to a whole number, and ntsc tells whether the rate
        // really differs from it. 29.97 is 0.03 away from 30 and gives TRUE; 30.005 is only 0.005
        // away and still counts as a plain 30.
        QTest::addRow("29.97") << 29.97 << "30" << "TRUE";
        QTest::addRow("25") << 25.0 << "25" << "FALSE";
        QTest::addRow("59.94") << 59.94 << "60" << "TRUE";
        QTest::addRow("30.005") << 30.005 << "30" << "FALSE";
        // 24.5 lies exactly between two timebases and goes up to 25; being 0.5 away from it, it is
        // marked TRUE.
        QTest::addRow("half up") << 24.5 << "25" << "TRUE";
    }

    void timelineRate()
    {
        QFETCH(double, fps);
        QDomDocument doc;
        QVERIFY(doc.setContent(multiCorderTimelineXml("s", {"/a.ts"}, 10, fps)));
        const QDomElement rate = doc.documentElement().firstChildElement("sequence").firstChildElement("rate");
        QTEST(rate.firstChildElement("timebase").text(), "timebase");
        QTEST(rate.firstChildElement("ntsc").text(), "ntsc");
    }

    void pathUrls_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("url");
        // A drive path has no leading slash, so one is added after the host, and the colon of the
        // drive stays unescaped.
        QTest::addRow("drive path") << "C:/rec/a b.ts" << "file://localhost/C:/rec/a%20b.ts";
        QTest::addRow("root path") << "/rec/x.ts" << "file://localhost/rec/x.ts";
        QTest::addRow("non-ASCII as UTF-8") << "/rec/한.ts" << "file://localhost/rec/%ED%95%9C.ts";
    }

    void pathUrls()
    {
        QFETCH(QString, file);
        QTEST(timelinePathUrl(file), "url");
    }

    void fileNamePartHasNoForbiddenCharacters()
    {
        // Each forbidden character becomes one underscore and runs are not merged: the seven
        // characters after the 3, the control character included, give seven underscores. Spaces
        // are kept.
        QCOMPARE(multiCorderFileNamePart("Cam: 1/2\\3*?\"<>|\x01x"), QString("Cam_ 1_2_3_______x"));
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("sources");
        QTest::addColumn<QString>("error");
        QTest::addRow("no sources") << QStringList() << "멀티코더에서 녹화할 소스를 고르세요";
        // A fresh random key matches no input, so the list is not empty but nothing in it can be
        // recorded; that case has its own message.
        QTest::addRow("only unknown inputs") << QStringList{QUuid::createUuid().toString()}
                                             << "멀티코더에서 녹화할 소스가 없습니다";
    }

    void refusals()
    {
        QFETCH(QStringList, sources);
        QFETCH(QString, error);
        QString why;
        if (!mediatest::libavReady(&why))
            QSKIP(qPrintable(why));
        MultiCorderRig rig;
        rig.configure([&](Settings &s) { s.outputs.multiCorder.sources = sources; });
        QString text;
        QVERIFY(!rig.corder.startMultiCorder(&text));
        QCOMPARE(text, error);
        // A refused start must leave no trace: the recording state stays off and no file appears
        // in the folder.
        QVERIFY(!rig.engine().state().multiCorder);
        QVERIFY(rig.files("*").isEmpty());
    }

    // Outputs 0 and 9 record outputs 1 and 4; an unknown input is skipped without a number; an
    // input's title names its file. The timeline comes once every job has completed.
    void runRecordsEverySourceAndWritesTheTimeline()
    {
        QString why;
        if (!mediatest::libavReady(&why))
            QSKIP(qPrintable(why));
        MultiCorderRig rig;
        InputItem &camera = rig.engine().mutableState().inputs.first();
        // The colon and the slash are legal in a title but not in a file name, so the row must
        // show the title as it is and the file a cleaned form of it.
        camera.title = QStringLiteral("Cam: a/b");
        rig.configure([&](Settings &s) {
            // The unknown key stands first on purpose: if skipped sources used up a number,
            // Output0 would be recorded as MultiCorder2.
            s.outputs.multiCorder.sources = {QUuid::createUuid().toString(), "Output0", camera.key.toString(), "Output9"};
            s.outputs.multiCorder.wav = true;
            s.outputs.multiCorder.audio = QStringLiteral("Master");
        });
        QSignalSpy changed(&rig.corder, &MultiCorder::multiCorderChanged);
        QString error;
        QVERIFY2(rig.corder.startMultiCorder(&error), qPrintable(error));
        QVERIFY(rig.engine().state().multiCorder);
        QVERIFY(!rig.corder.startMultiCorder(&error)); // never two runs at once
        // The rows are copied while the run is on, because the status list is empty after the end
        // and the file paths are needed again for the final probe.
        const QList<MultiCorderRow> rows = rig.corder.multiCorderStatus();
        QCOMPARE(rows.size(), 3);
        QStringList names;
        for (const MultiCorderRow &row : rows)
            names << row.name;
        QCOMPARE(names, QStringList({"Output 1", "Cam: a/b", "Output 4"}));
        const QString first = QFileInfo(rows.at(0).file).fileName();
        QVERIFY2(first.startsWith("MultiCorder1 - Output 1 - ") && first.endsWith(".ts"), qPrintable(first));
        QVERIFY(QFileInfo(rows.at(1).file).fileName().startsWith("MultiCorder2 - Cam_ a_b - "));
        QVERIFY(QFileInfo(rows.at(2).file).fileName().startsWith("MultiCorder3 - Output 4 - "));
        // A loaded machine renders and encodes more slowly: the run lasts until the first file
        // holds 45 pictures, whatever time that takes.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(rows.at(0).file), 30000);
        // framesSoFar keeps the event loop turning while it probes, so the recording goes on
        // growing between one attempt and the next.
        QTRY_VERIFY_WITH_TIMEOUT(framesSoFar(rows.at(0).file) >= 45, 120000);
        QVERIFY(rig.corder.multiCorderStatus().at(0).running);
        QVERIFY(rig.corder.multiCorderStatus().at(0).elapsedMs > 0);
        rig.corder.stopMultiCorder();
        // The state goes off at once on stop, but the files are still being finished; hence the
        // wait for the timeline on the next line.
        QVERIFY(!rig.engine().state().multiCorder);
        QTRY_VERIFY_WITH_TIMEOUT(rig.files("MultiCorder - Timeline - *.xml").size() == 1, 60000);
        // The question mark matches the one-digit number after MultiCorder.
        const QStringList made = rig.files("MultiCorder? - *.ts");
        // The number in the message is compared with what is really in the folder, not with a
        // fixed 3.
        QCOMPARE(rig.lastMessage(), QString("멀티코더 파일 %1개를 저장했습니다").arg(made.size()));
        QCOMPARE(rig.files("*.wav").size(), 3);
        QFile timeline(rig.folder.filePath(rig.files("*.xml").first()));
        QVERIFY(timeline.open(QIODevice::ReadOnly));
        const QByteArray xml = timeline.readAll();
        const QString problems = xmllintProblems(xml);
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        QDomDocument doc;
        QVERIFY(doc.setContent(xml));
        const int duration = doc.documentElement().firstChildElement("sequence").firstChildElement("duration").text().toInt();
        QVERIFY2(duration >= 30, qPrintable(QString::number(duration)));
        // The timeline lasts as long as the longest file; on a loaded machine the sources drop
        // different numbers of pictures, so the first file need not be the longest.
        int frames = 0;
        // Every recorded file is counted in full and the largest count kept, using the paths saved
        // before the stop.
        for (const MultiCorderRow &row : rows)
            frames = std::max(frames, mediatest::probeField(row.file, "v", "nb_read_frames", true).toInt());
        // Up to two pictures of difference between the longest file and the timeline are accepted.
        QVERIFY2(qAbs(frames - duration) <= 2, qPrintable(QStringLiteral("%1 %2").arg(frames).arg(duration)));
        QVERIFY(changed.count() >= 3);
        QVERIFY(rig.corder.multiCorderStatus().isEmpty());
    }

    // "None" records pictures only, and no WAV even when asked.
    void noSoundMeansNoWav()
    {
        QString why;
        if (!mediatest::libavReady(&why))
            QSKIP(qPrintable(why));
        MultiCorderRig rig;
        rig.configure([](Settings &s) {
            s.outputs.multiCorder.sources = {"Output1"};
            s.outputs.multiCorder.wav = true;
            s.outputs.multiCorder.audio = QStringLiteral("None");
        });
        QString error;
        QVERIFY2(rig.corder.startMultiCorder(&error), qPrintable(error));
        const QString file = rig.corder.multiCorderStatus().first().file;
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(file), 30000);
        // Lets about a second be recorded, so that the file holds a video stream the probe can
        // name.
        QTest::qWait(1000);
        rig.corder.stopMultiCorder();
        QTRY_VERIFY_WITH_TIMEOUT(rig.files("*.xml").size() == 1, 60000);
        QVERIFY(rig.files("*.wav").isEmpty());
        // An empty codec name means that ffprobe found no audio stream at all, not merely a silent
        // one.
        QCOMPARE(mediatest::probeField(file, "a", "codec_name"), QString());
        QCOMPARE(mediatest::probeField(file, "v", "codec_name"), QString("mpeg2video"));
    }

    void audioRoutes_data()
    {
        QTest::addColumn<QString>("audio");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("k");
        QTest::addColumn<bool>("withInput");
        QTest::addColumn<QList<int>>("buses");
        QTest::addColumn<bool>("inputRoute");
        // Rows with k = 2 pass no input and rows with k = 0 pass the first one. The letters M, A
        // and B come out as buses 0, 1 and 2. HQAVI and AVI keep the whole list, while MP4 keeps
        // its first entry: "MAB" gives {0, 1, 2} for AVI but {0} for MP4.
        QTest::addRow("none") << "none" << "MP4" << 2 << false << QList<int>() << false;
        QTest::addRow("output takes its net channels") << "Input" << "MP4" << 2 << false << QList<int>{1} << false;
        QTest::addRow("sixteen channels keep both") << "Input" << "HQAVI" << 2 << false << QList<int>{1, 2} << false;
        QTest::addRow("input takes its own sound") << "Input" << "MP4" << 0 << true << QList<int>() << true;
        QTest::addRow("input with a mix") << "MAB" << "AVI" << 0 << true << QList<int>{0, 1, 2} << false;
        QTest::addRow("two channels keep one mix") << "MAB" << "MP4" << 0 << true << QList<int>{0} << false;
    }

    void audioRoutes()
    {
        QFETCH(QString, audio);
        QFETCH(QString, format);
        QFETCH(int, k);
        QFETCH(bool, withInput);
        MultiCorderRig rig;
        rig.configure([&](Settings &s) {
            s.outputs.multiCorder.audio = audio;
            s.outputs.multiCorder.format = format;
            // The rows for an output get their buses from here: "AB" gives {1, 2}, cut to {1} for
            // MP4.
            s.outputs.net[1].audioChannels = QStringLiteral("AB");
        });
        const QUuid input = withInput ? rig.engine().state().inputs.first().key : QUuid();
        // The route is computed without starting a run, which is why this test does not ask for
        // libav.
        const audio::AudioRoute route = rig.corder.multiCorderAudioRoute(QString(), k, input);
        QTEST(route.buses, "buses");
        QTEST(!route.input.isNull(), "inputRoute");
    }
};

// The moc output has to be included below because the Q_OBJECT class is defined in a source file,
// not in a header.
VASK_TEST_CLASS(MultiCorderTest)
#include "tst_multicorder.moc"
