// Audio device inputs against a private PulseAudio daemon: a source made from the monitor of an
// eight-channel null sink that plays 300, 500, 700, 900 Hz ... on its channels 1, 2, 3, 4 ... is the
// device, and each channel pick must bring its own tones into the input's ring. Qt Multimedia keeps its first
// sound server for the life of the process, so these run in a fresh copy of the program that
// starts its daemon before anything else.
#include "common/pulsefixture.h"
#include "common/testmain.h"
#include "platform/loopbackfixture.h"
#include "sourcefixture.h"

#include "audio/audioring.h"
#include "core/inputitem.h"
#include "media/devicelookup.h"
#include "media/sourcekinds.h"
#include "sources/mediasource.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

using mediatest::MediaRig;
using vasktest::PulseFixture;
using vasktest::Spectrum;

namespace {

const QString kSink = QStringLiteral("vask_quad4");
const QString kDevice = QStringLiteral("vask_quad4_in");
const char kFreshVariable[] = "VASK_MEDIA_AUDIO_DEVICE_PROCESS";
constexpr double kTones[] = {300, 500, 700, 900, 1100, 1300, 1500, 1700};
constexpr int kChannels = 8;

// Empty when the left and right channels of the ring carry these tones.
QString pickFault(kelm::audio::AudioRing &ring, double leftHz, double rightHz)
{
    const std::vector<float> sound = vasktest::drainRing(ring, 1200);
    const double want[] = {leftHz, rightHz};
    for (int side = 0; side < 2; ++side) {
        const Spectrum s(sound, 2, side);
        if (!s.valid())
            return QStringLiteral("too little sound");
        // The tones lie 200 Hz apart; a block lost on a busy machine smears the peak by a few bins.
        if (qAbs(s.peakHz() - want[side]) > 4 * Spectrum::binHz() || s.amplitudeAt(want[side]) < 0.1)
            return QStringLiteral("side %1: peak %2 Hz, %3 Hz at %4").arg(side).arg(s.peakHz()).arg(want[side]).arg(
                s.amplitudeAt(want[side]));
    }
    return QString();
}

} // namespace

// Starts the fresh process and reports what failed in it.
class AudioDeviceInputsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void in_a_fresh_process()
    {
        if (!qEnvironmentVariableIsEmpty(kFreshVariable))
            QSKIP("this is the fresh process");
        QProcess fresh;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kFreshVariable), QStringLiteral("1"));
        fresh.setProcessEnvironment(environment);
        fresh.setProcessChannelMode(QProcess::MergedChannels);
        fresh.start(QCoreApplication::applicationFilePath(), {QStringLiteral("AudioDeviceSourceTest")});
        QVERIFY(fresh.waitForFinished(240000));
        const QByteArray output = fresh.readAll();
        if (output.contains("SKIP") && !output.contains("FAIL"))
            QSKIP(output.constData());
        QVERIFY2(fresh.exitStatus() == QProcess::NormalExit && fresh.exitCode() == 0, output.constData());
    }
};

class AudioDeviceSourceTest : public QObject
{
    Q_OBJECT

    PulseFixture m_pulse;
    QString m_skip; // why the cases cannot run here; a skip in initTestCase would end later classes too
    std::unique_ptr<QProcess> m_player;

    struct Input
    {
        QUuid key;
        std::unique_ptr<kelm::media::MediaSource> source;
    };

