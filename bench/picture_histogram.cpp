// Times the picture statistics behind the automatic levels, white balance and correction on a
// 3840x2160 picture on one core (goal under 5 ms), in the pixel formats sources hand in, and
// the whole ColourCorrectionAuto call as the GUI thread runs it, and an analysis of a Colour input
// whose picture the media cache expands from its stand-in. For comparison it also times
// converting the whole picture first.
#include "benchcheck.h"
#include "benchstats.h"
#include "core/controlinterfaces.h"
#include "core/engine.h"
#include "core/pictureanalysis.h"
#include "core/video/videofunctionsmodule.h"
#include "render/mediacache.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr int kRuns = 100;
constexpr double kGoalMs = 5.0;

QImage gradientPicture(QSize size, QImage::Format format)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(20, 200, 40));
    gradient.setColorAt(1, QColor(230, 90, 10, 220));
    painter.fillRect(image.rect(), gradient);
    painter.end();
    return image.convertToFormat(format);
}

template <class F>
QList<double> timed(F &&run)
{
    QList<double> ms;
    QElapsedTimer timer;
    for (int i = 0; i < kRuns; ++i) {
        timer.start();
        run();
        ms << timer.nsecsElapsed() / 1e6;
    }
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (!benchstats::pinToOneCore())
        std::printf("could not pin to one core\n");
    const QSize size(3840, 2160);
    const struct
    {
        const char *name;
        QImage::Format format;
    } formats[] = {
        {"ARGB32 premultiplied", QImage::Format_ARGB32_Premultiplied},
        {"RGB32", QImage::Format_RGB32},
        {"ARGB32", QImage::Format_ARGB32},
        {"RGBA8888", QImage::Format_RGBA8888},
        {"RGB888", QImage::Format_RGB888},
    };
    int sink = 0;
    for (const auto &f : formats) {
        const QImage picture = gradientPicture(size, f.format);
        const QByteArray label = QByteArray("histogram 4K ") + f.name;
        benchstats::print(label.constData(), timed([&] { sink += kelm::pictureHistogram(picture).samples; }), kGoalMs);
        const QByteArray whole = QByteArray("whole-picture conversion first, 4K ") + f.name;
        benchstats::print(whole.constData(), timed([&] {
            sink += kelm::pictureHistogram(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)).samples;
        }), kGoalMs);
    }

    kelm::Engine engine(std::make_shared<kelm::ManualClock>());
    engine.addModule(std::make_unique<kelm::VideoFunctionsModule>(engine));
    kelm::InputItem input;
    input.key = QUuid::createUuid();
    input.type = kelm::InputKind::Video;
    engine.mutableState().inputs << input;
    engine.mutableState().preview = input.key;
    const QImage frame = gradientPicture(size, QImage::Format_RGBA8888);
    kelm::InputPictures pictures{[&frame](const QUuid &) { return frame; }};
    engine.services().provide<kelm::InputPictures>(&pictures);
    benchstats::print("ColourCorrectionAuto call, 4K RGBA8888", timed([&] {
        sink += benchcheck::requireOk(engine.executeFunction(QStringLiteral("ColourCorrectionAuto"), {}, {}, {}, {}, {}, 0),
                                      QStringLiteral("ColourCorrectionAuto"))
                    .ok;
    }), kGoalMs);

    // A Colour input: the media cache hands out its 2x2 stand-in expanded to the full 4K picture.
    kelm::Engine colourEngine(std::make_shared<kelm::ManualClock>());
    colourEngine.addModule(std::make_unique<kelm::VideoFunctionsModule>(colourEngine));
    kelm::InputItem colour;
    colour.key = QUuid::createUuid();
    colour.type = kelm::InputKind::Colour;
    colour.colour = QColor(40, 80, 160);
    colourEngine.mutableState().inputs << colour;
    colourEngine.mutableState().preview = colour.key;
    kelm::MediaCache cache(colourEngine, size);
    benchstats::print("ColourAdjustAutoWhiteBalance call, 4K Colour input through the media cache", timed([&] {
        sink += benchcheck::requireOk(
                    colourEngine.executeFunction(QStringLiteral("ColourAdjustAutoWhiteBalance"), {}, {}, {}, {}, {}, 0),
                    QStringLiteral("ColourAdjustAutoWhiteBalance"))
                    .ok;
    }), kGoalMs);
    std::printf("(checksum %d)\n", sink);
    return 0;
}
