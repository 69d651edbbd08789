// The audio engine against a private PulseAudio daemon with a stereo and a four-channel null sink:
// what each device channel carries is recorded from the sink's monitor with parec and measured by sox.
#include "audio/audioengine.h"
#include "audio/audioworker.h"
#include "audiotestsignals.h"
#include "common/pulsefixture.h"
#include "common/testmain.h"

#include <QMediaDevices>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <atomic>

using namespace kelm;
using namespace kelm::audio;
using vasktest::PulseFixture;

namespace {

struct ChannelMeasure
{
    double rms = -1;  // the whole channel
    double at440 = -1; // through a 300 to 600 Hz band pass
    double at1k = -1;  // through a 750 to 1400 Hz band pass
};

// sox's RMS amplitude of one channel of a raw 48 kHz float recording, optionally band-limited.
double soxRms(const QString &file, int channels, int channel, const QString &band = QString())
{
    QStringList args{QStringLiteral("-t"), QStringLiteral("raw"), QStringLiteral("-r"), QStringLiteral("48000"),
                     QStringLiteral("-e"), QStringLiteral("floating-point"), QStringLiteral("-b"), QStringLiteral("32"),
                     QStringLiteral("-c"), QString::number(channels), file, QStringLiteral("-n"),
                     QStringLiteral("remix"), QString::number(channel + 1)};
    if (!band.isEmpty())
        args << QStringLiteral("sinc") << band;
    args << QStringLiteral("stat");
    QProcess sox;
    sox.start(QStringLiteral("sox"), args);
    sox.waitForFinished(10000);
    const QString text = QString::fromLocal8Bit(sox.readAllStandardError());
    const auto rms = QRegularExpression(QStringLiteral("RMS\\s+amplitude:\\s+([-0-9.e]+)")).match(text);
    return rms.hasMatch() ? rms.captured(1).toDouble() : -1.0;
}

ChannelMeasure measureChannel(const QString &file, int channels, int channel)
{
    return {soxRms(file, channels, channel), soxRms(file, channels, channel, QStringLiteral("300-600")),
            soxRms(file, channels, channel, QStringLiteral("750-1400"))};
}

// Silence, or the tone of `hz` (440 or 1000) and not the other one. A loaded machine's sound server
// may drop blocks, which lowers the level but moves no energy to the other tone.
QString checkChannel(const ChannelMeasure &m, double hz)
{
    if (hz == 0)
        return m.rms >= 0 && m.rms < 0.001 ? QString() : QStringLiteral("not silent: rms %1").arg(m.rms);
    const double own = hz == 440 ? m.at440 : m.at1k;
    const double other = hz == 440 ? m.at1k : m.at440;
    if (m.rms < 0.1 || m.rms > 0.37)
        return QStringLiteral("rms %1 for a 0.5 sine").arg(m.rms);
    // A clean tone keeps about 60 % of its level in its own band and leaks 3 % into the other's.
    if (own < 0.4 * m.rms || other > 0.25 * own)
        return QStringLiteral("not a %1 Hz tone: %2 in its band, %3 in the other's, rms %4")
            .arg(hz)
            .arg(own)
            .arg(other)
            .arg(m.rms);
    return QString();
}

OutputRouting routingOf(const QList<QPair<int, QPair<QString, QString>>> &entries)
{
    OutputRouting routing;
    for (const auto &e : entries)
        routing[size_t(e.first)] = {e.second.first, e.second.second};
    return routing;
}

// The index of our one playback stream on the daemon, -1 when there is none or more than one.
int sinkInputIndex(const PulseFixture &pulse)
{
    const QList<int> streams = pulse.playbackStreams();
    return streams.size() == 1 ? streams.first() : -1;
}

// Where sound went missing, for failure messages.
QString losses(const media::AudioEngine &engine)
{
    QStringList parts;
    for (const InputAudioStats &s : engine.mixer().statistics())
        parts << QStringLiteral("ring %1: %2 underrun, %3 dropped").arg(s.name).arg(s.underruns).arg(s.dropped);
    const media::AudioEngineStatus status = engine.outputStatus();
    for (const media::AudioOutputStatus &row : status.outputs)
        parts << QStringLiteral("device %1: %2 written, %3 dropped").arg(row.mixes).arg(row.framesWritten).arg(row.framesDropped);
    return parts.join(QStringLiteral("; "));
}

} // namespace

class AudioOutputTest : public QObject
{
    Q_OBJECT

    PulseFixture m_pulse;
    QStringList m_messages;

