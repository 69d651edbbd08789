// More of the serial tally lights against a pseudo-terminal: the full block sent again 2.5 s after
// a port opened, a new pin table announced and sent whole, overlays and tally numbers above 16;
// and the per-input states and colour names the web tally pages share.
#include "common/enginerig.h"
#include "common/testmain.h"
#include "control/ptypair.h"
#include "control/tallymanager.h"

#include <QElapsedTimer>
#include <QTest>

using kelm::control::TallyManager;
using kelm::control::TallyPinPair;
using kelm::testing::EngineRig;
using kelm::testing::PtyPair;

namespace {

QString hexOf(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

// The announcement of the default table: pins 2 to 13 as outputs.
constexpr int kAnnounceBytes = 12 * 3;

} // namespace

class TallyLampsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fullBlockAgainAfterOpening()
    {
        PtyPair box;
        QVERIFY(box.isOpen());
        EngineRig rig;
        rig.addInput(QStringLiteral("Cam"));
        rig.input(1).tallyComPort = box.slavePath;
        rig.engine->mutableState().output = rig.key(1);
        QElapsedTimer opened;
        opened.start();
        TallyManager manager(*rig.engine);
        QCOMPARE(hexOf(box.read(kAnnounceBytes + 6).mid(kAnnounceBytes)), QStringLiteral("90 08 00 91 00 00"));
        // Nothing changed, yet the whole block comes again once the resend timer fires.
        QCOMPARE(hexOf(box.read(6, 5000)), QStringLiteral("90 08 00 91 00 00"));
        // The resend timer is a coarse one, which Qt may fire up to 5 % early.
        QVERIFY(opened.elapsed() >= 2300);
    }

    void newPinTableIsAnnouncedAndSentWhole()
    {
        PtyPair box;
        EngineRig rig;
        rig.addInputs(2, QStringLiteral("Cam"));
        rig.input(1).tallyComPort = box.slavePath;
        rig.input(2).tallyComPort = box.slavePath;
        rig.input(2).tallyNumber = 17; // no row: lights nothing, still counted as on the port
        rig.engine->mutableState().preview = rig.key(1);
        rig.engine->mutableState().output = rig.key(2);
        TallyManager manager(*rig.engine);
        QCOMPARE(hexOf(box.read(kAnnounceBytes + 6).mid(kAnnounceBytes)), QStringLiteral("90 04 00 91 00 00"));
        QCOMPARE(manager.statusText(rig.key(2)), QStringLiteral("Connected"));

        QList<TallyPinPair> pins = TallyManager::parsePins(QStringLiteral("20,9"));
        manager.setPins(pins);
        // Pins 20 and 9 become outputs, then ports 1 (pin 9) and 2 (pin 20, lit for preview).
        QCOMPARE(hexOf(box.read(12)), QStringLiteral("f4 14 01 f4 09 01 91 00 00 92 10 00"));
    }

    // An overlay on program lights the program pin; on preview only, the preview pin.
    void overlaysLightLamps()
    {
        PtyPair box;
        EngineRig rig;
        rig.addInput(QStringLiteral("Title"));
        rig.input(1).tallyComPort = box.slavePath;
        TallyManager manager(*rig.engine);
        box.read(kAnnounceBytes + 6);
        rig.engine->mutableState().overlays[2].input = rig.key(1);
        rig.engine->mutableState().overlays[2].state = 2;
        rig.engine->markChanged();
        QCOMPARE(hexOf(box.read(6)), QStringLiteral("90 04 00 91 00 00"));
        rig.engine->mutableState().overlays[2].state = 1;
        rig.engine->markChanged();
        QCOMPARE(hexOf(box.read(6)), QStringLiteral("90 08 00 91 00 00"));
    }

    void statesOfManyInputs()
    {
        EngineRig rig;
        rig.addInputs(1200, QStringLiteral("In"));
        rig.engine->mutableState().output = rig.key(5);
        rig.engine->mutableState().preview = rig.key(1100);
        const QList<int> states = kelm::control::tallyStates(*rig.engine);
        QCOMPARE(states.size(), 1200);
        QCOMPARE(states.at(4), 1);
        QCOMPARE(states.count(0), 1199); // the preview input lies past the first 1000
    }

    void colourNames_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("name");
        QTest::addRow("program") << 1 << "#c81e14";
        QTest::addRow("preview") << 2 << "#00ff7f";
        QTest::addRow("none") << 0 << "#1a3c75";
        QTest::addRow("unknown") << 3 << "#1a3c75";
        QTest::addRow("negative") << -1 << "#1a3c75";
    }
    void colourNames()
    {
        QFETCH(int, state);
        QFETCH(QString, name);
        QCOMPARE(kelm::control::tallyColourName(state, QColor(200, 30, 20), QColor(0, 255, 127)), name);
    }
};

VASK_TEST_CLASS(TallyLampsTest)
#include "tst_tallylamps.moc"
