/*
 * Runs the input source manager and the media manager on a MediaRig, with test sources in place of
 * real devices, and checks when a source is made, updated, replaced or dropped. A test edits an
 * input record and then announces it through the engine; the managers react, and the recording
 * sources write "make", "apply" and "drop" events to the rig's shared log. Tests clear that log
 * after the setup, so that it holds only what the edit caused. Further tests call frameTick for
 * audio and meters, or let sources deliver from their own threads. The rig is created before the
 * managers, which use its engine, cache and audio, and so outlives them.
 */
#include "common/testmain.h"
#include "sourcefixture.h"

#include "audio/mixer.h"
#include "media/inputsourcemanager.h"
#include "media/mediamanager.h"
#include "sources/sourceidentity.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using namespace kelm;
using namespace kelm::media;
using namespace mediatest;

using RigEdit = std::function<void(MediaRig &, const QUuid &)>;
// QTest::addColumn takes only types known to the meta-type system, and a std::function has to be
// declared to it. The macro must stand outside any namespace.
Q_DECLARE_METATYPE(RigEdit)

namespace {

// The input source manager with recording sources for Browser, Stream and NDI inputs.
std::unique_ptr<InputSourceManager> extraManager(MediaRig &rig)
{
    SourceKinds kinds;
    // A kind that is missing from this table gets no source from the manager, which is how the two
    // managers share the inputs without serving one twice.
    for (int kind : {InputKind::Browser, InputKind::Stream, InputKind::Ndi})
        kinds.insert(kind, rig.recording());
    return std::make_unique<InputSourceManager>(*rig.engine, *rig.cache, rig.audio.get(), nullptr, rig.engine->settings(),
                                                kinds);
}

// The media manager with recording sources for Video and Capture, and for Audio one that picks
// by device id the way the program's own does.
std::unique_ptr<MediaManager> deviceManager(MediaRig &rig)
{
    SourceKinds kinds;
    kinds.insert(InputKind::Video, rig.recording(QStringLiteral("file")));
    kinds.insert(InputKind::Capture, rig.recording(QStringLiteral("camera")));
    // The flavour is chosen once, when the source is made. A device id that changes between a
    // normal device and loopback therefore needs a new source, not an update of the old one.
    kinds.insert(InputKind::Audio, [&rig](const InputItem &item, const SourceSetup &setup, QObject *parent) {
        return new RecordingSource(item, setup, parent, rig.log,
                                   isLoopbackAudioId(item.deviceId) ? QStringLiteral("loopback") : QStringLiteral("device"));
    });
    return std::make_unique<MediaManager>(*rig.engine, *rig.cache, *rig.audio, rig.engine->settings(), kinds);
}

// Null when the table has no source for the key or the source is of another class. Callers use the
// result unchecked, so they ask only for keys that must have a recording source.
RecordingSource *recording(const SourceTable &table, const QUuid &key)
{
    return dynamic_cast<RecordingSource *>(table.source(key));
}

} // namespace

class SourceManagersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What each change of an input does to its source in each manager: kept (and given the new
    // record), replaced (the old one gone before the new one is made), or dropped.
    void changesKeepReplaceOrDropTheSource_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<RigEdit>("edit");
        QTest::addColumn<QString>("extraAfter");  // the input source manager's source: kept, new, none
        QTest::addColumn<QString>("deviceAfter"); // the media manager's
        const auto row = [](const char *name, int kind, RigEdit edit, const char *extra, const char *device) {
            QTest::addRow("%s", name) << kind << edit << QString::fromLatin1(extra) << QString::fromLatin1(device);
        };
        // Wraps a plain edit of the record so that it is announced with markInputsChanged, the
        // signal on which the managers compare identities. The function is captured by value
        // because the rows run after this data function has returned.
        const auto change = [](std::function<void(InputItem &)> f) {
            return RigEdit([f](MediaRig &rig, const QUuid &key) {
                f(rig.item(key));
                rig.engine->markInputsChanged();
            });
        };
        row("title of a web page", InputKind::Browser, change([](InputItem &i) { i.title = QStringLiteral("T2"); }), "kept", "none");
        // Title and address are not part of a web page's identity, so the same source stays and is
        // handed the changed record. The NDI name in the next row is part of it and forces a new
        // source.
        row("page address", InputKind::Browser, change([](InputItem &i) { i.media.url = QStringLiteral("https://b"); }), "kept", "none");
        row("NDI source", InputKind::Ndi, change([](InputItem &i) { i.media.ndiSource = QStringLiteral("B"); }), "new", "none");
        // The two kinds belong to different managers, so one drops its source and the other makes
        // one. In these rows the "new" source has no predecessor in its own table.
        row("web page becomes a video", InputKind::Browser, change([](InputItem &i) { i.type = InputKind::Video; }), "none", "new");
        row("video becomes a stream", InputKind::Video, change([](InputItem &i) { i.type = InputKind::Stream; }), "new", "none");
        row("video file", InputKind::Video, change([](InputItem &i) { i.file = QStringLiteral("/b.mp4"); }), "none", "new");
        row("video volume", InputKind::Video, change([](InputItem &i) { i.volume = 10; }), "none", "kept");
        row("audio device to loopback", InputKind::Audio,
            change([](InputItem &i) { i.deviceId = QStringLiteral("loopback:system"); }), "none", "new");
        // A capture input that is a virtual copy of another has no source of its own, so the
        // existing one goes and nothing takes its place.
        row("camera becomes a virtual copy", InputKind::Capture,
            change([](InputItem &i) { i.ptzVirtualOf = QUuid::createUuid(); }), "none", "none");
        row("kind without a source", InputKind::Stream, change([](InputItem &i) { i.type = InputKind::Colour; }), "none", "none");
        row("input removed", InputKind::Stream, [](MediaRig &rig, const QUuid &key) { rig.removeInput(key); }, "none", "none");
        row("camera removed", InputKind::Capture, [](MediaRig &rig, const QUuid &key) { rig.removeInput(key); }, "none", "none");
        // Identity is compared on inputsChanged only.
        row("file change announced as state only", InputKind::Video, [](MediaRig &rig, const QUuid &key) {
            // The file would change the identity, but markChanged announces only a state change,
            // so the old source stays.
            rig.item(key).file = QStringLiteral("/b.mp4");
            rig.engine->markChanged();
        }, "none", "kept");
    }
    void changesKeepReplaceOrDropTheSource()
    {
        QFETCH(int, kind);
        QFETCH(RigEdit, edit);
        QFETCH(QString, extraAfter);
        QFETCH(QString, deviceAfter);
        MediaRig rig;
        const QUuid key = rig.add(QStringLiteral("T"), kind, QStringLiteral("/a.mp4"));
        const auto devices = deviceManager(rig);
        const auto extras = extraManager(rig);
        // A QPointer turns null when its object is deleted, which lets the check below tell a
        // source that is really gone from one that has merely left the table.
        QPointer<MediaSource> extraBefore = extras->sources().source(key);
        QPointer<MediaSource> deviceBefore = devices->sources().source(key);
        QVERIFY(extraBefore || deviceBefore);
        // True only if the same manager had a source before and has a new one after. A move
        // between managers is left out because there the new source can be made before the other
        // manager drops the old one.
        const bool replacedInPlace = (extraBefore && extraAfter == QLatin1String("new"))
                                     || (deviceBefore && deviceAfter == QLatin1String("new"));
        rig.log.events.clear();

        edit(rig, key);

        // "none" asks for an empty table entry and a deleted old source, "kept" for the very same
        // object, and "new" for a deleted old source plus a successor whose kelmSource property
        // matches the identity of the edited record. A manager that never had a source passes the
        // deletion part, since its pointer was null from the start.
        const auto check = [&](const SourceTable &table, const QPointer<MediaSource> &before, const QString &after) {
            MediaSource *now = table.source(key);
            if (after == QLatin1String("none"))
                return !now && !before;
            if (after == QLatin1String("kept"))
                return now && now == before.data();
            return now && !before && now->property("kelmSource").toString() == sourceIdentity(rig.item(key));
        };
        QVERIFY2(check(extras->sources(), extraBefore, extraAfter), qPrintable(rig.log.events.join(", ")));
        // Both managers are checked in every row, so a change meant for one also proves that the
        // other made nothing.
        QVERIFY2(check(devices->sources(), deviceBefore, deviceAfter), qPrintable(rig.log.events.join(", ")));
        if (extraAfter == QLatin1String("kept") || deviceAfter == QLatin1String("kept")) {
            const auto *kept = recording(extraAfter == QLatin1String("kept") ? extras->sources() : devices->sources(), key);
            // The source saw the edited record, so being kept does not mean being left with old
            // data.
            QCOMPARE(kept->lastTitle, rig.item(key).title);
            QVERIFY(rig.log.count(QStringLiteral("apply T")) >= 1);
        }
        // A source replaced by its own manager is gone before its successor is made.
        if (replacedInPlace)
            QCOMPARE(rig.log.events.mid(0, 2), QStringList({QStringLiteral("drop T"), QStringLiteral("make T")}));
    }

    // A replacement gets its record in the same pass of the input source manager; the loopback
    // kind picks the other source class.
    void replacementIsAppliedAtOnce()
    {
        MediaRig rig;
        const QUuid ndi = rig.add(QStringLiteral("N"), InputKind::Ndi);
        const QUuid mic = rig.add(QStringLiteral("M"), InputKind::Audio);
        const auto devices = deviceManager(rig);
        const auto extras = extraManager(rig);
        QCOMPARE(recording(devices->sources(), mic)->flavour, QStringLiteral("device"));
        rig.item(ndi).media.ndiSource = QStringLiteral("Other");
        rig.item(mic).deviceId = QStringLiteral("loopback:app:12:player");
        rig.log.events.clear();
        // Cuts every receiver off stateChanged, the managers included, so that an "apply" in the
        // log can only come from the inputsChanged pass itself.
        disconnect(rig.engine.get(), &Engine::stateChanged, nullptr, nullptr);
        Q_EMIT rig.engine->inputsChanged(); // without the stateChanged that normally follows
        // The media manager was made first and so hears the signal first, which puts M before N.
        // Its new source gets no "apply" in this pass, while the input source manager updates its
        // replacement at once.
        QCOMPARE(rig.log.events, QStringList({QStringLiteral("drop M"), QStringLiteral("make M"), QStringLiteral("drop N"),
                                              QStringLiteral("make N"), QStringLiteral("apply N")}));
        QCOMPARE(recording(devices->sources(), mic)->flavour, QStringLiteral("loopback"));
    }

    // An input that moves from one manager's kinds to the other's is briefly served by two
    // sources; the old one going must not silence the new one's strip.
    void soundSurvivesAMoveBetweenManagers()
    {
        MediaRig rig;
        // Both managers use this factory, so the old and the new source register sound for the
        // same input key while they overlap.
        const auto withSound = [&rig](const InputItem &item, const SourceSetup &setup, QObject *parent) {
            auto *source = new RecordingSource(item, setup, parent, rig.log);
            source->registerAudio(item.title);
            return source;
        };
        SourceKinds devices{{InputKind::Video, withSound}}, extras{{InputKind::Browser, withSound}};
        const QUuid key = rig.add(QStringLiteral("Page"), InputKind::Browser);
        // The media manager is connected first, so it makes the video source before the input
        // source manager drops the browser source. The other order would not produce the overlap
        // under test.
        MediaManager media(*rig.engine, *rig.cache, *rig.audio, rig.engine->settings(), devices);
        InputSourceManager inputs(*rig.engine, *rig.cache, rig.audio.get(), nullptr, rig.engine->settings(), extras);
        rig.item(key).type = InputKind::Video;
        rig.engine->markInputsChanged();
        // Looks at the last three events and compares the first two of them; the final one is left
        // open.
        QCOMPARE(rig.log.events.mid(rig.log.events.size() - 3, 2),
                 QStringList({QStringLiteral("make Page"), QStringLiteral("drop Page")}));
        QVERIFY(media.sources().source(key) && !inputs.sources().source(key));
        // Mixing goes on after the change, so a strip removed by the departing source would be
        // missing from the statistics. The removal further down shows the opposite case: once the
        // input is gone, its strip goes too.
        for (int i = 0; i < 10; ++i)
            rig.audio->mixer().mixPass(audio::blockFrames);
        const QList<audio::InputAudioStats> stats = rig.audio->mixer().statistics();
        QVERIFY(std::any_of(stats.cbegin(), stats.cend(), [&key](const audio::InputAudioStats &s) { return s.input == key; }));
        rig.removeInput(key);
        for (int i = 0; i < 10; ++i)
            rig.audio->mixer().mixPass(audio::blockFrames);
        QVERIFY(rig.audio->mixer().statistics().isEmpty());
    }

    // A factory that cannot make its source leaves no entry; the next input change tries again.
    void refusedSourceIsTriedAgain()
    {
        MediaRig rig;
        // The factory captures this by reference, so clearing it later changes what the manager's
        // already stored factory returns.
        bool refuse = true;
        SourceKinds kinds;
        kinds.insert(InputKind::Stream, [&](const InputItem &item, const SourceSetup &setup, QObject *parent) -> MediaSource * {
            return refuse ? nullptr : new RecordingSource(item, setup, parent, rig.log);
        });
        InputSourceManager manager(*rig.engine, *rig.cache, rig.audio.get(), nullptr, rig.engine->settings(), kinds);
        const QUuid key = rig.add(QStringLiteral("S"), InputKind::Stream);
        QCOMPARE(manager.sources().count(), 0);
        refuse = false;
        // A state change alone does not retry the factory; only the inputsChanged that follows
        // from markInputsChanged does.
        rig.engine->markChanged();
        QCOMPARE(manager.sources().count(), 0);
        rig.engine->markInputsChanged();
        QVERIFY(manager.sources().source(key));
    }

    // Seeks reach the source of the key only; frame ticks reach the sources whose input exists.
    void seeksAndTicksReachTheirSources()
    {
        MediaRig rig;
        const QUuid a = rig.add(QStringLiteral("A"), InputKind::Stream);
        const QUuid b = rig.add(QStringLiteral("B"), InputKind::Browser);
        const QUuid video = rig.add(QStringLiteral("V"), InputKind::Video);
        const auto devices = deviceManager(rig);
        const auto extras = extraManager(rig);
        Q_EMIT rig.engine->mediaSeekRequested(a, 1500);
        Q_EMIT rig.engine->mediaSeekRequested(video, 700);
        // A key that no manager knows must be ignored by both, without disturbing the seeks
        // already recorded.
        Q_EMIT rig.engine->mediaSeekRequested(QUuid::createUuid(), 5);
        QCOMPARE(recording(extras->sources(), a)->seeks, QList<qint64>{1500});
        QVERIFY(recording(extras->sources(), b)->seeks.isEmpty());
        QCOMPARE(recording(devices->sources(), video)->seeks, QList<qint64>{700});
        extras->frameTick();
        extras->frameTick();
        QCOMPARE(recording(extras->sources(), a)->ticks, 2);
        QCOMPARE(recording(extras->sources(), b)->ticks, 2);
        // An input gone from the list without inputsChanged: no update for its source.
        rig.engine->mutableState().inputs.removeFirst();
        extras->frameTick();
        // The source of A is still in the table, but its input record is gone, so it stays at 2
        // ticks while B goes on to 3.
        QCOMPARE(recording(extras->sources(), a)->ticks, 2);
        QCOMPARE(recording(extras->sources(), b)->ticks, 3);
    }

    // Deleting a manager deletes its sources at once, not later in the event loop: the log is
    // complete right after the two resets and follows their order. An engine signal sent
    // afterwards must find no receiver that touches the log.
    void managersDeleteTheirSources()
    {
        MediaRig rig;
        rig.add(QStringLiteral("A"), InputKind::Stream);
        rig.add(QStringLiteral("V"), InputKind::Video);
        auto devices = deviceManager(rig);
        auto extras = extraManager(rig);
        rig.log.events.clear();
        extras.reset();
        devices.reset();
        QCOMPARE(rig.log.events, QStringList({QStringLiteral("drop A"), QStringLiteral("drop V")}));
        rig.engine->markInputsChanged(); // nothing is connected any more
        QVERIFY(rig.log.events.size() == 2);
    }

    // "Resample" in any letter case turns drift correction on for the rings, anything else off;
    // a settings change is followed.
    void gapHandlingSetsDriftCorrection_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("drift");
        QTest::addRow("Resample") << QStringLiteral("Resample") << true;
        QTest::addRow("RESAMPLE") << QStringLiteral("RESAMPLE") << true;
        QTest::addRow("Drop") << QStringLiteral("Drop") << false;
        QTest::addRow("empty") << QString() << false;
    }
    void gapHandlingSetsDriftCorrection()
    {
        QFETCH(QString, text);
        QFETCH(bool, drift);
        MediaRig rig;
        Settings settings = rig.engine->settings();
        settings.audioGapHandling = text;
        rig.engine->applySettings(settings);
        MediaManager manager(*rig.engine, *rig.cache, *rig.audio, rig.engine->settings(), SourceKinds());
        // The ring is added after the manager exists, so the setting must also hold for rings made
        // later and not just for those present at construction.
        const auto ring = rig.audio->mixer().addInput(QUuid::createUuid(), QStringLiteral("In"));
        QCOMPARE(ring->driftCorrection(), drift);
        settings.audioGapHandling = drift ? QStringLiteral("Drop") : QStringLiteral("resample");
        rig.engine->applySettings(settings);
        // The same ring is read again afterwards: a settings change has to reach rings that
        // already exist. The lower-case "resample" used for the "Drop" and empty rows also covers
        // another spelling.
        Q_EMIT rig.engine->settingsChanged();
        QCOMPARE(ring->driftCorrection(), !drift);
    }

    // The production's audio state reaches the mixer on every tick; meters come back into the
    // production state on every third.
    void ticksCarryAudioBothWays()
    {
        MediaRig rig;
        const QUuid key = rig.add(QStringLiteral("Mic"), InputKind::Audio);
        rig.item(key).hasAudio = true;
        rig.item(key).audioAuto = false; // heard whether on air or not
        MediaManager manager(*rig.engine, *rig.cache, *rig.audio, rig.engine->settings(), SourceKinds());
        audio::Mixer &mixer = rig.audio->mixer();
        // The manager has no source kinds, so the test adds the strip itself under the input's key
        // and plays the part of the source by writing to the ring.
        const auto ring = mixer.addInput(key, QStringLiteral("Mic"));
        QSignalSpy meters(rig.engine.get(), &Engine::metersChanged);
        // Tick 1 hands the parameters to the mixer and has to come before the sound is mixed. Tick
        // 2 below leaves the meters alone and tick 3 brings the first metersChanged.
        manager.frameTick(); // parameters of an input at full volume, on Master
        std::vector<float> sound(2 * 4800, 0.5f);
        ring->write(sound.data(), 4800);
        for (int i = 0; i < 5; ++i)
            mixer.mixPass(audio::blockFrames);
        manager.frameTick();
        QCOMPARE(rig.item(key).meterF1, 0.0f);
        QCOMPARE(meters.size(), 0);
        manager.frameTick();
        QCOMPARE(meters.size(), 1);
        QVERIFY2(rig.item(key).meterF1 > 0.1f, qPrintable(QString::number(rig.item(key).meterF1)));
        QVERIFY(rig.state().masterMeterF1 > 0.1f);
        // Muted in the production: the mixer follows at the next tick, the meters after it.
        rig.item(key).muted = true;
        manager.frameTick();
        // Sound is written again after the mute, so the master meter can fall only if the mute
        // reached the mixer at tick 4, not because the input ran dry.
        ring->write(sound.data(), 4800);
        for (int i = 0; i < 300; ++i) // 3 s: the meters' release
            mixer.mixPass(audio::blockFrames);
        manager.frameTick();
        // This is tick 6, the second multiple of three, hence two meter updates in all. Without it
        // the state would still hold the loud values from tick 3.
        manager.frameTick();
        QCOMPARE(meters.size(), 2);
        QVERIFY2(rig.state().masterMeterF1 < 0.01f, qPrintable(QString::number(rig.state().masterMeterF1)));
    }

    void unknownCaptureDeviceIsRefused()
    {
        QString id, description, error;
        QVERIFY(!resolveInputDevice(InputKind::Capture, QStringLiteral("No Such Camera 9"), &id, &description, &error));
        // The message carries the name that was asked for, and its wording depends on the kind, as
        // the audio case below shows.
        QCOMPARE(error, QStringLiteral("Camera not found: No Such Camera 9"));
        QVERIFY(!resolveInputDevice(InputKind::Audio, QStringLiteral("No Such Microphone"), &id, &description, &error));
        QCOMPARE(error, QStringLiteral("Audio device not found: No Such Microphone"));
    }

    // Sources deliver pictures, sound and status texts from their own threads while the GUI
    // thread renders, replaces and removes them; every source stops its thread before it goes.
    void sourcesGoWhileTheyDeliver()
    {
        MediaRig rig;
        SourceKinds kinds;
        kinds.insert(InputKind::Stream, [](const InputItem &item, const SourceSetup &setup, QObject *parent) {
            return new DeliveringSource(item, setup, parent);
        });
        InputSourceManager manager(*rig.engine, *rig.cache, rig.audio.get(), nullptr, rig.engine->settings(), kinds);
        QList<QUuid> keys;
        for (int i = 0; i < 6; ++i)
            keys << rig.add(QStringLiteral("S%1").arg(i), InputKind::Stream);
        // The counter is static and shared by all delivering sources, so it is reset before this
        // test relies on it.
        DeliveringSource::framesDelivered = 0;
        QHash<QUuid, quint64> lastSerial;
        int newPictures = 0;
        for (int round = 0; round < 60; ++round) {
            rig.cache->update();
            for (const QUuid &key : std::as_const(keys)) {
                const quint64 serial = rig.cache->serial(key);
                // Only a serial that differs from the last one seen for the key counts as a new
                // picture; entries with a solid size are passed over.
                if (serial != lastSerial.value(key) && rig.cache->solidSize(key).isEmpty()) {
                    ++newPictures;
                    lastSerial.insert(key, serial);
                    QCOMPARE(rig.cache->image(key).size(), QSize(64, 36)); // converted here, on the GUI thread
                }
            }
            rig.audio->mixer().mixPass(audio::blockFrames);
            QCoreApplication::processEvents();
            // Four rounds form a cycle: replace, remove, add, pause. The list starts at six keys,
            // drops to five and returns to six, so it is never empty when a key is picked.
            switch (round % 4) {
            case 0: // replaced: a new identity
                // The round number is part of the file name, so each replacement gets an identity
                // that was not used before. In round 8, for example, keys[2] gets "/f8".
                rig.item(keys[round % keys.size()]).file = QStringLiteral("/f%1").arg(round);
                rig.engine->markInputsChanged();
                break;
            case 1: // removed
                rig.removeInput(keys.takeFirst());
                break;
            case 2: // added
                keys << rig.add(QStringLiteral("N%1").arg(round), InputKind::Stream);
                break;
            default:
                // Gives the source threads time to deliver before the next change.
                QThread::msleep(2);
                break;
            }
            QCOMPARE(manager.sources().count(), keys.size());
        }
        // Guards against an empty pass: had the threads delivered next to nothing, the loop would
        // have succeeded without exercising a removal during delivery.
        QVERIFY(DeliveringSource::framesDelivered > 100);
        QVERIFY(newPictures > 30);
    }
};

VASK_TEST_CLASS(SourceManagersTest)
#include "tst_sourcemanagers.moc"
