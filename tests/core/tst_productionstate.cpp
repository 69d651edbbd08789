/*
 * Pins the values a production starts with and the rules by which its timed fields move. The
 * tables of defaults are built with defaultRow() and checked by compareDefault(). The overlay,
 * transition, volume and fade-to-black tests hand plain records or numbers and an explicit time to
 * step functions, without an engine or a clock; one test builds an Engine to see what it writes
 * over the record defaults. The rest reads news graphics settings from a file, from JSON text and
 * from the shared copy. XDG_DATA_HOME and that shared copy belong to the whole process, so the
 * tests that change them put them back.
 */
#include "common/testmain.h"
#include "core/engine.h"
#include "core/scene.h"
#include "core/statesteps.h"
#include "core/switcherstate.h"
#include "news/newsgraphicsfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;

namespace {

// Two different keys that are not null, as a null key stands for "no input" in the records.
const QUuid inputA = QUuid::fromString(QStringLiteral("{0a000000-0000-4000-8000-000000000001}"));
const QUuid inputB = QUuid::fromString(QStringLiteral("{0b000000-0000-4000-8000-000000000002}"));

// One row of a defaults table: the value a default record holds and the documented value.
template <typename T, typename U>
void defaultRow(const char *name, const T &actual, const U &expected)
{
    // addRow takes a printf format, so the name goes in as an argument. expected is converted to
    // the type of actual so that both QVariants hold the same type: for a list size, the int 0 is
    // stored as the type that size() returns.
    QTest::addRow("%s", name) << QVariant::fromValue(actual) << QVariant::fromValue(T(expected));
}

// JSON written with single quotes keeps the test tables readable.
QByteArray singleQuotedJson(const char *text)
{
    // Each single quote is replaced, so the text itself cannot contain an apostrophe. The Korean
    // words below pass unchanged, because no multi-byte UTF-8 character contains that byte.
    return QByteArray(text).replace('\'', '"');
}

void defaultColumns()
{
    // The order has to match the two values that defaultRow() streams, and the names those that
    // compareDefault() fetches.
    QTest::addColumn<QVariant>("actual");
    QTest::addColumn<QVariant>("expected");
}

// Both times are in ms. Fields not set here keep the defaults of the record.
OverlaySettings settingsWith(const QString &effect, int duration, int autoOff = 0)
{
    OverlaySettings settings;
    settings.effect = effect;
    settings.effectDuration = duration;
    settings.autoOff = autoOff;
    return settings;
}

// Points the per-user data location at a fresh folder for the life of the object.
class NewsDataFolder
{
public:
    // The old value is read before the body replaces it. qgetenv gives an empty array for a
    // variable that is not set.
    NewsDataFolder() : m_previous(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("XDG_DATA_HOME", m_dir.path().toUtf8());
    }
    // The body runs before m_dir is destroyed, so the variable no longer points at the folder when
    // that is deleted. An empty m_previous is taken to mean that the variable was not set.
    ~NewsDataFolder()
    {
        if (m_previous.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", m_previous);
    }
    // Copies a fixture to the place the news code reads from, creating the folders on the way. The
    // prefix check keeps the copy inside the temporary folder: where the path does not follow
    // XDG_DATA_HOME, this returns false instead of writing among the user's own data.
    bool install(const QString &fixture) const
    {
        const QString target = news::newsGraphicsPath();
        if (!target.startsWith(m_dir.path()) || !QDir().mkpath(QFileInfo(target).path()))
            return false;
        // VASK_TEST_DATA has to be a string literal, since it is joined with "/news/" at compile
        // time. QFile::copy does not overwrite, so a second install() of one object returns false.
        return QFile::copy(QStringLiteral(VASK_TEST_DATA "/news/") + fixture, target);
    }

private:
    // Removed with its contents when the object goes, so each NewsDataFolder starts without a
    // settings file.
    QTemporaryDir m_dir;
    QByteArray m_previous;
};

} // namespace

class ProductionStateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // --- documented defaults, one table per record ---

    void switcherStateDefaults_data()
    {
        defaultColumns();
        // This is the bare record, before an Engine has written to it.
        const SwitcherState s;
        defaultRow("inputs", s.inputs.size(), 0);
        defaultRow("preview", s.preview.isNull(), true);
        defaultRow("output", s.output.isNull(), true);
        defaultRow("overlays", int(s.overlays.size()), 16);
        defaultRow("overlaySettings", int(s.overlaySettings.size()), 16);
        defaultRow("transitionButtons", int(s.transitionButtons.size()), 4);
        // The buttons are empty in the record. Their working effects and durations come from the
        // engine, see engineWritesWorkingDefaults().
        defaultRow("transitionButton effect", s.transitionButtons[3].effect, QString());
        defaultRow("transitionButton duration", s.transitionButtons[3].duration, 0);
        defaultRow("fader", s.fader, 0);
        defaultRow("fadeToBlack", s.fadeToBlack, false);
        defaultRow("fadeToBlackLevel", s.fadeToBlackLevel, 0.0);
        defaultRow("fullscreen", s.fullscreen, false);
        defaultRow("fullscreenSourceName", s.fullscreenSourceName, QStringLiteral("Output"));
        defaultRow("masterVolume", s.masterVolume, 100.0);
        defaultRow("masterMuted", s.masterMuted, false);
        defaultRow("masterGainDb", s.masterGainDb, 0.0);
        defaultRow("headphonesVolume", s.headphonesVolume, 100);
        defaultRow("masterFading", s.masterFading, false);
        defaultRow("masterFadeMs", s.masterFadeMs, 0);
        defaultRow("masterMeterF2", s.masterMeterF2, 0.0f);
        defaultRow("recording", s.recording, false);
        defaultRow("recordingFile", s.recordingFile, QString());
        defaultRow("hasRecorded", s.hasRecorded, false);
        defaultRow("outputRoutes", int(s.outputRoutes.size()), 6);
        defaultRow("streams", int(s.streams.size()), 5);
        defaultRow("multiCorder", s.multiCorder, false);
        defaultRow("external", s.external, false);
        defaultRow("srtOutputs", int(s.srtOutputs.size()), 4);
        defaultRow("secondRecording", s.secondRecording, false);
        defaultRow("dynamicInputs 4", s.dynamicInputs[3], QString());
        defaultRow("dynamicValues 1", s.dynamicValues[0], QString());
        defaultRow("dataSources", s.dataSources.size(), 0);
        defaultRow("dataSourcesReserved", s.dataSourcesReserved, false);
        defaultRow("playLists", s.playLists.size(), 1);
        // value(0) returns a default-made PlayList when there is none, so the rows can be built
        // even then; the row "playLists" above is the one that catches a missing list.
        defaultRow("playList name", s.playLists.value(0).name, QStringLiteral("Default"));
        defaultRow("playList items", s.playLists.value(0).items.size(), 0);
        // The four switches share one row, which fails as soon as one of them starts on.
        defaultRow("playList options", s.playLists.value(0).loop || s.playLists.value(0).beginFromSelected
                                           || s.playLists.value(0).clearOverlays || s.playLists.value(0).manual,
                   false);
        defaultRow("playListIndex", s.playListIndex, 0);
        defaultRow("playListSelected", s.playListSelected, 0);
        defaultRow("playListRunning", s.playListRunning, false);
        // 0 would name the first entry, so "none" has to be -1. The same goes for the overlay
        // channel two rows below.
        defaultRow("playListItem", s.playListItem, -1);
        defaultRow("playListItemTime", s.playListItemTime, -1);
        defaultRow("playListOverlay", s.playListOverlay, -1);
        defaultRow("newsGraphics theme", s.newsGraphics.theme, QStringLiteral("vask.navy"));
        defaultRow("replay channelMode", s.replay.channelMode, QStringLiteral("AB"));
    }
    // QTest calls this once for each row that switcherStateDefaults_data() builds. The other
    // default tests are paired with their tables in the same way.
    void switcherStateDefaults() { compareDefault(); }

