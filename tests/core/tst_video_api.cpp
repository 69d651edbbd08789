// The key, effect, layer, Mix and stinger functions as remote callers see them: every name the
// groups register, each answered through the HTTP API, and what the CPU compositor draws after
// calls through the API.
#include "api/apiserver.h"
#include "common/snapshotwait.h"
#include "common/testmain.h"
#include "core/snapshotpaths.h"
#include "core/video/layeranimations.h"
#include "core/video/videofunctionsmodule.h"
#include "core/video/videoregistrars.h"
#include "render/cpucompositor.h"
#include "render/renderengine.h"
#include "render/renderfixture.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QUrlQuery>

using namespace kelm;

namespace {

// The names of the groups: a pattern, filled with 1..count when count is above 0, then each
// suffix appended; the transition flag the registry keeps for them.
struct NameFamily
{
    const char *pattern;
    // A count of 0 still yields one name per suffix: groupNames() raises it to one pass and then
    // uses the pattern unfilled.
    int count;
    // The empty string stands for the bare stem. A family without suffixes therefore holds {""},
    // since an empty list would give no name at all.
    QStringList suffixes;
    bool transition;
};

// The same 13 words serve both forms of the property functions: 10 numbered layers give 10 x 13 =
// 130 names, and the dynamic form gives 13 plus the bare SetLayerDynamic, 14.
const QStringList kLayerWords{"X",      "Y",      "Width",  "Height", "Zoom", "PanX",     "PanY",
                              "CropX1", "CropX2", "CropY1", "CropY2", "Crop", "Rectangle"};

const QList<NameFamily> &nameFamilies()
{
    static const QList<NameFamily> families{
        {"SetColourKey", 0, {""}, false},
        {"ColourKeyReset", 0, {""}, false},
        {"ColourKeyAutoChroma", 0, {""}, false},
        {"Effect%1", 4, {"", "On", "Off"}, false},
        {"SetEffect%1Strength", 4, {""}, false},
        {"AddInputEffect", 0, {""}, false},
        {"RemoveInputEffect", 0, {""}, false},
        {"MoveInputEffect", 0, {""}, false},
        {"SetInputEffect", 0, {""}, false},
        {"SetLayer", 0, {""}, false},
        {"SetMultiViewOverlay", 0, {""}, false},
        {"Layer", 0, {"On", "Off", "OnOff"}, false},
        {"MultiViewOverlay", 0, {"On", "Off", ""}, false},
        {"MoveLayer", 0, {""}, false},
        {"MoveMultiViewOverlay", 0, {""}, false},
        {"SetLayerAnimated", 0, {""}, false},
        {"SwapLayerAnimated", 0, {""}, false},
        {"SetLayer%1", 10, kLayerWords, false},
        {"SetLayerDynamic", 0, kLayerWords + QStringList{""}, false},
        {"SetLayerPositions", 0, {""}, false},
        {"CreateVirtualInput", 0, {""}, false},
        {"CopyInputSettings", 0, {""}, false},
        {"Stinger%1", 8, {""}, true},
    };
    return families;
}

// Name -> transition flag, in table order.
QList<std::pair<QString, bool>> groupNames()
{
    QList<std::pair<QString, bool>> names;
    for (const NameFamily &family : nameFamilies()) {
        // At least one pass, so that unnumbered families are not skipped.
        const int last = std::max(family.count, 1);
        for (int n = 1; n <= last; ++n) {
            // "Effect%1" with count 4 becomes Effect1 to Effect4, and its three suffixes turn the
            // first stem into Effect1, Effect1On and Effect1Off, 12 names in all.
            const QString stem = family.count > 0 ? QString::fromLatin1(family.pattern).arg(n)
                                                  : QString::fromLatin1(family.pattern);
            for (const QString &suffix : family.suffixes)
                names.append({stem + suffix, family.transition});
        }
    }
    return names;
}

// The entries the groups wrap rather than add.
const QStringList kWrapped{"AddInput", "Transition1", "Transition2", "Transition3", "Transition4"};

// One GET of the API; the event loop serves the server meanwhile.
std::pair<int, QByteArray> apiGet(QNetworkAccessManager &network, quint16 port, const QUrlQuery &query)
{
    QUrl url(QStringLiteral("http://127.0.0.1:%1/api").arg(port));
    url.setQuery(query);
    QNetworkRequest request(url);
    // Keeps the request on plain HTTP/1.1.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // The caller of get() owns the reply, so the unique_ptr frees it on the timeout path as well.
    std::unique_ptr<QNetworkReply> reply(network.get(request));
    // A reply that takes longer than 10 seconds is given up with status 0 and no body, which
    // call() turns into a failed result with an empty message.
    if (!QTest::qWaitFor([&reply] { return reply->isFinished(); }, 10000))
        return {0, QByteArray()};
    // Without an HTTP answer, such as after a refused connection, the attribute is invalid and
    // toInt() gives 0, so that case reads as a failure too.
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}

QUrlQuery callQuery(const QString &function, const QString &input, const QString &value)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("Function"), function);
    // Empty arguments are left out of the query altogether, so the function is called as if the
    // caller had never named the parameter.
    if (!input.isEmpty())
        query.addQueryItem(QStringLiteral("Input"), input);
    // QUrlQuery passes a plus sign through unencoded, and a server that decodes form data reads it
    // as a space. Writing it as %2B beforehand keeps "1+2" from arriving as "1 2".
    if (!value.isEmpty())
        query.addQueryItem(QStringLiteral("Value"), QString(value).replace(QLatin1Char('+'), QStringLiteral("%2B")));
    return query;
}

