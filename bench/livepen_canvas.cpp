// Times the live-pen canvas at 1080p with 500 finished strokes: a frame in which nothing
// changed, and a frame in which one stroke being drawn grows by a point.
#include "benchcheck.h"
#include "livepen/livepencanvas.h"

#include <QGuiApplication>
#include <QElapsedTimer>
#include <cmath>
#include <cstdio>

using namespace kelm::livepen;

namespace {

// Derives a repeatable pen from the stroke number, so each run draws the same mix. The rectangle
// test comes first: n = 10 gives a rectangle although it is also a multiple of 5, n = 5 a
// highlighter, n = 1 a pen. Widths run from 4 to 11.
Settings penOf(int n)
{
    Settings settings;
    settings.tool = n % 7 == 3 ? Tool::Rectangle : n % 5 == 0 ? Tool::Highlighter : Tool::Pen;
    settings.colour = QColor::fromHsv((n * 37) % 360, 220, 255);
    settings.width = 4 + n % 8;
    settings.pressure = false;
    return settings;
}

// A wavy freehand stroke of 40 points (two points for a rectangle) somewhere on the canvas.
void addStroke(Document &document, int n)
{
    // The remainders scatter the starting points without random numbers: n = 10 starts at x = 0.05
    // + 0.57 = 0.62 and y = 0.05 + 0.36 = 0.41.
    const double x = 0.05 + std::fmod(n * 0.137, 0.8), y = 0.05 + std::fmod(n * 0.291, 0.85);
    QList<Point> points;
    for (int i = 0; i < 40; ++i)
        points.append(Point{float(x + i * 0.004), float(y + 0.02 * std::sin(i * 0.4 + n)), -1, 0});
    benchcheck::require(document.addStroke(penOf(n), points, 0) > 0, QStringLiteral("a stroke was refused"));
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    Document document;
    for (int n = 0; n < 500; ++n)
        addStroke(document, n);
    LivePenCanvas canvas(QSize(1920, 1080));
    // Drawing all 500 strokes once before the timer starts keeps that first paint out of the idle
    // figure.
    benchcheck::require(canvas.update(document, 0), QStringLiteral("the first frame made no picture"));

    const int idleFrames = 2000;
    QElapsedTimer timer;
    timer.start();
    // Update must return false here; a repaint would mean the loop was not timing idle frames.
    for (int frame = 1; frame <= idleFrames; ++frame)
        benchcheck::require(!canvas.update(document, frame * 16), QStringLiteral("an unchanged frame made a picture"));
    const double idleMs = timer.nsecsElapsed() / 1e6 / idleFrames;

    const int growFrames = 600;
    Settings pen;
    pen.pressure = false;
    const int id = document.beginStroke(pen, QPointF(0.1, 0.5), -1, 0);
    timer.restart();
    for (int frame = 1; frame <= growFrames; ++frame) {
        const double t = frame / double(growFrames);
        // Runs x from near 0.1 to 0.9 along a wave; frame 300 gives t = 0.5 and x = 0.5. Extending
        // the stroke is timed together with the canvas update.
        document.extendStroke(id, QPointF(0.1 + 0.8 * t, 0.5 + 0.2 * std::sin(t * 12)), -1, frame * 16);
        benchcheck::require(canvas.update(document, frame * 16), QStringLiteral("a growing stroke made no picture"));
    }
    const double growMs = timer.nsecsElapsed() / 1e6 / growFrames;
    document.endStroke(id, growFrames * 16);

    std::printf("live-pen canvas, 1920x1080, 500 strokes: %.4f ms per frame when nothing changes\n", idleMs);
    std::printf("live-pen canvas, 1920x1080, 500 strokes: %.3f ms per frame while one stroke grows\n", growMs);
    return 0;
}
