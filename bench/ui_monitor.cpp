// Times the monitor's two costly paths at 1080p: rebuilding the overlay image of the window path
// (a 1920x1080 video area with a guide, a highlighted box and the cover notice; the box's label
// changes every round so the image is rebuilt each time), and painting the CPU path's program
// monitor from a 1920x1080 compositor picture.
#include "benchcheck.h"
#include "benchstats.h"
#include "ui/monitorrig.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchstats::pinToOneCore();
    constexpr int rounds = 300;

    {
        monitortest::MonitorRig rig(true);
        rig.overlayOn(1, 1, 2000);
        kelm::ui::MonitorView &m = rig.monitor(kelm::ui::MonitorView::Preview, QSize(1924, 1108));
        benchcheck::requireOk(rig.call(QStringLiteral("PreviewOverlayInput1"), QStringLiteral("2")),
                              QStringLiteral("PreviewOverlayInput1"));
        m.setGuide(QStringLiteral("SMPTE/EBU with 4:3"));
        QList<double> ms;
        QElapsedTimer timer;
        for (int i = 0; i < rounds; ++i) {
            timer.start();
            m.setHighlight(QRectF(0.1, 0.1, 0.3, 0.3), QColor(), QStringLiteral("Box %1").arg(i));
            ms << timer.nsecsElapsed() / 1e6;
        }
        if (rig.compositor->imagesHanded < rounds) {
            std::fprintf(stderr, "the overlay image was not rebuilt every round\n");
            return 1;
        }
        benchstats::print("overlay image rebuild, 1920x1080 video area", ms, 2.0);
    }
    {
        monitortest::MonitorRig rig(false);
        QImage picture(1920, 1080, QImage::Format_ARGB32_Premultiplied);
        QPainter(&picture).fillRect(picture.rect(), QLinearGradient(0, 0, 1920, 1080));
        rig.compositor->programPicture = picture;
        kelm::ui::MonitorView &m = rig.monitor(kelm::ui::MonitorView::Program, QSize(964, 568));
        QImage target(m.size(), QImage::Format_ARGB32_Premultiplied);
        QList<double> ms;
        QElapsedTimer timer;
        for (int i = 0; i < rounds; ++i) {
            timer.start();
            m.render(&target);
            ms << timer.nsecsElapsed() / 1e6;
        }
        benchstats::print("CPU-path monitor paint of a 1080p picture into 960x540", ms, 4.0);
    }
    return 0;
}
