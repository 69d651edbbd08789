/*
 * Checks the settings of a replay session from four sides: the one-line description text, the
 * AddInput call that creates the session, the SetReplayProperty call that changes it, and the
 * session element of a preset. Tests that need an engine build a fresh fixture, which records into
 * a temporary folder and already holds two inputs, then send calls and compare the engine state or
 * the exact message. A refused call has to leave the state as it was, so inputs and settings are
 * compared after failures too. The description text also serves as a quick way to compare two
 * whole configurations.
 */
#include "common/enginerig.h"
#include "common/modulechangespy.h"
#include "common/testmain.h"
#include "replay/replaymodule.h"
#include "replay/sessionconfig.h"
#include "replay/sessionconfigxml.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;

namespace {

// The recording folder of the fixture; as a base it exists before the engine that uses it.
struct ReplayFolder
{
    // Bases are destroyed in reverse order, so this folder is removed after the engine that
    // records into it has gone.
    QTemporaryDir dir;
};

// Fills in the recording folder alone; the other settings keep their defaults. It is a free
// function so that the result can be passed to a base class constructor.
Settings recordingInto(const QTemporaryDir &dir)
{
    Settings settings;
    settings.recordingFolder = dir.path();
    return settings;
}

// A capture input (1) and a colour input (2); the recording folder is a temporary folder. Calls
// come from the user unless they name an origin.
struct ReplaySessionFixture : ReplayFolder, testing::EngineRig
{
    // The base initialiser reads dir, which works because ReplayFolder stands before EngineRig in
    // the list of bases. Swapping the two would use the folder before it is constructed.
    ReplaySessionFixture()
        : EngineRig(recordingInto(dir))
    {
        defaultOrigin = OriginUser;
        addModule<replay::ReplayModule>();
        // The order of these two calls fixes the input numbers the tests rely on: Cam is 1 and Red
        // is 2, so a replay pair added later takes 3 and 4.
        addInput(QStringLiteral("Cam"), InputKind::Capture);
        addInput(QStringLiteral("Red"), InputKind::Colour);
    }
    // The rest begins with the session folder and goes on with parts of the form |Property=value,
    // so "/x|Quality=LQ" is sent as "Replay|/x|Quality=LQ".
    FunctionResult add(const QString &rest, std::optional<int> origin = std::nullopt)
    {
        return call(QStringLiteral("AddInput"), {}, QStringLiteral("Replay|") + rest, {}, {}, {}, origin);
    }
    // Returns a reference into the engine state, not a copy. A test that compares before and after
    // must copy the session first, as setReplayProperty does.
    const ReplaySessionConfig &session() const { return engine->state().replay.session; }
};

// Finds the session element at whatever depth it stands and hands over the reader while it is on
// that start tag. Text without such an element gives the default configuration.
ReplaySessionConfig readSessionXml(const QByteArray &xmlText)
{
    QXmlStreamReader xml(xmlText);
    ReplaySessionConfig config;
    // atEnd() also turns true after a parse error, so broken text ends the loop instead of hanging
    // it. The error itself is not reported to the caller.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("session"))
            replay::readSessionConfigXml(xml, config);
    }
    return config;
}

} // namespace

