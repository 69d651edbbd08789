// The program entry: the composition root that owns every central object for the run.
#include "app/version.h"
#include "core/engine.h"
#include "media/ffmpegloader.h"

#include <QApplication>
#include <QCoreApplication>
#include <cstring>

namespace {

bool wantsFfmpegProbe(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--probe-ffmpeg") == 0)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (wantsFfmpegProbe(argc, argv)) {
        QCoreApplication core(argc, argv);
        kelm::media::setApplicationFilePath(QCoreApplication::applicationFilePath());
        return kelm::media::probeFfmpeg();
    }

    QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, true);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("VASK"));
    QCoreApplication::setApplicationName(QStringLiteral("VASK"));
    QCoreApplication::setApplicationVersion(kelm::appVersionString());

    kelm::Engine engine;
    return 0;
}