    void overlayChannelDefaults_data()
    {
        defaultColumns();
        // The last channel, so that a fill of only the first few would show.
        const OverlayChannel c = SwitcherState().overlays[15];
        defaultRow("input", c.input.isNull(), true);
        defaultRow("state", c.state, 0);
        defaultRow("lastInput", c.lastInput.isNull(), true);
        defaultRow("phase", c.phase, 0);
        defaultRow("phaseStart", c.phaseStart, 0);
        defaultRow("phaseFromLevel", c.phaseFromLevel, 0.0);
        defaultRow("level", c.level, 0.0);
        defaultRow("zoomed", c.zoomed, false);
        // 0 is a usable clock time, and some tests below switch a channel on at 0, so a channel
        // that is not on air needs a negative value.
        defaultRow("onAirSince", c.onAirSince, -1);
    }
    void overlayChannelDefaults() { compareDefault(); }

    void overlaySettingsDefaults_data()
    {
        defaultColumns();
        // The record gives the last channel Fade like the others. It is the engine that turns the
        // effect of channels from index 8 on into Cut.
        const OverlaySettings o = SwitcherState().overlaySettings[15];
        defaultRow("type", o.type, 0);
        defaultRow("effect", o.effect, QStringLiteral("Fade"));
        defaultRow("effectDuration", o.effectDuration, 500);
        defaultRow("autoOff", o.autoOff, 0);
        defaultRow("zoom", o.zoom, 0.5);
        defaultRow("zoomX", o.zoomX, 0.5);
        defaultRow("zoomY", o.zoomY, 0.5);
        defaultRow("panX", o.panX, 0.4);
        defaultRow("panY", o.panY, 0.4);
        defaultRow("crop", o.cropLeft + o.cropTop + o.cropRight + o.cropBottom, 0.0);
        defaultRow("borderColour", o.borderColour, QColor(Qt::white));
        defaultRow("borderThickness", o.borderThickness, 0.0);
        defaultRow("alpha", o.alpha, 1.0);
        defaultRow("borderRadius", o.borderRadius, 0.0);
        defaultRow("rotate", o.rotateX + o.rotateY + o.rotateZ, 0.0);
        defaultRow("stingerInput", o.stingerInput.isNull(), true);
        defaultRow("stingerCutPoint", o.stingerCutPoint, 0);
        defaultRow("stingerUnderOverlays", o.stingerUnderOverlays, false);
    }
    void overlaySettingsDefaults() { compareDefault(); }

    void transitionStateDefaults_data()
    {
        defaultColumns();
        const TransitionState t = SwitcherState().transition;
        defaultRow("running", t.running, false);
        defaultRow("manual", t.manual, false);
        defaultRow("effect", t.effect, QString());
        defaultRow("duration", t.duration, 0);
        defaultRow("start", t.start, 0);
        defaultRow("startPosition", t.startPosition, 0.0);
        defaultRow("position", t.position, 0.0);
        defaultRow("from", t.from.isNull(), true);
        defaultRow("to", t.to.isNull(), true);
        defaultRow("id", t.id, QString());
        defaultRow("index", t.index, 0);
    }
    void transitionStateDefaults() { compareDefault(); }

