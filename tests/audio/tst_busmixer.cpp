/*
 * Makes bus calls through a test rig and mixes an input under the settings they leave, so that the
 * calls are judged by the sound they give. Each test builds its own rig; the calls change the
 * state of its engine, and a mixer on that engine turns the state into peaks and meters. The two
 * routing tests leave the sound out and compare mix numbers from the outputs' route reader, where
 * 0 is the Master and 1 to 7 are buses A to G.
 */
#include "audio/audioroute.h"
#include "audio/busmixrig.h"
#include "common/audiobusrig.h"
#include "common/testmain.h"
#include "core/busnames.h"

#include <QTest>

using namespace kelm;

namespace {

using BusMixFixture = testing::AudioBusRig;

} // namespace

class BusMixerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void levels_data()
    {
        QTest::addColumn<QStringList>("calls"); // "Function|Value", all on the preview input
        QTest::addColumn<QList<float>>("peaks"); // Master, bus A, bus D
        QTest::addRow("the Master alone") << QStringList{} << QList<float>{0.5f, 0, 0};
        QTest::addRow("routed to A") << QStringList{"AudioBusOn|A"} << QList<float>{0.5f, 0.5f, 0};
        QTest::addRow("A and D, not the Master")
            << QStringList{"AudioBusOn|A", "AudioBusOn|D", "AudioBusOff|M"} << QList<float>{0, 0.5f, 0.5f};
        // A volume acts by its fourth power: 0.5^4 = 0.0625, and 0.0625 x 0.5 = 0.03125. The
        // Master keeps 0.5 because the volume of bus A acts on that bus's own mix.
        QTest::addRow("bus A at 50") << QStringList{"AudioBusOn|A", "SetBusAVolume|50"} << QList<float>{0.5f, 0.03125f, 0};
        QTest::addRow("bus A at 0") << QStringList{"AudioBusOn|A", "SetBusAVolume|0"} << QList<float>{0.5f, 0, 0};
        QTest::addRow("bus A muted") << QStringList{"AudioBusOn|A", "BusAAudioOff|"} << QList<float>{0.5f, 0, 0};
        // Both calls flip the mute, the second for the bus named in its value, where a small
        // letter serves as well.
        QTest::addRow("bus A muted and heard again")
            << QStringList{"AudioBusOn|A", "BusAAudio|", "BusXAudio|a"} << QList<float>{0.5f, 0.5f, 0};
        // 6 dB is a factor of 10^(6/20) = 1.99526, and half of that is 0.99763.
        QTest::addRow("bus A gain 6 dB") << QStringList{"AudioBusOn|A", "SetBusAGain|6"} << QList<float>{0.5f, 0.99763f, 0};
        // The input itself is off the Master here, so the 0.5 measured there has come by way of
        // bus D.
        QTest::addRow("bus D sent to the Master")
            << QStringList{"AudioBusOff|M", "AudioBusOn|D", "BusXSendToMasterOn|D"} << QList<float>{0.5f, 0, 0.5f};
        QTest::addRow("Master muted") << QStringList{"AudioBusOn|D", "BusXAudioOff|M"} << QList<float>{0, 0, 0.5f};
        // This turns down the input's send into the bus rather than the bus itself, on the same
        // fourth-power curve.
        QTest::addRow("send to D at 50") << QStringList{"AudioBusOn|D", "SetVolumeBusMixerD|50"} << QList<float>{0.5f, 0, 0.03125f};
        QTest::addRow("send to the Master at 50") << QStringList{"SetVolumeBusMixer|Master,50"} << QList<float>{0.03125f, 0, 0};
        QTest::addRow("refused bus B leaves the mix") << QStringList{"AudioBusOn|B"} << QList<float>{0.5f, 0, 0};
    }

    // What the functions write is what the mixer does with the sound.
    void levels()
    {
        QFETCH(QStringList, calls);
        QFETCH(QList<float>, peaks);
        BusMixFixture rig;
        // The result of a call is not checked, so the refused call in the last row shows by its
        // effect on the mix alone.
        for (const QString &c : calls)
            rig.call(c.section(QLatin1Char('|'), 0, 0), {}, c.section(QLatin1Char('|'), 1));
        vasktest::BusMixRig mixer(*rig.engine, rig.key(1));
        mixer.mix();
        // The mix numbers of the Master, bus A and bus D, in the order of the peaks column.
        const int mixes[] = {0, 1, 4};
        for (int n = 0; n < 3; ++n) {
            const float got = mixer.peak(mixes[n]);
            if (qAbs(got - peaks.at(n)) > 1e-4f)
                QFAIL(qPrintable(QStringLiteral("mix %1: %2, expected %3").arg(mixes[n]).arg(got).arg(peaks.at(n))));
        }
    }

    // A bus fade moves the bus's level at the ticks; the meters in the state follow it to silence.
    void fade_to_silence_on_the_meters()
    {
        BusMixFixture rig;
        QVERIFY(rig.call("AudioBusOn", {}, "A").ok);
        vasktest::BusMixRig mixer(*rig.engine, rig.key(1));
        mixer.mix();
        mixer.storeMeters();
        QVERIFY(rig.state().mixer.buses[0].meterF1 > 0.4f);
        QVERIFY(rig.call("SetBusAVolumeFade", {}, "0,1000").ok);
        // The mixer takes up the faded level at its next mix, so a tick has to be followed by a
        // mix before the peak is read.
        rig.tickAt(500);
        mixer.mix();
        const float halfway = mixer.peak(1);
        // The wide bounds show that the fade is under way without tying the test to its curve.
        QVERIFY2(halfway > 0.001f && halfway < 0.5f, qPrintable(QString::number(halfway)));
        rig.tickAt(1000);
        mixer.mix();
        QCOMPARE(mixer.peak(1), 0.0f);
        QCOMPARE(mixer.peak(0), 0.5f);
        // The bus is silent by now, but its meter falls gradually: these passes let it reach
        // exactly 0 before it is stored in the state.
        for (int pass = 0; pass < 500; ++pass)
            mixer.mix(1);
        mixer.storeMeters();
        QCOMPARE(rig.state().mixer.buses[0].meterF1, 0.0f);
        QVERIFY(rig.state().masterMeterF1 > 0.4f);
    }

    void routes_by_name_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QList<int>>("mixes");
        QTest::addRow("MAB in a 16-channel recording") << "Recording,Channels,mab" << 16 << QList<int>{0, 1, 2};
        // Two channels have room for one stereo mix, so the first letter, M, is the one taken; 16
        // channels hold all three.
        QTest::addRow("MAB in a stereo recording") << "Recording,Channels,MAB" << 2 << QList<int>{0};
        QTest::addRow("bus G") << "Recording,Channels,BusG" << 2 << QList<int>{7};
        QTest::addRow("DEFG") << "Recording,Channels,defg" << 16 << QList<int>{4, 5, 6, 7};
    }

    // The name a call stores is one the outputs' route reader takes as the mixes it names.
    void routes_by_name()
    {
        QFETCH(QString, value);
        QFETCH(int, channels);
        QFETCH(QList<int>, mixes);
        BusMixFixture rig;
        QVERIFY(rig.call("SetOutputAudioProperty", {}, value).ok);
        QCOMPARE(audio::parseAudioRoute(rig.engine->settings().outputs.recordingAudio, channels).buses, mixes);
    }

    // Every routing name a call can store reads as a route of its own letters, none as the fallback.
    void every_routing_name_is_a_route()
    {
        for (const QString &name : audioBusRoutingNames()) {
            // 16 channels hold eight stereo mixes, as many as the Master and seven buses need, so
            // no name loses letters for lack of room.
            const QList<int> buses = audio::parseAudioRoute(name, 16).buses;
            // BusG or Master stands for one mix; in the other names each letter is a mix, so DEFG
            // has four.
            const int letters = name.startsWith(QLatin1String("Bus")) || name == QLatin1String("Master") ? 1 : int(name.size());
            QVERIFY2(buses.size() == letters, qPrintable(name));
            // The fallback {0} also has one mix, so a single bus that was not recognised would
            // pass the size check above. Master is left out because {0} is its proper route.
            if (name != QLatin1String("Master"))
                QVERIFY2(buses != QList<int>{0}, qPrintable(name));
        }
    }
};

VASK_TEST_CLASS(BusMixerTest)
#include "tst_busmixer.moc"
