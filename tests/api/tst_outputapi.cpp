/*
 * Drives streaming, SRT, recording and audio functions through the HTTP API and the line-based TCP
 * API, which in each rig share one engine. One rig has no outputs behind it and serves for
 * refusals and plain state changes; the other connects real outputs and recorders, whose results
 * are checked in received files, in the secret store and in the engine's state. Servers, clients
 * and engine live in one thread, so waits spin the event loop. Tests that need libav, nginx or
 * srt-live-transmit skip themselves where these are absent.
 */
#include "api/apicall.h"
#include "api/apiserver.h"
#include "api/tcpapiserver.h"
#include "api/xmltext.h"
#include "common/memorysecretstore.h"
#include "common/settingssandbox.h"
#include "common/testmain.h"
#include "core/engine.h"
#include "core/mediafn/mediafunctionsmodule.h"
#include "media/outputs/ffmpegrecordings.h"
#include "media/mediafixture.h"
#include "media/outputs/outputmanager.h"
#include "media/outputs/recorder.h"
#include "media/outputs/recordingrouter.h"
#include "media/srtpeer.h"
#include "media/streamfixture.h"
#include "preset/presetmodule.h"
#include "preset/presetsecrets.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;
using namespace kelm::media;

namespace {

// Both strings are distinctive, so finding one in a document or file can only mean that it leaked
// there.
const QString kStreamKey = QStringLiteral("Api-Sekr3t-Key-7731");
const QString kStreamPassword = QStringLiteral("Api-Pa55-9904");

// A live production (one red colour input on program, 320 x 180) with the media and preset
// groups, the real output manager and recordings behind the engine's hooks, and both APIs on
// loopback.
struct OutputApiRig
{
    SettingsSandbox sandbox; // stream logs and recordings land in its folders
    MemorySecretStore secrets; // outlives the production's preset module
    // Declared ahead of everything that takes engine(), because members are built in this order
    // and engine() reads `live`. Destruction runs in reverse, so the servers, router and recorders
    // go before the engine they work on.
    streamtest::LiveProduction live{QSize(320, 180), 25};
    QTemporaryDir folder;
    OutputManager manager{engine(), live.renderEngine, live.audioEngine, live.outputFrames};
    Recorder recorder{engine(), live.renderEngine, live.audioEngine, engine().settings()};
    FfmpegRecordings recordings{engine(), live.renderEngine, live.audioEngine, live.outputFrames};
    RecordingRouter router{engine(), recorder, recordings};
    ApiServer http{engine()};
    TcpApiServer tcp{engine()};
    QTcpSocket tcpClient;

    OutputApiRig()
    {
        live.production.addModule<MediaFunctionsModule>();
        auto &presets = live.production.addModule<preset::PresetModule>();
        presets.secretStore = &secrets;
        presets.presetsFolder = folder.path();
        // The engine is given plain pointers to members of this rig, which the destructor has to
        // withdraw again.
        engine().services().provide<OutputControl>(&manager);
        engine().services().provide<RecordingControl>(&router);
        Settings settings = engine().settings();
        settings.displayOutputSize = QSize(320, 180);
        settings.recordingFolder = folder.path();
        settings.recordingStem = QStringLiteral("show");
        settings.recordingBitrateMbps = 1;
        // startRecordingWritesAFile() expects this codec, which ffprobe reports as mpeg2video.
        settings.outputs.recordingFormat = QStringLiteral("FFMPEG");
        settings.outputs.recordingCodec = QStringLiteral("MPEG-2");
        for (OutputsConfig::StreamSlot &slot : settings.outputs.streaming.streamSlots)
            streamtest::useSmallQuality(slot);
        // The changes are collected in a copy and take effect together here, after the services
        // are in place.
        engine().applySettings(settings);
    }
    // The body runs before any member is destroyed, so the engine has let go of the manager and
    // the router while both still exist.
    ~OutputApiRig()
    {
        engine().services().withdraw<OutputControl>();
        engine().services().withdraw<RecordingControl>();
    }

    Engine &engine() { return *live.production.engine; }

    bool listen(QString *error)
    {
        if (!http.listen(QStringLiteral("127.0.0.1"), 0, error) || !tcp.listen(QStringLiteral("127.0.0.1"), 0, true, error))
            return false;
        // The greeting is read here so that the first viaTcp() call does not take it for its own
        // reply.
        tcpClient.connectToHost(QHostAddress::LocalHost, tcp.serverPort());
        return tcpClient.waitForConnected(5000) && !tcpLine().isEmpty(); // the VERSION greeting
    }

