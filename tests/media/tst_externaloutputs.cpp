/*
 * Tests how external outputs start, stop, delay and report problems. In most cases ExternalOutputs
 * gets its hooks from FakeWiring, which keeps the registered sinks and taps in tables and hands
 * out FakeDevices; the test then pushes frames and sound through those tables and reads what the
 * devices recorded. All fakes write to one event list, so the order of calls across sinks, taps
 * and devices can be compared. The picture and sound delays are also tested alone, and the last
 * test uses the real hooks and a reader in another process.
 */
#include "common/machinelock.h"
#include "common/testmain.h"
#include "media/outputs/externalbackend.h"
#include "media/outputs/externaldelays.h"
#include "media/outputs/externaloutputs.h"
#include "streamfixture.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <map>

using kelm::CpuFrame;
using kelm::OutputsConfig;
using kelm::audio::AudioDelayLine;
using kelm::media::ExternalOutputs;
using kelm::media::FrameDelay;

namespace {

// The render clock of frame i at 60 frames per second, in ns.
constexpr qint64 at60(int i)
{
    // Multiplies before dividing, in 64 bits. Frame 12 is then exactly 200000000 ns; dividing
    // first would give 16666666 * 12 = 199999992, just short of the 200 ms delay the tests use. In
    // 32 bits the product would overflow from frame 3 on.
    return qint64(i) * 1000000000 / 60;
}

// Records what a device is given; `failWith` makes its start fail.
struct FakeDevice final : kelm::media::ExternalBackend
{
    // Points at the wiring's list and must be set before start or stop, which write through it
    // without a check.
    QStringList *events = nullptr;
    QString failWith;
    int slot = 0;
    QSize size;
    QList<qint64> pictureTimes;
    // Interleaved samples of all blocks so far, so channel c of frame f is at f * channels + c.
    std::vector<float> sound;
    int channels = 0;

    QString id() const override { return QStringLiteral("fake"); }
    QString displayName() const override { return id(); }
    QStringList deviceNames() const override { return {}; }
    bool start(int s, const OutputsConfig::ExternalOutput &settings, QSize sz, double, QString *error) override
    {
        // Returns before anything is recorded, so a failed device leaves no start event and its
        // slot stays 0.
        if (!failWith.isEmpty()) {
            *error = failWith;
            return false;
        }
        slot = s;
        size = sz;
        // The fake tells only two cases apart: MAB has three stereo buses, and any other text
        // counts as one.
        channels = settings.audioChannels == QLatin1String("MAB") ? 6 : 2;
        *events << QStringLiteral("start %1").arg(s);
        return true;
    }
    void pushFrame(const QImage &, qint64 timeNs) override { pictureTimes << timeNs; }
    void writeAudio(const float *frames, int frameCount) override
    {
        // frameCount counts frames, not floats: 480 frames of 6 channels append 2880 values. The
        // channel count comes from start, so sound delivered before it would be lost.
        sound.insert(sound.end(), frames, frames + qsizetype(frameCount) * channels);
    }
    void stop() override { *events << QStringLiteral("stop %1").arg(slot); }
};

// Sinks and taps kept in tables the test drives by hand.
struct FakeWiring
{
    QStringList events;
    // Ordered by id, so deliverFrames calls the sinks in the order in which they were added.
    std::map<int, std::pair<int, kelm::OutputFrames::Sink>> sinks; // id -> (output, sink)
    std::map<int, std::pair<kelm::audio::AudioRoute, kelm::media::RouteTapCallback>> taps;
    QList<std::shared_ptr<FakeDevice>> devices;
    QHash<int, QString> failures; // device number (in creation order, from 1) -> error
    // Sinks and taps share this counter, so an id names one or the other. It starts at 1 because
    // addRouteTap returns 0 for no tap.
    int nextId = 1;

