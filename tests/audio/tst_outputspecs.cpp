// What the output side decides without a sound server: the first routing, the maps a device keeps,
// the 16-bit samples.
#include "audio/audioengine.h"
#include "audio/audioworker.h"
#include "common/testmain.h"

#include <QRegularExpression>
#include <QTest>
#include <thread>

using namespace kelm;
using namespace kelm::audio;

// Three of the four tests are driven by tables, each slot ending in _data giving rows to the slot
// named without it. The last one clocks an engine by hand, so it tests the mixing path with no
// device open.
class OutputSpecsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void start_routing_data()
    {
        QTest::addColumn<QString>("masterDevice");
        QTest::addColumn<QString>("device");
        QTest::addRow("empty is the default") << "" << "default";
        QTest::addRow("blank is the default") << "  " << "default";
        // Unlike blank text, which falls back to the default device, this word gives an empty
        // device name, so Master starts with no output.
        QTest::addRow("none in any case") << "NoNe" << "";
        QTest::addRow("a name, trimmed") << " Desk speakers " << "Desk speakers";
    }

    void start_routing()
    {
        QFETCH(QString, masterDevice);
        QFETCH(QString, device);
        const OutputRouting routing = media::AudioWorker::startRouting(masterDevice);
        QCOMPARE(routing[0].device, device);
        QCOMPARE(routing[0].channels, QStringLiteral("1 + 2"));
        // An empty device name means a mix is sent nowhere, so at the start Master is the one mix
        // with an output.
        for (size_t i = 1; i < routing.size(); ++i)
            QVERIFY(routing[i].device.isEmpty());
    }

    // Specs of one device as the routing groups them, and the maps it keeps: Headphones first.
    void kept_maps_data()
    {
        QTest::addColumn<QString>("headphones");
        QTest::addColumn<QString>("master");
        QTest::addColumn<QString>("busA");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QList<int>>("mixes");
        // Headphones take channels 1 and 2 first, so Master finds them occupied and its map is
        // dropped.
        QTest::addRow("master and phones on 1 + 2") << "1 + 2" << "1 + 2" << "" << 2 << QList<int>{8};
        QTest::addRow("phones 3 + 4, master 1 + 2") << "3 + 4" << "1 + 2" << "" << 4 << QList<int>{8, 0};
        // A mono map on channel 3 still needs a device opened with 3 channels, because the count
        // follows the highest channel used.
        QTest::addRow("master mono 3 alone") << "" << "3" << "" << 3 << QList<int>{0};
        QTest::addRow("bus A overlapping master") << "" << "1 + 2" << "2" << 2 << QList<int>{0};
        // A pair may not start on an even channel, so "2 + 3" falls back to 1 + 2. That is free
        // here, since Master is on 3 + 4, and both maps stay.
        QTest::addRow("unparsable bus text plays 1 + 2") << "" << "3 + 4" << "2 + 3" << 4 << QList<int>{0, 1};
    }

    void kept_maps()
    {
        QFETCH(QString, headphones);
        QFETCH(QString, master);
        QFETCH(QString, busA);
        QFETCH(int, channels);
        QFETCH(QList<int>, mixes);
        OutputRouting routing;
        if (!headphones.isEmpty())
            routing[8] = {QStringLiteral("desk"), headphones};
        // Index 0 is Master, 1 is bus A and 8 is Headphones. The same device name on the entries
        // is what groups them into one spec.
        routing[0] = {QStringLiteral("desk"), master};
        if (!busA.isEmpty())
            routing[1] = {QStringLiteral("desk"), busA};
        const QList<OutputDeviceSpec> specs = outputDeviceSpecs(routing);
        QCOMPARE(specs.size(), 1);
        const OutputDeviceSpec kept = media::normalizedOutputSpec(specs.first());
        QCOMPARE(kept.channels, channels);
        QList<int> got;
        for (const OutputChannelMap &map : kept.maps)
            got << map.mix;
        QCOMPARE(got, mixes);
    }

    void int16_samples_data()
    {
        QTest::addColumn<float>("sample");
        QTest::addColumn<int>("value");
        QTest::addRow("silence") << 0.0f << 0;
        QTest::addRow("full scale") << 1.0f << 32767;
        QTest::addRow("above full scale") << 1.5f << 32767;
        // The negative limit is -32767, not -32768, so the scale is the same on both sides of
        // zero.
        QTest::addRow("below negative full scale") << -1.5f << -32767;
        // 0.5 * 32767 is 16383.5, which rounds to 16384; the negative row mirrors it.
        QTest::addRow("half rounds away from zero") << 0.5f << 16384;
        QTest::addRow("negative half") << -0.5f << -16384;
    }

    void int16_samples()
    {
        QFETCH(float, sample);
        QFETCH(int, value);
        QCOMPARE(int(media::toInt16Sample(sample)), value);
    }

    // A tap that takes longer than 2 ms is counted every time and logged once per 10 s.
    void slow_taps_are_counted_and_logged_once()
    {
        media::AudioEngine engine;
        engine.addBusTap([](const float *, int, qint64) { std::this_thread::sleep_for(std::chrono::milliseconds(3)); }, 0);
        int fast = 0;
        engine.addBusTap([&fast](const float *, int, qint64) { ++fast; }, 1);
        // The expected warning is swallowed once, and the test fails if it never comes. A second
        // one is no longer ignored and trips failOnWarning, which proves the log limit.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^audio tap callback took \\d+\\.\\d ms")));
        QTest::failOnWarning(QRegularExpression(QStringLiteral("audio tap callback")));
        engine.mixDueBlocks(4 * blockFrames);
        // Four blocks call both taps four times, but just the slow one adds to the count: 4, not
        // 8.
        QCOMPARE(engine.outputStatus().slowTapCallbacks, qint64(4));
        QCOMPARE(fast, 4);
    }
};

VASK_TEST_CLASS(OutputSpecsTest)
#include "tst_outputspecs.moc"
