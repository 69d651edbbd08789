#include "common/snapshotwait.h"
#include "common/testmain.h"
#include "api/apicall.h"
#include "api/apiserver.h"
#include "core/snapshotpaths.h"
#include "core/video/videofunctionsmodule.h"
#include "render/cpucompositor.h"
#include "render/renderengine.h"
#include "core/videotestrig.h"
#include "render/renderfixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QThreadPool>
#include <QUrlQuery>

using namespace kelm;
using namespace rendertest;

namespace {

// Colour inputs red, green and blue (1 on program and in preview) with the Video group, a media
// cache whose pictures the analyses read, the CPU compositor and the HTTP API on loopback.
struct VideoApiRig
{
    Production production{{QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)}};
    CpuCompositor compositor{production.cache.get(), QSize(1920, 1080)};
    RenderEngine renderEngine{*production.engine, *production.cache, &compositor, 50};
    ApiServer server{*production.engine};

    VideoApiRig()
    {
        production.addModule<VideoFunctionsModule>();
        SwitcherState &state = production.engine->mutableState();
        state.output = production.key(1);
        state.preview = production.key(1);
    }
};

QStringList listedNames()
{
    // The list beside the core tests; cleaned, as this area may have no data folder.
    return kelm::testing::readNameList(
        QDir::cleanPath(QStringLiteral(VASK_TEST_DATA "/../../core/data/video_function_names.txt")));
}

// A Value each function takes; the others ignore theirs.
QString goodValue(const QString &name)
{
    static const QHash<QString, QString> values{
        {"SetCCHue", "0.5"},
        {"SetCCSaturation", "-0.5"},
        {"SetColourCorrection", "Enabled,True"},
        {"SetAlpha", "200"},
        {"SetColourAdjust", "Red,10"},
        {"SetZoom", "0.5"},
        {"SetPanX", "0,5"},
        {"SetPanY", "-0.5"},
        {"SetCrop", "0.1,0.1,0.9,0.9"},
        {"SetInputPosition", "3,Zoom,0.5"},
        {"PasteInputPosition", "0,2,0"},
    };
    if (values.contains(name))
        return values.value(name);
    if (name.startsWith(QLatin1String("SetCC")) || name.startsWith(QLatin1String("SetCrop")))
        return QStringLiteral("0.5");
    return QString();
}

} // namespace

class VideoFunctionsApiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Every colour and position function answers through the HTTP API, the analyses included,
    // which read the media cache's picture of input 2.
    void everyNameAnswers_data()
    {
        QTest::addColumn<QString>("name");
        const QStringList names = listedNames();
        QVERIFY(!names.isEmpty());
        for (const QString &name : names)
            QTest::addRow("%s", qPrintable(name)) << name;
    }
    void everyNameAnswers()
    {
        QFETCH(QString, name);
        VideoApiRig rig;
        QString error;
        QVERIFY2(rig.server.listen(QStringLiteral("127.0.0.1"), 0, &error), qPrintable(error));
        const HttpAnswer answer = callApi(rig.server.port(), {{"Function", name}, {"Input", "2"}, {"Value", goodValue(name)}});
        QCOMPARE(answer.body, QByteArray("Function completed successfully."));
        QCOMPARE(answer.status, 200);
    }

    void refusalReachesTheCaller()
    {
        VideoApiRig rig;
        QString error;
        QVERIFY2(rig.server.listen(QStringLiteral("127.0.0.1"), 0, &error), qPrintable(error));
        const HttpAnswer answer = callApi(rig.server.port(), {{"Function", "SetCCGainRGB"}, {"Input", "9"}, {"Value", "2.5"}});
        QCOMPARE(answer.body, QByteArray("SetCCGainRGB must be 0 to 2."));
        QVERIFY(answer.status != 200);
    }

    // The program input zoomed to half size, moved into the top-left quarter and cropped to its
    // left half: the CPU compositor's snapshot shows red only in the top-left eighth.
    void movedZoomedAndCroppedInputInSnapshot()
    {
        VideoApiRig rig;
        QString error;
        QVERIFY2(rig.server.listen(QStringLiteral("127.0.0.1"), 0, &error), qPrintable(error));
        const quint16 port = rig.server.port();
        const QList<QList<std::pair<QString, QString>>> calls{
            {{"Function", "SetZoom"}, {"Input", "1"}, {"Value", "0.5"}},
            {{"Function", "SetPanX"}, {"Input", "1"}, {"Value", "-0.5"}},
            {{"Function", "SetInputPosition"}, {"Input", "1"}, {"Value", "0,Y,0"}},
            {{"Function", "SetCropX2"}, {"Input", "1"}, {"Value", "0.5"}},
        };
        for (const auto &call : calls)
            QCOMPARE(callApi(port, call).body, QByteArray("Function completed successfully."));

        const QString path = snapshotFolder() + QStringLiteral("/video-functions.png");
        QFile::remove(path);
        QCOMPARE(callApi(port, {{"Function", "Snapshot"}, {"Value", "video-functions.png"}}).status, 200);
        rig.renderEngine.start();
        const QImage png = kelm::testing::waitForWrittenImage(path);
        QCOMPARE(png.size(), QSize(1920, 1080));
        const struct
        {
            int x, y;
            QColor colour;
        } probes[] = {
            {240, 270, QColor(255, 0, 0)}, // the picture's kept left half
            {20, 20, QColor(255, 0, 0)},
            {700, 270, QColor(0, 0, 0)},   // its cropped right half
            {240, 800, QColor(0, 0, 0)},   // below it
            {1440, 540, QColor(0, 0, 0)},
        };
        for (const auto &probe : probes)
            QVERIFY2(pixelNear(png, probe.x, probe.y, probe.colour), qPrintable(describePixel(png, probe.x, probe.y)));
        QFile::remove(path);
    }
};

VASK_TEST_CLASS(VideoFunctionsApiTest)
#include "tst_videofunctions.moc"
