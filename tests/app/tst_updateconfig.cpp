/*
 * Checks how the update configuration follows from an override address, the installed state and
 * the value of the no-check variable. One table covers whether the check runs and the reason when
 * it does not, another covers how an override address is completed and judged local. The last test
 * covers the built-in address.
 */
#include "common/testmain.h"

#include "update/updateconfig.h"

#include <QTest>

// The update configuration main builds at start: whether the start-up check runs, and why not.
class UpdateConfigurationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The variable is decisive, ahead of an override. Otherwise an installed program or a given
    // override enables the check, and the reason stays empty.
    void reasons_data()
    {
        QTest::addColumn<QString>("overrideText");
        QTest::addColumn<bool>("overrideGiven");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("noCheck");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("reason");
        const QString off = "VASK_NO_UPDATE_CHECK=1";
        QTest::addRow("installed") << "" << false << true << "" << true << "";
        QTest::addRow("variable 1") << "" << false << true << "1" << false << off;
        // Blanks and the line end are trimmed before the comparison. Only "1" switches the check
        // off; "true" and "2" do not.
        QTest::addRow("variable 1 with blanks") << "" << false << true << " 1 \n" << false << off;
        QTest::addRow("variable wins over override") << "http://127.0.0.1:9/m.json" << true << false << "1" << false << off;
        QTest::addRow("variable true") << "" << false << true << "true" << true << "";
        QTest::addRow("variable 2") << "" << false << true << "2" << true << "";
        // The location goes into the reason as it is, even with parentheses of its own.
        QTest::addRow("not installed") << "" << false << false << "" << false << "not an installed VASK (/opt/x (why))";
        QTest::addRow("not installed, override") << "http://127.0.0.1:9/m.json" << true << false << "" << true << "";
    }

    void reasons()
    {
        QFETCH(QString, overrideText);
        QFETCH(bool, overrideGiven);
        QFETCH(bool, installed);
        QFETCH(QString, noCheck);
        QFETCH(bool, enabled);
        QFETCH(QString, reason);
        const kelm::update::UpdateConfiguration c =
            kelm::update::makeUpdateConfiguration(overrideText, overrideGiven, installed, "/opt/x (why)", noCheck);
        QCOMPARE(c.enabled, enabled);
        QCOMPARE(c.skipReason, reason);
        QCOMPARE(c.timeoutMs, 5000);
        // This follows the flag even when the check is disabled, as in the row where the variable
        // wins.
        QCOMPARE(c.urlOverridden, overrideGiven);
    }

    void manifestAddress_data()
    {
        QTest::addColumn<QString>("overrideText");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowLocal");
        QTest::addRow("no scheme, localhost") << "localhost:8000/latest.json" << "http://localhost:8000/latest.json" << true;
        QTest::addRow("IPv6 loopback") << "http://[::1]:8000/m.json" << "http://[::1]:8000/m.json" << true;
        // Local means the machine itself: localhost and ::1 count, a private network address does
        // not.
        QTest::addRow("LAN address") << "http://192.168.1.5/m.json" << "http://192.168.1.5/m.json" << false;
    }

    void manifestAddress()
    {
        QFETCH(QString, overrideText);
        QFETCH(QString, url);
        QFETCH(bool, allowLocal);
        const auto c = kelm::update::makeUpdateConfiguration(overrideText, true, false, "", "");
        QCOMPARE(c.url.toString(), url);
        QCOMPARE(c.allowLocal, allowLocal);
    }

    void defaultManifest()
    {
        // The flag decides, not the text: with false, a non-empty override is passed over and the
        // default address is used.
        const auto c = kelm::update::makeUpdateConfiguration("ignored", false, true, "", "");
        QCOMPARE(c.url, kelm::update::defaultManifestUrl());
        QCOMPARE(c.url.scheme(), "https");
        QCOMPARE(c.url.path(), "/downloads/latest.json");
        QVERIFY(!c.allowLocal);
    }
};

VASK_TEST_CLASS(UpdateConfigurationTest)
#include "tst_updateconfig.moc"
