/*
 * Feeds property and value texts to replay::applyReplayOption() and checks what ends up in a
 * ReplayState, or which message comes back. Two table-driven tests split the work: one applies
 * values as if a session were being created and reads one field back, the other applies wrong
 * values, or values at the wrong moment, to an existing session and expects a refusal. Both build
 * a fresh rig and state per row, so rows do not depend on their order. The two remaining tests
 * cover the options limited to creation and the transition text parser, and they keep one object
 * across several calls.
 */
#include "common/enginerig.h"
#include "common/testmain.h"
#include "replay/replayoptions.h"

#include <QTest>

using namespace kelm;

namespace {

// A capture input (1) and a colour input (2).
struct OptionsRig : testing::EngineRig
{
    OptionsRig()
    {
        // The order of these calls fixes the input numbers used by the rows: "1" finds Cam and is
        // accepted as a camera, "2" finds Red and is refused for its kind.
        addInput(QStringLiteral("Cam"), InputKind::Capture);
        addInput(QStringLiteral("Red"), InputKind::Colour);
    }
    // Clears message first, so the text read afterwards belongs to this call and not to an earlier
    // one on the same rig. creating stands for the moment the session is made; with the default
    // false, Folder and Resolution are refused.
    bool set(ReplayState &replay, const QString &property, const QString &value, bool creating = false)
    {
        message.clear();
        return replay::applyReplayOption(*engine, replay, property, value, creating, &message);
    }
    QString message;
};

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row.
class ReplayOptionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // property and value go to the rig, field picks a reader in acceptedValues(), and expected is
    // the text that reader must give. Spellings such as CAMERA8, loop and storage2 show that the
    // case of a property name does not matter.
    void acceptedValues_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        QTest::addRow("quality any case") << "quality" << "lq" << "quality" << "LQ";
        QTest::addRow("buffer spaced") << "Buffer" << " 8 " << "buffer" << "8";
        // The standard's name is dropped and the rest stored in one spelling: "pal 50I" becomes
        // 50i, and the decimal comma of "NTSC 59,94p" becomes a point.
        QTest::addRow("frame rate pal") << "FrameRate" << "pal 50I" << "frameRate" << "50i";
        QTest::addRow("frame rate ntsc comma") << "FrameRate" << "NTSC 59,94p" << "frameRate" << "59.94p";
        QTest::addRow("storage session") << "Storage3" << "session" << "storage3" << "";
        // Folder texts are trimmed and their backslashes become forward slashes.
        QTest::addRow("storage folder") << "storage2" << " D:\\cams\\two " << "storage2" << "D:/cams/two";
        QTest::addRow("camera output") << "Camera2" << "Output4" << "camera2" << "Output4";
        QTest::addRow("camera output spaced") << "Camera2" << "output 2" << "camera2" << "Output2";
        QTest::addRow("camera clips") << "CAMERA8" << "clips" << "camera8" << "Clips";
        QTest::addRow("camera none") << "Camera1" << "None" << "camera1" << "None";
        // A plain number is looked up as an input; 1 finds the capture input. The reader reports
        // the kind Input, not which input was found.
        QTest::addRow("camera by number") << "Camera1" << "1" << "camera1" << "Input";
        // List names are free text and keep their outer spaces, unlike buffer and folder values.
        // 20 is the highest list number.
        QTest::addRow("event name keeps spaces") << "EventName20" << "  Goals  " << "name20" << "  Goals  ";
        // Bars and line breaks both separate tags. The empty piece between the two bars is
        // dropped, and the last piece is trimmed to d.
        QTest::addRow("tags") << "Tags" << "a|b||c\n d \r" << "tags" << "a,b,c,d";
        QTest::addRow("post roll 60") << "PostRoll" << "60" << "postRoll" << "60";
        QTest::addRow("export quality") << "ExportQuality" << "mp4low" << "exportQuality" << "MP4Low";
        QTest::addRow("export channels") << "ExportAudioChannels" << "4" << "exportChannels" << "4";
        QTest::addRow("audio source") << "AudioSource" << "follow" << "audioSource" << "Follow";
        QTest::addRow("master channels") << "MasterChannels" << "busg" << "masterChannels" << "BusG";
        QTest::addRow("in transition") << "InTransition" << "cubezoom,300" << "inTransition" << "CubeZoom,300";
        // With no duration part, a fresh state ends up with 500 ms.
        QTest::addRow("transition effect only") << "EventTransition" << "Merge" << "eventTransition" << "Merge,500";
        QTest::addRow("switch digit") << "AutoSort" << "0" << "autoSort" << "false";
        QTest::addRow("loop") << "loop" << "TRUE" << "loop" << "true";
        QTest::addRow("id digits") << "IdDigits" << "3" << "idDigits" << "3";
        QTest::addRow("music file") << "MusicFile" << " C:\\bed.wav " << "musicFile" << "C:/bed.wav";
    }

    void acceptedValues()
    {
        QFETCH(QString, property);
        QFETCH(QString, value);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        OptionsRig rig;
        ReplayState replay;
        // Set beforehand so that the AudioSource row can see it cleared: if the override survived,
        // the reader would give "Follow+override" instead of "Follow".
        replay.audioSourceOverride = QStringLiteral("Master");
        QVERIFY2(rig.set(replay, property, value, true), qPrintable(rig.message));
        const ReplaySessionConfig &s = replay.session;
        const auto transition = [](const ReplayTransition &t) { return QStringLiteral("%1,%2").arg(t.effect).arg(t.durationMs); };
        // Turns the one-based camera number of the property names into the zero-based array index,
        // and the source into text the table can hold.
        const auto camera = [&s](int n) {
            const ReplayCameraSource &c = s.cameras[size_t(n - 1)];
            switch (c.kind) {
            case ReplayCameraSource::Output: return QStringLiteral("Output%1").arg(c.output);
            case ReplayCameraSource::Clips: return QStringLiteral("Clips");
            case ReplayCameraSource::Input: return QStringLiteral("Input");
            default: return QStringLiteral("None");
            }
        };
        // Maps the table's field text to a reader of the state, so a new field name in the table
        // needs an entry here. The same shift as for cameras applies: storage3 reads storage[2]
        // and name20 reads listNames[19].
        const QHash<QString, std::function<QString()>> fields{
            {"quality", [&] { return s.quality; }},
            {"buffer", [&] { return QString::number(s.bufferSec); }},
            {"frameRate", [&] { return s.frameRate; }},
            {"storage3", [&] { return s.storage[2]; }},
            {"storage2", [&] { return s.storage[1]; }},
            {"camera1", [&] { return camera(1); }},
            {"camera2", [&] { return camera(2); }},
            {"camera8", [&] { return camera(8); }},
            {"name20", [&] { return replay.options.listNames[19]; }},
            {"tags", [&] { return replay.options.tags.join(u','); }},
            {"postRoll", [&] { return QString::number(replay.options.postRollSec); }},
            {"exportQuality", [&] { return replay.exportOptions.quality; }},
            {"exportChannels", [&] { return QString::number(replay.exportOptions.audioChannels); }},
            {"audioSource", [&]() -> QString { return s.audioSource + (replay.audioSourceOverride.isEmpty() ? "" : "+override"); }},
            {"masterChannels", [&] { return s.masterChannels; }},
            {"inTransition", [&] { return transition(s.inTransition); }},
            {"eventTransition", [&] { return transition(s.eventTransition); }},
            {"autoSort", [&] { return QString::fromLatin1(replay.options.autoSort ? "true" : "false"); }},
            {"loop", [&] { return QString::fromLatin1(replay.loop ? "true" : "false"); }},
            {"idDigits", [&] { return QString::number(replay.options.idDigits); }},
            {"musicFile", [&] { return replay.options.musicFile; }},
        };
        // QHash::value() returns an empty std::function for an unknown key, and calling that
        // throws, so a misspelt field has to fail here first.
        QVERIFY(fields.contains(field));
        QCOMPARE(fields.value(field)(), expected);
    }

    // The exact message is part of the test, including the property name as the caller spelled it.
    // recording sets the state's flag before the call; some rows break two rules at once and so
    // fix which check answers first.
    void refusalsChangeNothing_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("recording");
        QTest::addColumn<QString>("message");
        QTest::addRow("folder after creation") << "Folder" << "D:/x" << false
                                               << "Folder cannot change after the replay session was created.";
        QTest::addRow("resolution after creation") << "resolution" << "1280x720" << false
                                                   << "resolution cannot change after the replay session was created.";
        // The two buffer rows lie just outside the range on either side.
        QTest::addRow("buffer 0") << "Buffer" << "0" << false << "Buffer must be 1-8 seconds.";
        QTest::addRow("buffer 9") << "Buffer" << "9" << false << "Buffer must be 1-8 seconds.";
        QTest::addRow("camera 9") << "Camera9" << "None" << false << "Unknown replay property: Camera9 (cameras 1-8).";
        // Recording is on, yet the unknown camera is reported: the name is checked before the
        // recording state.
        QTest::addRow("camera x") << "CameraX" << "None" << true << "Unknown replay property: CameraX (cameras 1-8).";
        QTest::addRow("storage 0") << "Storage0" << "a" << false << "Unknown replay property: Storage0 (cameras 1-8).";
        QTest::addRow("camera while recording") << "Camera1" << "None" << true
                                                << "Stop the replay recording before changing cameras.";
        QTest::addRow("master channels while recording")
            << "MasterChannels" << "BusA" << true << "Stop the replay recording before changing the audio channels.";
        // Value and moment are both wrong here, and the value is reported.
        QTest::addRow("unknown master channels first") << "MasterChannels" << "Bus9" << true
                                                        << "Unknown master audio channels: Bus9";
        // Outputs end at 4, so this text is taken as an input name and the lookup fails.
        QTest::addRow("camera output 5 is an input reference") << "Camera2" << "Output5" << false
                                                               << "Input not found: Output5";
        // The lookup succeeds, since input 2 exists, but a colour input is refused as a camera.
        QTest::addRow("camera not a capture input") << "Camera2" << "2" << false
                                                    << "Input 2 cannot be a replay camera (live inputs and Output 1-4 only).";
        QTest::addRow("event name 21") << "EventName21" << "x" << false
                                       << "Unknown replay property: EventName21 (event lists 1-20).";
        QTest::addRow("post roll 61") << "PostRoll" << "61" << false << "PostRoll must be 0-60 seconds.";
        QTest::addRow("switch yes") << "AutoSort" << "yes" << false << "AutoSort must be True or False.";
        QTest::addRow("id digits 5") << "IdDigits" << "5" << false << "IdDigits must be 3 or 4.";
        QTest::addRow("transition duration") << "OutTransition" << "Fade,70000" << false
                                             << "Transition duration must be 0-60000 ms.";
        QTest::addRow("transition effect") << "InTransition" << "Spin,100" << false << "Unknown transition effect: Spin";
        QTest::addRow("quality") << "Quality" << "XQ" << false << "Quality must be HQ, SQ or LQ.";
        QTest::addRow("export quality") << "ExportQuality" << "mov" << false
                                        << "ExportQuality must be Avi, MP4High, MP4Medium or MP4Low.";
        QTest::addRow("export channels") << "ExportAudioChannels" << "3" << false << "ExportAudioChannels must be 2 or 4.";
        QTest::addRow("unknown") << "Colour" << "red" << false << "Unknown replay property: Colour";
        // This text is refused at creation too, with another message. Here the moment is checked
        // before the value is parsed.
        QTest::addRow("resolution capital X") << "Resolution" << "1920X1080" << false
                                              << "Resolution cannot change after the replay session was created.";
    }

    void refusalsChangeNothing()
    {
        QFETCH(QString, property);
        QFETCH(QString, value);
        QFETCH(bool, recording);
        QFETCH(QString, message);
        OptionsRig rig;
        ReplayState replay;
        replay.recording = recording;
        // Camera 1 starts as an output because the Camera1 row asks for None; a write made before
        // the refusal would then show up as a changed kind.
        replay.session.cameras[0] = ReplayCameraSource{ReplayCameraSource::Output, {}, 2};
        const ReplayState before = replay;
        QVERIFY(!rig.set(replay, property, value));
        QCOMPARE(rig.message, message);
        // These four values are compared with the copy. For a row about another property, the
        // return value and the message are the test.
        QCOMPARE(replay.session.cameras[0].kind, before.session.cameras[0].kind);
        QCOMPARE(replay.session.bufferSec, before.session.bufferSec);
        QCOMPARE(replay.options.postRollSec, before.options.postRollSec);
        QCOMPARE(replay.session.outTransition.durationMs, before.session.outTransition.durationMs);
    }

    // The refused Resolution comes first and on the same state, so the success after it also shows
    // that a refusal does not block the next attempt.
    void creationOnlyOptionsAtCreation()
    {
        OptionsRig rig;
        ReplayState replay;
        // The separator has to be a lower-case x, while outer spaces are tolerated, as the next
        // call shows.
        QVERIFY(!rig.set(replay, QStringLiteral("Resolution"), QStringLiteral("1920X1080"), true));
        QCOMPARE(rig.message, QStringLiteral("Unknown replay resolution: 1920X1080"));
        QVERIFY(rig.set(replay, QStringLiteral("Resolution"), QStringLiteral(" 1280x720 "), true));
        QCOMPARE(replay.session.resolution, QSize(1280, 720));
        QVERIFY(rig.set(replay, QStringLiteral("folder"), QStringLiteral(" E:\\Other "), true));
        QCOMPARE(replay.session.folder, QStringLiteral("E:/Other"));
        // The scan letter is required: 59.94 alone matches no frame rate, whereas 59,94p is
        // accepted in the table above.
        QVERIFY(!rig.set(replay, QStringLiteral("FrameRate"), QStringLiteral("59.94"), true));
        QCOMPARE(rig.message, QStringLiteral("Unknown replay frame rate: 59.94"));
    }

    void parseTransitionSetting()
    {
        ReplayTransition t{QStringLiteral("Fade"), 700};
        QString error;
        // The first two parts count and the third is ignored. 0 is the lowest valid duration, and
        // the effect comes back in its stored spelling.
        QVERIFY(replay::parseTransitionSetting(QStringLiteral("stinger3,0,extra"), t, error));
        QCOMPARE(t.effect, QStringLiteral("Stinger3"));
        QCOMPARE(t.durationMs, 0);
        // A comma with nothing behind it is an invalid duration, not a missing one; an effect
        // without a comma is accepted.
        QVERIFY(!replay::parseTransitionSetting(QStringLiteral("Fade,"), t, error));
        QCOMPARE(error, QStringLiteral("Transition duration must be 0-60000 ms."));
        QVERIFY(!replay::parseTransitionSetting(QString(), t, error));
        QCOMPARE(error, QStringLiteral("Unknown transition effect: "));
        // "Fade," names a valid effect and fails on its duration, so finding Stinger3 here shows
        // that a failed call leaves the setting as it was.
        QCOMPARE(t.effect, QStringLiteral("Stinger3"));
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included after it;
// without that its meta-object code would be missing at link time.
VASK_TEST_CLASS(ReplayOptionsTest)
#include "tst_replayoptions.moc"
