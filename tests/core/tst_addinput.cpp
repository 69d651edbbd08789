/*
 * Runs the AddInput function through the engine with descriptions of the form "Type|field|field"
 * and checks the input that results, or the refusal. A fixture supplies empty media files and a
 * fake device check, registered as an engine service, so no real media or hardware is needed.
 * Refused descriptions must leave the inputs and the state serial as they were. Other tests cover
 * the folder restriction on API callers, the limit on the number of inputs (also through Undo),
 * and how a new input takes program, preview and mute state.
 */
#include "core/controlinterfaces.h"
#include "common/enginerig.h"
#include "common/testmain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;

namespace {

// Knows the camera "Cam A" and the audio device "Mic"; answers like the real device check.
bool fakeDeviceCheck(int kind, const QString &name, QString *id, QString *description, QString *error)
{
    // Kind 4 is a camera and kind 5 an audio device, the same numbers the added inputs carry as
    // their type. Names must match exactly. The id and description are written on success and the
    // error on failure, through pointers that must not be null.
    if (kind == 4 && name == QLatin1String("Cam A")) {
        *id = QStringLiteral("cam-a");
        *description = QStringLiteral("Camera A (USB)");
        return true;
    }
    if (kind == 5 && name == QLatin1String("Mic")) {
        *id = QStringLiteral("mic-1");
        *description = QStringLiteral("Microphone");
        return true;
    }
    *error = (kind == 4 ? QStringLiteral("Camera not found: %1") : QStringLiteral("Audio device not found: %1")).arg(name);
    return false;
}

struct AddInputFixture : testing::EngineRig
{
    QTemporaryDir dir;
    // A member rather than a local, because the engine's services are given its address and use it
    // during later calls.
    InputDeviceCheck deviceCheck{fakeDeviceCheck};

    AddInputFixture()
    {
        engine->services().provide<InputDeviceCheck>(&deviceCheck);
        // Opening for writing creates each file, and it stays empty. That is enough here, since
        // the tests depend on the files existing and on their names, not on their content.
        for (const char *name : {"a.mp4", "x.mp3", "p.png"}) {
            QFile file(dir.filePath(QLatin1String(name)));
            file.open(QIODevice::WriteOnly);
        }
    }
    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }
    FunctionResult add(const QString &description)
    {
        return call(QStringLiteral("AddInput"), {}, description);
    }
    // Needs at least one input. The reference points into the engine's list, so copy the item if
    // it is still needed after another add.
    const InputItem &last() const { return engine->state().inputs.constLast(); }
};

} // namespace

class AddInputTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void badDescriptions_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("message");
        QTest::addRow("video without path") << "Video|" << "Media file not found: ";
        // The type word is matched without regard to case, and blanks around the path are trimmed
        // before the lookup, as the message shows.
        QTest::addRow("video missing file") << "video| /no/such/a.mp4 " << "Media file not found: /no/such/a.mp4";
        QTest::addRow("image without path") << "Image" << "Image file not found: ";
        QTest::addRow("image missing file") << "IMAGE|/no/such.png" << "Image file not found: /no/such.png";
        QTest::addRow("camera without name") << "Camera|" << "Device name is required.";
        // A name of blanks counts as no name, even though a size follows it.
        QTest::addRow("capture blank name") << "Capture|   |1920x1080" << "Device name is required.";
        QTest::addRow("unknown camera") << "Camera|Cam B" << "Camera not found: Cam B";
        // The fifth field names the sound device. The camera itself is known, yet a wrong sound
        // device refuses the whole input instead of adding it silent.
        QTest::addRow("unknown camera audio") << "Camera|Cam A|||Line 2" << "Audio device not found: Line 2";
        QTest::addRow("audio without name") << "AudioInput" << "Device name is required.";
        QTest::addRow("unknown audio device") << "AudioCapture|Line 9" << "Audio device not found: Line 9";
        // The word Audio accepts a file or a device. This text is not an existing file, so it is
        // looked up as a device, and the error speaks of a device.
        QTest::addRow("audio unknown name") << "Audio|Line 9" << "Audio device not found: Line 9";
        QTest::addRow("invalid colour") << "Colour|nocolour" << "Invalid colour: nocolour";
        // Four hex digits are not a colour here; the bare forms accepted in the colours test have
        // six or eight.
        QTest::addRow("invalid hex length") << "Color|ff88" << "Invalid colour: ff88";
        QTest::addRow("audio file missing") << "AudioFile|/no/such.mp3" << "Input type not supported yet: AudioFile";
        QTest::addRow("unknown word") << " Hologram |x" << "Input type not supported yet: Hologram";
        QTest::addRow("empty") << "" << "Input type not supported yet: ";
    }

    void badDescriptions()
    {
        QFETCH(QString, description);
        QFETCH(QString, message);
        AddInputFixture f;
        QVERIFY(f.add("Blank").ok);
        // Taken after one successful add, so the comparison below starts from a state that has
        // already changed. A refused description must not advance the serial or touch the existing
        // input.
        const qint64 serial = f.engine->stateSerial();
        const FunctionResult r = f.add(description);
        QVERIFY(!r.ok);
        QCOMPARE(r.message, message);
        QCOMPARE(f.engine->state().inputs.size(), 1);
        QCOMPARE(f.engine->stateSerial(), serial);
    }

    void colours_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QColor>("colour");
        QTest::addRow("hex") << "Colour|ff8800" << QColor(0xff, 0x88, 0x00);
        // With eight digits the alpha comes first: 80 is the alpha, then ff, 88 and 00 are red,
        // green and blue.
        QTest::addRow("hex with alpha") << "colour|80ff8800" << QColor(0xff, 0x88, 0x00, 0x80);
        QTest::addRow("hash") << "Color|#00ff00" << QColor(Qt::green);
        QTest::addRow("empty is black") << "Colour|" << QColor(Qt::black);
        QTest::addRow("no bar is black") << "Colour" << QColor(Qt::black);
        // As long as a six-digit hex code, so length alone must not decide that the text is hex.
        // The eight-letter row does the same for the form with alpha.
        QTest::addRow("six-letter name") << "Colour|yellow" << QColor(Qt::yellow);
        QTest::addRow("eight-letter name") << "COLOR|darkblue" << QColor(QStringLiteral("darkblue"));
    }

    void colours()
    {
        QFETCH(QString, description);
        QFETCH(QColor, colour);
        AddInputFixture f;
        QVERIFY(f.add(description).ok);
        QCOMPARE(f.last().type, 1);
        QCOMPARE(f.last().title, QStringLiteral("Colour"));
        QCOMPARE(f.last().colour, colour);
    }

    void colourBarsGoToTheMediaParser()
    {
        AddInputFixture f;
        const FunctionResult r = f.add("Colour|Colour Bars");
        QVERIFY(r.ok); // the media parser's answer is not an error here
        QCOMPARE(f.engine->state().inputs.size(), 1);
        // The title "Colour" is what a plain colour input gets, so a different title shows that
        // the text was not handled as a colour.
        QVERIFY(f.last().title != QStringLiteral("Colour"));
    }

    void files()
    {
        AddInputFixture f;
        QVERIFY(f.add("vIdEo|" + f.path("a.mp4")).ok);
        QCOMPARE(f.last().type, 3);
        QCOMPARE(f.last().title, QStringLiteral("a.mp4"));
        QCOMPARE(f.last().file, f.path("a.mp4"));
        // The file is empty, so this flag cannot have come from a sound track found inside it.
        QVERIFY(f.last().hasAudio);

        // The same word that falls back to a device name gives a media input here, because the
        // path exists.
        QVERIFY(f.add("Audio|" + f.path("x.mp3")).ok);
        QCOMPARE(f.last().type, 3);
        QCOMPARE(f.last().title, QStringLiteral("x.mp3"));
        QVERIFY(f.add("AudioFile|" + f.path("x.mp3")).ok);
        QCOMPARE(f.last().type, 3);

        QVERIFY(f.add("Image|" + f.path("p.png")).ok);
        QCOMPARE(f.last().type, 2);
        QCOMPARE(f.last().title, QStringLiteral("p.png"));
        QVERIFY(!f.last().hasAudio);
    }

    // A caller from the API adds only files inside the media folders, as SetImage holds: any
    // other local file of this machine never goes on air. The operator adds any file.
    void apiFilesStayInTheMediaFolders_data()
    {
        QTest::addColumn<QString>("description"); // $D: a folder outside the media folders
        QTest::addColumn<QString>("outside");     // the file named in the refusal; empty: added
        // The refusal names the resolved path, not the text as given. With a recording folder two
        // levels deep, such as /tmp/x, the two steps up reach the root, and the path becomes
        // /etc/passwd.
        QTest::addRow("picture climbing out") << "Image|$R/../../etc/passwd" << "/etc/passwd";
        QTest::addRow("process memory") << "Video|/proc/self/mem" << "/proc/self/mem";
        QTest::addRow("sound file elsewhere") << "AudioFile|$D/x.mp3" << "$D/x.mp3";
        // One entry outside the folders refuses the whole list; the first file, which would be
        // allowed, is not added either.
        QTest::addRow("list naming a file elsewhere") << "List|$R/a.mp4|$D/x.mp3" << "$D/x.mp3";
        QTest::addRow("video in the recording folder") << "Video|$R/a.mp4" << "";
        QTest::addRow("picture in the recording folder") << "Image|$R/p.png" << "";
    }
    void apiFilesStayInTheMediaFolders()
    {
        QFETCH(QString, description);
        QFETCH(QString, outside);
        QTemporaryDir recordings;
        QTemporaryDir elsewhere;
        for (const char *name : {"a.mp4", "p.png"}) {
            QFile file(recordings.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // The file really exists, so the refusal must come from its folder and not from a failed
        // lookup.
        QFile sound(elsewhere.filePath(QStringLiteral("x.mp3")));
        QVERIFY(sound.open(QIODevice::WriteOnly));
        Settings settings;
        settings.recordingFolder = recordings.path();
        testing::EngineRig rig(settings);
        // The temporary folders get their names at run time, so the rows use $R and $D. The
        // expected path in the message goes through the same replacement.
        const auto expand = [&](QString text) {
            return text.replace(QLatin1String("$R"), recordings.path()).replace(QLatin1String("$D"), elsewhere.path());
        };
        const FunctionResult fromApi = rig.call(QStringLiteral("AddInput"), {}, expand(description), {}, {}, {}, OriginApi);
        if (outside.isEmpty()) {
            QVERIFY2(fromApi.ok, qPrintable(fromApi.message));
            return;
        }
        QCOMPARE(fromApi.message, QStringLiteral("File %1 is outside the media folders (the recording folder or the "
                                                 "production's folder).").arg(expand(outside)));
        QVERIFY(rig.engine->state().inputs.isEmpty());
        // Repeats the same description as the operator to show that the origin makes the
        // difference. The system paths under /proc and /etc are left out of this second attempt.
        if (!outside.startsWith(QLatin1String("/proc")) && !outside.startsWith(QLatin1String("/etc")))
            QVERIFY(rig.call(QStringLiteral("AddInput"), {}, expand(description), {}, {}, {}, OriginUser).ok);
    }

    void devices()
    {
        AddInputFixture f;
        QVERIFY(f.add("Camera|Cam A|1920x1080|29.97|Mic").ok);
        // A copy, so that the checks do not depend on a reference into the engine's list.
        const InputItem cam = f.last();
        QCOMPARE(cam.type, 4);
        QCOMPARE(cam.deviceId, QStringLiteral("cam-a"));
        QCOMPARE(cam.deviceName, QStringLiteral("Camera A (USB)"));
        QCOMPARE(cam.title, QStringLiteral("Camera A (USB)"));
        QCOMPARE(cam.size, QSize(1920, 1080));
        QCOMPARE(cam.fps, 29.97);
        QCOMPARE(cam.audioDeviceId, QStringLiteral("mic-1"));
        QVERIFY(cam.hasAudio);

        // Neither field is usable: the size needs an x between its numbers, and an infinite frame
        // rate is not accepted. The camera is still added, with an invalid size and a rate of 0.
        QVERIFY(f.add("capture|Cam A|1920*1080|inf").ok);
        QVERIFY(!f.last().size.isValid());
        QCOMPARE(f.last().fps, 0.0);
        QVERIFY(!f.last().hasAudio);
        // An upper-case X separates as well, and the stray x at either end is ignored, leaving
        // 1280 and 720.
        QVERIFY(f.add("Camera|Cam A|x1280X720x").ok);
        QCOMPARE(f.last().size, QSize(1280, 720));

        QVERIFY(f.add("AudioInput|Mic").ok);
        QCOMPARE(f.last().type, 5);
        QCOMPARE(f.last().title, QStringLiteral("Microphone"));
        QVERIFY(f.last().hasAudio);

        f.engine->services().withdraw<InputDeviceCheck>(); // without a check the name is the device
        QVERIFY(f.add("Audio|Line In").ok);
        QCOMPARE(f.last().type, 5);
        QCOMPARE(f.last().title, QStringLiteral("Line In"));
        QCOMPARE(f.last().deviceId, QStringLiteral("Line In"));
    }

    void inputLimit_data()
    {
        QTest::addColumn<int>("existing");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("added");
        QTest::addRow("the last input") << kMaxInputs - 1 << "Colour|red" << true;
        QTest::addRow("one past") << kMaxInputs << "Blank" << false;
    }
    void inputLimit()
    {
        QFETCH(int, existing);
        QFETCH(QString, description);
        QFETCH(bool, added);
        AddInputFixture f;
        // Bare items go straight into the state, so reaching the limit does not depend on the
        // function under test. Each gets its own key, as a real input would have.
        for (int i = 0; i < existing; ++i) {
            InputItem item;
            item.key = QUuid::createUuid();
            f.engine->mutableState().inputs << item;
        }
        const FunctionResult result = f.add(description);
        QCOMPARE(result.ok, added);
        QCOMPARE(f.engine->state().inputs.size(), existing + (added ? 1 : 0));
        if (!added) {
            QCOMPARE(result.message,
                     QStringLiteral("A production holds at most 1000 inputs: remove one before adding another."));
        }
    }

    // Undoing a removal adds an input, so it must respect the same limit as AddInput. A refused
    // undo must also keep its entry, otherwise the removed input would be lost; the second Undo
    // shows that it is still there.
    void undoKeepsTheLimit()
    {
        AddInputFixture f;
        QVERIFY(f.add("Colour|red").ok);
        QVERIFY(f.call(QStringLiteral("RemoveInput"), QStringLiteral("1")).ok);
        for (int i = 0; i < kMaxInputs; ++i) {
            InputItem item;
            item.key = QUuid::createUuid();
            f.engine->mutableState().inputs << item;
        }
        QCOMPARE(f.call(QStringLiteral("Undo")).message,
                 QStringLiteral("A production holds at most 1000 inputs: remove one before adding another."));
        QCOMPARE(f.engine->state().inputs.size(), kMaxInputs);
        f.engine->mutableState().inputs.removeLast(); // room again: the removed input is still there to undo
        QVERIFY(f.call(QStringLiteral("Undo")).ok);
        QCOMPARE(f.engine->state().inputs.size(), kMaxInputs);
    }

    void firstInputTakesProgramAndPreview()
    {
        AddInputFixture f;
        QVERIFY(f.add("Blank").ok);
        const QUuid first = f.last().key;
        QCOMPARE(f.last().title, QStringLiteral("Blank"));
        QCOMPARE(f.last().type, 0);
        QCOMPARE(f.engine->state().output, first);
        QCOMPARE(f.engine->state().preview, first);
        QCOMPARE(f.engine->lastAddedInput, first);
        // The second input has the same description and title but gets its own key. It becomes the
        // last added input, while program and preview stay on the first.
        QVERIFY(f.add("Blank").ok);
        QVERIFY(f.last().key != first);
        QCOMPARE(f.engine->lastAddedInput, f.last().key);
        QCOMPARE(f.engine->state().output, first);
        QCOMPARE(f.engine->state().preview, first);
    }

    void soundFollowsTheAir()
    {
        AddInputFixture f;
        QVERIFY(f.add("AudioInput|Mic").ok); // becomes the program input: on air
        QVERIFY(!f.last().muted);
        // The program is already taken, so this input is not on air and starts muted.
        QVERIFY(f.add("AudioInput|Mic").ok);
        QVERIFY(f.last().muted);
        QVERIFY(f.add("Colour|red").ok); // no sound: never muted
        QVERIFY(!f.last().muted);
        QVERIFY(f.last().autoPlay);
        QVERIFY(f.last().audioAuto);
    }
};

VASK_TEST_CLASS(AddInputTest)
#include "tst_addinput.moc"