// Qt Test runs the private slots as test cases. A slot ending in _data fills the table for the
// slot of the same name, which then runs once per row.
class ReplaySessionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void descriptions()
    {
        ReplaySessionConfig config;
        // A configuration without a folder describes no session: the text is empty although the
        // other fields hold defaults.
        QCOMPARE(replay::sessionDescription(config), QString());
        config.folder = QStringLiteral("D:/Replay/Match");
        // Pins the order of the parts and all the defaults. No Storage part appears, because none
        // of the cameras has a folder of its own yet.
        QCOMPARE(replay::sessionDescription(config),
                 QStringLiteral("Replay|D:/Replay/Match|Resolution=1920x1080|FrameRate=59.94p|Quality=HQ|Buffer=1|"
                                "AutoDelete=False|Camera1=None|Camera2=None|Camera3=None|Camera4=None|Camera5=None|"
                                "Camera6=None|Camera7=None|Camera8=None|AudioSource=Camera1|MasterChannels=Master|"
                                "InTransition=Fade,500|OutTransition=Fade,500|EventTransition=Fade,500|MatchSpeed=False"));
        // The arrays count from 0 and the names from 1: storage[1] is Storage2 and cameras[2] is
        // Camera3. A Storage part comes straight after its own camera.
        config.storage[1] = QStringLiteral("E:/cam2");
        config.cameras[2] = ReplayCameraSource{ReplayCameraSource::Output, {}, 4};
        const QString text = replay::sessionDescription(config);
        QVERIFY(text.contains(QLatin1String("|Camera2=None|Storage2=E:/cam2|Camera3=Output4|")));
    }

    void cameraSourceTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("output");
        // Spaces around the text and the case of its letters do not matter.
        QTest::addRow("clips any case") << " clips " << int(ReplayCameraSource::Clips) << 1;
        QTest::addRow("output") << "output 3" << int(ReplayCameraSource::Output) << 3;
        // Outputs run from 1 to 4. A number past that is not cut to 4: the source becomes None and
        // output stays at its default of 1.
        QTest::addRow("output 5") << "Output5" << int(ReplayCameraSource::None) << 1;
        // A key in braces is accepted by its form alone, since the parser gets just the text and
        // has no list of inputs to look in.
        QTest::addRow("key") << "{6f1c7a3e-2b0d-4c55-9f1e-0a1b2c3d4e5f}" << int(ReplayCameraSource::Input) << 1;
        QTest::addRow("junk") << "camera" << int(ReplayCameraSource::None) << 1;
    }
    void cameraSourceTexts()
    {
        QFETCH(QString, text);
        const ReplayCameraSource source = replay::parseCameraSource(text);
        QTEST(int(source.kind), "kind");
        QTEST(source.output, "output");
        // None is left out of the round trip because junk parses to None as well, so a match there
        // would prove nothing.
        if (source.kind != ReplayCameraSource::None)
            QCOMPARE(replay::parseCameraSource(replay::cameraSourceText(source)).kind, source.kind);
    }

    void addInputMakesTheSession()
    {
        ReplaySessionFixture f;
        // The equals sign in the path shows that the first part is taken whole as the folder and
        // not split as a property.
        const QString folder = f.dir.filePath(QStringLiteral("a=b/Match"));
        const FunctionResult result =
            f.add(folder + QStringLiteral("|Quality=lq|FrameRate=pal 50I| Camera1 = 1 |Storage1=C:\\x\\y|InTransition=cut"));
        QVERIFY2(result.ok, qPrintable(result.message));
        const ReplayState &replay = f.engine->state().replay;
        QVERIFY(replay.hasInput);
        QCOMPARE(f.session().folder, folder);
        // Neither "a=b" nor "Match" was there before, so adding the input also creates missing
        // parent folders.
        QVERIFY(QDir(folder).exists());
        QCOMPARE(f.session().quality, QStringLiteral("LQ"));
        QCOMPARE(f.session().frameRate, QStringLiteral("50i"));
        // Camera1 was given as the number 1, but the session holds the key of that input.
        QCOMPARE(f.session().cameras[0].input, f.engine->state().inputs.at(0).key);
        QCOMPARE(f.session().storage[0], QStringLiteral("C:/x/y"));
        QCOMPARE(f.session().inTransition.effect, QStringLiteral("Cut"));
        // "cut" came without a duration, so the default of 500 ms stays.
        QCOMPARE(f.session().inTransition.durationMs, 500);
        const QList<InputItem> &inputs = f.engine->state().inputs;
        // The two inputs of the fixture plus the pair. Both titles come from the last part of the
        // folder path, here Match.
        QCOMPARE(inputs.size(), 4);
        QCOMPARE(inputs.at(2).title, QStringLiteral("Match - A"));
        QCOMPARE(inputs.at(2).type, InputKind::Replay);
        QCOMPARE(inputs.at(3).title, QStringLiteral("Match - B"));
        QCOMPARE(inputs.at(3).type, InputKind::ReplayPreview);
        QCOMPARE(f.add(folder).message, QStringLiteral("An Instant Replay input already exists."));

        // Removing one half takes the other with it: input 4 is the preview, yet the count falls
        // from 4 to 2 and the session is gone.
        QVERIFY(f.call(QStringLiteral("RemoveInput"), QStringLiteral("4"), {}, {}, {}, {}, OriginApi).ok);
        QVERIFY(!f.engine->state().replay.hasInput);
        QCOMPARE(f.engine->state().inputs.size(), 2);
    }

    // An API caller names folders only inside the recording folder: nothing is created elsewhere,
    // not through "..", a link, the Folder property or a camera's storage.
    void apiFoldersStayInsideTheRecordingFolder_data()
    {
        QTest::addColumn<QString>("rest"); // %1 the recording folder, %2 a folder outside it
        QTest::addRow("outside") << "%2/made";
        // As plain text this path starts with the recording folder, so comparing prefixes without
        // resolving the dots would let it through.
        QTest::addRow("dot dot") << "%1/../made";
        // The main folder is allowed in this row and the next; a later property is what leads
        // outside.
        QTest::addRow("folder property") << "%1/in|Folder=%2/made";
        QTest::addRow("storage") << "%1/in|Storage2=%2/made";
        // The path has no dots and lies inside by its text. Just following the link shows that it
        // ends in the outside folder.
        QTest::addRow("link") << "%1/link/made";
    }
    void apiFoldersStayInsideTheRecordingFolder()
    {
        QFETCH(QString, rest);
        ReplaySessionFixture f;
        QTemporaryDir outside;
        // The link is made for all rows, though one row alone goes through it.
        QVERIFY(QFile::link(outside.path(), f.dir.filePath(QStringLiteral("link"))));
        rest.replace(QLatin1String("%1"), f.dir.path()).replace(QLatin1String("%2"), outside.path());
        const FunctionResult result = f.add(rest, OriginApi);
        QVERIFY(!result.ok);
        QVERIFY2(result.message.startsWith(QLatin1String("Replay folders set through the API must be inside")),
                 qPrintable(result.message));
        QVERIFY(!f.engine->state().replay.hasInput);
        QVERIFY(!QFileInfo::exists(outside.filePath(QStringLiteral("made"))));
        // This folder would be allowed by itself. Its absence shows that the folders are checked
        // before the first one is created.
        QVERIFY(!QFileInfo::exists(f.dir.filePath(QStringLiteral("in"))));
        // cleanPath folds the dots by text: for a recording folder /tmp/abc the path checked is
        // /tmp/made.
        QVERIFY(!QFileInfo::exists(QDir::cleanPath(f.dir.path() + QStringLiteral("/../made"))));
    }

    void apiStorageChangesStayInside()
    {
        ReplaySessionFixture f;
        QTemporaryDir outside;
        // The user may place both the session and a camera's storage outside the recording folder;
        // the limit holds for the API origin.
        QVERIFY(f.add(outside.filePath(QStringLiteral("s")) + QStringLiteral("|Storage1=") + outside.path()).ok);
        // The operator's own folders do not block other API changes.
        QVERIFY(
            f.call(QStringLiteral("SetReplayProperty"), {}, QStringLiteral("Quality,SQ"), {}, {}, {}, OriginApi).ok);
        const FunctionResult refused = f.call(QStringLiteral("SetReplayProperty"), {},
                                              QStringLiteral("Storage2,") + outside.filePath(QStringLiteral("x")), {},
                                              {}, {}, OriginApi);
        QVERIFY(!refused.ok);
        // Storage2 is index 1, and it is still empty after the refusal.
        QCOMPARE(f.session().storage[1], QString());
        QVERIFY(f.call(QStringLiteral("SetReplayProperty"), {},
                       QStringLiteral("Storage2,") + f.dir.filePath(QStringLiteral("cams")), {}, {}, {}, OriginApi)
                    .ok);
        QCOMPARE(f.session().storage[1], f.dir.filePath(QStringLiteral("cams")));
        // This folder is inside the recording folder, so the refusal comes from the session that
        // already exists.
        QVERIFY(f.add(f.dir.filePath(QStringLiteral("in")), OriginApi).message.startsWith(QLatin1String("An Instant")));
    }

    // The pair needs room for both of its inputs under the input limit.
    void thePairNeedsRoomForTwo()
    {
        ReplaySessionFixture f;
        // Stops at 999 of 1000 inputs: a single input would still fit, but the pair would not.
        while (f.engine->state().inputs.size() < kMaxInputs - 1)
            f.addInput(QStringLiteral("Filler"));
        const FunctionResult result = f.add(f.dir.filePath(QStringLiteral("s")));
        QVERIFY(!result.ok);
        QCOMPARE(result.message, QStringLiteral("A production holds at most 1000 inputs: remove one before adding another."));
        // The count has not moved, so no lone half of the pair was left behind.
        QCOMPARE(f.engine->state().inputs.size(), kMaxInputs - 1);
        QVERIFY(!f.engine->state().replay.hasInput);
    }

    void emptyFolderUsesTheRecordingFolder()
    {
        ReplaySessionFixture f;
        // The folder part is a single space, which counts as empty. The session then goes to
        // Replay under the recording folder, and the titles follow that name.
        QVERIFY(f.add(QStringLiteral(" |Buffer=8")).ok);
        QCOMPARE(f.session().folder, QDir::cleanPath(f.dir.path() + QStringLiteral("/Replay")));
        QCOMPARE(f.session().bufferSec, 8);
        QCOMPARE(f.engine->state().inputs.at(2).title, QStringLiteral("Replay - A"));
    }

    void badDescriptions_data()
    {
        QTest::addColumn<QString>("parts");
        QTest::addColumn<QString>("message");
        // Each row starts with a bar because it is appended directly to a folder path.
        QTest::addRow("no equals") << "|Quality" << "Replay settings must be <Property>=<value>: Quality";
        QTest::addRow("equals first") << "|=HQ" << "Replay settings must be <Property>=<value>: =HQ";
        // Resolution names must match in case, unlike the quality and frame rate names.
        QTest::addRow("resolution") << "|Resolution=1920X1080" << "Unknown replay resolution: 1920X1080";
        QTest::addRow("frame rate") << "|FrameRate=48p" << "Unknown replay frame rate: 48p";
        QTest::addRow("unknown key") << "|Colour=red" << "Unknown replay property: Colour";
        // A camera number out of range gets its own message with the valid range, not the plain
        // one for an unknown property.
        QTest::addRow("camera 9") << "|Camera9=None" << "Unknown replay property: Camera9 (cameras 1-8).";
        QTest::addRow("bool") << "|MatchSpeed=yes" << "MatchSpeed must be True or False.";
    }
    void badDescriptions()
    {
        QFETCH(QString, parts);
        ReplaySessionFixture f;
        const FunctionResult result = f.add(f.dir.filePath(QStringLiteral("s")) + parts);
        QVERIFY(!result.ok);
        QTEST(result.message, "message");
        QVERIFY(!f.engine->state().replay.hasInput);
        // Still the two inputs of the fixture: the text is refused before an input is made.
        QCOMPARE(f.engine->state().inputs.size(), 2);
    }

    void setReplayProperty_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message"); // empty: accepted
        // The name ends at the first comma. Later commas belong to the value, as in
        // "OutTransition,Zoom,60001".
        QTest::addRow("no comma") << "Quality" << "Value must be \"<Property>,<value>\".";
        QTest::addRow("creation only") << "FrameRate,50p" << "FrameRate cannot change after the replay session was created.";
        // The message repeats the name as the caller typed it, here in lower case.
        QTest::addRow("folder") << "folder,/x" << "folder cannot change after the replay session was created.";
        QTest::addRow("quality") << "quality, sq " << "";
        QTest::addRow("quality bad") << "Quality,MQ" << "Quality must be HQ, SQ or LQ.";
        // The two buffer rows lie just outside 1-8. A call is refused there, while a preset with
        // 12 is cut to 8.
        QTest::addRow("buffer 0") << "Buffer,0" << "Buffer must be 1-8 seconds.";
        QTest::addRow("buffer 9") << "Buffer,9" << "Buffer must be 1-8 seconds.";
        QTest::addRow("camera 0") << "Camera0,None" << "Unknown replay property: Camera0 (cameras 1-8).";
        QTest::addRow("camera colour input") << "Camera2,Red" << "Input 2 cannot be a replay camera (live inputs and Output 1-4 only).";
        // Output5 is not a valid output, so the text is tried as the name of an input and the
        // lookup fails. parseCameraSource alone gives None for the same text.
        QTest::addRow("camera output 5 is looked up") << "Camera2,Output5" << "Input not found: Output5";
        QTest::addRow("camera output") << "Camera2, output4" << "";
        // An empty value clears the camera.
        QTest::addRow("camera empty") << "Camera1," << "";
        QTest::addRow("storage session") << "Storage1,session" << "";
        QTest::addRow("transition duration") << "OutTransition,Zoom,60001" << "Transition duration must be 0-60000 ms.";
        QTest::addRow("transition effect") << "OutTransition,Spin,100" << "Unknown transition effect: Spin";
        QTest::addRow("transition effect only") << "EventTransition,wipe" << "";
        QTest::addRow("audio source") << "AudioSource,follow" << "";
        QTest::addRow("audio source bad") << "AudioSource,Camera9" << "Unknown replay audio source: Camera9";
        QTest::addRow("master channels") << "MasterChannels,de" << "";
        QTest::addRow("master channels bad") << "MasterChannels,BusH" << "Unknown master audio channels: BusH";
        QTest::addRow("auto delete") << "AutoDelete,1" << "";
        QTest::addRow("loop") << "Loop,TRUE" << "";
        QTest::addRow("unknown") << "Speedy,1" << "Unknown replay property: Speedy";
    }
    void setReplayProperty()
    {
        QFETCH(QString, value);
        QFETCH(QString, message);
        ReplaySessionFixture f;
        // The starting values differ from the defaults, so that clearing a camera or a storage
        // folder has something to change.
        QVERIFY(f.add(f.dir.filePath(QStringLiteral("s")) + QStringLiteral("|Camera1=Cam|Storage1=/d|EventTransition=Fade,300")).ok);
        // A copy is needed here: the reference from session() would follow the change and compare
        // equal to itself.
        const ReplaySessionConfig before = f.session();
        const FunctionResult result = f.call(QStringLiteral("SetReplayProperty"), {}, value);
        QCOMPARE(result.ok, message.isEmpty());
        if (!result.ok) {
            QCOMPARE(result.message, message);
            QCOMPARE(replay::sessionDescription(f.session()), replay::sessionDescription(before));
        }
    }

    void acceptedPropertiesChangeTheSession()
    {
        ReplaySessionFixture f;
        QCOMPARE(f.call(QStringLiteral("SetReplayProperty"), {}, QStringLiteral("Quality,SQ")).message,
                 QStringLiteral("There is no Instant Replay input."));
        QVERIFY(f.add(f.dir.filePath(QStringLiteral("s")) + QStringLiteral("|Camera1=Cam|Storage1=/d|EventTransition=Fade,300")).ok);
        // Created after the input was added, so notices from making the session are not counted.
        // The seven calls below must give seven.
        testing::ModuleChangeSpy replayChanges(f.engine.get(), replay::change::module, replay::change::changed);
        for (const char *value : {"Quality, sq ", "Camera1,", "Storage1,SESSION", "EventTransition,wipe",
                                  "MasterChannels,de", "Camera2,Output4", "Loop,true"})
            QVERIFY2(f.call(QStringLiteral("SetReplayProperty"), {}, QLatin1String(value)).ok, value);
        QCOMPARE(replayChanges.count(), 7);
        QCOMPARE(f.session().quality, QStringLiteral("SQ"));
        QCOMPARE(f.session().cameras[0].kind, ReplayCameraSource::None);
        // The word session, in any case, is stored as an empty folder and not as text.
        QCOMPARE(f.session().storage[0], QString());
        QCOMPARE(f.session().eventTransition.effect, QStringLiteral("Wipe"));
        // "wipe" named no duration, so the 300 ms set when the input was added remain, not the
        // default 500.
        QCOMPARE(f.session().eventTransition.durationMs, 300);
        QCOMPARE(f.session().masterChannels, QStringLiteral("DE"));
        QCOMPARE(f.session().cameras[1].output, 4);
        // The loop switch sits beside the session in the replay state, not inside it.
        QVERIFY(f.engine->state().replay.loop);

        // Sets the flag directly, which is enough for the checks: both values below are valid and
        // are refused just because a recording runs.
        f.engine->mutableState().replay.recording = true;
        QCOMPARE(f.call(QStringLiteral("SetReplayProperty"), {}, QStringLiteral("Camera1,Output1")).message,
                 QStringLiteral("Stop the replay recording before changing cameras."));
        QCOMPARE(f.call(QStringLiteral("SetReplayProperty"), {}, QStringLiteral("MasterChannels,AB")).message,
                 QStringLiteral("Stop the replay recording before changing the audio channels."));
    }

    void presetElementRoundTrip()
    {
        ReplaySessionConfig config;
        config.folder = QStringLiteral("/media/re&play");
        config.resolution = QSize(1280, 720);
        config.frameRate = QStringLiteral("29.97p");
        config.quality = QStringLiteral("LQ");
        config.autoDelete = true;
        config.bufferSec = 5;
        config.cameras[0] = ReplayCameraSource{ReplayCameraSource::Input, QUuid::createUuid(), 1};
        // Index 7 is camera 8, the last one, and the only one here with both a source and a
        // storage folder.
        config.cameras[7] = ReplayCameraSource{ReplayCameraSource::Output, {}, 2};
        config.storage[7] = QStringLiteral("/mnt/cam8");
        config.audioSource = QStringLiteral("Follow");
        config.masterChannels = QStringLiteral("MA");
        // A duration of 0 is valid and has to survive as 0, not turn into the default.
        config.outTransition = ReplayTransition{QStringLiteral("Stinger3"), 0};
        config.matchSpeed = true;
        QByteArray text;
        QXmlStreamWriter writer(&text);
        replay::writeSessionConfigXml(writer, config);
        // The ampersand in the folder name must be escaped, or the preset could not be parsed
        // again.
        QVERIFY(text.startsWith("<session folder=\"/media/re&amp;play\" resolution=\"1280x720\""));
        QVERIFY(text.contains("outTransition=\"Stinger3,0\""));
        QVERIFY(text.contains("<camera number=\"8\" source=\"Output2\" storage=\"/mnt/cam8\"/>"));
        // Cameras without a source are written too, but the storage attribute is left out when
        // there is no folder.
        QVERIFY(text.contains("<camera number=\"2\" source=\"None\"/>"));
        const ReplaySessionConfig read = readSessionXml(text);
        QCOMPARE(replay::sessionDescription(read), replay::sessionDescription(config));
        QCOMPARE(read.folder, config.folder);
    }

    void presetElementKeepsDefaults()
    {
        // A preset is read leniently: bad values do not fail the read but fall back one by one.
        // Camera 9 is past the eight cameras and is skipped, while camera 2 after it is still
        // read.
        const ReplaySessionConfig read = readSessionXml(
            "<replay><session resolution=\"0x720\" frameRate=\"48p\" quality=\"hq\" buffer=\"12\" autoDelete=\"yes\" "
            "inTransition=\"Spin,100\" outTransition=\"Zoom,-1\" eventTransition=\"slide,250\" matchSpeed=\"TRUE\">"
            "<camera number=\"9\" source=\"Clips\"/><camera number=\"2\" source=\"clips\"/></session></replay>");
        const ReplaySessionConfig defaults;
        QCOMPARE(read.resolution, defaults.resolution);
        QCOMPARE(read.frameRate, defaults.frameRate);
        QCOMPARE(read.quality, defaults.quality);
        // A number out of range is cut to the nearest limit, 12 to 8. Text that is no number gives
        // 1, as the last check shows.
        QCOMPARE(read.bufferSec, 8);
        QVERIFY(!read.autoDelete);
        QVERIFY(read.matchSpeed);
        QCOMPARE(read.inTransition.effect, defaults.inTransition.effect);
        // A duration of -1 is outside the range and leaves the default of 500 ms.
        QCOMPARE(read.outTransition.durationMs, 500);
        QCOMPARE(read.eventTransition.effect, QStringLiteral("Slide"));
        QCOMPARE(read.eventTransition.durationMs, 250);
        QCOMPARE(read.cameras[1].kind, ReplayCameraSource::Clips);
        QCOMPARE(readSessionXml("<session buffer=\"x\"/>").bufferSec, 1);
    }

    void vocabularies()
    {
        // The sizes are pinned, so adding or removing a name means changing the number here as
        // well.
        QCOMPARE(replay::frameRateNames().size(), 15);
        QCOMPARE(replay::transitionChoiceNames().size(), 28);
        QCOMPARE(replay::masterChannelNames().size(), 13);
        // An interlaced name counts fields, two to a frame: 50i is 25 frames per second.
        QCOMPARE(replay::frameRateValue(QStringLiteral("50i")), 25.0);
        // An unknown name gives the rate of the default 59.94p and not zero.
        QCOMPARE(replay::frameRateValue(QStringLiteral("0p")), 59.94);
        QCOMPARE(replay::frameRateDisplayText(QStringLiteral("25p")), QStringLiteral("PAL 25p"));
        QCOMPARE(replay::frameRateDisplayText(QStringLiteral("144p")), QStringLiteral("144p"));
        // The labels shown to the operator are Korean, while the stored names stay in Latin
        // letters.
        QCOMPARE(replay::transitionEffectLabel(QStringLiteral("Stinger3")), QStringLiteral("스팅어 3"));
        QCOMPARE(replay::masterChannelsLabel(QStringLiteral("FG")), QStringLiteral("버스 F + G"));
    }
};

// The moc output is included below because the Q_OBJECT class is declared in a .cpp file.
VASK_TEST_CLASS(ReplaySessionTest)
#include "tst_replaysession.moc"
