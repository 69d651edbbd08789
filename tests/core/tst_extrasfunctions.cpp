/*
 * Exercises stream properties, changing the source of an input, adding sound sources and stingers
 * that play a title, all through functions called by name. Table tests take a row, make one call
 * and compare the refusal message or the stored fields. The others prepare inputs, preview and
 * output directly in the engine's mutable state, then check what a call changed and what it left
 * alone. The stinger tests also move the clock by hand and watch the output, the title's animation
 * and the overlay channel at the edges of each time span.
 */
#include "common/testmain.h"
#include "tst_extrasfunctions_rig.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace kelm;
using extrastest::ExtrasRig;

namespace {

using StreamRead = QString (*)(const InputStreamSettings &);

// "Cam A" on program, "Cam B" on preview, and title input 3 with the template as Stinger 1,
// whose channel has its own cut point of 250 ms and auto off of 7000 ms.
QUuid addStingerTitle(ExtrasRig &rig, const QString &templateName)
{
    // The tests address inputs by number, so the order of these three calls matters: the title
    // must come third for input(3) below to reach it.
    rig.addInput("Cam A");
    rig.addInput("Cam B");
    const QUuid title = rig.addInput("Sting", InputKind::Title);
    rig.input(3).titleTemplate = templateName;
    rig.engine->mutableState().output = rig.key(1);
    rig.engine->mutableState().preview = rig.key(2);
    // Index 8 is the overlay channel that Stinger1 uses; the timing test reads the same index in
    // overlays and in titleAnimationChannel.
    OverlaySettings &s = rig.engine->mutableState().overlaySettings[8];
    s.stingerInput = title;
    s.stingerCutPoint = 250;
    s.autoOff = 7000;
    return title;
}

} // namespace

// Lets a function pointer be a column of a test table. The macro has to stand at global scope,
// outside the namespace above.
Q_DECLARE_METATYPE(StreamRead)

class ExtrasFunctionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refusals_data()
    {
        videotest::addRefusalColumns();
        const auto row = extrastest::addRefusalRow;
        // The call names the input but the message gives its number: Bars is the second input that
        // refusals() adds.
        row("stream on a colour", "SetStreamProperty", "Bars", "Url,rtsp://x", "Input 2 is not a Stream / SRT input.");
        row("stream unknown input", "SetStreamProperty", "Nobody", "Url,x", "Input not found: Nobody");
        row("url without address", "SetStreamProperty", "Cam", "Url,", "Value must be \"Url,<address>\".");
        row("url alone", "SetStreamProperty", "Cam", "Url", "Value must be \"Url,<address>\".");
        // The blanks around the value are dropped before it is looked up and reported.
        row("unknown type", "SetStreamProperty", "Cam", "StreamType, RTMP ", "Unknown stream type: RTMP");
        // The Cam input counts as RTSP over UDP without any StreamType call, and the address must
        // suit that type.
        row("local file address", "SetStreamProperty", "Cam", "Url,file:///etc/passwd",
            "A stream of type RTSP over UDP cannot open a \"file:\" address.");
        row("http address for RTSP", "SetStreamProperty", "Cam", "Url,http://h/live",
            "A stream of type RTSP over UDP cannot open a \"http:\" address.");
        // One above the limit; the table of stored values has 5000 as accepted.
        row("buffer too long", "SetStreamProperty", "Cam", "Buffer,5001", "Buffer must be 0-5000 ms.");
        // Read as a floating-point number this would be 1000 and in range, so the row passes only
        // if exponents are rejected.
        row("buffer not a number", "SetStreamProperty", "Cam", "Buffer,1e3", "Buffer must be 0-5000 ms.");
        row("low latency word", "SetStreamProperty", "Cam", "LowLatency,maybe", "LowLatency must be True or False.");
        row("port zero", "SetStreamProperty", "Cam", "Port,0", "Port must be 1-65535.");
        row("port too high", "SetStreamProperty", "Cam", "Port,65536", "Port must be 1-65535.");
        row("latency negative", "SetStreamProperty", "Cam", "Latency,-1", "Latency must be 0-10000 ms.");
        row("decoder delay", "SetStreamProperty", "Cam", "DecoderDelay,10001", "DecoderDelay must be 0-10000 ms.");
        // Nine characters, one short; the table of stored values has a passphrase of ten that is
        // accepted.
        row("short passphrase", "SetStreamProperty", "Cam", "Passphrase,123456789", "An SRT passphrase has 10-79 characters.");
        row("key length 40", "SetStreamProperty", "Cam", "KeyLength,40", "KeyLength must be 16, 24 or 32.");
        row("key length 20", "SetStreamProperty", "Cam", "KeyLength,20", "KeyLength must be 16, 24 or 32.");
        row("hardware word", "SetStreamProperty", "Cam", "HardwareDecoder,yes", "HardwareDecoder must be True or False.");
        row("audio track 9", "SetStreamProperty", "Cam", "AudioTrack,9", "AudioTrack must be 0 (All) or 1-8.");
        row("bind out of range", "SetStreamProperty", "Cam", "BindAddress,256.1.1.1",
            "BindAddress must be an IP address (empty = every adapter).");
        // The zone after the percent sign is what makes this address unacceptable; the plain IPv6
        // address ::1 is stored.
        row("bind with zone", "SetStreamProperty", "Cam", "BindAddress,fe80::1%3",
            "BindAddress must be an IP address (empty = every adapter).");
        row("unknown property", "SetStreamProperty", "Cam", " Bitrate ,5", "Unknown stream property: Bitrate");
        // The Mix that refusals() adds as third input answers to the name Mix2.
        row("change a mix", "ChangeInputSource", "Mix2", "Colour|red", "Input 3 has no source to change.");
        // A value of blanks alone counts as empty.
        row("change empty", "ChangeInputSource", "Bars", "  ", "Value must be the new source (AddInput form, e.g. Video|C:\\clip.mp4).");
        // The kind is recognised in any case and with blanks around it, so a Mix cannot slip
        // through in another spelling.
        row("change to a mix", "ChangeInputSource", "Bars", " mix |", "A Mix is not a source.");
        row("change to nothing", "ChangeInputSource", "Bars", "Video|/no/such/clip.mp4", "Media file not found: /no/such/clip.mp4");
        row("change unknown input", "ChangeInputSource", "Nobody", "Colour|red", "Input not found: Nobody");
        row("app without process", "AddInput", "", "AudioInput|Application Audio|",
            "Application Audio needs a process: AudioInput|Application Audio|<pid or exe name>.");
        row("app process zero", "AddInput", "", "AudioInput|Application Audio|0", "Invalid process id: 0");
        // A negative number is still read as a process id, not taken for the name of a program.
        row("app process negative", "AddInput", "", "Audio|application audio|-4", "Invalid process id: -4");
    }
    void refusals()
    {
        ExtrasRig rig;
        // The messages in the table contain the numbers 2 and 3, so Cam, Bars and the Mix must be
        // added in this order.
        rig.addInput("Cam", InputKind::Stream);
        rig.addInput("Bars", InputKind::Colour);
        QVERIFY(rig.call("AddInput", "", "Mix").ok);
        extrastest::checkRefusal(rig);
    }

    void streamPropertiesAreStored_data()
    {
        QTest::addColumn<QString>("value");
        // Each row brings a function that fetches its one field as text, so strings, numbers and
        // flags fit in the same table. The explicit StreamRead conversion in the rows is needed
        // because a bare lambda has a type of its own, which would not match the column.
        QTest::addColumn<StreamRead>("read");
        QTest::addColumn<QString>("stored");
        QTest::addRow("url, name in any case") << "url, rtsp://cam/1 " << StreamRead([](const InputStreamSettings &m) { return m.url; }) << "rtsp://cam/1";
        // Matched in any case but stored in the listed spelling.
        QTest::addRow("type as listed") << "StreamType,srt (caller)" << StreamRead([](const InputStreamSettings &m) { return m.streamType; }) << "SRT (Caller)";
        QTest::addRow("buffer at its top") << "Buffer,5000" << StreamRead([](const InputStreamSettings &m) { return QString::number(m.bufferMs); }) << "5000";
        QTest::addRow("latency zero") << "Latency,0" << StreamRead([](const InputStreamSettings &m) { return QString::number(m.srtLatencyMs); }) << "0";
        // A flag is read through QString::number, so true appears as "1" and false as "0".
        QTest::addRow("low latency") << "LowLatency,True" << StreamRead([](const InputStreamSettings &m) { return QString::number(m.lowLatency); }) << "1";
        QTest::addRow("empty host") << "Host," << StreamRead([](const InputStreamSettings &m) { return m.srtHost; }) << "";
        QTest::addRow("port") << "Port, 9000" << StreamRead([](const InputStreamSettings &m) { return QString::number(m.srtPort); }) << "9000";
        // Only the first comma separates the name from the value; the later ones belong to the id.
        QTest::addRow("stream id with commas") << "StreamId,#!::r=live,m=request" << StreamRead([](const InputStreamSettings &m) { return m.srtStreamId; }) << "#!::r=live,m=request";
        QTest::addRow("passphrase cleared") << "Passphrase," << StreamRead([](const InputStreamSettings &m) { return m.srtPassphrase; }) << "";
        QTest::addRow("passphrase of ten") << "Passphrase,0123456789" << StreamRead([](const InputStreamSettings &m) { return m.srtPassphrase; }) << "0123456789";
        QTest::addRow("key length 24") << "KeyLength,24" << StreamRead([](const InputStreamSettings &m) { return QString::number(m.srtKeyLength); }) << "24";
        QTest::addRow("hardware off") << "HardwareDecoder,false" << StreamRead([](const InputStreamSettings &m) { return QString::number(m.hardwareDecoder); }) << "0";
        QTest::addRow("all tracks") << "AudioTrack,0" << StreamRead([](const InputStreamSettings &m) { return QString::number(m.audioTrack); }) << "0";
        QTest::addRow("bind six") << "BindAddress,::1" << StreamRead([](const InputStreamSettings &m) { return m.bindAddress; }) << "::1";
        QTest::addRow("bind four, blanks") << "BindAddress, 192.168.0.10 " << StreamRead([](const InputStreamSettings &m) { return m.bindAddress; }) << "192.168.0.10";
        QTest::addRow("bind every adapter") << "BindAddress," << StreamRead([](const InputStreamSettings &m) { return m.bindAddress; }) << "";
    }
    void streamPropertiesAreStored()
    {
        QFETCH(QString, value);
        QFETCH(StreamRead, read);
        QFETCH(QString, stored);
        ExtrasRig rig;
        rig.addInput("Cam", InputKind::Stream);
        InputStreamSettings &m = rig.input(1).media;
        // These fields start with values other than the ones their rows expect. Otherwise a row
        // such as "Host,", which expects an empty string, could pass without anything being
        // stored.
        m.srtHost = "before";
        m.srtPassphrase = "old secret phrase";
        m.bindAddress = "10.0.0.1";
        m.audioTrack = 3;
        m.lowLatency = false;
        // The call below names no input and then works on the preview, so Cam has to be there.
        rig.engine->mutableState().preview = rig.keys[0];
        // Created after the setup, so it counts only the notification of the call itself.
        QSignalSpy changed(rig.engine.get(), &Engine::stateChanged);
        const FunctionResult r = rig.call("SetStreamProperty", "", value);
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(read(rig.input(1).media), stored);
        QCOMPARE(changed.count(), 1);
    }

    // The input keeps its key, place, sound and picture settings; only what the source is changes.
    void changeInputSourceSwapsTheSourceOnly()
    {
        QTemporaryDir dir;
        // Both files must exist because a missing path is refused. They stay empty, so the test
        // does not depend on playable media.
        for (const char *name : {"a.mp4", "b.mp4"}) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        ExtrasRig rig;
        rig.addInput("Bars");
        QVERIFY(rig.call("AddInput", "", "Video|" + dir.filePath("a.mp4")).ok);
        rig.addInput("Typed");
        // Turned into a video by hand, so its title "Typed" does not come from the file name as
        // that of input 2 does.
        rig.input(3).type = InputKind::Video;
        rig.input(3).file = dir.filePath("a.mp4");
        rig.engine->mutableState().preview = rig.key(1);
        rig.engine->mutableState().output = rig.key(3);
        // Adding an input normally moves the preview and lastAddedInput to it. Changing a source
        // must leave both alone, so the value from before is kept for comparison.
        const QUuid lastAdded = rig.engine->lastAddedInput;
        // This refers into the input list, which the calls below may rearrange, so the key is
        // copied and input 2 is fetched again afterwards.
        InputItem &clip = rig.input(2);
        // Volume and zoom must survive the change; playing, position and statusText belong to the
        // old source and must be reset.
        clip.volume = 40;
        clip.video.position.zoomX = 0.5;
        clip.playing = true;
        clip.position = 1234;
        clip.statusText = "gone";
        const QUuid key = clip.key;

        QSignalSpy inputsChanged(rig.engine.get(), &Engine::inputsChanged);
        // A bare path without "Video|" is read with the kind the input has already. The next call
        // spells out the kind and finds its input by title.
        FunctionResult r = rig.call("ChangeInputSource", "2", dir.filePath("b.mp4"));
        QVERIFY2(r.ok, qPrintable(r.message));
        r = rig.call("ChangeInputSource", "Typed", "Video|" + dir.filePath("b.mp4"));
        QVERIFY2(r.ok, qPrintable(r.message));
        // One signal for each of the two calls.
        QCOMPARE(inputsChanged.count(), 2);
        QCOMPARE(rig.state().inputs.size(), 3);
        QCOMPARE(rig.state().preview, rig.key(1));
        QCOMPARE(rig.state().output, rig.key(3));
        QCOMPARE(rig.engine->lastAddedInput, lastAdded);

        const InputItem &changed = rig.input(2);
        QCOMPARE(changed.key, key);
        QCOMPARE(changed.file, QFileInfo(dir.filePath("b.mp4")).absoluteFilePath());
        QCOMPARE(changed.title, QString("b.mp4")); // it named the old file
        QCOMPARE(changed.volume, 40.0);
        QCOMPARE(changed.video.position.zoomX, 0.5);
        QVERIFY(!changed.playing);
        QCOMPARE(changed.position, 0);
        QVERIFY(changed.statusText.isEmpty());
        QCOMPARE(rig.input(3).title, QString("Typed")); // the operator's own title stays
    }

    void changeInputSourceReadsABareValueWithTheInputsKind()
    {
        ExtrasRig rig;
        QVERIFY(rig.call("AddInput", "", "Camera|Desk Cam").ok);
        // With no kind in front, the value is taken as another camera. The title follows because
        // it was the name of the old device.
        QVERIFY(rig.call("ChangeInputSource", "1", "Wide Cam").ok);
        QCOMPARE(rig.input(1).type, InputKind::Capture);
        QCOMPARE(rig.input(1).deviceName, QString("Wide Cam"));
        QCOMPARE(rig.input(1).title, QString("Wide Cam"));
        // A value with a kind in front changes the type of the input as well.
        QVERIFY(rig.call("ChangeInputSource", "1", "Colour|red").ok);
        QCOMPARE(rig.input(1).type, InputKind::Colour);
        QCOMPARE(rig.input(1).title, QString("Colour"));
    }

    // A description the AddInput chain answers with no input or with several: nothing it
    // appended may stay behind, and the input keeps its source.
    void changeInputSourceLeavesNothingBehindWhenTheSourceCannotBeRead_data()
    {
        QTest::addColumn<int>("appends");
        QTest::addRow("none") << 0;
        QTest::addRow("two") << 2;
    }
    void changeInputSourceLeavesNothingBehindWhenTheSourceCannotBeRead()
    {
        QFETCH(int, appends);
        ExtrasRig rig;
        rig.addInput("Bars");
        rig.engine->mutableState().preview = rig.key(1);
        // Stands in front of the real AddInput: values starting with "Several|" are answered here,
        // all others go on to the inner handler.
        rig.engine->functions().wrap("AddInput", [&rig, appends](const FunctionCall &call, const FunctionRegistry::Handler &inner) {
            if (!call.value.startsWith("Several|"))
                return inner(call);
            // Moves the output and lastAddedInput with each input it appends, then reports success
            // even for none. The caller therefore cannot rely on the result alone and has to look
            // at what was really added.
            for (int i = 0; i < appends; ++i) {
                InputItem item;
                item.key = QUuid::createUuid();
                item.type = InputKind::Colour;
                rig.engine->mutableState().inputs << item;
                rig.engine->mutableState().output = item.key;
                rig.engine->lastAddedInput = item.key;
            }
            return functionSucceeded();
        });
        // A full copy, so the comparison below covers all that the input's equality operator
        // compares.
        const InputItem before = rig.input(1);
        const FunctionResult r = rig.call("ChangeInputSource", "1", "Several|x");
        QVERIFY(!r.ok);
        QCOMPARE(r.message, QString("The new source could not be read."));
        QCOMPARE(rig.state().inputs.size(), 1);
        QVERIFY(rig.input(1) == before);
        // In the row with two inputs the wrapper had pointed the output and lastAddedInput at the
        // second one. Null shows that both were put back and do not name an input that is gone.
        QVERIFY(rig.state().output.isNull());
        QVERIFY(rig.engine->lastAddedInput.isNull());
    }

    void soundOfTheSystemAndOfOnePrograms_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("deviceId");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("deviceName");
        QTest::addRow("system") << "AudioInput|System Audio" << "loopback:system" << "System Audio" << "System Audio";
        QTest::addRow("system, any case") << " audiocapture | system audio " << "loopback:system" << "System Audio" << "System Audio";
        // The id is built from the process id and the program's file name. The title is that name
        // without its extension, and the window is added only to the device name.
        QTest::addRow("pid, exe and window") << "AudioInput|Application Audio|1234|player.exe|Scene"
                                             << "loopback:app:1234:player.exe" << "player" << "player - Scene";
        // A path is cut down to its file name, and 0 takes the place of the process id that was
        // not given.
        QTest::addRow("exe path") << "AudioInput|Application Audio|C:\\Apps\\tool.exe" << "loopback:app:0:tool.exe"
                                  << "tool" << "tool";
        QTest::addRow("exe name and window") << "Audio|Application Audio|obs|Main" << "loopback:app:0:obs" << "obs" << "obs - Main";
        // Without a program name the last part of the id is empty but its colon stays, and the
        // number supplies the title.
        QTest::addRow("pid alone") << "AudioInput|Application Audio|1234" << "loopback:app:1234:" << "PID 1234" << "PID 1234";
    }
    void soundOfTheSystemAndOfOnePrograms()
    {
        QFETCH(QString, value);
        QFETCH(QString, deviceId);
        QFETCH(QString, title);
        QFETCH(QString, deviceName);
        Settings settings;
        // With this setting on and Cam on program, the added input is off air, which is the case
        // the muted check below needs.
        settings.audioAutoMixing = true;
        ExtrasRig rig(settings);
        rig.addInput("Cam");
        rig.engine->mutableState().output = rig.key(1);
        const FunctionResult r = rig.call("AddInput", "", value);
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(rig.state().inputs.size(), 2);
        const InputItem &added = rig.input(2);
        QCOMPARE(added.type, InputKind::Audio);
        QVERIFY(added.hasAudio);
        QCOMPARE(added.deviceId, deviceId);
        QCOMPARE(added.title, title);
        QCOMPARE(added.deviceName, deviceName);
        QVERIFY(added.muted); // off air with sound following the picture
        QCOMPARE(rig.state().preview, added.key);
        QCOMPARE(rig.engine->lastAddedInput, added.key);
    }

    void otherAudioDevicesGoDownTheChain()
    {
        ExtrasRig rig;
        // A name other than the two special ones gets no loopback prefix: it becomes the device id
        // as it stands.
        QVERIFY(rig.call("AddInput", "", "AudioInput|USB Mic").ok);
        QCOMPARE(rig.input(1).deviceId, QString("USB Mic"));
    }

    // Stinger 1 plays a title with a 600 ms entrance and a 400 ms exit.
    void titleStingerIsTimedByItsAnimation()
    {
        // Declared before the rig so that it is destroyed after it: its destructor takes the title
        // renderer away again.
        extrastest::StingTemplates templates;
        ExtrasRig rig;
        const QUuid title = addStingerTitle(rig, "sting");
        OverlaySettings &s = rig.engine->mutableState().overlaySettings[8];

        rig.tickAt(0);
        QVERIFY(rig.call("Stinger1").ok);
        // The title's timing must not be written into the channel: its own 250 and 7000 are still
        // there after the start.
        QCOMPARE(s.stingerCutPoint, 250);
        QCOMPARE(s.autoOff, 7000);
        QCOMPARE(rig.state().overlays[8].input, title);
        // 1 is the entrance and 2 the exit, matching the kinds for which the rig's renderer
        // answers 600 and 400 ms.
        QCOMPARE(rig.input(3).titleAnimation, 1);

        // Well past the channel's cut point of 250 ms, yet Cam A is still on program: the 600 ms
        // entrance decides.
        rig.tickAt(599);
        QCOMPARE(rig.state().output, rig.key(1));
        rig.tickAt(600);
        QCOMPARE(rig.state().output, rig.key(2));
        QCOMPARE(rig.input(3).titleAnimation, 2);
        // The exit begins in the same tick as the cut, so its start is 600 and not the time of a
        // later frame.
        QCOMPARE(rig.input(3).titleAnimationStart, 600);
        QCOMPARE(rig.input(3).titleAnimationChannel, 8);
        // The channel goes off at 1100, which is 500 ms after the exit began and 100 ms more than
        // its length. The auto off of 7000 ms plays no part.
        rig.tickAt(1099);
        QCOMPARE(rig.state().overlays[8].state, 1);
        rig.tickAt(1100);
        QCOMPARE(rig.state().overlays[8].state, 0);
    }

    void titleStingerPassesOnWhatItDoesNotTime()
    {
        extrastest::StingTemplates templates;
        ExtrasRig rig;
        // This template has animations of length 0, so there is nothing to time the stinger by.
        addStingerTitle(rig, "still");
        rig.tickAt(0);
        QVERIFY(rig.call("Stinger1").ok);
        QCOMPARE(rig.input(3).titleAnimation, 0);
        // The cut comes at 250 ms here, where the animated title of the test above holds it until
        // 600.
        rig.tickAt(250);
        QCOMPARE(rig.state().output, rig.key(2)); // at the channel's own cut point
        // Index 0 belongs to Stinger 1; -1 means that no time was set for its title.
        QCOMPARE(rig.extras().stingerTitleDeadlines[0], -1);
    }
};

VASK_TEST_CLASS(ExtrasFunctionsTest)
#include "tst_extrasfunctions.moc"
