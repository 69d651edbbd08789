// The PTZ device type names: the list in order with the driver each selects, and the engine's
// "PtzDevice" property taking every name of that list in any letter case (the engine keeps its
// own copy of the names, which must not drift from this list).
#include "common/enginerig.h"
#include "common/testmain.h"
#include "control/ptzdevicetypes.h"

#include <QTest>

using kelm::testing::EngineRig;

class PtzDeviceTypesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void names_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("driver");
        const char *const rows[][2] = {
            {"None", ""},
            {"Virtual PTZ", ""},
            {"Panasonic CGI PTZ", "panasonic"},
            {"PTZ Optics VISCA UDP", "visca-udp"},
            {"Sony CGI PTZ", "sony-cgi"},
            {"Sony VISCA over IP", "visca-ip"},
            {"Test PTZ", "test"},
            {"UVC PTZ", "uvc"},
            {"iSmart VISCA UDP", "visca-udp"},
            {"PTZ Optics ZCAM", ""},
        };
        for (int i = 0; i < 10; ++i)
            QTest::addRow("%s", rows[i][0]) << i << QString::fromLatin1(rows[i][0]) << QString::fromLatin1(rows[i][1]);
    }
    void names()
    {
        QFETCH(int, position);
        QFETCH(QString, name);
        QFETCH(QString, driver);
        QCOMPARE(kelm::control::ptzDeviceTypes().size(), 10);
        QCOMPARE(kelm::control::ptzDeviceTypes().at(position), name);
        QCOMPARE(kelm::control::ptzDeviceKind(name), driver);
        QCOMPARE(kelm::control::ptzDeviceKind(name.toLower() == name ? name.toUpper() : name.toLower()), QString());

        EngineRig rig;
        const QUuid key = rig.addInput(QStringLiteral("Cam"));
        rig.input(1).ptzDevice = QStringLiteral("Test PTZ");
        QVERIFY(rig.call(QStringLiteral("SetInputControlProperty"), key.toString(QUuid::WithoutBraces),
                         QStringLiteral("PtzDevice,") + name.toLower())
                    .ok);
        QCOMPARE(rig.input(1).ptzDevice, name);
    }
};

VASK_TEST_CLASS(PtzDeviceTypesTest)
#include "tst_ptzdevicetypes.moc"
