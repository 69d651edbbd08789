// The triggers page's check of event names and the trigger text it sends: events the engine does
// not fire carry a note, and a trigger's text has a Time pair only for a positive time.
#include "common/testmain.h"
#include "core/inputtrigger.h"
#include "tst_inputsettings_rig.h"
#include "ui/inputsettings/triggerstab.h"

#include <QTableWidget>

using namespace kelm;
using inputsettingstest::SettingsRig;

class TriggerCheckTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Names must match exactly: a lower case or padded spelling of a known event counts as
    // unknown, and so does an empty name.
    void eventsTheEngineDoesNotFireAreNoted_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("known");
        QTest::addRow("completion") << "OnCompletion" << true;
        QTest::addRow("countdown remaining") << "OnCountdownRemaining" << true;
        QTest::addRow("playback time") << "OnPlaybackTime" << true;
        QTest::addRow("call connected") << "OnCallConnected" << false;
        QTest::addRow("replay events") << "OnReplayEventsCompleted" << false;
        QTest::addRow("lower case") << "oncompletion" << false;
        QTest::addRow("padded") << " OnCompletion" << false;
        QTest::addRow("empty") << "" << false;
    }
    void eventsTheEngineDoesNotFireAreNoted()
    {
        QFETCH(QString, event);
        QFETCH(bool, known);
        // The same expectation is checked twice, first on the predicate and then on the page, so
        // the two cannot drift apart.
        QCOMPARE(control::isImplementedTriggerEvent(event), known);
        SettingsRig rig(1);
        InputTrigger trigger;
        trigger.event = event;
        // The trigger is stored before the tab is built, so the tab finds it when it first fills
        // its table.
        rig.rig.input(1).triggers << trigger;
        ui::TriggersTab tab(rig.engine(), rig.rig.key(1));
        const QTableWidgetItem *cell = tab.findChild<QTableWidget *>(QStringLiteral("triggerTable"))->item(0, 0);
        QVERIFY(cell);
        // The note is the tooltip of the event cell; a known event must have none.
        QCOMPARE(cell->toolTip().isEmpty(), known);
    }

    // Zero and negative times leave the pair out altogether, so no "Time=0" is sent.
    void timePairOnlyForAPositiveTime_data()
    {
        QTest::addColumn<int>("time");
        QTest::addColumn<QString>("ending");
        QTest::addRow("15 ms") << 15 << "Mix=1&Enabled=True&Time=15";
        QTest::addRow("zero") << 0 << "Mix=1&Enabled=True";
        QTest::addRow("negative") << -40 << "Mix=1&Enabled=True";
    }
    void timePairOnlyForAPositiveTime()
    {
        QFETCH(int, time);
        InputTrigger trigger;
        trigger.time = time;
        const QString text = control::triggerDefinition(trigger);
        QFETCH(QString, ending);
        // Checking the ending shows that Time comes last and, for the rows without it, that
        // nothing follows Enabled. The whole text is printed on failure.
        QVERIFY2(text.endsWith(ending), qPrintable(text));
    }
};

VASK_TEST_CLASS(TriggerCheckTest)
#include "tst_triggercheck.moc"
