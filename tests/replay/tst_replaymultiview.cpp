// The replay multiview: tile pictures, labels and outlines read back from its pixels, first on a
// fixture production whose camera pictures the test sets, then end to end on an Instant Replay
// session that records two looping clip cameras and shows on a "Replay" output route.
#include "common/testmain.h"
#include "replayrig.h"
#include "audio/audioengine.h"
#include "core/clock.h"
#include "core/engine.h"
#include "media/filefixtures.h"
#include "media/mediafileplayer.h"
#include "render/cpucompositor.h"
#include "render/mediacache.h"
#include "render/outputframes.h"
#include "render/renderengine.h"
#include "replay/replaymanager.h"
#include "replay/replaymodule.h"
#include "replay/replaymultiview.h"
#include "replay/replayplayer.h"
#include "replay/replayreader.h"

#include <QTemporaryDir>
#include <QTest>

using namespace kelm;
using namespace replaytest;

namespace {

const QColor background(12, 12, 12);
const QColor grey(70, 70, 70);
const QColor angleA(60, 210, 110);
const QColor angleB(29, 111, 196);

bool near(const QColor &a, const QColor &b, int tolerance = 6)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

QString colourText(const QColor &c)
{
    return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// Where a tile of the multiview lies, from its fractional rectangle, as the picture is drawn.
struct Cell
{
    QRectF fraction;
    QSize size;

    double border() const { return std::max(size.height() / 270.0, 2.0); }
    QRect inner() const
    {
        const double b = border();
        return QRectF(b / 2 + size.width() * fraction.x(), b / 2 + size.height() * fraction.y(),
                      size.width() * fraction.width() - b, size.height() * fraction.height() - b)
            .toAlignedRect()
            .adjusted(int(b) + 1, int(b) + 1, -int(b) - 1, -int(b) - 1);
    }
    // A point on the left outline, half way down.
    QPoint outline() const
    {
        return QPoint(int(size.width() * fraction.x()) + 1, int(size.height() * (fraction.y() + fraction.height() / 2)));
    }
    QPoint centre() const { return inner().center(); }
    // The label bar's height as drawn; the label itself starts at its left.
    double barHeight() const { return std::max(0.1 * (size.height() * fraction.height() - border()), 14.0); }
    QRect bar() const
    {
        const QRect r = inner();
        return QRect(r.left(), r.top(), r.width(), int(barHeight()) - int(border()) - 2);
    }
    // The tile's picture without the label bar.
    QImage picture(const QImage &multiview) const
    {
        const QRect r = inner();
        const int top = int(size.height() * fraction.y() + barHeight()) + 2;
        return multiview.copy(QRect(r.left(), top, r.width(), r.bottom() - top));
    }
};

// Channels A and B lie in the top row of both layouts, C and D below them in the quad view.
Cell channelCell(int channel, QSize size)
{
    return {QRectF((channel % 2) * 0.5, (channel / 2) * 0.5, 0.5, 0.5), size};
}

Cell cameraCell(int camera, QSize size)
{
    return {QRectF(((camera - 1) % 4) * 0.25, 0.5 + ((camera - 1) / 4) * 0.25, 0.25, 0.25), size};
}

int whitePixels(const QImage &image, const QRect &area)
{
    int count = 0;
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qRed(image.pixel(x, y)) > 200 && qGreen(image.pixel(x, y)) > 200 && qBlue(image.pixel(x, y)) > 200)
                ++count;
    return count;
}

// The fixture production: camera 1 on the Cam input, camera 2 on output 2, the replay input pair,
// and a player whose channels have shown nothing yet.
struct MultiviewRig : ReplayRig
{
    kelm::replay::ReplayReader reader;
    kelm::replay::ReplayPlayer player{*production.engine, renderEngine, *production.cache, audioEngine, reader};

    MultiviewRig()
    {
        addReplayInputs();
        replay().session.cameras[1] = ReplayCameraSource{ReplayCameraSource::Output, {}, 2};
        replay().channels[0].camera = 1;
        replay().channels[1].camera = 2;
        pictures.show(camera, patternPicture(0, QSize(320, 180))); // red
    }
    QImage paint(QSize size = QSize(640, 360))
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::magenta);
        kelm::replay::paintMultiview(*production.engine, player, pictures, 0, image);
        return image;
    }
};

} // namespace

class ReplayMultiviewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void withoutReplayOnlyTheBackground()
    {
        MultiviewRig r;
        r.replay().hasInput = false;
        const QImage image = r.paint();
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7)
                QVERIFY2(image.pixelColor(x, y) == background, qPrintable(colourText(image.pixelColor(x, y))));
    }

    // Outlines of the channel tiles follow the replay inputs on program and preview; channels C
    // and D of the quad view have no input of their own.
    void channelOutlinesShowTheBus_data()
    {
        QTest::addColumn<int>("program"); // 0 none, 1 input A, 2 input B
        QTest::addColumn<int>("preview");
        QTest::addColumn<bool>("quad");
        QTest::addColumn<QList<int>>("expected"); // per channel: 0 grey, 1 program, 2 preview
        QTest::addRow("A on program, B on preview") << 1 << 2 << false << QList<int>{1, 2};
        QTest::addRow("B on program, A on preview") << 2 << 1 << false << QList<int>{2, 1};
        QTest::addRow("neither") << 0 << 0 << false << QList<int>{0, 0};
        QTest::addRow("quad, A on program") << 1 << 0 << true << QList<int>{1, 0, 0, 0};
        QTest::addRow("quad, B on preview") << 0 << 2 << true << QList<int>{0, 2, 0, 0};
    }
    void channelOutlinesShowTheBus()
    {
        QFETCH(int, program);
        QFETCH(int, preview);
        QFETCH(bool, quad);
        QFETCH(QList<int>, expected);
        MultiviewRig r;
        const QUuid keys[3] = {QUuid(), r.replay().inputAKey, r.replay().inputBKey};
        SwitcherState &state = r.production.engine->mutableState();
        state.output = keys[program];
        state.preview = keys[preview];
        r.replay().quadMode = quad;
        const Settings &settings = r.production.engine->settings();
        const QColor colours[3] = {grey, settings.displayOutputColour, settings.displayPreviewColour};
        const QImage image = r.paint();
        for (int e = 0; e < expected.size(); ++e) {
            const QColor seen = image.pixelColor(channelCell(e, image.size()).outline());
            QVERIFY2(near(seen, colours[expected.at(e)]), qPrintable(QStringLiteral("channel %1: %2").arg(e).arg(colourText(seen))));
        }
        // The quad view has no camera tiles: where camera 2's outline would be lies channel C's picture.
        const QColor camera2 = image.pixelColor(cameraCell(2, image.size()).outline());
        QVERIFY2(near(camera2, quad ? QColor(Qt::black) : angleB), qPrintable(colourText(camera2)));
    }

    // Camera tiles: the live input picture, an empty tile for a source without one, the angles
    // the channels use outlined in colour, and a label only where the source has a name.
    void cameraTiles()
    {
        MultiviewRig r;
        const QImage image = r.paint();
        const QSize size = image.size();

        QVERIFY(showsColour(cameraCell(1, size).picture(image), Qt::red));
        QVERIFY2(near(image.pixelColor(cameraCell(1, size).outline()), angleA),
                 qPrintable(colourText(image.pixelColor(cameraCell(1, size).outline()))));
        QVERIFY(whitePixels(image, cameraCell(1, size).bar()) > 10);

        // Output 2 is named but has no picture here; camera 3 has no source at all.
        QCOMPARE(image.pixelColor(cameraCell(2, size).centre()), QColor(Qt::black));
        QVERIFY(near(image.pixelColor(cameraCell(2, size).outline()), angleB));
        QVERIFY(whitePixels(image, cameraCell(2, size).bar()) > 10);
        for (int j = 3; j <= 8; ++j) {
            QCOMPARE(image.pixelColor(cameraCell(j, size).centre()), QColor(Qt::black));
            QVERIFY(near(image.pixelColor(cameraCell(j, size).outline()), grey));
            QCOMPARE(whitePixels(image, cameraCell(j, size).inner()), 0);
        }
        // A channel that takes an empty camera marks that tile all the same.
        r.replay().channels[1].camera = 7;
        QVERIFY(near(r.paint().pixelColor(cameraCell(7, size).outline()), angleB));
    }

    // The label bar darkens the top of a tile unless the option keeps the multiview to video;
    // on small pictures the bar keeps its 14 pixels and the outline its 2.
    void labelBars_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("onlyVideo");
        QTest::addRow("labels") << QSize(640, 360) << false;
        QTest::addRow("only video") << QSize(640, 360) << true;
        QTest::addRow("small, labels") << QSize(240, 136) << false;
        QTest::addRow("small, only video") << QSize(240, 136) << true;
    }
    void labelBars()
    {
        QFETCH(QSize, size);
        QFETCH(bool, onlyVideo);
        MultiviewRig r;
        r.replay().options.onlyVideoOnMultiView = onlyVideo;
        const QImage image = r.paint(size);
        const Cell cell = cameraCell(1, size);
        const QRect inner = cell.inner();
        // Under the bar's right end, past the label: red darkened to a third, or plain red.
        const QColor barEnd = image.pixelColor(inner.right() - 2, inner.top() + 10);
        const QColor expected = onlyVideo ? QColor(Qt::red) : QColor(85, 0, 0);
        QVERIFY2(near(barEnd, expected, 12), qPrintable(colourText(barEnd)));
        QCOMPARE(whitePixels(image, cell.inner()) > 0, !onlyVideo);
        QVERIFY(near(image.pixelColor(cell.outline()), angleA));
        QVERIFY(near(image.pixelColor(QPoint(cell.outline().x(), inner.center().y())), angleA));
        // Every tile is outlined at least 2 pixels wide.
        const QPoint edge(0, size.height() / 4);
        QVERIFY(near(image.pixelColor(edge), grey) && near(image.pixelColor(edge + QPoint(1, 0)), grey));
    }

    // Recorded angles are shown only while the channels play recordings; live keeps the inputs.
    void previewAllAnglesKeepsLivePicturesWhileLive()
    {
        MultiviewRig r;
        r.replay().options.previewAllAngles = true;
        r.replay().live = true;
        QVERIFY(showsColour(cameraCell(1, QSize(640, 360)).picture(r.paint()), Qt::red));
        // In recorded mode without any recording the angle has no picture yet.
        r.replay().live = false;
        QCOMPARE(r.paint().pixelColor(cameraCell(1, QSize(640, 360)).centre()), QColor(Qt::black));
    }

    void twoLoopingCamerasOnTheReplayOutput();
};