    void mixerStateDefaults_data()
    {
        defaultColumns();
        const audio::MixerState m = SwitcherState().mixer;
        // Index 6 is the last of the seven buses, A to G. Both references point into the local m,
        // which has to outlive the rows built from them.
        const audio::BusState &g = m.buses[6];
        const audio::ChannelProcessing &p = m.processing;
        defaultRow("buses", int(m.buses.size()), 7);
        defaultRow("bus G volume", g.volume, 100.0);
        defaultRow("bus G muted", g.muted, false);
        defaultRow("bus G gainDb", g.gainDb, 0.0);
        defaultRow("bus G sendToMaster", g.sendToMaster, false);
        defaultRow("bus G solo", g.solo, false);
        defaultRow("bus G meters", g.meterF1 + g.meterF2, 0.0f);
        defaultRow("solo", m.solo, false);
        defaultRow("headphonesPostMaster", m.headphonesPostMaster, false);
        defaultRow("channelVolume right", p.channelVolume[1], 100.0);
        defaultRow("channelGainDb left", p.channelGainDb[0], 0.0);
        defaultRow("channelMixer last", p.channelMixer[15], 100.0);
        defaultRow("delayMs", p.delayMs, 0);
        defaultRow("autoGain", p.autoGain, false);
        defaultRow("eq", p.eq, false);
        defaultRow("eqDb last", p.eqDb[9], 0.0);
        defaultRow("compressor", p.compressor, false);
        defaultRow("compressorRatio", p.compressorRatio, 1.0);
        defaultRow("compressorThresholdDb", p.compressorThresholdDb, -18.0);
        defaultRow("gate", p.gate, false);
        defaultRow("gateThresholdDb", p.gateThresholdDb, -100.0);
        defaultRow("soloPFL", p.soloPFL, false);
        defaultRow("stripVisible", p.stripVisible, true);
        defaultRow("metersPreFader", p.metersPreFader, false);
        defaultRow("headphonesVolume", p.headphonesVolume, 100.0);
        defaultRow("busVolume last", p.busVolume[7], 100.0);
        defaultRow("meters", m.meters[3], 0.0f);
    }
    void mixerStateDefaults() { compareDefault(); }

    void outputStateDefaults_data()
    {
        defaultColumns();
        const SwitcherState s;
        // r refers into s, so s has to be a named object here. The overlay tables can use a
        // temporary SwitcherState because they copy the record out of it.
        const OutputRoute &r = s.outputRoutes[5];
        defaultRow("route source", r.source, int(OutputTargetKind::Output));
        defaultRow("route mix", r.mix, 1);
        defaultRow("route input", r.input.isNull(), true);
        defaultRow("route overlays", r.overlays, 65535u);
        defaultRow("stream state", s.streams[4].state, 0);
        defaultRow("stream text", s.streams[4].text, QString());
        defaultRow("srt running", s.srtOutputs[3].running, false);
        defaultRow("srt text", s.srtOutputs[3].text, QString());
        // The numbers behind the enum are pinned too: a new enumerator put in before Input or
        // MultiView2 would shift them and fail these rows.
        defaultRow("kind Input", int(OutputTargetKind::Input), 6);
        defaultRow("kind MultiView2", int(OutputTargetKind::MultiView2), 3);
    }
    void outputStateDefaults() { compareDefault(); }

    void replayStateDefaults_data()
    {
        defaultColumns();
        const ReplayState r = SwitcherState().replay;
        defaultRow("hasInput", r.hasInput, false);
        defaultRow("inputAKey", r.inputAKey.isNull(), true);
        defaultRow("lists", int(r.lists.size()), 20);
        defaultRow("list 20 events", r.lists[19].events.size(), 0);
        defaultRow("list 20 name", r.options.listNames[19], QString());
        defaultRow("nextEventId", r.nextEventId, 0);
        defaultRow("live", r.live, true);
        // nextEventId starts at 0, so 0 can be the id of an event and cannot also mean that none
        // is open.
        defaultRow("openEventId", r.openEventId, -1);
        defaultRow("channelMode", r.channelMode, QStringLiteral("AB"));
        defaultRow("channel D camera", r.channels[3].camera, 1);
        defaultRow("channel D speed", r.channels[3].speed, 1.0);
        defaultRow("channel D clipIndex", r.channels[3].clipIndex, -1);
        defaultRow("channel D fromCamera", r.channels[3].fromCamera, 1);
        defaultRow("export quality", r.exportOptions.quality, QStringLiteral("MP4High"));
        defaultRow("export audio", r.exportOptions.audioSource, QStringLiteral("Master"));
        defaultRow("export channels", r.exportOptions.audioChannels, 2);
        defaultRow("export separate", r.exportOptions.separate, true);
        defaultRow("lastJumpMs", r.lastJumpMs, -1);
        defaultRow("jumpAcceleration", r.jumpAcceleration, 1.0);
        defaultRow("options autoSort", r.options.autoSort, true);
        defaultRow("options playEventsToOutput", r.options.playEventsToOutput, true);
        defaultRow("options idDigits", r.options.idDigits, 4);
        defaultRow("options audioBelow100", r.options.audioBelow100, true);
        defaultRow("session resolution", r.session.resolution, QSize(1920, 1080));
        defaultRow("session frameRate", r.session.frameRate, QStringLiteral("59.94p"));
        defaultRow("session quality", r.session.quality, QStringLiteral("HQ"));
        defaultRow("session bufferSec", r.session.bufferSec, 1);
        defaultRow("session camera 8 kind", int(r.session.cameras[7].kind), int(ReplayCameraSource::None));
        defaultRow("session camera 8 output", r.session.cameras[7].output, 1);
        defaultRow("session audioSource", r.session.audioSource, QStringLiteral("Camera1"));
        defaultRow("session masterChannels", r.session.masterChannels, QStringLiteral("Master"));
        defaultRow("session eventTransition", r.session.eventTransition.effect, QStringLiteral("Fade"));
        defaultRow("session outTransition ms", r.session.outTransition.durationMs, 500);
        defaultRow("event outMs", ReplayEvent().outMs, -1);
        defaultRow("event speed", ReplayEvent().speed, -1.0);
    }
    void replayStateDefaults() { compareDefault(); }

    void listRecordDefaults_data()
    {
        defaultColumns();
        const PlayListItem item;
        defaultRow("item startEnabled", item.startEnabled, true);
        defaultRow("item start", item.start, 0);
        // This is the bare record. PlayListAddItem fills in 5000 for a camera, while an entry left
        // at 0 takes its time from the input when it goes on air.
        defaultRow("item duration", item.duration, 0);
        defaultRow("item transition", item.transition, QStringLiteral("Cut"));
        defaultRow("item transitionDuration", item.transitionDuration, 500);
        defaultRow("item display", item.display, QStringLiteral("Normal"));
        const DataSource source;
        defaultRow("source refreshMs", source.refreshMs, 1000);
        defaultRow("source autoNextSeconds", source.autoNextSeconds, 5);
        defaultRow("source loop", source.loop, true);
        defaultRow("source paused", source.paused, false);
        defaultRow("source currentTable", source.currentTable, 0);
        // No file has a size of -1, so an empty file of 0 bytes still differs from one that has
        // not been looked at.
        defaultRow("source fileSize", source.fileSize, -1);
        defaultRow("source fileModified", source.fileModified.isValid(), false);
    }
    void listRecordDefaults() { compareDefault(); }

