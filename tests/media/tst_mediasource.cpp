/*
 * Checks how a source ties into the mixer, the GUI thread and the picture cache, and which input
 * fields alter its identity string. The source tests build a MediaRig, add an input to it and put
 * a RecordingSource on that input; the effect is then read back from the mixer statistics, the
 * input's status text or the cache. The identity tests need no rig, since they call sourceIdentity
 * on plain InputItem records. Work done on a second thread is joined before anything is checked,
 * so timing plays no part in the results.
 */
#include "common/testmain.h"
#include "sourcefixture.h"

#include "audio/mixer.h"
#include "sources/sourceidentity.h"

#include <QTest>
#include <functional>
#include <thread>

using namespace kelm;
using namespace kelm::media;
using namespace mediatest;

using InputEdit = std::function<void(InputItem &)>;
// QTest keeps column values by meta type; this lets a whole function be a table column and come
// back through QFETCH. It has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(InputEdit)

namespace {

// Matches on the input key, not the title, so registering again under another name cannot hide or
// fake a strip.
bool mixerHasStrip(const audio::Mixer &mixer, const QUuid &key)
{
    const QList<audio::InputAudioStats> stats = mixer.statistics();
    return std::any_of(stats.cbegin(), stats.cend(), [&key](const audio::InputAudioStats &s) { return s.input == key; });
}

// Enough passes for a retired strip to fade out and leave.
void runPasses(audio::Mixer &mixer, int count = 10)
{
    for (int i = 0; i < count; ++i)
        mixer.mixPass(audio::blockFrames);
}

} // namespace

class MediaSourceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sourceWithoutAudioEngineHasNoSound()
    {
        MediaRig rig;
        const QUuid key = rig.add(QStringLiteral("Cam"), InputKind::Capture);
        MediaContext context = rig.context();
        // Only this copy of the context loses the engine. The rig keeps its own, so the last check
        // can still ask the mixer whether a strip appeared.
        context.audioEngine = nullptr;
        auto *source = new RecordingSource(rig.item(key), SourceSetup{context}, nullptr, rig.log);
        QVERIFY(!source->registerAudio(QStringLiteral("Cam")));
        QVERIFY(!source->ring());
        delete source;
        QVERIFY(!mixerHasStrip(rig.audio->mixer(), key));
    }

    // Registering twice keeps one strip and one ring; destroying the source retires the strip,
    // and a source that never registered leaves another input's strip alone.
    void destroyingASourceRetiresItsStrip()
    {
        MediaRig rig;
        const QUuid key = rig.add(QStringLiteral("Mic"), InputKind::Audio);
        const QUuid other = rig.add(QStringLiteral("Other"), InputKind::Audio);
        audio::Mixer &mixer = rig.audio->mixer();
        // This strip is added straight to the mixer, so no source owns it.
        const std::shared_ptr<audio::AudioRing> otherRing = mixer.addInput(other, QStringLiteral("Other"));
        auto *source = new RecordingSource(rig.item(key), SourceSetup{rig.context()}, nullptr, rig.log);
        const std::shared_ptr<audio::AudioRing> ring = source->registerAudio(QStringLiteral("Mic"));
        QVERIFY(ring);
        // A second registration under a new name hands back the same ring, so whoever already
        // holds the first pointer stays connected to the strip.
        QCOMPARE(source->registerAudio(QStringLiteral("Mic renamed")), ring);
        QCOMPARE(source->ring(), ring);
        QVERIFY(mixerHasStrip(mixer, key));
        // Shares its key with the strip added above but never calls registerAudio; its destructor
        // must therefore go by what it registered itself, not by the key alone.
        auto *silent = new RecordingSource(rig.item(other), SourceSetup{rig.context()}, nullptr, rig.log);
        delete silent;
        delete source;
        // Run after both deletions, so a strip wrongly retired by the silent source would have had
        // time to vanish too.
        runPasses(mixer);
        QVERIFY(!mixerHasStrip(mixer, key));
        QVERIFY(mixerHasStrip(mixer, other));
    }

    // From its own thread a source's status text reaches the input on the GUI thread; posted
    // texts of a source that is gone by then are dropped.
    void statusTextCrossesToTheGuiThread()
    {
        MediaRig rig;
        const QUuid key = rig.add(QStringLiteral("Cam"), InputKind::Capture);
        auto *source = new RecordingSource(rig.item(key), SourceSetup{rig.context()}, nullptr, rig.log);
        std::thread([source] { source->setStatusText(QStringLiteral("카메라를 찾을 수 없습니다")); }).join();
        // The thread has finished, but its text is still waiting in the event queue because no
        // events have been processed yet.
        QCOMPARE(rig.item(key).statusText, QString());
        QCoreApplication::processEvents();
        QCOMPARE(rig.item(key).statusText, QStringLiteral("카메라를 찾을 수 없습니다"));
        source->setStatusText(QString()); // on the GUI thread: at once
        QCOMPARE(rig.item(key).statusText, QString());
        // Posted while the source lives and still undelivered when it is deleted. The text was
        // cleared just before, so a late delivery would show up in the last check.
        std::thread([source] { source->setStatusText(QStringLiteral("late")); }).join();
        delete source;
        QCoreApplication::processEvents();
        QCOMPARE(rig.item(key).statusText, QString());
    }

    void frameFromAnotherThreadReachesTheCache()
    {
        MediaRig rig;
        const QUuid key = rig.add(QStringLiteral("Cam"), InputKind::Capture);
        // Lets the cache take in the new input before a source publishes a frame for it.
        rig.cache->syncInputs();
        RecordingSource source(rig.item(key), SourceSetup{rig.context()}, nullptr, rig.log);
        RawFrame frame = RawFrame::allocate(RawPixelFormat::I420, QSize(64, 36));
        // Limited-range white: luma 235 with both chroma planes at the neutral 128 converts to
        // 255, 255, 255. The I420 chroma planes are half as wide and half as high, 32x18 for a
        // 64x36 picture.
        std::memset(frame.mutablePlane(0), 235, 64 * 36);
        std::memset(frame.mutablePlane(1), 128, 32 * 18);
        std::memset(frame.mutablePlane(2), 128, 32 * 18);
        bool taken = false;
        std::thread([&] { taken = source.publishFrame(frame); }).join();
        QVERIFY(taken);
        // Read after the publish and before update(), so the rise checked below is the work of
        // update() alone.
        const quint64 before = rig.cache->serial(key);
        rig.cache->update();
        QVERIFY(rig.cache->serial(key) > before);
        QCOMPARE(rig.cache->image(key).pixelColor(10, 10), QColor(255, 255, 255));
    }

    // Which record changes need a new source object: the fields that choose what is opened.
    void identityFollowsWhatTheSourceOpens_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<InputEdit>("edit");
        QTest::addColumn<bool>("changes");
        // Taking the edit as an InputEdit parameter turns each lambda into the declared column
        // type; a bare lambda has a type of its own that the column would not accept.
        const auto row = [](const char *name, int kind, InputEdit edit, bool changes) {
            QTest::addRow("%s", name) << kind << edit << changes;
        };
        row("file", InputKind::Video, [](InputItem &i) { i.file = QStringLiteral("/b.mp4"); }, true);
        row("kind", InputKind::Video, [](InputItem &i) { i.type = InputKind::Browser; }, true);
        row("device", InputKind::Capture, [](InputItem &i) { i.deviceId = QStringLiteral("/dev/video1"); }, true);
        row("camera sound", InputKind::Capture, [](InputItem &i) { i.audioDeviceId = QStringLiteral("mic"); }, true);
        row("capture size", InputKind::Capture, [](InputItem &i) { i.size = QSize(1280, 720); }, true);
        row("capture rate", InputKind::Capture, [](InputItem &i) { i.fps = 25; }, true);
        row("title template", InputKind::Title, [](InputItem &i) { i.titleTemplate = QStringLiteral("b.json"); }, true);
        row("photo folder", InputKind::Photos, [](InputItem &i) { i.folder = QStringLiteral("/p2"); }, true);
        row("capture target", InputKind::DesktopCapture, [](InputItem &i) { i.media.target = QStringLiteral("w"); }, true);
        row("slide file", InputKind::PowerPoint, [](InputItem &i) { i.sourceFile = QStringLiteral("b.pptx"); }, true);
        row("virtual set layers", InputKind::VirtualSet, [](InputItem &i) { i.media.hidden << QStringLiteral("desk"); }, true);
        row("OMT buffer", InputKind::Omt, [](InputItem &i) { i.media.omtIncreaseBuffer = true; }, true);
        row("NDI latency", InputKind::Ndi, [](InputItem &i) { i.media.ndiLowLatency = true; }, true);
        row("NDI source", InputKind::Ndi, [](InputItem &i) { i.media.ndiSource = QStringLiteral("PC (Cam)"); }, true);
        row("YouTube video", InputKind::YouTube, [](InputItem &i) { i.media.youTube.videoId = QStringLiteral("x"); }, true);
        row("title text", InputKind::Video, [](InputItem &i) { i.title = QStringLiteral("Renamed"); }, false);
        row("volume", InputKind::Audio, [](InputItem &i) { i.volume = 20; }, false);
        row("selected photo", InputKind::Photos, [](InputItem &i) { i.selected = 3; }, false);
        // Addresses may change under a running source: for these kinds the identity stays the
        // same, so the source object is kept.
        row("stream address", InputKind::Stream, [](InputItem &i) { i.media.url = QStringLiteral("srt://h"); }, false);
        row("page address", InputKind::Browser, [](InputItem &i) { i.media.url = QStringLiteral("https://b"); }, false);
        row("delay seconds", InputKind::VideoDelay, [](InputItem &i) { i.media.delaySeconds = 5; }, false);
        // The same edit as the photo folder row with the opposite result: a folder counts for
        // Photos but not for Video.
        row("folder of a video", InputKind::Video, [](InputItem &i) { i.folder = QStringLiteral("/p2"); }, false);
    }
    void identityFollowsWhatTheSourceOpens()
    {
        QFETCH(int, kind);
        QFETCH(InputEdit, edit);
        QFETCH(bool, changes);
        InputItem item;
        item.key = QUuid::createUuid();
        item.type = kind;
        // File and folder are filled in for every kind, so those edits replace one real value with
        // another instead of filling an empty field.
        item.file = QStringLiteral("/a.mp4");
        item.folder = QStringLiteral("/p1");
        const QString before = sourceIdentity(item);
        edit(item);
        // One comparison covers both outcomes: rows marked false fail if the identity moves, rows
        // marked true fail if it stays.
        QCOMPARE(sourceIdentity(item) != before, changes);
    }

    // Pins the exact text, so a change in field order, separators or number format fails here even
    // when the table above still passes.
    void identityText()
    {
        InputItem camera;
        camera.type = InputKind::Capture;
        camera.deviceId = QStringLiteral("/dev/video0");
        camera.audioDeviceId = QStringLiteral("alsa_input.usb");
        camera.size = QSize(1280, 720);
        camera.fps = 29.97;
        QCOMPARE(sourceIdentity(camera), QStringLiteral("4||/dev/video0|alsa_input.usb|1280x720@29.97"));
        InputItem ndi;
        ndi.type = InputKind::Ndi;
        ndi.media.ndiSource = QStringLiteral("STUDIO (Cam 1)");
        ndi.media.ndiLowBandwidth = true;
        // Unset fields keep their place as empty text, and the default QSize prints as -1x-1. The
        // NDI settings follow the part laid out as for the camera.
        QCOMPARE(sourceIdentity(ndi), QStringLiteral("29||||-1x-1@0|STUDIO (Cam 1)||lowest|av|sound|normal"));
        QVERIFY(isLoopbackAudioId(QStringLiteral("loopback:system")));
        QVERIFY(isLoopbackAudioId(QStringLiteral("loopback:app:42:player")));
        // The prefix counts only at the start of the id, not further in.
        QVERIFY(!isLoopbackAudioId(QStringLiteral("alsa_input.loopback:1")));
    }
};

VASK_TEST_CLASS(MediaSourceTest)
#include "tst_mediasource.moc"