namespace {

Settings liveSettings(const QString &folder)
{
    Settings settings;
    settings.recordingFolder = folder;
    settings.displayOutputSize = QSize(1280, 720);
    return settings;
}

// The program's replay side on a steady clock: two camera inputs fed by looping clips through the
// file player, the replay manager, and a sink on the "Replay" output route.
struct LiveRig
{
    QTemporaryDir dir;
    std::unique_ptr<Engine> engine =
        std::make_unique<Engine>(std::make_shared<SteadyClock>(), liveSettings(dir.filePath(QStringLiteral("rec"))));
    MediaCache cache{*engine, QSize(320, 180)};
    CpuCompositor compositor{&cache, QSize(320, 180)};
    RenderEngine renderEngine{*engine, cache, &compositor, 25};
    OutputFrames outputs{*engine, cache, renderEngine};
    media::AudioEngine audio;
    QList<QUuid> cameras;
    std::vector<std::unique_ptr<media::MediaFilePlayer>> players;
    std::unique_ptr<replay::ReplayManager> manager;
    QImage shown; // the newest picture of the Replay route

    LiveRig()
    {
        engine->addModule(std::make_unique<replay::ReplayModule>(*engine));
        manager = std::make_unique<replay::ReplayManager>(*engine, renderEngine, cache, outputs, audio);
        engine->services().provide<ReplayControl>(manager.get());
        OutputRoute route;
        route.source = int(OutputTargetKind::Replay);
        outputs.addRouteSink(route, [this](const CpuFrame &frame) { shown = frame.image; });
        renderEngine.start();
    }
    ~LiveRig()
    {
        engine->services().withdraw<ReplayControl>();
        manager.reset();
        players.clear();
    }
    FunctionResult call(const QString &function, const QString &value = {}, const QString &input = {})
    {
        FunctionCall call;
        call.function = function;
        call.value = value;
        call.input = input;
        call.origin = OriginUser;
        return engine->executeCall(call);
    }
    void addCamera(const QString &title, const QString &clip)
    {
        InputItem item;
        item.key = QUuid::createUuid();
        item.type = InputKind::Capture;
        item.title = title;
        engine->mutableState().inputs << item;
        engine->markInputsChanged();
        cameras << item.key;
        media::MediaFilePlayer::Sinks sinks;
        sinks.picture = [this, key = item.key](const RawFrame &frame) { cache.setFrame(key, frame); };
        players.push_back(std::make_unique<media::MediaFilePlayer>(sinks, media::MediaFilePlayer::Options{}));
        players.back()->setLoops(-1);
        players.back()->setSource(clip);
        players.back()->play();
    }
    const ReplayState &replay() const { return engine->state().replay; }
    int liveCounter(const QUuid &key) const
    {
        const QImage &picture = cache.image(key);
        return picture.width() < 16 ? -1 : mediatest::readCounter(picture);
    }
};

// Two seconds of numbered pictures at 25 a second, counting from `first`.
bool makeClip(const QString &path, int first, QString *error)
{
    const mediatest::ToolResult r = mediatest::runTool(
        QStringLiteral("ffmpeg"),
        {"-v", "error", "-y", "-f", "lavfi", "-i", mediatest::counterFilter(25, {256, 144}, first, 2), "-c:v",
         "libx264", "-g", "25", "-pix_fmt", "yuv420p", path},
        120000);
    if (r.exitCode != 0)
        *error = QString::fromUtf8(r.err);
    return r.exitCode == 0;
}

int counterIn(const QImage &multiview, const Cell &cell)
{
    return multiview.isNull() ? -1 : mediatest::readCounter(cell.picture(multiview));
}

bool inRange(int value, int first)
{
    return value >= first && value < first + 50;
}

} // namespace

