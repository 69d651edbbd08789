// Serial tally lights against a pseudo-terminal: the pin announcement when a port opens, the
// Firmata port messages on each change of program and preview, silence while nothing changes,
// lamps off when the last input lets go of the port; the pin table text and the status texts.
#include "common/enginerig.h"
#include "common/testmain.h"
#include "control/ptypair.h"
#include "control/tallymanager.h"

#include <QSignalSpy>
#include <QTest>

using kelm::control::TallyManager;
using kelm::control::TallyPinPair;
using kelm::testing::EngineRig;
using kelm::testing::PtyPair;

namespace {

QString bytesHex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

QString keyText(const QUuid &key)
{
    return key.toString(QUuid::WithoutBraces);
}

} // namespace

class TallyManagerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lampsFollowProgramAndPreview()
    {
        PtyPair box;
        QVERIFY(box.isOpen());
        EngineRig rig;
        rig.addInputs(3, QStringLiteral("Cam"));
        for (int n = 1; n <= 3; ++n) {
            rig.input(n).tallyComPort = box.slavePath;
            rig.input(n).tallyNumber = n == 3 ? 2 : n; // Cam 3 shares number 2 with Cam 2
        }
        auto manager = std::make_unique<TallyManager>(*rig.engine);
        QCOMPARE(manager->statusText(rig.key(1)), QStringLiteral("Connected"));

        // Pins 2 to 13 become outputs, then every lamp starts off (pins 2-7 on port 0, 8-13 on port 1).
        QString announce;
        for (int pin = 2; pin <= 13; ++pin)
            announce += QStringLiteral("f4 %1 01 ").arg(pin, 2, 16, QLatin1Char('0'));
        QCOMPARE(bytesHex(box.read(36 + 6)), announce + QStringLiteral("90 00 00 91 00 00"));

        rig.engine->mutableState().output = rig.key(1);
        rig.engine->mutableState().preview = rig.key(2);
        rig.engine->markChanged();
        QCOMPARE(bytesHex(box.read(6)), QStringLiteral("90 18 00 91 00 00")); // program pin 3, preview pin 4

        rig.engine->mutableState().output = rig.key(3); // number 2 on program wins over its preview
        rig.engine->markChanged();
        QCOMPARE(bytesHex(box.read(6)), QStringLiteral("90 20 00 91 00 00")); // program pin 5 only

        rig.engine->markChanged(); // no lamp changes: nothing is written
        QCOMPARE(box.read(1, 200), QByteArray());

        rig.engine->mutableState().output = QUuid();
        rig.engine->mutableState().preview = QUuid();
        rig.engine->markChanged();
        QCOMPARE(bytesHex(box.read(6)), QStringLiteral("90 00 00 91 00 00"));

        // The last input naming the port lets go: the lamps go off and the port closes.
        rig.engine->mutableState().preview = rig.key(1);
        rig.engine->markChanged();
        QCOMPARE(bytesHex(box.read(6)), QStringLiteral("90 04 00 91 00 00"));
        for (int n = 1; n <= 3; ++n)
            QVERIFY(rig.call(QStringLiteral("SetInputControlProperty"), keyText(rig.key(n)), QStringLiteral("TallyPort,None")).ok);
        // Cam 1's lamp goes off when it lets go; the last one letting go sends the all-off block.
        QCOMPARE(bytesHex(box.read(12)), QStringLiteral("90 00 00 91 00 00 90 00 00 91 00 00"));
        QCOMPARE(manager->statusText(rig.key(1)), QStringLiteral("Disabled"));
    }

    void destroyingTheManagerSwitchesLampsOff()
    {
        PtyPair box;
        EngineRig rig;
        const QUuid key = rig.addInput(QStringLiteral("Cam"));
        rig.input(1).tallyComPort = box.slavePath;
        rig.engine->mutableState().output = key;
        auto manager = std::make_unique<TallyManager>(*rig.engine);
        QVERIFY(bytesHex(box.read(42)).endsWith(QLatin1String("90 08 00 91 00 00")));
        manager.reset();
        QCOMPARE(bytesHex(box.read(6)), QStringLiteral("90 00 00 91 00 00"));
    }

    void portThatCannotOpenShowsItsError()
    {
        EngineRig rig;
        const QUuid key = rig.addInput(QStringLiteral("Cam"));
        const QUuid unbound = rig.addInput(QStringLiteral("Cam 2"));
        TallyManager manager(*rig.engine);
        QSignalSpy status(&manager, &TallyManager::statusChanged);
        QVERIFY(rig.call(QStringLiteral("SetInputControlProperty"), keyText(key),
                         QStringLiteral("TallyPort,/dev/vask-no-such-tty")).ok);
        QCOMPARE(status.size(), 1);
        const QString text = manager.statusText(key);
        QVERIFY(!text.isEmpty());
        QVERIFY(text != QLatin1String("Connected") && text != QLatin1String("Disabled"));
        QCOMPARE(manager.statusText(unbound), QStringLiteral("Disabled"));
        QCOMPARE(manager.statusText(QUuid::createUuid()), QStringLiteral("Disabled"));
    }

    void pinTableText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("firstThree");
        QTest::addColumn<QString>("written");
        QTest::addRow("empty is the default") << "" << "2,3;4,5;6,7" << "";
        QTest::addRow("empty row kept") << "2,3;;4,5" << "2,3;0,0;4,5" << "2,3;0,0;4,5;0,0;0,0;0,0;0,0;0,0;0,0;0,0;0,0;0,0;0,0;0,0;0,0;0,0";
        QTest::addRow("clamped") << "-5,80" << "0,69;0,0;0,0" << "0,69;0,0;0,0;0,0;0,0;0,0;0,0;0,0;0,0;0,0;0,0;0,0;0,0;0,0;0,0;0,0";
        QTest::addRow("eighteen rows keep sixteen")
            << "1,1;2,2;3,3;4,4;5,5;6,6;7,7;8,8;9,9;10,10;11,11;12,12;13,13;14,14;15,15;16,16;17,17;18,18" << "1,1;2,2;3,3"
            << "1,1;2,2;3,3;4,4;5,5;6,6;7,7;8,8;9,9;10,10;11,11;12,12;13,13;14,14;15,15;16,16";
    }
    void pinTableText()
    {
        QFETCH(QString, text);
        QFETCH(QString, firstThree);
        QFETCH(QString, written);
        const QList<TallyPinPair> pins = TallyManager::parsePins(text);
        QCOMPARE(pins.size(), 16);
        QStringList rows;
        for (int i = 0; i < 3; ++i)
            rows << QStringLiteral("%1,%2").arg(pins[i].previewPin).arg(pins[i].programPin);
        QCOMPARE(rows.join(QLatin1Char(';')), firstThree);
        QCOMPARE(TallyManager::pinsToString(pins), written);
    }

    void injectedPortList()
    {
        TallyManager::setPortLister([] { return QStringList{QStringLiteral("ttyFAKE0")}; });
        QCOMPARE(TallyManager::availablePorts(), QStringList{QStringLiteral("ttyFAKE0")});
        TallyManager::setPortLister({});
    }
};

VASK_TEST_CLASS(TallyManagerTest)
#include "tst_tallymanager.moc"
