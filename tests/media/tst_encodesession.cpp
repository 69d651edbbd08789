/*
 * Runs real encode sessions against a live production and checks their signals, counters and
 * written files. Each test builds a LiveProduction and hands its render engine, audio engine and
 * output frames to an EncodeSession, whose settings can be read as soon as start returns. The
 * result of the open arrives later through the event loop, so tests that need a running writer
 * wait for opened first. After that, stop(true) reports finished later, once the file is complete,
 * while stop(false) reports it within the call.
 */
#include "common/testmain.h"
#include "media/outputs/encodesession.h"
#include "media/outputs/libavoutput.h"
#include "mediafixture.h"
#include "streamfixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;
using namespace kelm::media;

namespace {

// Sets no audio fields: the session works out sound from its route, so the tests read
// session.settings() instead of this config. The software encoder keeps the result independent of
// the machine's graphics hardware.
EncodeConfig fileConfig(const QString &target)
{
    EncodeConfig c;
    c.target = target;
    c.sourceSize = c.outputSize = QSize(320, 180);
    c.frameRateNum = 30;
    c.frameRateDen = 1;
    c.videoBitrateKbps = 800;
    c.hardwareEncoder = false;
    return c;
}

} // namespace

class EncodeSessionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        // A skip in initTestCase skips the whole class, so no later test has to check for the
        // libraries itself.
        if (!mediatest::libavReady(&why))
            QSKIP(qPrintable(why));
    }

    void finishWritesAPlayableFileAfterTheTrailer()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("program.mp4");
        streamtest::LiveProduction live;
        EncodeSession session(live.renderEngine, live.audioEngine, live.outputFrames);
        QSignalSpy opened(&session, &EncodeSession::opened);
        QSignalSpy finished(&session, &EncodeSession::finished);
        QCOMPARE(session.elapsedMs(), qint64(0));
        session.start(fileConfig(file));
        QVERIFY(opened.wait(30000));
        QCOMPARE(opened.first().at(0).toBool(), true);
        QVERIFY(session.settings().audioEnabled);
        QCOMPARE(session.settings().audioChannels, 2); // Master
        // At 30 frames per second, 30 packets are about one second of video; the long timeout only
        // allows for a loaded machine.
        QTRY_VERIFY_WITH_TIMEOUT(session.writer().stats().videoPackets >= 30, 20000);
        QVERIFY(session.elapsedMs() > 0);
        session.stop(true);
        QCOMPARE(finished.count(), 0); // only once the trailer is written
        QVERIFY(finished.wait(30000));
        QCOMPARE(finished.first().at(0).toBool(), true);
        // Stopping a finished session again must not emit a second finished. The short wait lets a
        // queued signal arrive before the count is checked.
        session.stop(true);
        QTest::qWait(50);
        QCOMPARE(finished.count(), 1);
        // Counted from the file itself, so the packets awaited above must have survived up to the
        // trailer.
        QVERIFY(mediatest::probeField(file, "v", "nb_read_frames", true).toInt() >= 30);
        QVERIFY(mediatest::probeField(file, "a", "nb_read_frames", true).toInt() > 10);
    }

    void stopWithoutFinishEndsAtOnce()
    {
        QTemporaryDir dir;
        streamtest::LiveProduction live;
        EncodeSession session(live.renderEngine, live.audioEngine, live.outputFrames);
        QSignalSpy opened(&session, &EncodeSession::opened);
        QSignalSpy finished(&session, &EncodeSession::finished);
        session.start(fileConfig(dir.filePath("a.mp4")));
        QVERIFY(opened.wait(30000));
        QTRY_VERIFY_WITH_TIMEOUT(session.writer().stats().framesOffered > 5, 20000);
        session.stop(false);
        QCOMPARE(finished.count(), 1); // synchronously
        QCOMPARE(finished.first().at(0).toBool(), true);
        // Taken after the stop, so one more frame offered during the 200 ms wait would show a sink
        // still attached.
        const qint64 offered = session.writer().stats().framesOffered;
        QTest::qWait(200);
        QCOMPARE(session.writer().stats().framesOffered, offered); // the sink is gone
    }

    void stopBeforeTheOpenReportsAndIgnoresTheOpen()
    {
        QTemporaryDir dir;
        streamtest::LiveProduction live;
        EncodeSession session(live.renderEngine, live.audioEngine, live.outputFrames);
        QSignalSpy opened(&session, &EncodeSession::opened);
        QSignalSpy finished(&session, &EncodeSession::finished);
        session.start(fileConfig(dir.filePath("b.mp4")));
        // The event loop has not run since start, so the open cannot have been reported yet. In
        // this state even stop(true) reports finished at once, as there is no trailer to wait for.
        session.stop(true);
        QCOMPARE(finished.count(), 1);
        // Gives the abandoned open time to complete; its result must neither emit opened nor mark
        // the session as opened.
        QTest::qWait(300);
        QCOMPARE(opened.count(), 0);
        QVERIFY(!session.isOpened());
    }

    void emptyRouteWritesNoSound()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("silent.mp4");
        streamtest::LiveProduction live;
        EncodeSession session(live.renderEngine, live.audioEngine, live.outputFrames);
        // The route has to be set before start, which derives the audio settings from it.
        session.setAudioRoute(audio::parseAudioRoute(QStringLiteral("None"), 8));
        QSignalSpy opened(&session, &EncodeSession::opened);
        QSignalSpy finished(&session, &EncodeSession::finished);
        session.start(fileConfig(file));
        QVERIFY(!session.settings().audioEnabled);
        QVERIFY(opened.wait(30000));
        QTRY_VERIFY_WITH_TIMEOUT(session.writer().stats().videoPackets >= 10, 20000);
        session.stop(true);
        QVERIFY(finished.wait(30000));
        QVERIFY(mediatest::probeField(file, "v", "codec_name") == QLatin1String("h264"));
        // With no audio stream in the file the probe has nothing to print, hence the empty string.
        QCOMPARE(mediatest::probeField(file, "a", "codec_name"), QString());
    }

    void busRouteSetsTheChannels()
    {
        QTemporaryDir dir;
        streamtest::LiveProduction live;
        EncodeSession session(live.renderEngine, live.audioEngine, live.outputFrames);
        session.setAudioRoute(audio::parseAudioRoute(QStringLiteral("MAB"), 8));
        session.start(fileConfig(dir.filePath("c.mp4")));
        // Three buses of two channels each make 6.
        QCOMPARE(session.settings().audioChannels, 6);
        session.stop(false);
    }

    void openFailureIsReported()
    {
        streamtest::LiveProduction live;
        EncodeSession session(live.renderEngine, live.audioEngine, live.outputFrames);
        QSignalSpy opened(&session, &EncodeSession::opened);
        QSignalSpy failed(&session, &EncodeSession::failed);
        session.start(fileConfig(QStringLiteral("/nonexistent-folder-vask/x.mp4")));
        // A target that cannot be opened is reported as opened(false, text); failed stays silent.
        QVERIFY(opened.wait(30000));
        QCOMPARE(opened.first().at(0).toBool(), false);
        QVERIFY(!opened.first().at(1).toString().isEmpty());
        QCOMPARE(failed.count(), 0);
    }

    // The sink and the tap go before the session does, even while frames and sound flow.
    void deletingALiveSessionIsSafe()
    {
        QTemporaryDir dir;
        streamtest::LiveProduction live;
        for (int i = 0; i < 3; ++i) {
            auto session = std::make_unique<EncodeSession>(live.renderEngine, live.audioEngine, live.outputFrames);
            QSignalSpy opened(session.get(), &EncodeSession::opened);
            session->start(fileConfig(dir.filePath(QStringLiteral("d%1.mp4").arg(i))));
            QVERIFY(opened.wait(30000));
            // Waits 0, 100 and 200 ms, so the deletion comes right after the open as well as in
            // the middle of the flow.
            QTest::qWait(100 * i);
            // No stop comes first: the destructor alone has to detach the session from the
            // engines.
            session.reset();
        }
        QTest::qWait(100); // ticks after the deletions reach no sink of theirs
    }
};

VASK_TEST_CLASS(EncodeSessionTest)

#include "tst_encodesession.moc"
