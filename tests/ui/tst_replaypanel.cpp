// The replay panel on a real Instant Replay input recording two cameras: marking, speeds,
// channels and angles, the scrub bar and what the panel shows of the replay state.
#include "common/modalanswer.h"
#include "common/testmain.h"
#include "replaypanelrig.h"
#include "replay/replayformat.h"
#include "ui/replay/replayconfigdialog.h"
#include "ui/replay/replayexportdialog.h"
#include "ui/replay/replayscrubbar.h"
#include "ui/theme/glyphs.h"
#include "ui/theme/theme.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QSlider>
#include <QTableWidget>
#include <QWheelEvent>

using namespace kelm;
using namespace replaypaneltest;

namespace {

bool looksActive(const QPushButton *button)
{
    return button->property("face").toString() != ui::themeColours()[ui::theme::ButtonFace].name();
}

void wheel(QWidget *widget, int units)
{
    QWheelEvent event(QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, units), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &event);
}

void dragBar(QWidget *bar, const QList<int> &xs)
{
    for (int i = 0; i < xs.size(); ++i) {
        const QPointF point(xs[i], 9);
        QMouseEvent event(i == 0 ? QEvent::MouseButtonPress : QEvent::MouseMove, point, bar->mapToGlobal(point),
                          i == 0 ? Qt::LeftButton : Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(bar, &event);
    }
}

} // namespace

class ReplayPanelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Mark In opens an event that shows red with no Out and no length; Mark Out completes it,
    // and the completed event becomes a mark on the scrub bar.
    void markInAndOutMakeAnEvent()
    {
        ReplayPanelRig r;
        r.startRecording(100);
        r.click(QStringLiteral("In"));
        QTableWidget *table = r.panel->eventTable();
        QCOMPARE(table->rowCount(), 1);
        const ReplayEvent open = r.list().events.value(0);
        QCOMPARE(table->verticalHeaderItem(0)->text(), replay::formatEventId(open.id, 4));
        QCOMPARE(table->item(0, 0)->text(), replay::formatTimeOfDay(open.inMs));
        QVERIFY(table->item(0, 1)->text().isEmpty());
        QVERIFY(table->item(0, 2)->text().isEmpty());
        QCOMPARE(table->item(0, 5)->foreground().color(), QColor(255, 45, 61));
        r.panel->refreshTick();
        QVERIFY(r.panel->scrubBar()->marks().isEmpty());

        r.recordSlots(100);
        r.click(QStringLiteral("Out"));
        const ReplayEvent done = r.list().events.value(0);
        QCOMPARE(done.outMs - done.inMs, 2000);
        QCOMPARE(table->item(0, 1)->text(), replay::formatTimeOfDay(done.outMs));
        QCOMPARE(table->item(0, 2)->text(), replay::formatDuration(2000));
        QVERIFY(table->item(0, 5)->foreground().color() != QColor(255, 45, 61));
        r.panel->refreshTick();
        QCOMPARE(r.panel->scrubBar()->marks(), (QList<replay::ReplayScrubBar::Mark>{{done.inMs, done.outMs}}));

        // The last-seconds buttons make a whole event at once; a refused call reaches the status bar.
        r.click(QStringLiteral("-5"));
        QCOMPARE(r.list().events.size(), 2);
        QCOMPARE(r.valuesOf(QStringLiteral("ReplayMarkInOut")), QStringList{QStringLiteral("5")});
        r.click(QStringLiteral("Out"));
        QCOMPARE(r.messages, QStringList{QStringLiteral("인스턴트 리플레이: There is no event started with Mark In.")});
    }

    // A drag on the scrub bar moves the shown channel along the recording and leaves live mode.
    void scrubBarDragMovesTheChannel()
    {
        ReplayPanelRig r;
        r.startRecording(200);
        r.click(QStringLiteral("\u25CF"));
        QVERIFY(!r.replay().recording);
        r.panel->refreshTick();
        replay::ReplayScrubBar *bar = r.panel->scrubBar();
        QVERIFY(bar->startMs() < bar->endMs());
        dragBar(bar, {bar->width() / 4, bar->width() / 2});
        QCOMPARE(r.valuesOf(QStringLiteral("ReplaySetTimecode")).size(), 2);
        QCOMPARE(r.channel().positionMs, bar->timeForX(bar->width() / 2));
        QVERIFY(!r.replay().live);
        r.panel->refreshTick();
        QCOMPARE(bar->positionMs(), r.channel().positionMs);
        QCOMPARE(r.panel->positionLabel()->text(), replay::formatTimeOfDay(r.channel().positionMs));
    }

    // 50 % from the panel: the channel plays half as fast as the clock, the speed preset lights
    // up, the slider follows without sending, and the labels show it.
    void playsAtFiftyPercent()
    {
        ReplayPanelRig r;
        r.startRecording(200);
        r.click(QStringLiteral("\u25CF"));
        replay::ReplayScrubBar *bar = r.panel->scrubBar();
        r.panel->refreshTick();
        dragBar(bar, {bar->width() / 4});
        r.click(QStringLiteral("50%"));
        QCOMPARE(r.channel().speed, 0.5);
        QVERIFY(looksActive(r.button(QStringLiteral("50%"))));
        QVERIFY(!looksActive(r.button(QStringLiteral("100%"))));
        QCOMPARE(r.panel->speedSlider()->value(), 50);
        QCOMPARE(r.valuesOf(QStringLiteral("ReplaySetSpeed")), QStringList{QStringLiteral("0.5")});

        r.named("replayPlayPause")->click();
        QVERIFY(r.channel().playing);
        QCOMPARE(r.named("replayPlayPause")->property("glyph").toInt(), int(ui::GlyphKind::Pause));
        r.tickAfter(0);
        const qint64 start = r.channel().positionMs;
        r.tickAfter(1000);
        QVERIFY2(std::abs(r.channel().positionMs - start - 500) <= 20,
                 qPrintable(QString::number(r.channel().positionMs - start)));
        r.panel->refreshTick();
        QCOMPARE(r.panel->speedLabel()->text(), QStringLiteral("50%"));

        // The operator's slider and wheel; a wheel step below one notch sends nothing.
        r.panel->speedSlider()->setValue(37);
        QCOMPARE(r.channel().speed, 0.37);
        wheel(r.panel.get(), 120);
        QCOMPARE(r.valuesOf(QStringLiteral("ReplayChangeSpeed")), QStringList{QStringLiteral("0.05")});
        QVERIFY(std::abs(r.channel().speed - 0.42) < 1e-9);
        wheel(r.panel.get(), 60);
        wheel(r.panel.get(), -240);
        QCOMPARE(r.valuesOf(QStringLiteral("ReplayChangeSpeed")),
                 (QStringList{QStringLiteral("0.05"), QStringLiteral("-0.1")}));
        QCOMPARE(r.valuesOf(QStringLiteral("ReplaySetSpeed")),
                 (QStringList{QStringLiteral("0.5"), QStringLiteral("0.37")}));
        r.click(QStringLiteral("\u25C0"));
        QVERIFY(r.channel().backward && r.channel().playing);
        r.panel->refreshTick();
        QCOMPARE(r.panel->speedLabel()->text(), QStringLiteral("-32%"));
        r.named("replayPlayPause")->click();
        QCOMPARE(r.named("replayPlayPause")->property("glyph").toInt(), int(ui::GlyphKind::Play));
    }

    // The camera count follows the highest configured camera; quad adds groups C and D; a camera
    // button sets its channel's angle and lights while it is that channel's camera.
    void cameraButtons_data()
    {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<int>("count");
        QTest::addRow("two cameras") << QString() << 2;
        QTest::addRow("camera 5 on an output") << QStringLiteral("|Camera5=Output1") << 5;
        QTest::addRow("clips on camera 8") << QStringLiteral("|Camera8=Clips") << 8;
    }
    void cameraButtons()
    {
        QFETCH(QString, extra);
        QFETCH(int, count);
        ReplayPanelRig r(extra);
        QCOMPARE(r.panel->cameraCount(), count);
        QCOMPARE(r.panel->cameraButtons().size(), 2 * count);
        // The event table has a column per camera between the speed and the tags.
        QCOMPARE(r.panel->eventTable()->columnCount(), count + 6);

        r.click(QStringLiteral("쿼드 뷰"));
        QVERIFY(r.replay().quadMode);
        QCOMPARE(r.panel->cameraButtons().size(), 4 * count);
        QStringList letters;
        for (const QLabel *label : r.panel->findChildren<QLabel *>()) {
            if (label->text().endsWith(QLatin1Char(':')) && label->text().size() == 2)
                letters << label->text();
        }
        letters.sort();
        QCOMPARE(letters, (QStringList{"A:", "B:", "C:", "D:"}));

        // Group B follows the buttons of group A; only the channel's own camera is lit.
        const int before = r.channel(1).camera;
        const int target = before == 2 ? 1 : 2;
        QPushButton *bTarget = r.panel->cameraButtons().at(count + target - 1);
        QCOMPARE(bTarget->property("channel").toInt(), 1);
        QCOMPARE(bTarget->property("camera").toInt(), target);
        QVERIFY(looksActive(r.panel->cameraButtons().at(count + before - 1)));
        QVERIFY(!looksActive(bTarget));
        bTarget->click();
        QCOMPARE(r.calls.last(), QStringLiteral("ReplayBCamera%1|").arg(target));
        QCOMPARE(r.channel(1).camera, target);
        QVERIFY(looksActive(bTarget));
        QVERIFY(!looksActive(r.panel->cameraButtons().at(count + before - 1)));
        QVERIFY(looksActive(r.panel->cameraButtons().at(r.channel(0).camera - 1))); // A keeps its camera
    }

    // Channel modes: "B" shows channel B's list, position and speed; the mode buttons light.
    void channelBIsShownInModeB()
    {
        ReplayPanelRig r;
        r.startRecording(100);
        r.click(QStringLiteral("In"));
        r.recordSlots(10);
        r.click(QStringLiteral("Out"));
        r.click(QStringLiteral("B"));
        QCOMPARE(r.replay().channelMode, QStringLiteral("B"));
        QVERIFY(looksActive(r.button(QStringLiteral("B"))));
        QVERIFY(!looksActive(r.button(QStringLiteral("A|B"))));
        r.named("replayListTab3")->click();
        QCOMPARE(r.channel(1).listIndex, 2);
        QCOMPARE(r.panel->eventTable()->rowCount(), 0);
        QVERIFY(looksActive(r.named("replayListTab3")));
        r.click(QStringLiteral("25%"));
        QCOMPARE(r.channel(1).speed, 0.25);
        QCOMPARE(r.channel(0).speed, 1.0);
        r.panel->refreshTick();
        QCOMPARE(r.panel->speedLabel()->text(), QStringLiteral("25%"));

        r.click(QStringLiteral("A|B"));
        QCOMPARE(r.panel->eventTable()->rowCount(), 1);
        QVERIFY(looksActive(r.named("replayListTab1")));
        r.panel->refreshTick();
        QCOMPARE(r.panel->speedLabel()->text(), QStringLiteral("100%"));
    }

    // Loop and music send the opposite of the state; live and record light in red; the status
    // line shows the time left only while recording.
    void togglesFollowTheState()
    {
        ReplayPanelRig r;
        QPushButton *loop = r.button(QStringLiteral("반복"));
        loop->click();
        QVERIFY(r.replay().loop);
        QVERIFY(looksActive(loop));
        loop->click();
        QVERIFY(!r.replay().loop);
        QCOMPARE(r.valuesOf(QStringLiteral("SetReplayProperty")),
                 (QStringList{QStringLiteral("Loop,True"), QStringLiteral("Loop,False")}));
        r.click(QStringLiteral("\u266B"));
        QCOMPARE(r.valuesOf(QStringLiteral("SetReplayProperty")).last(), QStringLiteral("Music,True"));

        QPushButton *live = r.named("replayLive");
        QVERIFY(looksActive(live));
        live->click();
        QVERIFY(!r.replay().live);
        QVERIFY(!looksActive(live));

        r.panel->refreshTick();
        QVERIFY(r.panel->statusLabel()->text().isEmpty());
        r.startRecording(10);
        QVERIFY(looksActive(r.button(QStringLiteral("\u25CF"))));
        r.panel->refreshTick();
        QVERIFY2(r.panel->statusLabel()->text().contains(QStringLiteral(" 남음")),
                 qPrintable(r.panel->statusLabel()->text()));
        QVERIFY(r.messages.isEmpty());
    }

    // The configure button runs its dialog modally; the export dialog stays open beside the
    // panel and goes away when closed.
    void dialogButtonsOpenTheirDialogs()
    {
        ReplayPanelRig r;
        bool configureShown = false;
        testing::answerNextModal<replay::ReplayConfigureDialog>([&](replay::ReplayConfigureDialog *dialog) {
            configureShown = true;
            dialog->reject();
        });
        r.named("replayConfigure")->click();
        QVERIFY(configureShown);

        r.named("replayExport")->click();
        QPointer<replay::ReplayExportDialog> exportDialog = r.panel->findChild<replay::ReplayExportDialog *>();
        QVERIFY(exportDialog && exportDialog->isVisible() && !exportDialog->isModal());
        exportDialog->close();
        QTRY_VERIFY(!exportDialog);
    }

    // Without a replay input every control still sends, and the engine's refusal is shown.
    void withoutReplayInputRefusalsAreShown()
    {
        ReplayPanelRig r;
        QVERIFY(r.rig.call(QStringLiteral("RemoveInput"), r.replay().inputAKey.toString()).ok);
        QVERIFY(!r.replay().hasInput);
        r.click(QStringLiteral("In"));
        wheel(r.panel.get(), 120);
        QCOMPARE(r.messages, QStringList{QStringLiteral("인스턴트 리플레이: There is no Instant Replay input.")});
    }
};

VASK_TEST_CLASS(ReplayPanelTest)
#include "tst_replaypanel.moc"
