/*
 * Checks how command-line options and two environment variables change a settings object for one
 * run. Each case builds a parser, applies the overrides to a starting object and compares the
 * returned copy with what the row expects. init() replaces the sandbox and unsets both variables
 * before a test function or data row, and cleanup() undoes the same things, so a value set with
 * qputenv cannot reach the next case. The room secret gets its own test because, unlike the
 * overrides, it is stored and must come back unchanged on a later load.
 */
#include "common/testmain.h"
#include "common/settingssandbox.h"

#include "app/commandline.h"
#include "core/roomsecret.h"
#include "core/settings.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QTest>

namespace {

// Takes the settings by value, so the caller's object keeps its state and can serve as the
// expected side of a comparison. The default argument starts from a plain Settings object with no
// room secret.
kelm::Settings overriddenSettings(const QStringList &args, kelm::Settings settings = {})
{
    QCommandLineParser parser;
    kelm::setUpCommandLine(parser);
    // The word in front of the arguments takes the place of the program name, which
    // QCommandLineParser skips. A parse error only warns, and the overrides are still applied to
    // whatever was parsed.
    if (!parser.parse(QStringList{"vask"} + args))
        qWarning("%s", qPrintable(parser.errorText()));
    kelm::applyCommandLineOverrides(parser, settings);
    return settings;
}

} // namespace

// The settings that the command line and the environment override for one run.
class CommandLineOverridesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<SettingsSandbox> sandbox;

    // A secret already present is kept by the overrides. Without it a new random one would be
    // made, and noOptionsChangeNothing() could not compare whole objects.
    static kelm::Settings withRoomSecret()
    {
        kelm::Settings settings;
        settings.callRoomSecret = QStringLiteral("kept");
        return settings;
    }

