/*
 * Covers three kinds of text that describe where an input gets its picture or sound: the identity
 * of a source, IP addresses, and ids of loopback audio. The identity is compared before and after
 * a function call, and a difference means that the source has to be rebuilt. The address and
 * loopback cases give single strings to the parsers, with refused forms next to accepted ones.
 */
#include "common/testmain.h"
#include "core/addinputreaders.h"
#include "media/loopbacksource.h"
#include "sources/sourceidentity.h"
#include "tst_extrasfunctions_rig.h"

#include <QFile>
#include <QTemporaryDir>

using namespace kelm;
using extrastest::ExtrasRig;

class SourceIdentityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What the functions of the extras group do to an input's source: rebuilt exactly when what
    // it is made from changes.
    void functionsRebuildTheSourceOnlyWhenItsMakingChanges_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("rebuilt");
        // Hiding a picture layer changes the identity of the set, while hiding a layer that shows
        // another input does not.
        QTest::addRow("picture layer off") << "SetVirtualSetProperty" << "Set" << "Visible,floor,False" << true;
        QTest::addRow("input layer off") << "SetVirtualSetProperty" << "Set" << "Visible,screen,False" << false;
        QTest::addRow("layer input") << "SetVirtualSetProperty" << "Set" << "Input,screen,Cam" << false;
        QTest::addRow("camera shot") << "SelectIndex" << "Set" << "3" << false;
        QTest::addRow("camera speed") << "SetVirtualSetProperty" << "Set" << "Speed,F" << false;
        // Address and latency changes made through SetStreamProperty leave the identity equal, so
        // they do not count as a new source.
        QTest::addRow("stream address") << "SetStreamProperty" << "Stream" << "Url,rtsp://10.0.0.2:9000/cam" << false;
        QTest::addRow("stream latency") << "SetStreamProperty" << "Stream" << "Latency,400" << false;
        QTest::addRow("new camera") << "ChangeInputSource" << "Cam" << "Camera|Wide Cam" << true;
        // Names the camera already in use, this time without a kind in front. Choosing the same
        // source again must not restart it.
        QTest::addRow("same camera again") << "ChangeInputSource" << "Cam" << "Desk Cam" << false;
        QTest::addRow("camera to a colour") << "ChangeInputSource" << "Cam" << "Colour|red" << true;
    }
    void functionsRebuildTheSourceOnlyWhenItsMakingChanges()
    {
        QFETCH(QString, function);
        QFETCH(QString, input);
        QFETCH(QString, value);
        QFETCH(bool, rebuilt);
        ExtrasRig rig;
        // Set and Cam are made by AddInput, so they get their sources the way a caller's inputs
        // do. They are then retitled so that the rows can name them.
        QVERIFY(rig.call("AddInput", "", "VirtualSet").ok);
        rig.input(1).title = "Set";
        QVERIFY(rig.call("AddInput", "", "Camera|Desk Cam").ok);
        rig.input(2).title = "Cam";
        rig.addInput("Stream", InputKind::Stream);
        // The key is looked up before the call, so the same input is found afterwards even if the
        // function gave it another title.
        const QUuid key = rig.engine->resolveInput(input);
        const QString before = sourceIdentity(*rig.engine->findInput(key));
        const FunctionResult r = rig.call(function, input, value);
        QVERIFY2(r.ok, qPrintable(r.message));
        rig.tickAt(10000); // camera moves end
        // Comparing with the flag catches a needless rebuild as well as a missing one.
        QCOMPARE(sourceIdentity(*rig.engine->findInput(key)) != before, rebuilt);
    }

    // The identity joins its parts with bars and ends with size and frame rate. A default QSize is
    // -1 by -1, so a video with nothing set but its file ends in "-1x-1@0".
    void identityTexts()
    {
        InputItem video;
        video.type = InputKind::Video;
        video.file = "C:\\a.mp4";
        QCOMPARE(sourceIdentity(video), QString("3|C:\\a.mp4|||-1x-1@0"));
        InputItem camera;
        camera.type = InputKind::Capture;
        camera.size = QSize(1920, 1080);
        camera.fps = 59.94;
        QVERIFY(sourceIdentity(camera).endsWith("|1920x1080@59.94"));
        // The rate is written without padding, as "30" and not "30.00".
        camera.fps = 30;
        QVERIFY(sourceIdentity(camera).endsWith("|1920x1080@30"));
        InputItem ndi;
        ndi.type = InputKind::Ndi;
        ndi.media.ndiSource = "PC (Cam)";
        // The copy differs in a single flag, so unequal texts prove that low latency is part of
        // the identity.
        InputItem lowLatency = ndi;
        lowLatency.media.ndiLowLatency = true;
        QVERIFY(sourceIdentity(ndi) != sourceIdentity(lowLatency));
    }

    // An IPv4 address needs four parts of at most three digits and at most 255. Leading zeros are
    // accepted within that length, so "001" passes and "0001" does not. IPv6 is accepted in its
    // plain form only, without a zone, a dotted tail or brackets.
    void addresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addRow("leading zeros") << "192.168.001.010" << true;
        QTest::addRow("any") << "0.0.0.0" << true;
        QTest::addRow("top") << "255.255.255.255" << true;
        QTest::addRow("256") << "256.0.0.1" << false;
        QTest::addRow("three parts") << "1.2.3" << false;
        QTest::addRow("four digits") << "1.2.3.0001" << false;
        QTest::addRow("loopback six") << "::1" << true;
        QTest::addRow("link local") << "fe80::1" << true;
        QTest::addRow("one colon") << ":1" << false;
        QTest::addRow("zone") << "fe80::1%3" << false;
        QTest::addRow("dotted tail") << "::ffff:10.0.0.1" << false;
        QTest::addRow("brackets") << "[::1]" << false;
        QTest::addRow("name") << "localhost" << false;
        QTest::addRow("empty") << "" << false;
        // These are Arabic-Indic digits. QChar::isDigit is true for them, so a check built on it
        // alone would let them through.
        QTest::addRow("other digits") << QString::fromUtf8("١٩٢.1.1.1") << false;
    }
    void addresses()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(addinput::isIpAddressText(text), valid);
    }

    // An application id holds a process number and, after a further colon, an optional name. Only
    // the first colon after the number splits, so "loopback:app:7:a:b" gives 7 and "a:b". Process
    // 0 is accepted, while a sign, letters or no number at all are refused. Case matters in the
    // prefix.
    void loopbackIds_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("loopback");
        QTest::addColumn<bool>("system");
        QTest::addColumn<bool>("application");
        QTest::addColumn<qint64>("pid");
        QTest::addColumn<QString>("name");
        QTest::addRow("system") << "loopback:system" << true << true << false << qint64(-1) << "";
        QTest::addRow("system, other case") << "Loopback:system" << false << false << false << qint64(-1) << "";
        QTest::addRow("process and exe") << "loopback:app:1234:player.exe" << true << false << true << qint64(1234) << "player.exe";
        QTest::addRow("name only") << "loopback:app:0:tool.exe" << true << false << true << qint64(0) << "tool.exe";
        QTest::addRow("process only") << "loopback:app:55" << true << false << true << qint64(55) << "";
        QTest::addRow("colons in the name") << "loopback:app:7:a:b" << true << false << true << qint64(7) << "a:b";
        // The prefix alone makes this a loopback id, although its application part cannot be read.
        QTest::addRow("process x") << "loopback:app:x:tool" << true << false << false << qint64(-1) << "";
        QTest::addRow("process -5") << "loopback:app:-5:tool" << true << false << false << qint64(-1) << "";
        QTest::addRow("no process") << "loopback:app::tool" << true << false << false << qint64(-1) << "";
        QTest::addRow("device") << "alsa_input.pci" << false << false << false << qint64(-1) << "";
    }
    void loopbackIds()
    {
        QFETCH(QString, id);
        QFETCH(bool, loopback);
        QFETCH(bool, system);
        QFETCH(bool, application);
        QFETCH(qint64, pid);
        QFETCH(QString, name);
        QCOMPARE(isLoopbackAudioId(id), loopback);
        QCOMPARE(isSystemLoopbackId(id), system);
        // The outputs start with the values that the rows expect after a refusal, so a parser that
        // stored part of a bad id would be noticed.
        qint64 gotPid = -1;
        QString gotName;
        QCOMPARE(parseAppLoopbackId(id, &gotPid, &gotName), application);
        QCOMPARE(gotPid, pid);
        QCOMPARE(gotName, name);
        // The microphone test of the audio engine leaves other programs' sound out.
        InputItem audio;
        audio.type = InputKind::Audio;
        audio.deviceId = id;
        // An id without the exact prefix counts as a microphone, even "Loopback:system" with its
        // capital letter.
        QCOMPARE(audio.hasMicrophone(), !loopback);
    }
};

VASK_TEST_CLASS(SourceIdentityTest)
#include "tst_sourceidentity.moc"
