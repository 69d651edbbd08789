// A stream that stalls, as an operator meets it in the main window: nginx on loopback is paused
// (SIGSTOP) while the program streams to it, the alert band, the status bar chip and the health
// window show the trouble, and nginx resumed brings the recovery toast. The band's actions reach
// the output controller: the settings of the slot, and a stop only after confirmation.
#include "common/settingssandbox.h"
#include "common/testmain.h"
#include "core/engine.h"
#include "core/mediafn/mediafunctionsmodule.h"
#include "mainwindowrig.h"
#include "media/mediafixture.h"
#include "media/outputs/outputmanager.h"
#include "media/streamfixture.h"
#include "outputcontrolsrig.h"
#include "ui/main/streamstatuspanel.h"
#include "ui/mainwindow.h"
#include "ui/output/streamingsettingsdialog.h"
#include "ui/statusbar/statusbarview.h"
#include "ui/statusbar/streamalerts.h"
#include "ui/statusbar/streamhealthview.h"
#include "ui/statusbar/streamhealthwindow.h"
#include "ui/statusbar/streammonitor.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <unistd.h>

using namespace kelm;
using ui::StreamMonitor;

namespace streamstalltest {

// The nginx this test process started: its only child of that name.
pid_t childNginx()
{
    const QString self = QString::number(getpid());
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        entry.toInt(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromLatin1(stat.readAll());
        // "pid (comm) state ppid ..."
        const int open = int(text.indexOf(QLatin1Char('(')));
        const int close = int(text.lastIndexOf(QLatin1Char(')')));
        const QString comm = text.mid(open + 1, close - open - 1);
        const QStringList rest = text.mid(close + 2).split(QLatin1Char(' '));
        if (comm == QLatin1String("nginx") && rest.value(1) == self)
            return pid_t(entry.toInt());
    }
    return 0;
}

// Continues a paused nginx however the test ends, so that it can be ended.
struct PauseGuard
{
    pid_t pid = 0;
    ~PauseGuard()
    {
        if (pid > 0)
            ::kill(pid, SIGCONT);
    }
};

} // namespace streamstalltest

using namespace streamstalltest;

class StreamStallTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stalledStreamAlertsAndRecovers()
    {
        QString why;
        if (!streamtest::NginxPeer::available(&why))
            QSKIP(qPrintable(why));
        QVERIFY2(mediatest::libavReady(&why), qPrintable(why));
        streamtest::NginxPeer nginx;
        SettingsSandbox sandbox;
        streamtest::LiveProduction live;
        media::OutputManager manager{*live.production.engine, live.renderEngine, live.audioEngine, live.outputFrames};
        live.production.addModule<MediaFunctionsModule>();
        Engine &engine = *live.production.engine;
        engine.services().provide<OutputControl>(&manager);
        QVERIFY2(nginx.start(&why), qPrintable(why));
        Settings settings = engine.settings();
        settings.displayOutputSize = QSize(320, 180);
        OutputsConfig::StreamSlot &slot = settings.outputs.streaming.streamSlots[0];
        slot.destination = QStringLiteral("Custom RTMP Server");
        slot.url = QStringLiteral("rtmp://127.0.0.1:%1/live").arg(nginx.rtmpPort());
        slot.key = QStringLiteral("stall-test");
        streamtest::useSmallQuality(slot);
        // Filler data keeps the rate at the target even for the still test picture, so the
        // paused server's socket buffers fill in seconds rather than minutes.
        settings.outputs.streaming.strictCbr = true;
        slot.quality.audioKbps = 64;
        engine.applySettings(settings);

        {
            ui::MainWindow window(engine, live.production.cache.get(), &live.renderEngine, engine.settings(), nullptr);
            window.setInteractive(false);
            window.resize(1600, 900);
            window.show();
            window.setOutputs(&manager, &live.outputFrames);
            auto *monitor = window.findChild<StreamMonitor *>();
            auto *band = window.findChild<ui::StreamAlertBand *>(QStringLiteral("alertBand"));
            auto *alerts = window.findChild<ui::StreamAlerts *>();
            auto *statusBar = window.findChild<ui::StatusBarView *>(QStringLiteral("statusBar"));
            auto *toast = window.findChild<ui::StreamToast *>(QStringLiteral("streamToast"));
            QVERIFY(monitor && band && alerts && statusBar && toast);
            // Every sample that finds the slot in trouble must find the band already showing it.
            int lateBand = 0;
            connect(monitor, &StreamMonitor::updated, this, [&] {
                const StreamMonitor::Slot &s = monitor->slot(0);
                if (ui::streamAlertSeverity(s.lastState, s.lastHealth.level, s.lastHealth.reason) > 0
                    && !band->isVisible())
                    ++lateBand;
            });

            QVERIFY(engine.executeFunction(QStringLiteral("StartStreaming"), {}, QStringLiteral("0"), {}, {}, {},
                                           OriginUser)
                        .ok);
            QTRY_COMPARE_WITH_TIMEOUT(monitor->slot(0).lastState, 2, 30000);
            QTRY_VERIFY_WITH_TIMEOUT(monitor->slot(0).info.bitrateKbps > 300, 15000);
            const double liveRate = monitor->slot(0).info.bitrateKbps;
            qInfo("live at %.0f kb/s", liveRate);
            window.showStreamHealth(0);
            auto *health = window.findChild<ui::StreamHealthWindow *>();
            QVERIFY(health);
            QCOMPARE(health->selectedSlot(), 0);
            statusBar->grab();
            QCOMPARE(statusBar->chips().size(), 1);
            QCOMPARE(statusBar->chips().at(0).level, 1);
            QVERIFY(!band->isVisible());

            PauseGuard paused{childNginx()};
            QVERIFY(paused.pid > 0);
            QCOMPARE(::kill(paused.pid, SIGSTOP), 0);
            QElapsedTimer stalled;
            stalled.start();
            QTRY_VERIFY_WITH_TIMEOUT(band->isVisible(), 40000);
            qInfo("alert band shown %lld ms after nginx was paused: %s (%s)", stalled.elapsed(),
                  qPrintable(alerts->alert().title), qPrintable(alerts->alert().detail));
            QVERIFY2(alerts->alert().title.startsWith(QStringLiteral("송출 불안정 · RTMP"))
                         || alerts->alert().title.startsWith(QStringLiteral("송출 끊김 · RTMP")),
                     qPrintable(alerts->alert().title));
            QCOMPARE(alerts->alert().slot, 0);
            statusBar->grab();
            QVERIFY(statusBar->chips().at(0).level >= 2);

            // The rate graph falls: the newest samples carry far less than the live rate.
            QTRY_VERIFY_WITH_TIMEOUT(monitor->slot(0).history.back().bitrateKbps < liveRate / 2, 30000);
            const QList<ui::StreamHealthView::Card> cards = ui::StreamHealthView::cards(*monitor, 0, nullptr);
            QVERIFY(cards.first().value != ui::formatStreamRate(liveRate));
            health->view()->grab();

            // Down: the band turns red with the stop button; a stop declined keeps the stream.
            QTRY_COMPARE_WITH_TIMEOUT(alerts->alert().kind, 2, 40000);
            qInfo("down %lld ms after nginx was paused: %s", stalled.elapsed(), qPrintable(alerts->alert().title));
            statusBar->grab();
            QCOMPARE(statusBar->chips().at(0).level, 3);
            auto *stop = band->findChild<QPushButton *>(QStringLiteral("streamBandStop"));
            QVERIFY(stop->isVisible());
            outputcontrolstest::answerNextQuestion(QStringLiteral("아니요"));
            stop->click();
            QVERIFY(engine.state().streams[0].state != 0);

            QSignalSpy recoveries(alerts, &ui::StreamAlerts::recovered);
            QCOMPARE(::kill(paused.pid, SIGCONT), 0);
            paused.pid = 0;
            QTRY_COMPARE_WITH_TIMEOUT(recoveries.count(), 1, 40000);
            QVERIFY(toast->isVisible());
            QVERIFY2(toast->text().startsWith(QStringLiteral("RTMP 다시 연결됨 · 끊겨 있던 시간 ")),
                     qPrintable(toast->text()));
            QVERIFY(!band->isVisible());
            QCOMPARE(lateBand, 0);
            QVERIFY(engine.executeFunction(QStringLiteral("StopStreaming"), {}, QStringLiteral("0"), {}, {}, {},
                                           OriginUser)
                        .ok);
        }
        engine.services().withdraw<OutputControl>();
    }

    // On a scripted engine: "비트레이트 낮추기" opens the slot's streaming settings; "이 송출 끄기"
    // stops that slot only after the operator confirms.
    void bandActionsReachTheOutputController()
    {
        mainwindowtest::MainWindowRig rig;
        rig.makeSized(QSize(1600, 900));
        Engine &engine = *rig.rig.engine;
        int stops = 0;
        QString stoppedSlot;
        connect(&engine, &Engine::functionExecuted, this, [&](const FunctionCall &call) {
            if (call.function == QLatin1String("StopStreaming")) {
                ++stops;
                stoppedSlot = call.value;
            }
        });
        auto *monitor = rig.window->findChild<StreamMonitor *>();
        auto *band = rig.child<ui::StreamAlertBand>(QStringLiteral("alertBand"));

        StreamMonitor::Info unstable;
        unstable.state = 2;
        unstable.bitrateKbps = 900;
        unstable.queuedFrames = 9;
        monitor->setProvider([&unstable](int slot) { return slot == 2 ? unstable : StreamMonitor::Info(); });
        engine.mutableState().streams[2].state = 2;
        monitor->tick();
        QVERIFY(band->isVisible());
        band->findChild<QPushButton *>(QStringLiteral("streamBandLower"))->click();
        auto *dialog = rig.window->findChild<ui::StreamingSettingsDialog *>();
        QVERIFY(dialog);
        QCOMPARE(dialog->shownSlot(), 2);
        dialog->close();

        unstable.state = 3;
        engine.mutableState().streams[2].state = 3;
        monitor->tick();
        auto *stop = band->findChild<QPushButton *>(QStringLiteral("streamBandStop"));
        QVERIFY(stop->isVisible());
        outputcontrolstest::answerNextQuestion(QStringLiteral("아니요"));
        stop->click();
        QCOMPARE(stops, 0);
        outputcontrolstest::answerNextQuestion(QStringLiteral("예"));
        stop->click();
        QCOMPARE(stops, 1);
        QCOMPARE(stoppedSlot, QStringLiteral("2"));
    }
};

VASK_TEST_CLASS(StreamStallTest)
#include "tst_streamstall.moc"
