/*
 * Exercises how productions are saved, opened, autosaved and reset, by running named calls such as
 * SavePreset and OpenPreset on an engine and then comparing state, result messages and the bytes
 * written. Each test builds a fresh rig that already holds a blank production of two placeholder
 * inputs, changes it by calls or by direct edits of the switcher state, and works on files in a
 * temporary folder. Code that edits the state directly usually has to tell the engine through
 * markChanged or markInputsChanged afterwards. The origin of a call matters throughout: the
 * operator may save anywhere and is asked about missing files, while a call with OriginApi meets
 * tighter limits. Several tests overwrite a value between saving and opening, so that a later
 * match can come from the file alone.
 */
#include "common/enginerig.h"
#include "common/memorysecretstore.h"
#include "common/modulechangespy.h"
#include "common/settingssandbox.h"
#include "common/testmain.h"
#include "news/newsgraphicsfile.h"
#include "news/newsmodule.h"
#include "preset/presetmodule.h"
#include "preset/productiondocument.h"
#include "preset/missingfiles.h"
#include "preset/presetdocument.h"
#include "preset/presetsecrets.h"
#include "replay/replaymodule.h"

#include <QHash>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <sys/stat.h>
#include <unistd.h>

using namespace kelm;

namespace {

// A sandboxed home, a folder for the files of the test and a secret store in memory; as a
// base of the rig they outlive its engine.
struct ProductionHome
{
    SettingsSandbox sandbox;
    QTemporaryDir files;
    MemorySecretStore secrets;
};

// An engine that keeps its secrets in memory and starts from a blank production; its calls come
// from the user unless they name an origin.
struct ProductionRig : ProductionHome, testing::EngineRig
{
    // Set once in the constructor from the reference addModule returns; tests use it to reach the
    // handlers, the presets folder and hasUnsavedChanges directly, without going through a call.
    preset::PresetModule *presets = nullptr;

    // The module gets its store and folder before the first production is made, so whatever the
    // production does with either already lands in the rig. A test therefore starts with two
    // inputs in place, not with an empty engine.
    ProductionRig()
    {
        defaultOrigin = OriginUser;
        presets = &addModule<preset::PresetModule>();
        // The module keeps a plain pointer to a member of the base. That works because
        // ProductionHome is listed before EngineRig: bases are built in that order and destroyed
        // in reverse, so swapping them would leave the pointer dangling while the engine shuts
        // down.
        presets->secretStore = &secrets;
        // The folder is named here but not created; a test that needs it on disk beforehand makes
        // it with mkpath.
        presets->presetsFolder = files.filePath(QStringLiteral("presets"));
        preset::newBlankProduction(*engine);
    }

    // Joins the name to the temporary folder and creates nothing. A name such as "media/clip.mp4"
    // still needs its sub-folder made, which writeProductionFile does.
    QString path(const QString &name) const { return files.filePath(name); }
    // Positions count from 1, so keyAt(1) is the key of inputs[0]. The result is dereferenced
    // unchecked, so n must name an existing input. The key is returned by value and stays usable
    // after the input itself has been replaced.
    QUuid keyAt(int n) const { return *engine->inputKeyAt(n); }
};

// The default single byte is enough where a file merely has to exist; passing {} gives an empty
// file. By default a failing QVERIFY in a helper returns from the helper and not from the test
// that called it: the failure is recorded, but the test runs on.
void writeProductionFile(const QString &path, const QByteArray &bytes = QByteArray("x"))
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The file closes when this object goes out of scope, so the bytes are flushed by the time the
    // caller opens the same path.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A module with a stored section of its own: a cue note and a count in one "cueNotes" element.
class CueNotesModule : public EngineModule
{
public:
    using EngineModule::EngineModule;
    QString name() const override { return QStringLiteral("cuenotes"); }
    // The note decides whether there is a section at all: with an empty note nothing is written,
    // whatever the count holds. That is why a production saved before set() was called contains no
    // "cueNotes" element.
    void writeProductionXml(QXmlStreamWriter &xml) const override
    {
        if (note.isEmpty())
            return;
        xml.writeStartElement(QLatin1String("cueNotes"));
        xml.writeAttribute(QLatin1String("count"), QString::number(count));
        xml.writeCharacters(note);
        xml.writeEndElement();
    }
    // Both fields are cleared before the search, so a production without the section leaves the
    // module blank instead of keeping values from the one open before. Sections with other names
    // are skipped, and if two matched, the later one would win.
    void readProductionXml(const ProductionSections &sections) override
    {
        note.clear();
        count = 0;
        for (const ProductionSection &section : sections) {
            if (section.name != QLatin1String("cueNotes"))
                continue;
            QXmlStreamReader xml(section.xml);
            // The section is parsed as a small document of its own, so the reader must first step
            // onto its root element; before that there are no attributes to read.
            xml.readNextStartElement();
            // The count has to be read before the text, because readElementText moves the reader
            // on to the end tag. A missing or malformed count becomes 0.
            count = xml.attributes().value(QLatin1String("count")).toInt();
            note = xml.readElementText();
        }
    }
    // Both fields are in place before the engine is told, so anything that reacts to the change
    // sees a note and a count that belong together.
    void set(const QString &text, int n)
    {
        note = text;
        count = n;
        engine().markChanged();
    }

    QString note;
    int count = 0;
};

// A file that cannot be opened gives the same empty array as an empty file, so a check that
// something is absent means little unless the save before it was verified.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Tells the test how to produce its path. WrittenFile uses the bytes of the row; the other three
// ignore them and build something that a byte array could not express.
enum HostileFile { ZeroDevice, FifoWithoutWriter, SparseGibibyte, WrittenFile };

QByteArray hostilePreset(const QByteArray &body)
{
    return "<?xml version=\"1.0\"?>\n<vaskPreset version=\"1\">\n" + body + "\n</vaskPreset>\n";
}

} // namespace

// Lets QTest::addColumn and QFETCH carry the enum in a QVariant. The macro specialises a Qt
// template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(HostileFile)

class ProductionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Fixes the starting point the other tests rely on: two inputs of type 0, the first on output
    // and the second on preview, both listed as placeholders in input order, with no file path and
    // nothing unsaved.
    void blankProduction()
    {
        ProductionRig rig;
        QCOMPARE(rig.state().inputs.size(), 2);
        for (const InputItem &input : rig.state().inputs) {
            QCOMPARE(input.type, 0);
            QCOMPARE(input.title, QStringLiteral("Blank"));
        }
        QCOMPARE(rig.state().output, rig.keyAt(1));
        QCOMPARE(rig.state().preview, rig.keyAt(2));
        // The extra parentheses keep the comma inside the braces from being taken as a separator
        // between macro arguments.
        QCOMPARE(rig.engine->placeholderInputs, (QList<QUuid>{rig.keyAt(1), rig.keyAt(2)}));
        QVERIFY(rig.engine->presetPath.isEmpty());
        QVERIFY(!rig.presets->hasUnsavedChanges());
    }

    // The second column says whether the change alone should count as unsaved. Switching, playback
    // position and muting should not, although they alter the state; a title, a production
    // shortcut or a transition button should.
    void unsavedChanges_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("unsaved");
        QTest::addRow("switch preview") << "preview" << false;
        QTest::addRow("cut") << "cut" << false;
        QTest::addRow("playback progress") << "position" << false;
        QTest::addRow("automatic muting") << "mute" << false;
        QTest::addRow("last-production file") << "last" << false;
        QTest::addRow("rename") << "rename" << true;
        QTest::addRow("production shortcut") << "shortcut" << true;
        QTest::addRow("transition button") << "transition" << true;
    }

    // Saves first to have a clean baseline, then applies the one change the row names and asks
    // whether the production differs from the saved file.
    void unsavedChanges()
    {
        QFETCH(QString, change);
        QFETCH(bool, unsaved);
        ProductionRig rig;
        QVERIFY(rig.call("SavePreset", {}, rig.path("show")).ok);
        QVERIFY(!rig.presets->hasUnsavedChanges());

        SwitcherState &state = rig.engine->mutableState();
        if (change == QLatin1String("preview")) {
            QVERIFY(rig.call("PreviewInput", "1").ok);
        } else if (change == QLatin1String("cut")) {
            QVERIFY(rig.call("Cut").ok);
        } else if (change == QLatin1String("position")) {
            // Imitates a clip that has been playing for 5 seconds out of 60, and marks the state
            // as changed, so the answer cannot rest on a change counter alone.
            state.inputs[0].position = 5000;
            state.inputs[0].duration = 60000;
            rig.engine->markChanged();
        } else if (change == QLatin1String("mute")) {
            state.inputs[1].muted = !state.inputs[1].muted;
            rig.engine->markChanged();
        } else if (change == QLatin1String("last")) {
            state.inputs[0].title = QStringLiteral("Changed");
            rig.engine->markInputsChanged();
            QString error;
            // Writes the separate last-production file. The rename just above must still count as
            // unsaved, because the operator's own file does not hold it.
            QVERIFY2(rig.presets->saveLastPreset(&error), qPrintable(error));
        } else if (change == QLatin1String("rename")) {
            state.inputs[0].title = QStringLiteral("Host");
            rig.engine->markInputsChanged();
        } else if (change == QLatin1String("shortcut")) {
            Shortcut s;
            s.key = QStringLiteral("F1");
            s.function = QStringLiteral("Cut");
            s.inPreset = true;
            rig.engine->setShortcuts({s}); // no state serial change: the lists count on their own
        } else if (change == QLatin1String("transition")) {
            state.transitionButtons[1].duration = 2500;
            rig.engine->markChanged();
        }
        // The last-production case renamed an input before saving that file.
        QCOMPARE(rig.presets->hasUnsavedChanges(), unsaved || change == QLatin1String("last"));
        // The same question is put twice on purpose: asking must not settle the matter, so the
        // second answer has to equal the first.
        QCOMPARE(rig.presets->hasUnsavedChanges(), unsaved || change == QLatin1String("last"));
        QCOMPARE(rig.secrets.reads, 0); // saving and the snapshot never read the secret store
    }

    // A production file whose names hold line breaks or NUL opens with them made blanks, and says so.
    void namesOfAnOpenedProductionStayOnOneLine()
    {
        ProductionRig rig;
        Settings settings = rig.engine->settings();
        // The stem carries a line break followed by text that would look like a message of its own
        // if it were printed unchanged.
        settings.recordingStem = QStringLiteral("take\nError: forged");
        rig.engine->applySettings(settings);
        // Carriage return, line feed and NUL are all in one title. On opening, the first two
        // become one blank each and not one for the pair, so the expected title has two blanks
        // after "Cam" and the "x" follows directly.
        rig.engine->mutableState().inputs[0].title = QStringLiteral("Cam\r\nStopRecording") + QChar(0) + QStringLiteral("x");
        rig.engine->markInputsChanged();
        QVERIFY(rig.call("SavePreset", {}, rig.path("show")).ok);
        // Replaces the title in memory, so the checks below can be met only by what the file
        // brings back.
        rig.engine->mutableState().inputs[0].title = QStringLiteral("Other");
        const FunctionResult opened = rig.call("OpenPreset", {}, rig.path("show.vask"), {}, {}, {}, OriginApi);
        QVERIFY(opened.ok);
        QCOMPARE(opened.message, QStringLiteral("Preset opened. Line breaks and NUL characters were taken out of its names."));
        // The file keeps the line break (the NUL, which XML cannot hold, is dropped on writing).
        QCOMPARE(rig.state().inputs[0].title, QStringLiteral("Cam  StopRecordingx"));
        QCOMPARE(rig.engine->settings().recordingStem, QStringLiteral("take Error: forged"));
    }

    // Fills a production with values that differ from one another, saves it, starts a new one,
    // opens the file and compares. The snapshot covers the production as a whole; the single
    // checks after it help to locate a difference.
    void saveThenOpenBringsBackTheProduction()
    {
        ProductionRig rig;
        const QString clip = rig.path(QStringLiteral("media/clip.mp4"));
        // The clip has to exist on disk. Otherwise opening would treat it as missing, and the
        // plain success message expected further down would not appear.
        writeProductionFile(clip);
        QVERIFY(rig.call("AddInput", {}, "Colour|#ff8000").ok);
        QVERIFY(rig.call("AddInput", {}, "Colour|navy").ok);
        // A reference into the live engine, not a copy: later calls such as NewPreset change what
        // it shows. Values needed afterwards are copied out first.
        SwitcherState &state = rig.engine->mutableState();
        InputItem video;
        // An input appended to the list by hand does not pass through AddInput, so the test has to
        // give it a key. The overlay setting below and the later comparisons refer to inputs by
        // that key.
        video.key = QUuid::createUuid();
        video.type = 3;
        video.title = QStringLiteral("Opener");
        video.file = clip;
        video.colour = QColor(Qt::black); // what the file gives an input that is not a Colour input
        video.loop = true;
        video.hasAudio = true;
        video.audioAuto = false;
        video.volume = 63.5;
        video.balance = -0.25;
        // The only input here that is given a position. Opening the file must ask for one seek to
        // 12000, which the spy at the end of the test checks.
        video.position = 12000;
        video.duration = 60000;
        state.inputs << video;
        InputItem srt;
        srt.key = QUuid::createUuid();
        srt.type = 12;
        srt.title = QStringLiteral("Remote");
        srt.colour = QColor(Qt::black);
        srt.hasAudio = true;
        srt.muted = true; // off air, and its sound follows the picture
        // Must come back with the input but must not stand in the file as readable text; the rig's
        // in-memory store makes both possible to check without touching a real one.
        srt.media.srtPassphrase = QStringLiteral("correct horse battery");
        state.inputs << srt;
        // The two colours took the places of the two placeholders.
        QCOMPARE(state.inputs.size(), 4);
        state.inputs[0].title = QStringLiteral("Orange");
        state.inputs[0].category = 3;
        state.inputs[0].mirror = true;
        state.inputs[1].clickAction = QStringLiteral("Overlay3");
        state.preview = state.inputs[1].key;
        state.output = state.inputs[0].key;
        state.overlaySettings[0].type = 1;
        state.overlaySettings[0].zoom = 0.5;
        state.overlaySettings[0].panX = 0.25;
        // Refers to the video input by key, so it stays meaningful after a reopen only because the
        // keys are stored as well.
        state.overlaySettings[10].stingerInput = state.inputs[2].key;
        state.transitionButtons[2] = TransitionButton{QStringLiteral("CubeZoom"), 1800};
        state.masterVolume = 80;
        state.masterMuted = true;
        state.headphonesVolume = 55;
        Settings settings = rig.engine->settings();
        settings.recordingFolder = rig.path(QStringLiteral("recordings"));
        settings.recordingStem = QStringLiteral("show");
        settings.recordingBitrateMbps = 20;
        rig.engine->applySettings(settings);
        // Two shortcuts that differ in ownership: the first belongs to the user, the second, with
        // inPreset set, to the production. After NewPreset and OpenPreset there must be two again,
        // neither a doubled global one nor a lost production one.
        Shortcut global;
        global.key = QStringLiteral("F2");
        global.function = QStringLiteral("Fade");
        Shortcut own = global;
        own.key = QStringLiteral("F3");
        own.value = QStringLiteral("2");
        own.inPreset = true;
        rig.engine->setShortcuts({global, own});
        // Reports all the direct edits above at once, before the snapshot and the save.
        rig.engine->markInputsChanged();

        const QByteArray before = preset::productionSnapshot(*rig.engine);
        // These are copies. Without them, NewPreset would change the expected values along with
        // the live state they are compared with.
        const QList<InputItem> inputsBefore = state.inputs;
        const SwitcherState stateBefore = rig.state();
        const QUuid production = rig.engine->productionId;
        QVERIFY(!production.isNull());
        QVERIFY(rig.call("SavePreset", {}, rig.path("show")).ok);
        QCOMPARE(rig.engine->presetPath, rig.path("show.vask"));
        QVERIFY(!SettingsSandbox::readText(rig.path("show.vask")).contains("correct horse battery"));
        QCOMPARE(rig.engine->productionId, production); // saving keeps the production's id

        QVERIFY(rig.call("NewPreset").ok);
        QVERIFY(rig.engine->productionId != production); // a new production is another one
        QCOMPARE(rig.state().inputs.size(), 2);
        QVERIFY(rig.engine->presetPath.isEmpty());
        Settings reset = rig.engine->settings();
        // A different stem is set after NewPreset, so finding "show" again later proves that the
        // file supplied it and that it was not simply left over.
        reset.recordingStem = QStringLiteral("other");
        rig.engine->applySettings(reset);

        // The spies are attached after NewPreset, so they count what opening emits and nothing
        // earlier.
        QSignalSpy seeks(rig.engine.get(), &Engine::mediaSeekRequested);
        QSignalSpy presetSpy(rig.engine.get(), &Engine::presetChanged);
        const FunctionResult opened = rig.call("OpenPreset", {}, rig.path("show.vask"));
        QVERIFY2(opened.ok, qPrintable(opened.message));
        QCOMPARE(opened.message, QStringLiteral("Function completed successfully."));
        // One open announces itself once, even though it replaces inputs, settings and shortcuts
        // together.
        QCOMPARE(presetSpy.count(), 1);
        QCOMPARE(preset::productionSnapshot(*rig.engine), before);
        QCOMPARE(rig.engine->productionId, production);
        QCOMPARE(rig.state().inputs, inputsBefore);
        QCOMPARE(rig.state().inputs.at(3).media.srtPassphrase, QStringLiteral("correct horse battery"));
        QCOMPARE(rig.state().preview, stateBefore.preview);
        QCOMPARE(rig.state().output, stateBefore.output);
        QCOMPARE(rig.state().overlaySettings[0].zoom, 0.5);
        QCOMPARE(rig.state().overlaySettings[10].stingerInput, stateBefore.overlaySettings[10].stingerInput);
        for (size_t b = 0; b < stateBefore.transitionButtons.size(); ++b) {
            QCOMPARE(rig.state().transitionButtons[b].effect, stateBefore.transitionButtons[b].effect);
            QCOMPARE(rig.state().transitionButtons[b].duration, stateBefore.transitionButtons[b].duration);
        }
        QCOMPARE(rig.state().masterVolume, 80.0);
        QVERIFY(rig.state().masterMuted);
        QCOMPARE(rig.engine->settings().recordingStem, QStringLiteral("show"));
        QCOMPARE(rig.engine->settings().recordingBitrateMbps, 20);
        QCOMPARE(rig.engine->shortcuts.size(), 2); // the global one once, the production's once
        QCOMPARE(rig.engine->presetPath, rig.path("show.vask"));
        QVERIFY(rig.engine->placeholderInputs.isEmpty());
        QVERIFY(!rig.presets->hasUnsavedChanges());
        QCOMPARE(seeks.count(), 1);
        // The second argument of the signal is the position asked for.
        QCOMPARE(seeks.first().at(1).toLongLong(), 12000);
    }

    // The replay set-up and the news graphics are kept by their modules: they come back when the
    // production opens, and a production without news starts from the user's news defaults.
    void replayAndNewsComeBackThroughTheirModules()
    {
        // The modules are added before anything is saved, because each writes and reads its own
        // section of the file.
        ProductionRig rig;
        rig.addModule<replay::ReplayModule>();
        rig.addModule<news::NewsModule>();
        QVERIFY(rig.call("AddInput", {}, "Replay|" + rig.path("replay")).ok);
        SwitcherState &state = rig.engine->mutableState();
        // The values changed here are set to something else after the save and looked for again
        // after the open, one for each level of nesting: the replay state, a channel and the
        // session.
        state.replay.channelMode = QStringLiteral("B");
        state.replay.quadMode = true;
        state.replay.channels[2].camera = 5;
        state.replay.session.outTransition.effect = QStringLiteral("Stinger2");
        state.newsGraphics.theme = QStringLiteral("vask.dark");
        state.newsGraphics.guides = true; // an operator aid, never stored
        QVERIFY(rig.call("SavePreset", {}, rig.path("show")).ok);
        const QByteArray saved = fileBytes(rig.path("show.vask"));
        QVERIFY(saved.contains("<replay channelMode=\"B\"") && saved.contains("<newsGraphics version=\"1\">"));

        // Moves each checked value away from what was saved, so an open that left a module
        // untouched would be noticed.
        state.replay.channelMode = QStringLiteral("AB");
        state.replay.quadMode = false;
        state.replay.channels[2].camera = 1;
        state.replay.session.outTransition.effect.clear();
        state.newsGraphics.theme = QStringLiteral("vask.white");
        // Opening must also announce the news change through the module's own notification, not
        // just swap the data; the spy is checked below.
        testing::ModuleChangeSpy news(rig.engine.get(), news::change::module, news::change::changed);
        QVERIFY(rig.call("OpenPreset", {}, rig.path("show.vask")).ok);
        QCOMPARE(rig.state().replay.channelMode, QStringLiteral("B"));
        QVERIFY(rig.state().replay.quadMode);
        QCOMPARE(rig.state().replay.channels[2].camera, 5);
        QCOMPARE(rig.state().replay.session.outTransition.effect, QStringLiteral("Stinger2"));
        QCOMPARE(rig.state().newsGraphics.theme, QStringLiteral("vask.dark"));
        QVERIFY(!rig.state().newsGraphics.guides);
        QVERIFY(!news.isEmpty());
        QVERIFY(!rig.presets->hasUnsavedChanges());

        QByteArray withoutNews = saved;
        // Cuts from the blank before the opening tag to the line break after the closing one:
        // "</newsGraphics>" has 15 characters, so 16 includes the break. The positions are taken
        // from the untouched copy, so the removal does not shift them.
        withoutNews.remove(saved.indexOf(" <newsGraphics"), saved.indexOf("</newsGraphics>") + 16 - saved.indexOf(" <newsGraphics"));
        QVERIFY(!withoutNews.contains("newsGraphics"));
        writeProductionFile(rig.path("plain.vask"), withoutNews);
        QVERIFY(rig.call("OpenPreset", {}, rig.path("plain.vask")).ok);
        // With no section in the file, the theme comes from the shared news configuration and not
        // from the production that was open a moment ago.
        QCOMPARE(rig.state().newsGraphics.theme, news::sharedNewsGraphicsConfig().theme);
        QCOMPARE(rig.state().replay.channelMode, QStringLiteral("B"));

        // Opened through the API, a production whose replay session lies outside the recording
        // folder opens without the session: nothing of that folder is read or written.
        Settings recordings = rig.engine->settings();
        // The replay session lives in "replay", a sibling of this folder, so it now lies outside
        // the recording folder.
        recordings.recordingFolder = rig.path("recordings");
        rig.engine->applySettings(recordings);
        // Has to be registered before the call that logs the message. It is also a check, since Qt
        // Test fails the test if the expected message never arrives.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("Replay folders set through the API must be inside .*: "
                                                               "the production's replay session was not opened")));
        QVERIFY(rig.call("OpenPreset", {}, rig.path("show.vask"), {}, {}, {}, OriginApi).ok);
        QVERIFY(!rig.state().replay.hasInput);
        // Nor does the file's recording folder replace the operator's.
        QCOMPARE(rig.engine->settings().recordingFolder, rig.path("recordings"));
        // The same file opened by the operator brings the replay input back, which shows that the
        // origin of the call made the difference and not the file.
        QVERIFY(rig.call("OpenPreset", {}, rig.path("show.vask")).ok);
        QVERIFY(rig.state().replay.hasInput);
    }

    // A module's section goes into the file through its hook and comes back when the file opens;
    // a root element no one reads is left behind, as before, and the rest of the file opens.
    void moduleSectionRoundTripsThroughSaveAndOpen()
    {
        ProductionRig rig;
        CueNotesModule &notes = rig.addModule<CueNotesModule>();
        QVERIFY(rig.call("AddInput", {}, "Colour|teal").ok);
        const QList<InputItem> inputs = rig.state().inputs;
        // A name without a suffix is saved as "show.vask", the path read on the next line.
        QVERIFY(rig.call("SavePreset", {}, rig.path("show")).ok);
        QVERIFY(!fileBytes(rig.path("show.vask")).contains("cueNotes")); // nothing to keep yet

        // The text holds markup characters, quotes, a line break and "]]>", all of which need care
        // in XML. It must come back character for character.
        notes.set(QStringLiteral("Act 2: <cue> & \"lights\"\n]]> next"), 3);
        QVERIFY(rig.presets->hasUnsavedChanges());
        QVERIFY(rig.call("SavePreset", {}, rig.path("show")).ok);
        const QByteArray saved = fileBytes(rig.path("show.vask"));
        // The blank before the tag is the indentation of a child of the root; the entities show
        // that the note was escaped and not written as markup.
        QVERIFY(saved.contains("\n <cueNotes count=\"3\">Act 2: &lt;cue&gt; &amp; "));
        QVERIFY(saved.indexOf("<cueNotes") > saved.indexOf("</playLists>"));

        notes.set(QStringLiteral("changed"), 9);
        QVERIFY(rig.call("OpenPreset", {}, rig.path("show.vask")).ok);
        QCOMPARE(notes.note, QStringLiteral("Act 2: <cue> & \"lights\"\n]]> next"));
        QCOMPARE(notes.count, 3);
        QVERIFY(!rig.presets->hasUnsavedChanges());
        QVERIFY(rig.call("SavePreset", {}, rig.path("again")).ok);
        // Saving what was just opened gives identical bytes, so a round trip neither loses nor
        // reorders anything.
        QCOMPARE(fileBytes(rig.path("again.vask")), saved);

        // A section from elsewhere beside the module's: the module still reads its own.
        QByteArray foreign = saved;
        // The unknown element goes in just before the root's closing tag, with a child and text of
        // its own, so the file stays well formed and the reader has to skip a whole subtree.
        foreign.replace("</vaskPreset>", " <laterFeature level=\"2\"><part/>text</laterFeature>\n</vaskPreset>");
        writeProductionFile(rig.path("foreign.vask"), foreign);
        // Blanks the module first, so the count of 3 checked below must have come from the file.
        notes.set(QString(), 0);
        QVERIFY(rig.call("OpenPreset", {}, rig.path("foreign.vask")).ok);
        QCOMPARE(notes.count, 3);
        QCOMPARE(rig.state().inputs.size(), inputs.size());
        QCOMPARE(rig.state().inputs.last().key, inputs.last().key);
        QVERIFY(rig.call("SavePreset", {}, rig.path("foreign")).ok);
        // Compared with the original save and not with the altered file: the unknown element was
        // not kept, so saving after the open drops it.
        QCOMPARE(fileBytes(rig.path("foreign.vask")), saved);

        // A production without the section sets the module back to its blank state.
        QVERIFY(rig.call("NewPreset").ok);
        QVERIFY(notes.note.isEmpty());
        QCOMPARE(notes.count, 0);
        notes.set(QStringLiteral("stale"), 1);
        QByteArray without = saved;
        // "</cueNotes>" and its line break make 12 characters, so the whole line goes, with its
        // leading blank.
        without.remove(saved.indexOf(" <cueNotes"), saved.indexOf("</cueNotes>\n") + 12 - saved.indexOf(" <cueNotes"));
        QVERIFY(!without.contains("cueNotes"));
        writeProductionFile(rig.path("without.vask"), without);
        QVERIFY(rig.call("OpenPreset", {}, rig.path("without.vask")).ok);
        QVERIFY(notes.note.isEmpty());
        QCOMPARE(notes.count, 0);
    }

    // A news bar and a quote input keep what the operator set up in them.
    void newsInputsKeepTheirFields()
    {
        // Builds one input of each kind with many fields set, sends both through save, new and
        // open, and finds them again by key, not by position.
        ProductionRig rig;
        rig.addModule<news::NewsModule>(); // the owner of the inputs' "newsGraphics" element
        SwitcherState &state = rig.engine->mutableState();
        InputItem quote;
        quote.key = QUuid::createUuid();
        quote.type = InputKind::Quote;
        quote.title = QStringLiteral("Quote");
        quote.quote.current.quoteTemplate = news::QuoteTemplate::Number;
        quote.quote.current.text = QStringLiteral("실업률");
        news::QuoteRow row;
        row.label = QStringLiteral("3월");
        row.value = QStringLiteral("3.1");
        row.unit = QStringLiteral("%");
        quote.quote.current.items = {row};
        quote.quote.current.verdict = 5;
        quote.quote.current.animations = false;
        InputItem bar;
        bar.key = QUuid::createUuid();
        bar.type = InputKind::NewsBar;
        bar.title = QStringLiteral("Bar");
        bar.newsBar.topic = QStringLiteral("속보");
        for (const QString &text : {QStringLiteral("첫 소식"), QStringLiteral("둘째 소식")}) {
            news::Headline headline;
            // The number comes from the list size before the headline is appended, so the two
            // headlines get the ids "h1" and "h2".
            headline.id = QStringLiteral("h%1").arg(bar.newsBar.items.size() + 1);
            headline.text = text;
            bar.newsBar.items << headline;
        }
        bar.newsBar.breaking = true;
        bar.newsBar.clock = true;
        news::TickerItem ticker;
        ticker.text = QStringLiteral("내일은 맑음");
        bar.newsBar.tickerItems = {ticker};
        state.inputs << quote << bar;
        rig.engine->markInputsChanged();
        QVERIFY(rig.call("SavePreset", {}, rig.path("news")).ok);
        QVERIFY(rig.call("NewPreset").ok);
        const FunctionResult opened = rig.call("OpenPreset", {}, rig.path("news.vask"));
        QVERIFY2(opened.ok, qPrintable(opened.message));
        const InputItem *gotQuote = rig.engine->findInput(quote.key);
        const InputItem *gotBar = rig.engine->findInput(bar.key);
        QVERIFY(gotQuote && gotBar);
        QVERIFY(gotQuote->quote.current == quote.quote.current);
        QCOMPARE(gotQuote->quote.current.animations, false);
        QVERIFY(gotBar->newsBar == bar.newsBar); // the run-time part takes no part
    }

    // The file is saved beforehand and is valid, so recording is the one reason left for the
    // refusal. The flag is set directly in the state; no recording is started.
    void openAndNewRefusedWhileRecording()
    {
        ProductionRig rig;
        QVERIFY(rig.call("SavePreset", {}, rig.path("show")).ok);
        rig.engine->mutableState().recording = true;
        const QList<QUuid> keys{rig.keyAt(1), rig.keyAt(2)};
        FunctionResult result = rig.call("OpenPreset", {}, rig.path("show.vask"));
        QVERIFY(!result.ok);
        QCOMPARE(result.message, QStringLiteral("Cannot open a preset while recording."));
        result = rig.call("NewPreset");
        QCOMPARE(result.message, QStringLiteral("Cannot start a new preset while recording."));
        QCOMPARE((QList<QUuid>{rig.keyAt(1), rig.keyAt(2)}), keys);
        // Recording is still on here, yet the answer is about the value: a path of nothing but
        // blanks is rejected before the recording check is reached.
        QCOMPARE(rig.call("OpenPreset", {}, "  ").message, QStringLiteral("Value (preset file) is required."));
    }

    // Takes a production whose clip has vanished through three outcomes: the operator cancels, the
    // API opens it offline, and the operator names a replacement.
    void missingFiles()
    {
        ProductionRig rig;
        const QString clip = rig.path(QStringLiteral("clip.mp4"));
        writeProductionFile(clip);
        InputItem video;
        video.key = QUuid::createUuid();
        video.type = 3;
        video.title = QStringLiteral("Clip");
        video.file = clip;
        rig.engine->mutableState().inputs << video;
        QVERIFY(rig.call("SavePreset", {}, rig.path("show.vask")).ok);
        // Removed after the save, so the file refers to a path that was valid when it was written.
        QVERIFY(QFile::remove(clip));

        int asked = 0;
        // Returning false cancels the whole open. The counter tells a handler that was asked from
        // one that was passed over, which matters for the API call below.
        rig.presets->missingFilesHandler = [&](QList<preset::MissingFile> &) {
            ++asked;
            return false;
        };
        QVERIFY(rig.call("NewPreset").ok);
        FunctionResult result = rig.call("OpenPreset", {}, rig.path("show.vask"));
        QCOMPARE(result.message, QStringLiteral("Opening the preset was cancelled."));
        QCOMPARE(asked, 1);
        QCOMPARE(rig.state().inputs.size(), 2); // untouched

        // The API never asks; the input opens offline.
        result = rig.call("OpenPreset", {}, rig.path("show.vask"), {}, {}, {}, OriginApi);
        QVERIFY(result.ok);
        QCOMPARE(asked, 1);
        QCOMPARE(result.message, QStringLiteral("Preset opened; 1 missing file(s) are offline."));
        // Index 2 is the third input: the clip was appended by hand and so took the place of
        // neither placeholder.
        QVERIFY(rig.state().inputs.at(2).fileMissing);
        QCOMPARE(rig.state().inputs.at(2).statusText, QStringLiteral("파일 없음"));

        // A replacement the operator chooses is taken with its absolute path.
        const QString moved = rig.path(QStringLiteral("moved/clip.mp4"));
        writeProductionFile(moved);
        // The handler answers by editing the list it is given and returning true; the open then
        // uses the replacement path for that entry.
        rig.presets->missingFilesHandler = [&](QList<preset::MissingFile> &files) {
            files[0].replacementPath = moved;
            return true;
        };
        result = rig.call("OpenPreset", {}, rig.path("show.vask"));
        QCOMPARE(result.message, QStringLiteral("Function completed successfully."));
        QCOMPARE(rig.state().inputs.at(2).file, moved);
        QVERIFY(!rig.state().inputs.at(2).fileMissing);
    }

    // Without a value the save goes to the path the production already has, and fails if there is
    // none. The operator may keep a suffix other than ".vask": "plain.xml" is used as given, with
    // nothing appended.
    void saveTargets()
    {
        ProductionRig rig;
        QCOMPARE(rig.call("SavePreset").message,
                 QStringLiteral("Value (preset file) is required: this production was never saved."));
        QVERIFY(rig.call("SavePreset", {}, rig.path("plain.xml")).ok);
        QVERIFY(QFileInfo::exists(rig.path("plain.xml")));
        QCOMPARE(rig.engine->presetPath, rig.path("plain.xml"));
        QVERIFY(rig.call("SavePreset").ok); // again to the same file
        QVERIFY(!QFileInfo::exists(rig.path("plain.xml.vask")));
    }

    // Files that are no preset, or one far beyond any production, are answered at once: the
    // production stays as it was and the engine goes on answering. %1 stands for the path.
    void openRefusesHostileFiles_data()
    {
        // The written rows pass their limits by exactly one. The first has the "type" attribute
        // and 256 more, 257 in all, against a limit of 256.
        QTest::addColumn<HostileFile>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::addRow("the zero device") << ZeroDevice << QByteArray()
                                         << "Preset file cannot be opened: %1 (not a regular file)";
        QTest::addRow("a FIFO without a writer") << FifoWithoutWriter << QByteArray()
                                                 << "Preset file cannot be opened: %1 (not a regular file)";
        // 1 GiB is 16 times the 64 MiB limit, so this is expected to be refused by size and not by
        // what the file holds.
        QTest::addRow("a sparse 1 GiB file") << SparseGibibyte << QByteArray()
                                             << "Preset file is too large: %1 (a preset holds at most 64 MiB)";
        // Refused before the XML reader would find the names repeated.
        QTest::addRow("an input with 257 attributes")
            << WrittenFile << hostilePreset("<input type=\"Colour\"" + QByteArray(" a=\"\"").repeated(256) + "/>")
            << "Preset file has an element with more than 256 attributes (line 3).";
        // The inputs are as small as they can be, which keeps the file far below the size limit,
        // so the count of inputs is what gets it refused.
        QTest::addRow("1,001 inputs") << WrittenFile
                                      << hostilePreset(QByteArray("<input type=\"Colour\"/>").repeated(1001))
                                      << "Preset file has more than 1000 inputs; a production holds at most 1000.";
        // The root element counts as a level, so 64 nested inputs reach a depth of 65, one more
        // than allowed.
        QTest::addRow("inputs nested 65 deep")
            << WrittenFile
            << hostilePreset(QByteArray("<input type=\"Colour\">").repeated(64) + QByteArray("</input>").repeated(64))
            << "Preset file nests elements more than 64 deep (line 3).";
    }
    // Saves a good production first, so there is a state and a path to compare with, then tries
    // the same bad path as the operator and as the API.
    void openRefusesHostileFiles()
    {
        QFETCH(HostileFile, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        ProductionRig rig;
        QVERIFY(rig.call("AddInput", {}, "Colour|#ff8000").ok);
        QVERIFY(rig.call("SavePreset", {}, rig.path("show.vask")).ok);
        const QList<InputItem> inputsBefore = rig.state().inputs;

        QString path = rig.path("hostile.vask");
        // The encoded name is taken before the switch may change the path; mkfifo and truncate
        // need it as a native string.
        const QByteArray native = QFile::encodeName(path);
        switch (kind) {
        case ZeroDevice:
            path = QStringLiteral("/dev/zero");
            break;
        case FifoWithoutWriter:
            // Opening a FIFO for reading normally blocks until a writer appears, and there is none
            // here. The test would hang if the file's type were not checked before such an open.
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
            break;
        case SparseGibibyte:
            writeProductionFile(path, {});
            // Extends the empty file to 2^30 bytes without writing any data, so the length is
            // large while the content is a hole that reads as zeros.
            QCOMPARE(::truncate(native.constData(), qint64(1) << 30), 0);
            break;
        case WrittenFile:
            writeProductionFile(path, bytes);
            break;
        }
        const FunctionResult result = rig.call("OpenPreset", {}, path);
        QVERIFY(!result.ok);
        // replace() edits the fetched message in place; rows whose message has no "%1" pass
        // through unchanged.
        QCOMPARE(result.message, message.replace(QStringLiteral("%1"), path));
        QCOMPARE(rig.state().inputs, inputsBefore);
        // An API caller is told the same for every file that does not open, as for a missing
        // one: the answer does not tell which paths exist or what they hold.
        const FunctionResult fromApi = rig.call("OpenPreset", {}, path, {}, {}, {}, OriginApi);
        QVERIFY(!fromApi.ok);
        QCOMPARE(fromApi.message, QStringLiteral("Preset file cannot be opened: ") + path);
        QCOMPARE(rig.call("OpenPreset", {}, rig.path("missing.vask"), {}, {}, {}, OriginApi).message,
                 QStringLiteral("Preset file cannot be opened: ") + rig.path("missing.vask"));
        QCOMPARE(rig.state().inputs, inputsBefore);
        QCOMPARE(rig.engine->presetPath, rig.path("show.vask"));
        // A normal call afterwards shows that the engine still works. The new input is looked up
        // by colour, so the check does not depend on where it was placed.
        QVERIFY(rig.call("AddInput", {}, "Colour|blue").ok);
        QVERIFY(std::any_of(rig.state().inputs.cbegin(), rig.state().inputs.cend(),
                            [](const InputItem &input) { return input.colour == QColor(Qt::blue); }));
    }

    // Follows the last production from not existing, through being saved, to being opened again in
    // place of a new one.
    void lastPreset()
    {
        ProductionRig rig;
        QCOMPARE(rig.call("LastPreset").message, QStringLiteral("There is no last preset yet."));
        rig.engine->mutableState().inputs[0].title = QStringLiteral("Autosaved");
        rig.engine->markInputsChanged();
        QString error;
        QVERIFY2(rig.presets->saveLastPreset(&error), qPrintable(error));
        // Writing the last-production file must not make the production look saved.
        QVERIFY(rig.presets->hasUnsavedChanges());
        QCOMPARE(preset::lastPresetPath(), rig.sandbox.appDataFolder() + QStringLiteral("/LastPreset.vask"));

        QVERIFY(rig.call("NewPreset").ok);
        QVERIFY(rig.call("LastPreset", {}, {}, {}, {}, {}, OriginApi).ok);
        QCOMPARE(rig.state().inputs.at(0).title, QStringLiteral("Autosaved"));
        // The path stays empty after the last production is opened. A later save without a value
        // therefore asks for a name instead of writing over that file.
        QVERIFY(rig.engine->presetPath.isEmpty());
        QCOMPARE(rig.call("SavePreset").message,
                 QStringLiteral("Value (preset file) is required: this production was never saved."));
    }

    // Callers other than the operator write only ".vask" files inside the presets folder.
    void apiSavesStayInThePresetsFolder_data()
    {
        // "@presets" and "@files" stand for folders that do not exist yet when the rows are built;
        // the test puts in the real paths once it has its rig.
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("written"); // relative to the presets folder; empty: refused
        QTest::addRow("plain name") << "show" << "show.vask";
        QTest::addRow("sub-folder") << "week 1/show.vask" << "week 1/show.vask";
        QTest::addRow("absolute inside") << "@presets/abs.vask" << "abs.vask";
        QTest::addRow("absolute outside") << "@files/outside.vask" << "";
        // From the presets folder this leads to "outside.vask" in the folder above, the same file
        // the row before names absolutely; the test checks that it was not created.
        QTest::addRow("climbing out") << "../outside.vask" << "";
        // Allowed, because the place the path ends at counts and not the ".." in it:
        // "../presets/back.vask" is "back.vask" in the presets folder.
        QTest::addRow("climbing out and back") << "../presets/back.vask" << "back.vask";
        QTest::addRow("dot file") << ".bashrc" << "";
        QTest::addRow("other suffix") << "show.xml" << "";
        QTest::addRow("upper-case suffix") << "show.VASK" << "";
        QTest::addRow("line break in the name") << "show\nforged.vask" << "";
        // Joined from pieces because a plain string literal would be cut off at the NUL when it is
        // turned into a QString.
        QTest::addRow("NUL in the name") << QStringLiteral("show") + QChar(0) + QStringLiteral(".vask") << "";
        // Both link rows have a path that looks as if it were inside the presets folder, while
        // writing through it would reach "elsewhere".
        QTest::addRow("through a linked folder") << "linked/out.vask" << "";
        QTest::addRow("onto a linked file") << "trap.vask" << "";
    }

    void apiSavesStayInThePresetsFolder()
    {
        QFETCH(QString, value);
        QFETCH(QString, written);
        ProductionRig rig;
        const QString presets = rig.presets->presetsFolder;
        QVERIFY(QDir().mkpath(presets));
        QVERIFY(QDir().mkpath(rig.path("elsewhere")));
        QVERIFY(QFile::link(rig.path("elsewhere"), presets + QStringLiteral("/linked")));
        // The target does not exist, so following this link would create it, and the check that
        // "elsewhere" is empty would catch that.
        QVERIFY(QFile::link(rig.path("elsewhere/trap.txt"), presets + QStringLiteral("/trap.vask")));
        value.replace(QStringLiteral("@presets"), presets).replace(QStringLiteral("@files"), rig.files.path());

        const FunctionResult result = rig.call("SavePreset", {}, value, {}, {}, {}, OriginApi);
        // The row's expected file doubles as the expected verdict: an empty one means that the
        // call must fail.
        QCOMPARE(result.ok, !written.isEmpty());
        if (written.isEmpty()) {
            QVERIFY2(result.message.contains(QStringLiteral("presets folder"))
                         || result.message == QStringLiteral("Preset file name must not hold a line break or NUL."),
                     qPrintable(result.message));
            QVERIFY(rig.engine->presetPath.isEmpty());
            QVERIFY(!QFileInfo::exists(rig.path("outside.vask")));
            QVERIFY(QDir(rig.path("elsewhere")).isEmpty());
        } else {
            // The path is expected with links and ".." resolved, so the presets folder is resolved
            // in the same way. canonicalFilePath returns an empty string for a folder that does
            // not exist, one more reason to create it above.
            const QString expected = QFileInfo(presets).canonicalFilePath() + QLatin1Char('/') + written;
            QVERIFY(QFileInfo(expected).isFile());
            QCOMPARE(rig.engine->presetPath, expected);
        }
    }

    // The production already has a path, chosen by the operator outside the presets folder. An API
    // save that reuses it without naming it is held to the same folder rule as one that does.
    void apiSaveWithoutValueHonoursTheFolder()
    {
        ProductionRig rig;
        QVERIFY(rig.call("SavePreset", {}, rig.path("mine.vask")).ok); // the operator may
        const FunctionResult result = rig.call("SavePreset", {}, {}, {}, {}, {}, OriginApi);
        QVERIFY(!result.ok);
        QVERIFY(result.message.contains(QStringLiteral("presets folder")));
    }

    // Compares adding by the API with adding by the user. The first appends a third input; the
    // second puts its input in place of the first placeholder, so the count stays at 3 and the new
    // input takes over position 1 and the output.
    void placeholderTakesTheRoleOfTheFirst()
    {
        ProductionRig rig;
        const QUuid first = rig.keyAt(1);
        const QUuid second = rig.keyAt(2);
        // A call from the API that adds an input replaces nothing.
        QVERIFY(rig.call("AddInput", {}, "Colour|red", {}, {}, {}, OriginApi).ok);
        QCOMPARE(rig.state().inputs.size(), 3);
        QCOMPARE(rig.engine->placeholderInputs.size(), 2);

        QVERIFY(rig.call("AddInput", {}, "Colour|blue").ok);
        QCOMPARE(rig.state().inputs.size(), 3);
        const QUuid camera = rig.engine->lastAddedInput;
        QCOMPARE(rig.keyAt(1), camera);
        QVERIFY(!rig.engine->findInput(first));
        QCOMPARE(rig.state().output, camera);
        QCOMPARE(rig.engine->placeholderInputs, QList<QUuid>{second});
    }

    // A placeholder that a call has worked on is released and becomes an ordinary input, while
    // calls that merely switch to it or take a picture of it leave it replaceable.
    void changedPlaceholderStopsBeingOne()
    {
        ProductionRig rig;
        const QUuid first = rig.keyAt(1);
        const QUuid second = rig.keyAt(2);
        QVERIFY(rig.call("PreviewInput", "1", {}, {}, {}, {}, OriginApi).ok); // switching releases nothing
        QCOMPARE(rig.engine->placeholderInputs.size(), 2);
        QSignalSpy snapshots(rig.engine.get(), &Engine::inputSnapshotRequested); // stands in for the renderer
        QVERIFY(rig.call("SnapshotInput", "1", {}, {}, {}, {}, OriginApi).ok);
        QCOMPARE(rig.engine->placeholderInputs.size(), 2);
        QVERIFY(rig.call("OverlayInput1Off", "1", {}, {}, {}, {}, OriginApi).ok); // names input 1: released
        QCOMPARE(rig.engine->placeholderInputs, QList<QUuid>{second});

        // With the first one released, the next user input replaces the second placeholder, and
        // the list of placeholders is then empty.
        QVERIFY(rig.call("AddInput", {}, "Colour|green").ok);
        QVERIFY(rig.engine->findInput(first));
        QVERIFY(!rig.engine->findInput(second));
        QCOMPARE(rig.keyAt(2), rig.engine->lastAddedInput);
        QVERIFY(rig.engine->placeholderInputs.isEmpty());
    }

    // With this stream state set, the placeholder on output must not be swapped out. The new input
    // takes the second one's place instead, and with it position 2 and the preview.
    void livePlaceholderOnProgramStays()
    {
        ProductionRig rig;
        const QUuid first = rig.keyAt(1);
        const QUuid second = rig.keyAt(2);
        rig.engine->mutableState().streams[3].state = 2;
        QVERIFY(rig.call("AddInput", {}, "Colour|white").ok);
        QVERIFY(rig.engine->findInput(first));
        QVERIFY(!rig.engine->findInput(second));
        QCOMPARE(rig.state().output, first);
        QCOMPARE(rig.state().preview, rig.engine->lastAddedInput);
        QCOMPARE(rig.keyAt(2), rig.engine->lastAddedInput);
    }

    // The swap ends a transition of the placeholder through the common end, and the calls
    // queued behind that transition run once the swap is complete.
    void placeholderSwapDrainsTheQueue()
    {
        ProductionRig rig;
        const QUuid second = rig.keyAt(2);
        // At the start the first input is on output and the second on preview, so this fade runs
        // from first to second. Once it is ended early, second is on output and first on preview,
        // which is the place the new input then takes.
        QVERIFY(rig.call("Fade", {}, {}, "1000", {}, {}, OriginApi).ok);
        QVERIFY(rig.state().transition.running);
        // A second fade cannot start while one is running, so it is queued. It names no inputs,
        // which leaves its target to whatever is on preview when it finally runs.
        const FunctionResult queued = rig.call("Fade", {}, {}, "1000", {}, {}, OriginApi);
        QVERIFY(queued.queued);
        QCOMPARE(rig.engine->queuedCalls.size(), 1);

        QVERIFY(rig.call("AddInput", {}, "Colour|teal").ok);
        const QUuid camera = rig.engine->lastAddedInput;
        // The queue is already empty when AddInput returns, because the waiting fade was started
        // as part of that call.
        QVERIFY(rig.engine->queuedCalls.isEmpty());
        QCOMPARE(rig.keyAt(1), camera);
        // The first fade ended with the placeholder on preview; the camera took that place,
        // and only then did the queued fade start, towards the camera.
        QVERIFY(rig.state().transition.running);
        QCOMPARE(rig.state().transition.from, second);
        QCOMPARE(rig.state().transition.to, camera);
        QCOMPARE(rig.state().output, second);
    }
};

VASK_TEST_CLASS(ProductionTest)
#include "tst_production.moc"
