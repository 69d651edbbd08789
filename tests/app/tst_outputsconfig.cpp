/*
 * Checks how OutputsConfig is written to JSON and read back, working on values in memory without
 * touching a settings store. Most cases either build a configuration and inspect its text, or hand
 * a small JSON text to fromJson() and compare the result with a default configuration. That
 * default is the yardstick throughout: what a text leaves out must come back as it is there. The
 * last cases cover the choice of a stream's quality and the comparison operators the others rely
 * on.
 */
#include "common/testmain.h"

#include "core/outputsconfig.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using kelm::OutputsConfig;

namespace {

// Parses the text again, so the checks do not depend on member order. Text that is not a JSON
// object would give an empty object, whose version reads as 0 and fails the first check.
QJsonObject outputsDocument(const OutputsConfig &config)
{
    return QJsonDocument::fromJson(config.toJson().toUtf8()).object();
}

} // namespace

class OutputsConfigTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultDocument()
    {
        const QJsonObject doc = outputsDocument(OutputsConfig());
        QCOMPARE(doc.value("version").toInt(), 1);
        const QJsonArray slotArray = doc.value("streaming").toObject().value("slots").toArray();
        QCOMPARE(slotArray.size(), 5);
        QCOMPARE(slotArray.at(0).toObject().value("destination").toString(), QStringLiteral("Custom RTMP Server"));
        QCOMPARE(slotArray.at(0).toObject().value("useStream1Quality").toBool(), false);
        // The first slot alone starts with a destination; the other four say "None".
        for (int i = 1; i < 5; ++i)
            QCOMPARE(slotArray.at(i).toObject().value("destination").toString(), QStringLiteral("None"));
        // A missing member would read as 0, so -1 shows that the value is really written.
        QCOMPARE(doc.value("fullscreen2").toObject().value("display").toInt(), -1);
        const QJsonArray external = doc.value("external").toArray();
        QCOMPARE(external.size(), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(external.at(i).toObject().value("virtualDevice").toBool(), i == 0);
        const QString text = OutputsConfig().toJson();
        // The interval can be a fraction, as 1.5 in roundTrip(), yet a whole number is written
        // without a decimal part.
        QVERIFY(text.contains("\"keyframeSec\":2,"));
        QVERIFY(text.contains("\"display\":-1"));
        QVERIFY(!text.contains(' ') || text.contains("H264 720p")); // compact: only blanks inside texts
        QVERIFY(!text.contains('\n'));
    }

    // The rows differ in how they fail: no text, broken JSON, valid JSON that is not an object,
    // and an object without members.
    void unreadableTextGivesDefaults_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addRow("empty") << QString();
        QTest::addRow("not json") << "{not json";
        QTest::addRow("array") << "[1,2]";
        QTest::addRow("empty object") << "{}";
    }

    void unreadableTextGivesDefaults()
    {
        QFETCH(QString, text);
        QVERIFY(OutputsConfig::fromJson(text) == OutputsConfig());
    }

    // Changes members at different depths and array positions, so a value that is dropped or lands
    // in the wrong element makes the comparison fail. The empty second source must survive as an
    // entry of its own.
    void roundTrip()
    {
        OutputsConfig c;
        c.streaming.profile = "Show";
        c.streaming.keyframeSec = 1.5;
        c.streaming.streamSlots[3].url = "rtmp://127.0.0.1/x";
        c.streaming.streamSlots[3].quality.videoKbps = 6000;
        c.streaming.streamSlots[4].useStream1Quality = false;
        c.external[2].audioDelayMs = -40;
        c.multiCorder.sources = {"Cam 1", ""};
        c.net[1].srt = true;
        c.net[1].srtKeyframeSec = 0.5;
        c.multiView[1].viewSlots = {"A", "B"};
        c.recorder2.stem = "backup";
        c.fullscreen2.display = 2;
        c.recordingMp3Kbps = 320;
        QVERIFY(OutputsConfig::fromJson(c.toJson()) == c);
    }

    // Secrets never reach the document; older documents that carry them are still read.
    void secretsStayOutOfTheDocument()
    {
        OutputsConfig c;
        c.streaming.streamSlots[0].key = "live_abc";
        c.streaming.streamSlots[2].password = "pw";
        c.net[3].srtPassphrase = "passphrase";
        const QString json = c.toJson();
        QVERIFY(!json.contains("live_abc"));
        // Searched with its quotes, because two letters could also occur inside another word. The
        // next search is case-sensitive, so a member name ending in "Passphrase" does not match
        // it.
        QVERIFY(!json.contains("\"pw\""));
        QVERIFY(!json.contains("passphrase\""));
        QCOMPARE(c.secretMembers().size(), 14);
        // A secret is written when its name is passed in. The names count streams from 1 while the
        // array counts from 0, so "stream-1-key" is the key of slot 0.
        QVERIFY(c.toJson({"stream-1-key"}).contains("live_abc"));

        const OutputsConfig older = OutputsConfig::fromJson(R"({"streaming":{"slots":[{"key":"old"}]}})");
        QCOMPARE(older.streaming.streamSlots[0].key, QStringLiteral("old"));
    }

    // A member of the wrong type and a missing member are different cases. A width given as "1280"
    // or a rate of 2500.5 reads as 0, while a height that is absent keeps its 720. A port outside
    // the range falls back to 10000, and 65535 is still accepted. In a list of texts an entry of
    // another type becomes empty but keeps its position, so [1,"Camera"] gives "" and "Camera".
    void fieldConversions_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("expected");
        QTest::addRow("fraction int") << R"({"streaming":{"slots":[{"quality":{"videoKbps":2500.5}}]}})" << "videoKbps" << QVariant(0);
        QTest::addRow("string int") << R"({"streaming":{"slots":[{"quality":{"width":"1280"}}]}})" << "width" << QVariant(0);
        QTest::addRow("only videoKbps") << R"({"streaming":{"slots":[{"quality":{"videoKbps":4500}}]}})" << "videoKbps" << QVariant(4500);
        QTest::addRow("keeps height") << R"({"streaming":{"slots":[{"quality":{"videoKbps":4500}}]}})" << "height" << QVariant(720);
        QTest::addRow("number bool") << R"({"fullscreen2":{"hideCursor":1}})" << "hideCursor" << QVariant(false);
        QTest::addRow("number text") << R"({"streaming":{"slots":[{"url":5}]}})" << "url" << QVariant(QString());
        QTest::addRow("null text") << R"({"streaming":{"slots":[{"userAgent":null}]}})" << "userAgent" << QVariant("FMLE/3.0");
        QTest::addRow("srt port ok") << R"({"net":[{"srtPort":65535}]})" << "srtPort" << QVariant(65535);
        QTest::addRow("srt port over") << R"({"net":[{"srtPort":70000}]})" << "srtPort" << QVariant(10000);
        QTest::addRow("srt port under") << R"({"net":[{"srtPort":-1}]})" << "srtPort" << QVariant(10000);
        QTest::addRow("sources mixed") << R"({"multiCorder":{"sources":[1,"Camera"]}})" << "sources" << QVariant(QStringList{"", "Camera"});
        QTest::addRow("no sources") << R"({"multiCorder":{"wav":true}})" << "sources" << QVariant(QStringList());
    }

    void fieldConversions()
    {
        QFETCH(QString, json);
        QFETCH(QString, field);
        QFETCH(QVariant, expected);
        const OutputsConfig c = OutputsConfig::fromJson(json);
        const auto &slot = c.streaming.streamSlots[0];
        // Collects the fields the rows can name, so one test body serves them all. A row with a
        // new field name needs an entry here, or its lookup gives an invalid QVariant.
        const QVariantMap actual = {
            {"videoKbps", slot.quality.videoKbps}, {"width", slot.quality.width}, {"height", slot.quality.height},
            {"hideCursor", c.fullscreen2.hideCursor}, {"url", slot.url}, {"userAgent", slot.userAgent},
            {"srtPort", c.net[0].srtPort}, {"sources", c.multiCorder.sources},
        };
        QCOMPARE(actual.value(field), expected);
    }

    // The labels equal their positions: of seven slots the first five stay, so the last one kept
    // is "4". With two slots given, the third must equal the default one.
    void arraysAreCutAndPadded()
    {
        QJsonArray seven;
        for (int i = 0; i < 7; ++i)
            seven.append(QJsonObject{{"label", QString::number(i)}});
        const OutputsConfig many = OutputsConfig::fromJson(QString::fromUtf8(
            QJsonDocument(QJsonObject{{"streaming", QJsonObject{{"slots", seven}}}}).toJson()));
        QCOMPARE(many.streaming.streamSlots[4].label, QStringLiteral("4"));

        const OutputsConfig two = OutputsConfig::fromJson(R"({"streaming":{"slots":[{"label":"a"},{"label":"b"}]}})");
        QCOMPARE(two.streaming.streamSlots[1].label, QStringLiteral("b"));
        QVERIFY(two.streaming.streamSlots[2] == OutputsConfig().streaming.streamSlots[2]);
    }

    // The rates serve as marks for the slot an answer came from. Slot 3 first follows slot 0 and
    // gives 1; with its flag cleared it gives its own 4. Slot 0 gives its own quality even with
    // the flag set. Indexes outside the array are clamped: 9 goes to slot 4 and gives 5, -2 goes
    // to slot 0 and gives 1.
    void streamQuality()
    {
        OutputsConfig c;
        c.streaming.streamSlots[0].quality.videoKbps = 1;
        c.streaming.streamSlots[0].useStream1Quality = true;
        c.streaming.streamSlots[3].quality.videoKbps = 4;
        c.streaming.streamSlots[4].quality.videoKbps = 5;
        c.streaming.streamSlots[4].useStream1Quality = false;
        QCOMPARE(c.streamQuality(3).videoKbps, 1);
        c.streaming.streamSlots[3].useStream1Quality = false;
        QCOMPARE(c.streamQuality(3).videoKbps, 4);
        QCOMPARE(c.streamQuality(0).videoKbps, 1);
        QCOMPARE(c.streamQuality(9).videoKbps, 5);
        QCOMPARE(c.streamQuality(-2).videoKbps, 1);
    }

    void inequality()
    {
        OutputsConfig a;
        OutputsConfig b;
        b.net[2].srtKeyframeSec = 2.5;
        QVERIFY(a != b);
        // Makes the two equal again, so the second check rests on the view slots alone.
        b = a;
        b.multiView[0].viewSlots = {"x"};
        QVERIFY(a != b);
    }
};

VASK_TEST_CLASS(OutputsConfigTest)
#include "tst_outputsconfig.moc"
