/*
 * Exercises the alert choice, the alert badge, the level bars and the playback strip against a
 * test engine, with no real audio and no real waiting. The alert tests write meter levels and
 * flags straight into the engine state, move the rig's clock, call check() by hand and then read
 * text() and the alertChanged count. A level or clock change has no effect on the alert until the
 * next check(), so the order is set, then check, then compare. The painting tests draw into a
 * QImage and probe single pixels. Each test builds its own objects, so nothing carries over
 * between them.
 */
#include "common/enginerig.h"
#include "common/testmain.h"
#include "monitorrig.h"
#include "ui/audio/alertsmonitor.h"
#include "ui/audio/alertstab.h"
#include "ui/audio/levelbar.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using namespace kelm;
using namespace kelm::ui;

// The on-air alerts, the level bars and the playback strip that the monitors and the column use.
class MonitorAidsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chooseAlertKeepsTheOneOnScreen_data()
    {
        QTest::addColumn<bool>("volumeLow");
        QTest::addColumn<bool>("fade");
        QTest::addColumn<bool>("recording");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("expected");
        QTest::addRow("nothing") << false << false << true << "" << "";
        // With nothing on screen the order decides: volume, then fade to black, then not
        // recording.
        QTest::addRow("all hold: volume first") << true << true << false << "" << "볼륨 낮음";
        QTest::addRow("fade stays while it holds") << true << true << false << "페이드 투 블랙" << "페이드 투 블랙";
        QTest::addRow("recording stays") << true << false << false << "녹화 안 함" << "녹화 안 함";
        // The current text no longer holds because volumeLow is false, so the choice starts over
        // from the top and finds the fade.
        QTest::addRow("ended: next in order") << false << true << false << "볼륨 낮음" << "페이드 투 블랙";
        QTest::addRow("not recording") << false << false << false << "" << "녹화 안 함";
    }

    void chooseAlertKeepsTheOneOnScreen()
    {
        QFETCH(bool, volumeLow);
        QFETCH(bool, fade);
        QFETCH(bool, recording);
        QFETCH(QString, current);
        QFETCH(QString, expected);
        Settings settings;
        // With all three alerts enabled, only the row's conditions decide the result. The second
        // half repeats the row with all three disabled and expects no text, even where the current
        // one still holds.
        settings.alertsVolume = settings.alertsFadeToBlack = settings.alertsNoRecording = true;
        QCOMPARE(chooseAlert(settings, volumeLow, fade, recording, current), expected);
        settings.alertsVolume = settings.alertsFadeToBlack = settings.alertsNoRecording = false;
        QCOMPARE(chooseAlert(settings, volumeLow, fade, recording, current), QString());
    }

    void quietMasterAlertsAfterFiveSeconds()
    {
        Settings settings;
        settings.alertsVolume = true;
        // A quiet level has to lie under this threshold. The other two alerts stay at their
        // defaults, which must be off for the count of zero below to hold, as a fresh engine is
        // not recording.
        settings.alertsVolumeDb = -50;
        testing::EngineRig rig(settings);
        AlertsMonitor alerts(*rig.engine);
        QSignalSpy changed(&alerts, &AlertsMonitor::alertChanged);
        // The meter is a linear level: 20 * log10(0.001) = -60 dB, 10 dB below the threshold.
        rig.engine->mutableState().masterMeterF1 = 0.001f; // -60 dB
        rig.clock->setNowMs(1000);
        // This first check starts the quiet time at 1000. The check at 5999 is 4999 ms later and
        // stays silent; the one at 6000 completes 5000 ms and raises the alert.
        alerts.check();
        rig.clock->setNowMs(5999);
        alerts.check();
        QCOMPARE(changed.count(), 0);
        rig.clock->setNowMs(6000);
        alerts.check();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(alerts.text(), QStringLiteral("볼륨 낮음"));
        // F1 stays at -60 dB, so one loud channel is enough to end the alert. The clock has not
        // moved either: clearing has no delay.
        rig.engine->mutableState().masterMeterF2 = 0.5f; // loud again on the right
        alerts.check();
        QCOMPARE(changed.count(), 2);
        QVERIFY(alerts.text().isEmpty());
    }

    // One loud tick clears the alert and the five seconds start again from the next quiet one;
    // digital silence counts as below any threshold the page allows.
    void aLoudTickRestartsTheQuietTime()
    {
        Settings settings;
        settings.alertsVolume = true;
        // The lowest value the settings page offers. 1e-7 is -140 dB and still falls below it.
        settings.alertsVolumeDb = -90;
        testing::EngineRig rig(settings);
        AlertsMonitor alerts(*rig.engine);
        // One tick at a given time: the clock has to move before check(), which measures the quiet
        // time with it.
        const auto checkAt = [&](qint64 ms) {
            rig.clock->setNowMs(ms);
            alerts.check();
            return alerts.text();
        };
        rig.engine->mutableState().masterMeterF1 = 1e-7f; // silence
        checkAt(0);
        QCOMPARE(checkAt(5000), QStringLiteral("볼륨 낮음"));
        rig.engine->mutableState().masterMeterF1 = 0.5f;
        QCOMPARE(checkAt(5250), QString());
        // Exactly zero has no finite decibel value, yet it has to count as quiet.
        rig.engine->mutableState().masterMeterF1 = 0.0f;
        // The quiet time restarts here, at 5500. Had it run on from 0, this tick would already
        // show the alert; instead it returns at 5500 + 5000 = 10500 and not at 10499.
        QCOMPARE(checkAt(5500), QString());
        QCOMPARE(checkAt(10499), QString());
        QCOMPARE(checkAt(10500), QStringLiteral("볼륨 낮음"));
    }

    void fadeToBlackShowsOnTheNextTick_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("expected");
        QTest::addRow("switched on") << true << "페이드 투 블랙";
        QTest::addRow("switched off") << false << "";
    }

    void fadeToBlackShowsOnTheNextTick()
    {
        QFETCH(bool, enabled);
        Settings settings;
        settings.alertsFadeToBlack = enabled;
        testing::EngineRig rig(settings);
        AlertsMonitor alerts(*rig.engine);
        QSignalSpy changed(&alerts, &AlertsMonitor::alertChanged);
        rig.engine->mutableState().fadeToBlack = true;
        // The clock is never set in this test, because the fade alert needs no waiting time.
        alerts.check();
        // QTEST compares with the "expected" column of the current row directly, so that column is
        // not fetched above.
        QTEST(alerts.text(), "expected");
        // With the alert switched off the text never changes, so no signal may be sent.
        QCOMPARE(changed.count(), enabled ? 1 : 0);
        rig.engine->mutableState().fadeToBlack = false;
        alerts.check();
        QVERIFY(alerts.text().isEmpty());
    }

    // "녹화 안 함" keeps its place over a later quiet master until recording starts; when every
    // condition ends the text empties once.
    void recordingAlertYieldsOnlyWhenRecordingStarts()
    {
        Settings settings;
        settings.alertsVolume = settings.alertsNoRecording = true;
        testing::EngineRig rig(settings);
        AlertsMonitor alerts(*rig.engine);
        QSignalSpy changed(&alerts, &AlertsMonitor::alertChanged);
        const auto checkAt = [&](qint64 ms) {
            rig.clock->setNowMs(ms);
            alerts.check();
            return alerts.text();
        };
        // A loud master keeps the quiet time from starting at 0, so only the recording alert can
        // hold on the first tick.
        rig.engine->mutableState().masterMeterF1 = 0.5f;
        QCOMPARE(checkAt(0), QStringLiteral("녹화 안 함"));
        rig.engine->mutableState().masterMeterF1 = 0.0f;
        checkAt(1000);
        // The master has now been quiet for 5000 ms and volume comes first in the order, but the
        // text on screen still holds and is kept.
        QCOMPARE(checkAt(6000), QStringLiteral("녹화 안 함"));
        rig.engine->mutableState().recording = true;
        // The volume alert shows at once, because its quiet time has been counted since 1000
        // behind the other text.
        QCOMPARE(checkAt(6250), QStringLiteral("볼륨 낮음"));
        rig.engine->mutableState().masterMeterF1 = 0.5f;
        QCOMPARE(checkAt(6500), QString());
        // Another tick with no condition left must not send the empty text again. The three
        // signals are the recording text at 0, the volume text at 6250 and the empty text at 6500.
        checkAt(6750);
        QCOMPARE(changed.count(), 3);
        QCOMPARE(changed.last().first().toString(), QString());
    }

    // A text wider than the picture: the badge is 20 px narrower than the picture and the text stays
    // inside it.
    void wideAlertBadgeStaysInsideThePicture()
    {
        QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
        // On a transparent image any pixel with alpha above zero was painted by the badge.
        image.fill(Qt::transparent);
        QPainter p(&image);
        drawAlertBadge(p, image.rect(), QStringLiteral("녹화 안 함 녹화 안 함 녹화 안 함 녹화 안 함"));
        p.end();
        // The badge is 200 - 20 = 180 px wide, so it covers x 10 to 189. Columns 11 and 188 lie
        // just inside its ends, and y 32 is half-way down its 40 px from y 12.
        QVERIFY(qAlpha(image.pixel(11, 32)) > 0);
        QVERIFY(qAlpha(image.pixel(188, 32)) > 0);
        // Text that ran out of the badge could show on any row, so whole columns on both sides are
        // checked.
        for (int y = 0; y < image.height(); ++y) {
            for (int x : {0, 4, 7, 191, 195, 199})
                QVERIFY2(qAlpha(image.pixel(x, y)) == 0, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }

    void alertsTabLoadsAndSaves()
    {
        AlertsTab tab;
        Settings stored;
        stored.alertsVolume = true;
        stored.alertsVolumeDb = -62;
        stored.alertsNoRecording = true;
        tab.load(stored);
        const QList<QCheckBox *> boxes = tab.findChildren<QCheckBox *>();
        QCOMPARE(boxes.size(), 3);
        // The boxes are told apart only by their order in the tab: volume, fade to black, not
        // recording. Adding or moving a check box changes what these indexes mean.
        QVERIFY(boxes[0]->isChecked() && !boxes[1]->isChecked() && boxes[2]->isChecked());
        auto *threshold = tab.findChild<QDoubleSpinBox *>();
        QCOMPARE(threshold->value(), -62.0);
        QCOMPARE(threshold->minimum(), -90.0);
        QCOMPARE(threshold->maximum(), 0.0);
        threshold->setValue(-35);
        boxes[0]->setChecked(false);
        boxes[1]->setChecked(true);
        // A fresh Settings has the recording alert off, so finding it on after save() shows that
        // the tab carried the loaded value through.
        Settings saved;
        tab.save(saved);
        QCOMPARE(saved.alertsVolumeDb, -35.0);
        QVERIFY(!saved.alertsVolume && saved.alertsFadeToBlack && saved.alertsNoRecording);
    }

    void alertBannerSitsAtTheTop()
    {
        QImage image(400, 225, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        drawAlertBadge(p, QRect(0, 0, 400, 225), QString());
        // An empty text paints nothing. This has to be checked before the second call, which
        // covers the same pixel.
        QCOMPARE(qAlpha(image.pixel(200, 30)), 0);
        drawAlertBadge(p, QRect(0, 0, 400, 225), QStringLiteral("녹화 안 함"));
        p.end();
        QVERIFY(qAlpha(image.pixel(200, 14)) > 0);  // the frame at y 12
        QCOMPARE(qAlpha(image.pixel(200, 60)), 0);  // 40 px high
        QCOMPARE(qAlpha(image.pixel(5, 30)), 0);    // centred, narrower than the picture
    }

    void meterFractionOnADecibelScale_data()
    {
        QTest::addColumn<float>("level");
        QTest::addColumn<double>("fraction");
        // Zero and negative levels have no logarithm and must come out as an empty bar.
        QTest::addRow("silence") << 0.0f << 0.0;
        QTest::addRow("negative") << -0.5f << 0.0;
        QTest::addRow("-60 dB") << 0.001f << 0.0;
        // The scale runs from -60 dB to 0 dB: 0.1 is -20 dB, and (-20 + 60) / 60 gives 40 / 60.
        // Levels beyond either end are held at 0 or 1.
        QTest::addRow("-20 dB") << 0.1f << 40.0 / 60.0;
        QTest::addRow("full scale") << 1.0f << 1.0;
        QTest::addRow("over") << 2.0f << 1.0;
    }

    void meterFractionOnADecibelScale()
    {
        QFETCH(float, level);
        QFETCH(double, fraction);
        // A tolerance is needed because a float cannot hold 0.1 or 0.001 exactly.
        QVERIFY(std::abs(meterFraction(level) - fraction) < 1e-6);
    }

    void levelBarSegments()
    {
        // At 100 px high each row is one percent of the bar. Rows count from the top, so y 30 lies
        // at about 70 % of the height.
        QImage image(4, 100, QImage::Format_RGB32);
        QPainter p(&image);
        paintVerticalLevelBar(p, image.rect(), 0.9, false);
        p.end();
        QCOMPARE(image.pixelColor(1, 99), QColor(47, 179, 79));  // bottom: green
        QCOMPARE(image.pixelColor(1, 30), QColor(139, 209, 60)); // 60-75 % of the height
        QCOMPARE(image.pixelColor(1, 20), QColor(232, 197, 26)); // 75-85 %
        QCOMPARE(image.pixelColor(1, 12), QColor(240, 140, 26)); // 85-90 %: orange
        QCOMPARE(image.pixelColor(1, 5), QColor(11, 13, 15));    // above 90 %: the background
        QPainter muted(&image);
        // Painted over the first bar on purpose. Row 40 was green before and is above the new
        // level of 0.5, so it shows the background only if the call repaints the whole area.
        paintVerticalLevelBar(muted, image.rect(), 0.5, true);
        muted.end();
        QCOMPARE(image.pixelColor(1, 60), QColor(42, 124, 220));
        QCOMPARE(image.pixelColor(1, 40), QColor(11, 13, 15));
    }

    void remainingTimeOnTheProgramHeader_data()
    {
        QTest::addColumn<qint64>("position");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("nearEnd");
        QTest::addRow("an hour left") << qint64(0) << "-01:00:00" << false;
        // The position leaves 10001 ms. The text drops the fraction of a second, while the
        // near-end mark starts only at 10000 ms, so this row and the next share a text but not the
        // mark.
        QTest::addRow("10.001 s") << qint64(3600000 - 10001) << "-00:00:10" << false;
        QTest::addRow("10 s") << qint64(3600000 - 10000) << "-00:00:10" << true;
        // The position is 100 s beyond the length; the remaining time is held at zero instead of
        // going negative.
        QTest::addRow("past the end") << qint64(3700000) << "-00:00:00" << true;
    }

    void remainingTimeOnTheProgramHeader()
    {
        QFETCH(qint64, position);
        QFETCH(QString, text);
        QFETCH(bool, nearEnd);
        monitortest::MonitorRig rig;
        const QUuid clip = rig.addInput(QStringLiteral("Clip"), InputKind::Video);
        // The clip just added is input 4, behind the three the rig starts with. Its length is one
        // hour in milliseconds.
        rig.input(4).duration = 3600000;
        rig.input(4).position = position;
        rig.engine->mutableState().output = clip;
        MonitorView &m = rig.monitor(MonitorView::Program, QSize(800, 480));
        PlaybackBar bar(true, *rig.engine);
        // Starts as the opposite of the expected value, so the comparison fails if remainingText()
        // leaves it untouched.
        bool near = !nearEnd;
        QCOMPARE(bar.remainingText(&near), text);
        QCOMPARE(near, nearEnd);
        m.grab();
        // QRect::right() is the last column inside the rectangle, so one is added to get the edge,
        // here 766.
        QCOMPARE(m.timeBadgeRect().right() + 1, 800 - 24 - 10); // the badge row's end
        QVERIFY(bar.stateKey(m.bottomStripArea()).isEmpty());    // no strip on the program side
    }

    void noRemainingTimeWithoutALength()
    {
        monitortest::MonitorRig rig;
        rig.engine->mutableState().output = rig.key(1); // a colour input: not playable
        MonitorView &m = rig.monitor(MonitorView::Program, QSize(800, 480));
        // The monitor is painted first, so the empty rectangle is the outcome of a paint and not
        // just a starting value.
        m.grab();
        QVERIFY(m.timeBadgeRect().isEmpty());
    }

    void previewStripPlaysAndSeeks()
    {
        monitortest::MonitorRig rig;
        const QUuid clip = rig.addInput(QStringLiteral("Clip"), InputKind::Video);
        rig.input(4).duration = 60000;
        rig.engine->mutableState().preview = clip;
        QList<FunctionCall> calls;
        connect(rig.engine.get(), &Engine::functionExecuted,
                [&calls](const FunctionCall &call, const FunctionResult &) { calls << call; });
        PlaybackBar bar(false, *rig.engine);
        // The strip is 28 px high from y 500, so y 514 is its middle. Along it, x 10 hits
        // play/pause, x 40 restart and x 100 the seek bar.
        const QRect strip(0, 500, 640, 28);
        QVERIFY(!bar.mousePress(QPoint(10, 400), strip)); // outside the strip
        QVERIFY(bar.mousePress(QPoint(10, 514), strip));  // play/pause
        QCOMPARE(calls.last().function, QStringLiteral("PlayPause"));
        QCOMPARE(calls.last().input, clip.toString(QUuid::WithoutBraces));
        QVERIFY(bar.mousePress(QPoint(40, 514), strip));
        QCOMPARE(calls.last().function, QStringLiteral("Restart"));
        // Only the calls of the seek drag are counted from here on.
        calls.clear();
        QVERIFY(bar.mousePress(QPoint(100, 514), strip)); // on the seek bar: seeks at once
        QVERIFY(bar.mouseMove(QPoint(200, 514), strip));  // within 100 ms: held back
        // The release sends the position held back by the move, which makes the second call.
        // Without it the clip would stay where the press put it.
        QVERIFY(bar.mouseRelease());
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls.at(0).function, QStringLiteral("SetPosition"));
        // The pointer went right from 100 to 200, so the second position must be later. The exact
        // milliseconds depend on the bar's geometry and are not checked.
        QVERIFY(calls.at(1).value.toLongLong() > calls.at(0).value.toLongLong());
        // The drag is over, so a further release or move is not taken by the bar.
        QVERIFY(!bar.mouseRelease());
        QVERIFY(!bar.mouseMove(QPoint(300, 514), strip));
        QCOMPARE(bar.toolTipAt(QPoint(10, 514), strip), QStringLiteral("재생 / 일시 정지"));
        QVERIFY(!bar.stateKey(strip).isEmpty());
    }
};

VASK_TEST_CLASS(MonitorAidsTest)
#include "tst_monitoraids.moc"
