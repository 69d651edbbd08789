// Times the main window's geometry pass while the operator drags the monitors' size (every child
// moves), and the application-wide event filter of the main window on events that are not keys:
// every event of every object passes through it.
#include "benchcheck.h"
#include "benchstats.h"
#include "common/settingssandbox.h"
#include "ui/inputbar/categorybar.h"
#include "ui/mainwindow.h"
#include "ui/monitorrig.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimerEvent>
#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchstats::pinToOneCore();
    SettingsSandbox sandbox;
    monitortest::MonitorRig rig;
    rig.addInputs(20, QStringLiteral("Source"));
    kelm::ui::MainWindow window(*rig.engine, rig.cache.get(), rig.render.get(), kelm::Settings(), nullptr);
    window.setInteractive(false);
    window.resize(1600, 900);
    window.show();
    rig.engine->markInputsChanged();
    QCoreApplication::processEvents();
    auto *bar = window.findChild<kelm::ui::CategoryBar *>();

    // A drag step of one pixel up or down: every monitor, bar and panel gets a new rectangle.
    QList<double> ms;
    QElapsedTimer timer;
    for (int i = 0; i < 2000; ++i) {
        timer.start();
        Q_EMIT bar->resizeDragged(i % 2 == 0 ? -1 : 1);
        ms << timer.nsecsElapsed() / 1e6;
    }
    std::sort(ms.begin(), ms.end());
    const double p50 = ms.at(ms.size() / 2);
    const double p95 = ms.at(ms.size() * 95 / 100);
    std::printf("main window relayout per drag step (1600x900, 20 inputs): p50 %.3f ms, p95 %.3f ms, max %.3f ms "
                "(goal p95 < 0.3 ms: %s)\n",
                p50, p95, ms.last(), p95 < 0.3 ? "met" : "missed");

    // Events that are not keys, on an object that is not the central widget: what most of the
    // application's traffic looks like to the filter.
    QObject other;
    QTimerEvent timerEvent(1);
    QEvent update(QEvent::UpdateRequest);
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QResizeEvent resize(QSize(10, 10), QSize(9, 9));
    QEvent *events[] = {&timerEvent, &update, &move, &resize};
    constexpr int rounds = 1000000;
    bool consumed = false;
    timer.start();
    for (int i = 0; i < rounds; ++i)
        consumed |= window.eventFilter(&other, events[i % 4]);
    const double nsPerEvent = double(timer.nsecsElapsed()) / rounds;
    benchcheck::require(!consumed, QStringLiteral("the filter consumed an event that is not a key"));
    std::printf("application event filter, non-key events: %.1f ns per event (goal < 500 ns: %s)\n", nsPerEvent,
                nsPerEvent < 500 ? "met" : "missed");
    return 0;
}