    // Runs an engine with a 440 Hz input on Master and a 1 kHz input on bus A, applies the routing,
    // lets `run` act while a feeder keeps both rings filled.
    template<typename Run>
    void withEngine(const QString &masterDevice, Run run)
    {
        m_messages.clear();
        media::AudioEngine engine;
        connect(&engine, &media::AudioEngine::outputMessage, this, [this](const QString &m) { m_messages << m; });
        const QUuid master = QUuid::createUuid();
        const QUuid busA = QUuid::createUuid();
        vasktest::SineFeeder toMaster(engine.mixer().addInputBuffered(master, QStringLiteral("A"), 4800, 48000, false),
                                      440.0, 0.5f);
        vasktest::SineFeeder toBusA(engine.mixer().addInputBuffered(busA, QStringLiteral("B"), 4800, 48000, false),
                                    1000.0, 0.5f);
        engine.mixer().setInputParams({{master, vasktest::sendTo(0)}, {busA, vasktest::sendTo(1)}}, MasterMixParams());
        engine.mixer().setBusParams(vasktest::openBuses(), MonitorMixParams());
        vasktest::FeederThread feeding({&toMaster, &toBusA});
        const auto wait = [](int ms) { QTest::qWait(ms); };
        engine.start(masterDevice);
        run(engine, wait);
    }

    // Records `ms` of the sink after a settling time and measures every channel.
    template<typename Wait>
    QList<ChannelMeasure> record(const QString &sink, int channels, Wait wait, int ms = 1200)
    {
        wait(400);
        const QString file = m_pulse.folder() + QStringLiteral("/%1.raw").arg(sink);
        auto parec = m_pulse.startRecording(sink, channels, file);
        if (!parec)
            return {};
        wait(ms);
        PulseFixture::stopRecording(*parec);
        QList<ChannelMeasure> out;
        for (int c = 0; c < channels; ++c)
            out << measureChannel(file, channels, c);
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        if (!m_pulse.start({{QStringLiteral("vask_stereo"), 2, {}}, {QStringLiteral("vask_quad"), 4, QStringLiteral("Quad_Out")}},
                           &why))
            QSKIP(qPrintable(QStringLiteral("no private PulseAudio daemon: %1").arg(why)));
        if (QStandardPaths::findExecutable(QStringLiteral("sox")).isEmpty())
            QSKIP("sox is not installed");
        QTRY_VERIFY_WITH_TIMEOUT(!media::findAudioOutputDevice(QStringLiteral("vask_quad")).isNull(), 5000);
    }

    void cleanupTestCase() { m_pulse.stop(); }

    void mixes_on_their_channels_data()
    {
        QTest::addColumn<QString>("masterChannels");
        QTest::addColumn<QString>("busChannels");
        QTest::addColumn<QList<double>>("hz"); // per channel of the four-channel sink, 0 for silence
        QTest::addColumn<QString>("rowMixes");
        QTest::addRow("master 1 + 2, bus A 3 + 4") << "1 + 2" << "3 + 4" << QList<double>{440, 440, 1000, 1000}
                                                   << "Master + Bus A";
        QTest::addRow("bus A 1 + 2, master 3 + 4") << "3+4" << "1+2" << QList<double>{1000, 1000, 440, 440}
                                                   << "Master + Bus A";
        QTest::addRow("master mono on 3, bus A none") << "3" << "" << QList<double>{0, 0, 440, 0} << "Master";
        QTest::addRow("both on 1 + 2: master keeps them") << "1 + 2" << "1 + 2" << QList<double>{440, 440, 0, 0}
                                                          << "Master";
        QTest::addRow("bus A alone on 3 + 4") << "" << "3 + 4" << QList<double>{0, 0, 1000, 1000} << "Bus A";
    }

