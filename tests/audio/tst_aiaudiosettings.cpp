/*
 * Checks the reading of the AI audio settings from JSON and the small text parsers beside it:
 * channel picks such as MIC3 or BGM:opening, and channel specs such as 3+4. The settings tests
 * feed a text to Settings::fromJson and look at the result: bad text gives the defaults, numbers
 * are clamped, and toJson must lead back to an equal object. The parser tests start from a target
 * that is already set, so they also show that a failed parse leaves it alone. The last test covers
 * the InputItem predicates, which depend on kind, file and device.
 */
#include "common/testmain.h"
#include "core/aiaudiosettings.h"
#include "core/channelpick.h"
#include "core/channelspec.h"
#include "core/inputitem.h"
#include "core/settings.h"

#include <QTest>

using namespace kelm::AiAudio;
using kelm::InputItem;
namespace InputKind = kelm::InputKind;
namespace audio = kelm::audio;

// QTest stores column values in QVariant, so ChannelPick must be a known metatype before
// channel_picks_data can use it; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(kelm::AiAudio::ChannelPick)
Q_DECLARE_METATYPE(kelm::audio::ChannelSpec)

namespace {

QStringList ids(const Settings &s)
{
    QStringList out;
    for (const BgmEntry &e : s.bgm)
        out << e.id;
    return out;
}

// The order counts: it is compared with the list as read, and entries_and_names reaches opening as
// index 2 and background as index 0.
const QStringList builtinIds{"background", "preshow", "opening", "entrance", "award", "closing"};

} // namespace

class AiAudioSettingsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addRow("empty") << QString();
        QTest::addRow("blank") << QStringLiteral("  ");
        QTest::addRow("empty object") << QStringLiteral("{}");
        QTest::addRow("array") << QStringLiteral("[1,2]");
        QTest::addRow("broken") << QStringLiteral("{\"targetLufs\":");
    }

    void defaults()
    {
        QFETCH(QString, json);
        const Settings s = Settings::fromJson(json);
        QCOMPARE(s.targetLufs, -20.0);
        QVERIFY(!s.automix);
        QCOMPARE(ids(s), builtinIds);
        QCOMPARE(s.findEntry("opening")->duck, 30.0);
        QCOMPARE(s.findEntry("background")->idleLu, -6.0);
    }

    // What reading keeps of each value: a table of JSON texts and the field they give.
    void clamped_values_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("expected");
        // Wraps one field in an entry with the id x, which is not built in, so fields left out
        // take the general defaults.
        const auto entry = [](const char *body) {
            return QStringLiteral("{\"bgm\":[{\"id\":\"x\",%1}]}").arg(QLatin1String(body));
        };
        // targetLufs is held to -30..-10: -50 gives -30 and 0 gives -10. A number written as text
        // is not converted, so the default -20 stays.
        QTest::addRow("targetLufs -50") << QStringLiteral("{\"targetLufs\":-50}") << "targetLufs" << -30.0;
        QTest::addRow("targetLufs 0") << QStringLiteral("{\"targetLufs\":0}") << "targetLufs" << -10.0;
        QTest::addRow("targetLufs text") << QStringLiteral("{\"targetLufs\":\"-12\"}") << "targetLufs" << -20.0;
        QTest::addRow("idleLu 9") << entry("\"idleLu\":9") << "idleLu" << 6.0;
        QTest::addRow("gapLu -1") << entry("\"gapLu\":-1") << "gapLu" << 0.0;
        // A fraction is not rounded: intent 1.5 falls back to 0 and upMs 2.5 to 2000, while whole
        // numbers out of range go to the nearest limit.
        QTest::addRow("intent 1.5 keeps 0") << entry("\"intent\":1.5") << "intent" << 0.0;
        QTest::addRow("intent 7") << entry("\"intent\":7") << "intent" << 2.0;
        QTest::addRow("intent -7") << entry("\"intent\":-7") << "intent" << -2.0;
        QTest::addRow("minDb -80") << entry("\"minDb\":-80") << "minDb" << -60.0;
        QTest::addRow("maxDb 20") << entry("\"maxDb\":20") << "maxDb" << 12.0;
        // duck may not exceed the entry's own normal, so 90 is cut to 50.
        QTest::addRow("duck 90 over normal 50") << entry("\"normal\":50,\"duck\":90") << "duck" << 50.0;
        QTest::addRow("normal 150") << entry("\"normal\":150") << "normal" << 100.0;
        QTest::addRow("downMs 10") << entry("\"downMs\":10") << "downMs" << 50.0;
        QTest::addRow("holdMs 99999") << entry("\"holdMs\":99999") << "holdMs" << 30000.0;
        QTest::addRow("upMs 2.5 keeps 2000") << entry("\"upMs\":2.5") << "upMs" << 2000.0;
        QTest::addRow("mode Fixed is auto") << entry("\"mode\":\"Fixed\"") << "fixedMode" << 0.0;
        QTest::addRow("mode fixed") << entry("\"mode\":\"fixed\"") << "fixedMode" << 1.0;
        // For a built-in id idleLu comes from the built-in table, so the 5 in the text is ignored
        // and opening stays at 0.
        QTest::addRow("opening keeps its table idleLu")
            << QStringLiteral("{\"bgm\":[{\"id\":\"opening\",\"idleLu\":5,\"gapLu\":1}]}") << "idleLu" << 0.0;
    }

    void clamped_values()
    {
        QFETCH(QString, json);
        QFETCH(QString, field);
        const Settings s = Settings::fromJson(json);
        const BgmEntry e = s.bgm.value(0);
        // Turns each field into a double so that one expected column serves for fractions, whole
        // numbers and the mode flag. An unknown name would read as 0.0, so a row for a new field
        // needs an entry here.
        const QHash<QString, double> fields = {
            {"targetLufs", s.targetLufs}, {"idleLu", e.idleLu},   {"gapLu", e.gapLu},   {"intent", double(e.intent)},
            {"minDb", e.minDb},           {"maxDb", e.maxDb},     {"normal", e.normal}, {"duck", e.duck},
            {"downMs", double(e.downMs)},         {"holdMs", double(e.holdMs)},   {"upMs", double(e.upMs)},     {"fixedMode", e.fixedMode ? 1.0 : 0.0}};
        QTEST(fields.value(field), "expected");
    }

    void bgm_list_rules()
    {
        // An empty list is kept as empty; a missing one gives the built-in kinds.
        Settings s = Settings::fromJson(QStringLiteral("{\"bgm\":[]}"));
        QVERIFY(s.bgm.isEmpty());
        QCOMPARE(s.targetLufs, -20.0);
        // Ids are trimmed before duplicates are looked for, so " a " and "a" clash and the first
        // wins. The entry without an id and the bare 7 are dropped.
        s = Settings::fromJson(QStringLiteral(
            "{\"bgm\":[{\"id\":\" a \",\"name\":\"First\"},{\"id\":\"a\",\"name\":\"Second\"},{\"name\":\"no id\"},7]}"));
        QCOMPARE(ids(s), QStringList{"a"});
        QCOMPARE(s.bgm[0].name, QStringLiteral("First"));
    }

    void json_round_trip()
    {
        Settings s = Settings::fromJson(QStringLiteral(
            "{\"targetLufs\":-16,\"automix\":true,\"bgm\":[{\"id\":\"opening\",\"idleLu\":5,\"duck\":10},"
            "{\"id\":\"jingle\",\"name\":\"Jingle\",\"mode\":\"fixed\",\"idleLu\":-2,\"gapLu\":20,\"intent\":1}]}"));
        const QString json = s.toJson();
        QVERIFY(!json.contains(' '));
        QVERIFY(json.startsWith(QLatin1String("{\"automix\":true,\"bgm\":[{")));
        QVERIFY(!json.contains(QLatin1String("\"idleLu\":5")));
        QVERIFY(json.contains(QLatin1String("\"idleLu\":-2")));
        QCOMPARE(Settings::fromJson(json), s);
        QCOMPARE(Settings::fromJson(Settings().toJson()), Settings());
    }

    void entries_and_names()
    {
        Settings s;
        QCOMPARE(s.entryFor("entrance").duck, 40.0);
        const BgmEntry missing = s.entryFor("nothing");
        QCOMPARE(missing.id, QStringLiteral("nothing"));
        QCOMPARE(missing.gapLu, 15.0);
        QCOMPARE(s.resolveBgmId("OPENING MUSIC"), QStringLiteral("opening"));
        QCOMPARE(s.resolveBgmId(QStringLiteral("개회음악")), QStringLiteral("opening"));
        QCOMPARE(s.resolveBgmId(" award "), QStringLiteral("award"));
        QCOMPARE(s.resolveBgmId(""), QString());
        // Removes opening. Its label must then resolve to nothing: a kind is found only while it
        // is in the settings' list, even if its label is built in.
        s.bgm.removeAt(2);
        QCOMPARE(s.resolveBgmId("Opening music"), QString());
        s.bgm[0].name = QStringLiteral("Lobby");
        QCOMPARE(s.resolveBgmId("lobby"), QStringLiteral("background"));
        QCOMPARE(s.bgm[0].displayName(), QStringLiteral("Lobby"));
        QCOMPARE(findBuiltinBgm("Opening"), nullptr);
        // A value that is not finite gives the lower bound, even plus infinity, which plain
        // clamping would turn into 3.
        QCOMPARE(clampFinite(qQNaN(), -3, 3), -3.0);
        QCOMPARE(clampFinite(qInf(), -3, 3), -3.0);
    }

    void cache_follows_the_text()
    {
        // One object is changed between the calls, so the cache must notice the new text and not
        // just see the same address.
        kelm::Settings app;
        QCOMPARE(cachedSettings(app).targetLufs, -20.0);
        app.audioAi = QStringLiteral("{\"targetLufs\":-14}");
        QCOMPARE(cachedSettings(app).targetLufs, -14.0);
        app.audioAi.clear();
        QCOMPARE(cachedSettings(app).targetLufs, -20.0);
    }

    void channel_picks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<ChannelPick>("pick");
        QTest::addRow("blank") << "" << true << ChannelPick();
        QTest::addRow("off") << "off" << true << ChannelPick();
        QTest::addRow("mic: 3 with blanks") << "  mic: 3 " << true << ChannelPick{1, 3, {}};
        QTest::addRow("MIC10") << "MIC10" << true << ChannelPick{1, 10, {}};
        QTest::addRow("MIC0") << "MIC0" << false << ChannelPick();
        QTest::addRow("MIC11") << "MIC11" << false << ChannelPick();
        QTest::addRow("bgm : opening") << "bgm : opening" << true << ChannelPick{2, 0, "opening"};
        QTest::addRow("BGM alone") << "BGM" << false << ChannelPick();
        QTest::addRow("BGM: alone") << "BGM:" << false << ChannelPick();
        QTest::addRow("speaker") << "speaker" << false << ChannelPick();
    }

    void channel_picks()
    {
        QFETCH(QString, text);
        // No row gives this value, so it shows both a full overwrite on success and an untouched
        // target on failure.
        ChannelPick got{1, 7, "kept"};
        const ChannelPick before = got;
        QTEST(parseChannelPick(text, &got), "ok");
        QFETCH(bool, ok);
        QFETCH(ChannelPick, pick);
        QCOMPARE(got, ok ? pick : before);
        if (ok && pick.kind != 0) {
            ChannelPick again;
            QVERIFY(parseChannelPick(pick.toText(), &again));
            QCOMPARE(again, pick);
        }
    }

    void channel_specs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("canonical");
        QTest::addRow("empty") << "" << true << "1+2";
        QTest::addRow("Ch 3 + 4") << "Ch 3 + 4" << true << "3+4";
        QTest::addRow("31+32") << "31+32" << true << "31+32";
        QTest::addRow("ch7") << "ch7" << true << "7";
        // A pair starts on an odd channel, so 2+3 is refused; 32 is the highest channel, so 33 is
        // refused.
        QTest::addRow("2+3") << "2+3" << false << "";
        QTest::addRow("33") << "33" << false << "";
        QTest::addRow("0") << "0" << false << "";
        QTest::addRow("1+2+3") << "1+2+3" << false << "";
    }

    void channel_specs()
    {
        QFETCH(QString, text);
        // Channel index 6, counted from 0, as a single channel: it reads 7, the text expected when
        // the parse fails.
        audio::ChannelSpec spec{6, true};
        QTEST(audio::parseChannelSpec(text, &spec), "ok");
        QFETCH(bool, ok);
        QFETCH(QString, canonical);
        QCOMPARE(audio::channelSpecText(spec), ok ? canonical : QStringLiteral("7"));
    }

    void channel_choices_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<QStringList>("texts");
        QTest::addRow("0") << 0 << QStringList{"1+2", "1"};
        QTest::addRow("1") << 1 << QStringList{"1+2", "1"};
        QTest::addRow("2") << 2 << QStringList{"1+2", "1", "2"};
        // Pairs come first, then the single channels. The fifth channel has no partner and appears
        // only alone.
        QTest::addRow("5") << 5 << QStringList{"1+2", "3+4", "1", "2", "3", "4", "5"};
        QTest::addRow("6") << 6 << QStringList{"1+2", "3+4", "5+6", "1", "2", "3", "4", "5", "6"};
    }

    void channel_choices()
    {
        QFETCH(int, channels);
        QStringList texts;
        for (const audio::ChannelSpec &c : audio::channelSpecChoices(channels))
            texts << audio::channelSpecText(c);
        QTEST(texts, "texts");
        // More than 32 channels are cut to 32: 16 pairs and 32 single channels, 48 choices.
        QCOMPARE(audio::channelSpecChoices(40), audio::channelSpecChoices(32));
        QCOMPARE(audio::channelSpecChoices(32).size(), 16 + 32);
    }

    void input_predicates()
    {
        InputItem input;
        input.type = InputKind::Video;
        input.file = QStringLiteral("/music/Song.MP3");
        QVERIFY(input.isAudioOnly());
        input.file = QStringLiteral("/clips/a.mp3.mp4");
        QVERIFY(!input.isAudioOnly());
        QVERIFY(!input.hasMicrophone());
        input.type = InputKind::Audio;
        QVERIFY(input.isAudioOnly());
        input.deviceId = QStringLiteral("loopback:firefox");
        QVERIFY(!input.hasMicrophone());
        input.deviceId = QStringLiteral("alsa_input.usb");
        QVERIFY(input.hasMicrophone());
        // deviceId is still set here but does not count for a capture input; it takes
        // audioDeviceId to make it a microphone.
        input.type = InputKind::Capture;
        QVERIFY(!input.hasMicrophone());
        input.audioDeviceId = QStringLiteral("alsa_input.usb");
        QVERIFY(input.hasMicrophone());
    }
};

VASK_TEST_CLASS(AiAudioSettingsTest)
#include "tst_aiaudiosettings.moc"
