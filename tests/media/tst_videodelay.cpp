#include "common/testmain.h"
#include "core/engine.h"
#include "media/videodelaysource.h"
#include "mediafixture.h"
#include "render/cpucompositor.h"
#include "render/cpuframe.h"
#include "render/renderengine.h"
#include "sourcefixture.h"

#include <QRandomGenerator>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>

#include <memory>

using namespace kelm;
using namespace kelm::media;
using namespace mediatest;

namespace {

constexpr QSize kProgramSize(256, 144);
constexpr qint64 kFrameNs = 20000000; // 50 frames per second
constexpr qint64 kSecondNs = 1000000000;

// A VideoDelay input on a rig, fed program frames by hand: frame n carries the counter n and
// the time n x 20 ms. Each frame's pool work is finished before the next frame unless asked.
struct DelayRig
{
    MediaRig rig{kProgramSize};
    QUuid key;
    std::unique_ptr<VideoDelaySource> source;
    int next = 0;

    // Without a render engine nothing calls the sink: the test feeds the frames itself.
    explicit DelayRig(int delaySeconds, bool recording = true, qint64 maxBytes = VideoDelaySource::kDefaultMaxStoredBytes)
    {
        key = rig.add(QStringLiteral("Delay"), InputKind::VideoDelay);
        item().media.delaySeconds = delaySeconds;
        item().media.delayRecording = recording;
        source = std::make_unique<VideoDelaySource>(item(), context(), nullptr, nullptr, maxBytes);
    }
    MediaContext context() { return {rig.engine.get(), rig.cache.get(), rig.audio.get(), kProgramSize}; }
    InputItem &item() { return rig.item(key); }

    void feed(int frames, bool settle = true, QSize size = kProgramSize)
    {
        for (int i = 0; i < frames; ++i, ++next) {
            CpuFrame frame;
            frame.image = counterPicture(size, next);
            frame.frame = quint64(next);
            frame.timeNs = qint64(next) * kFrameNs;
            source->takeProgramFrame(frame);
            if (settle)
                QThreadPool::globalInstance()->waitForDone();
        }
    }
    void setDelay(int seconds)
    {
        item().media.delaySeconds = seconds;
        source->applyItem(item());
    }
    QImage shown()
    {
        QThreadPool::globalInstance()->waitForDone();
        rig.cache->update();
        return rig.cache->image(key);
    }
    // The counter of the picture the input shows; -1 without one.
    int shownCounter()
    {
        const QImage picture = shown();
        return picture.size() == kProgramSize ? readCounter(picture) : -1;
    }
    int delayedCounter(int delaySeconds) const { return next - 1 - int(qint64(delaySeconds) * kSecondNs / kFrameNs); }
};

// Holds every thread of the global pool until release(), so that work queued meanwhile waits.
class PoolBlocker
{
public:
    PoolBlocker() : m_threads(QThreadPool::globalInstance()->maxThreadCount())
    {
        for (int i = 0; i < m_threads; ++i) {
            QThreadPool::globalInstance()->start([this] {
                m_started.release();
                m_release.acquire();
            });
        }
        m_ok = m_started.tryAcquire(m_threads, 10000);
    }
    ~PoolBlocker() { release(); }
    bool ok() const { return m_ok; }
    void release()
    {
        if (m_threads > 0)
            m_release.release(m_threads);
        m_threads = 0;
        QThreadPool::globalInstance()->waitForDone();
    }

private:
    int m_threads;
    QSemaphore m_started;
    QSemaphore m_release;
    bool m_ok = false;
};

} // namespace

class VideoDelayTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Nothing for the first delay's worth of frames, then always the frame exactly the delay older.
    void showsTheProgramTheDelayEarlier()
    {
        DelayRig d(1, true, VideoDelaySource::kDefaultMaxStoredBytes);
        d.feed(50);
        QCOMPARE(d.shownCounter(), -1);
        for (int round = 0; round < 60; ++round) {
            d.feed(1);
            QCOMPARE(d.shownCounter(), d.delayedCounter(1));
        }
        // Kept: the delay plus 125 ms of frames, no more.
        QVERIFY2(std::abs(d.source->storedFrames() - 57) <= 1, qPrintable(QString::number(d.source->storedFrames())));
        QVERIFY(d.source->storedBytes() > 0);
    }

    // Lowering the delay jumps forward at the next frame; raising it freezes the picture until the
    // store holds frames that old.
    void delayChangesFollowTheRecord()
    {
        DelayRig d(2, true, VideoDelaySource::kDefaultMaxStoredBytes);
        d.feed(150);
        QCOMPARE(d.shownCounter(), d.delayedCounter(2));
        d.setDelay(1);
        d.feed(1);
        QCOMPARE(d.shownCounter(), d.delayedCounter(1));
        d.feed(5); // the store is trimmed to the new window by the next encodes
        QVERIFY(d.source->storedFrames() <= 57);
        d.setDelay(2); // the store holds 1.125 s: frames 2 s old come 0.875 s (44 frames) later
        const int frozen = d.shownCounter();
        d.feed(40);
        QCOMPARE(d.shownCounter(), frozen);
        d.feed(10);
        QCOMPARE(d.shownCounter(), d.delayedCounter(2));
    }

    // Recording off from the start: nothing is stored and the input never shows a picture;
    // switched off later, the output plays out what the store holds and stays on its last picture.
    void recordingSwitch()
    {
        DelayRig off(1, false);
        off.feed(100);
        QCOMPARE(off.source->storedFrames(), 0);
        QCOMPARE(off.shownCounter(), -1);

        DelayRig d(1);
        d.feed(100);
        d.item().media.delayRecording = false;
        d.source->applyItem(d.item());
        const int last = d.next - 1;
        d.feed(40);
        QCOMPARE(d.shownCounter(), d.delayedCounter(1));
        d.feed(60);
        QCOMPARE(d.shownCounter(), last);
    }

    void withoutRendererShowsWhy()
    {
        DelayRig d(1);
        QCOMPARE(d.item().statusText, QStringLiteral("렌더러가 없어 비디오 지연을 시작할 수 없습니다"));
    }

    // A frame that comes while six encodes are still waiting is not stored.
    void atMostSixEncodesInFlight()
    {
        DelayRig d(0);
        PoolBlocker blocker;
        QVERIFY(blocker.ok());
        d.feed(10, false);
        blocker.release();
        QCOMPARE(d.source->storedFrames(), VideoDelaySource::kMaxEncodes);
    }

    // The store never holds more than its cap: a delay that needs more is refused with a message
    // and the store emptied; a shorter delay is taken again and the message goes.
    void longerDelayThanTheCapIsRefused()
    {
        constexpr qint64 kCap = 1024 * 1024;
        DelayRig d(60, true, kCap); // 3000 frames of at least a kilobyte
        while (!d.source->refused() && d.next < 4000) {
            d.feed(1);
            QVERIFY(d.source->storedBytes() <= kCap);
        }
        QVERIFY(d.source->refused());
        QVERIFY2(d.item().statusText.contains(QStringLiteral("메모리 한도(1 MiB)")), qPrintable(d.item().statusText));
        QVERIFY(d.item().statusText.contains(QStringLiteral("지연 60초")));
        QCOMPARE(d.source->storedBytes(), qint64(0));
        d.feed(20);
        QCOMPARE(d.source->storedFrames(), 0);
        QCOMPARE(d.shownCounter(), -1);

        d.setDelay(1); // about 57 frames of a few kB: fits
        QVERIFY(!d.source->refused());
        QCOMPARE(d.item().statusText, QString());
        d.feed(60);
        QVERIFY(!d.source->refused());
        QCOMPARE(d.shownCounter(), d.delayedCounter(1));
    }

    // Program frames of another size than announced are scaled to it, smaller or larger.
    void otherSizesAreScaled_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addRow("smaller") << QSize(128, 96);
        QTest::addRow("larger") << QSize(1024, 576);
        QTest::addRow("one pixel") << QSize(1, 1);
    }
    void otherSizesAreScaled()
    {
        QFETCH(QSize, size);
        DelayRig d(0);
        d.feed(3, true, size);
        const QImage picture = d.shown();
        QCOMPARE(picture.size(), kProgramSize);
        if (size.width() >= 64) // without a delay: the newest stored frame, the one before the last
            QCOMPARE(readCounter(picture), d.next - 2);
    }

    // A source deleted with work still queued publishes nothing afterwards.
    void goneSourcePublishesNothing()
    {
        DelayRig d(1);
        d.feed(60);
        const int before = d.shownCounter();
        QCOMPARE(before, d.delayedCounter(1));
        PoolBlocker blocker;
        QVERIFY(blocker.ok());
        d.feed(3, false); // three encodes and three decodes wait
        d.source.reset();
        blocker.release();
        d.rig.cache->update();
        const QImage picture = d.rig.cache->image(d.key);
        QCOMPARE(picture.isNull() ? -1 : readCounter(picture), before);
    }

    // On a running render engine: the sink takes the program frames, the input shows the program
    // once the delay has passed, and the sink goes with the source.
    void followsARealRenderEngine()
    {
        MediaRig rig(kProgramSize);
        const QUuid colour = rig.add(QStringLiteral("Red"), InputKind::Colour);
        rig.item(colour).colour = QColor(255, 0, 0);
        rig.engine->mutableState().output = colour;
        const QUuid key = rig.add(QStringLiteral("Delay"), InputKind::VideoDelay);
        rig.item(key).media.delaySeconds = 1;
        rig.cache->syncInputs();
        CpuCompositor compositor(rig.cache.get(), kProgramSize);
        RenderEngine renderEngine(*rig.engine, *rig.cache, &compositor, 25);
        auto source = std::make_unique<VideoDelaySource>(rig.item(key), MediaContext{rig.engine.get(), rig.cache.get(), rig.audio.get(), kProgramSize},
                                                         nullptr, &renderEngine);
        QElapsedTimer clock;
        clock.start();
        renderEngine.start();
        QTest::qWait(600);
        rig.cache->update();
        QVERIFY(rig.cache->image(key).size() != kProgramSize); // the stand-in until the first picture
        QTRY_VERIFY_WITH_TIMEOUT((rig.cache->update(), rig.cache->image(key).size() == kProgramSize), 5000);
        QVERIFY2(clock.elapsed() >= 950, qPrintable(QString::number(clock.elapsed())));
        const QImage picture = rig.cache->image(key);
        QCOMPARE(picture.size(), kProgramSize);
        const QColor centre = picture.pixelColor(kProgramSize.width() / 2, kProgramSize.height() / 2);
        QVERIFY2(centre.red() > 200 && centre.green() < 50 && centre.blue() < 50, qPrintable(centre.name()));
        source.reset();
        QTest::qWait(100); // the engine ticks on without the sink
        QThreadPool::globalInstance()->waitForDone();
    }
};

VASK_TEST_CLASS(VideoDelayTest)
#include "tst_videodelay.moc"