    Input addDevice(MediaRig &rig, const QString &device, const kelm::audio::ChannelSpec &pick)
    {
        Input in;
        in.key = rig.add(QStringLiteral("Mic"), kelm::InputKind::Audio);
        rig.item(in.key).deviceId = device;
        rig.item(in.key).deviceChannels = pick;
        const kelm::media::SourceSetup setup{rig.context()};
        in.source.reset(kelm::media::deviceSourceKinds().value(kelm::InputKind::Audio)(rig.item(in.key), setup, nullptr));
        return in;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty(kFreshVariable)) {
            m_skip = QStringLiteral("runs in a process of its own");
            return;
        }
        if (QStandardPaths::findExecutable(QStringLiteral("sox")).isEmpty()) {
            m_skip = QStringLiteral("sox is not installed");
            return;
        }
        QString why;
        if (!m_pulse.start({{kSink, kChannels, {}}}, &why)) {
            m_skip = QStringLiteral("no private PulseAudio daemon: %1").arg(why);
            return;
        }
        const QString file = m_pulse.folder() + QStringLiteral("/tones.raw");
        QStringList synth{QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("48000"), QStringLiteral("-c"),
                          QString::number(kChannels), QStringLiteral("-b"), QStringLiteral("16"),
                          QStringLiteral("-e"), QStringLiteral("signed-integer"), QStringLiteral("-t"), QStringLiteral("raw"), file,
                          QStringLiteral("synth"), QStringLiteral("120")};
        for (double hz : kTones)
            synth << QStringLiteral("sine") << QString::number(hz);
        synth << QStringLiteral("vol") << QStringLiteral("0.5");
        QVERIFY(QProcess::execute(QStringLiteral("sox"), synth) == 0);
        m_player = std::make_unique<QProcess>();
        // Raw, with the sink's own channel map, so that file channel n is sink channel n.
        m_player->setStandardInputFile(file);
        m_player->start(QStringLiteral("pacat"),
                        {QStringLiteral("--playback"), QStringLiteral("-d"), kSink, QStringLiteral("--rate=48000"),
                         QStringLiteral("--format=s16le"), QStringLiteral("--channels=%1").arg(kChannels),
                         QStringLiteral("--channel-map=%1").arg(PulseFixture::channelMap(kChannels)),
                         QStringLiteral("--raw")});
        QVERIFY(m_player->waitForStarted());
        // Monitors are not capture devices to Qt: a source made from the monitor is.
        QStringList aux;
        for (int c = 0; c < kChannels; ++c)
            aux << QStringLiteral("aux%1").arg(c);
        QVERIFY(m_pulse.pactl({QStringLiteral("load-module"), QStringLiteral("module-remap-source"),
                               QStringLiteral("source_name=%1").arg(kDevice), QStringLiteral("master=%1.monitor").arg(kSink),
                               QStringLiteral("channels=%1").arg(kChannels),
                               QStringLiteral("master_channel_map=%1").arg(PulseFixture::channelMap(kChannels)),
                               QStringLiteral("channel_map=%1").arg(aux.join(QLatin1Char(','))),
                               QStringLiteral("remix=no")}));
        QTRY_VERIFY_WITH_TIMEOUT(!kelm::media::findAudioInput(kDevice).isNull(), 5000);
    }

    void cleanupTestCase()
    {
        if (m_player) {
            m_player->kill();
            m_player->waitForFinished();
        }
        m_pulse.stop();
    }

    void picks_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<bool>("mono");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("right");
        QTest::addRow("1+2") << 0 << false << 300.0 << 500.0;
        QTest::addRow("3+4") << 2 << false << 700.0 << 900.0;
        QTest::addRow("mono 2") << 1 << true << 500.0 << 500.0;
    }

    void picks()
    {
        if (!m_skip.isEmpty())
            QSKIP(qPrintable(m_skip));
        QFETCH(int, first);
        QFETCH(bool, mono);
        QFETCH(double, left);
        QFETCH(double, right);
        MediaRig rig;
        const Input in = addDevice(rig, kDevice, {first, mono});
        QCOMPARE(rig.item(in.key).statusText, QString());
        QVERIFY(in.source->ring());
        const QString fault = pickFault(*in.source->ring(), left, right);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Two inputs on one device, each with its own pick; a pick changed on the input follows,
    // one beyond the device warns until it is fine again.
    void picks_follow_the_input()
    {
        if (!m_skip.isEmpty())
            QSKIP(qPrintable(m_skip));
        MediaRig rig;
        Input a = addDevice(rig, kDevice, {0, false});
        const Input b = addDevice(rig, kDevice, {2, false});
        QString fault = pickFault(*b.source->ring(), 700, 900);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

        rig.item(a.key).deviceChannels = {3, true};
        a.source->applyItem(rig.item(a.key));
        fault = pickFault(*a.source->ring(), 900, 900);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

        rig.item(a.key).deviceChannels = {8, false};
        a.source->applyItem(rig.item(a.key));
        QVERIFY2(rig.item(a.key).statusText.startsWith(QStringLiteral("이 장치에는 채널 9+10이(가) 없습니다 (8채널 장치)")),
                 qPrintable(rig.item(a.key).statusText));
        rig.item(a.key).deviceChannels = {0, false};
        a.source->applyItem(rig.item(a.key));
        QCOMPARE(rig.item(a.key).statusText, QString());
        fault = pickFault(*a.source->ring(), 300, 500);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void missing_device_is_reported()
    {
        if (!m_skip.isEmpty())
            QSKIP(qPrintable(m_skip));
        MediaRig rig;
        const Input in = addDevice(rig, QStringLiteral("No Such Microphone"), {});
        QCOMPARE(rig.item(in.key).statusText, QStringLiteral("오디오 장치를 찾을 수 없습니다"));
    }
};

VASK_TEST_CLASS(AudioDeviceInputsTest)
VASK_TEST_CLASS(AudioDeviceSourceTest)

#include "tst_audiodevicesource.moc"