    void mixes_on_their_channels()
    {
        QFETCH(QString, masterChannels);
        QFETCH(QString, busChannels);
        QFETCH(QList<double>, hz);
        QFETCH(QString, rowMixes);
        withEngine(QStringLiteral("vask_quad"), [&](media::AudioEngine &engine, auto wait) {
            QList<QPair<int, QPair<QString, QString>>> entries;
            if (!masterChannels.isEmpty())
                entries.append({0, {QStringLiteral("vask_quad"), masterChannels}});
            if (!busChannels.isEmpty())
                entries.append({1, {QStringLiteral("vask_quad"), busChannels}});
            engine.setOutputRouting(routingOf(entries));
            const QList<ChannelMeasure> channels = record(QStringLiteral("vask_quad"), 4, wait);
            QCOMPARE(channels.size(), 4);
            for (int c = 0; c < 4; ++c) {
                const QString fault = checkChannel(channels[c], hz[c]);
                QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("channel %1: %2; %3").arg(c + 1).arg(fault, losses(engine))));
            }
            const media::AudioEngineStatus status = engine.outputStatus();
            QVERIFY(status.running);
            QCOMPARE(status.outputs.size(), 1);
            QCOMPARE(status.outputs[0].mixes, rowMixes);
            QCOMPARE(status.outputs[0].device, QStringLiteral("Quad_Out"));
            QVERIFY2(status.outputs[0].format.endsWith(QLatin1String(" 4 ch")), qPrintable(status.outputs[0].format));
            QCOMPARE(status.masterDevice, masterChannels.isEmpty() ? QString() : QStringLiteral("Quad_Out"));
            QCOMPARE(status.masterFramesWritten > 48000, !masterChannels.isEmpty());
            QCOMPARE(status.mixingErrors, qint64(0));
            QVERIFY(m_messages.isEmpty());
        });
    }

    // The same device named once by its id and once by its description, in another letter case.
    void id_and_description_are_one_device()
    {
        withEngine(QStringLiteral("none"), [&](media::AudioEngine &engine, auto wait) {
            engine.setOutputRouting(routingOf({{0, {QStringLiteral("vask_quad"), QStringLiteral("1 + 2")}},
                                               {1, {QStringLiteral("quad_out"), QStringLiteral("3 + 4")}}}));
            const QList<ChannelMeasure> channels = record(QStringLiteral("vask_quad"), 4, wait);
            QCOMPARE(channels.size(), 4);
            QVERIFY2(checkChannel(channels[0], 440).isEmpty(), qPrintable(checkChannel(channels[0], 440)));
            QVERIFY2(checkChannel(channels[3], 1000).isEmpty(), qPrintable(checkChannel(channels[3], 1000)));
            const media::AudioEngineStatus status = engine.outputStatus();
            QCOMPARE(status.outputs.size(), 1);
            QCOMPARE(status.outputs[0].mixes, QStringLiteral("Master + Bus A"));
            QCOMPARE(sinkInputIndex(m_pulse) >= 0, true);
            QVERIFY(m_messages.isEmpty());
        });
    }

    void missing_device_is_reported()
    {
        withEngine(QStringLiteral("vask_stereo"), [&](media::AudioEngine &engine, auto wait) {
            engine.setOutputRouting(routingOf({{0, {QStringLiteral("Studio monitors"), QString()}},
                                               {1, {QStringLiteral("vask_stereo"), QString()}},
                                               {2, {QStringLiteral("Booth"), QStringLiteral("1 + 2")}}}));
            QTRY_COMPARE_WITH_TIMEOUT(m_messages.size(), 1, 3000);
            QCOMPARE(m_messages.first(), QStringLiteral("Audio output device not found: Studio monitors, Booth"));
            const QList<ChannelMeasure> channels = record(QStringLiteral("vask_stereo"), 2, wait, 800);
            QCOMPARE(channels.size(), 2);
            QVERIFY2(checkChannel(channels[0], 1000).isEmpty(), qPrintable(checkChannel(channels[0], 1000)));
            const media::AudioEngineStatus status = engine.outputStatus();
            QCOMPARE(status.outputs.size(), 1);
            QCOMPARE(status.outputs[0].mixes, QStringLiteral("Bus A"));
            QVERIFY(status.masterDevice.isEmpty());
        });
    }

    void master_device_none_opens_nothing()
    {
        withEngine(QStringLiteral("NONE"), [&](media::AudioEngine &engine, auto wait) {
            int blocks = 0;
            engine.addBusTap([&blocks](const float *, int, qint64) { ++blocks; }, 0);
            wait(300);
            QCOMPARE(engine.outputStatus().outputs.size(), 0);
            QCOMPARE(sinkInputIndex(m_pulse), -1);
            QTRY_VERIFY(blocks > 10);
        });
    }

    void disabled_outputs_open_nothing()
    {
        media::AudioEngine engine;
        engine.setOutputsDisabled(true);
        int blocks = 0;
        const int id = engine.addBusTap([&blocks](const float *, int, qint64) { ++blocks; }, 0);
        engine.start(QStringLiteral("vask_quad"));
        engine.setOutputRouting(routingOf({{0, {QStringLiteral("vask_quad"), QString()}}}));
        QTest::qWait(300);
        QCOMPARE(engine.outputStatus().outputs.size(), 0);
        QCOMPARE(sinkInputIndex(m_pulse), -1);
        QTRY_VERIFY(blocks > 10);
        engine.removeRouteTap(id);
    }

    // An audio thread slow to open its devices at start (here held up by the device warning) has
    // not fallen behind: the mixing starts from then on, without a mixing error.
    void slow_start_is_no_mixing_error()
    {
        QStringList messages; // before the engine: its thread may still touch them on a failure
        std::atomic<int> blocks{0};
        media::AudioEngine engine;
        connect(&engine, &media::AudioEngine::outputMessage, this, [&messages](const QString &m) {
            messages << m;
            QThread::msleep(1300);
        }, Qt::DirectConnection);
        const int id = engine.addBusTap([&blocks](const float *, int, qint64) { blocks.fetch_add(1); }, 0);
        engine.start(QStringLiteral("Studio monitors"));
        QTRY_VERIFY(blocks.load() > 10);
        engine.removeRouteTap(id);
        QCOMPARE(messages, QStringList{QStringLiteral("Audio output device not found: Studio monitors")});
        QCOMPARE(engine.outputStatus().mixingErrors, qint64(0));
    }

    // Moving mixes on a device keeps its stream; asking for more channels than it has reopens it
    // with its own channels and drops the maps beyond them.
    void routing_changes_reopen_only_when_needed()
    {
        withEngine(QStringLiteral("vask_quad"), [&](media::AudioEngine &engine, auto) {
            // Each step waits for the audio thread to show the routing, then asks the daemon: the
            // thread opens and reopens streams in its own time, slower on a loaded machine.
            const auto mixes = [&engine] { return engine.outputStatus().outputs.value(0).mixes; };
            engine.setOutputRouting(routingOf({{0, {QStringLiteral("vask_quad"), QStringLiteral("3 + 4")}}}));
            QTRY_VERIFY(sinkInputIndex(m_pulse) >= 0);
            const int first = sinkInputIndex(m_pulse);
            engine.setOutputRouting(routingOf({{0, {QStringLiteral("vask_quad"), QStringLiteral("1 + 2")}},
                                               {1, {QStringLiteral("vask_quad"), QStringLiteral("3 + 4")}}}));
            QTRY_COMPARE(mixes(), QStringLiteral("Master + Bus A"));
            QCOMPARE(sinkInputIndex(m_pulse), first);
            engine.setOutputRouting(routingOf({{0, {QStringLiteral("vask_quad"), QStringLiteral("1 + 2")}}}));
            QTRY_COMPARE(mixes(), QStringLiteral("Master"));
            QCOMPARE(sinkInputIndex(m_pulse), first);
            QVERIFY(m_messages.isEmpty());
            engine.setOutputRouting(routingOf({{0, {QStringLiteral("vask_quad"), QStringLiteral("1 + 2")}},
                                               {1, {QStringLiteral("vask_quad"), QStringLiteral("5 + 6")}}}));
            QTRY_COMPARE(m_messages.size(), 1);
            QCOMPARE(m_messages.first(), QStringLiteral("Audio output device does not have 6 channels: Quad_Out"));
            // The reopened stream: one again, and another than the first.
            const auto reopened = [&] {
                const int second = sinkInputIndex(m_pulse);
                return second >= 0 && second != first;
            };
            QTRY_VERIFY(reopened());
            const media::AudioOutputStatus row = engine.outputStatus().outputs.value(0);
            QCOMPARE(row.mixes, QStringLiteral("Master"));
            QCOMPARE(row.format, QStringLiteral("48000 Hz Float 4 ch"));
        });
    }

    // A device that cannot open the channels asked for opens with two and is not reopened at the next
    // routing change that asks for the same.
    void stereo_device_asked_for_four_channels()
    {
        if (media::findAudioOutputDevice(QStringLiteral("vask_stereo")).channelConfiguration()
            != QAudioFormat::ChannelConfigStereo)
            QSKIP("the sound server does not report the stereo sink's speaker layout");
        withEngine(QStringLiteral("none"), [&](media::AudioEngine &engine, auto wait) {
            const OutputRouting routing = routingOf({{0, {QStringLiteral("vask_stereo"), QStringLiteral("1 + 2")}},
                                                     {1, {QStringLiteral("vask_stereo"), QStringLiteral("3 + 4")}}});
            engine.setOutputRouting(routing);
            QTRY_COMPARE(m_messages.size(), 1);
            QCOMPARE(m_messages.first(), QStringLiteral("Audio output device does not have 4 channels: vask_stereo"));
            wait(200);
            const int first = sinkInputIndex(m_pulse);
            QVERIFY(first >= 0);
            QCOMPARE(engine.outputStatus().outputs.value(0).mixes, QStringLiteral("Master"));
            engine.setOutputRouting(routing);
            wait(300);
            QCOMPARE(sinkInputIndex(m_pulse), first);
            QCOMPARE(m_messages.size(), 1);
        });
    }
};

VASK_TEST_CLASS(AudioOutputTest)
#include "tst_audiooutputs.moc"
