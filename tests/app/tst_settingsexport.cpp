/*
 * Checks that settings exported to an INI file come back equal on import, that files with another
 * version header are refused, and that secrets stay out of the exported text. Each test builds its
 * SettingsSandbox before it touches a file or the secret store, and keeps its files below that
 * sandbox's path. exportIni writes a record out, while importIni fills a record the caller passes
 * in, so several tests preset a member to see whether the import changed it.
 */
#include "common/testmain.h"
#include "common/settingssandbox.h"

#include "core/settings.h"
#include "core/version.h"

#include <QTest>

using kelm::Settings;

class SettingsExportTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exportReplacesOldFileAndRoundTrips()
    {
        SettingsSandbox sandbox;
        const QString file = sandbox.path() + "/VASK-settings.ini";
        // Export has no such group, so its absence afterwards shows that the file was replaced and
        // not merged, as writing through QSettings would do.
        SettingsSandbox::writeText(file, "[stray]\nkey=left over\n");
        Settings s;
        s.apiPort = 9010;
        s.audioBusChannels = "1 + 2|3 + 4";
        s.outputs.streaming.streamSlots[0].url = "rtmp://127.0.0.1/app";
        QVERIFY(s.exportIni(file));

        const QByteArray text = SettingsSandbox::readText(file);
        QVERIFY(!text.contains("stray"));
        QVERIFY(text.contains("[kelm]"));
        QVERIFY(text.contains("settingsVersion=1"));
        QVERIFY(text.contains(QByteArray(QByteArray("appVersion=") + kelm::appVersionString().toUtf8())));
        QVERIFY(text.contains("port=9010"));

        Settings imported;
        // The record holds no secrets, so it can still compare equal although an import fills
        // those members from the secret store.
        QVERIFY(Settings::importIni(file, imported));
        QVERIFY(imported == s);
    }

    // The header must hold the integer 1 in text form. 1.0 is refused although it has the same
    // numeric value, while blanks around the 1 are accepted in
    // importTakesDefaultsAndStoredSecrets.
    void refusesOtherVersions_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addRow("version 2") << QByteArray("[kelm]\nsettingsVersion=2\n[api]\nport=9000\n");
        QTest::addRow("no header") << QByteArray("[api]\nport=9000\n");
        QTest::addRow("version text") << QByteArray("[kelm]\nsettingsVersion=one\n[api]\nport=9000\n");
        QTest::addRow("version 1.0") << QByteArray("[kelm]\nsettingsVersion=1.0\n");
    }

    void refusesOtherVersions()
    {
        QFETCH(QByteArray, text);
        SettingsSandbox sandbox;
        const QString file = sandbox.path() + "/in.ini";
        SettingsSandbox::writeText(file, text);
        Settings record;
        // 1234 is neither the default 8088 nor the 9000 of the files, so finding it again shows
        // that a refused import left the port alone.
        record.apiPort = 1234;
        QVERIFY(!Settings::importIni(file, record));
        QCOMPARE(record.apiPort, 1234);
        QVERIFY(!Settings::importIni(sandbox.path() + "/missing.ini", record));
    }

    // Keys the file lacks take factory defaults; secrets come from the secret store unless
    // an older file still named one.
    void importTakesDefaultsAndStoredSecrets()
    {
        SettingsSandbox sandbox;
        QVERIFY(kelm::platform::secrets::write(QString(), "api-password", "stored-pw"));
        // The stored names count streams from 1, so stream 2 belongs to streamSlots[1].
        QVERIFY(kelm::platform::secrets::write(QString(), "outputs-stream-2-key", "stored-key"));
        const QString headerOnly = sandbox.path() + "/header.ini";
        SettingsSandbox::writeText(headerOnly, " [kelm]\nsettingsVersion = 1 \n");
        Settings record;
        // The import replaces this 1 with the default 8088: it starts from defaults, not from what
        // the record held.
        record.apiPort = 1;
        QVERIFY(Settings::importIni(headerOnly, record));
        QCOMPARE(record.apiPort, 8088);
        QCOMPARE(record.apiPassword, QStringLiteral("stored-pw"));
        QCOMPARE(record.outputs.streaming.streamSlots[1].key, QStringLiteral("stored-key"));

        const QString older = sandbox.path() + "/older.ini";
        // The password in the file wins over the stored one. The port is present but not a number,
        // which gives 0 and not the default 8088.
        SettingsSandbox::writeText(older, "[kelm]\nsettingsVersion=1\n[api]\npassword=from-file\nport=abc\n");
        QVERIFY(Settings::importIni(older, record));
        QCOMPARE(record.apiPassword, QStringLiteral("from-file"));
        QCOMPARE(record.apiPort, 0);
    }

    void exportCarriesNoSecret()
    {
        SettingsSandbox sandbox;
        Settings s;
        s.apiPassword = "SECRET-1";
        s.callRelayKey = "SECRET-2";
        s.callRoomSecret = "SECRET-3";
        s.outputs.streaming.streamSlots[0].key = "SECRET-4";
        s.outputs.net[0].srtPassphrase = "SECRET-5";
        const QString file = sandbox.path() + "/out.ini";
        QVERIFY(s.exportIni(file));
        const QByteArray text = SettingsSandbox::readText(file);
        QVERIFY(!text.contains("SECRET-"));
        // The key names are searched for as well, since an entry with an empty value would pass
        // the search for the values.
        QVERIFY(!text.contains("password="));
        QVERIFY(!text.contains("relayKey"));
        QVERIFY(!text.contains("roomSecret"));
    }

    void exportFailureIsReported()
    {
        SettingsSandbox sandbox;
        // A plain file stands where a folder is needed, so nothing can be created below it,
        // whatever the permissions are.
        SettingsSandbox::writeText(sandbox.path() + "/plainfile", "x");
        QString error;
        QVERIFY(!Settings().exportIni(sandbox.path() + "/plainfile/out.ini", &error));
        QVERIFY(!error.isEmpty());
    }
};

VASK_TEST_CLASS(SettingsExportTest)
#include "tst_settingsexport.moc"
