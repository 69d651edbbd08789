// Capture of other programs' sound against a private PulseAudio daemon with null sinks: a
// 440 Hz file played by paplay outside our process tree is found by a spectrum of what the
// capture delivers, as one application's sound and as system sound; a 1 kHz tone that our own
// audio engine plays on the same sink reaches the sink's monitor but never the system capture.
#include "common/pulsefixture.h"
#include "common/testmain.h"
#include "platform/loopbackfixture.h"

#include "audio/audioengine.h"
#include "audio/audiotestsignals.h"
#include "platform/loopbackcapture.h"
#include "platform/loopbacksession.h"
#include "platform/processlookup.h"
#include "platform/pulseapplications.h"

#include <QFile>
#include <QTest>

using namespace kelm::platform;
using vasktest::FrameCollector;
using vasktest::PulseFixture;
using vasktest::Spectrum;

namespace {

// The fixture, the player, our own engine and the monitor recording use this one sink, so a tone
// missing from a capture cannot be explained by its playing on another device.
const QString kSink = QStringLiteral("vask_loop");

// A second of capture after the first sound, enough for a spectrum of its end.
constexpr qint64 kEnoughFrames = 48000;

// collectFrames gets its waiting from here. qWait keeps handling events while the time passes,
// which a plain sleep would not do.
auto waitMs()
{
    return [](int ms) { QTest::qWait(ms); };
}

// Text for failed checks: the strongest frequency and the levels of the two test tones, enough to
// tell silence from the wrong tone.
QString describe(const Spectrum &s)
{
    return QStringLiteral("peak %1 Hz, 440 Hz at %2, 1 kHz at %3").arg(s.peakHz()).arg(s.amplitudeAt(440)).arg(s.amplitudeAt(1000));
}

// Takes the file as raw native floats and copies whole values; a cut last value is dropped, so 10
// bytes give 2 floats from the first 8 bytes. A file that cannot be opened gives an empty vector.
std::vector<float> readRaw(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    std::vector<float> out(size_t(bytes.size()) / sizeof(float));
    std::memcpy(out.data(), bytes.constData(), out.size() * sizeof(float));
    return out;
}

} // namespace

// The cases share one private daemon and one tone file, both made in initTestCase, and start their
// own player. The cases that need the daemon test m_skip first; wants_by_tree and backend need no
// sound and run without that test.
class LoopbackCaptureTest : public QObject
{
    Q_OBJECT

    PulseFixture m_pulse;
    QString m_skip; // why the cases cannot run here; a skip in initTestCase would end later classes too
    // Path of the tone file in the daemon's folder; stays empty when the setup is skipped.
    QString m_tone440;
    vasktest::DetachedPlayer m_player;

