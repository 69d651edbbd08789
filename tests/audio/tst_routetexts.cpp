/*
 * Checks how routing texts become mix numbers, device names and zero-based channels, and how these
 * end up as samples on a device. The parsers are tested first with tables. One test then follows
 * settings through the routing to the device specs, and another interleaves a spec built by hand.
 * Throughout, mix 0 is Master, 1 to 7 are buses A to G and 8 is Headphones.
 */
#include "audio/routetexts.h"
#include "common/testmain.h"
#include "core/settings.h"

#include <QTest>
#include <vector>

using namespace kelm;
using namespace kelm::audio;

class RouteTextsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bus_lists_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("mixes");
        QTest::addRow("master, lower case") << "master" << QList<int>{0};
        QTest::addRow("headphones, padded") << "  Headphones " << QList<int>{8};
        QTest::addRow("bus C") << "bUsC" << QList<int>{3};
        QTest::addRow("bus H") << "BusH" << QList<int>{};
        // M means Master just inside the joined codes such as "MAB", so as a bus letter it matches
        // nothing.
        QTest::addRow("bus M") << "BusM" << QList<int>{};
        QTest::addRow("all") << "MABCDEFG" << QList<int>{0, 1, 2, 3, 4, 5, 6, 7};
        QTest::addRow("code in lower case") << "mab" << QList<int>{0, 1, 2};
        // Codes are not read letter by letter: a combination outside the known list gives no mixes
        // at all, rather than 1 and 3.
        QTest::addRow("unlisted pair") << "AC" << QList<int>{};
        QTest::addRow("empty") << "" << QList<int>{};
    }

    void bus_lists()
    {
        QFETCH(QString, text);
        // QTEST fetches the named column of the current row itself, so the expected value needs no
        // QFETCH.
        QTEST(parseBusList(text), "mixes");
    }

    void device_names_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("defaultWhenEmpty");
        QTest::addColumn<QString>("name");
        QTest::addRow("blank, default") << "  " << true << "default";
        QTest::addRow("blank, none") << "" << false << "";
        QTest::addRow("NONE") << "NONE" << true << "";
        // This word counts as no device, even where blank text would give the default.
        QTest::addRow("ENABLED") << "ENABLED" << true << "";
        QTest::addRow("trimmed") << " USB Audio " << false << "USB Audio";
    }

    void device_names()
    {
        QFETCH(QString, text);
        QFETCH(bool, defaultWhenEmpty);
        QTEST(normalizeDeviceName(text, defaultWhenEmpty), "name");
    }

    void output_channels_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("first");
        QTest::addColumn<bool>("mono");
        QTest::addRow("empty is 1 + 2") << "" << true << 0 << false;
        QTest::addRow("5 + 6") << "5 + 6" << true << 4 << false;
        // The highest pair accepted; channel numbers in the text run from 1 to 32, while the
        // parsed first channel counts from 0.
        QTest::addRow("31+32") << "31+32" << true << 30 << false;
        QTest::addRow("33 + 34") << "33 + 34" << false << -7 << true;
        // A stereo pair has to start on an odd channel, and its second number must follow
        // directly.
        QTest::addRow("2 + 3") << "2 + 3" << false << -7 << true;
        QTest::addRow("1 + 3") << "1 + 3" << false << -7 << true;
        QTest::addRow("mono 7") << " 7 " << true << 6 << true;
        QTest::addRow("mono 0") << "0" << false << -7 << true;
        QTest::addRow("mono 33") << "33" << false << -7 << true;
        QTest::addRow("three numbers") << "1 + 2 + 3" << false << -7 << true;
        // The number does not fit a 32-bit int and has to fail instead of wrapping round to some
        // valid channel.
        QTest::addRow("huge number") << "99999999999 + 2" << false << -7 << true;
    }

    void output_channels()
    {
        QFETCH(QString, text);
        // No successful parse can give -7, so finding it afterwards shows that a failure wrote
        // nothing.
        int first = -7;
        bool mono = true;
        QTEST(parseOutputChannels(text, &first, &mono), "ok");
        QTEST(first, "first"); // untouched on failure
        QTEST(mono, "mono");
    }

    void interleave()
    {
        std::vector<std::vector<float>> blocks(9);
        const float *mixes[9];
        for (int m = 0; m < 9; ++m) {
            // Mix m carries m + 0.25 on the left and m + 0.75 on the right, so a sample tells its
            // source, and a mono sum averages to m + 0.5.
            blocks[size_t(m)] = {float(m) + 0.25f, float(m) + 0.75f, float(m) + 0.25f, float(m) + 0.75f};
            mixes[m] = blocks[size_t(m)].data();
        }
        OutputDeviceSpec spec;
        spec.channels = 4;
        spec.maps = {{1, {0, false}},  // bus A on 1-2
                     {2, {1, true}},   // skipped: channel 2 is taken
                     {0, {2, true}},   // Master as mono on 3
                     {12, {3, true}},  // clamped to Headphones, on 4
                     {3, {3, false}}}; // would need a fifth channel
        // Filled with -1 so that a sample left unwritten would show.
        std::vector<float> out(8, -1.0f);
        spec.interleave(mixes, 2, out.data());
        // Bus A gives 1.25 and 1.75, Master in mono (0.25 + 0.75) / 2 = 0.5, and Headphones in
        // mono (8.25 + 8.75) / 2 = 8.5.
        const std::vector<float> frame{1.25f, 1.75f, 0.5f, 8.5f};
        QCOMPARE(std::vector<float>(out.begin(), out.begin() + 4), frame);
        QCOMPARE(std::vector<float>(out.begin() + 4, out.end()), frame);
    }

    void device_specs()
    {
        Settings settings;
        settings.audioOutputDevice = QStringLiteral(" Desk ");
        settings.audioOutputChannels = QStringLiteral("3 + 4");
        settings.audioHeadphonesDevice = QStringLiteral("Desk");
        settings.audioHeadphonesChannels = QStringLiteral("nonsense"); // counts as 1 + 2
        settings.setBusDevice(2, QStringLiteral("Booth"));
        settings.setBusChannels(2, QStringLiteral("5"));
        settings.setBusDevice(3, QStringLiteral("Unplugged"));
        const OutputRouting routing = outputRoutingFromSettings(settings);
        QCOMPARE(routing[1].device, QString());
        // The lookup turns a device name into an id. An empty id drops the mix, so bus C leaves no
        // spec behind.
        const QList<OutputDeviceSpec> specs = outputDeviceSpecs(routing, [](const QString &name) {
            return name == QLatin1String("Unplugged") ? QString() : QStringLiteral("id:") + name;
        });
        // " Desk " and "Desk" are one device once trimmed, so Master and Headphones share the
        // first spec and bus B has the second.
        QCOMPARE(specs.size(), 2);
        QCOMPARE(specs[0].deviceId, QStringLiteral("id:Desk"));
        QCOMPARE(specs[0].channels, 4);
        QCOMPARE(specs[0].maps.size(), 2);
        QCOMPARE(specs[0].maps[0].mix, 8); // headphones are visited first
        QCOMPARE(specs[0].maps[1].channels.first, 2);
        QCOMPARE(specs[1].deviceId, QStringLiteral("id:Booth"));
        // Mono on channel 5 opens five channels, although four of them carry nothing.
        QCOMPARE(specs[1].channels, 5);
        QVERIFY(specs[1].maps[0].channels.mono);
        QVERIFY(outputDeviceSpecs(OutputRouting()).isEmpty());
    }
};

VASK_TEST_CLASS(RouteTextsTest)
#include "tst_routetexts.moc"
