// The on-air alert of the extras step on a manual clock: low master sound for five seconds, fade
// to black, no recording; the alert on screen keeps its place while its condition holds.
#include "common/enginerig.h"
#include "common/testmain.h"
#include "core/formats/formatsmodule.h"

#include <QSignalSpy>
#include <cmath>
#include <QTest>

using namespace kelm;

namespace {

struct AlertRig : testing::EngineRig
{
    explicit AlertRig(const Settings &settings) : EngineRig(settings) { addModule<FormatsModule>(); }

    void setMasterDb(double db)
    {
        const float level = db <= -200 ? 0.0f : float(std::pow(10.0, db / 20.0));
        engine->mutableState().masterMeterF1 = level;
        engine->mutableState().masterMeterF2 = level / 2; // the louder channel counts
    }
    int alert() const { return engine->module<FormatsModule>()->alert(); }
};

Settings alertSettings(bool volume, bool fadeToBlack, bool noRecording)
{
    Settings s;
    s.alertsVolume = volume;
    s.alertsVolumeDb = -50.0;
    s.alertsFadeToBlack = fadeToBlack;
    s.alertsNoRecording = noRecording;
    return s;
}

} // namespace

class OnAirAlertsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void names_data()
    {
        QTest::addColumn<int>("alert");
        QTest::addColumn<QString>("name");
        QTest::addRow("none") << 0 << "";
        QTest::addRow("low volume") << 1 << QString::fromUtf8("볼륨 낮음");
        QTest::addRow("fade to black") << 2 << QString::fromUtf8("페이드 투 블랙");
        QTest::addRow("not recording") << 3 << QString::fromUtf8("녹화 안 함");
        QTest::addRow("unknown") << 4 << "";
        QTest::addRow("negative") << -1 << "";
    }
    void names()
    {
        QFETCH(int, alert);
        QTEST(alertName(alert), "name");
    }

    // The master below the threshold for 5 s raises the alert, not a frame earlier; one loud
    // frame starts the five seconds again.
    void lowVolumeAfterFiveSeconds_data()
    {
        QTest::addColumn<double>("db");
        QTest::addRow("-60 dB") << -60.0;
        QTest::addRow("silence") << -1000.0;
    }
    void lowVolumeAfterFiveSeconds()
    {
        QFETCH(double, db);
        AlertRig rig(alertSettings(true, false, false));
        rig.setMasterDb(db);
        rig.tickAt(1000);
        rig.tickAt(5999);
        QCOMPARE(rig.alert(), 0);
        const qint64 revision = rig.engine->revision();
        QSignalSpy stateChanged(rig.engine.get(), &Engine::stateChanged);
        rig.tickAt(6000);
        QCOMPARE(rig.alert(), 1);
        QVERIFY(rig.engine->revision() > revision); // the frame counts as changed, quietly
        QCOMPARE(stateChanged.count(), 0);

        rig.setMasterDb(-40.0);
        rig.tickAt(6040);
        QCOMPARE(rig.alert(), 0);
        rig.setMasterDb(db);
        rig.tickAt(6080);
        rig.tickAt(11079);
        QCOMPARE(rig.alert(), 0);
        rig.tickAt(11080);
        QCOMPARE(rig.alert(), 1);
    }

    void thresholdComesFromTheSettings()
    {
        Settings settings = alertSettings(true, false, false);
        settings.alertsVolumeDb = -30.0;
        AlertRig rig(settings);
        rig.setMasterDb(-40.0);
        rig.tickAt(0);
        rig.tickAt(5000);
        QCOMPARE(rig.alert(), 1);
        settings.alertsVolumeDb = -50.0;
        rig.engine->applySettings(settings);
        rig.tickAt(5040); // the next frame applies the new rules
        QCOMPARE(rig.alert(), 0);
    }

    // Low volume shows first; fade to black waits until the sound is back.
    void theAlertOnScreenKeepsItsPlace()
    {
        AlertRig rig(alertSettings(true, true, true));
        rig.engine->mutableState().recording = true;
        rig.setMasterDb(-60.0);
        rig.tickAt(0);
        rig.tickAt(5000);
        QCOMPARE(rig.alert(), 1);
        rig.engine->mutableState().fadeToBlack = true;
        rig.tickAt(5040);
        QCOMPARE(rig.alert(), 1);
        rig.setMasterDb(-10.0);
        rig.tickAt(5080);
        QCOMPARE(rig.alert(), 2);
        // Fade to black stays while it holds, though low volume comes back first in the order.
        rig.setMasterDb(-60.0);
        rig.tickAt(5120);
        rig.tickAt(10120);
        QCOMPARE(rig.alert(), 2);
        rig.engine->mutableState().fadeToBlack = false;
        rig.tickAt(10160);
        QCOMPARE(rig.alert(), 1);
    }

    void conditionsAndTheirSwitches_data()
    {
        QTest::addColumn<bool>("volumeOn");
        QTest::addColumn<bool>("fadeOn");
        QTest::addColumn<bool>("recordingOn");
        QTest::addColumn<bool>("fadeToBlack");
        QTest::addColumn<bool>("recording");
        QTest::addColumn<int>("alert");
        QTest::addRow("nothing enabled") << false << false << false << true << false << 0;
        QTest::addRow("not recording") << false << false << true << false << false << 3;
        QTest::addRow("recording") << false << false << true << false << true << 0;
        QTest::addRow("fade beats recording") << false << true << true << true << false << 2;
        QTest::addRow("fade switched off") << false << false << true << true << false << 3;
        QTest::addRow("the first to hold stays") << true << true << true << true << false << 2;
    }
    void conditionsAndTheirSwitches()
    {
        QFETCH(bool, volumeOn);
        QFETCH(bool, fadeOn);
        QFETCH(bool, recordingOn);
        QFETCH(bool, fadeToBlack);
        QFETCH(bool, recording);
        AlertRig rig(alertSettings(volumeOn, fadeOn, recordingOn));
        rig.engine->mutableState().fadeToBlack = fadeToBlack;
        rig.engine->mutableState().recording = recording;
        rig.setMasterDb(-100.0);
        rig.tickAt(0);
        rig.tickAt(6000);
        QTEST(rig.alert(), "alert");
    }
};

VASK_TEST_CLASS(OnAirAlertsTest)
#include "tst_onairalerts.moc"
