/*
 * Checks how settings pass through the QSettings store and the secret store: reading raw or
 * damaged text, saving and loading, moving older clear-text secrets, and saving parts of a record.
 * Tests prepare files in a SettingsSandbox before the first load, then look both at the loaded
 * record and at the text left on disk. Secrets travel separately: readFrom gives what the settings
 * file holds, while Settings::load also brings in the secret store. Several tests read a copy of
 * the file under another path, because QSettings can share parsed content within a process.
 */
#include "common/testmain.h"
#include "common/settingssandbox.h"

#include "app/settingssecrets.h"
#include "app/startup.h"
#include "core/settings.h"
#include "core/settingskeys.h"
#include "ui/settings/settingsstorage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using kelm::Settings;

namespace {

// The member behind a key, as text, so one table can check every kind of member.
QString describeSetting(const Settings &s, const QString &key)
{
    // Size is rebuilt in its stored form, so the expected column can be written just like the raw
    // one.
    if (key == "display/outputSize")
        return QStringLiteral("%1x%2").arg(s.displayOutputSize.width()).arg(s.displayOutputSize.height());
    if (key == "display/previewColour")
        return s.displayPreviewColour.name();
    if (key == "display/outputColour")
        return s.displayOutputColour.name();
    // The count tells apart what the joined text cannot: an empty list gives " (0)", while a list
    // with one empty name gives " (1)".
    if (key == "ui/categoryNames")
        return s.uiCategoryNames.join('|') + QStringLiteral(" (%1)").arg(s.uiCategoryNames.size());
    if (key == "switcher/overlayModel")
        return kelm::overlayModelName(s.switcherOverlayModel);
    // Each shortcut becomes key:function:duration, so one F1 shortcut for Cut with the default
    // duration reads "F1:Cut:1000 (1)".
    if (key == "shortcuts/list") {
        QStringList parts;
        for (const kelm::Shortcut &sc : s.shortcuts)
            parts.append(QStringLiteral("%1:%2:%3").arg(sc.key, sc.function).arg(sc.duration));
        return parts.join(';') + QStringLiteral(" (%1)").arg(s.shortcuts.size());
    }
    if (key == "display/theme") return s.displayTheme;
    if (key == "api/port") return QString::number(s.apiPort);
    if (key == "api/tcpPort") return QString::number(s.apiTcpPort);
    if (key == "call/port") return QString::number(s.callPort);
    if (key == "api/enabled") return s.apiEnabled ? "true" : "false";
    if (key == "display/frameRate") return QString::number(s.displayFrameRate);
    if (key == "alerts/volumeDb") return QString::number(s.alertsVolumeDb);
    if (key == "recording/stem") return s.recordingStem;
    if (key == "decoders/ffmpegExtensions") return s.decodersFfmpegExtensions;
    // The outputs document is one JSON value; the first net output's port stands for it here.
    if (key == "outputs/config") return QString::number(s.outputs.net[0].srtPort);
    // A row whose key has no branch above fails with this text. An empty string could pass for a
    // real value.
    return QStringLiteral("<no such key in the test>");
}

} // namespace

class SettingsStoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Raw INI text as another process (or an older version) left it.
    void readsRawValues_data()
    {
        // The raw column is INI syntax, placed right after the equals sign. Quotes keep outer
        // blanks and commas in one value, and backslashes escape the inner quotes of JSON text;
        // without the quotes QSettings would trim or split the value first.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QString>("expected");

        QTest::addRow("size") << "display/outputSize" << QByteArray("1280x720") << "1280x720";
        // The separator must be a lower-case x. A size that fails in any part falls back whole to
        // 1920x1080, never to a mix of read and default sides.
        QTest::addRow("size capital X") << "display/outputSize" << QByteArray("1280X720") << "1920x1080";
        QTest::addRow("size no height") << "display/outputSize" << QByteArray("1280x") << "1920x1080";
        QTest::addRow("size zero width") << "display/outputSize" << QByteArray("0x720") << "1920x1080";
        QTest::addRow("size three parts") << "display/outputSize" << QByteArray("1x2x3") << "1920x1080";
        QTest::addRow("size no x") << "display/outputSize" << QByteArray("1280") << "1920x1080";
        // This is the upper limit, 33177600 pixels, and it is allowed in both orientations.
        QTest::addRow("size largest") << "display/outputSize" << QByteArray("7680x4320") << "7680x4320";
        QTest::addRow("size largest upright") << "display/outputSize" << QByteArray("4320x7680") << "4320x7680";
        // Only 768100 pixels, but one side exceeds 7680, so there is a limit per side too.
        QTest::addRow("size too wide") << "display/outputSize" << QByteArray("7681x100") << "1920x1080";
        // Both sides are within 7680, but the product is 33185280, just above the pixel limit.
        QTest::addRow("size too many pixels") << "display/outputSize" << QByteArray("7680x4321") << "1920x1080";
        QTest::addRow("size 16384 square") << "display/outputSize" << QByteArray("16384x16384") << "1920x1080";
        QTest::addRow("size 99999 square") << "display/outputSize" << QByteArray("99999x99999") << "1920x1080";
        // Themes are trimmed and compared without regard to case, older names are mapped to
        // current ones, and an unknown name gives the default.
        QTest::addRow("theme padded caps") << "display/theme" << QByteArray("\"  NAVY \"") << "navy";
        QTest::addRow("theme legacy Blue") << "display/theme" << QByteArray("Blue") << "navy";
        QTest::addRow("theme legacy mde") << "display/theme" << QByteArray("mde") << "black";
        QTest::addRow("theme unknown") << "display/theme" << QByteArray("purple") << "graphite";
        // This exact stored colour is swapped for the current default. The next row is one step
        // away in blue and is kept as a real choice.
        QTest::addRow("old preview colour") << "display/previewColour" << QByteArray("#ee880e") << "#1fe06a";
        QTest::addRow("near old colour") << "display/previewColour" << QByteArray("#ee880f") << "#ee880f";
        QTest::addRow("no colour") << "display/previewColour" << QByteArray("notacolour") << "#1fe06a";
        QTest::addRow("old output colour") << "display/outputColour" << QByteArray("#15853a") << "#ff2d3d";
        // Text that is not a number reads as 0, which is within the port range. A number outside
        // the range, such as 70000, gives the default instead.
        QTest::addRow("port abc") << "api/port" << QByteArray("abc") << "0";
        QTest::addRow("port padded") << "api/port" << QByteArray("\" 9000 \"") << "9000";
        QTest::addRow("port top") << "api/port" << QByteArray("65535") << "65535";
        QTest::addRow("port too big") << "api/port" << QByteArray("70000") << "8088";
        QTest::addRow("port negative") << "api/tcpPort" << QByteArray("-1") << "8099";
        // This is 2 to the power of 32, plus 1. Cut to 32 bits it would become 1 and pass as a
        // valid port, so the range has to be checked before narrowing.
        QTest::addRow("call port huge") << "call/port" << QByteArray("4294967297") << "8098";
        // The word no does not switch a flag off; it reads as true, while false is recognised in
        // any letter case.
        QTest::addRow("bool no") << "api/enabled" << QByteArray("no") << "true";
        QTest::addRow("bool False") << "api/enabled" << QByteArray("False") << "false";
        QTest::addRow("rate") << "display/frameRate" << QByteArray("29.97") << "29.97";
        QTest::addRow("rate padded") << "display/frameRate" << QByteArray("\" 50 \"") << "50";
        // The upper bound 240 is included; zero and negative rates are not.
        QTest::addRow("rate top") << "display/frameRate" << QByteArray("240") << "240";
        QTest::addRow("rate zero") << "display/frameRate" << QByteArray("0") << "59.94";
        QTest::addRow("rate negative") << "display/frameRate" << QByteArray("-25") << "59.94";
        QTest::addRow("rate too high") << "display/frameRate" << QByteArray("240.5") << "59.94";
        QTest::addRow("rate inf") << "display/frameRate" << QByteArray("inf") << "59.94";
        // NaN makes every ordered comparison false, so a check that merely looks for values below
        // or above the bounds would let it through.
        QTest::addRow("rate nan") << "display/frameRate" << QByteArray("nan") << "59.94";
        QTest::addRow("rate abc") << "display/frameRate" << QByteArray("abc") << "59.94";
        // A decimal comma is not accepted, whatever the locale, and does not give 29 either.
        QTest::addRow("rate decimal comma") << "display/frameRate" << QByteArray("\"29,97\"") << "59.94";
        // A volume that is not finite becomes 0, not the member's default of -50.
        QTest::addRow("double inf refused") << "alerts/volumeDb" << QByteArray("-inf") << "0";
        QTest::addRow("blank stem") << "recording/stem" << QByteArray("\"   \"") << "capture";
        // Without quotes QSettings splits this value into a string list, so the reader has to join
        // the parts with commas again.
        QTest::addRow("list with commas") << "decoders/ffmpegExtensions" << QByteArray("*.mkv,*.ts") << "*.mkv,*.ts";
        // JSON of the wrong shape gives an empty list, and an entry without a function is dropped.
        QTest::addRow("shortcuts object") << "shortcuts/list" << QByteArray("{}") << " (0)";
        QTest::addRow("shortcut without function")
            << "shortcuts/list" << QByteArray("\"[{\\\"key\\\":\\\"F1\\\"}]\"") << " (0)";
        QTest::addRow("shortcut without duration")
            << "shortcuts/list" << QByteArray("\"[{\\\"key\\\":\\\"F1\\\",\\\"function\\\":\\\"Cut\\\"}]\"")
            << "F1:Cut:1000 (1)";
        // A fractional duration is not rounded; it is treated like a missing one and gives 1000.
        QTest::addRow("shortcut fraction duration")
            << "shortcuts/list"
            << QByteArray("\"[{\\\"key\\\":\\\"F1\\\",\\\"function\\\":\\\"Cut\\\",\\\"duration\\\":2.5}]\"")
            << "F1:Cut:1000 (1)";
        // The number turns into an empty name and is not dropped, so names after it would keep
        // their positions.
        QTest::addRow("categories mixed") << "ui/categoryNames" << QByteArray("\"[\\\"A\\\",3]\"") << "A| (2)";
        QTest::addRow("categories string") << "ui/categoryNames" << QByteArray("\"\\\"A\\\"\"") << " (0)";
        QTest::addRow("overlay caps") << "switcher/overlayModel" << QByteArray("PERSCENE") << "perScene";
        QTest::addRow("overlay other") << "switcher/overlayModel" << QByteArray("scene") << "output";
        // A port that is out of range inside the document falls back on its own to 10000.
        QTest::addRow("srt port out of range")
            << "outputs/config" << QByteArray("\"{\\\"net\\\":[{\\\"srtPort\\\":70000}]}\"") << "10000";
        QTest::addRow("srt port") << "outputs/config" << QByteArray("\"{\\\"net\\\":[{\\\"srtPort\\\":9000}]}\"")
                                  << "9000";
    }

    void readsRawValues()
    {
        QFETCH(QString, key);
        QFETCH(QByteArray, raw);
        QFETCH(QString, expected);
        SettingsSandbox sandbox;
        // The key is split at the first slash: api/port with raw abc is written as the group [api]
        // and the line port=abc.
        const int slash = key.indexOf('/');
        SettingsSandbox::writeText(sandbox.nativeStorePath(),
                                   "[" + key.left(slash).toUtf8() + "]\n" + key.mid(slash + 1).toUtf8() + "=" + raw + "\n");
        QCOMPARE(describeSetting(Settings::load(), key), expected);
    }

    void emptyStoreGivesDefaults()
    {
        SettingsSandbox sandbox;
        const Settings loaded = Settings::load();
        // This holds although a load fills aiServices and a new record has none, because entries
        // at their defaults count as equal to missing ones.
        QVERIFY(loaded == Settings());
        QCOMPARE(loaded.displayTheme, QStringLiteral("graphite"));
        QCOMPARE(loaded.recordingStem, QStringLiteral("capture"));
        QCOMPARE(loaded.aiServices.size(), 23); // one entry per catalogue service after a load
        QCOMPARE(loaded.aiServices.value("text/openai").enabled, false);
    }

    // Written as text and read back in a fresh handle, every kind of member survives.
    void saveAndLoadRoundTrip()
    {
        SettingsSandbox sandbox;
        Settings s;
        s.apiPort = 9001;
        s.apiEnabled = false;
        s.displayFrameRate = 29.97;
        s.displayOutputSize = QSize(1280, 720);
        s.displayPreviewColour = QColor(1, 2, 3);
        s.displayTheme = "navy";
        s.uiLanguage = "ko";
        // The empty name in the middle has to keep its place, or Sport would move from the third
        // category to the second.
        s.uiCategoryNames = {"News", "", "Sport"};
        s.audioBusDevices = "|Speakers||||||";
        s.alertsVolumeDb = -42.5;
        s.decodersFfmpegExtensions = "*.mkv, *.ts";
        s.callIceServers = R"([{"urls":"turn:127.0.0.1:3478","username":"u"}])";
        s.shortcuts = {kelm::Shortcut{"F1", "Cut", "2", "", 250, true, false}};
        s.outputs.streaming.streamSlots[1].url = "rtmp://127.0.0.1/live";
        s.outputs.net[2].srtPort = 12345;
        s.switcherOverlayModel = kelm::OverlayModel::PerScene;
        // A local service is switched on with all its fields set, so the comparison covers an
        // entry that is not at its defaults.
        s.aiServices["text/local"] = {true, "llama", "ollama", "/models"};
        s.apiPassword = "pw-secret-1";
        QVERIFY(s.save());

        // The text goes to a path that QSettings has not opened yet, so the values below come from
        // the written text and not from content cached for the original path.
        const QString copy = sandbox.path() + "/copy/VASK.ini";
        SettingsSandbox::writeText(copy, SettingsSandbox::readText(sandbox.nativeStorePath()));
        Settings fromText = Settings::readFrom(QSettings(copy, QSettings::IniFormat));
        QCOMPARE(fromText.apiPassword, QString()); // the store has no secret
        // readFrom leaves secrets empty, so they are put back by hand; the comparison further down
        // then covers everything else.
        fromText.apiPassword = s.apiPassword;
        // Nor a TURN login: the username is in the secret store too.
        QCOMPARE(fromText.callIceServers, kelm::detail::iceServersWithoutCredentials(s.callIceServers));
        QVERIFY(!fromText.callIceServers.contains("username"));
        fromText.callIceServers = s.callIceServers;
        QVERIFY(fromText == s);
        // Load needs no such help, as it takes the secrets from the secret store itself.
        QVERIFY(Settings::load() == s);
    }

    // What the recording setup stores through the store main installs: the recording group and
    // the recordings' choices of the outputs document, read back after a restart (a fresh read
    // of the file); the rest of the stored outputs document stays as it was.
    void recordingChoicesSurviveARestart()
    {
        SettingsSandbox sandbox;
        kelm::startup::installSettingsStorage();
        Settings stored;
        stored.outputs.streaming.streamSlots[1].url = "rtmp://127.0.0.1/live";
        stored.outputs.net[2].srtPort = 12345;
        // The store gets a complete outputs document first, so that the later partial save has
        // something it could damage.
        QVERIFY(stored.save());

        Settings s; // the window's copy: the stream choices of this copy are not saved here
        s.recordingFolder = sandbox.path() + "/takes";
        s.recordingAudioKbps = 192;
        s.recordingAudioOffsetMs = -40;
        s.recordingConfigured = true;
        s.outputs.recordingFormat = "FFMPEG";
        s.outputs.recordingCodec = "ProRes";
        s.outputs.recordingSource = 3;
        s.outputs.recordingAudioOn = false;
        s.outputs.recordingAudio = "BusC";
        s.outputs.recordingAudioDelayMs = -80;
        s.outputs.recordingWav = true;
        s.outputs.recordingMp3Kbps = 256;
        s.outputs.recorder2.enabled = true;
        s.outputs.recorder2.format = "MP3";
        s.outputs.recorder2.audio = "BusB";
        s.outputs.recorder2.audioDelayMs = 120;
        kelm::ui::saveStoredRecordingSettings(s);

        const QString copy = sandbox.path() + "/copy/VASK.ini";
        SettingsSandbox::writeText(copy, SettingsSandbox::readText(sandbox.nativeStorePath()));
        const Settings read = Settings::readFrom(QSettings(copy, QSettings::IniFormat));
        QCOMPARE(read.recordingFolder, s.recordingFolder);
        QCOMPARE(read.recordingAudioKbps, 192);
        QCOMPARE(read.recordingAudioOffsetMs, -40);
        QVERIFY(read.recordingConfigured);
        const kelm::OutputsConfig &o = read.outputs;
        QCOMPARE(o.recordingFormat, QString("FFMPEG"));
        QCOMPARE(o.recordingCodec, QString("ProRes"));
        QCOMPARE(o.recordingSource, 3);
        QCOMPARE(o.recordingAudioOn, false);
        QCOMPARE(o.recordingAudio, QString("BusC"));
        QCOMPARE(o.recordingAudioDelayMs, -80);
        QCOMPARE(o.recordingWav, true);
        QCOMPARE(o.recordingMp3Kbps, 256);
        QVERIFY(o.recorder2 == s.outputs.recorder2);
        // s never had these two values, so they survive only if the save merges the recording
        // choices into the stored document and does not write all of s.outputs over it.
        QCOMPARE(o.streaming.streamSlots[1].url, QString("rtmp://127.0.0.1/live"));
        QCOMPARE(o.net[2].srtPort, 12345);
    }

    // Every plain key at a value other than its default survives save, load, export and
    // import as text (read back through fresh files, not the process's cache).
    void everyKeyRoundTrips()
    {
        SettingsSandbox sandbox;
        Settings s;
        // The table of keys drives the test, so a key of one of the four handled member types is
        // covered as soon as it is added there.
        for (const kelm::detail::SettingKey &key : kelm::detail::plainSettingKeys()) {
            const QString name = QLatin1String(key.key);
            // The new values have to stay acceptable to the reader: the port 8088 becomes 9322,
            // still below 65535, and the frame rate 59.94 becomes 25. The theme needs a known
            // name, since an unknown one would read back as graphite. Other texts contain a comma
            // and end in a blank, two things INI text loses without quotes.
            if (auto flag = std::get_if<bool Settings::*>(&key.member))
                s.*(*flag) = !(s.*(*flag));
            else if (auto number = std::get_if<int Settings::*>(&key.member))
                s.*(*number) = s.*(*number) + 1234;
            else if (auto real = std::get_if<double Settings::*>(&key.member))
                s.*(*real) = s.*(*real) == 59.94 ? 25.0 : s.*(*real) + 1.25;
            else if (auto text = std::get_if<QString Settings::*>(&key.member))
                s.*(*text) = name == "display/theme" ? QStringLiteral("slate") : QStringLiteral("v, %1 ").arg(name);
        }
        QVERIFY(s.save());
        const QByteArray stored = SettingsSandbox::readText(sandbox.nativeStorePath());
        // Looks for each name in the text itself, using the part after the slash: api/port must
        // appear as port=.
        for (const kelm::detail::SettingKey &key : kelm::detail::plainSettingKeys()) {
            const QByteArray name(key.key);
            const QByteArray line = QByteArray(name.mid(name.indexOf('/') + 1)).append('=');
            QVERIFY2(stored.contains(line), key.key);
        }

        const QString copy = sandbox.path() + "/copy/VASK.ini";
        SettingsSandbox::writeText(copy, stored);
        QVERIFY(Settings::readFrom(QSettings(copy, QSettings::IniFormat)) == s);

        const QString exported = sandbox.path() + "/export.ini";
        QVERIFY(s.exportIni(exported));
        // The export is copied for the same reason as the store: the import should parse text from
        // a path not used before.
        const QString exportCopy = sandbox.path() + "/export-copy.ini";
        SettingsSandbox::writeText(exportCopy, SettingsSandbox::readText(exported));
        Settings imported;
        QVERIFY(Settings::importIni(exportCopy, imported));
        QVERIFY(imported == s);
    }

    void writeRemovesEmptyNamesAndLanguage()
    {
        SettingsSandbox sandbox;
        // Both settings are present at the start, so their absence at the end shows that the save
        // removes old entries and does not just skip empty values.
        SettingsSandbox::writeText(sandbox.nativeStorePath(),
                                   "[ui]\nlanguage=de\ncategoryNames=\"[\\\"A\\\"]\"\n[window]\ngeometry=keep\n");
        Settings s = Settings::load();
        QCOMPARE(s.uiLanguage, QStringLiteral("de"));
        s.uiLanguage.clear();
        // A list made up of empty names counts as no names, so its key goes too.
        s.uiCategoryNames = {"", ""};
        QVERIFY(s.save());
        const QByteArray text = SettingsSandbox::readText(sandbox.nativeStorePath());
        QVERIFY(!text.contains("language="));
        QVERIFY(!text.contains("categoryNames"));
        QVERIFY(text.contains("geometry=keep")); // keys the record does not know stay
    }

    // A legacy password moves to the secret store and leaves the settings store for good.
    void legacyPasswordMovesToSecretStore()
    {
        SettingsSandbox sandbox;
        SettingsSandbox::writeText(sandbox.nativeStorePath(), "[api]\npassword=legacy-pw\n[call]\nroomSecret=room-1\n");
        // The password must be available after the first load, whether or not the move has already
        // happened by then.
        const Settings loaded = Settings::load();
        QCOMPARE(loaded.apiPassword, QStringLiteral("legacy-pw"));
        QVERIFY(loaded.save());
        const QByteArray text = SettingsSandbox::readText(sandbox.nativeStorePath());
        QVERIFY(!text.contains("legacy-pw"));
        QVERIFY(!text.contains("room-1"));
        QCOMPARE(kelm::platform::secrets::read(QString(), "api-password"), QByteArray("legacy-pw"));
        // The file no longer holds the room secret at this point, so this second load can get it
        // only from the secret store.
        QCOMPARE(Settings::load().callRoomSecret, QStringLiteral("room-1"));
    }

    // When the secret store refuses, the older copy stays where it was.
    void legacyPasswordKeptWhenSecretStoreFails()
    {
        SettingsSandbox sandbox;
        SettingsSandbox::writeText(sandbox.nativeStorePath(), "[api]\npassword=legacy-pw\n");
        // A plain file in place of the secrets folder makes writes to the secret store fail. Other
        // tests below use the same arrangement.
        SettingsSandbox::writeText(sandbox.secretsFolder(), "a file where the folder should be");
        QString error;
        QVERIFY(!Settings::load().save(&error));
        // The message names the entry that could not be stored.
        QVERIFY(error.contains("api-password"));
        // Removing the clear copy before the secret is stored elsewhere would lose the password
        // for good.
        QVERIFY(SettingsSandbox::readText(sandbox.nativeStorePath()).contains("password=legacy-pw"));
    }

    // At start a password an older version left in the clear leaves the settings file, unless the
    // secret store cannot take it or holds an entry it cannot read.
    void legacyPasswordLeavesFileAtLoad_data()
    {
        QTest::addColumn<QString>("secretStore"); // empty, holds, refuses, damaged
        QTest::addColumn<QByteArray>("clearValue");
        QTest::addColumn<bool>("keyStays");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QByteArray>("storedAfter");
        QTest::addRow("moved") << "empty" << QByteArray("legacy-pw") << false << "legacy-pw" << QByteArray("legacy-pw");
        // Without quotes this value reads as a list of two, and it has to be joined to a,b before
        // it is moved.
        QTest::addRow("with commas") << "empty" << QByteArray("a,b") << false << "a,b" << QByteArray("a,b");
        // An entry already in the secret store is taken as the current one: the clear copy is
        // dropped and does not overwrite it.
        QTest::addRow("stored copy wins") << "holds" << QByteArray("legacy-pw") << false << "stored-pw"
                                          << QByteArray("stored-pw");
        // There is nothing to move, yet the key still leaves the file.
        QTest::addRow("empty clear value") << "empty" << QByteArray() << false << "" << QByteArray();
        QTest::addRow("store refuses") << "refuses" << QByteArray("legacy-pw") << true << "legacy-pw" << QByteArray();
        // The damaged entry is not overwritten by the move, so the clear copy is the one usable
        // password and has to stay.
        QTest::addRow("store damaged") << "damaged" << QByteArray("legacy-pw") << true << "legacy-pw" << QByteArray();
    }
    void legacyPasswordLeavesFileAtLoad()
    {
        QFETCH(QString, secretStore);
        QFETCH(QByteArray, clearValue);
        QFETCH(bool, keyStays);
        QFETCH(QString, loaded);
        QFETCH(QByteArray, storedAfter);
        SettingsSandbox sandbox;
        // The port next to the password shows that removing one key leaves the rest of its group
        // in place.
        SettingsSandbox::writeText(sandbox.nativeStorePath(), "[api]\nport=9100\npassword=" + clearValue + "\n");
        if (secretStore == "holds")
            QVERIFY(kelm::platform::secrets::write(QString(), "api-password", "stored-pw"));
        else if (secretStore == "refuses")
            SettingsSandbox::writeText(sandbox.secretsFolder(), "a file where the folder should be");
        else if (secretStore == "damaged")
            SettingsSandbox::writeText(sandbox.secretsFolder() + "/api-password.secret", "damaged");

        // No save follows, so any change in the file comes from the load alone.
        const Settings s = Settings::load();
        QCOMPARE(s.apiPassword, loaded);
        QCOMPARE(s.apiPort, 9100);
        const QByteArray text = SettingsSandbox::readText(sandbox.nativeStorePath());
        QCOMPARE(text.contains("password="), keyStays);
        QVERIFY(text.contains("port=9100"));
        // The damaged entry has no readable value to compare, so this check covers the other three
        // states.
        if (secretStore != "damaged")
            QCOMPARE(kelm::platform::secrets::read(QString(), "api-password"), storedAfter);
    }

    // A stream key from an older version sits inside the outputs JSON, not under a key of its own,
    // so keeping it means writing the document with the key still in it.
    void streamKeyKeptInDocumentWhenSecretStoreFails()
    {
        SettingsSandbox sandbox;
        SettingsSandbox::writeText(sandbox.nativeStorePath(),
                                   "[outputs]\nconfig=\"{\\\"streaming\\\":{\\\"slots\\\":[{\\\"key\\\":\\\"old-key\\\"}]}}\"\n");
        SettingsSandbox::writeText(sandbox.secretsFolder(), "a file where the folder should be");
        Settings s = Settings::load();
        QCOMPARE(s.outputs.streaming.streamSlots[0].key, QStringLiteral("old-key"));
        s.apiPort = 9100;
        // The result is false because the key could not be stored, but the other settings are
        // written all the same: the new port must be in the file.
        QVERIFY(!s.save());
        const QByteArray text = SettingsSandbox::readText(sandbox.nativeStorePath());
        QVERIFY(text.contains("old-key"));
        QVERIFY(text.contains("port=9100"));
    }

    // A secret that exists but cannot be read is not taken for a missing one.
    void unreadableSecretIsNotRemoved()
    {
        SettingsSandbox sandbox;
        const QString file = sandbox.secretsFolder() + "/api-password.secret";
        SettingsSandbox::writeText(file, "damaged");
        Settings s = Settings::load();
        QCOMPARE(s.apiPassword, QString());
        QCOMPARE(s.unreadableSecrets, QStringList{"api-password"});
        // An empty password would normally mean that there is nothing to keep. As the entry is
        // listed in unreadableSecrets, the save leaves its file as it was, byte for byte.
        QVERIFY(s.save());
        QCOMPARE(SettingsSandbox::readText(file), QByteArray("damaged"));

        // A newly typed password does replace the damaged entry, after which the next load lists
        // nothing as unreadable.
        s.apiPassword = "typed-anew";
        QVERIFY(s.save());
        QCOMPARE(Settings::load().apiPassword, QStringLiteral("typed-anew"));
        QVERIFY(Settings::load().unreadableSecrets.isEmpty());
    }

    // No secret in the settings store: every secret member, every place it could leak to.
    void noSecretReachesTheStore()
    {
        SettingsSandbox sandbox;
        Settings s;
        // The values share one prefix, so a single search finds whichever of them leaks, and the
        // rest of the text tells which member it was.
        s.apiPassword = "SECRET-api-pw";
        s.callRelayKey = "SECRET-relay";
        s.callRoomSecret = "SECRET-room";
        // Compact with sorted keys: the form the credential comes back in.
        s.callIceServers = R"([{"credential":"SECRET-turn","urls":"turn:127.0.0.1","username":"u"}])";
        for (int i = 0; i < 5; ++i) {
            s.outputs.streaming.streamSlots[i].key = QStringLiteral("SECRET-key-%1").arg(i);
            s.outputs.streaming.streamSlots[i].password = QStringLiteral("SECRET-pass-%1").arg(i);
        }
        for (int i = 0; i < 4; ++i)
            s.outputs.net[i].srtPassphrase = QStringLiteral("SECRET-srt-%1").arg(i);
        QVERIFY(s.save());
        QVERIFY(s.exportIni(sandbox.path() + "/export/VASK-settings.ini"));

        QCOMPARE(sandbox.filesContaining("SECRET-"), QStringList());
        // The server address has to stay in the settings file, so just the login is cut from the
        // list and the list itself is still stored.
        QVERIFY(SettingsSandbox::readText(sandbox.nativeStorePath()).contains("turn:127.0.0.1"));
        const Settings loaded = Settings::load();
        // The file holds none of these values, so equality shows that each one came back from the
        // secret store to its own member and array position.
        QVERIFY(loaded == s);
        QCOMPARE(loaded.callIceServers, s.callIceServers);
    }

    // A TURN login goes whole into the secret store; the stored list names where it is, and an
    // older secret that kept the credential alone still fills it in.
    void iceLoginsStayInTheSecretStore()
    {
        SettingsSandbox sandbox;
        Settings s;
        // The first server has no login and the second has one, which tests that the login returns
        // to the right entry. The members are in sorted order without blanks, so the text can be
        // compared directly after a load.
        s.callIceServers = R"([{"urls":"stun:127.0.0.1"},{"credential":"SECRET-turn","urls":["turn:127.0.0.1"],"username":"SECRET-user"}])";
        QVERIFY(s.save());
        QCOMPARE(sandbox.filesContaining("SECRET-"), QStringList());
        // The settings file keeps this reference where the login was taken out.
        QVERIFY(SettingsSandbox::readText(sandbox.nativeStorePath()).contains("call-ice-credentials/1"));
        QCOMPARE(Settings::load().callIceServers, s.callIceServers);

        const QString stored = kelm::detail::iceServersWithoutCredentials(s.callIceServers);
        QVERIFY(!stored.contains("SECRET-"));
        // The older secret is an array matched to the servers by position: the empty text adds
        // nothing to the first, and the second gets its credential back. It held no user name, so
        // none appears in the result.
        QCOMPARE(kelm::detail::withIceCredentials(stored, R"(["","SECRET-turn"])"),
                 QStringLiteral(R"([{"urls":"stun:127.0.0.1"},{"credential":"SECRET-turn","urls":["turn:127.0.0.1"]}])"));
    }

    void subsetSaves()
    {
        SettingsSandbox sandbox;
        Settings s;
        s.recordingStem = "show";
        s.recordingMemoryBuffer = 99;
        s.apiPort = 9999;
        // Three members were changed, but this save writes just the recording choices it is meant
        // for: the stem goes into the file, while the memory buffer and the port stay out.
        s.saveRecordingSettings();
        const QByteArray text = SettingsSandbox::readText(sandbox.nativeStorePath());
        QVERIFY(text.contains("stem=show"));
        QVERIFY(!text.contains("memoryBuffer"));
        QVERIFY(!text.contains("9999"));
        s.uiCategoryNames = {"Cams"};
        // The names are saved separately as well, and the load that follows finds them without a
        // full save.
        s.saveCategoryNames();
        QCOMPARE(Settings::load().uiCategoryNames, QStringList{"Cams"});
    }
};

VASK_TEST_CLASS(SettingsStoreTest)
#include "tst_settingsstore.moc"