    // The player is detached so that it lies outside our process tree. As a plain child it would
    // be left out by kExcludeTree and by audioApplications, and the cases about other programs
    // would find nothing.
    bool startPlayer() { return m_player.startAndWait(QStringLiteral("paplay"), kSink, m_tone440, m_pulse); }

private Q_SLOTS:
    // Tools first, then the daemon, then the tone, which needs the daemon's folder. A missing tool
    // or daemon fills m_skip and returns without a failure; a tone that cannot be made is a
    // failure.
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("sox")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("paplay")).isEmpty()) {
            m_skip = QStringLiteral("sox or paplay is not installed");
            return;
        }
        QString why;
        if (!m_pulse.start({{kSink, 2, {}}}, &why)) {
            m_skip = QStringLiteral("no private PulseAudio daemon: %1").arg(why);
            return;
        }
        m_tone440 = vasktest::makeToneFile(m_pulse.folder(), 440);
        QVERIFY(!m_tone440.isEmpty());
    }

    // The player goes before the daemon it plays into. This also runs after a skipped setup, so
    // both stops have to accept something that never started.
    void cleanupTestCase()
    {
        m_player.stop();
        m_pulse.stop();
    }

    // Qt Test calls this after a failed or skipped case too. A player left running would add a
    // stream to the next case, and programs_with_sound_are_listed waits for exactly two.
    void cleanup() { m_player.stop(); }

    // Modes are given as plain numbers so that 7, which is neither of the two known ones, can be
    // tried: it has to decide like 0.
    void wants_by_tree_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("ownStream");
        QTest::addColumn<bool>("parentStream");
        QTest::addColumn<bool>("anonymous");
        QTest::addRow("application: its tree only") << 1 << true << false << false;
        QTest::addRow("system: all but the tree") << 0 << false << true << true;
        QTest::addRow("other modes are system") << 7 << false << true << true;
    }

    // Streams of our process (and so of the tree rooted at us), of our parent, and of a client
    // that named no process.
    void wants_by_tree()
    {
        QFETCH(int, mode);
        QFETCH(bool, ownStream);
        QFETCH(bool, parentStream);
        QFETCH(bool, anonymous);
        const quint32 own = currentProcessId();
        // Our parent is a real process outside the tree rooted at us, so mode 1 refuses its stream
        // and mode 0 takes it.
        const quint32 parent = ProcessTable::snapshot().parents.value(own);
        QCOMPARE(loopbackWants(mode, own, own), ownStream);
        QCOMPARE(loopbackWants(mode, parent, own), parentStream);
        // Process id 0 stands for a client that named no process. It cannot be placed in our tree,
        // so system capture takes it and application capture does not.
        QCOMPARE(loopbackWants(mode, 0, own), anonymous);
    }

    // Creating a capture connects to nothing that has to be running, so this case has no skip.
    void backend()
    {
        QVERIFY(processLoopbackSupported());
        QCOMPARE(loopbackBackendText(), QStringLiteral("PulseAudio process loopback"));
        QVERIFY(createLoopbackCapture() != nullptr);
    }

    void application_sound_is_captured()
    {
        if (!m_skip.isEmpty())
            QSKIP(qPrintable(m_skip));
        // The player must run before the capture starts, because its process id is the root of the
        // tree to include.
        QVERIFY(startPlayer());
        const std::unique_ptr<LoopbackCapture> capture = createLoopbackCapture();
        FrameCollector collected;
        QString error;
        QVERIFY2(capture->start(LoopbackCapture::kIncludeTree, m_player.pid(), collected.callback(), &error),
                 qPrintable(error));
        QVERIFY(error.isEmpty());
        QVERIFY2(vasktest::collectFrames(collected, kEnoughFrames, waitMs()), qPrintable(QString::number(collected.frames())));
        capture->stop();
        const Spectrum spectrum(collected.samples());
        // The peak can only fall on a spectrum bin, so it may miss 440 Hz by less than two bin
        // widths.
        QVERIFY2(qAbs(spectrum.peakHz() - 440) < 2 * Spectrum::binHz(), qPrintable(describe(spectrum)));
        // The peak gives a frequency but no strength; this floor rules out a faint trace of the
        // tone.
        QVERIFY2(spectrum.amplitudeAt(440) > 0.2, qPrintable(describe(spectrum)));
        // An empty status means there is nothing to report while the capture ran normally.
        QCOMPARE(capture->statusText(), QString());

        // Nothing arrives after stop, and a stopped capture stops again quietly.
        const qint64 after = collected.frames();
        // Leaves time for a late callback to show itself; without the wait the two counts would be
        // equal in any case.
        QTest::qWait(200);
        QCOMPARE(collected.frames(), after);
        capture->stop();
    }

    // The tone plays throughout while the capture follows a silent program, so an empty result
    // shows that the choice by tree works and not that the sink was quiet. Starting on a program
    // without any stream has to succeed.
    void other_application_is_not_captured()
    {
        if (!m_skip.isEmpty())
            QSKIP(qPrintable(m_skip));
        QVERIFY(startPlayer());
        QProcess idle;
        idle.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        QVERIFY(idle.waitForStarted());
        const std::unique_ptr<LoopbackCapture> capture = createLoopbackCapture();
        FrameCollector collected;
        QString error;
        QVERIFY2(capture->start(LoopbackCapture::kIncludeTree, idle.processId(), collected.callback(), &error),
                 qPrintable(error));
        // A fixed wait, since there is no event to wait for when nothing should arrive.
        QTest::qWait(800);
        capture->stop();
        idle.kill();
        idle.waitForFinished();
        // No frames at all are expected, not frames filled with silence.
        QCOMPARE(collected.frames(), qint64(0));
    }

    // The player's 440 Hz arrives; our own engine's 1 kHz on the same sink does not, though the
    // sink's monitor carries both.
    void system_sound_leaves_our_own_out()
    {
        if (!m_skip.isEmpty())
            QSKIP(qPrintable(m_skip));
        // Declared before the feeder and its thread, so those are destroyed first and nothing
        // feeds the mixer while the engine goes away.
        kelm::media::AudioEngine engine;
        const QUuid input = QUuid::createUuid();
        vasktest::SineFeeder tone(engine.mixer().addInputBuffered(input, QStringLiteral("tone"), 4800, 48000, false),
                                  1000.0, 0.5f);
        engine.mixer().setInputParams({{input, vasktest::sendTo(0)}}, kelm::audio::MasterMixParams());
        vasktest::FeederThread feeding({&tone});
        // Our own tone is already playing when the capture starts, so the capture has to leave out
        // a stream that exists beforehand.
        engine.start(kSink);
        QVERIFY(startPlayer());

        const std::unique_ptr<LoopbackCapture> capture = createLoopbackCapture();
        FrameCollector collected;
        QString error;
        QVERIFY2(capture->start(LoopbackCapture::kExcludeTree, currentProcessId(), collected.callback(), &error),
                 qPrintable(error));
        const QString monitorFile = m_pulse.folder() + QStringLiteral("/monitor.raw");
        // The control: a recording of everything the sink plays, running beside the capture.
        auto parec = m_pulse.startRecording(kSink, 2, monitorFile);
        QVERIFY(parec);
        QVERIFY(vasktest::collectFrames(collected, kEnoughFrames, waitMs()));
        // The recording began after the capture, so it gets a little longer to gather enough
        // sound.
        QTest::qWait(300);
        // Ended before its file is read below.
        PulseFixture::stopRecording(*parec);
        capture->stop();

        const Spectrum monitor(readRaw(monitorFile));
        // Both tones must be strong here. If the engine had been silent, the missing 1 kHz in the
        // capture would prove nothing.
        QVERIFY2(monitor.amplitudeAt(1000) > 0.2 && monitor.amplitudeAt(440) > 0.2, qPrintable(describe(monitor)));
        const Spectrum captured(collected.samples());
        QVERIFY2(qAbs(captured.peakHz() - 440) < 2 * Spectrum::binHz(), qPrintable(describe(captured)));
        QVERIFY2(captured.amplitudeAt(440) > 0.2, qPrintable(describe(captured)));
        // The limit is 200 times below the 0.2 asked of the wanted tone, about 46 dB, so even a
        // weak leak of our own sound fails.
        QVERIFY2(captured.amplitudeAt(1000) < 0.001, qPrintable(describe(captured)));
    }

    // A second start ends the first capture: its callback hears nothing once start returned.
    void restart_stops_the_first_capture()
    {
        if (!m_skip.isEmpty())
            QSKIP(qPrintable(m_skip));
        QVERIFY(startPlayer());
        const std::unique_ptr<LoopbackCapture> capture = createLoopbackCapture();
        FrameCollector first, second;
        QString error;
        QVERIFY(capture->start(LoopbackCapture::kIncludeTree, m_player.pid(), first.callback(), &error));
        // The first callback must have been heard before the restart; a count that stayed at zero
        // would pass the comparison below without meaning.
        QVERIFY(vasktest::collectFrames(first, 4800, waitMs()));
        // The same object changes both mode and process here, with no stop in between.
        QVERIFY(capture->start(LoopbackCapture::kExcludeTree, currentProcessId(), second.callback(), &error));
        // Read after start returned, the moment from which the first callback must be silent.
        // Waiting for the second collector then gives a stray call time to appear.
        const qint64 firstFrames = first.frames();
        QVERIFY(vasktest::collectFrames(second, 4800, waitMs()));
        QCOMPARE(first.frames(), firstFrames);
        capture->stop();
    }

    void programs_with_sound_are_listed()
    {
        if (!m_skip.isEmpty())
            QSKIP(qPrintable(m_skip));
        QVERIFY(startPlayer());
        // A program we start ourselves is never offered, though it plays too.
        QProcess ownPlayer;
        ownPlayer.start(QStringLiteral("paplay"), {QStringLiteral("-d"), kSink, m_tone440});
        QVERIFY(ownPlayer.waitForStarted());
        // Both streams must exist before the list is taken, otherwise our own player could be
        // absent merely because it had not begun.
        QTRY_COMPARE_WITH_TIMEOUT(m_pulse.playbackStreams().size(), 2, 5000);
        // Taken while both still play; the checks follow after our own player is gone.
        const QList<AudioApplication> apps = audioApplications();
        ownPlayer.kill();
        ownPlayer.waitForFinished();
        QCOMPARE(apps.size(), 1);
        QCOMPARE(apps[0].processId, quint32(m_player.pid()));
        QCOMPARE(apps[0].name, QStringLiteral("pacat")); // paplay is a link to pacat
        QVERIFY2(!apps[0].label().isEmpty(), qPrintable(apps[0].label()));
    }

    void lost_server_is_reported()
    {
        if (!m_skip.isEmpty())
            QSKIP(qPrintable(m_skip));
        // A second daemon, so that killing it leaves the shared one running for the other cases.
        PulseFixture other;
        QString why;
        QVERIFY2(other.start({{QStringLiteral("vask_other"), 2, {}}}, &why), qPrintable(why));
        const std::unique_ptr<LoopbackCapture> capture = createLoopbackCapture();
        QString error;
        // No callback is given: the capture must run without one, as only its status matters here.
        QVERIFY2(capture->start(LoopbackCapture::kExcludeTree, currentProcessId(), nullptr, &error), qPrintable(error));
        other.stop(); // also points the environment back at the first daemon
        // The loss is noticed some time after the daemon ends, hence the wait. Only the start of
        // the text is compared because a reason follows in the brackets.
        QTRY_VERIFY_WITH_TIMEOUT(capture->statusText().startsWith(QStringLiteral("오디오 서버 연결이 끊어졌습니다 (")), 5000);
        capture->stop();
        // stop clears the message, so an old loss does not stay on a capture that was ended on
        // purpose.
        QCOMPARE(capture->statusText(), QString());
    }

    void no_server_is_an_error()
    {
        if (!m_skip.isEmpty())
            QSKIP(qPrintable(m_skip));
        // The environment belongs to the whole process, and the later start in this case needs the
        // working address again.
        const QByteArray saved = qgetenv("PULSE_SERVER");
        qputenv("PULSE_SERVER", "unix:/nonexistent/vask-no-server");
        const std::unique_ptr<LoopbackCapture> capture = createLoopbackCapture();
        int calls = 0;
        QString error;
        const bool started = capture->start(LoopbackCapture::kExcludeTree, currentProcessId(),
                                            [&calls](const float *, int) { ++calls; }, &error);
        // Put back before the checks, since a failed check leaves the function at once and would
        // pass the dead address on to the next case.
        qputenv("PULSE_SERVER", saved);
        QVERIFY(!started);
        QVERIFY2(error.startsWith(QStringLiteral("프로세스 루프백을 시작할 수 없습니다 (")), qPrintable(error));
        // The beginning and end of the message are fixed; the reason between them is left open.
        QVERIFY2(error.endsWith(QStringLiteral(", PulseAudio 또는 PipeWire 필요)")), qPrintable(error));
        QCOMPARE(calls, 0);
        // The object starts again normally once the server is there.
        QVERIFY2(capture->start(LoopbackCapture::kExcludeTree, currentProcessId(), nullptr, &error), qPrintable(error));
        capture->stop();
    }
};

VASK_TEST_CLASS(LoopbackCaptureTest)

#include "tst_loopbackcapture.moc"
