/*
 * Pins the lists and small parsers behind the streaming, recording and output settings:
 * destination names, ingest addresses, quality presets, choice lists, file extensions and output
 * targets. The functions under test are called directly, without an engine, and the tests do not
 * depend on each other's order. The table tests come in pairs, where QTest runs the slot once for
 * each row that its _data slot adds. Many checks go by list position, so inserting an entry shifts
 * what later positions are expected to hold.
 */
#include "core/streamservices.h"
#include "common/testmain.h"

#include <QTest>

using namespace kelm;

class StreamServicesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Slot 0 has 25 names and slots 1 to 4 have 27. In those four, the multi-bitrate pair sits at
    // positions 3 and 4, so an entry added ahead of it breaks the check even if the count is
    // corrected.
    void destinationsPerSlot()
    {
        const QStringList first = streamDestinationNames(0);
        QCOMPARE(first.size(), 25);
        QVERIFY(!first.contains(QStringLiteral("Stream 1 Multi-Bitrate")));
        QCOMPARE(first.mid(0, 3), (QStringList{"Custom RTMP Server", "Custom SRT Server", "None"}));
        QCOMPARE(first.last(), QStringLiteral("YouTube Live RTMPS"));
        for (int slot = 1; slot <= 4; ++slot) {
            const QStringList names = streamDestinationNames(slot);
            QCOMPARE(names.size(), 27);
            QCOMPARE(names.at(3), QStringLiteral("Stream 1 Multi-Bitrate"));
            QCOMPARE(names.at(4), QStringLiteral("Custom Multi-Bitrate"));
        }
    }

    void ingestAndLogin()
    {
        // Only the scheme and the tail of an address are compared, so a changed host name passes
        // while a changed protocol or path does not.
        QVERIFY(streamServiceIngestUrl(QStringLiteral("YouTube Live")).startsWith("rtmp://"));
        QVERIFY(streamServiceIngestUrl(QStringLiteral("YouTube Live")).endsWith("/live2"));
        QVERIFY(streamServiceIngestUrl(QStringLiteral("YouTube Live RTMPS")).startsWith("rtmps://"));
        QVERIFY(streamServiceIngestUrl(QStringLiteral("Facebook Stream Key")).endsWith(":443/rtmp/"));
        QVERIFY(streamServiceIngestUrl(QStringLiteral("Twitch")).endsWith("/app"));
        QVERIFY(streamServiceIngestUrl(QStringLiteral("Restream")).endsWith("/live"));
        // The lookup is case-sensitive, and a name it does not know gives an empty string. A
        // custom server is on the destination list but has no fixed address, so it gives an empty
        // string as well.
        QVERIFY(streamServiceIngestUrl(QStringLiteral("youtube live")).isEmpty());
        QVERIFY(streamServiceIngestUrl(QStringLiteral("Custom RTMP Server")).isEmpty());

        QVERIFY(streamServiceNeedsLogin(QStringLiteral("Facebook")));
        QVERIFY(streamServiceNeedsLogin(QStringLiteral("Custom Multi-Bitrate")));
        // The whole name has to match: "Facebook Stream Key" starts with "Facebook", which needs a
        // login, yet needs none itself.
        QVERIFY(!streamServiceNeedsLogin(QStringLiteral("Facebook Stream Key")));
        QVERIFY(!streamServiceNeedsLogin(QStringLiteral("facebook")));
    }

    void qualityPresets()
    {
        // Held by reference because the address is compared below; a copied QList would have an
        // address of its own and fail that check.
        const QList<OutputsConfig::StreamQuality> &presets = streamQualityPresets();
        QCOMPARE(presets.size(), 35);
        QCOMPARE(&presets, &streamQualityPresets()); // one process-wide list
        for (int i = 0; i < presets.size(); ++i) {
            // Positions 23 to 26 are the four vertical presets. The frame rate is capped at 30 for
            // positions 17 and 19 only, and the others carry 0.
            const bool vertical = i >= 23 && i <= 26;
            QCOMPARE(presets.at(i).crop, vertical ? QStringLiteral("Vertical (9:16)") : QStringLiteral("Original"));
            QCOMPARE(presets.at(i).maxFps, (i == 17 || i == 19) ? 30 : 0);
            QCOMPARE(presets.at(i).source, 1);
            QCOMPARE(presets.at(i).preset, QStringLiteral("Low Latency HQ"));
        }
        QCOMPARE(presets.at(25).width, 1080);
        QCOMPARE(presets.at(25).height, 1920);
        QCOMPARE(presets.at(30).videoKbps, 30000);
        // Two positions hold equal presets, so a preset's value does not identify its position: a
        // search by value cannot tell 31 from 34.
        QCOMPARE(presets.at(31), presets.at(34));
    }

    void choiceLists()
    {
        QCOMPARE(videoBitrateChoices().size(), 24);
        QCOMPARE(audioBitrateChoices().first(), QStringLiteral("320"));
        // The levels are text rather than numbers because of entries like "1b"; the keyframe
        // intervals below likewise start with "0.5".
        QCOMPARE(h264LevelChoices().at(1), QStringLiteral("1b"));
        QCOMPARE(hardwarePresetChoices().size(), 8);
        QCOMPARE(x264PresetChoices().last(), QStringLiteral("medium"));
        QCOMPARE(keyframeIntervalChoices(), (QStringList{"0.5", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
        QCOMPARE(streamDelayChoices().last(), QStringLiteral("300"));
        QCOMPARE(mp3BitrateChoices(), (QList<int>{128, 192, 256, 320}));
        QCOMPARE(recordingFormatNames().size(), 5);
    }

    void extensions_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QString>("extension");
        QTest::addRow("MP4") << "MP4" << "anything" << "mp4";
        // A format without a match of its own ends up as mp4. Lower-case "mkv" takes that path
        // too, as only "MKV" is recognised, and so does "WMV".
        QTest::addRow("mp4 falls through") << "mp4" << "x" << "mp4";
        QTest::addRow("mkv is case-sensitive") << "mkv" << "" << "mp4";
        QTest::addRow("MKV") << "MKV" << "" << "mkv";
        QTest::addRow("HQAVI") << "HQAVI" << "" << "avi";
        QTest::addRow("mp3 any case") << "mp3" << "" << "mp3";
        // For FFMPEG the codec text decides: empty and "MPEG-2" give ts, "ProRes" gives mov and
        // the NVENC text gives mp4. For "MP4" above, the codec "anything" has no effect.
        QTest::addRow("FFMPEG empty") << "FFMPEG" << "" << "ts";
        QTest::addRow("FFMPEG MPEG-2") << "FFMPEG" << "MPEG-2" << "ts";
        QTest::addRow("FFMPEG ProRes") << "FFMPEG" << "ProRes" << "mov";
        QTest::addRow("FFMPEG NVENC") << "FFMPEG" << "MP4 NVENC AAC" << "mp4";
        QTest::addRow("WMV") << "WMV" << "" << "mp4";
    }

    void extensions()
    {
        QFETCH(QString, format);
        QFETCH(QString, codec);
        QFETCH(QString, extension);
        QCOMPARE(recordingFileExtension(format, codec), extension);
    }

    // The columns "matches" and "valid" differ on purpose: "matches" says that the out-parameters
    // are written, "valid" is the return value. "MultiView 2" and "Output 3" fill in kind and
    // number and still return false, so a caller must not take written values as success.
    void targets_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("matches");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("number");
        QTest::addRow("Preview") << "Preview" << true << true << 1 << 0;
        // The blank matters. "multiview2" is a kind of its own, 3, with number 0, while "MultiView
        // 2" is kind 2 with number 2. For "Mix2" the digit is read as the number even without a
        // blank.
        QTest::addRow("multiview2 in blanks") << "  multiview2 " << true << true << 3 << 0;
        QTest::addRow("MultiView 2") << "MultiView 2" << true << false << 2 << 2;
        QTest::addRow("Mix2") << "Mix2" << true << true << 5 << 2;
        QTest::addRow("input 12") << "input 12" << true << true << 6 << 12;
        QTest::addRow("Output 3") << "Output 3" << true << false << 0 << 3;
        QTest::addRow("Replay") << "REPLAY" << true << true << 4 << 0;
        // 99999999999 does not fit an int, whose largest value is 2147483647. The number becomes 0
        // and the target still counts as valid.
        QTest::addRow("too large a number") << "Input 99999999999" << true << true << 6 << 0;
        QTest::addRow("Outputs") << "Outputs" << false << false << -1 << -1;
        QTest::addRow("unknown word") << "Screen" << false << false << -1 << -1;
    }

    void targets()
    {
        QFETCH(QString, text);
        QFETCH(bool, matches);
        QFETCH(bool, valid);
        QFETCH(int, kind);
        QFETCH(int, number);
        // No row with a match expects -1, so a value the parser left alone can be told from one it
        // wrote.
        auto parsedKind = OutputTargetKind(-1);
        int parsedNumber = -1;
        QCOMPARE(parseOutputTarget(text, &parsedKind, &parsedNumber), valid);
        // Without a match the out-parameters stay as they were.
        QCOMPARE(int(parsedKind), matches ? kind : -1);
        QCOMPARE(parsedNumber, matches ? number : -1);
    }

    void targetNames()
    {
        QCOMPARE(outputTargetName(0), QStringLiteral("Output"));
        // Kinds outside 0 to 6 fall back to the name of kind 0, so "Output" alone does not prove
        // that the kind was in range.
        QCOMPARE(outputTargetName(7), QStringLiteral("Output"));
        QCOMPARE(outputTargetName(-1), QStringLiteral("Output"));
        QCOMPARE(outputTargetName(OutputTargetKind::MultiView2), QStringLiteral("MultiView2"));
        QCOMPARE(outputTargetName(6), QStringLiteral("Input"));
        // Each name must parse back to the kind it came from. For kind 0 the return value carries
        // the check, as the variable already starts as Output. The number pointer is left out
        // here, so it has to stay optional.
        for (int kind = 0; kind <= 6; ++kind) {
            auto parsed = OutputTargetKind::Output;
            QVERIFY(parseOutputTarget(outputTargetName(kind), &parsed));
            QCOMPARE(int(parsed), kind);
        }
        QCOMPARE(streamStateName(2), QStringLiteral("Live"));
        QCOMPARE(streamStateName(4), QStringLiteral("Error"));
        QCOMPARE(streamStateName(9), QStringLiteral("Off"));
    }
};

VASK_TEST_CLASS(StreamServicesTest)
#include "tst_streamservices.moc"