    // The hooks capture this object's address, so the wiring must not move and must outlive the
    // ExternalOutputs. The tests declare it first for that reason.
    ExternalOutputs::Hooks hooks()
    {
        ExternalOutputs::Hooks h;
        h.addProgramSink = [this](int output, kelm::OutputFrames::Sink sink) {
            sinks[nextId] = {output, std::move(sink)};
            events << QStringLiteral("sink %1").arg(output);
            return nextId++;
        };
        // Logs the call even if the id is unknown, so a needless removal would show up in the
        // event list.
        h.removeProgramSink = [this](int id) {
            sinks.erase(id);
            events << QStringLiteral("unsink");
        };
        h.addRouteTap = [this](const kelm::audio::AudioRoute &route, kelm::media::RouteTapCallback callback) {
            // An empty route gets id 0 and no table entry. Adding a tap logs no event, unlike
            // adding a sink, so expected event lists hold untap without a matching entry.
            if (route.isEmpty())
                return 0;
            taps[nextId] = {route, std::move(callback)};
            return nextId++;
        };
        h.removeRouteTap = [this](int id) {
            taps.erase(id);
            events << QStringLiteral("untap");
        };
        h.makeDevice = [this] {
            auto device = std::make_shared<FakeDevice>();
            device->events = &events;
            // The size is read before the device is appended, so the first device looks up key 1.
            // A missing key gives an empty string, which means that start succeeds.
            device->failWith = failures.value(int(devices.size()) + 1);
            // The shared pointer kept here lets a test read the records even after ExternalOutputs
            // has dropped the device.
            devices << device;
            return device;
        };
        return h;
    }

    // Frame numbers and times begin at 0 again on every call.
    void deliverFrames(int count)
    {
        // The pixels stay unset, since the fake device records only the times.
        const QImage picture(8, 8, QImage::Format_RGBA8888_Premultiplied);
        for (int i = 0; i < count; ++i) {
            for (auto &[id, sink] : sinks)
                sink.second(CpuFrame{picture, quint64(i), at60(i)});
        }
    }

    // A ramp 1, 2, 3 ... per frame on every channel, in 480-frame blocks.
    void deliverSound(int blocks, int channels)
    {
        // Block 1 starts at 481, going on from block 0. Starting the ramp at 1 leaves 0 to mean
        // silence put in by a delay.
        std::vector<float> block(size_t(480) * channels);
        for (int b = 0; b < blocks; ++b) {
            for (int n = 0; n < 480; ++n)
                std::fill_n(block.begin() + qsizetype(n) * channels, channels, float(b * 480 + n + 1));
            // The taps' routes are not looked at, so the caller must pass the channel count that
            // fits the device's route.
            for (auto &[id, tap] : taps)
                tap.second(block.data(), channels, 480, b * 480);
        }
    }
};

// Entry counts from 1, as the output numbers do. The virtual device is switched off everywhere
// else, so a test does not depend on the defaults and can switch on more entries itself.
OutputsConfig configWith(int entry, bool virtualDevice, const QString &size = QStringLiteral("1280x720"))
{
    OutputsConfig config;
    for (auto &other : config.external)
        other.virtualDevice = false;
    auto &settings = config.external.at(size_t(entry - 1));
    settings.virtualDevice = virtualDevice;
    // Without this the first stream's size would be used in place of the size given here.
    settings.useStreamingSettings = false;
    settings.virtualSize = size;
    return config;
}

} // namespace

class ExternalOutputsTest : public QObject
{
    Q_OBJECT

