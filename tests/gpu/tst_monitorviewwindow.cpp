#include "common/enginerig.h"
#include "common/testmain.h"
#include "gpufixture.h"
#include "render/mediacache.h"
#include "render/renderengine.h"
#include "ui/monitor/monitorview.h"

#include <QScreen>
#include <QWindow>

using namespace kelm;
using namespace gputest;

// The program monitor on the GPU compositor: its picture is the compositor's own window, and
// what the monitor draws over the picture reaches that window as the overlay image.
class MonitorViewWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void highlightReachesTheNativeWindow()
    {
        testing::EngineRig rig;
        rig.defaultOrigin = OriginUser;
        MediaCache cache(*rig.engine, QSize(320, 180));
        auto gpu = startGpu(&cache, QSize(320, 180));
        QVERIFY(gpu);
        RenderEngine render(*rig.engine, cache, gpu.get(), 30.0);
        ui::MonitorView monitor(ui::MonitorView::Program, *rig.engine, render);
        QWindow *window = monitor.renderWindow();
        QVERIFY(window);
        monitor.resize(324, 208); // a 320 x 180 video area
        monitor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&monitor));
        QTRY_VERIFY(window->isExposed());
        QCOMPARE(window->size(), QSize(320, 180));

        monitor.setHighlight(QRectF(0.25, 0.25, 0.5, 0.5), QColor(0, 255, 0), QString());
        bool seen = false;
        for (int i = 0; i < 40 && !seen; ++i) {
            gpu->render(rig.engine->programScene(), rig.engine->previewScene(), quint64(i), 0);
            gpu->present();
            QCoreApplication::processEvents();
            const QImage shown = window->screen()->grabWindow(window->winId()).toImage();
            // The box's 3-px stroke lies inside (80, 45, 160, 90); outside it the picture is black.
            seen = channelsNear(shown.pixel(81, 90), QColor(0, 255, 0), 8)
                   && channelsNear(shown.pixel(40, 90), Qt::black, 8);
            if (!seen)
                QTest::qWait(50);
        }
        QVERIFY(seen);
    }
};

VASK_TEST_CLASS(MonitorViewWindowTest)
#include "tst_monitorviewwindow.moc"
