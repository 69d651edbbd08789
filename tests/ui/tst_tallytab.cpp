// The tally tab: the port list (present ports, a stored port that is missing), the number list,
// what it sends and what refreshing leaves alone, the status it shows, and a light on a
// pseudo-terminal that follows program and preview once the tab bound it.
#include "common/enginerig.h"
#include "common/testmain.h"
#include "control/controlhub.h"
#include "control/ptypair.h"
#include "control/tallymanager.h"
#include "ui/inputsettings/tallytab.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>

using kelm::control::TallyManager;
using kelm::testing::EngineRig;
using kelm::testing::PtyPair;
using kelm::ui::TallyTab;

namespace {

// The tab may rebuild its boxes when a choice changes the binding, so these pointers hold only
// until then; call combosOf() again after a change.
struct TabCombos
{
    QComboBox *port = nullptr;
    QComboBox *number = nullptr;
};

// Relies on the port box coming before the number box among the tab's children. value() gives a
// null pointer if the tab holds fewer than two.
TabCombos combosOf(const QWidget &tab)
{
    const QList<QComboBox *> combos = tab.findChildren<QComboBox *>();
    return {combos.value(0), combos.value(1)};
}

QStringList itemTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Recognises the status label by the colour in its style sheet, so a new colour in the tab has to
// be entered here too. The fallback text makes a failed comparison readable.
QString statusOf(const QWidget &tab)
{
    for (QLabel *label : tab.findChildren<QLabel *>()) {
        if (label->styleSheet().contains(QLatin1String("#1530c8")))
            return label->text();
    }
    return QStringLiteral("(no status label)");
}

} // namespace

class TallyTabTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The lister is process-wide: a fixed one keeps the list independent of the machine's ports,
    // and cleanup() takes it away before the next test.
    void init()
    {
        TallyManager::setPortLister([] { return QStringList{QStringLiteral("ttyUSB0"), QStringLiteral("ttyACM1")}; });
    }
    void cleanup() { TallyManager::setPortLister({}); }

    void choosingPortsSendsTheirNames()
    {
        EngineRig rig;
        const QUuid key = rig.addInput(QStringLiteral("Cam"));
        TallyTab tab(rig.engine.get(), key);
        const TabCombos combos = combosOf(tab);
        QCOMPARE(itemTexts(combos.port), (QStringList{QStringLiteral("None"), QStringLiteral("ttyUSB0"), QStringLiteral("ttyACM1")}));
        QCOMPARE(combos.port->currentIndex(), 0);
        QCOMPARE(combos.number->count(), 16);
        QCOMPARE(statusOf(tab), QStringLiteral("Disabled"));

        // Item 0 is None, so item 2 is the lister's second port.
        combos.port->setCurrentIndex(2);
        QCOMPARE(rig.input(1).tallyComPort, QStringLiteral("ttyACM1"));
        QCOMPARE(combosOf(tab).port->currentText(), QStringLiteral("ttyACM1")); // rebuilt, still chosen
        // Items count from 0 and stored numbers from 1, so item 6 is light 7.
        combosOf(tab).number->setCurrentIndex(6);
        QCOMPARE(rig.input(1).tallyNumber, 7);
        combosOf(tab).port->setCurrentIndex(0);
        QCOMPARE(rig.input(1).tallyComPort, QString());
    }

    void missingPortStaysSelectable()
    {
        EngineRig rig;
        const QUuid key = rig.addInput(QStringLiteral("Cam"));
        rig.input(1).tallyComPort = QStringLiteral("COM7");
        rig.input(1).tallyNumber = 40; // above the box's sixteen lights
        // Read after the direct writes above, so that they don't count as a change.
        const qint64 before = rig.engine->revision();
        TallyTab tab(rig.engine.get(), key);
        const TabCombos combos = combosOf(tab);
        // None, the two listed ports and the stored one that is missing.
        QCOMPARE(combos.port->count(), 4);
        QCOMPARE(combos.port->currentText(), QStringLiteral("COM7 (연결 안 됨)"));
        // The note belongs to the shown text; the item's data keeps the bare name.
        QCOMPARE(combos.port->currentData().toString(), QStringLiteral("COM7"));
        QCOMPARE(combos.number->currentText(), QStringLiteral("1"));
        tab.refresh();
        QCOMPARE(rig.engine->revision(), before); // filling the tab never changes the binding
        QCOMPARE(rig.input(1).tallyNumber, 40);
        QCOMPARE(rig.input(1).tallyComPort, QStringLiteral("COM7"));
    }

    void boundLightFollowsTheProgram()
    {
        PtyPair box;
        QVERIFY(box.isOpen());
        const QString path = box.slavePath;
        // Replaces the lister of init(); with one port on offer, item 1 is the pseudo-terminal.
        TallyManager::setPortLister([path] { return QStringList{path}; });
        EngineRig rig;
        const QUuid key = rig.addInput(QStringLiteral("Cam"));
        kelm::control::ControlHub hub(*rig.engine, rig.engine->settings());
        TallyTab tab(rig.engine.get(), key);
        combosOf(tab).port->setCurrentIndex(1);
        QCOMPARE(statusOf(tab), QStringLiteral("Connected"));
        // Of the 42 bytes read, the last six are the same pattern the test ends with: neither
        // program nor preview.
        QVERIFY(box.read(36 + 6).endsWith(QByteArray::fromHex("900000910000")));

        // The state is written directly, so markChanged() has to announce the edit. The second
        // byte read back is 08 for program, 04 for preview and 00 for neither.
        rig.engine->mutableState().output = key;
        rig.engine->markChanged();
        QCOMPARE(box.read(6).toHex(' '), QByteArray("90 08 00 91 00 00"));
        rig.engine->mutableState().output = QUuid();
        rig.engine->mutableState().preview = key;
        rig.engine->markChanged();
        QCOMPARE(box.read(6).toHex(' '), QByteArray("90 04 00 91 00 00"));
        rig.engine->mutableState().preview = QUuid();
        rig.engine->markChanged();
        QCOMPARE(box.read(6).toHex(' '), QByteArray("90 00 00 91 00 00"));
    }
};

VASK_TEST_CLASS(TallyTabTest)
#include "tst_tallytab.moc"