    // The shared-memory blocks are the machine's: one class at a time uses them.
    vasktest::MachineLock m_sharedBlocks{QStringLiteral("shared-memory-outputs")};

private Q_SLOTS:
    // 200 ms at 60 frames per second: the first twelve frames hand on nothing, then every frame
    // hands on the one twelve frames older with that frame's own time.
    void frameDelayHoldsPicturesBack()
    {
        FrameDelay delay;
        delay.delay = 200 * 1000000LL;
        QList<qint64> out;
        for (int i = 0; i < 30; ++i) {
            const QImage picture(4, 4, QImage::Format_RGBA8888_Premultiplied);
            // Starts at -1 so that the 0 expected below proves process has written it.
            qint64 time = -1;
            const QImage result = delay.process(picture, at60(i), &time);
            if (i < 12) {
                QVERIFY2(result.isNull(), qPrintable(QString::number(i)));
                QCOMPARE(time, qint64(0));
            } else {
                QVERIFY(!result.isNull());
                out << time;
            }
        }
        QCOMPARE(out.first(), 0);
        // Twelve frames are exactly 200000000 ns, so the rounding cancels out: frame 29 at
        // 483333333 ns hands on frame 17 at 283333333 ns.
        QCOMPARE(out.last(), at60(29 - 12));
    }

    void frameDelaySkipsAndCaps()
    {
        FrameDelay delay;
        delay.delay = 100;
        qint64 time = -1;
        for (int i = 0; i < 3; ++i)
            QVERIFY(delay.process(QImage(2, 2, QImage::Format_RGBA8888_Premultiplied), i * 10, &time).isNull());
        // A jump in time: the newest picture old enough wins, the ones before it are dropped.
        QImage latest(3, 3, QImage::Format_RGBA8888_Premultiplied);
        // With a delay of 100, pictures up to time 900 are old enough: 0, 10 and 20 all qualify
        // and 20 is handed on. Only the picture just added stays queued.
        QVERIFY(!delay.process(latest, 1000, &time).isNull());
        QCOMPARE(time, qint64(20));
        QCOMPARE(delay.queue.size(), size_t(1));

        delay.queue.clear();
        // All 700 pictures carry time 0, so none ever gets old enough to leave; only the cap
        // bounds the queue.
        for (int i = 0; i < 700; ++i)
            delay.process(QImage(1, 1, QImage::Format_RGBA8888_Premultiplied), 0, &time);
        QCOMPARE(delay.queue.size(), size_t(FrameDelay::kMaxQueued));

        delay.delay = 0;
        // A delay of 0 hands the picture straight through with its own time and also drops what an
        // earlier delay had queued. Equal cache keys show that it is the same image data and not a
        // converted copy.
        const QImage passed = delay.process(latest, 5000, &time);
        QCOMPARE(time, qint64(5000));
        QCOMPARE(passed.cacheKey(), latest.cacheKey());
        QVERIFY(delay.queue.empty());
    }