    void newsGraphicsDefaults_data()
    {
        defaultColumns();
        const news::NewsGraphicsConfig n = SwitcherState().newsGraphics;
        defaultRow("theme", n.theme, QStringLiteral("vask.navy"));
        // An invalid colour means that no accent is set. Reading a theme without an accent brings
        // it back to this, see newsReadIsAllOrNothing().
        defaultRow("accent", n.accent.isValid(), false);
        defaultRow("safeProfile", n.safeProfile, 0);
        defaultRow("sign on", n.sign.on, false);
        defaultRow("sign input", n.sign.input.isNull(), true);
        defaultRow("sign size", n.sign.size, 0);
        defaultRow("sign rect", n.sign.rect.isNull(), true);
        defaultRow("people", n.people.size(), 0);
        defaultRow("typography", n.typography, true);
        defaultRow("warnNoSource", n.warnNoSource, true);
        defaultRow("guides", n.guides, false);
        defaultRow("guidePlaceholders", n.guidePlaceholders.size(), 0);
        defaultRow("outlets", n.outlets.size(), 0);
        defaultRow("person display", news::PersonEntry().display, QStringLiteral("{affiliation}{title}"));
        defaultRow("person focus", news::PersonEntry().focus, QPointF(0.5, 0.36));
    }
    void newsGraphicsDefaults() { compareDefault(); }

    void sceneDefaults_data()
    {
        defaultColumns();
        const Scene scene;
        defaultRow("input", scene.input.isNull(), true);
        defaultRow("target", scene.target.isNull(), true);
        defaultRow("position", scene.position, 0.0);
        defaultRow("items", scene.items.size(), 0);
        defaultRow("fadeToBlackLevel", scene.fadeToBlackLevel, 0.0);
        defaultRow("inputs", int(scene.inputs.size()), 0);
        defaultRow("subMixes", scene.subMixes.size(), 0);
        defaultRow("mixItems", int(scene.mixItems.size()), 0);
        const SceneItem item;
        defaultRow("item number", item.number, 0);
        defaultRow("item input", item.input.isNull(), true);
        defaultRow("item level", item.level, 1.0);
        defaultRow("item effect", item.effect, QStringLiteral("Fade"));
        defaultRow("item destination", item.destination, QRectF(0, 0, 1, 1));
        defaultRow("item crop", item.crop, QRectF(0, 0, 1, 1));
        defaultRow("item borderColour", item.borderColour.isValid(), false);
        defaultRow("item borderThickness", item.borderThickness, 0.0);
    }
    void sceneDefaults() { compareDefault(); }

    void partsCopyMemberWise()
    {
        SwitcherState a;
        a.overlaySettings[3].effect = QStringLiteral("Zoom");
        a.playLists[0].items << PlayListItem();
        a.replay.lists[5].selectedIds << 7;
        // The copy covers an array element, the entries of a play list and the ids of a replay
        // list. A QList shares its data until it is written, so the clear() calls on b first
        // detach from a. A member held through a shared pointer would be emptied in both.
        SwitcherState b = a;
        b.overlaySettings[3].effect = QStringLiteral("Cut");
        b.playLists[0].items.clear();
        b.replay.lists[5].selectedIds.clear();
        QCOMPARE(a.overlaySettings[3].effect, QStringLiteral("Zoom"));
        QCOMPARE(a.playLists[0].items.size(), 1);
        QCOMPARE(a.replay.lists[5].selectedIds, QList<int>{7});
    }

    // --- the engine's working defaults ---

    void engineWritesWorkingDefaults()
    {
        // The constructor alone has to write these values: no function is called and the clock is
        // not moved.
        Engine engine(std::make_shared<ManualClock>());
        const SwitcherState &s = engine.state();
        // Both lists are indexed by button, so they need transitionButtonCount entries.
        const QStringList effects{"Fade", "Merge", "Wipe", "CubeZoom"};
        const QList<int> durations{500, 1000, 1000, 1000};
        for (int i = 0; i < transitionButtonCount; ++i) {
            QCOMPARE(s.transitionButtons[i].effect, effects[i]);
            QCOMPARE(s.transitionButtons[i].duration, durations[i]);
        }
        for (int i = 0; i < overlayChannelCount; ++i) {
            // Channel indexes 0 to 7 keep the Fade of the record and 8 to 15 get Cut. The duration
            // stays at 500 for both, so a channel switched from Cut to Fade already has a usable
            // one.
            QCOMPARE(s.overlaySettings[i].effect, i < 8 ? QStringLiteral("Fade") : QStringLiteral("Cut"));
            QCOMPARE(s.overlaySettings[i].effectDuration, 500);
        }
    }

    // --- how the timed fields move ---

    void overlayCutIsOnAtOnce()
    {
        OverlayChannel channel;
        // Cut ignores its duration of 500: the level is 1.0 at once and no phase is left running.
        // The return value tells that the channel changed.
        QVERIFY(overlayChannelOn(channel, settingsWith("Cut", 500), inputA, 100));
        QCOMPARE(channel.level, 1.0);
        QCOMPARE(channel.phase, 0);
        QCOMPARE(channel.state, 1);
        QCOMPARE(channel.lastInput, inputA);
        QCOMPARE(channel.onAirSince, 100);
        // A zero duration cuts as well.
        OverlayChannel other;
        overlayChannelOn(other, settingsWith("Fade", 0), inputA, 0);
        QCOMPARE(other.level, 1.0);
    }

