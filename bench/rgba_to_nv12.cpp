// Times the writer's picture conversion of a 1920x1080 program picture (premultiplied RGBA) into
// the NV12 frame an H.264 encoder takes (goal under 4 ms), on the writer's one thread; then the
// same through FFmpeg's scaler, which serves crops and scaled sizes, for comparison.
#include "benchcheck.h"
#include "benchstats.h"
#include "libavready.h"
#include "media/ffmpeg/ffmpegapi.h"
#include "media/ffmpeg/pictureconverter.h"

#include <QElapsedTimer>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cstdio>

using namespace kelm::media;

namespace {

QImage programPicture(QSize size)
{
    QImage image(size, QImage::Format_RGBA8888_Premultiplied);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(20, 200, 40));
    gradient.setColorAt(1, QColor(230, 90, 10));
    painter.fillRect(image.rect(), gradient);
    for (int i = 0; i < 60; ++i)
        painter.fillRect(QRect(i * 31, (i * 53) % size.height(), 64, 64), QColor::fromHsv(i * 6, 200, 220));
    return image;
}

QList<double> timeConversions(PictureConverter &converter, const QImage &picture, AVFrame *frame, int runs)
{
    QList<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        benchcheck::require(converter.convert(picture, frame), QStringLiteral("the conversion failed"));
        ms << timer.nsecsElapsed() / 1e6;
    }
    return ms;
}

} // namespace

int main()
{
    if (!benchlibav::ready())
        return 1;
    const FfmpegApi &av = *libavApi();
    const QSize size(1920, 1080);
    const QImage picture = programPicture(size);
    FramePtr frame(av.av_frame_alloc());
    frame->format = AV_PIX_FMT_NV12;
    frame->width = size.width();
    frame->height = size.height();
    benchcheck::require(frame && av.av_frame_get_buffer(frame.get(), 0) == 0, QStringLiteral("no NV12 frame buffer"));

    PictureConverter direct;
    direct.setUp(size, PictureConverter::cropFor(size, QStringLiteral("Original")), AV_PIX_FMT_NV12, size, false, 1);
    timeConversions(direct, picture, frame.get(), 10); // warm the caches
    benchstats::print("RGBA to NV12 1080p, built-in converter", timeConversions(direct, picture, frame.get(), 300), 4);

    // A picture one pixel narrower than the frame goes through FFmpeg's scaler.
    const int threads = PictureConverter::scalerThreads();
    PictureConverter scaled;
    scaled.setUp(size, PictureConverter::cropFor(size, QStringLiteral("Original")), AV_PIX_FMT_NV12,
                 QSize(1918, 1080), false, threads);
    timeConversions(scaled, picture, frame.get(), 10);
    QList<double> ms = timeConversions(scaled, picture, frame.get(), 100);
    std::sort(ms.begin(), ms.end());
    std::printf("for comparison, FFmpeg's scaler with %d threads (crops and other sizes): p50 %.2f ms, p95 %.2f ms\n",
                threads, ms.at(ms.size() / 2), ms.at(ms.size() * 95 / 100));
    return 0;
}
