/*
 * Follows the replay input pair through its life: adding it, refusing bad descriptions, removing
 * it, and closing and reopening a production. State travels by two routes that the tests keep
 * apart. The production section carries the configuration and channel setup, while the events and
 * their id counter live in a session file in the replay folder. Each test starts without a pair,
 * works in its own temporary folder, and checks the engine state together with what is on disk.
 * The change spies are created late, so that only the step being tested is counted.
 */
#include "common/enginerig.h"
#include "common/modulechangespy.h"
#include "common/testmain.h"
#include "replaytestrig.h"
#include "core/controlinterfaces.h"
#include "replay/replaymodule.h"
#include "replay/replaysection.h"
#include "replay/replaysessionfile.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;

namespace {

// Counts the stops the engine asks for; recording stops at once, as the manager does.
struct StopCountingControl : ReplayControl
{
    // Only a reference to the module is kept, so the module has to outlive this object.
    explicit StopCountingControl(replay::ReplayModule &module) : module(module) {}
    bool startRecording(QString *) override { return true; }
    void stopRecording() override
    {
        ++stops;
        // The recording state is cleared before the stop call returns, so the engine can go on
        // with the removal straight away.
        module.setReplayRecording(false, 0, QString());
    }
    bool exportEvents(const QList<ReplayEvent> &, const ReplayExportOptions &, QString *) override { return false; }
    bool deleteAll(QString *) override { return true; }
    replay::ReplayModule &module;
    int stops = 0;
};

// Adds no replay input by itself, because how the pair comes into being is what most tests here
// examine.
struct LifecycleFixture
{
    QTemporaryDir dir;
    testing::EngineRig rig{replaytest::recordingInto(dir.path())};
    replay::ReplayModule &module = rig.addModule<replay::ReplayModule>();

    LifecycleFixture() { rig.defaultOrigin = OriginUser; }
    FunctionResult add(const QString &value) { return rig.call(QStringLiteral("AddInput"), {}, value); }
    const ReplayState &replay() const { return rig.state().replay; }
    // Builds the section a saved production would hold, from the given data or, when stored is
    // null, from the current replay state.
    ProductionSections sectionsOf(const replay::StoredReplay *stored = nullptr) const
    {
        QByteArray bytes;
        {
            // The inner scope ends the writer before its bytes are copied into the section.
            QXmlStreamWriter xml(&bytes);
            replay::writeReplaySection(xml, stored ? *stored : replay::storedReplayOf(replay()));
        }
        return {ProductionSection{QStringLiteral("replay"), bytes}};
    }
};

} // namespace

class ReplayLifecycleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addInputMakesThePairWithItsSessionFile()
    {
        LifecycleFixture f;
        testing::ModuleChangeSpy replayChanged(f.rig.engine.get(), replay::change::module, replay::change::changed);
        const FunctionResult added = f.add(QStringLiteral("Replay"));
        QVERIFY2(added.ok, qPrintable(added.message));
        // Without a folder in the description, the session goes to "Replay" below the configured
        // recording folder.
        const QString folder = QDir::cleanPath(f.dir.path() + QStringLiteral("/Replay"));
        QCOMPARE(f.replay().session.folder, folder);
        QVERIFY(QFile::exists(folder + QStringLiteral("/replay-events.xml")));
        QCOMPARE(f.rig.state().inputs.size(), 2);
        const InputItem &a = f.rig.state().inputs[0];
        const InputItem &b = f.rig.state().inputs[1];
        // The titles take the last part of the folder name and add the channel letter.
        QCOMPARE(a.title, QStringLiteral("Replay - A"));
        QCOMPARE(b.title, QStringLiteral("Replay - B"));
        QCOMPARE(a.type, int(InputKind::Replay));
        QCOMPARE(b.type, int(InputKind::ReplayPreview));
        QVERIFY(a.hasAudio && b.hasAudio);
        QCOMPARE(a.duration, -33);
        QVERIFY(f.replay().hasInput);
        QCOMPARE(f.replay().inputAKey, a.key);
        QCOMPARE(f.replay().inputBKey, b.key);
        // The pair counts as one added input and is represented by A, although B is the last in
        // the list.
        QCOMPARE(f.rig.engine->lastAddedInput, a.key);
        // The rig had no inputs before, and A goes to both output and preview.
        QCOMPARE(f.rig.state().output, a.key);
        QCOMPARE(f.rig.state().preview, a.key);
        // Cameras alternate, so channels A and C start on camera 1 and channels B and D on camera
        // 2.
        for (int c = 0; c < replayChannelCount; ++c)
            QCOMPARE(f.replay().channels[size_t(c)].camera, c % 2 == 0 ? 1 : 2);
        // Adding two inputs still signals a single replay change.
        QCOMPARE(replayChanged.count(), 1);

        const FunctionResult again = f.add(QStringLiteral("InstantReplay|") + f.dir.path() + QStringLiteral("/Other"));
        // A second pair is refused under the other type name as well, and the session keeps its
        // first folder.
        QCOMPARE(again.message, QStringLiteral("An Instant Replay input already exists."));
        QCOMPARE(f.rig.state().inputs.size(), 2);
        QCOMPARE(f.replay().session.folder, folder);
    }

    void descriptionFieldsApplyInOrder()
    {
        LifecycleFixture f;
        // The description mixes letter cases, uses backslashes and contains a blank field, which
        // is skipped. Its later Folder field replaces the path given first.
        const QString base = f.dir.path();
        const FunctionResult added = f.add(QStringLiteral("instantreplay|%1\\Replays\\Final\\|Quality=sq| |Buffer=4|"
                                                          "Folder=%1/Elsewhere/Match/|PreRoll=5")
                                               .arg(base));
        QVERIFY2(added.ok, qPrintable(added.message));
        QCOMPARE(f.replay().session.folder, QDir::cleanPath(base + QStringLiteral("/Elsewhere/Match")));
        QVERIFY(QFileInfo(base + QStringLiteral("/Elsewhere/Match")).isDir());
        QCOMPARE(f.replay().session.quality, QStringLiteral("SQ"));
        QCOMPARE(f.replay().session.bufferSec, 4);
        QCOMPARE(f.replay().options.preRollSec, 5);
        // The title comes from the final folder, so it is "Match" and not "Final".
        QCOMPARE(f.rig.state().inputs[0].title, QStringLiteral("Match - A"));
    }

    void refusedDescriptionsLeaveNothing_data()
    {
        QTest::addColumn<QString>("rest");
        QTest::addColumn<QString>("message");
        // The first row has no name before the equals sign and the second has no equals sign at
        // all. Both are reported with the offending field at the end of the message.
        QTest::addRow("leading =") << "|=5" << "Replay settings must be <Property>=<value>: =5";
        QTest::addRow("bare property") << "|Quality" << "Replay settings must be <Property>=<value>: Quality";
        QTest::addRow("refused option") << "|Buffer=9" << "Buffer must be 1-8 seconds.";
        QTest::addRow("unknown option") << "|Spin=1" << "Unknown replay property: Spin";
    }

    void refusedDescriptionsLeaveNothing()
    {
        QFETCH(QString, rest);
        QFETCH(QString, message);
        LifecycleFixture f;
        const FunctionResult result = f.add(QStringLiteral("Replay|") + f.dir.path() + QStringLiteral("/S") + rest);
        QVERIFY(!result.ok);
        QCOMPARE(result.message, message);
        QVERIFY(f.rig.state().inputs.isEmpty());
        QVERIFY(!f.replay().hasInput);
        // The folder must not exist either, so a refused description leaves no trace on disk.
        QVERIFY(!QFileInfo::exists(f.dir.path() + QStringLiteral("/S")));
    }

    void theFolderSessionFileIsLoaded()
    {
        LifecycleFixture f;
        const QString folder = f.dir.path() + QStringLiteral("/Kept");
        // This state is only used to write the file and never enters the engine. saveSessionFile
        // has to create the folder, since nothing before it does.
        ReplayState earlier;
        earlier.session.folder = folder;
        earlier.session.quality = QStringLiteral("LQ");
        earlier.nextEventId = 5;
        earlier.options.tags = {QStringLiteral("Goal")};
        ReplayEvent event;
        event.id = 4;
        earlier.lists[3].events = {event};
        QVERIFY(replay::saveSessionFile(earlier));
        QVERIFY(f.add(QStringLiteral("Replay|") + folder).ok);
        // The id counter, the events and the tags come from the file, even though the add call
        // mentions none of them.
        QCOMPARE(f.replay().nextEventId, 5);
        QCOMPARE(f.replay().lists[3].events.size(), 1);
        QCOMPARE(f.replay().options.tags, QStringList{QStringLiteral("Goal")});
        QCOMPARE(f.replay().session.quality, QStringLiteral("HQ")); // the configuration is the description's
    }

    void removingEitherInputRemovesThePair_data()
    {
        QTest::addColumn<int>("which");
        // The values are positions in the input list. Position 0 is taken by the camera input that
        // the test adds first.
        QTest::addRow("A") << 1;
        QTest::addRow("B") << 2;
    }

    void removingEitherInputRemovesThePair()
    {
        QFETCH(int, which);
        LifecycleFixture f;
        f.rig.addInput(QStringLiteral("Cam"), InputKind::Capture);
        QVERIFY(f.add(QStringLiteral("Replay|") + f.dir.path() + QStringLiteral("/R")).ok);
        // The control is registered by its address, so it is withdrawn after the removal and
        // before it goes out of scope.
        StopCountingControl control(f.module);
        f.rig.engine->services().provide<ReplayControl>(&control);
        f.module.setReplayRecording(true, 1000, QString());
        // This value exists only in memory, so finding 8 in the file at the end proves that the
        // removal itself saved the session.
        f.rig.engine->mutableState().replay.nextEventId = 8;
        // The key is copied because the input no longer exists after the call.
        const QUuid removed = f.rig.state().inputs.at(which).key;
        testing::ModuleChangeSpy replayChanged(f.rig.engine.get(), replay::change::module, replay::change::changed);
        const FunctionResult result = f.rig.call(QStringLiteral("RemoveInput"), removed.toString(QUuid::WithoutBraces));
        f.rig.engine->services().withdraw<ReplayControl>();
        QVERIFY2(result.ok, qPrintable(result.message));
        // Two inputs go, but the recording is stopped only once.
        QCOMPARE(control.stops, 1);
        QCOMPARE(f.rig.state().inputs.size(), 1);
        QCOMPARE(f.rig.state().inputs[0].title, QStringLiteral("Cam"));
        QVERIFY(!f.replay().hasInput);
        QVERIFY(f.replay().inputAKey.isNull());
        // The pair is not put on the list of removed inputs.
        QVERIFY(f.rig.engine->removedInputs.isEmpty());
        QVERIFY(replayChanged.count() >= 1);
        // The events were saved before the state went.
        ReplayState saved;
        // The file is looked up through the folder in the state that is passed in, so the folder
        // has to be set first.
        saved.session.folder = f.dir.path() + QStringLiteral("/R");
        QVERIFY(replay::openSessionFile(saved));
        QCOMPARE(saved.nextEventId, 8);
    }

    void productionCloseAndRestore()
    {
        LifecycleFixture f;
        const QString folder = f.dir.path() + QStringLiteral("/Show");
        QVERIFY(f.add(QStringLiteral("Replay|") + folder + QStringLiteral("|Quality=LQ")).ok);
        ReplayState &live = f.rig.engine->mutableState().replay;
        live.channelMode = QStringLiteral("B");
        live.channels[2].camera = 5;
        live.quadMode = true;
        live.nextEventId = 3;
        live.lists[0].events = {ReplayEvent{}};
        // Taken before the reopening, while the state still holds the channel mode, cameras and
        // quad mode expected back below.
        const ProductionSections sections = f.sectionsOf();

        // Reopening the same production: the events go to the file, then come back from it.
        f.rig.input(1).position = 500;
        // Position and duration are moved away from their starting values so that the reset by the
        // restore can be seen.
        f.rig.input(1).duration = 9000;
        testing::ModuleChangeSpy replayChanged(f.rig.engine.get(), replay::change::module, replay::change::changed);
        f.module.readProductionXml(sections);
        // One change comes from closing the old replay and one from restoring the new one.
        QCOMPARE(replayChanged.count(), 2);
        QVERIFY(f.replay().hasInput);
        // The rig numbers its inputs from 1, so key(1) is input A, while the state's own list
        // starts at 0.
        QCOMPARE(f.replay().inputAKey, f.rig.key(1));
        QCOMPARE(f.replay().session.quality, QStringLiteral("LQ"));
        QCOMPARE(f.replay().channelMode, QStringLiteral("B"));
        QCOMPARE(f.replay().channels[2].camera, 5);
        QVERIFY(f.replay().quadMode);
        QCOMPARE(f.replay().nextEventId, 3);
        QCOMPARE(f.replay().lists[0].events.size(), 1);
        QCOMPARE(f.rig.input(1).position, 0);
        QCOMPARE(f.rig.input(1).duration, -33);

        // A production without its ReplayPreview input has no replay.
        f.rig.engine->mutableState().inputs.removeAt(1);
        // Index 1 was the preview input. The old replay is still closed, but half a pair is not
        // restored, so the counter falls back to 0.
        f.module.readProductionXml(sections);
        QVERIFY(!f.replay().hasInput);
        QCOMPARE(f.replay().nextEventId, 0);

        // Nothing to close: no replay signal from the closing step, nothing restored.
        replayChanged.clear();
        f.module.readProductionXml({});
        QCOMPARE(replayChanged.count(), 0);
    }

    void restoreTakesTheFirstReplayInputAndTheBackup()
    {
        LifecycleFixture f;
        const QString folder = f.dir.path() + QStringLiteral("/Two");
        ReplayState saved;
        saved.session.folder = folder;
        saved.nextEventId = 6;
        QVERIFY(replay::saveSessionFile(saved));
        // Only the backup is left under its own name, so the loader has to fall back to it.
        QVERIFY(QFile::rename(folder + QStringLiteral("/replay-events.xml"),
                              folder + QStringLiteral("/replay-events.xml.backup")));
        // The inputs are added straight to the rig and not through AddInput, so no replay state
        // exists until the production is read.
        const QUuid first = f.rig.addInput(QStringLiteral("A1"), InputKind::Replay);
        f.rig.addInput(QStringLiteral("A2"), InputKind::Replay);
        const QUuid preview = f.rig.addInput(QStringLiteral("B"), InputKind::ReplayPreview);
        replay::StoredReplay stored;
        // The section names nothing but the folder, so a counter of 6 can only have come from the
        // backup file.
        stored.session.folder = folder;
        f.module.readProductionXml(f.sectionsOf(&stored));
        QCOMPARE(f.replay().inputAKey, first);
        QCOMPARE(f.replay().inputBKey, preview);
        QCOMPARE(f.replay().nextEventId, 6);
    }
};

VASK_TEST_CLASS(ReplayLifecycleTest)
#include "tst_replaylifecycle.moc"