// Both cameras record; channel A paused a second back and channel B on camera 2 appear in their
// tiles with their labels, the live cameras below, and the tallies follow program and preview.
void ReplayMultiviewTest::twoLoopingCamerasOnTheReplayOutput()
{
    QString why;
    if (!mediatest::libavReady(&why))
        QSKIP(qPrintable(QStringLiteral("FFmpeg not available: ") + why));
    LiveRig r;
    QString error;
    const QString clip1 = r.dir.filePath(QStringLiteral("one.mp4"));
    const QString clip2 = r.dir.filePath(QStringLiteral("two.mp4"));
    QVERIFY2(makeClip(clip1, 0, &error), qPrintable(error));
    QVERIFY2(makeClip(clip2, 200, &error), qPrintable(error));
    r.addCamera(QStringLiteral("Cam 1"), clip1);
    r.addCamera(QStringLiteral("Cam 2"), clip2);
    QTRY_VERIFY_WITH_TIMEOUT(r.liveCounter(r.cameras[0]) >= 0 && r.liveCounter(r.cameras[1]) >= 0, 30000);

    FunctionResult result = r.call(QStringLiteral("AddInput"),
                                   QStringLiteral("InstantReplay|%1|Resolution=720x480|FrameRate=25p")
                                       .arg(r.dir.filePath(QStringLiteral("rec/Match"))));
    QVERIFY2(result.ok, qPrintable(result.message));
    for (const char *function : {"Camera1,1", "Camera2,2"}) {
        result = r.call(QStringLiteral("SetReplayProperty"), QString::fromLatin1(function));
        QVERIFY2(result.ok, qPrintable(result.message));
    }
    // Before anything is recorded the route already shows the multiview with the live cameras.
    const QSize size(1280, 720);
    QTRY_VERIFY_WITH_TIMEOUT(inRange(counterIn(r.shown, cameraCell(1, size)), 0) &&
                                 inRange(counterIn(r.shown, cameraCell(2, size)), 200),
                             20000);

    QVERIFY(r.call(QStringLiteral("ReplayStartRecording")).ok);
    replay::ReplayReader &reader = r.manager->reader();
    const qint64 start = r.replay().recordingStartMs;
    QTRY_VERIFY_WITH_TIMEOUT((reader.rescan(), reader.findFrame(1, start + 100000).timeMs >= start + 1500 &&
                                                   reader.findFrame(2, start + 100000).timeMs >= start + 1500),
                             60000);
    for (const char *function : {"ReplayPause", "ReplayRecorded", "ReplayBCamera2"})
        QVERIFY2(r.call(QString::fromLatin1(function)).ok, function);
    QVERIFY(r.call(QStringLiteral("ReplayJumpFrames"), QStringLiteral("-25")).ok);
    const qint64 position = r.replay().channels[0].positionMs;
    const int recorded1 = mediatest::readCounter(reader.readFrame(1, reader.findFrame(1, position)));
    const int recorded2 = mediatest::readCounter(reader.readFrame(2, reader.findFrame(2, position)));
    QVERIFY2(inRange(recorded1, 0) && inRange(recorded2, 200), qPrintable(QStringLiteral("%1 %2").arg(recorded1).arg(recorded2)));

    // Input A on program, input B on preview.
    QVERIFY(r.call(QStringLiteral("PreviewInput"), {}, r.replay().inputAKey.toString()).ok);
    QVERIFY(r.call(QStringLiteral("Cut")).ok);
    QVERIFY(r.call(QStringLiteral("PreviewInput"), {}, r.replay().inputBKey.toString()).ok);

    QTRY_VERIFY_WITH_TIMEOUT(counterIn(r.shown, channelCell(0, size)) == recorded1 &&
                                 counterIn(r.shown, channelCell(1, size)) == recorded2,
                             20000);
    const QImage image = r.shown;
    const Settings &settings = r.engine->settings();
    QVERIFY(near(image.pixelColor(channelCell(0, size).outline()), settings.displayOutputColour));
    QVERIFY(near(image.pixelColor(channelCell(1, size).outline()), settings.displayPreviewColour));
    QVERIFY(near(image.pixelColor(cameraCell(1, size).outline()), angleA));
    QVERIFY(near(image.pixelColor(cameraCell(2, size).outline()), angleB));
    for (int e = 0; e < 2; ++e)
        QVERIFY(whitePixels(image, channelCell(e, size).bar()) > 20);
    for (int j = 1; j <= 2; ++j)
        QVERIFY(whitePixels(image, cameraCell(j, size).bar()) > 20);
    for (int j = 3; j <= 8; ++j)
        QCOMPARE(whitePixels(image, cameraCell(j, size).inner()), 0);
    // The cameras below are still live: they run on while the channels stand still.
    QVERIFY(inRange(counterIn(image, cameraCell(1, size)), 0));
    QVERIFY(inRange(counterIn(image, cameraCell(2, size)), 200));

    // With all angles previewed, the camera tiles show the recordings at channel A's position.
    QVERIFY(r.call(QStringLiteral("SetReplayProperty"), QStringLiteral("PreviewAllAngles,True")).ok);
    QTRY_VERIFY_WITH_TIMEOUT(counterIn(r.shown, cameraCell(1, size)) == recorded1 &&
                                 counterIn(r.shown, cameraCell(2, size)) == recorded2,
                             20000);

    // The manager takes its picture away when it goes.
    r.engine->services().withdraw<ReplayControl>();
    r.manager.reset();
    OutputRoute route;
    route.source = int(OutputTargetKind::Replay);
    QCOMPARE(r.outputs.renderRoute(route).pixelColor(640, 360), QColor(Qt::black));
}

VASK_TEST_CLASS(ReplayMultiviewTest)
#include "tst_replaymultiview.moc"
