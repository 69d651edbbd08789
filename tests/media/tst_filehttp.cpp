#include "common/snapshotwait.h"
#include "common/testmain.h"
#include "filefixtures.h"

#include "api/apiserver.h"
#include "audio/audioengine.h"
#include "core/snapshotpaths.h"
#include "media/mediamanager.h"
#include "render/cpucompositor.h"
#include "render/renderengine.h"
#include "render/renderfixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QThreadPool>
#include <QUrlQuery>

using namespace kelm;
using namespace kelm::media;
using namespace mediatest;

namespace {

// A blue Colour input on program, the media manager with the program's own source kinds, the
// CPU compositor on a running frame clock and the HTTP API on loopback.
struct FileApiRig
{
    rendertest::Production production{{QColor(0, 0, 255)}};
    AudioEngine audio;
    MediaManager media{*production.engine, *production.cache, audio, production.engine->settings()};
    CpuCompositor compositor{production.cache.get(), QSize(1920, 1080)};
    RenderEngine renderEngine{*production.engine, *production.cache, &compositor, 30};
    ApiServer server{*production.engine};

    FileApiRig()
    {
        Settings settings = production.engine->settings();
        settings.recordingFolder = QDir::tempPath(); // the test's clips are media the API may add
        production.engine->applySettings(settings);
        production.engine->mutableState().output = production.key(1);
        production.engine->mutableState().preview = production.key(1);
    }
};

// GET /api with the query (none: the state document), answered by this thread's event loop
// while curl waits.
QByteArray callApi(quint16 port, const QList<std::pair<QString, QString>> &query = {})
{
    QUrlQuery q;
    for (const auto &[key, value] : query)
        q.addQueryItem(key, QString::fromUtf8(QUrl::toPercentEncoding(value)));
    const QString url = QStringLiteral("http://127.0.0.1:%1/api?%2").arg(port).arg(q.query(QUrl::FullyEncoded));
    QProcess curl;
    curl.start(QStringLiteral("curl"), {"-s", "--noproxy", "*", "--max-time", "10", url});
    if (!curl.waitForStarted() || !QTest::qWaitFor([&curl] { return curl.state() == QProcess::NotRunning; }, 15000))
        return {};
    return curl.readAllStandardOutput();
}

// One attribute of the state document's input element with the number.
QString inputAttribute(const QByteArray &xml, int number, const QString &name)
{
    const QRegularExpression element(QStringLiteral("<input [^>]*number=\"%1\"[^>]*>").arg(number));
    const QString tag = element.match(QString::fromUtf8(xml)).captured(0);
    return QRegularExpression(QStringLiteral(" %1=\"([^\"]*)\"").arg(name)).match(tag).captured(1);
}

} // namespace

class FileHttpTest : public QObject
{
    Q_OBJECT

    FileFixtures m_files;

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QString why;
        if (!libavReady(&why))
            QSKIP(qPrintable(QStringLiteral("FFmpeg not available: ") + why));
        QVERIFY2(m_files.make(&why), qPrintable(why));
    }

    // A file added through the HTTP API and cut to plays on air by itself (auto-play is on by
    // default); the state document shows it running with its position and duration, and a
    // snapshot of the program shows the file's picture of that moment.
    void addedFilePlaysOnAirThroughTheApi()
    {
        FileApiRig rig;
        QVERIFY(rig.production.engine->settings().optionsAutoPlayActive);
        QString error;
        QVERIFY2(rig.server.listen(QStringLiteral("127.0.0.1"), 0, &error), qPrintable(error));
        const quint16 port = rig.server.port();
        rig.renderEngine.start();
        const QString file = m_files.path(QStringLiteral("counter30.mp4"));
        QCOMPARE(callApi(port, {{"Function", "AddInput"}, {"Value", QStringLiteral("Video|") + file}}),
                 QByteArray("Function completed successfully."));
        QCOMPARE(rig.production.state().inputs.size(), 2);
        QCOMPARE(inputAttribute(callApi(port), 2, "state"), QStringLiteral("Paused"));
        QCOMPARE(callApi(port, {{"Function", "CutDirect"}, {"Input", "2"}}), QByteArray("Function completed successfully."));
        QCOMPARE(rig.production.state().output, rig.production.key(2));

        // Opening and starting take longer on a loaded machine: wait until it has played a while.
        QByteArray xml;
        QElapsedTimer waited;
        waited.start();
        do {
            QTest::qWait(100);
            xml = callApi(port);
        } while (inputAttribute(xml, 2, "position").toLongLong() < 300 && waited.elapsed() < 15000);
        QCOMPARE(inputAttribute(xml, 2, "state"), QStringLiteral("Running"));
        QVERIFY2(std::abs(inputAttribute(xml, 2, "duration").toLongLong() - 2000) <= 100, xml.constData());
        const qint64 position = inputAttribute(xml, 2, "position").toLongLong();
        QVERIFY2(position >= 300 && position < 2000, xml.constData());

        const QString path = snapshotFolder() + QStringLiteral("/file-source.png");
        QFile::remove(path);
        QCOMPARE(callApi(port, {{"Function", "Snapshot"}, {"Value", "file-source.png"}}),
                 QByteArray("Function completed successfully."));
        const QImage png = kelm::testing::waitForWrittenImage(path);
        QVERIFY(!png.isNull());
        QCOMPARE(png.size(), QSize(1920, 1080));
        const int counter = readCounter(png);
        // The frame of the moment, not the Colour input under it.
        QVERIFY2(counter >= position * 30 / 1000 && counter < 60, qPrintable(QString::number(counter)));
        QFile::remove(path);
    }
};

VASK_TEST_CLASS(FileHttpTest)
#include "tst_filehttp.moc"
