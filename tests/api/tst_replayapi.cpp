/*
 * Drives instant replay through HTTP requests and checks both the answers and the engine state
 * they leave behind. Every test builds its own rig: a temporary folder, an engine with one capture
 * input and three modules, and a server on loopback. Requests go in through the rig's call helper,
 * results are read straight from the engine, and saved sessions are read back from disk into a
 * separate state object. Recording is switched on directly on the replay module and the tests
 * advance time by explicit ticks, so expected positions are exact sums. A replay input has to be
 * added before the replay functions have anything to act on.
 */
#include "api/apicall.h"
#include "api/apiserver.h"
#include "api/replayxml.h"
#include "common/enginerig.h"
#include "common/memorysecretstore.h"
#include "common/testmain.h"
#include "core/mediafn/mediafunctionsmodule.h"
#include "preset/presetmodule.h"
#include "replay/replaymodule.h"
#include "replay/replaysessionfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;

namespace {

// The recording folder decides where the API may place sessions, so it is set to a subfolder of
// the temporary directory; a sibling of that subfolder then counts as outside.
Settings replayApiSettings(const QString &folder)
{
    Settings settings;
    settings.recordingFolder = folder + QStringLiteral("/recordings");
    return settings;
}

// A capture input behind the HTTP API on loopback, with the media, preset and replay modules;
// curl is the caller, so every call has the API's origin.
struct ReplayApiRig
{
    // Members are built in the order they are declared and destroyed in reverse. The folder must
    // come first because the rig's settings are made from its path, and it outlives everything
    // that writes into it.
    QTemporaryDir dir;
    testing::EngineRig rig{replayApiSettings(dir.path())};
    MemorySecretStore secrets;
    MediaFunctionsModule &media = rig.addModule<MediaFunctionsModule>();
    preset::PresetModule &presets = rig.addModule<preset::PresetModule>();
    replay::ReplayModule &replay = rig.addModule<replay::ReplayModule>();
    // Declared last so that it is destroyed first, while the engine it was given by reference
    // still exists.
    std::unique_ptr<ApiServer> server;

    ReplayApiRig()
    {
        // The preset module gets its secret store and folder before the server starts, so no
        // request can reach it half set up.
        presets.secretStore = &secrets;
        presets.presetsFolder = dir.path() + QStringLiteral("/presets");
        QDir().mkpath(presets.presetsFolder);
        rig.addInput(QStringLiteral("Cam"), InputKind::Capture);
        server = std::make_unique<ApiServer>(*rig.engine);
        QString error;
        // Port 0 lets the system pick a free port, which keeps parallel test runs from colliding;
        // server->port() then tells the callers which one it was. A constructor cannot fail a
        // QTest check usefully, so a failed listen ends the program.
        if (!server->listen(QStringLiteral("127.0.0.1"), 0, &error))
            qFatal("%s", qPrintable(error));
    }
    // Sends one function call to the rig's own server and hands back status and body. Arguments
    // left out go along as empty strings, which is how the tests call a function without naming an
    // input or a channel.
    HttpAnswer api(const QString &function, const QString &value = {}, const QString &input = {},
                   const QString &channel = {})
    {
        return callReplayFunction(server->port(), function, value, input, channel);
    }
    QString recordings() const { return rig.engine->settings().recordingFolder; }
    // Reads the engine's state directly, not through the API, so a check does not depend on the
    // answer it is meant to confirm. The tests fetch it anew after each request.
    const ReplayState &state() const { return rig.state().replay; }
};

} // namespace

class ReplayApiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The whole life of a replay session driven through the HTTP API.
    void sessionLifeThroughTheApi()
    {
        ReplayApiRig r;
        // The rig starts with the capture input alone, so a replay function is refused by name of
        // what is missing.
        QCOMPARE(r.api(QStringLiteral("ReplayPlay")).body, QByteArray("There is no Instant Replay input."));

        const QString folder = r.recordings() + QStringLiteral("/Match");
        // The value is split by bars: the input type, the session folder, then options as
        // Name=value. The single call adds two inputs to the existing one, hence three, and their
        // titles come from the last part of the folder path.
        HttpAnswer answer = r.api(QStringLiteral("AddInput"), QStringLiteral("InstantReplay|%1|Quality=sq").arg(folder));
        QVERIFY2(answer.status == 200, qPrintable(httpAnswerText(answer)));
        QCOMPARE(r.rig.state().inputs.size(), 3);
        QCOMPARE(r.rig.state().inputs[1].title, QStringLiteral("Match - A"));
        QCOMPARE(r.rig.state().inputs[2].title, QStringLiteral("Match - B"));
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(QFile::exists(folder + QStringLiteral("/replay-events.xml")));
        // The option was sent as "sq" and is kept in its upper-case form.
        QCOMPARE(r.state().session.quality, QStringLiteral("SQ"));

        // The functions find their input and channel.
        answer = r.api(QStringLiteral("replayplay"), {}, {}, QStringLiteral("B"));
        QVERIFY2(answer.status == 200, qPrintable(httpAnswerText(answer)));
        // Index 0 is channel A and index 1 is channel B. The function name was sent in lower case
        // and still matched, and only the channel asked for started.
        QVERIFY(r.state().channels[1].playing);
        QVERIFY(!r.state().channels[0].playing);
        QCOMPARE(r.api(QStringLiteral("ReplayPause"), {}, {}, QStringLiteral("C")).body,
                 QByteArray("Channel must be A, B, Current or empty."));
        answer = r.api(QStringLiteral("ReplayPause"), {}, {}, QStringLiteral("b"));
        QVERIFY2(answer.status == 200, qPrintable(httpAnswerText(answer)));
        QVERIFY(!r.state().channels[1].playing);
        // Two different refusals: marking needs recorded time to refer to, and recording needs at
        // least one camera, which this session does not have yet.
        QCOMPARE(r.api(QStringLiteral("ReplayMarkIn")).body, QByteArray("Nothing has been recorded yet."));
        QCOMPARE(r.api(QStringLiteral("ReplayStartRecording")).body, QByteArray("No replay cameras are configured."));

        // An option the session file keeps is saved at once.
        answer = r.api(QStringLiteral("SetReplayProperty"), QStringLiteral("EventName1,Goals & saves"));
        QVERIFY2(answer.status == 200, qPrintable(httpAnswerText(answer)));
        // A fresh state that knows only the folder. What it holds after the open came from the
        // session file, so the comparison proves the write and not the engine's memory. The
        // ampersand in the name has to survive the XML round trip.
        ReplayState onDisk;
        onDisk.session.folder = folder;
        QVERIFY(replay::openSessionFile(onDisk));
        QCOMPARE(onDisk.options.listNames[0], QStringLiteral("Goals & saves"));

        // While the recorder reports recording, the options that need a stopped recording are refused.
        answer = r.api(QStringLiteral("SetReplayProperty"), QStringLiteral("Camera1,1"));
        QVERIFY2(answer.status == 200, qPrintable(httpAnswerText(answer)));
        // Plays the recorder's part by setting the state on the module, so the refusals below can
        // be tested without recording any pictures.
        r.replay.setReplayRecording(true, 0, QString());
        QCOMPARE(r.api(QStringLiteral("SetReplayProperty"), QStringLiteral("Camera1,None")).body,
                 QByteArray("Stop the replay recording before changing cameras."));
        QCOMPARE(r.api(QStringLiteral("SetReplayProperty"), QStringLiteral("MasterChannels,BusA")).body,
                 QByteArray("Stop the replay recording before changing the audio channels."));
        // The folder asked for lies inside the recording folder, so its location is not the reason
        // for this refusal; the existing session is.
        QCOMPARE(r.api(QStringLiteral("SetReplayProperty"), QStringLiteral("Folder,%1/x").arg(r.recordings())).body,
                 QByteArray("Folder cannot change after the replay session was created."));
        // A refused change must leave the old value: camera 1 still points at the input set before
        // recording began.
        QCOMPARE(r.state().session.cameras[0].kind, ReplayCameraSource::Input);
        answer = r.api(QStringLiteral("ReplayStopRecording"));
        QVERIFY2(answer.status == 200, qPrintable(httpAnswerText(answer)));
        QVERIFY(!r.state().recording);

        // A production saved and opened again brings the session back with its file.
        answer = r.api(QStringLiteral("SavePreset"), QStringLiteral("show"));
        QVERIFY2(answer.status == 200, qPrintable(httpAnswerText(answer)));
        // Input 3 is "Match - B". Removing that one half takes its partner along, so the count
        // drops from three to one and not to two.
        answer = r.api(QStringLiteral("RemoveInput"), {}, QStringLiteral("3"));
        QVERIFY2(answer.status == 200, qPrintable(httpAnswerText(answer)));
        QCOMPARE(r.rig.state().inputs.size(), 1);
        QVERIFY(!r.state().hasInput);
        // The session's options go with it. This also matters for the reopen below: the name found
        // there cannot be a leftover in memory.
        QVERIFY(r.state().options.listNames[0].isEmpty());
        QCOMPARE(r.api(QStringLiteral("ReplayPlay")).body, QByteArray("There is no Instant Replay input."));

        // Saved under the bare name "show", opened by its full path: the save added the folder and
        // the .vask ending.
        answer = r.api(QStringLiteral("OpenPreset"), r.presets.presetsFolder + QStringLiteral("/show.vask"));
        QVERIFY2(answer.status == 200, qPrintable(httpAnswerText(answer)));
        QVERIFY(r.state().hasInput);
        QCOMPARE(r.rig.state().inputs.size(), 3);
        // The replay state refers to its input by key, so after loading, that key must be the one
        // of the input now standing at index 1.
        QCOMPARE(r.state().inputAKey, r.rig.state().inputs[1].key);
        QCOMPARE(r.state().session.folder, folder);
        QCOMPARE(r.state().session.quality, QStringLiteral("SQ"));
        QCOMPARE(r.state().options.listNames[0], QStringLiteral("Goals & saves"));
        // Playing works again without adding the input anew, which shows that the loaded session
        // is usable and not just listed.
        answer = r.api(QStringLiteral("ReplayPlay"));
        QVERIFY2(answer.status == 200, qPrintable(httpAnswerText(answer)));
    }

    // Marks made through the API while the recorder runs become an event that is saved, selected
    // and played on channel A.
    void markInAndOutMakeAnEventThroughTheApi()
    {
        ReplayApiRig r;
        const QString folder = r.recordings() + QStringLiteral("/Marks");
        HttpAnswer answer = r.api(QStringLiteral("AddInput"), QStringLiteral("Replay|%1").arg(folder));
        QVERIFY2(answer.status == 200, qPrintable(httpAnswerText(answer)));
        QCOMPARE(r.api(QStringLiteral("ReplayMarkIn")).body, QByteArray("Nothing has been recorded yet."));
        // The rig's clock is moved before recording starts, and the start is then read from the
        // module, so the expected times below are relative to it and do not assume where the
        // replay clock begins.
        r.rig.tickAt(1000);
        r.replay.setReplayRecording(true, 0, QString());
        const qint64 start = r.replay.replayClockMs();
        answer = r.api(QStringLiteral("SetReplayProperty"), QStringLiteral("PreRoll,2"));
        QVERIFY2(answer.status == 200, qPrintable(httpAnswerText(answer)));
        // Mark In falls 5000 ms after the start (6000 - 1000). The pre-roll of 2 seconds moves the
        // point back to start + 3000. Mark Out at 9000 gives start + 8000, which the pre-roll does
        // not touch.
        r.rig.tickAt(6000);
        answer = r.api(QStringLiteral("ReplayMarkIn"));
        QVERIFY2(answer.status == 200, qPrintable(httpAnswerText(answer)));
        r.rig.tickAt(9000);
        answer = r.api(QStringLiteral("ReplayMarkOut"));
        QVERIFY2(answer.status == 200, qPrintable(httpAnswerText(answer)));
        QCOMPARE(r.state().lists[0].events.size(), 1);
        const ReplayEvent event = r.state().lists[0].events.at(0);
        QCOMPARE(event.inMs, start + 3000);
        QCOMPARE(event.outMs, start + 8000);
        // Closing the event also selects it, and the play call further down relies on that because
        // it names no event.
        QCOMPARE(r.state().lists[0].selectedIds, QList<int>{event.id});

        ReplayState onDisk;
        onDisk.session.folder = folder;
        QVERIFY(replay::openSessionFile(onDisk));
        QCOMPARE(onDisk.lists[0].events.size(), 1);
        QCOMPARE(onDisk.lists[0].events.at(0).outMs, start + 8000);

        answer = r.api(QStringLiteral("ReplayPlaySelectedEvent"), {}, {}, QStringLiteral("A"));
        QVERIFY2(answer.status == 200, qPrintable(httpAnswerText(answer)));
        QCOMPARE(r.state().channels[0].clipIndex, 0);
        // The channel is placed at the event's In point with the pre-roll included.
        QCOMPARE(r.state().channels[0].positionMs, start + 3000);
        // Mark Out closes an open event only; the earlier one has been closed already, so a second
        // call has nothing to act on.
        QCOMPARE(r.api(QStringLiteral("ReplayMarkOut")).body, QByteArray("There is no event started with Mark In."));

        // To the output: input A goes on program through the session's in transition.
        answer = r.api(QStringLiteral("ReplayPlayLastEventToOutput"));
        QVERIFY2(answer.status == 200, qPrintable(httpAnswerText(answer)));
        // The transition needs ticks to advance. Time goes on from the last tick at 9000 in steps
        // of 100 ms and gives up before 15000, and the comparison after the loop turns running out
        // of time into a failure.
        for (qint64 t = 9100; t < 15'000 && r.rig.state().output != r.state().inputAKey; t += 100)
            r.rig.tickAt(t);
        QCOMPARE(r.rig.state().output, r.state().inputAKey);
    }

    // The API reaches folders inside the recording folder only.
    void apiFoldersStayInsideTheRecordingFolder()
    {
        ReplayApiRig r;
        // Inside the temporary directory but beside the recordings folder, so a folder created by
        // mistake would still be cleaned up with the rest.
        const QString outside = r.dir.path() + QStringLiteral("/elsewhere");
        const HttpAnswer answer = r.api(QStringLiteral("AddInput"), QStringLiteral("Replay|") + outside);
        QVERIFY(answer.status != 200);
        QVERIFY2(answer.body.startsWith("Replay folders set through the API must be inside"), answer.body.constData());
        // The refusal has to come before anything is done: neither a folder on disk nor an input
        // may remain.
        QVERIFY(!QFileInfo::exists(outside));
        QVERIFY(!r.state().hasInput);
    }

    // Restart and SetPosition on the replay inputs move their channel along the recording, the
    // first one too while it is still being made.
    void mediaSeeksOnReplayInputs_data()
    {
        // Each row is one call on a recording that runs from tick 1000 to tick 6000, so 5000 ms is
        // the furthest reachable offset and 99999 ends there. Input 2 is channel A (index 0) and
        // input 3 is channel B (index 1). Positions are rounded to whole milliseconds: 2.6 becomes
        // 3 and 2000.4 becomes 2000.
        QTest::addColumn<bool>("recording");
        QTest::addColumn<bool>("stopped"); // the recording stopped before the call
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("refusal"); // empty: succeeds
        QTest::addColumn<int>("channel");
        QTest::addColumn<qint64>("offsetMs"); // from the start of the recording
        QTest::addRow("restart A while recording") << true << false << "Restart" << "2" << "" << "" << 0 << qint64(0);
        QTest::addRow("position B while recording") << true << false << "SetPosition" << "3" << "1500" << "" << 1
                                                    << qint64(1500);
        QTest::addRow("past the newest time") << true << false << "SetPosition" << "2" << "99999" << "" << 0
                                              << qint64(5000);
        QTest::addRow("rounded") << true << false << "SetPosition" << "Match - B" << "2.6" << "" << 1 << qint64(3);
        QTest::addRow("stopped recording") << true << true << "SetPosition" << "3" << "2000.4" << "" << 1 << qint64(2000);
        QTest::addRow("past the stopped end") << true << true << "SetPosition" << "2" << "99999" << "" << 0 << qint64(5000);
        QTest::addRow("not a position") << true << false << "SetPosition" << "2" << "soon"
                                        << "Value must be a position in milliseconds." << 0 << qint64(0);
        // This parses as a number but lies far beyond a 64-bit millisecond count, so it is refused
        // and not clamped like 99999.
        QTest::addRow("too far") << true << true << "SetPosition" << "2" << "1e300"
                                 << "Value must be a position in milliseconds." << 0 << qint64(0);
        QTest::addRow("nothing recorded") << false << false << "Restart" << "3" << "" << "Nothing has been recorded yet."
                                          << 1 << qint64(0);
        QTest::addRow("other media function") << true << false << "Loop" << "2" << ""
                                              << "Input 2 is a replay channel: use the Replay functions." << 0 << qint64(0);
    }
    // Prepares the recording as the row asks, notes the channel's position, makes the call, and
    // then expects either the refusal with the position unchanged or a position measured from the
    // start of the recording.
    void mediaSeeksOnReplayInputs()
    {
        QFETCH(bool, recording);
        QFETCH(bool, stopped);
        QFETCH(QString, function);
        QFETCH(QString, input);
        QFETCH(QString, value);
        QFETCH(QString, refusal);
        QFETCH(int, channel);
        QFETCH(qint64, offsetMs);
        ReplayApiRig r;
        HttpAnswer answer = r.api(QStringLiteral("AddInput"), QStringLiteral("Replay|%1/Match").arg(r.recordings()));
        QVERIFY2(answer.status == 200, qPrintable(httpAnswerText(answer)));
        r.rig.tickAt(1000);
        qint64 start = 0;
        if (recording) {
            r.replay.setReplayRecording(true, 0, QString());
            start = r.replay.replayClockMs();
        }
        r.rig.tickAt(6000);
        // Stopped after the tick to 6000, so a stopped recording is just as long as a running one
        // and both kinds of row share the same limit.
        if (stopped)
            r.replay.setReplayRecording(false, 0, QString());
        const qint64 before = r.state().channels[size_t(channel)].positionMs;
        answer = r.api(function, value, input);
        if (!refusal.isEmpty()) {
            QCOMPARE(QString::fromUtf8(answer.body), refusal);
            QCOMPARE(r.state().channels[size_t(channel)].positionMs, before);
            return;
        }
        QVERIFY2(answer.status == 200, qPrintable(httpAnswerText(answer)));
        QCOMPARE(r.state().channels[size_t(channel)].positionMs, start + offsetMs);
        // A seek leaves the live view, yet it must not disturb the recording itself.
        QVERIFY(!r.state().live);
        QCOMPARE(r.state().recording, !stopped);
    }

    // The active replay input carries the replay element, with the attributes and time codes of
    // the replay document; the ReplayPreview input never does.
    void replayElementOfTheActiveInput_data()
    {
        QTest::addColumn<bool>("session");
        QTest::addColumn<bool>("recording");
        QTest::addRow("no replay") << false << false;
        QTest::addRow("session") << true << false;
        QTest::addRow("recording") << true << true;
    }
    void replayElementOfTheActiveInput()
    {
        QFETCH(bool, session);
        QFETCH(bool, recording);
        ReplayApiRig r;
        if (session) {
            const HttpAnswer answer = r.api(QStringLiteral("AddInput"), QStringLiteral("Replay|%1/Match").arg(r.recordings()));
            QVERIFY2(answer.status == 200, qPrintable(httpAnswerText(answer)));
        }
        if (recording)
            r.replay.setReplayRecording(true, 0, QString());
        // A call without a function returns the state document. Cutting it at the closing input
        // tags gives one piece per input plus the tail, so three inputs make four pieces, and each
        // piece ends with the last child of its input.
        const QString state = QString::fromUtf8(callApi(r.server->port(), {}).body);
        const QStringList inputs = state.split(QStringLiteral("</input>"));
        if (!session) {
            QVERIFY(!state.contains(QStringLiteral("<replay")));
            return;
        }
        QCOMPARE(inputs.size(), 4);
        // Taken from the same engine with no tick in between, so its time codes can be compared
        // with those in the state document.
        const QString replay = replayXml(*r.rig.engine);
        // The replay document's element up to its own attributes, and its time codes.
        const QString attributes = replay.section(QStringLiteral(" quad=\""), 0, 0);
        const qsizetype codesAt = replay.indexOf(QStringLiteral("<timecode>"));
        // Keeps the text from the first time code up to the session element that follows it, which
        // leaves out what the input's shorter element does not carry.
        const QString codes = replay.mid(codesAt, replay.indexOf(QStringLiteral("<session"), codesAt) - codesAt);
        QVERIFY2(attributes.startsWith(QStringLiteral("<replay live=")), qPrintable(replay));
        QVERIFY(attributes.contains(recording ? QStringLiteral(" recording=\"True\"") : QStringLiteral(" recording=\"False\"")));
        QVERIFY2(codes.endsWith(QStringLiteral("</timecodeB>")), qPrintable(replay));
        const QString element = attributes + QLatin1Char('>') + codes + QStringLiteral("</replay>");
        // Input "Match - A" must end with exactly this element. The count below rules out a second
        // one, and the other two inputs are checked by position as well.
        QVERIFY2(inputs.at(1).endsWith(element), qPrintable(inputs.at(1) + QStringLiteral("\n") + element));
        QCOMPARE(state.count(QStringLiteral("<replay")), 1);
        QVERIFY(!inputs.at(0).contains(QStringLiteral("<replay")));
        QVERIFY(!inputs.at(2).contains(QStringLiteral("<replay")));
    }
};

// The generated .moc file has to be included after the class, because the Q_OBJECT class is
// defined in this source file and not in a header.
VASK_TEST_CLASS(ReplayApiTest)
#include "tst_replayapi.moc"
