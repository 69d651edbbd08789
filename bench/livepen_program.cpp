// A telestrator on program holding a 100,000-point drawing, as its source runs every frame
// (expire, then the canvas at 1080p): the GUI-thread time of each frame while a pen stroke is
// drawn over it, and of an eraser stroke across it (the document's hit test of the whole
// stroke, as one tablet message brings it, and the frame that shows the result).
#include "benchcheck.h"
#include "benchstats.h"
#include "benchsteal.h"
#include "livepen/livepencanvas.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <cmath>
#include <cstdio>

using namespace kelm::livepen;

namespace {

constexpr int kStrokes = 250;
constexpr int kPointsPerStroke = 400;

// A wandering freehand stroke of kPointsPerStroke points, about 3 px apart, somewhere on the canvas.
void addStroke(Document &document, int n)
{
    Settings settings;
    settings.tool = n % 5 == 0 ? Tool::Highlighter : Tool::Pen;
    settings.colour = QColor::fromHsv((n * 37) % 360, 220, 255);
    settings.width = 3 + n % 10;
    settings.pressure = n % 3 == 0;
    QList<Point> points;
    double x = 0.05 + std::fmod(n * 0.137, 0.9), y = 0.05 + std::fmod(n * 0.291, 0.9);
    for (int i = 0; i < kPointsPerStroke; ++i) {
        x += 0.0016 * std::cos(i * 0.05 + n);
        y += 0.0028 * std::sin(i * 0.07 + n * 0.5);
        points.append(Point{float(x), float(y), float(0.4 + 0.3 * std::sin(i * 0.1)), 0});
    }
    benchcheck::require(document.addStroke(settings, points, 0) > 0, QStringLiteral("a stroke was refused"));
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchstats::pinToOneCore();
    const benchsteal::CpuTimes before = benchsteal::cpuTimes();
    Document document;
    for (int n = 0; n < kStrokes; ++n)
        addStroke(document, n);
    const qsizetype points = document.pointCount();
    benchcheck::require(points >= 99000, QStringLiteral("the drawing is short of points"));
    LivePenCanvas canvas(QSize(1920, 1080));
    qint64 now = 0;
    const auto frame = [&] {
        document.expire(now);
        return canvas.update(document, now);
    };
    const auto nextFrame = [&] {
        now += 16;
        return frame();
    };
    benchcheck::require(frame(), QStringLiteral("the first frame made no picture"));

    // A pen stroke drawn across the drawing at 60 frames a second, four tablet points a frame.
    Settings pen;
    pen.width = 6;
    const int id = document.beginStroke(pen, QPointF(0.05, 0.5), 0.5, now);
    QList<double> drawing;
    for (int f = 1; f <= 600; ++f) {
        now += 16;
        for (int k = 1; k <= 4; ++k) {
            const double t = (f * 4 + k) / 2400.0;
            document.extendStroke(id, QPointF(0.05 + 0.9 * t, 0.5 + 0.3 * std::sin(t * 20)), 0.5, now);
        }
        QElapsedTimer wall;
        wall.start();
        benchcheck::require(frame(), QStringLiteral("a growing stroke made no picture"));
        drawing.append(wall.nsecsElapsed() / 1e6);
    }
    document.endStroke(id, now);
    nextFrame();

    // An eraser stroke of 200 points across the middle of the canvas in one message.
    Settings eraser;
    eraser.tool = Tool::Eraser;
    eraser.width = 6;
    QElapsedTimer erase;
    erase.start();
    const qsizetype strokesBefore = document.strokes().size();
    const int gesture = document.beginStroke(eraser, QPointF(0.05, 0.35), -1, now);
    for (int i = 1; i <= 200; ++i)
        document.extendStroke(gesture, QPointF(0.05 + 0.9 * i / 200.0, 0.35 + 0.3 * i / 200.0), -1, now);
    document.endStroke(gesture, now);
    const double eraseMs = erase.nsecsElapsed() / 1e6;
    const qsizetype removed = strokesBefore - document.strokes().size();
    benchcheck::require(removed > 0, QStringLiteral("the eraser removed nothing"));
    QElapsedTimer shown;
    shown.start();
    benchcheck::require(nextFrame(), QStringLiteral("the erase made no picture"));
    const double shownMs = shown.nsecsElapsed() / 1e6;

    // Undo of that erase, and a clear and its undo: the repaints that cover much of the canvas.
    QElapsedTimer undo;
    undo.start();
    benchcheck::require(document.undo(), QStringLiteral("the erase could not be undone"));
    nextFrame();
    const double undoMs = undo.nsecsElapsed() / 1e6;
    QElapsedTimer clear;
    clear.start();
    benchcheck::require(document.clear(), QStringLiteral("nothing was cleared"));
    nextFrame();
    benchcheck::require(document.undo(), QStringLiteral("the clear could not be undone"));
    nextFrame();
    const double clearMs = clear.nsecsElapsed() / 1e6;

    // A short scrub of the eraser, 20 points over 40 pixels, as it is mostly used: one tablet
    // message and the frame that shows it.
    QList<double> scrubs;
    qsizetype scrubbed = 0;
    for (int s = 0; s < 20; ++s) {
        const QPointF at(0.1 + 0.04 * s, 0.2 + 0.03 * (s % 7));
        QElapsedTimer scrub;
        scrub.start();
        const qsizetype count = document.strokes().size();
        const int id = document.beginStroke(eraser, at, -1, now);
        for (int i = 1; i <= 20; ++i)
            document.extendStroke(id, at + QPointF(0.001 * i, 0.0005 * (i % 3)), -1, now);
        document.endStroke(id, now);
        nextFrame();
        scrubs.append(scrub.nsecsElapsed() / 1e6);
        scrubbed += count - document.strokes().size();
    }

    // A stored drawing as a production brings it: one at the bound read, one twenty times past
    // it turned down.
    const QString stored = document.toText();
    QString oversized = stored;
    for (int copy = 1; copy < 20; ++copy)
        oversized += stored.mid(stored.indexOf(QLatin1Char('\n')));
    QElapsedTimer read;
    read.start();
    Document reader;
    benchcheck::require(reader.fromText(stored), QStringLiteral("the stored drawing was refused"));
    const double readMs = read.nsecsElapsed() / 1e6;
    read.restart();
    benchcheck::require(!reader.fromText(oversized), QStringLiteral("the oversized drawing was read"));
    const double refuseMs = read.nsecsElapsed() / 1e6;

    const benchsteal::CpuTimes after = benchsteal::cpuTimes();
    const double steal = benchsteal::stealPercent(before, after);
    std::printf("live pen on program, 1920x1080, %d strokes, %lld points\n", kStrokes, static_cast<long long>(points));
    benchstats::print("drawing a pen stroke over it, GUI-thread time per frame", drawing, 1);
    std::printf("eraser stroke of 200 points across it: %.2f ms in the drawing (removed %lld strokes), "
                "%.2f ms for the frame that shows it (goal < 20 ms: %s)\n",
                eraseMs, static_cast<long long>(removed), shownMs,
                eraseMs + shownMs < 20 ? "met" : "missed");
    std::printf("undo of the erase with its frame: %.2f ms; clear, undo of the clear and the frame: %.2f ms\n", undoMs,
                clearMs);
    benchstats::print("short eraser scrubs with their frame", scrubs, 20);
    std::printf("reading a stored drawing of %lld points: %.1f ms; turning down one of %lld points: %.1f ms\n",
                static_cast<long long>(reader.pointCount()), readMs, static_cast<long long>(reader.pointCount()) * 20,
                refuseMs);
    std::printf("  (the scrubs removed %lld strokes)\n", static_cast<long long>(scrubbed));
    std::printf("load average %s, CPU steal during the run %.1f %%\n", benchsteal::loadAverage().constData(), steal);
    return 0;
}