    void audioDelayLine_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("block");
        // The rows cover a delay that spans several blocks, one that ends inside the first block,
        // and a block size that does not divide the delay.
        QTest::addRow("longer than a block") << 2 << 1000 << 480;
        QTest::addRow("shorter than a block") << 6 << 7 << 480;
        QTest::addRow("odd blocks") << 1 << 480 << 333;
        QTest::addRow("no delay") << 2 << 0 << 480;
    }

    void audioDelayLine()
    {
        QFETCH(int, channels);
        QFETCH(int, delay);
        QFETCH(int, block);
        AudioDelayLine line;
        line.configure(channels, delay);
        std::vector<float> out;
        std::vector<float> samples(size_t(block) * channels);
        for (int first = 0; first < 5000; first += block) {
            for (int n = 0; n < block; ++n) {
                // The quarter steps give every channel its own values, so swapped channels would
                // fail. They are exact in a float.
                for (int c = 0; c < channels; ++c)
                    samples[size_t(n) * channels + c] = float(first + n + 1) + 0.25f * c;
            }
            // Works in place: the block goes in as input and comes back as the delayed output.
            line.process(samples.data(), block);
            out.insert(out.end(), samples.begin(), samples.end());
        }
        for (size_t frame = 0; frame < out.size() / channels; ++frame) {
            for (int c = 0; c < channels; ++c) {
                // With a delay of 7, frames 0 to 6 are silent and frame 7 carries the ramp's first
                // value, 1.
                const float expected = int(frame) < delay ? 0.0f : float(int(frame) - delay + 1) + 0.25f * c;
                QCOMPARE(out[frame * channels + c], expected);
            }
        }
    }

    void pictureSizes_data()
    {
        QTest::addColumn<bool>("streaming");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("expected");
        QTest::addRow("width x height") << false << "1280x720" << QSize(1280, 720);
        // Texts that do not parse fall back to the size passed to pictureSize, here 1920x1080.
        // Only a lower-case x separates the numbers.
        QTest::addRow("upper-case X") << false << "1280X720" << QSize(1920, 1080);
        QTest::addRow("zero") << false << "0x720" << QSize(1920, 1080);
        QTest::addRow("three parts") << false << "1x2x3" << QSize(1920, 1080);
        QTest::addRow("stream 1 wins") << true << "640x360" << QSize(854, 480);
    }

    void pictureSizes()
    {
        QFETCH(bool, streaming);
        QFETCH(QString, text);
        QFETCH(QSize, expected);
        OutputsConfig config = configWith(2, true, text);
        config.external[1].useStreamingSettings = streaming;
        // Set for every row, so the rows without streaming also show that the stream's size is
        // then ignored.
        config.streaming.streamSlots[0].quality.width = 854;
        config.streaming.streamSlots[0].quality.height = 480;
        QCOMPARE(ExternalOutputs::pictureSize(config, 2, QSize(1920, 1080)), expected);
    }

    void nothingConfiguredIsRefused()
    {
        FakeWiring wiring;
        ExternalOutputs outputs(wiring.hooks());
        QString error;
        QString problems;
        QVERIFY(!outputs.start(configWith(1, false), QSize(1920, 1080), 60, &error, &problems));
        // The message tells the user that no external output device is set up and where to do so
        // in the settings.
        QCOMPARE(error, QStringLiteral("외부 출력 장치가 설정되지 않았습니다 (설정 > 외부 출력)"));
        QVERIFY(!outputs.isRunning());
    }

    // A renderer-only entry is a problem, not a refusal, while another entry's device runs.
    void problemsBesideARunningDevice()
    {
        FakeWiring wiring;
        ExternalOutputs outputs(wiring.hooks());
        OutputsConfig config = configWith(2, true);
        config.external[0].renderer = true;
        config.external[2].virtualDevice = true;
        // Failures are keyed by the order of creation. Entry 1 makes no device, so entry 2 gets
        // the first and entry 3 the second, which fails.
        wiring.failures.insert(2, QStringLiteral("no room"));
        QString error;
        QString problems;
        QVERIFY(outputs.start(config, QSize(1920, 1080), 60, &error, &problems));
        // Problems are listed in entry order, each with its output number, and joined by a
        // semicolon. The first says that there is no external renderer device.
        QCOMPARE(problems, QStringLiteral("외부 1: 외부 렌더러 장치가 없습니다 (캡처 카드 백엔드 미설치); 외부 3: no room"));
        QCOMPARE(outputs.deviceCount(), 1);
        QCOMPARE(wiring.devices.first()->slot, 2);
        QCOMPARE(wiring.devices.first()->size, QSize(1280, 720));
        QCOMPARE(wiring.sinks.begin()->second.first, 2);
    }

    void failuresWithoutADeviceAreTheError()
    {
        FakeWiring wiring;
        ExternalOutputs outputs(wiring.hooks());
        wiring.failures.insert(1, QStringLiteral("block taken"));
        QString error;
        QString problems;
        QVERIFY(!outputs.start(configWith(4, true), QSize(1920, 1080), 60, &error, &problems));
        // With no device left running, the same kind of text arrives as the error and start
        // returns false. The failed entry must leave no sink or tap behind.
        QCOMPARE(error, QStringLiteral("외부 4: block taken"));
        QVERIFY(wiring.sinks.empty() && wiring.taps.empty());
    }

    // A negative sound delay holds the pictures back and leaves the sound alone.
    void negativeDelayHoldsPictures()
    {
        FakeWiring wiring;
        ExternalOutputs outputs(wiring.hooks());
        OutputsConfig config = configWith(1, true);
        config.external[0].audioDelayMs = -200;
        QString error;
        QString problems;
        QVERIFY(outputs.start(config, QSize(1920, 1080), 60, &error, &problems));
        wiring.deliverFrames(20);
        // 20 frames less the 12 held back for 200 ms leave 8.
        QCOMPARE(wiring.devices.first()->pictureTimes.size(), 8); // frames 12 to 19
        QCOMPARE(wiring.devices.first()->pictureTimes.first(), 0);
        wiring.deliverSound(2, 2);
        // The very first sample is the start of the ramp, so no silence was put in front. Two
        // blocks of 480 stereo frames give 1920 values.
        QCOMPARE(wiring.devices.first()->sound.front(), 1.0f);
        QCOMPARE(wiring.devices.first()->sound.size(), size_t(960 * 2));
    }

    void positiveDelayHoldsSound_data()
    {
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<int>("frames");
        // At 48 frames per millisecond, 150 ms are 7200 frames. The second row is cut to 2000 ms,
        // which gives 96000.
        QTest::addRow("150 ms") << 150 << 7200;
        QTest::addRow("5000 ms counts as 2000") << 5000 << 96000;
    }

    void positiveDelayHoldsSound()
    {
        QFETCH(int, delayMs);
        QFETCH(int, frames);
        FakeWiring wiring;
        ExternalOutputs outputs(wiring.hooks());
        OutputsConfig config = configWith(1, true);
        config.external[0].audioDelayMs = delayMs;
        config.external[0].audioChannels = QStringLiteral("MAB");
        QString error;
        QString problems;
        QVERIFY(outputs.start(config, QSize(1920, 1080), 60, &error, &problems));
        QCOMPARE(wiring.taps.begin()->second.first.buses.size(), 3);
        // Two blocks more than the delay, so the change from silence to sound lies inside what was
        // delivered: 17 blocks, or 8160 frames, for 150 ms.
        wiring.deliverSound(frames / 480 + 2, 6);
        const std::vector<float> &sound = wiring.devices.first()->sound;
        // Checks the last channel of the last silent frame, then the first channel of the first
        // sounding one, so a shift by even one sample would fail.
        QCOMPARE(sound[size_t(frames - 1) * 6 + 5], 0.0f);
        QCOMPARE(sound[size_t(frames) * 6], 1.0f);
        QCOMPARE(sound[size_t(frames + 1) * 6 + 5], 2.0f);
        wiring.deliverFrames(3);
        // A positive delay must not touch the pictures: all three arrive at once with their own
        // times.
        QCOMPARE(wiring.devices.first()->pictureTimes, QList<qint64>({0, at60(1), at60(2)}));
    }

    // Sinks and taps go before their devices stop; a second start rebuilds everything.
    void restartAndStopOrder()
    {
        FakeWiring wiring;
        ExternalOutputs outputs(wiring.hooks());
        OutputsConfig config = configWith(1, true);
        config.external[1].virtualDevice = true;
        QString error;
        QString problems;
        QVERIFY(outputs.start(config, QSize(1920, 1080), 60, &error, &problems));
        QVERIFY(outputs.start(config, QSize(1920, 1080), 60, &error, &problems));
        // The second start first takes down both outputs, each in the order sink, tap, device, so
        // no callback can reach a stopped device. Only then does it start again from entry 1.
        QCOMPARE(wiring.events, QStringList({"start 1", "sink 1", "start 2", "sink 2", "unsink", "untap", "stop 1",
                                             "unsink", "untap", "stop 2", "start 1", "sink 1", "start 2", "sink 2"}));
        QCOMPARE(outputs.deviceCount(), 2);
        QVERIFY(outputs.stop());
        QVERIFY(wiring.sinks.empty() && wiring.taps.empty());
        // The return value tells whether anything was running, so a second stop gives false and
        // does no harm.
        QVERIFY(!outputs.stop());
    }

    // The live program of output 4 through the shared-memory device to a reader in another
    // process: whole pictures of the program's colour, the block's sound area sized by the route.
    void programReachesAnotherProcess()
    {
        streamtest::LiveProduction live(QSize(320, 180), 30);
        ExternalOutputs outputs(ExternalOutputs::hooksFor(live.outputFrames, live.audioEngine));
        // The device's size differs from the program's 320x180, so the picture has to be scaled on
        // its way.
        OutputsConfig config = configWith(4, true, QStringLiteral("160x90"));
        config.external[3].audioChannels = QStringLiteral("Master");
        QString error;
        QString problems;
        QVERIFY2(outputs.start(config, QSize(320, 180), live.renderEngine.fps(), &error, &problems), qPrintable(error));
        QVERIFY(problems.isEmpty());

        QTemporaryDir dir;
        const QString picturePath = dir.filePath(QStringLiteral("picture.raw"));
        QProcess reader;
        reader.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(VASK_TEST_DATA "/sharedmemory_reader.py"),
                                                          QStringLiteral("VASK_External4"), picturePath,
                                                          QStringLiteral("3")});
        // Waiting this way keeps this thread's event loop running while the reader works;
        // QProcess::waitForFinished would block it.
        QVERIFY(QTest::qWaitFor([&] { return reader.state() == QProcess::NotRunning; }, 30000));
        QCOMPARE(reader.exitCode(), 0);
        const QJsonObject header = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
        QCOMPARE(header.value("width").toInt(), 160);
        QCOMPARE(header.value("frameRateNum").toInt(), 30000);
        QCOMPARE(header.value("frameRateDen").toInt(), 1000);
        QCOMPARE(header.value("audioChannels").toInt(), 2);
        QVERIFY(header.value("framesWritten").toInt() >= 3);
        QCOMPARE(header.value("frameSeq").toInteger() % 2, 0);
        QFile raw(picturePath);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        const QByteArray pixels = raw.readAll();
        // Four bytes per pixel and no padding between rows: 57600 bytes.
        QCOMPARE(pixels.size(), 160 * 4 * 90);
        // Samples the first pixel, the one at row 45 and column 80, and the last, so a picture
        // filled only in part would be noticed.
        for (int offset : {0, 160 * 4 * 45 + 80 * 4, int(pixels.size()) - 4}) {
            QCOMPARE(quint8(pixels[offset]), quint8(200));
            QCOMPARE(quint8(pixels[offset + 1]), quint8(40));
            QCOMPARE(quint8(pixels[offset + 2]), quint8(40));
            QCOMPARE(quint8(pixels[offset + 3]), quint8(255));
        }
        // The Master tap writes into the sound ring.
        QFile block(QStringLiteral("/dev/shm/VASK_External4"));
        QVERIFY(block.open(QIODevice::ReadOnly));
        // Has to be mapped while the outputs still run, since the loop below waits for the count
        // to grow.
        const uchar *mapped = block.map(0, block.size());
        QVERIFY(mapped);
        QVERIFY(QTest::qWaitFor([&] {
            quint64 frames = 0;
            // Copied afresh on every poll, because the device goes on writing to the mapped
            // memory. 4800 frames are 100 ms of sound at 48 kHz.
            std::memcpy(&frames, mapped + 88, sizeof frames);
            return frames >= 4800;
        }, 10000));
        QVERIFY(outputs.stop());
    }
};

VASK_TEST_CLASS(ExternalOutputsTest)
#include "tst_externaloutputs.moc"
