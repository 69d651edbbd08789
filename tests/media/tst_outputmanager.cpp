/*
 * Drives the output manager end to end: streams go over RTMP, RTMPS and SRT to local peers, and
 * the tests check states, retries, log text and what the peer received. A rig holds a sandboxed
 * production and a manager; a test writes a stream slot into the engine's settings, starts the
 * stream and then polls the manager while the event loop runs. Settings have to be applied before
 * the start that is to use them, and a change made while a stream waits to reconnect is met at its
 * next attempt. Tests that need an nginx peer or SRT support in ffmpeg skip themselves where these
 * are not available.
 */
#include "api/apiserver.h"
#include "common/machinelock.h"
#include "common/settingssandbox.h"
#include "common/testmain.h"
#include "core/engine.h"
#include "media/outputs/outputmanager.h"
#include "mediafixture.h"
#include "streamfixture.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;
using namespace kelm::media;

namespace {

// Distinctive texts, so that finding one in a log, a state text or a document can only mean that
// the secret was written there.
const QString kStreamKey = QStringLiteral("Sekr3t-Stream-Key");
const QString kPassword = QStringLiteral("Pa55-w0rd-Sekr3t");

// The member order matters: the manager holds on to parts of the live production and its logs go
// to the sandbox, so it is built last and destroyed first.
struct ManagerRig
{
    SettingsSandbox sandbox; // the stream logs land in its data folder
    streamtest::LiveProduction live;
    OutputManager manager;

    ManagerRig() : manager(*live.production.engine, live.renderEngine, live.audioEngine, live.outputFrames) {}

    Engine &engine() { return *live.production.engine; }

    // Works on a copy of the settings and applies it whole, so the other slots keep their values.
    // The number indexes the array unchecked: callers must pass 0 to 4. The destination is set to
    // RTMP each time, so a test that wants another one changes it after this call.
    void setStream(int n, const QString &url, const QString &key = kStreamKey)
    {
        Settings settings = engine().settings();
        // The recordings are probed for this width later, so 320 here and in those checks must
        // change together.
        settings.displayOutputSize = QSize(320, 180);
        OutputsConfig::StreamSlot &slot = settings.outputs.streaming.streamSlots[size_t(n)];
        slot.destination = QStringLiteral("Custom RTMP Server");
        slot.url = url;
        slot.key = key;
        streamtest::useSmallQuality(slot);
        engine().applySettings(settings);
    }

