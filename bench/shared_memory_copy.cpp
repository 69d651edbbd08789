// Times the shared-memory output's copy of a 1920x1080 program picture into its block (goal
// under 3 ms), as its writer thread does it. Uses the block "VASK_External4".
#include "benchstats.h"
#include "media/outputs/sharedmemoryoutput.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>

using namespace kelm::media;

namespace {

// The copy does not depend on the content: one colour stands for any program picture.
QImage programPicture(QSize size)
{
    QImage image(size, QImage::Format_RGBA8888_Premultiplied);
    image.fill(QColor(20, 200, 40));
    return image;
}

QList<double> timeCopies(SharedMemoryExternal &device, const QImage &picture, int runs)
{
    QList<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        device.writePicture(picture, i);
        ms << timer.nsecsElapsed() / 1e6;
    }
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchstats::pinToOneCore();
    kelm::OutputsConfig::ExternalOutput settings;
    settings.audioChannels = QStringLiteral("Master");
    SharedMemoryExternal device;
    QString error;
    if (!device.start(4, settings, QSize(1920, 1080), 60, &error)) {
        std::fprintf(stderr, "cannot open the block: %s\n", qPrintable(error));
        return 1;
    }
    const QImage picture = programPicture(QSize(1920, 1080));
    timeCopies(device, picture, 20); // pages of the block touched once
    benchstats::print("1080p picture into shared memory", timeCopies(device, picture, 600), 3);
    device.stop();
    return 0;
}