private Q_SLOTS:
    void init()
    {
        sandbox = std::make_unique<SettingsSandbox>();
        // A value inherited from the shell that started the tests would otherwise count as an
        // override.
        qunsetenv("KELM_CALL_RELAY_KEY");
        qunsetenv("KELM_AUDIO_BUSES");
    }
    void cleanup()
    {
        sandbox.reset();
        qunsetenv("KELM_CALL_RELAY_KEY");
        qunsetenv("KELM_AUDIO_BUSES");
    }

    void options_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QVariant>("value");
        QTest::addRow("api port") << QStringList{"--api-port", "9000"} << "apiPort" << QVariant(9000);
        // Text that is no number must end as port 0, not as the previous port.
        QTest::addRow("api port not a number") << QStringList{"--api-port", "x"} << "apiPort" << QVariant(0);
        QTest::addRow("api bind") << QStringList{"--api-bind", "127.0.0.1"} << "apiBindAddress" << QVariant("127.0.0.1");
        QTest::addRow("tcp port") << QStringList{"--tcp-port", "9100"} << "apiTcpPort" << QVariant(9100);
        QTest::addRow("audio device none") << QStringList{"--audio-device", "none"} << "audioOutputDevice" << QVariant("none");
        QTest::addRow("record folder") << QStringList{"--record-folder", "/tmp/rec"} << "recordingFolder" << QVariant("/tmp/rec");
        QTest::addRow("software encoder") << QStringList{"--record-encoder", "Software"} << "recordingHardwareEncoder" << QVariant(false);
        QTest::addRow("hardware encoder") << QStringList{"--record-encoder", "hardware"} << "recordingHardwareEncoder" << QVariant(true);
        // An unknown word gives the same result as "hardware"; of the words tried here only
        // "Software" turns the hardware encoder off, and its capital letter shows that the match
        // ignores case.
        QTest::addRow("other encoder word") << QStringList{"--record-encoder", "gpu"} << "recordingHardwareEncoder" << QVariant(true);
        QTest::addRow("frame rate") << QStringList{"--stress-fps", "29.97"} << "displayFrameRate" << QVariant(29.97);
        // Zero, plain text and infinity must all end at 59.94. The inf row matters because Qt's
        // number parsing accepts "inf" as a valid double, so a check for failed parsing alone
        // would let it through.
        QTest::addRow("frame rate zero") << QStringList{"--stress-fps", "0"} << "displayFrameRate" << QVariant(59.94);
        QTest::addRow("frame rate text") << QStringList{"--stress-fps", "abc"} << "displayFrameRate" << QVariant(59.94);
        QTest::addRow("frame rate inf") << QStringList{"--stress-fps", "inf"} << "displayFrameRate" << QVariant(59.94);
        QTest::addRow("call port") << QStringList{"--call-port", "9098"} << "callPort" << QVariant(9098);
        // One option fills two members, the switch and the address, so it needs two rows.
        QTest::addRow("relay on") << QStringList{"--call-relay", "wss://127.0.0.1/relay"} << "callRelay" << QVariant(true);
        QTest::addRow("relay url") << QStringList{"--call-relay", "wss://127.0.0.1/relay"} << "callRelayUrl" << QVariant("wss://127.0.0.1/relay");
    }

    void options()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, member);
        QFETCH(QVariant, value);
        const kelm::Settings s = overriddenSettings(args, withRoomSecret());
        const QHash<QString, QVariant> members = {
            {"apiPort", s.apiPort},
            {"apiBindAddress", s.apiBindAddress},
            {"apiTcpPort", s.apiTcpPort},
            {"audioOutputDevice", s.audioOutputDevice},
            {"recordingFolder", s.recordingFolder},
            {"recordingHardwareEncoder", s.recordingHardwareEncoder},
            {"displayFrameRate", s.displayFrameRate},
            {"callPort", s.callPort},
            {"callRelay", s.callRelay},
            {"callRelayUrl", s.callRelayUrl},
        };
        // value() on an absent key returns an invalid QVariant; this check makes a misspelt member
        // name in a row fail with a clear cause.
        QVERIFY(members.contains(member));
        QCOMPARE(members.value(member), value);
    }

    void noOptionsChangeNothing()
    {
        QCOMPARE(overriddenSettings({}, withRoomSecret()), withRoomSecret());
    }

    // The one thing that outlives the run: a room secret made once and kept in the secret store.
    void roomSecretMadeOnceAndStored()
    {
        const kelm::Settings first = overriddenSettings({});
        // The alphabet has 32 symbols, so a character carries 5 bits and 52 of them carry 260.
        QVERIFY(QRegularExpression("^[a-z2-7]{52}$").match(first.callRoomSecret).hasMatch());
        QCOMPARE(kelm::platform::secrets::read(QString(), "call-room-secret"), first.callRoomSecret.toUtf8());
        // Loading again inside the same sandbox plays the part of the next run.
        const kelm::Settings next = kelm::Settings::load();
        QCOMPARE(next.callRoomSecret, first.callRoomSecret);
        QCOMPARE(overriddenSettings({}, next).callRoomSecret, first.callRoomSecret);
        QVERIFY(kelm::call::randomRoomSecret() != kelm::call::randomRoomSecret());
    }

    void relayKeyFromEnvironment()
    {
        qputenv("KELM_CALL_RELAY_KEY", "relay-key");
        QCOMPARE(overriddenSettings({}, withRoomSecret()).callRelayKey, QStringLiteral("relay-key"));
        // Set but empty is not the same as unset, yet it must not wipe the stored key.
        qputenv("KELM_CALL_RELAY_KEY", "");
        kelm::Settings stored = withRoomSecret();
        stored.callRelayKey = "stored";
        QCOMPARE(overriddenSettings({}, stored).callRelayKey, QStringLiteral("stored"));
    }

    void busesFromEnvironment_data()
    {
        QTest::addColumn<QByteArray>("buses");
        QTest::addColumn<QStringList>("devices"); // buses A..G after the override
        // Letters count in either case: "ab" enables buses 1 and 2. "Desk" in the fourth place of
        // every row is the device that busesFromEnvironment() stores before the override.
        QTest::addRow("a and b") << QByteArray("ab") << QStringList{"enabled", "enabled", "", "Desk", "", "", ""};
        QTest::addRow("master") << QByteArray("M") << QStringList{"", "", "", "Desk", "", "", ""};
        QTest::addRow("unknown") << QByteArray("Z") << QStringList{"", "", "", "Desk", "", "", ""};
        // D is bus 4 and already has a device, so "Desk" stays; G is bus 7 and empty, so it
        // becomes "enabled".
        QTest::addRow("named bus kept") << QByteArray("DG") << QStringList{"", "", "", "Desk", "", "", "enabled"};
    }

    void busesFromEnvironment()
    {
        QFETCH(QByteArray, buses);
        QFETCH(QStringList, devices);
        qputenv("KELM_AUDIO_BUSES", buses);
        kelm::Settings stored = withRoomSecret();
        stored.setBusDevice(4, "Desk");
        const kelm::Settings s = overriddenSettings({}, stored);
        QStringList actual;
        // Bus numbers start at 1, so bus 1 (A) lands at index 0 of the list and bus 7 (G) at index
        // 6.
        for (int bus = 1; bus <= 7; ++bus)
            actual << s.busDevice(bus);
        QCOMPARE(actual, devices);
    }
};

VASK_TEST_CLASS(CommandLineOverridesTest)
#include "tst_overrides.moc"
