/*
 * Drives SRT outputs of a live production against a peer on the loopback address, then checks the
 * text the engine publishes and the file the peer received. Each transfer goes the same way:
 * settings are applied to the engine, the output is started on SrtOutputs, and progress is read
 * back from the engine state. The order depends on the role: a caller needs its peer up
 * beforehand, while a listener is started first and the peer joins it.
 */
#include "common/testmain.h"
#include "core/engine.h"
#include "media/outputs/srtoutputs.h"
#include "mediafixture.h"
#include "srtpeer.h"
#include "streamfixture.h"

#include <QTest>
#include <QUrl>

using namespace kelm;
using namespace kelm::media;

namespace {

struct SrtRig
{
    streamtest::LiveProduction live{QSize(320, 180), 25};
    // Built from parts of live, so live has to stay declared above it; destruction in reverse
    // order then removes the outputs before the engine they were given.
    SrtOutputs outputs{*live.production.engine, live.renderEngine, live.audioEngine, live.outputFrames};

    Engine &engine() { return *live.production.engine; }
    SrtOutputState state(int n) { return engine().state().srtOutputs[size_t(n)]; }

    // Output numbers count from zero, so 3 is the fourth output. The call works on a copy of the
    // settings and applies it as a whole; it starts nothing.
    void configure(int n, const QString &mode, int port, const QString &passphrase)
    {
        Settings settings = engine().settings();
        settings.displayOutputSize = QSize(320, 180);
        OutputsConfig::NetOutput &entry = settings.outputs.net[size_t(n)];
        entry.srt = true;
        entry.srtType = mode;
        entry.srtHost = QStringLiteral("127.0.0.1");
        entry.srtPort = port;
        entry.srtLatencyMs = 120;
        entry.srtPassphrase = passphrase;
        entry.srtKeyLength = 16;
        entry.srtHardwareEncoder = false;
        entry.srtVideoKbps = 600;
        engine().applySettings(settings);
    }

    // Polls while the event loop keeps running, so state changes that arrive through events can
    // still land; gives false once the time is up.
    bool waitForText(int n, const QString &part, int ms = 20000)
    {
        return QTest::qWaitFor([&] { return state(n).text.contains(part); }, ms);
    }
};

} // namespace

class SrtOutputsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        if (!mediatest::libavReady(&why))
            QSKIP(qPrintable(why));
    }

    void refusalsChangeNothing()
    {
        SrtRig rig;
        QString error;
        // Index 3 is used as a valid output further down, so 4 is the first number past the end
        // and -1 covers the other side.
        QVERIFY(!rig.outputs.start(4, &error));
        QCOMPARE(error, QStringLiteral("출력 번호가 잘못되었습니다"));
        QVERIFY(!rig.outputs.start(-1, &error));
        rig.configure(1, QStringLiteral("Caller"), 9000, QString());
        Settings settings = rig.engine().settings();
        // Must follow configure, which fills in a host. A host of blanks has to count as empty.
        settings.outputs.net[1].srtHost = QStringLiteral("  ");
        rig.engine().applySettings(settings);
        QVERIFY(!rig.outputs.start(1, &error));
        QCOMPARE(error, QStringLiteral("SRT 호스트 이름이 비어 있습니다"));
        // A refused start may not leave the output wanted or running behind it.
        QVERIFY(!rig.outputs.isWanted(1));
        QVERIFY(!rig.state(1).running);
        rig.outputs.stop(7); // nothing
    }

    // Program output n + 1 reaches srt-live-transmit in caller and listener mode; the engine
    // text moves from connecting to on air and back to empty at stop.
    void sendsToPeer_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("passphrase");
        QTest::addRow("output 1 as caller") << 0 << "Caller" << "";
        QTest::addRow("output 4 as listener with pass phrase") << 3 << "Listener" << "listener phrase 7";
    }

    void sendsToPeer()
    {
        QFETCH(int, n);
        QFETCH(QString, mode);
        QFETCH(QString, passphrase);
        QTemporaryDir dir;
        const QString received = dir.filePath(QStringLiteral("received.ts"));
        SrtRig rig;
        const int port = srttest::freshPort();
        rig.configure(n, mode, port, passphrase);
        // The role is ours, and peerUri is given our role too: the peer takes the opposite one.
        const bool weListen = mode == QLatin1String("Listener");
        const QString peerUri = srttest::peerUri(weListen, port, passphrase);
        std::unique_ptr<srttest::SrtPeer> peer;
        if (!weListen) {
            peer = std::make_unique<srttest::SrtPeer>(peerUri, received);
            QVERIFY(peer->started());
        }
        // Gives a listening peer time to open its port before our caller connects.
        QTest::qWait(300);
        QString error;
        QVERIFY2(rig.outputs.start(n, &error), qPrintable(error));
        // Running is already true while the connection is still being made.
        QVERIFY(rig.state(n).running);
        QVERIFY2(rig.state(n).text.startsWith(QStringLiteral("연결 중: srt://")), qPrintable(rig.state(n).text));
        // A question mark would mean the query is shown, which is where an SRT address carries its
        // pass phrase.
        QVERIFY(!rig.state(n).text.contains(QLatin1Char('?')));
        if (weListen) {
            QTest::qWait(500);
            peer = std::make_unique<srttest::SrtPeer>(peerUri, received);
            QVERIFY(peer->started());
        }
        QVERIFY2(rig.waitForText(n, QStringLiteral("송출 중")), qPrintable(rig.state(n).text));
        // At 25 frames a second this sends roughly 62 pictures, giving the probe below a stream to
        // identify.
        QTest::qWait(2500);
        rig.outputs.stop(n);
        QVERIFY(!rig.state(n).running);
        QVERIFY(rig.state(n).text.isEmpty());
        peer->finish();
        QCOMPARE(mediatest::probeField(received, "v", "codec_name"), QStringLiteral("h264"));
        QCOMPARE(mediatest::probeField(received, "v", "width"), QStringLiteral("320"));
    }

    // A refused pass phrase while wanted: the engine text says why and that it retries, never
    // the pass phrase; stop ends the retries.
    void refusedPassphraseIsRetried()
    {
        QTemporaryDir dir;
        SrtRig rig;
        const int port = srttest::freshPort();
        srttest::SrtPeer peer(srttest::peerUri(false, port, QStringLiteral("the right phrase")),
                              dir.filePath(QStringLiteral("received.ts")));
        QVERIFY(peer.started());
        QTest::qWait(300);
        rig.configure(2, QStringLiteral("Caller"), port, QStringLiteral("a wrong phrase"));
        QString error;
        // The start itself succeeds: a wrong pass phrase only comes to light when the peer
        // answers, so it is reported in the state text.
        QVERIFY(rig.outputs.start(2, &error));
        QVERIFY2(rig.waitForText(2, QStringLiteral("(5초 뒤 다시 연결)")), qPrintable(rig.state(2).text));
        // One copy is taken so that the checks below judge the same moment, even if the text
        // changes with the next attempt.
        const SrtOutputState state = rig.state(2);
        QVERIFY(state.running);
        QVERIFY2(state.text.contains(QStringLiteral("암호 문구")), qPrintable(state.text));
        // Looks for the tail of the phrase only, so a partly masked pass phrase would fail as
        // well.
        QVERIFY(!state.text.contains(QStringLiteral("wrong phrase")));
        QVERIFY(rig.outputs.isWanted(2));
        rig.outputs.stop(2);
        QVERIFY(!rig.state(2).running);
        QVERIFY(!rig.outputs.isWanted(2));
    }
};

VASK_TEST_CLASS(SrtOutputsTest)
#include "tst_srtoutputs.moc"