// A production drawn by the CPU compositor, with the Video group and the HTTP API.
struct DrawnProduction
{
    // The order of these members matters. The compositor is built from the production's cache, the
    // render engine from engine, cache and compositor, and the server from the engine. Destruction
    // runs the other way, so each user goes before what it refers to.
    rendertest::Production production;
    CpuCompositor compositor;
    RenderEngine renderEngine;
    ApiServer server;
    QNetworkAccessManager network;

    explicit DrawnProduction(const QList<QColor> &colours, QSize size = QSize(1920, 1080))
        : production(colours, size), compositor(production.cache.get(), size),
          renderEngine(*production.engine, *production.cache, &compositor, 50), server(*production.engine)
    {
        production.addModule<VideoFunctionsModule>();
        QString error;
        // Port 0 lets the system choose a free port, so parallel runs do not collide; call() asks
        // the server which one it got. A failed listen only prints a warning here, and the calls
        // that follow then report failure.
        if (!server.listen(QStringLiteral("127.0.0.1"), 0, &error))
            qWarning("%s", qPrintable(error));
        renderEngine.start();
    }

    // Sends the call over HTTP and folds the answer into a FunctionResult: status 200 alone counts
    // as ok, and the body becomes the message whether the call succeeded or was refused.
    FunctionResult call(const QString &function, const QString &input, const QString &value)
    {
        const auto [status, body] = apiGet(network, server.port(), callQuery(function, input, value));
        FunctionResult result;
        result.ok = status == 200;
        result.message = QString::fromUtf8(body);
        return result;
    }

    // A snapshot of the next program frame, asked for through the API.
    QImage snapshot(const QString &name)
    {
        const QString path = snapshotFolder() + QLatin1Char('/') + name + QStringLiteral(".png");
        // A picture left by an earlier run under the same name has to go first, or the wait below
        // could pick it up as the new one.
        QFile::remove(path);
        const FunctionResult r = call(QStringLiteral("Snapshot"), QString(), name + QStringLiteral(".png"));
        // A refused call returns a null image at once instead of waiting for a file that is not
        // coming.
        if (!r.ok)
            return QImage();
        return kelm::testing::waitForWrittenImage(path);
    }
};

} // namespace

// The census works on a bare engine and the name rows share one small production, while each
// drawing test builds its own, so that state and layers set by one cannot colour the pixels of
// another.
class VideoApiTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DrawnProduction> m_shared;