    void overlayFadesInLinearly()
    {
        const OverlaySettings fade = settingsWith("Fade", 500);
        OverlayChannel channel;
        overlayChannelOn(channel, fade, inputA, 1000);
        // Phase 1 is the fade-in. The level is the elapsed time over the duration, so at 1250 it
        // is 250 / 500 = 0.5, and the fade ends at 1500 with the phase back at 0.
        QCOMPARE(channel.phase, 1);
        QCOMPARE(advanceOverlayFade(channel, fade, 1250), OverlayFadeStep::Moved);
        QCOMPARE(channel.level, 0.5);
        QCOMPARE(advanceOverlayFade(channel, fade, 1500), OverlayFadeStep::FadedIn);
        QCOMPARE(channel.level, 1.0);
        QCOMPARE(channel.phase, 0);
        // The end is reported once as FadedIn; the calls after it give Steady.
        QCOMPARE(advanceOverlayFade(channel, fade, 1600), OverlayFadeStep::Steady);
        // Already on with the same input: nothing changes, the on-air time stays.
        QVERIFY(!overlayChannelOn(channel, fade, inputA, 2000));
        // This is the time of the switch-on, 1000, not the end of the fade at 1500. Auto-off
        // counts from it.
        QCOMPARE(channel.onAirSince, 1000);
    }

    void overlayFadeOutAndBackIn()
    {
        const OverlaySettings fade = settingsWith("Fade", 500);
        OverlayChannel channel;
        // A cut at time 0 brings the channel to level 1.0, so the fade-out below starts from full.
        overlayChannelOn(channel, settingsWith("Cut", 0), inputA, 0);
        QCOMPARE(overlayChannelOff(channel, fade, 1000), OverlayOffStep::FadingOut);
        // 1.0 - 200 / 500 = 0.6. The step functions know no time but the one passed in, so the
        // calls below may use 1300 and then go back to 1200.
        advanceOverlayFade(channel, fade, 1200); // level 0.6
        // Off again while fading out changes nothing, not even with a cut effect now.
        QCOMPARE(overlayChannelOff(channel, fade, 1300), OverlayOffStep::Unchanged);
        QCOMPARE(overlayChannelOff(channel, settingsWith("Cut", 0), 1300), OverlayOffStep::Unchanged);
        // If the second call restarted the fade, phaseStart would be 1300 and the overlay would
        // stay on the program longer.
        QCOMPARE(channel.phaseStart, 1000);
        // On again with the same input fades in from the level reached.
        QVERIFY(overlayChannelOn(channel, fade, inputA, 1200));
        QCOMPARE(channel.phase, 1);
        QCOMPARE(channel.phaseFromLevel, 0.6);
        advanceOverlayFade(channel, fade, 1300);
        // 0.6 + 100 / 500 = 0.8. The rate is that of a full fade of 500 ms whatever the starting
        // level, so the remaining 0.4 take 200 ms. QCOMPARE allows for the small rounding error of
        // such sums.
        QCOMPARE(channel.level, 0.8);
        // Another input starts from nothing.
        QVERIFY(overlayChannelOn(channel, fade, inputB, 1300));
        // Carrying 0.8 over would show the new input almost fully faded in from its first picture.
        QCOMPARE(channel.phaseFromLevel, 0.0);
        QCOMPARE(channel.lastInput, inputB);
    }

    void overlayFadeOutClears()
    {
        const OverlaySettings fade = settingsWith("Fade", 500);
        OverlayChannel channel;
        overlayChannelOn(channel, fade, inputA, 0);
        channel.zoomed = true;
        // 150 / 500 = 0.3. Fading out from there at the same rate takes another 150 ms, so the
        // channel is gone at 300 and not a full 500 ms after the switch-off; 299 is the last ms
        // that still moves.
        advanceOverlayFade(channel, fade, 150); // level 0.3
        overlayChannelOff(channel, fade, 150);
        QCOMPARE(advanceOverlayFade(channel, fade, 299), OverlayFadeStep::Moved);
        QCOMPARE(advanceOverlayFade(channel, fade, 300), OverlayFadeStep::FadedOut);
        // FadedOut is the report of the step; clearing the channel is a call of its own. It resets
        // the input, the state and zoomed but keeps lastInput.
        clearOverlayChannel(channel);
        QVERIFY(channel.input.isNull());
        QCOMPARE(channel.state, 0);
        QCOMPARE(channel.zoomed, false);
        QCOMPARE(channel.lastInput, inputA);
    }

