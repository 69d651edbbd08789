// Stream alerts in the main window: the band takes room above the monitors while a stream is in
// trouble, its buttons act on the slot of the alert, and a recovery shows the toast.
#include "common/testmain.h"
#include "mainwindowrig.h"
#include "ui/statusbar/streamalerts.h"
#include "ui/statusbar/streammonitor.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using mainwindowtest::MainWindowRig;

class MainWindowStreamsTest : public QObject
{
    Q_OBJECT

private:
    static void setStream(MainWindowRig &rig, int slot, int state)
    {
        rig.rig.engine->mutableState().streams.at(size_t(slot)).state = state;
        rig.window->findChild<kelm::ui::StreamMonitor *>()->tick();
    }

private Q_SLOTS:
    void alertBandTakesRoomWhileAStreamFails()
    {
        MainWindowRig rig;
        rig.makeSized(QSize(1600, 900));
        QWidget *band = rig.child(QStringLiteral("alertBand"));
        QVERIFY(!band->isVisible());
        setStream(rig, 1, 3); // reconnecting
        QVERIFY(band->isVisible());
        QCOMPARE(band->geometry(), QRect(0, 29, 1600, 42));
        QCOMPARE(rig.rectOf(QStringLiteral("previewMonitor")).top(), 72);

        setStream(rig, 1, 2); // live again
        QVERIFY(!band->isVisible());
        QCOMPARE(rig.rectOf(QStringLiteral("previewMonitor")).top(), 29);
        auto *toast = rig.child<kelm::ui::StreamToast>(QStringLiteral("streamToast"));
        QVERIFY(toast->isVisible());
        QVERIFY(!toast->text().isEmpty());
        // Placed inside the program monitor's top right corner.
        const QRect program = rig.rectOf(QStringLiteral("programMonitor"));
        QCOMPARE(toast->geometry().top(), program.top() + 32);
        QVERIFY(toast->geometry().right() <= program.right());
    }

    void bandStopsOnlyTheStreamOfTheAlert()
    {
        MainWindowRig rig;
        rig.makeSized(QSize(1600, 900));
        auto *band = rig.child<kelm::ui::StreamAlertBand>(QStringLiteral("alertBand"));
        QSignalSpy stops(band, &kelm::ui::StreamAlertBand::stopClicked);
        setStream(rig, 2, 4);
        auto *stop = band->findChild<QPushButton *>(QStringLiteral("streamBandStop"));
        QVERIFY(stop);
        QCOMPARE(stop->text(), QStringLiteral("이 송출 끄기"));
        QSignalSpy calls(rig.rig.engine.get(), &kelm::Engine::functionExecuted);
        stop->click();
        QCOMPARE(stops.count(), 1);
        QCOMPARE(stops.at(0).at(0).toInt(), 2);
        QCOMPARE(calls.count(), 1);
        QCOMPARE(calls.at(0).at(0).value<kelm::FunctionCall>().value, QStringLiteral("2"));

        // Once the alert is gone a late click must not turn into a stop of every stream.
        setStream(rig, 2, 0);
        stop->click();
        QCOMPARE(stops.count(), 1);
        QCOMPARE(calls.count(), 1);
    }
};

VASK_TEST_CLASS(MainWindowStreamsTest)
#include "tst_mainwindow_streams.moc"