private Q_SLOTS:
    void initTestCase()
    {
        // Test mode redirects the standard paths away from the user's own folders, and is switched
        // on before the snapshot folder is asked for and created.
        QStandardPaths::setTestModeEnabled(true);
        QDir().mkpath(snapshotFolder());
    }
    // Ends the shared production before the test object itself is destroyed. When the name rows
    // were not run the pointer is null and this does nothing.
    void cleanupTestCase() { m_shared.reset(); }

    // The groups add exactly the names of the table, spelled as listed, and wrap AddInput and
    // Transition1-4 without adding them.
    void census()
    {
        Engine bare(std::make_shared<ManualClock>());
        // Taken before the groups register, so that the names they add can be found by subtraction
        // afterwards.
        const QStringList before = bare.functions().names();
        LayerAnimations animations;
        FunctionRegistry &registry = bare.functions();
        registerColourKeyFunctions(bare, registry);
        registerLayerFunctions(bare, registry, animations);
        registerEffectFunctions(bare, registry);
        registerMixFunctions(bare, registry);
        registerStingerFunctions(bare, registry);
        QVERIFY2(registry.refused().isEmpty(), qPrintable(registry.refused().join(u' ')));

        QStringList added = bare.functions().names();
        // Removes one occurrence per earlier name, so a name that a group added a second time
        // would remain in the list and fail the comparison.
        for (const QString &name : before)
            added.removeOne(name);
        QStringList listed;
        for (const auto &[name, transition] : groupNames()) {
            listed << name;
            const FunctionRegistry::Entry *entry = registry.find(name);
            QVERIFY2(entry, qPrintable(name));
            // Finding the entry is not enough: its stored name must match letter for letter,
            // capitals included.
            QCOMPARE(entry->name, name);
            QCOMPARE(entry->transition, transition);
        }
        // In table order: 3 colour key names, 16 for numbered effects (4 x 3 switches and 4
        // strengths), 4 for the effect list, 12 for layer slots, 130 numbered and 14 dynamic layer
        // names, 1 for positions, 2 for inputs and 8 stingers, 190 together. A new name needs both
        // its row and this sum changed.
        QCOMPARE(listed.size(), 3 + 16 + 4 + 12 + 130 + 14 + 1 + 2 + 8);
        // The lists are compared element by element, so the table order is first turned into the
        // case-insensitive order in which the registry is expected to return its names.
        std::sort(listed.begin(), listed.end(), [](const QString &a, const QString &b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        QCOMPARE(added, listed);
        for (const QString &name : kWrapped)
            QVERIFY2(before.contains(name) && registry.find(name), qPrintable(name));
        // Wrapping replaces the behaviour of an existing entry but must not lose its transition
        // flag.
        QVERIFY(registry.find("Transition2")->transition);
    }

    // Every name answers through the HTTP API with its own result, never as an unknown function.
    void everyNameAnswersThroughTheApi_data()
    {
        QTest::addColumn<QString>("function");
        for (const auto &[name, transition] : groupNames())
            QTest::addRow("%s", qPrintable(name)) << name;
        for (const QString &name : kWrapped)
            QTest::addRow("%s", qPrintable(name)) << name;
    }
    void everyNameAnswersThroughTheApi()
    {
        QFETCH(QString, function);
        // Built by the first row that runs, so any single row can also be run alone.
        if (!m_shared) // one production for all the rows; cleanupTestCase ends it
            m_shared = std::make_unique<DrawnProduction>(QList<QColor>{Qt::blue, Qt::red}, QSize(64, 36));
        // Input 2 with no value suits only some of the functions. A refusal is as good as a
        // success here, because the row only asks that the function itself answered.
        const FunctionResult r = m_shared->call(function, QStringLiteral("2"), QString());
        QVERIFY2(!r.message.isEmpty(), qPrintable(function));
        QVERIFY2(r.message != QLatin1String("No suitable Function could be found."), qPrintable(function));
    }

    // Layer 4 placed by a pixel rectangle covers the top-left quarter of the program.
    void layerRectangleInTheSnapshot()
    {
        DrawnProduction p({QColor(0, 0, 255), QColor(255, 0, 0)});
        // Puts the blue input on program; the layer is then set on that same input, so the
        // snapshot shows both.
        p.production.engine->mutableState().output = p.production.key(1);
        QVERIFY(p.call("SetLayer", "1", "4,2").ok);
        const FunctionResult r = p.call("SetLayer4Rectangle", "1", "0,0,960,540");
        QVERIFY2(r.ok, qPrintable(r.message));
        // The rectangle is half the output each way, hence zoom 0.5. Its centre is (480, 270),
        // against (960, 540) for the output: -480 / 960 gives pan X -0.5, and 270 pixels upwards
        // out of 540 gives pan Y +0.5, as positive pan Y points up.
        const InputPosition &pos = p.production.engine->findInput(p.production.key(1))->video.layers[3].position;
        QCOMPARE(pos.zoomX, 0.5);
        QCOMPARE(pos.zoomY, 0.5);
        QCOMPARE(pos.panX, -0.5);
        QCOMPARE(pos.panY, 0.5);
        const QImage shot = p.snapshot("video-layer");
        QCOMPARE(shot.size(), QSize(1920, 1080));
        // The three samples are the centres of the top-left, top-right and bottom-left quarters,
        // so a layer that is too wide, too tall or mirrored upwards shows up in one of them.
        QVERIFY2(rendertest::pixelNear(shot, 480, 270, QColor(255, 0, 0)), qPrintable(rendertest::describePixel(shot, 480, 270)));
        QVERIFY2(rendertest::pixelNear(shot, 1440, 270, QColor(0, 0, 255)), qPrintable(rendertest::describePixel(shot, 1440, 270)));
        QVERIFY2(rendertest::pixelNear(shot, 480, 810, QColor(0, 0, 255)), qPrintable(rendertest::describePixel(shot, 480, 810)));
    }

    // A green layer keyed on the colour named "green" lets the blue program through.
    void colourKeyByNameInTheSnapshot()
    {
        // The second colour is (0, 128, 0) because that is what the colour name "green" means; (0,
        // 255, 0) is called "lime" and would not match the key.
        DrawnProduction p({QColor(0, 0, 255), QColor(0, 128, 0)}, QSize(320, 180));
        p.production.engine->mutableState().output = p.production.key(1);
        QVERIFY(p.call("SetLayer", "1", "1,2").ok);
        // Shows first that the layer hides the program, so the blue found later can only come from
        // the key.
        const QImage unkeyed = p.snapshot("video-unkeyed");
        QVERIFY2(rendertest::pixelNear(unkeyed, 160, 90, QColor(0, 128, 0)), qPrintable(rendertest::describePixel(unkeyed, 160, 90)));
        // The key belongs to input 2, the source shown in the layer, and not to the layer or to
        // the program input.
        QVERIFY(p.call("SetColourKey", "2", "Colour,green").ok);
        QVERIFY(p.call("SetColourKey", "2", "Tolerance,20").ok);
        QVERIFY(p.call("SetColourKey", "2", "Enabled,On").ok);
        const QImage keyed = p.snapshot("video-keyed");
        QVERIFY2(rendertest::pixelNear(keyed, 160, 90, QColor(0, 0, 255)), qPrintable(rendertest::describePixel(keyed, 160, 90)));
    }

    // A still stinger with cut point 300 switches the program at 300 ms and leaves its channel
    // after 1000 ms.
    void stillStingerEndsAfterASecond()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("sting.png");
        QImage yellow(64, 36, QImage::Format_RGB32);
        yellow.fill(QColor(255, 255, 0));
        QVERIFY(yellow.save(file));
        DrawnProduction p({QColor(0, 0, 255), QColor(255, 0, 0)}, QSize(320, 180));
        Engine &engine = *p.production.engine;
        engine.mutableState().output = p.production.key(1);
        engine.mutableState().preview = p.production.key(2);
        const QUuid sting = p.production.addInput("Sting", InputKind::Image);
        engine.findInputForWrite(sting)->file = file;
        engine.markInputsChanged();
        // The picture file has to be in the cache before the stinger starts, as the first snapshot
        // expects its yellow.
        QVERIFY(QTest::qWaitFor([&] { return p.production.cache->solidSize(sting).isEmpty(); }, 10000));

        // The API counts overlay channels from 1, so channel 10 is overlays[9] in the state below.
        // It is the channel that Stinger2 plays.
        QVERIFY(p.call("SetOverlayProperty", "", "10,StingerInput,Sting").ok);
        QVERIFY(p.call("SetOverlayProperty", "", "10,StingerCutPoint,300").ok);
        // The manual clock fixes the start at 5000, which puts the cut at 5300 and the end at
        // 6000.
        p.production.clock->setNowMs(5000);
        const FunctionResult r = p.call("Stinger2", "", "");
        QVERIFY2(r.ok, qPrintable(r.message));
        // The clock still stands at 5000, so this frame is drawn at the very start, before the
        // cut.
        const QImage during = p.snapshot("video-sting-on");
        QVERIFY2(rendertest::pixelNear(during, 160, 90, QColor(255, 255, 0)), qPrintable(rendertest::describePixel(during, 160, 90)));

        // One millisecond before the end. The jump passes the cut point without stopping on it,
        // and the switch must still have been made.
        p.production.clock->setNowMs(5999);
        // Real time has to pass for the render engine to tick and notice the new clock value.
        QTest::qWait(60);
        QCOMPARE(engine.state().output, p.production.key(2));
        QCOMPARE(engine.state().overlays[9].state, 1);
        p.production.clock->setNowMs(6000);
        // The state changes on a later tick and not when the clock is set, hence the wait.
        QVERIFY(QTest::qWaitFor([&] { return engine.state().overlays[9].state == 0; }, 2000));
        const QImage after = p.snapshot("video-sting-off");
        QVERIFY2(rendertest::pixelNear(after, 160, 90, QColor(255, 0, 0)), qPrintable(rendertest::describePixel(after, 160, 90)));
    }
};

// The class with Q_OBJECT is declared in a source file, so the generated moc code has to be
// included after it.
VASK_TEST_CLASS(VideoApiTest)
#include "tst_video_api.moc"
