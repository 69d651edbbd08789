/*
 * Checks the helpers that turn bus text into indexes and names, and the per-bus device and channel
 * lists that Settings keeps as strings split by "|". Index 0 is Master, 1 to 7 are BusA to BusG
 * and 8 is Headphones. names() runs once per row of names_data() and gives the same text to three
 * functions, so a row also shows where they disagree. Each test that needs a Settings builds its
 * own, so the slots can run in any order.
 */
#include "common/testmain.h"

#include "core/busnames.h"
#include "core/settings.h"

#include <QTest>

using namespace kelm::audio;

class BusNamesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void names_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fromLetter");
        QTest::addColumn<QString>("normalized");
        QTest::addColumn<int>("fromName");
        QTest::addRow("m") << "m" << 0 << "Master" << 0;
        QTest::addRow("master") << "master" << 0 << "Master" << 0;
        QTest::addRow("padded m") << "  m " << 0 << "Master" << 0;
        QTest::addRow("busg") << "busg" << 7 << "BusG" << 7;
        QTest::addRow("G") << "G" << 7 << "BusG" << 7;
        QTest::addRow("H") << "H" << -1 << "" << -1;
        QTest::addRow("BusAB") << "BusAB" << -1 << "" << -1;
        QTest::addRow("empty") << "" << -1 << "" << -1;
        QTest::addRow("Bus M") << "Bus M" << -1 << "" << -1;
        // The inner blank passes by name but not by letter, hence -1 beside BusA and 1; "Bus M"
        // above fails in all three.
        QTest::addRow("Bus A") << "Bus A" << -1 << "BusA" << 1;
        QTest::addRow("bus c") << "bus c" << -1 << "BusC" << 3;
        // Headphones is found by name in any case but has no letter, so the letter lookup gives
        // -1.
        QTest::addRow("headphones") << "HEADPHONES" << -1 << "Headphones" << 8;
        QTest::addRow("BusH") << "BusH" << -1 << "" << -1;
        QTest::addRow("Bus") << "Bus" << -1 << "" << -1;
        QTest::addRow("Main") << "Main" << -1 << "" << -1;
        QTest::addRow("Bus0") << "Bus0" << -1 << "" << -1;
    }

    void names()
    {
        QFETCH(QString, text);
        QFETCH(int, fromLetter);
        QFETCH(QString, normalized);
        QFETCH(int, fromName);
        QCOMPARE(busIndexFromLetter(text), fromLetter);
        QCOMPARE(normalizeBusName(text), normalized);
        QCOMPARE(busIndexFromName(text), fromName);
    }

    void letters()
    {
        QCOMPARE(busLetter(-3), QChar('M'));
        QCOMPARE(busLetter(0), QChar('M'));
        QCOMPARE(busLetter(3), QChar('C'));
        // Indexes outside the letters are clamped: -3 gives M, while 8 and 100 give G. The letter
        // of index 8 therefore does not lead back to 8.
        QCOMPARE(busLetter(8), QChar('G'));
        QCOMPARE(busLetter(100), QChar('G'));
        const QStringList choices = channelPairChoices();
        QCOMPARE(choices.size(), 48);
        // The 16 pairs come first, then the 32 single channels, so 15 is the last pair and 16 the
        // first single.
        QCOMPARE(choices.at(15), QStringLiteral("31 + 32"));
        QCOMPARE(choices.at(16), QStringLiteral("1"));
        QCOMPARE(choices.last(), QStringLiteral("32"));
    }

    void busLists()
    {
        kelm::Settings s;
        s.setBusDevice(3, " Speakers ");
        // Buses count from 1: bus 3 fills the third of seven fields, with the blanks around the
        // name trimmed.
        QCOMPARE(s.audioBusDevices, QStringLiteral("||Speakers||||"));
        QCOMPARE(s.busDevice(3), QStringLiteral("Speakers"));
        // 0 and 8 lie just outside the buses 1 to 7, so both writes must leave the list as it was.
        s.setBusDevice(0, "ignored");
        s.setBusDevice(8, "ignored");
        QCOMPARE(s.audioBusDevices, QStringLiteral("||Speakers||||"));

        s.setBusChannels(2, "3 + 4");
        QCOMPARE(s.audioBusChannels, QStringLiteral("1 + 2|3 + 4|1 + 2|1 + 2|1 + 2|1 + 2|1 + 2"));
        QCOMPARE(s.busChannels(2), QStringLiteral("3 + 4"));
        QCOMPARE(s.busChannels(9), QStringLiteral("1 + 2"));

        // Nine fields are cut to seven on the next write, dropping h and i; a short list such as
        // "x" is padded to seven.
        s.audioBusDevices = "a|b|c|d|e|f|g|h|i";
        s.setBusDevice(1, "A");
        QCOMPARE(s.audioBusDevices, QStringLiteral("A|b|c|d|e|f|g"));
        QCOMPARE(splitBusList("x").size(), 7);
    }

    void assignedAndDefaultBus()
    {
        kelm::Settings s;
        // "None" means no device whatever its case or surrounding blanks; any other text, here
        // "enabled", counts as one.
        s.audioBusDevices = "None| none |enabled";
        QVERIFY(!isBusDeviceAssigned(s, 1));
        QVERIFY(!isBusDeviceAssigned(s, 2));
        QVERIFY(isBusDeviceAssigned(s, 3));
        QVERIFY(!isBusDeviceAssigned(s, 0));
        // Text that names no bus falls back to 0, the same result as Master.
        for (const char *text : {"M", "Master", "X", ""}) {
            s.audioDefaultBus = text;
            QCOMPARE(s.defaultBusIndex(), 0);
        }
        for (const char *text : {"BusE", "e"}) {
            s.audioDefaultBus = text;
            QCOMPARE(s.defaultBusIndex(), 5);
        }
    }
};

VASK_TEST_CLASS(BusNamesTest)
#include "tst_busnames.moc"