    void overlayOffCases_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("effect");
        QTest::addColumn<int>("result");
        // State 0 is off, 1 on the program and 2 on the preview only. A channel in state 2 is
        // cleared even with Fade, since there is nothing on the program to fade out.
        QTest::addRow("off stays off") << 0 << "Fade" << int(OverlayOffStep::Unchanged);
        QTest::addRow("preview only clears") << 2 << "Fade" << int(OverlayOffStep::Cleared);
        QTest::addRow("program with cut clears") << 1 << "Cut" << int(OverlayOffStep::Cleared);
        QTest::addRow("program with fade fades") << 1 << "Fade" << int(OverlayOffStep::FadingOut);
    }
    void overlayOffCases()
    {
        QFETCH(int, state);
        QFETCH(QString, effect);
        QFETCH(int, result);
        OverlayChannel channel;
        channel.state = state;
        // Builds a channel that fits its state: no input when off, and a level of 1.0 just when it
        // is on the program.
        channel.input = state ? inputA : QUuid();
        channel.level = state == 1 ? 1.0 : 0.0;
        QCOMPARE(int(overlayChannelOff(channel, settingsWith(effect, 500), 10)), result);
        if (result == int(OverlayOffStep::Cleared))
            QCOMPARE(channel.state, 0);
    }

    void overlayAutoOffCountsFromFirstSwitchOn()
    {
        const OverlaySettings autoOff = settingsWith("Cut", 0, 3000);
        OverlayChannel channel;
        // Switched on at 1000 with 3000 ms, the channel is due from 4000 on, that ms included. If
        // the second switch-on at 2500 restarted the count, it would be due at 5500.
        overlayChannelOn(channel, autoOff, inputA, 1000);
        QVERIFY(!overlayAutoOffDue(channel, autoOff, 2000));
        overlayChannelOn(channel, autoOff, inputA, 2500); // the same input again
        QVERIFY(!overlayAutoOffDue(channel, autoOff, 3999));
        QVERIFY(overlayAutoOffDue(channel, autoOff, 4000));
        // A channel off the program forgets its on-air time; a new one is taken when missing.
        OverlayChannel preview;
        preview.state = 2;
        preview.onAirSince = 5;
        // overlayAutoOffDue() changes the channel as well as answering. If the old time of 5 were
        // used, 100000 would count as overdue; it is dropped instead, so it cannot end a later
        // turn on the program early.
        QVERIFY(!overlayAutoOffDue(preview, autoOff, 100000));
        QCOMPARE(preview.onAirSince, -1);
        OverlayChannel unstamped;
        unstamped.state = 1;
        QVERIFY(!overlayAutoOffDue(unstamped, autoOff, 700));
        // The missing time is filled in with now, so the full 3000 ms start here and the channel
        // would be due at 3700.
        QCOMPARE(unstamped.onAirSince, 700);
    }

    void transitionPosition_data()
    {
        QTest::addColumn<qint64>("start");
        QTest::addColumn<double>("startPosition");
        QTest::addColumn<int>("duration");
        QTest::addColumn<qint64>("now");
        QTest::addColumn<double>("position");
        QTest::addRow("half way") << qint64(1000) << 0.0 << 1000 << qint64(1500) << 0.5;
        // The distance still to go is spread over the whole duration: 0.5 + (1 - 0.5) * 500 / 1000
        // = 0.75. Overlay fades and fade to black keep a fixed rate instead, which would give 1.0
        // here.
        QTest::addRow("restarted at 0.5") << qint64(0) << 0.5 << 1000 << qint64(500) << 0.75;
        // A time before the start gives the start position, not a negative one.
        QTest::addRow("before start") << qint64(1000) << 0.0 << 1000 << qint64(900) << 0.0;
        // There is no clamp at the top: 1200 / 1000 is passed on as 1.2, so a caller has to treat
        // values from 1.0 up as complete.
        QTest::addRow("complete") << qint64(0) << 0.0 << 1000 << qint64(1200) << 1.2;
        // Without a duration the transition is complete at once, and nothing is divided by zero.
        QTest::addRow("zero duration") << qint64(0) << 0.0 << 0 << qint64(1) << 1.0;
    }
    void transitionPosition()
    {
        QFETCH(qint64, start);
        QFETCH(double, startPosition);
        QFETCH(int, duration);
        QFETCH(qint64, now);
        QFETCH(double, position);
        TransitionState t;
        t.running = true;
        t.start = start;
        t.startPosition = startPosition;
        t.duration = duration;
        QCOMPARE(transitionPositionAt(t, now), position);
    }

    void volumeFade_data()
    {
        QTest::addColumn<int>("duration");
        QTest::addColumn<qint64>("now");
        QTest::addColumn<double>("volume");
        QTest::addColumn<bool>("finished");
        // 100 + (50 - 100) * 500 / 1000 = 75. The same formula covers fades up and down.
        QTest::addRow("master 100 to 50, half way") << 1000 << qint64(500) << 75.0 << false;
        QTest::addRow("at the end") << 1000 << qint64(1000) << 50.0 << true;
        // Before its start the fade holds the first volume and is not finished.
        QTest::addRow("before the start") << 1000 << qint64(-10) << 100.0 << false;
        // Finished at once with the target volume, even though no time has passed since the start.
        QTest::addRow("no duration") << 0 << qint64(0) << 50.0 << true;
    }
    void volumeFade()
    {
        QFETCH(int, duration);
        QFETCH(qint64, now);
        QFETCH(double, volume);
        QFETCH(bool, finished);
        const VolumeFadePoint point = volumeFadeAt(100.0, 50.0, 0, duration, now);
        QCOMPARE(point.volume, volume);
        QCOMPARE(point.finished, finished);
    }

    void fadeToBlack_data()
    {
        QTest::addColumn<bool>("toBlack");
        QTest::addColumn<double>("startLevel");
        QTest::addColumn<qint64>("now");
        QTest::addColumn<double>("level");
        QTest::addRow("towards black") << true << 0.0 << qint64(250) << 0.25;
        // The level moves by the elapsed time over 1000 ms from wherever it starts: 0.5 + 0.25 =
        // 0.75. Turning round half way therefore takes half the time of a full fade.
        QTest::addRow("from half way") << true << 0.5 << qint64(250) << 0.75;
        QTest::addRow("clamped at black") << true << 0.5 << qint64(5000) << 1.0;
        QTest::addRow("back from black") << false << 1.0 << qint64(750) << 0.25;
        // 0.2 - 0.9 would be -0.7. The clamp has to give 0.0 exactly, because the fuzzy comparison
        // of doubles in QCOMPARE leaves no room for an error next to zero.
        QTest::addRow("clamped at clear") << false << 0.2 << qint64(900) << 0.0;
    }
    void fadeToBlack()
    {
        QFETCH(bool, toBlack);
        QFETCH(double, startLevel);
        QFETCH(qint64, now);
        QFETCH(double, level);
        QCOMPARE(fadeToBlackLevelAt(toBlack, startLevel, 0, 1000, now), level);
    }

    void replayChannelsFollowA_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("follows");
        QTest::addColumn<qint64>("position");
        // Channel A, index 0, does not follow. B follows A unless the mode is "B", while C and D
        // are shown to follow with "A" and "B" as mode. A channel that follows reports the
        // position of A, 100, in place of its own.
        QTest::addRow("A") << "AB" << 0 << false << qint64(100);
        QTest::addRow("B in AB") << "AB" << 1 << true << qint64(100);
        QTest::addRow("B in B") << "B" << 1 << false << qint64(200);
        QTest::addRow("C") << "A" << 2 << true << qint64(100);
        QTest::addRow("D") << "B" << 3 << true << qint64(100);
    }
    void replayChannelsFollowA()
    {
        QFETCH(QString, mode);
        QFETCH(int, channel);
        QFETCH(bool, follows);
        QFETCH(qint64, position);
        ReplayState r;
        r.channelMode = mode;
        // Gives the channels 100, 200, 300 and so on, so the position returned tells whose it is.
        for (int i = 0; i < replayChannelCount; ++i)
            r.channels[i].positionMs = 100 * (i + 1);
        QCOMPARE(r.channelFollowsA(channel), follows);
        QCOMPARE(r.channelPositionMs(channel), position);
        QCOMPARE(r.channelBSelected(), mode == QLatin1String("B"));
    }

    // --- news graphics configuration ---

    void newsLoad_data()
    {
        QTest::addColumn<QString>("fixture"); // empty: no file
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("error");
        // A missing file is not an error: the load succeeds with the defaults and without a
        // message. A file that is there but empty is refused, as no text is not a JSON object.
        QTest::addRow("missing file") << "" << true << "";
        QTest::addRow("damaged") << "damaged.json" << false << "newsgraphics.json is not a JSON object";
        QTest::addRow("empty") << "empty.json" << false << "newsgraphics.json is not a JSON object";
        QTest::addRow("array") << "array.json" << false << "newsgraphics.json is not a JSON object";
        QTest::addRow("unknown theme") << "unknowntheme.json" << false << "Unknown theme: vask.purple";
        QTest::addRow("number as profile") << "numberprofile.json" << false
                                           << "safeProfile must be online or broadcast.";
        QTest::addRow("custom sign too narrow")
            << "smallsign.json" << false
            << "A custom sign window needs \"rect\": [x, y, w, h] in 1920x1080 pixels.";
    }
    void newsLoad()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, ok);
        QFETCH(QString, error);
        // One folder per row, made before the load and alive until the end, because the path of
        // the settings file depends on the variable it sets.
        NewsDataFolder folder;
        if (!fixture.isEmpty())
            QVERIFY(folder.install(fixture));
        news::NewsGraphicsConfig config;
        // These values differ from the defaults, so a load that returned without touching config
        // would fail the checks below.
        config.theme = QStringLiteral("vask.dark");
        config.safeProfile = 1;
        config.typography = false;
        QString message;
        QCOMPARE(news::loadNewsGraphicsConfig(&config, &message), ok);
        QCOMPARE(message, error);
        // Success and failure alike leave the factory defaults, not the earlier values.
        QCOMPARE(config.theme, QStringLiteral("vask.navy"));
        QCOMPARE(config.safeProfile, 0);
        QCOMPARE(config.typography, true);
    }

    void newsLoadReadsTheFile()
    {
        NewsDataFolder folder;
        QVERIFY(folder.install(QStringLiteral("good.json")));
        news::NewsGraphicsConfig config;
        QString message;
        QVERIFY2(news::loadNewsGraphicsConfig(&config, &message), qPrintable(message));
        // config started from the defaults, so a value that differs from them, such as vask.white
        // or profile 1, can only come from the fixture.
        QCOMPARE(config.theme, QStringLiteral("vask.white"));
        QCOMPARE(config.accent, QColor(0x1a, 0x2b, 0x3c));
        QCOMPARE(config.safeProfile, 1);
        QCOMPARE(config.sign.size, 2);
        QCOMPARE(config.sign.shape, 1);
        QCOMPARE(config.sign.mode, 1);
        QCOMPARE(config.sign.rect, QRectF(100, 200, 320, 180));
        QCOMPARE(config.typography, false);
        QCOMPARE(config.warnNoSource, true);
        // The production's own parts never come from the user's defaults.
        QCOMPARE(config.sign.on, false);
        QVERIFY(config.sign.input.isNull());
        QVERIFY(config.people.isEmpty());
    }

    void newsReadIsAllOrNothing_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("accentValid");
        QTest::addColumn<int>("safeProfile");
        QTest::addColumn<bool>("warnNoSource");
        // The expected values are those left after reading onto vask.dark, a red accent, profile 1
        // and warnNoSource off. A key that is absent leaves its field alone.
        QTest::addRow("empty object keeps everything") << QByteArray("{}") << true << "vask.dark" << true << 1 << false;
        // The two parts of a theme object behave differently: an empty id keeps the theme, while a
        // missing accent clears the one that was set.
        QTest::addRow("empty id keeps theme, clears accent")
            << singleQuotedJson("{'theme': {'id': ''}}") << true << "vask.dark" << false << 1 << false;
        // The id may leave out the "vask." prefix and its case does not matter; the full name is
        // what gets stored.
        QTest::addRow("navy in capitals") << singleQuotedJson("{'theme': {'id': 'NAVY', 'accent': '#abcdef'}}") << true
                                          << "vask.navy" << true << 1 << false;
        // A theme of the wrong JSON type is passed over as if it were absent, and the read still
        // succeeds.
        QTest::addRow("theme not an object") << singleQuotedJson("{'theme': 'vask.white'}") << true << "vask.dark"
                                             << true << 1 << false;
        // The number 0 is not a JSON bool, and a switch of another type counts as on. It does not
        // become false as it would in C++.
        QTest::addRow("non-bool switch is on") << singleQuotedJson("{'warnNoSource': 0}") << true << "vask.dark" << true
                                               << 1 << true;
        QTest::addRow("online in Korean") << singleQuotedJson("{'safeProfile': ' 온라인 '}") << true << "vask.dark"
                                          << true << 0 << false;
        // The theme is valid and would become vask.white if values were stored as they are read.
        // The bad profile has to keep the whole config as it was, and so does the bad sign mode in
        // the next row.
        QTest::addRow("good theme, bad profile") << singleQuotedJson("{'theme': {'id': 'white'}, 'safeProfile': 'tv'}")
                                                 << false << "vask.dark" << true << 1 << false;
        QTest::addRow("good profile, bad sign") << singleQuotedJson("{'safeProfile': 'online', 'sign': {'mode': 'x'}}")
                                                << false << "vask.dark" << true << 1 << false;
    }
    void newsReadIsAllOrNothing()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, ok);
        QFETCH(QString, theme);
        QFETCH(bool, accentValid);
        QFETCH(int, safeProfile);
        QFETCH(bool, warnNoSource);
        news::NewsGraphicsConfig config;
        config.theme = QStringLiteral("vask.dark");
        config.accent = QColor(Qt::red);
        config.safeProfile = 1;
        config.warnNoSource = false;
        QString message;
        // Failure keeps the earlier values here, while loadNewsGraphicsConfig() falls back to the
        // defaults. object() gives an empty object for text that does not parse, so a typing error
        // in a row's JSON acts like "{}".
        QCOMPARE(news::readNewsGraphicsConfig(QJsonDocument::fromJson(json).object(), &config, &message), ok);
        // The message is empty exactly when the read succeeds.
        QCOMPARE(message.isEmpty(), ok);
        QCOMPARE(config.theme, theme);
        QCOMPARE(config.accent.isValid(), accentValid);
        QCOMPARE(config.safeProfile, safeProfile);
        QCOMPARE(config.warnNoSource, warnNoSource);
    }

    void signWindowRead_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("size");
        QTest::addColumn<QRectF>("rect");
        // Has to equal the rect that signWindowRead() sets before the read. At 20 by 20 it is too
        // small for a custom sign, which the row with three numbers relies on.
        const QRectF previous(10, 10, 20, 20);
        QTest::addRow("one eighth as 8") << singleQuotedJson("{'size': '8'}") << true << 1 << previous;
        QTest::addRow("one eighth as 1/8") << singleQuotedJson("{'size': '1/8'}") << true << 1 << previous;
        QTest::addRow("custom 32 by 32") << singleQuotedJson("{'size': 'custom', 'rect': [0, 0, 32, 32]}") << true << 2
                                         << QRectF(0, 0, 32, 32);
        // 32 is accepted and 31 is not, so the smallest width for a custom sign is 32.
        QTest::addRow("custom 31 wide") << singleQuotedJson("{'size': 'custom', 'rect': [0, 0, 31, 32]}") << false << 0
                                        << previous;
        // An array without four numbers does not replace the rect. The size check then sees the
        // old one, 20 by 20, and refuses it.
        QTest::addRow("three numbers keep the small rect")
            << singleQuotedJson("{'size': 'custom', 'rect': [0, 0, 300]}") << false << 0 << previous;
        QTest::addRow("bad size") << singleQuotedJson("{'size': '4'}") << false << 0 << previous;
    }
    void signWindowRead()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, ok);
        QFETCH(int, size);
        QFETCH(QRectF, rect);
        news::SignWindow sign;
        sign.rect = QRectF(10, 10, 20, 20);
        QCOMPARE(news::readSignWindow(QJsonDocument::fromJson(json).object(), &sign), ok);
        // A refused read leaves size at its default of 0, even where "custom" was recognised and
        // would have given 2.
        QCOMPARE(sign.size, size);
        QCOMPARE(sign.rect, rect);
    }

    void sharedCopyDropsProductionParts()
    {
        // The shared config is one for the whole process, so it is saved here and put back below.
        const news::NewsGraphicsConfig before = news::sharedNewsGraphicsConfig();
        news::NewsGraphicsConfig config;
        config.theme = QStringLiteral("vask.dark");
        config.safeProfile = 1;
        config.sign.on = true;
        config.sign.input = inputA;
        config.sign.size = 1;
        config.people << news::PersonEntry();
        config.outlets << news::OutletEntry();
        config.guides = true;
        config.guidePlaceholders << QStringLiteral("ticker");
        news::setSharedNewsGraphicsConfig(config);
        const news::NewsGraphicsConfig shared = news::sharedNewsGraphicsConfig();
        // Put back before the checks, because a failing QCOMPARE returns at once and would leave
        // the changed copy to the tests that follow.
        news::setSharedNewsGraphicsConfig(before);
        QCOMPARE(shared.theme, QStringLiteral("vask.dark"));
        QCOMPARE(shared.safeProfile, 1);
        QCOMPARE(shared.sign.size, 1);
        QCOMPARE(shared.outlets.size(), 1);
        // The sign is split: its size is kept above as a setting, while its switch and its input
        // belong to one production and are dropped.
        QCOMPARE(shared.sign.on, false);
        QVERIFY(shared.sign.input.isNull());
        QVERIFY(shared.people.isEmpty());
        QCOMPARE(shared.guides, false);
        QVERIFY(shared.guidePlaceholders.isEmpty());
    }

    void signWords_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value"); // -1: refused
        QTest::addRow("broadcast in capitals") << "profile" << " BROADCAST " << 1;
        // The English word is accepted alone but not with "safe" after it, while the Korean form
        // below is accepted with its second word. A text has to match one of the known forms as a
        // whole, apart from case and outer blanks.
        QTest::addRow("broadcast safe with a blank") << "profile" << "broadcast safe" << -1;
        QTest::addRow("Korean broadcast safe") << "profile" << "방송 세이프" << 1;
        QTest::addRow("1/16") << "size" << "1/16" << 0;
        QTest::addRow("Square") << "shape" << "Square" << 0;
        QTest::addRow("ROUND") << "shape" << "ROUND" << 1;
        QTest::addRow("lone A") << "mode" << "A" << 0;
        QTest::addRow("b") << "mode" << "b" << 1;
    }
    void signWords()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(int, value);
        // Starts at the value the table uses for "refused", so the last check also shows that a
        // refused word leaves out untouched.
        int out = -1;
        bool ok = false;
        // A kind other than these three goes to parseSignMode(), so a misspelt kind in the table
        // would test the words of the mode.
        if (kind == QLatin1String("profile"))
            ok = news::parseSafeProfile(text, &out);
        else if (kind == QLatin1String("size"))
            ok = news::parseSignSize(text, &out);
        else if (kind == QLatin1String("shape"))
            ok = news::parseSignShape(text, &out);
        else
            ok = news::parseSignMode(text, &out);
        QCOMPARE(ok, value >= 0);
        QCOMPARE(out, value);
    }

private:
    // Kept out of the slots so that QTest does not run it as a test. A failing QCOMPARE returns
    // from this helper alone, so a caller should have nothing after the call.
    void compareDefault()
    {
        QFETCH(QVariant, actual);
        QFETCH(QVariant, expected);
        QCOMPARE(actual, expected);
    }
};

VASK_TEST_CLASS(ProductionStateTest)
#include "tst_productionstate.moc"
