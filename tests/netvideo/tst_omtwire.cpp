/*
 * Checks the text and audio helpers of the OMT wire code in memory, with no socket: sender info
 * elements, "machine (source)" names and planar audio payloads. Qt Test runs the function with the
 * _data suffix first and then calls the test once per row, so each addColumn name has to match a
 * QFETCH. Outputs are filled with marker values before the call, which shows what a successful
 * read overwrites and what a refused one leaves alone.
 */
#include "common/testmain.h"

#include "netvideo/omtwire.h"

#include <QTest>

using namespace kelm;

class OmtWireTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void senderInfo_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("fields"); // product, maker, version
        QTest::addRow("all three") << QStringLiteral("<OMTInfo ProductName=\"Cam\" Manufacturer=\"Maker &amp; Co\" Version=\"1.2\" />")
                                   << true << QStringList{"Cam", "Maker & Co", "1.2"};
        QTest::addRow("absent attributes read empty")
            << QStringLiteral("<OMTInfo ProductName=\"Cam\"/>") << true << QStringList{"Cam", "", ""};
        // The outer element carries no attributes, so all fields are empty; the nested product
        // name must not be picked up.
        QTest::addRow("the outer element answers")
            << QStringLiteral("<OMTInfo><OMTInfo ProductName=\"inner\"/></OMTInfo>") << true << QStringList{"", "", ""};
        QTest::addRow("leading blank") << QStringLiteral(" <OMTInfo ProductName=\"Cam\"/>") << false << QStringList{};
        // Sharing the first letters is not enough, the element name has to match as a whole.
        QTest::addRow("another prefix") << QStringLiteral("<OMTInfoX ProductName=\"Cam\"/>") << false << QStringList{};
        QTest::addRow("tally") << omt::tallyXml({true, false}) << false << QStringList{};
        QTest::addRow("lower case") << QStringLiteral("<omtinfo ProductName=\"Cam\"/>") << false << QStringList{};
    }
    void senderInfo()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QStringList, fields);
        // The old values show that success writes all three fields: with only ProductName given,
        // the other two must come back empty and not "old".
        omt::SenderInfo info{QStringLiteral("old"), QStringLiteral("old"), QStringLiteral("old")};
        QCOMPARE(omt::parseSenderInfo(text, &info), ok);
        if (ok)
            QCOMPARE((QStringList{info.productName, info.manufacturer, info.version}), fields);
    }

    // What this system sends as a sender reads back, whatever its texts hold.
    void senderInfoRoundTrip()
    {
        // Quotes, angle brackets, the ampersand and the apostrophe would break an attribute value
        // if they were written unescaped.
        const omt::SenderInfo sent{QStringLiteral("A \"B\" <C>"), QStringLiteral("D & E"), QStringLiteral("1'2")};
        omt::SenderInfo read;
        QVERIFY(omt::parseSenderInfo(omt::senderInfoXml(sent), &read));
        QCOMPARE(read.productName, sent.productName);
        QCOMPARE(read.manufacturer, sent.manufacturer);
        QCOMPARE(read.version, sent.version);
    }

    void sourceNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("split");
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QString>("source");
        QTest::addRow("usual") << QStringLiteral("DESK (Cam 1)") << true << QStringLiteral("DESK") << QStringLiteral("Cam 1");
        // Both blanks before the opening bracket are dropped from the machine, while the one
        // before the closing bracket stays in the source.
        QTest::addRow("blank before the bracket stays") << QStringLiteral("DESK  (Cam )") << true << QStringLiteral("DESK")
                                                        << QStringLiteral("Cam ");
        QTest::addRow("no final bracket to cut") << QStringLiteral("DESK (a) b") << true << QStringLiteral("DESK")
                                                 << QStringLiteral("a) b");
        QTest::addRow("starts with the bracket") << QStringLiteral("(Cam)") << false << QString() << QString();
        QTest::addRow("no brackets") << QStringLiteral("DESK") << false << QString() << QString();
        QTest::addRow("no closing bracket") << QStringLiteral("DESK (Cam") << false << QString() << QString();
    }
    void sourceNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, split);
        QFETCH(QString, machine);
        QFETCH(QString, source);
        QString gotMachine = QStringLiteral("untouched");
        QString gotSource = QStringLiteral("untouched");
        QCOMPARE(omt::splitSourceName(name, &gotMachine, &gotSource), split);
        QCOMPARE(gotMachine, split ? machine : QStringLiteral("untouched"));
        QCOMPARE(gotSource, split ? source : QStringLiteral("untouched"));
        // Either output may be null when only the answer is wanted.
        QCOMPARE(omt::splitSourceName(name, nullptr, nullptr), split);
    }

    // A refused payload leaves the buffer as it was: nothing is sized for a header a peer made up.
    void planarAudio_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("samples");
        QTest::addColumn<quint32>("mask");
        QTest::addColumn<int>("payloadBytes");
        QTest::addColumn<bool>("ok");
        // The mask names the channels present in the payload: 0b10 is one channel of 4 samples, 4
        // bytes each, so 16 bytes.
        QTest::addRow("second of two") << 2 << 4 << 0b10u << 16 << true;
        QTest::addRow("mask bits above the channels") << 2 << 4 << 0b1110u << 16 << true;
        // Two channels of 4 samples need 32 bytes.
        QTest::addRow("one byte short") << 2 << 4 << 0b11u << 31 << false;
        QTest::addRow("33 channels") << 33 << 4 << 0u << 0 << false;
        QTest::addRow("no samples") << 2 << 0 << 0u << 0 << false;
        QTest::addRow("planes of exactly the frame cap") << 1 << 2621440 << 0u << 0 << true;
        // 32 x 81921 x 4 bytes is 10485888, 128 more than the 10485760 of the row above. The empty
        // mask needs no payload, so only the plane size can refuse it.
        QTest::addRow("planes past the frame cap") << 32 << 81921 << 0u << 0 << false;
        // The byte count does not fit 32 bits; a wrapped product would slip under the cap.
        QTest::addRow("a header near the integer limit") << 32 << 2147483647 << 0u << 0 << false;
    }
    void planarAudio()
    {
        QFETCH(int, channels);
        QFETCH(int, samples);
        QFETCH(quint32, mask);
        QFETCH(int, payloadBytes);
        QFETCH(bool, ok);
        QByteArray payload(payloadBytes, '\0');
        for (int i = 0; i + 4 <= payloadBytes; i += 4) {
            const float value = float(i / 4 + 1);
            std::memcpy(payload.data() + i, &value, 4);
        }
        // Three elements is a size that no accepted row produces, so an untouched buffer can be
        // told apart.
        std::vector<float> planes(3, -1.0f);
        QCOMPARE(omt::extractPlanarAudio(payload, channels, samples, mask, planes), ok);
        if (!ok && payloadBytes == 0) {
            QCOMPARE(planes, std::vector<float>(3, -1.0f));
            return;
        }
        if (!ok)
            return;
        QCOMPARE(planes.size(), size_t(channels) * samples);
        // Channel 0 is absent from the mask and reads as silence; the payload's 1 to 4 land in the
        // second plane.
        if (mask == 0b10u || mask == 0b1110u)
            QCOMPARE(planes, (std::vector<float>{0, 0, 0, 0, 1, 2, 3, 4}));
    }
};

VASK_TEST_CLASS(OmtWireTest)
#include "tst_omtwire.moc"