    // The states as the tests meet them: 0 stopped, 1 first connecting, 2 live, 3 waiting or
    // trying to reconnect, 4 ended by a configuration error.
    int state(int n) { return manager.streamInfo(n).state; }
    QString logText(int n) { return manager.streamLogLines(n).join(QLatin1Char('\n')); }
};

QByteArray fileText(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Seconds between the "Connecting" lines of a stream log.
QList<double> connectingGaps(const QStringList &lines)
{
    // A log line is a time stamp of 23 characters, then ", ", then the text. Taking the section
    // from the first separator on keeps any later commas in the text.
    QList<QDateTime> times;
    for (const QString &line : lines) {
        if (line.section(QStringLiteral(", "), 1).startsWith(QLatin1String("Connecting ")))
            times << QDateTime::fromString(line.left(23), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    }
    // Connecting lines at 10:00:00.000, 10:00:07.000 and 10:00:12.100 give the gaps 7 and 5.1.
    // Fewer than two such lines give an empty list, so callers check the size before they look at
    // the values.
    QList<double> gaps;
    for (int i = 1; i < times.size(); ++i)
        gaps << times.at(i - 1).msecsTo(times.at(i)) / 1000.0;
    return gaps;
}

} // namespace

// Each test builds its own rig, so no stream state, log or setting is carried from one test or
// data row to the next.
class OutputManagerTest : public QObject
{
    Q_OBJECT

    // The shared-memory blocks are the machine's: one class at a time uses them.
    vasktest::MachineLock m_sharedBlocks{QStringLiteral("shared-memory-outputs")};

private Q_SLOTS:
    // A skip in this function skips the whole class, so the tests below need not check for the
    // libraries themselves.
    void initTestCase()
    {
        QString why;
        if (!mediatest::libavReady(&why))
            QSKIP(qPrintable(why));
    }

    // Row names count streams from 1 but the column counts from 0, so "stream 6" is number 5, the
    // first one past the end.
    void refusalsChangeNothing_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("error");
        QTest::addRow("stream 6") << 5 << "Custom RTMP Server" << "rtmp://127.0.0.1/live" << "스트림 번호가 잘못되었습니다";
        QTest::addRow("negative") << -1 << "Custom RTMP Server" << "rtmp://127.0.0.1/live" << "스트림 번호가 잘못되었습니다";
        QTest::addRow("no destination") << 0 << "None" << "rtmp://127.0.0.1/live" << "목적지가 없습니다 (None)";
        QTest::addRow("wrong scheme") << 1 << "Custom RTMP Server" << "http://127.0.0.1/live"
                                      << "URL은 rtmp:// 또는 rtmps://로 시작해야 합니다";
    }
    void refusalsChangeNothing()
    {
        QFETCH(int, n);
        QFETCH(QString, destination);
        QFETCH(QString, url);
        QFETCH(QString, error);
        ManagerRig rig;
        // The settings and the checks need a slot that exists even when the number under test does
        // not: 5 becomes 4 and -1 becomes 0, while the start still gets the raw number.
        const int slot = std::clamp(n, 0, 4);
        rig.setStream(slot, url);
        Settings settings = rig.engine().settings();
        // Written after setStream, which would otherwise put the RTMP destination back over the
        // row's value.
        settings.outputs.streaming.streamSlots[size_t(slot)].destination = destination;
        rig.engine().applySettings(settings);
        QString text;
        QVERIFY(!rig.manager.startStreaming(n, &text));
        QCOMPARE(text, error);
        QCOMPARE(rig.state(slot), 0);
        // A refused start must come back before a log is begun, so the retained lines stay empty.
        QVERIFY(rig.manager.streamLogLines(slot).isEmpty());
        rig.manager.stopStreaming(n); // nothing for a number outside 0..4
        QCOMPARE(rig.manager.streamInfo(5).state, 0);
        // -1 stands for no reconnect planned; 0 would read as one that is due now.
        QCOMPARE(rig.manager.streamInfo(slot).reconnectInMs, qint64(-1));
    }

    // The SRT and external outputs answer through the manager with their own checks.
    void srtAndExternalOutputsAnswerThroughTheManager()
    {
        ManagerRig rig;
        QString error;
        // SRT outputs have a numbering of their own: 4 is refused here although it is a valid
        // stream number.
        QVERIFY(!rig.manager.startSrtOutput(4, &error));
        QCOMPARE(error, QStringLiteral("출력 번호가 잘못되었습니다"));
        rig.manager.stopSrtOutput(0);

        Settings settings = rig.engine().settings();
        // Switched off in each entry, so that the refusal does not depend on what the default
        // settings hold.
        for (OutputsConfig::ExternalOutput &entry : settings.outputs.external)
            entry.virtualDevice = false;
        rig.engine().applySettings(settings);
        error.clear();
        QVERIFY(!rig.manager.startExternal(&error));
        QCOMPARE(error, QStringLiteral("외부 출력 장치가 설정되지 않았습니다 (설정 > 외부 출력)"));
        QVERIFY(!rig.engine().state().external);

        // The local copy still has the other entries switched off, so this one alone makes the
        // start succeed.
        settings.outputs.external[0].virtualDevice = true; // the shared-memory output of this machine
        rig.engine().applySettings(settings);
        QVERIFY2(rig.manager.startExternal(&error), qPrintable(error));
        QVERIFY(rig.engine().state().external);
        rig.manager.stopExternal();
        QVERIFY(!rig.engine().state().external);
    }

    // Connecting, then live; the server's recording holds pictures and sound; no secret in the
    // log file, the retained lines or the state document.
    void streamGoesLiveAndIsRecorded()
    {
        QString why;
        if (!streamtest::NginxPeer::available(&why))
            QSKIP(qPrintable(why));
        streamtest::NginxPeer nginx;
        QVERIFY2(nginx.start(&why), qPrintable(why));
        ManagerRig rig;
        // The address ends in a slash here and has none in the reconnect test, so both spellings
        // are used with a key.
        rig.setStream(0, QStringLiteral("rtmp://127.0.0.1:%1/live/").arg(nginx.rtmpPort()));
        // Read back from the engine after setStream, so that adding the login keeps the address
        // and key just applied.
        Settings withLogin = rig.engine().settings();
        withLogin.outputs.streaming.streamSlots[0].username = QStringLiteral("publisher");
        withLogin.outputs.streaming.streamSlots[0].password = kPassword;
        rig.engine().applySettings(withLogin);
        QString error;
        QVERIFY2(rig.manager.startStreaming(0, &error), qPrintable(error));
        // Read straight after the start, before the event loop runs again; the polling check below
        // lets the connection proceed to live.
        QCOMPARE(rig.state(0), 1);
        QTRY_COMPARE_WITH_TIMEOUT(rig.state(0), 2, 30000);
        QVERIFY2(rig.logText(0).contains(QLatin1String("Connected, encoder libx264")), qPrintable(rig.logText(0)));
        const StreamStatus live = rig.manager.streamInfo(0);
        QCOMPARE(live.destination, QStringLiteral("Custom RTMP Server"));
        // The shown address carries four bullets in place of the key, whatever the key's length,
        // so not even that can be read from it.
        QCOMPARE(live.displayUrl, QStringLiteral("rtmp://127.0.0.1:%1/live/").arg(nginx.rtmpPort()) + QString(4, QChar(0x2022)));
        QCOMPARE(live.encoder, QStringLiteral("libx264"));
        // Twice the 30 pictures asked of the recording below, which leaves room for some that are
        // not in the file when the stream stops.
        QTRY_VERIFY_WITH_TIMEOUT(rig.manager.streamInfo(0).videoPackets >= 60, 20000);
        // Built while the stream is live, so that the document searched for secrets is one that
        // describes a running stream. Slot 0 appears in it as channel1.
        const QString stateDocument = ApiServer::buildStateXml(rig.engine());
        QVERIFY(stateDocument.contains(QLatin1String("channel1=\"True\"")));
        const QString logPath = rig.manager.streamInfo(0).logFilePath;
        QVERIFY2(QFileInfo(logPath).fileName().contains(QRegularExpression(
                     QStringLiteral("^stream1 - \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d\\.log$"))),
                 qPrintable(logPath));
        rig.manager.stopStreaming(0);
        QCOMPARE(rig.state(0), 0);
        QVERIFY(rig.logText(0).contains(QLatin1String("Stopped: ")));

        // Read after the stop, so that the search for secrets also covers what was logged while
        // connecting, streaming and stopping.
        const QByteArray logFile = fileText(logPath);
        // Proves that the file was found and read; without it an empty text would pass the search
        // for secrets below.
        QVERIFY(logFile.contains("Connecting rtmp://127.0.0.1"));
        for (const QByteArray &text : {logFile, rig.logText(0).toUtf8(), stateDocument.toUtf8(),
                                       rig.engine().state().streams[0].text.toUtf8()})
            QVERIFY2(!text.contains(kStreamKey.toUtf8()) && !text.contains(kPassword.toUtf8()), text.constData());

        // The server closes the recording once the publisher is gone.
        QTRY_VERIFY_WITH_TIMEOUT(nginx.recordings().size() == 1, 10000);
        const QString recording = nginx.recordings().first();
        // The server names its file after the key it was given, so this shows that the real key
        // was sent although the logs hide it.
        QVERIFY2(QFileInfo(recording).fileName().startsWith(kStreamKey), qPrintable(recording));
        QTest::qWait(500);
        QVERIFY(mediatest::probeField(recording, "v", "nb_read_frames", true).toInt() >= 30);
        QCOMPARE(mediatest::probeField(recording, "v", "width"), QStringLiteral("320"));
        QVERIFY(mediatest::probeField(recording, "a", "nb_read_frames", true).toInt() >= 20);
    }

    // A lost server: reconnecting every 5 s with the error in the state text, live again once
    // the server is back; the retries count from the start.
    void lostServerIsReconnected()
    {
        QString why;
        if (!streamtest::NginxPeer::available(&why))
            QSKIP(qPrintable(why));
        streamtest::NginxPeer nginx;
        QVERIFY2(nginx.start(&why), qPrintable(why));
        ManagerRig rig;
        rig.setStream(2, QStringLiteral("rtmp://127.0.0.1:%1/live").arg(nginx.rtmpPort()));
        QString error;
        QVERIFY2(rig.manager.startStreaming(2, &error), qPrintable(error));
        QTRY_COMPARE_WITH_TIMEOUT(rig.state(2), 2, 30000);
        QTest::qWait(500);

        nginx.kill();
        QTRY_COMPARE_WITH_TIMEOUT(rig.state(2), 3, 15000);
        StreamStatus waiting = rig.manager.streamInfo(2);
        QVERIFY2(waiting.statusText.endsWith(QStringLiteral(" (5초 뒤 다시 연결)")), qPrintable(waiting.statusText));
        QCOMPARE(waiting.retries, 1);
        // The countdown starts at 5000 ms and has run on a little by the time the polling check
        // sees state 3, hence a range instead of an exact value.
        QVERIFY2(waiting.reconnectInMs > 3000 && waiting.reconnectInMs <= 5000, qPrintable(QString::number(waiting.reconnectInMs)));
        QCOMPARE(waiting.encoder, QString()); // the failed connection is gone

        // The next attempt (refused) reports state 3 with the last error, not state 1.
        QTRY_COMPARE_WITH_TIMEOUT(rig.manager.streamInfo(2).retries, 2, 8000);
        QCOMPARE(rig.state(2), 3);
        QVERIFY(rig.manager.streamInfo(2).statusText.endsWith(QStringLiteral(" (5초 뒤 다시 연결)")));

        // The slot's address is unchanged, so the stream can only come back if the server listens
        // on the same port as before.
        QVERIFY2(nginx.start(&why), qPrintable(why));
        QTRY_COMPARE_WITH_TIMEOUT(rig.state(2), 2, 15000);
        QCOMPARE(rig.manager.streamInfo(2).reconnectInMs, qint64(-1));
        const QList<double> gaps = connectingGaps(rig.manager.streamLogLines(2));
        QVERIFY2(gaps.size() >= 2, qPrintable(rig.logText(2)));
        // Starts at the second gap, because the first also contains the time the stream was live
        // before the server was killed. The upper limit leaves room for timer delay and for an
        // attempt that takes a moment to fail.
        for (qsizetype i = 1; i < gaps.size(); ++i)
            QVERIFY2(gaps.at(i) >= 4.9 && gaps.at(i) < 6.5, qPrintable(QString::number(gaps.at(i))));
        QVERIFY(rig.logText(2).contains(QLatin1String("Error: ")));

        QString again;
        QVERIFY(rig.manager.startStreaming(2, &again)); // a restart ends the live connection first
        // A start by hand begins a new count, whereas the automatic reconnects above added to the
        // old one.
        QCOMPARE(rig.manager.streamInfo(2).retries, 0);
        QTRY_COMPARE_WITH_TIMEOUT(rig.state(2), 2, 30000);
        rig.manager.stopStreaming(2);
        QCOMPARE(rig.state(2), 0);
        QVERIFY(!rig.logText(2).contains(kStreamKey));
    }

    // RTMPS through a TLS front with a self-signed certificate: refused while the certificate is
    // not trusted, live once the CA bundle holds it.
    void rtmpsVerifiesTheServer()
    {
        QString why;
        if (!streamtest::NginxPeer::available(&why))
            QSKIP(qPrintable(why));
        streamtest::NginxPeer nginx;
        QVERIFY2(nginx.makeCertificate(&why), qPrintable(why));
        QVERIFY2(nginx.start(&why), qPrintable(why));
        ManagerRig rig;
        rig.setStream(1, QStringLiteral("rtmps://localhost:%1/live").arg(nginx.tlsPort()));
        QString error;
        // The start itself succeeds, since the certificate is judged only during the connection;
        // the refusal shows later as state 3 with an error in the log.
        QVERIFY2(rig.manager.startStreaming(1, &error), qPrintable(error));
        QTRY_COMPARE_WITH_TIMEOUT(rig.state(1), 3, 20000);
        QVERIFY(rig.logText(1).contains(QLatin1String("Error: ")));
        QVERIFY(!rig.logText(1).contains(QLatin1String("Connected")));
        // Ends the retries as well; otherwise the stream would go on trying while the test changes
        // the CA file.
        rig.manager.stopStreaming(1);
        QVERIFY(nginx.recordings().isEmpty());

        rig.manager.setCaFile(nginx.certificateFile());
        // Same slot, address and server as before: the CA file is all that changed, so it alone
        // explains the different result.
        QVERIFY2(rig.manager.startStreaming(1, &error), qPrintable(error));
        QTRY_COMPARE_WITH_TIMEOUT(rig.state(1), 2, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(rig.manager.streamInfo(1).videoPackets >= 15, 20000);
        rig.manager.stopStreaming(1);
        QTRY_VERIFY_WITH_TIMEOUT(nginx.recordings().size() == 1, 10000);
        QVERIFY(!rig.logText(1).contains(kStreamKey));
    }

    // RTMPS to a server whose certificate is trusted: live under a name or address the
    // certificate carries, the server recording pictures and sound; refused under a name it
    // does not carry, trusted or not.
    void rtmpsChecksTheServerName_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("names");
        QTest::addColumn<bool>("live");
        QTest::addRow("by name") << "localhost" << "DNS:localhost,IP:127.0.0.1" << true;
        QTest::addRow("by address") << "127.0.0.1" << "DNS:localhost,IP:127.0.0.1" << true;
        // The host is still localhost, so the connection reaches the server and fails on the name
        // alone. Names under .invalid are reserved and belong to no real host.
        QTest::addRow("name not in the certificate") << "localhost" << "DNS:peer.invalid" << false;
    }
    void rtmpsChecksTheServerName()
    {
        QFETCH(QString, host);
        QFETCH(QString, names);
        QFETCH(bool, live);
        QString why;
        if (!streamtest::NginxPeer::available(&why))
            QSKIP(qPrintable(why));
        streamtest::NginxPeer nginx;
        QVERIFY2(nginx.makeCertificate(&why, names), qPrintable(why));
        QVERIFY2(nginx.start(&why), qPrintable(why));
        ManagerRig rig;
        // Set for each row, the refused one too, so that a missing trust cannot be the cause of
        // the refusal.
        rig.manager.setCaFile(nginx.certificateFile());
        rig.setStream(1, QStringLiteral("rtmps://%1:%2/live").arg(host).arg(nginx.tlsPort()));
        QString error;
        QVERIFY2(rig.manager.startStreaming(1, &error), qPrintable(error));
        if (!live) {
            QTRY_COMPARE_WITH_TIMEOUT(rig.state(1), 3, 20000);
            QVERIFY(rig.logText(1).contains(QLatin1String("Error: ")));
            QVERIFY(!rig.logText(1).contains(QLatin1String("Connected")));
            rig.manager.stopStreaming(1);
            QVERIFY(nginx.recordings().isEmpty());
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(rig.state(1), 2, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(rig.manager.streamInfo(1).videoPackets >= 30, 20000);
        rig.manager.stopStreaming(1);
        QTRY_VERIFY_WITH_TIMEOUT(nginx.recordings().size() == 1, 10000);
        const QString recording = nginx.recordings().first();
        QTRY_VERIFY_WITH_TIMEOUT(mediatest::probeField(recording, "v", "nb_read_frames", true).toInt() >= 15, 5000);
        QCOMPARE(mediatest::probeField(recording, "v", "width"), QStringLiteral("320"));
        QCOMPARE(mediatest::probeField(recording, "a", "codec_name"), QStringLiteral("aac"));
        QVERIFY(mediatest::probeField(recording, "a", "nb_read_frames", true).toInt() > 0);
        QVERIFY(!rig.logText(1).contains(kStreamKey));
    }

    // An SRT destination: the caller's query reaches an ffmpeg listener, which receives pictures
    // and sound; the stream id (the key) shows nowhere.
    void srtDestinationGoesLive()
    {
        const QByteArray protocols = mediatest::runTool("ffmpeg", {"-hide_banner", "-protocols"}).out;
        if (!protocols.contains(" srt"))
            QSKIP("ffmpeg has no SRT protocol");
        QTemporaryDir dir;
        const QString received = dir.filePath("received.ts");
        const quint16 port = streamtest::freeLoopbackPort();
        QProcess listener;
        // Merged so that one read at the end yields whatever ffmpeg printed, as the text of a
        // failed check.
        listener.setProcessChannelMode(QProcess::MergedChannels);
        // The listener copies the streams without encoding them again, so the codecs probed in its
        // file are those the manager sent.
        listener.start("ffmpeg", {"-v", "error", "-y", "-i",
                                  QStringLiteral("srt://127.0.0.1:%1?mode=listener&latency=200000").arg(port), "-c",
                                  "copy", "-f", "mpegts", received});
        QVERIFY(listener.waitForStarted(5000));
        // waitForStarted tells that the process runs, not that its port is open; the pause gives
        // ffmpeg time to begin listening.
        QTest::qWait(500);
        ManagerRig rig;
        rig.setStream(3, QStringLiteral("srt://127.0.0.1:%1").arg(port));
        Settings settings = rig.engine().settings();
        settings.outputs.streaming.streamSlots[3].destination = QStringLiteral("Custom SRT Server");
        rig.engine().applySettings(settings);
        QString error;
        QVERIFY2(rig.manager.startStreaming(3, &error), qPrintable(error));
        QTRY_COMPARE_WITH_TIMEOUT(rig.state(3), 2, 30000);
        // Unlike an RTMP address, this one gets no bullets: the key travels as the stream id and
        // is left out altogether.
        QCOMPARE(rig.manager.streamInfo(3).displayUrl, QStringLiteral("srt://127.0.0.1:%1").arg(port));
        QTRY_VERIFY_WITH_TIMEOUT(rig.manager.streamInfo(3).videoPackets >= 45, 20000);
        rig.manager.stopStreaming(3);
        // The listener normally ends by itself once the caller is gone. If it does not, terminate
        // asks it to close its file, which kill would not allow.
        if (!listener.waitForFinished(15000)) {
            listener.terminate();
            listener.waitForFinished(5000);
        }
        QVERIFY2(mediatest::probeField(received, "v", "nb_read_frames", true).toInt() >= 15,
                 listener.readAll().constData());
        QCOMPARE(mediatest::probeField(received, "v", "codec_name"), QStringLiteral("h264"));
        QCOMPARE(mediatest::probeField(received, "a", "codec_name"), QStringLiteral("aac"));
        QVERIFY(!rig.logText(3).contains(kStreamKey));
        QVERIFY(!fileText(rig.manager.streamInfo(3).logFilePath).contains(kStreamKey.toUtf8()));
    }

    // A configuration error found at a reconnect ends the stream with state 4 and a message.
    void brokenConfigurationAtReconnectEndsTheStream()
    {
        ManagerRig rig;
        // Nothing listens on this port, so the first attempt fails and the stream goes to its
        // reconnect wait without any server.
        const quint16 closedPort = streamtest::freeLoopbackPort();
        rig.setStream(4, QStringLiteral("rtmp://127.0.0.1:%1/live").arg(closedPort));
        QSignalSpy messages(&rig.manager, &OutputManager::message);
        QString error;
        QVERIFY(rig.manager.startStreaming(4, &error));
        QTRY_COMPARE_WITH_TIMEOUT(rig.state(4), 3, 20000);
        Settings settings = rig.engine().settings();
        settings.outputs.streaming.streamSlots[4].destination = QStringLiteral("None");
        rig.engine().applySettings(settings);
        // The new destination is noticed when the 5 s wait is over, not when the settings are
        // applied, so the limit has to be longer than that wait.
        QTRY_COMPARE_WITH_TIMEOUT(rig.state(4), 4, 8000);
        // The refused connection before this sent no message; the one counted comes from the final
        // error. It names stream 5 for number 4, as users count from 1.
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.first().at(0).toString(), QStringLiteral("송출 5 오류: 목적지가 없습니다 (None)"));
        QCOMPARE(rig.manager.streamInfo(4).reconnectInMs, qint64(-1));
    }
};

VASK_TEST_CLASS(OutputManagerTest)

#include "tst_outputmanager.moc"
