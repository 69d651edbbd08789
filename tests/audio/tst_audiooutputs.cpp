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

using namespace kelm;
using namespace kelm::audio;
using vasktest::PulseFixture;

namespace {

struct ChannelMeasure
{
    double rms = 0;
    double hz = 0;
};

// sox's RMS amplitude and rough frequency of one channel of a raw 48 kHz float recording.
ChannelMeasure measureChannel(const QString &file, int channels, int channel)
{
    QProcess sox;
    sox.start(QStringLiteral("sox"), {QStringLiteral("-t"), QStringLiteral("raw"), QStringLiteral("-r"),
                                      QStringLiteral("48000"), QStringLiteral("-e"), QStringLiteral("floating-point"),
                                      QStringLiteral("-b"), QStringLiteral("32"), QStringLiteral("-c"),
                                      QString::number(channels), file, QStringLiteral("-n"), QStringLiteral("remix"),
                                      QString::number(channel + 1), QStringLiteral("stat")});
    sox.waitForFinished(10000);
    const QString text = QString::fromLocal8Bit(sox.readAllStandardError());
    ChannelMeasure m;
    const auto rms = QRegularExpression(QStringLiteral("RMS\\s+amplitude:\\s+([-0-9.]+)")).match(text);
    const auto hz = QRegularExpression(QStringLiteral("Rough\\s+frequency:\\s+([-0-9.]+)")).match(text);
    m.rms = rms.hasMatch() ? rms.captured(1).toDouble() : -1.0;
    m.hz = hz.hasMatch() ? hz.captured(1).toDouble() : -1.0;
    return m;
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
        if (!m_pulse.start({{QStringLiteral("vask_stereo"), 2}, {QStringLiteral("vask_quad"), 4}}, &why))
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
                const ChannelMeasure m = channels[c];
                if (hz[c] == 0) {
                    QVERIFY2(m.rms >= 0 && m.rms < 0.001, qPrintable(QStringLiteral("channel %1 rms %2").arg(c + 1).arg(m.rms)));
                } else {
                    // A 0.5 sine: RMS 0.354; a few blocks a loaded machine's sound server dropped
                    // are allowed for (they also blur sox's frequency estimate a little).
                    QVERIFY2(m.rms > 0.28 && m.rms < 0.37, qPrintable(QStringLiteral("channel %1 rms %2; %3")
                                                                          .arg(c + 1).arg(m.rms).arg(losses(engine))));
                    QVERIFY2(std::abs(m.hz - hz[c]) < hz[c] * 0.1,
                             qPrintable(QStringLiteral("channel %1 at %2 Hz; %3").arg(c + 1).arg(m.hz).arg(losses(engine))));
                }
            }
            const media::AudioEngineStatus status = engine.outputStatus();
            QVERIFY(status.running);
            QCOMPARE(status.outputs.size(), 1);
            QCOMPARE(status.outputs[0].mixes, rowMixes);
            QCOMPARE(status.outputs[0].device, QStringLiteral("vask_quad"));
            QVERIFY2(status.outputs[0].format.endsWith(QLatin1String(" 4 ch")), qPrintable(status.outputs[0].format));
            QCOMPARE(status.masterDevice, masterChannels.isEmpty() ? QString() : QStringLiteral("vask_quad"));
            QCOMPARE(status.masterFramesWritten > 48000, !masterChannels.isEmpty());
            QCOMPARE(status.mixingErrors, qint64(0));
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
            QVERIFY2(std::abs(channels[0].hz - 1000) < 30, qPrintable(QString::number(channels[0].hz)));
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

    // Moving mixes on a device keeps its stream; asking for more channels than it has reopens it
    // with its own channels and drops the maps beyond them.
    void routing_changes_reopen_only_when_needed()
    {
        withEngine(QStringLiteral("vask_quad"), [&](media::AudioEngine &engine, auto wait) {
            engine.setOutputRouting(routingOf({{0, {QStringLiteral("vask_quad"), QStringLiteral("3 + 4")}}}));
            wait(300);
            const int first = sinkInputIndex(m_pulse);
            QVERIFY(first >= 0);
            engine.setOutputRouting(routingOf({{0, {QStringLiteral("vask_quad"), QStringLiteral("1 + 2")}},
                                               {1, {QStringLiteral("vask_quad"), QStringLiteral("3 + 4")}}}));
            wait(300);
            QCOMPARE(sinkInputIndex(m_pulse), first);
            QCOMPARE(engine.outputStatus().outputs.value(0).mixes, QStringLiteral("Master + Bus A"));
            engine.setOutputRouting(routingOf({{0, {QStringLiteral("vask_quad"), QStringLiteral("1 + 2")}}}));
            wait(300);
            QCOMPARE(sinkInputIndex(m_pulse), first);
            QVERIFY(m_messages.isEmpty());
            engine.setOutputRouting(routingOf({{0, {QStringLiteral("vask_quad"), QStringLiteral("1 + 2")}},
                                               {1, {QStringLiteral("vask_quad"), QStringLiteral("5 + 6")}}}));
            QTRY_COMPARE(m_messages.size(), 1);
            QCOMPARE(m_messages.first(), QStringLiteral("Audio output device does not have 6 channels: vask_quad"));
            wait(300);
            const int second = sinkInputIndex(m_pulse);
            QVERIFY(second >= 0);
            QVERIFY(second != first);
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