    HttpAnswer viaHttp(const QString &function, const QString &value = {}, const QString &input = {})
    {
        return callApi(http.port(), {{"Function", function}, {"Input", input}, {"Value", value}});
    }
    // The reply line of "FUNCTION <name> Value=<value>&Input=<input>", without its line end.
    QByteArray viaTcp(const QString &function, const QString &value = {}, const QString &input = {})
    {
        // Encoding keeps an ampersand, space or line end inside a value from being read as part of
        // the command. "1,a/b" goes out as "1%2Ca%2Fb".
        QByteArray line = "FUNCTION " + function.toUtf8() + " Value=" + QUrl::toPercentEncoding(value);
        if (!input.isEmpty())
            line += "&Input=" + QUrl::toPercentEncoding(input);
        // Replies are matched to commands by order alone, so each call has to read its line before
        // the next command is sent.
        tcpClient.write(line + "\r\n");
        return tcpLine().trimmed();
    }
    QByteArray tcpLine()
    {
        // Returns an empty line after 10 s, so a missing reply fails the caller's comparison and
        // does not hang the test.
        if (!QTest::qWaitFor([this] { return tcpClient.canReadLine(); }, 10000))
            return {};
        return tcpClient.readLine();
    }
    QByteArray stateDocument() { return callApi(http.port(), {}).body; }
};

// The media, output and route functions without outputs behind them: the refusals only.
struct RefusalRig
{
    kelm::testing::EngineRig rig;
    ApiServer http{*rig.engine};
    TcpApiServer tcp{*rig.engine};

    RefusalRig()
    {
        rig.addModule<MediaFunctionsModule>();
        // Inputs count from 1, so Red is input 1 and Clip input 2, the numbers used in the test
        // rows.
        rig.addInput(QStringLiteral("Red"), InputKind::Colour);
        rig.addInput(QStringLiteral("Clip"), InputKind::Video);
        // Set by hand, as no file is loaded. It lets Clip take the audio functions, while Red
        // stays the input without audio.
        rig.input(2).hasAudio = true;
    }
};

} // namespace

class OutputApiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Points the standard folders at test locations, so the tests leave the user's own settings
    // and data alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Each refusal comes back verbatim through both APIs and leaves the state document alone.
    void refusalsThroughBothApis_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::addRow("volume") << "SetVolume" << "2" << "101" << "Value must be 0-100.";
        QTest::addRow("volume text") << "SetVolume" << "2" << "loud" << "Value must be 0-100.";
        QTest::addRow("rate") << "SetRate" << "2" << "4.5" << "Value must be a playback rate 0.1-4.";
        // Is a valid number but far beyond what a count of milliseconds can hold, so the range
        // must be checked before any conversion to an integer.
        QTest::addRow("position overflow") << "SetPosition" << "2" << "1e300" << "Value must be a position in milliseconds.";
        // The volume 50 is valid; 5000000000 exceeds the 32-bit maximum of 2147483647, so only the
        // time can be the reason for the refusal.
        QTest::addRow("fade overflow") << "SetVolumeFade" << "2" << "50,5000000000" << "Value must be \"<volume 0-100>,<milliseconds>\".";
        QTest::addRow("not media") << "Play" << "1" << "" << "Input 1 is not a media file input.";
        QTest::addRow("no audio") << "AudioOff" << "1" << "" << "Input 1 has no audio.";
        // Streams are counted from 0 in values, so 5 is the first number past the last stream,
        // just as 4 is for the SRT outputs in the next row.
        QTest::addRow("stream index") << "StartStreaming" << "" << "5" << "Value must be a number from 0 to 4 (empty = all).";
        QTest::addRow("srt index") << "StartSRTOutput" << "" << "4" << "Value must be a number from 0 to 3 (empty = all).";
        QTest::addRow("output 6") << "SetOutput6" << "" << "Preview" << "Output 6 does not exist (Outputs 1-4).";
        QTest::addRow("source word") << "SetOutput2" << "" << "Program" << "Value must be Output, Preview, MultiView, MultiView2, Replay, Mix or Input.";
        // 65536 is one more than the largest 16-bit mask, 65535.
        QTest::addRow("mask") << "SetOutputProperty" << "" << "Output1,Overlays,65536" << "Overlays must be a mask 0-65535.";
        // The call itself is in order here and in the next row. It is refused because RefusalRig
        // provides no recording or output service.
        QTest::addRow("no recorder") << "StartRecording" << "" << "" << "Recording is not available.";
        QTest::addRow("no streams") << "StartStreaming" << "" << "" << "Streaming is not available.";
    }
    void refusalsThroughBothApis()
    {
        QFETCH(QString, function);
        QFETCH(QString, input);
        QFETCH(QString, value);
        QFETCH(QString, message);
        RefusalRig r;
        QString error;
        QVERIFY2(r.http.listen(QStringLiteral("127.0.0.1"), 0, &error), qPrintable(error));
        QVERIFY2(r.tcp.listen(QStringLiteral("127.0.0.1"), 0, true, &error), qPrintable(error));
        // Taken before either call and compared byte for byte at the end, so even a partial change
        // made ahead of a refusal would show.
        const QByteArray before = callApi(r.http.port(), {}).body;
        QVERIFY(before.contains("<vask") || before.startsWith("<"));

        const HttpAnswer answer = callApi(r.http.port(), {{"Function", function}, {"Input", input}, {"Value", value}});
        QCOMPARE(QString::fromUtf8(answer.body), message);
        QVERIFY(answer.status != 200);

        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, r.tcp.serverPort());
        QVERIFY(socket.waitForConnected(5000));
        // The greeting has to be taken off first, or it would be compared with the expected
        // refusal.
        QVERIFY(QTest::qWaitFor([&] { return socket.canReadLine(); }, 5000));
        socket.readLine(); // greeting
        QByteArray line = "FUNCTION " + function.toUtf8() + " Value=" + QUrl::toPercentEncoding(value);
        if (!input.isEmpty())
            line += "&Input=" + QUrl::toPercentEncoding(input);
        socket.write(line + "\r\n");
        QVERIFY(QTest::qWaitFor([&] { return socket.canReadLine(); }, 5000));
        // TCP puts "FUNCTION ER " in front of the same message that HTTP returns as its bare body.
        QCOMPARE(QString::fromUtf8(socket.readLine().trimmed()), QStringLiteral("FUNCTION ER ") + message);

        QCOMPARE(callApi(r.http.port(), {}).body, before);
    }

    // Volume and mute set through the API are what the state document reports.
    void volumeAndMuteReachTheStateDocument()
    {
        RefusalRig r;
        QString error;
        QVERIFY2(r.http.listen(QStringLiteral("127.0.0.1"), 0, &error), qPrintable(error));
        // Names the input by its title and the next call names it by number. Both mean Clip, so
        // the document must show the volume and the mute together on one input.
        QCOMPARE(callApi(r.http.port(), {{"Function", "SetVolume"}, {"Input", "Clip"}, {"Value", "40"}}).status, 200);
        QCOMPARE(callApi(r.http.port(), {{"Function", "AudioOff"}, {"Input", "2"}}).status, 200);
        QCOMPARE(callApi(r.http.port(), {{"Function", "SetMasterVolume"}, {"Value", "25"}}).status, 200);
        const QByteArray document = callApi(r.http.port(), {}).body;
        // The document gives volumes on the fader's curve.
        QVERIFY2(document.contains(QStringLiteral("muted=\"True\" volume=\"%1\"").arg(faderText(40)).toUtf8()),
                 document.constData());
        QVERIFY2(document.contains(QStringLiteral("<master volume=\"%1\"").arg(faderText(25)).toUtf8()),
                 document.constData());
    }

    // Stream logins set through the API: the key and password are kept in the secret store
    // when the production is saved, under names bound to the production and the destination,
    // and appear in no document.
    void streamSecretsGoToTheSecretStore()
    {
        OutputApiRig rig;
        QString error;
        QVERIFY2(rig.listen(&error), qPrintable(error));
        QCOMPARE(rig.viaHttp("StreamingSetURL", "1,rtmp://127.0.0.1:1935/live").status, 200);
        QCOMPARE(rig.viaHttp("StreamingSetKey", "1," + kStreamKey).status, 200);
        // Sent over TCP while the URL and key went over HTTP; both APIs write to the same stream
        // slot.
        QCOMPARE(rig.viaTcp("StreamingSetPassword", "1," + kStreamPassword), QByteArray("FUNCTION OK Completed"));
        // Values count slots from 0, so "1," reaches streamSlots[1]. The names in the secret store
        // count from 1, hence "stream-2-key" below for the same slot. The running settings do hold
        // the key in plain form.
        QCOMPARE(rig.engine().settings().outputs.streaming.streamSlots[1].key, kStreamKey);

        const QString presetPath = rig.folder.filePath(QStringLiteral("show.vask"));
        const HttpAnswer saved = rig.viaHttp("SavePreset", presetPath);
        QVERIFY2(saved.status == 200, saved.body.constData());
        QFile file(presetPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray presetText = file.readAll();
        const OutputsConfig &config = rig.engine().settings().outputs;
        // The production's id as the saved file carries it.
        const QRegularExpressionMatch idMatch =
            QRegularExpression(QStringLiteral("productionId=\"([^\"]+)\"")).match(QString::fromUtf8(presetText));
        QVERIFY2(idMatch.hasMatch(), presetText.left(400).constData());
        const QUuid production = QUuid::fromString(idMatch.captured(1));
        QVERIFY(!production.isNull());
        // The expected names come from the function under test's own module, given the id read
        // from the saved file, so the lookups below succeed only if saving used that same id and
        // destination.
        const QString keyName = preset::outputSecretName(production, config, QStringLiteral("stream-2-key"));
        const QString passwordName = preset::outputSecretName(production, config, QStringLiteral("stream-2-password"));
        QVERIFY(!keyName.isEmpty());
        QCOMPARE(rig.secrets.entries.value(keyName), kStreamKey.toUtf8());
        QCOMPARE(rig.secrets.entries.value(passwordName), kStreamPassword.toUtf8());

        OutputsConfig elsewhere = config; // the same production streaming to another server
        elsewhere.streaming.streamSlots[1].url = QStringLiteral("rtmp://192.0.2.1/live");
        // A different server or a different production leads to a different name, so a stored key
        // is not found again for a destination it was not entered for.
        QVERIFY(preset::outputSecretName(production, elsewhere, QStringLiteral("stream-2-key")) != keyName);
        QVERIFY(preset::outputSecretName(QUuid::createUuid(), config, QStringLiteral("stream-2-key")) != keyName);

        // Covers the three ways out: the saved file, the state document and the settings written
        // as JSON.
        for (const QByteArray &text : {presetText, rig.stateDocument(), config.toJson().toUtf8()}) {
            QVERIFY(!text.contains(kStreamKey.toUtf8()));
            QVERIFY(!text.contains(kStreamPassword.toUtf8()));
        }
    }

    // StartStreaming through the HTTP API reaches nginx-rtmp, which records what it received.
    void startStreamingReachesTheServer()
    {
        QString why;
        if (!mediatest::libavReady(&why))
            QSKIP(qPrintable(why));
        if (!streamtest::NginxPeer::available(&why))
            QSKIP(qPrintable(why));
        // Declared before the rig so that it is destroyed after it, and the server is still there
        // while the outputs shut down.
        streamtest::NginxPeer nginx;
        QVERIFY2(nginx.start(&why), qPrintable(why));
        OutputApiRig rig;
        QVERIFY2(rig.listen(&why), qPrintable(why));
        const QString url = QStringLiteral("rtmp://127.0.0.1:%1/live").arg(nginx.rtmpPort());
        QCOMPARE(rig.viaHttp("StreamingSetURL", "2," + url).status, 200);
        QCOMPARE(rig.viaHttp("StreamingSetKey", "2," + kStreamKey).status, 200);
        // Setting a URL through the API also switches the slot to a custom destination.
        QCOMPARE(rig.engine().settings().outputs.streaming.streamSlots[2].destination, QStringLiteral("Custom RTMP Server"));

        const HttpAnswer started = rig.viaHttp("StartStreaming", "2");
        QVERIFY2(started.status == 200, started.body.constData());
        // The command returns before the connection stands, so the state is polled. Only then is
        // the second start tried, which must be refused.
        QTRY_COMPARE_WITH_TIMEOUT(rig.engine().state().streams[2].state, 2, 30000);
        QCOMPARE(rig.viaHttp("StartStreaming", "2").body, QByteArray("Stream 2 is already running."));
        // Waiting for 60 sent packets leaves a margin over the 30 frames that the recording must
        // contain.
        QTRY_VERIFY_WITH_TIMEOUT(rig.manager.streamInfo(2).videoPackets >= 60, 20000);
        QVERIFY(!rig.stateDocument().contains(kStreamKey.toUtf8()));
        QCOMPARE(rig.viaTcp("StopStreaming", "2"), QByteArray("FUNCTION OK Completed"));
        QCOMPARE(rig.engine().state().streams[2].state, 0);

        QTRY_VERIFY_WITH_TIMEOUT(nginx.recordings().size() == 1, 10000);
        const QString recording = nginx.recordings().first();
        // nginx-rtmp names recordings after the stream, so the file name shows that the key was
        // used as the stream name.
        QVERIFY2(QFileInfo(recording).fileName().startsWith(kStreamKey), qPrintable(recording));
        // The file can appear before its last data is written, so it gets a moment before being
        // probed.
        QTest::qWait(500);
        QVERIFY(mediatest::probeField(recording, "v", "nb_read_frames", true).toInt() >= 30);
        QCOMPARE(mediatest::probeField(recording, "v", "width"), QStringLiteral("320"));
    }

    // StartSRTOutput through the TCP API sends output 2 to srt-live-transmit.
    void startSrtOutputReachesThePeer()
    {
        QString why;
        if (!mediatest::libavReady(&why))
            QSKIP(qPrintable(why));
        if (QStandardPaths::findExecutable(QStringLiteral("srt-live-transmit")).isEmpty())
            QSKIP("srt-live-transmit is not installed (srt-tools)");
        OutputApiRig rig;
        QVERIFY2(rig.listen(&why), qPrintable(why));
        const int port = srttest::freshPort();
        Settings settings = rig.engine().settings();
        // Index 1 is output 2, the same step between index and number that shows in the "SRT
        // output 2" message below.
        OutputsConfig::NetOutput &entry = settings.outputs.net[1];
        entry.srt = true;
        // As the caller this side opens the connection, so the peer has to be listening before the
        // output starts; the 300 ms pause further down gives it time for that.
        entry.srtType = QStringLiteral("Caller");
        entry.srtHost = QStringLiteral("127.0.0.1");
        entry.srtPort = port;
        entry.srtLatencyMs = 120;
        entry.srtHardwareEncoder = false;
        entry.srtVideoKbps = 600;
        rig.engine().applySettings(settings);
        const QString received = rig.folder.filePath(QStringLiteral("received.ts"));
        srttest::SrtPeer peer(srttest::peerUri(false, port, QString()), received);
        QVERIFY(peer.started());
        QTest::qWait(300);

        QCOMPARE(rig.viaTcp("StartSRTOutput", "1"), QByteArray("FUNCTION OK Completed"));
        QVERIFY(rig.engine().state().srtOutputs[1].running);
        // `running` is already set when the reply arrives, whereas this status text may take until
        // the link is up. Waiting for it ensures that the 2.5 s below are spent sending.
        QVERIFY2(QTest::qWaitFor([&] { return rig.engine().state().srtOutputs[1].text.contains(QStringLiteral("송출 중")); }, 20000),
                 qPrintable(rig.engine().state().srtOutputs[1].text));
        QCOMPARE(rig.viaHttp("StartSRTOutput", "1").body, QByteArray("SRT output 2 is already running."));
        QTest::qWait(2500);
        // The toggle stops the output because it is running at this point.
        QCOMPARE(rig.viaTcp("StartStopSRTOutput", "1"), QByteArray("FUNCTION OK Completed"));
        QVERIFY(!rig.engine().state().srtOutputs[1].running);
        // The peer must end before its file is probed, so that what it received has been written
        // out.
        peer.finish();
        QCOMPARE(mediatest::probeField(received, "v", "codec_name"), QStringLiteral("h264"));
        QCOMPARE(mediatest::probeField(received, "v", "width"), QStringLiteral("320"));
    }

    // StartRecording through the HTTP API and StopRecording through TCP leave a recorded file.
    void startRecordingWritesAFile()
    {
        QString why;
        if (!mediatest::libavReady(&why))
            QSKIP(qPrintable(why));
        OutputApiRig rig;
        QVERIFY2(rig.listen(&why), qPrintable(why));
        QCOMPARE(rig.viaHttp("StopRecording").body, QByteArray("Not recording."));
        const HttpAnswer started = rig.viaHttp("StartRecording");
        QVERIFY2(started.status == 200, started.body.constData());
        QVERIFY(rig.engine().state().recording);
        // Copied while the recording runs, because the path is needed after it has stopped.
        const QString file = rig.engine().state().recordingFile;
        // The first part of the name is the recordingStem set by the rig.
        QVERIFY2(QFileInfo(file).fileName().startsWith(QStringLiteral("show - ")), qPrintable(file));
        QCOMPARE(rig.viaHttp("StartRecording").body, QByteArray("Already recording."));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(file), 30000);
        QTest::qWait(2000);
        QCOMPARE(rig.viaTcp("StopRecording"), QByteArray("FUNCTION OK Completed"));
        QVERIFY(!rig.engine().state().recording);
        // Closing the file can take a while after the stop, so the check is repeated. The size is
        // tested first, which avoids starting a probe on an empty file.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(file).size() > 0 && mediatest::probeField(file, "v", "nb_read_frames", true).toInt() >= 30,
                                 30000);
        QCOMPARE(mediatest::probeField(file, "v", "codec_name"), QStringLiteral("mpeg2video"));
    }
};

VASK_TEST_CLASS(OutputApiTest)
#include "tst_outputapi.moc"
