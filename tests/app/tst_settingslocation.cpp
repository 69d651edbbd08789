/*
 * Checks which store QSettings uses and how keys and the last production are taken over from the
 * older KELM paths. Both the VASK_SETTINGS_DIR variable and the default QSettings format belong to
 * the whole process, so each test starts with its own SettingsSandbox and prepares the variable or
 * the files before it calls the code under test.
 */
#include "common/testmain.h"
#include "common/settingssandbox.h"

#include "app/settingslocation.h"

#include <QTest>

class SettingsLocationTest : public QObject
{
    Q_OBJECT

private:
    static QString olderNativeStore(const SettingsSandbox &sandbox) { return sandbox.configFolder() + "/KELM/KELM.conf"; }

private Q_SLOTS:
    void emptyFolderVariableKeepsNativeStore()
    {
        SettingsSandbox sandbox;
        // A variable that is set but empty counts as not set, so the native format stays in use.
        qputenv("VASK_SETTINGS_DIR", "");
        kelm::applySettingsLocation();
        QCOMPARE(QSettings::defaultFormat(), QSettings::NativeFormat);
        QCOMPARE(QSettings().fileName(), sandbox.nativeStorePath());
    }

    void iniFolderReceivesOlderNativeKeys()
    {
        SettingsSandbox sandbox;
        SettingsSandbox::writeText(olderNativeStore(sandbox), "[api]\nport=9123\n[display]\ntheme=Blue\n");
        const QString folder = sandbox.path() + "/portable";
        qputenv("VASK_SETTINGS_DIR", folder.toUtf8());
        // This one call both selects the INI folder and brings the older keys over; a default
        // QSettings then resolves to VASK/VASK.ini below that folder.
        kelm::initSettingsLocation();
        QCOMPARE(QSettings().fileName(), folder + "/VASK/VASK.ini");
        const QByteArray text = SettingsSandbox::readText(folder + "/VASK/VASK.ini");
        QVERIFY2(text.contains("port=9123"), text.constData());
        QVERIFY(text.contains("theme=Blue"));
        QVERIFY(QFileInfo::exists(olderNativeStore(sandbox))); // the older store is left alone
    }

    void oneKeyPreventsTheCopy()
    {
        SettingsSandbox sandbox;
        SettingsSandbox::writeText(olderNativeStore(sandbox), "[api]\nport=9123\nusername=old\n");
        // One unrelated key is enough for the current store to count as in use, so not even keys
        // it lacks, such as the port, are copied.
        SettingsSandbox::writeText(sandbox.nativeStorePath(), "[window]\ngeometry=1\n");
        kelm::migrateLegacySettings();
        const QByteArray text = SettingsSandbox::readText(sandbox.nativeStorePath());
        QVERIFY(!text.contains("9123"));
    }

    void lastProductionCopiedOnlyWhenMissing()
    {
        SettingsSandbox sandbox;
        const QString older = sandbox.dataFolder() + "/KELM/KELM/LastPreset.kelm";
        const QString current = sandbox.appDataFolder() + "/LastPreset.vask";
        SettingsSandbox::writeText(older, "older production");
        kelm::migrateLegacySettings();
        QCOMPARE(SettingsSandbox::readText(current), QByteArray("older production"));

        // The two texts differ, so a second copy over the existing file would show in the last
        // comparison.
        SettingsSandbox::writeText(current, "current production");
        kelm::migrateLegacySettings();
        QCOMPARE(SettingsSandbox::readText(current), QByteArray("current production"));
    }
};

VASK_TEST_CLASS(SettingsLocationTest)
#include "tst_settingslocation.moc"
