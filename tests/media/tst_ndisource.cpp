/*
 * Drives an NDI input from receiver to mixer without a network or the real runtime. NdiRig
 * installs a fake backend through ndi::setBackend before it makes a source; the source's receive
 * thread then pulls blocks, pictures and connections from a FakeReceiver, while the test steers
 * the shared FakeSender under its mutex and looks at the ring, the picture cache, the tallies and
 * the status texts. FakeLibrary plays the same part one level lower, where the runtime library is
 * found, loaded and started. The remaining tests call the resampler, picture conversion, name and
 * thumbnail functions directly.
 */
#include "core/controlinterfaces.h"
#include "common/testmain.h"
#include "sourcefixture.h"

#include "media/inputsourcemanager.h"
#include "media/ndisource.h"
#include "media/ndisourceaudio.h"
#include "media/sourcekinds.h"
#include "platform/libraryfolders.h"
#include "netvideo/ndibackend.h"
#include "netvideo/ndidiscovery.h"
#include "netvideo/ndipicture.h"
#include "netvideo/ndireceiver.h"

#include <QDir>
#include <QMutex>
#include <QRegularExpression>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <cmath>
#include <complex>
#include <numbers>
#include <thread>

using namespace kelm;
using namespace kelm::media;
using namespace mediatest;

using BackendMaker = std::function<std::shared_ptr<ndi::Backend>(const QString &folder)>;
// Lets a table column hold a backend factory; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(BackendMaker)

namespace {

// A sender behind the NDI receiver interface: sound blocks of a sine handed out only as the test
// grants them, one BGRX picture, and every tally it is told. Receive thread and test thread.
struct FakeSender
{
    // Guards the plain fields below once a receive thread runs. Tests set rate, channels and
    // padding before they make the source, when no other thread reads them yet.
    QMutex mutex;
    int rate = 44100;
    int channels = 1;
    int extraStride = 0;   // floats of padding between planes
    double frequency = 997;
    // Also the time base of the sine: each block goes on from this count, so the tone has no jump
    // of its own at a block boundary.
    qint64 produced = 0;   // samples per channel handed out
    // Blocks are handed out whole while produced is below this, so produced may pass it by up to
    // 511 samples. With 882 granted the blocks 441, 400 and 482 go out, 1323 samples in all.
    qint64 granted = 0;    // samples per channel the test allows
    int blockIndex = 0;
    // Works once: capture clears it when the picture is handed out.
    bool sendPicture = false;
    QList<QPair<bool, bool>> tallies; // program, preview
    // Atomic so that a test can read it without taking the mutex.
    std::atomic<int> blocksTaken{0};

    // Changes blockIndex, so the caller must hold the mutex, as capture does.
    int nextBlockSize()
    {
        static constexpr int sizes[] = {441, 400, 482, 512, 367}; // irregular on purpose
        return sizes[blockIndex++ % 5];
    }
};

// Plays the receiver for one source. The frames it hands out point into its own vectors, so they
// stay valid until the next capture of the same kind, and the free functions have nothing to do.
class FakeReceiver : public ndi::Receiver
{
public:
    explicit FakeReceiver(std::shared_ptr<FakeSender> sender) : m_sender(std::move(sender)) {}

    ndi::FrameKind capture(ndi::VideoFrame *video, ndi::AudioFrame *audio, int) override
    {
        QMutexLocker lock(&m_sender->mutex);
        // A waiting picture goes before sound, so it arrives even when no sound has been granted.
        if (m_sender->sendPicture && video) {
            m_sender->sendPicture = false;
            // On a little-endian machine each value is stored as the bytes 40 C0 20 FF, which is
            // the B, G, R, X order the frame announces.
            m_pixels.assign(size_t(32) * 18, 0xFF20C040u);
            *video = ndi::VideoFrame{32, 18, ndi::fourcc('B', 'G', 'R', 'X'), 30000, 1001, 0, 0,
                                     reinterpret_cast<const quint8 *>(m_pixels.data()), true, 0};
            return ndi::FrameKind::Video;
        }
        const int size = m_sender->produced < m_sender->granted ? m_sender->nextBlockSize() : 0;
        if (size == 0 || !audio) {
            // The mutex is released before the pause, so that the test thread can grant sound or
            // read tallies while the receiver idles. The pause itself keeps the receive thread
            // from spinning.
            lock.unlock();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return ndi::FrameKind::None;
        }
        // Planes lie one stride apart, counted in floats here and in bytes in the frame. A block
        // of 441 with 7 floats of padding has a stride of 448 floats, or 1792 bytes, and its
        // second plane starts at index 448.
        const int stride = size + m_sender->extraStride;
        m_planes.assign(size_t(stride) * m_sender->channels, -9.0f); // padding must never be heard
        for (int c = 0; c < m_sender->channels; ++c) {
            for (int i = 0; i < size; ++i) {
                // Every channel gets the same sine, which lets the tests demand equal left and
                // right samples for stereo as well as for mono.
                const double t = double(m_sender->produced + i) / m_sender->rate;
                m_planes[size_t(c) * stride + i] = float(0.5 * std::sin(2 * std::numbers::pi * m_sender->frequency * t));
            }
        }
        m_sender->produced += size;
        *audio = ndi::AudioFrame{m_sender->rate, m_sender->channels, size, stride * 4, m_planes.data(), 0};
        ++m_sender->blocksTaken;
        return ndi::FrameKind::Audio;
    }
    void freeVideo() override {}
    void freeAudio() override {}
    void connect(const ndi::ReceiverSettings &) override {}
    int connections() override { return 1; }
    void setTally(bool program, bool preview) override
    {
        // Each call is recorded, repeats included, so a tally sent twice shows up in the list.
        QMutexLocker lock(&m_sender->mutex);
        m_sender->tallies << qMakePair(program, preview);
    }
    ndi::Performance performance() override { return {}; }
    int queuedVideoFrames() override { return 0; }

private:
    std::shared_ptr<FakeSender> m_sender;
    std::vector<float> m_planes;
    std::vector<quint32> m_pixels;
};

class FakeFinder : public ndi::Finder
{
public:
    explicit FakeFinder(QList<ndi::SourceEntry> sources) : m_sources(std::move(sources)) {}
    bool waitForSources(int ms) override
    {
        // Waits 5 ms at the most, whatever is asked, so a thread sitting in this call gets free
        // quickly when it is told to stop.
        std::this_thread::sleep_for(std::chrono::milliseconds(qMin(ms, 5)));
        return false;
    }
    QList<ndi::SourceEntry> currentSources() override { return m_sources; }

private:
    QList<ndi::SourceEntry> m_sources;
};

// Hands out receivers that all share one sender, and finders that hold a copy of the network list
// as it was when they were made.
class FakeBackend : public ndi::Backend
{
public:
    explicit FakeBackend(std::shared_ptr<FakeSender> sender) : m_sender(std::move(sender)) {}
    // Has to be filled before a finder is created; later changes do not reach a finder that
    // already exists.
    QList<ndi::SourceEntry> network;   // what a finder sees
    std::atomic<bool> refuse{false};   // no receiver can be made: the sender is not there
    bool status(ndi::Status *status) override
    {
        if (status)
            *status = {};
        return true;
    }
    QString version() override { return QStringLiteral("fake"); }
    std::unique_ptr<ndi::Finder> createFinder(const ndi::FinderOptions &) override
    {
        return std::make_unique<FakeFinder>(network);
    }
    std::unique_ptr<ndi::Receiver> createReceiver(const ndi::ReceiverSettings &settings) override
    {
        {
            // The address is noted even when the receiver is then refused. The inner scope gives
            // the mutex back before a receiver is built.
            QMutexLocker lock(&m_sender->mutex);
            lastAddress = settings.address;
        }
        return refuse ? nullptr : std::make_unique<FakeReceiver>(m_sender);
    }
    QString lastAddress; // under the sender's mutex

private:
    std::shared_ptr<FakeSender> m_sender;
};

// Stand-ins for the runtime's entry points, answering as a runtime on a refused CPU or one that
// cannot start would.
bool stubFalse()
{
    return false;
}
bool stubTrue()
{
    return true;
}
const char *stubVersion()
{
    return "6.1.1 test";
}

// Stands in for the loaded runtime library. The flags choose the step at which start-up fails:
// loading, finding a symbol, the CPU check or initialisation.
class FakeLibrary : public ndi::runtime::Library
{
public:
    QString loadError;               // non-empty: load fails with it
    QSet<QByteArray> missing;        // symbols the library lacks
    bool cpuSupported = true;
    bool initializes = true;
    bool unloaded = false;

    bool load(const QString &, QString *error) override
    {
        *error = loadError;
        return loadError.isEmpty();
    }
    void *resolve(const char *symbol) override
    {
        const QByteArray name(symbol);
        // Checked first, so even a symbol with a stub of its own below can be made to look absent.
        if (missing.contains(name))
            return nullptr;
        if (name == "NDIlib_version")
            return reinterpret_cast<void *>(&stubVersion);
        if (name == "NDIlib_is_supported_CPU")
            return reinterpret_cast<void *>(cpuSupported ? &stubTrue : &stubFalse);
        if (name == "NDIlib_initialize")
            return reinterpret_cast<void *>(initializes ? &stubTrue : &stubFalse);
        // Symbols without a stub of their own still get an address, so a search for missing entry
        // points stops only at names listed in missing.
        return reinterpret_cast<void *>(&stubFalse); // never called while the runtime is not ready
    }
    void unload() override { unloaded = true; }
};

// Magnitudes of a real signal's spectrum (radix-2, Blackman-Harris window).
std::vector<double> spectrum(const std::vector<float> &signal)
{
    // The length must be a power of two, because the transform halves it down to pairs; the
    // callers pass 16384.
    const size_t n = signal.size();
    std::vector<std::complex<double>> x(n);
    for (size_t i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * double(i) / double(n - 1);
        // The window fades both ends of the signal out. Without it, a tone that does not fit a
        // whole number of periods would leak over the spectrum and hide the spurs.
        const double w = 0.35875 - 0.48829 * std::cos(a) + 0.14128 * std::cos(2 * a) - 0.01168 * std::cos(3 * a);
        x[i] = signal[i] * w;
    }
    // Puts the samples into bit-reversed order by counting j upwards from the top bit. For n = 8,
    // index 1 trades places with 4 and 3 with 6; the i < j test makes each swap happen once
    // instead of being undone.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(x[i], x[j]);
    }
    // Joins transforms of half the length into longer ones, in place: pairs first, then groups of
    // four, up to the whole signal.
    for (size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2 * std::numbers::pi / double(len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w(1);
            for (size_t k = 0; k < len / 2; ++k, w *= step) {
                const std::complex<double> u = x[i + k], v = x[i + k + len / 2] * w;
                x[i + k] = u + v;
                x[i + k + len / 2] = u - v;
            }
        }
    }
    // The upper half of a real signal's spectrum mirrors the lower, so half the bins say
    // everything.
    std::vector<double> magnitude(n / 2);
    for (size_t i = 0; i < n / 2; ++i)
        magnitude[i] = std::abs(x[i]);
    return magnitude;
}

// The loudest component more than 100 Hz away from the tone, in dB below the tone.
double worstSpurDb(const std::vector<float> &signal, double toneHz)
{
    // At 48 kHz and 16384 samples a bin is 2.93 Hz wide, so 997 Hz falls near bin 340, and bins
    // further than 34 away count as spurs.
    const std::vector<double> magnitude = spectrum(signal);
    const double binHz = 48000.0 / double(signal.size());
    const size_t tone = size_t(std::lround(toneHz / binHz));
    double peak = 0;
    // The tone seldom falls exactly on a bin, so its peak is taken from seven bins around the
    // rounded one. The tone must lie at least three bins from either end of the spectrum.
    for (size_t i = tone - 3; i <= tone + 3; ++i)
        peak = std::max(peak, magnitude[i]);
    // A tiny floor instead of zero keeps the logarithm finite for a perfectly clean signal.
    double spur = 1e-12;
    // Starts at 2 to leave out the constant part of the signal, which the window spreads into the
    // lowest bins.
    for (size_t i = 2; i < magnitude.size(); ++i) {
        if (std::abs(double(i) - double(tone)) * binHz > 100)
            spur = std::max(spur, magnitude[i]);
    }
    // An amplitude ratio in dB, negative while the spur is weaker than the tone: a spur of a
    // thousandth gives -60.
    return 20 * std::log10(spur / peak);
}

// The level spurs must stay under: a click at a block boundary shows up far above it, while the
// images of linear interpolation of a 1 kHz tone stay near -65 dB.
constexpr double kSpurLimitDb = -60;

// Left channel of interleaved stereo.
std::vector<float> leftOf(const std::vector<float> &stereo, size_t from, size_t count)
{
    // Both from and count are frames, not floats: from 100 with count 16384 reads up to index
    // 32966, so the input must hold at least that much.
    std::vector<float> left(count);
    for (size_t i = 0; i < count; ++i)
        left[i] = stereo[2 * (from + i)];
    return left;
}

// An NDI input with a source made for it over the fake sender.
struct NdiRig : MediaRig
{
    // Feeds the default backend. When a test passes its own backend, that backend uses whatever
    // sender the test gave it, not this one.
    std::shared_ptr<FakeSender> sender = std::make_shared<FakeSender>();
    QUuid key;

    explicit NdiRig(std::shared_ptr<ndi::Backend> backend = nullptr)
    {
        // The backend is set for the whole process, so it has to be in place before makeSource,
        // and two rigs must not live at the same time.
        ndi::setBackend(backend ? std::move(backend) : std::make_shared<FakeBackend>(sender));
        key = add(QStringLiteral("Studio"), InputKind::Ndi);
        item(key).media.ndiSource = QStringLiteral("STUDIO (Cam 1)");
    }
    // Takes the fake backend out again, so the next test does not inherit it. Tests declare their
    // source after the rig, so the source and its receive thread end before this runs.
    ~NdiRig() { ndi::setBackend(nullptr); }

    std::unique_ptr<MediaSource> makeSource()
    {
        return std::unique_ptr<MediaSource>(createNdiSource(item(key), SourceSetup{context()}, nullptr));
    }
    QList<QPair<bool, bool>> tallies()
    {
        // Returns a copy made under the lock, because the receive side may append while the test
        // compares.
        QMutexLocker lock(&sender->mutex);
        return sender->tallies;
    }
    void grant(qint64 samples)
    {
        QMutexLocker lock(&sender->mutex);
        // Adds to the allowance rather than setting it, so grants pile up if the receiver is slow.
        sender->granted += samples;
    }
    bool allTaken()
    {
        QMutexLocker lock(&sender->mutex);
        // Tells that the granted samples have left the receiver, not that the last block is
        // already in the ring.
        return sender->produced >= sender->granted;
    }
};

} // namespace

// Tests that go through a receive thread wait with QTRY macros, which keep the event loop running;
// a plain comparison right after an action checks something that must hold at once.
class NdiSourceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Mono 44.1 kHz in irregular blocks: a steady tone at 48 kHz whose spectrum has nothing
    // above the spur limit, because each block interpolates from the previous block's last sample.
    void resamplerJoinsBlocksWithoutClicks()
    {
        NdiAudioConverter converter;
        std::vector<float> out;
        std::vector<float> block;
        // The block of a single sample is the hardest case for the join: both of its neighbours
        // lie in other blocks.
        const int sizes[] = {441, 400, 482, 512, 367, 1};
        qint64 produced = 0;
        // Runs until there are 16384 frames to analyse after the first 100, which are left out as
        // the start of the signal.
        for (int n = 0; out.size() < 2 * (100 + 16384); ++n) {
            const int size = sizes[n % 6];
            block.resize(size_t(size));
            for (int i = 0; i < size; ++i)
                block[size_t(i)] = float(0.5 * std::sin(2 * std::numbers::pi * 997 * double(produced + i) / 44100));
            produced += size;
            // convert appends to out, so the whole signal collects there, while the converter
            // itself carries the last sample from one block to the next.
            converter.convert(block.data(), 1, size, 44100, out);
        }
        // 48000 / 44100 output frames per input sample, give or take one.
        QVERIFY(std::abs(double(out.size() / 2) - double(produced) * 48000 / 44100) < 2);
        // Mono is copied to both sides, so the two must be exactly equal, not just close.
        for (size_t i = 0; i < out.size(); i += 2)
            QCOMPARE(out[i], out[i + 1]);
        QVERIFY2(worstSpurDb(leftOf(out, 100, 16384), 997) < kSpurLimitDb,
                 qPrintable(QString::number(worstSpurDb(leftOf(out, 100, 16384), 997))));
    }

    void resamplerPassesAndResets()
    {
        NdiAudioConverter converter;
        std::vector<float> out;
        const float stereo[] = {0.1f, 0.2f, 0.3f, -0.1f, -0.2f, -0.3f}; // two planes of three
        // At 48000 Hz nothing is interpolated: the samples come through unchanged, only turned
        // from planes into interleaved pairs.
        converter.convert(stereo, 2, 3, 48000, out);
        QCOMPARE(out, (std::vector<float>{0.1f, -0.1f, 0.2f, -0.2f, 0.3f, -0.3f}));
        // Extra channels are left out; missing data, channels, samples or rate give nothing.
        out.clear();
        // Three planes of two samples; the 9s are the third channel and must not show up.
        const float three[] = {1, 1, 2, 2, 9, 9};
        converter.convert(three, 3, 2, 48000, out);
        QCOMPARE(out, (std::vector<float>{1, 2, 1, 2}));
        out.clear();
        converter.convert(nullptr, 1, 10, 44100, out);
        converter.convert(three, 0, 2, 44100, out);
        converter.convert(three, 1, 0, 44100, out);
        converter.convert(three, 1, 2, 0, out);
        // A rate outside 8000 to 192000 Hz would grow the block many times over: refused.
        for (int rate : {1, 7999, 192001})
            converter.convert(three, 1, 2, rate, out);
        QVERIFY(out.empty());
        // A change of rate starts again without the previous block's history: the first output
        // sample of the new rate is the block's own first sample, not one interpolated from 1.0.
        const std::vector<float> ones(100, 1.0f);
        // Leaves 1.0 behind as the last sample of the old rate, so any history carried over would
        // make the first output below differ from 0.
        converter.convert(ones.data(), 1, 100, 44100, out);
        out.clear();
        const std::vector<float> zeros(100, 0.0f);
        converter.convert(zeros.data(), 1, 100, 32000, out);
        QCOMPARE(out.front(), 0.0f);
    }

    // Through the whole road: fake receiver, receive thread, source, buffered ring (drift
    // correction on) and the ring's reads at the mixer's block size.
    void soundIsBufferedAndResampledWithoutClicks_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("extraStride");
        QTest::addColumn<bool>("lowLatency");
        QTest::addRow("mono") << 1 << 0 << false;
        QTest::addRow("stereo with padded planes") << 2 << 7 << false;
        QTest::addRow("low latency") << 1 << 0 << true;
    }
    void soundIsBufferedAndResampledWithoutClicks()
    {
        QFETCH(int, channels);
        QFETCH(int, extraStride);
        QFETCH(bool, lowLatency);
        NdiRig rig;
        // Set before makeSource, because the receive thread may ask for a block as soon as the
        // source exists.
        rig.sender->channels = channels;
        rig.sender->extraStride = extraStride;
        rig.item(rig.key).media.ndiLowLatency = lowLatency;
        std::unique_ptr<MediaSource> source = rig.makeSource();
        const std::shared_ptr<audio::AudioRing> ring = source->ring();
        QVERIFY(ring);
        // In frames at 48 kHz: 1920 is 40 ms and 4800 is 100 ms. The upper limit of 24000 is half
        // a second in both modes.
        const int target = lowLatency ? 1920 : 4800;
        QCOMPARE(ring->targetFill(), target);
        QCOMPARE(ring->maxFill(), 24000);
        QVERIFY(ring->driftCorrection() && ring->driftLocked());

        // The sender keeps a little over the target ahead of the reads, 10 ms at a time.
        std::vector<float> heard;
        std::vector<float> block(2 * 480);
        // Turns target plus 1440 frames into samples at 44.1 kHz: 4800 + 1440 frames are 5733
        // samples. The 30 ms on top cover whole-block hand-out and a block still on its way to the
        // ring.
        rig.grant(qint64(44100) * (target + 1440) / 48000);
        for (int n = 0; heard.size() < 2 * 20000; ++n) {
            QTRY_VERIFY_WITH_TIMEOUT(rig.allTaken(), 5000);
            // Reading begins once the ring has reached its target and then never pauses, even if
            // the fill dips below it, as a mixer would not pause either.
            if (ring->stats().fill >= target || !heard.empty()) {
                QCOMPARE(ring->read(block.data(), 480), 480);
                heard.insert(heard.end(), block.begin(), block.end());
            }
            // 441 samples at 44.1 kHz last as long as the 480 frames read per turn, so the fill
            // stays about level.
            rig.grant(441);
        }
        const audio::AudioRingStats stats = ring->stats();
        QCOMPARE(stats.underruns, 0);
        QCOMPARE(stats.dropped, 0);
        for (size_t i = 0; i < heard.size(); i += 2)
            QVERIFY(std::abs(heard[i]) <= 0.5f && heard[i] == heard[i + 1]);
        // Skips the first 1024 frames and analyses 16384; the 20000 collected above leave room for
        // both.
        const double spur = worstSpurDb(leftOf(heard, 1024, 16384), 997);
        QVERIFY2(spur < kSpurLimitDb, qPrintable(QString::number(spur)));
    }

    // Without sound on the input nothing is registered; with it the ring's target follows the
    // low-latency option.
    void ringOnlyWhenSoundIsWanted_data()
    {
        QTest::addColumn<bool>("audio");
        QTest::addColumn<bool>("audioOnly");
        QTest::addColumn<bool>("ring");
        // Either option alone is enough for a ring; the source has none only when both are off.
        QTest::addRow("neither") << false << false << false;
        QTest::addRow("audio") << true << false << true;
        QTest::addRow("audio only") << false << true << true;
    }
    void ringOnlyWhenSoundIsWanted()
    {
        QFETCH(bool, audio);
        QFETCH(bool, audioOnly);
        QFETCH(bool, ring);
        NdiRig rig;
        rig.item(rig.key).media.ndiAudio = audio;
        rig.item(rig.key).media.ndiAudioOnly = audioOnly;
        std::unique_ptr<MediaSource> source = rig.makeSource();
        QCOMPARE(bool(source->ring()), ring);
    }

    // Preview, then a cut to program: preview on, then program on and preview off; an unchanged
    // tally is not sent again.
    void tallyIsSentOnlyOnChange()
    {
        NdiRig rig;
        // A second input is needed so that preview can move away from the NDI input at the cut.
        const QUuid other = rig.add(QStringLiteral("Other"), InputKind::Colour);
        std::unique_ptr<MediaSource> source = rig.makeSource();
        using Sent = QList<QPair<bool, bool>>;
        // One tally with both lights off goes out at the start, and it is the first entry of every
        // list compared below.
        QTRY_COMPARE(rig.tallies(), (Sent{{false, false}}));
        source->applyItem(rig.item(rig.key));
        rig.engine->mutableState().preview = rig.key;
        source->applyItem(rig.item(rig.key));
        QTRY_COMPARE(rig.tallies(), (Sent{{false, false}, {false, true}}));
        source->applyItem(rig.item(rig.key));
        // Both fields change before applyItem is called, so the cut goes out as one tally.
        // Applying in between would send an extra one with program and preview both on.
        rig.engine->mutableState().output = rig.key;
        rig.engine->mutableState().preview = other;
        source->applyItem(rig.item(rig.key));
        QTRY_COMPARE(rig.tallies(), (Sent{{false, false}, {false, true}, {true, false}}));
        source->applyItem(rig.item(rig.key));
        source->applyItem(rig.item(rig.key));
        // Gives a tally sent by mistake time to arrive before the count is checked.
        QTest::qWait(100);
        QCOMPARE(rig.tallies().size(), 3);
    }

    // A picture from the receive thread reaches the cache fitted to the output aspect; the
    // status table shows the connection while the source lives and forgets it after.
    void pictureAndStatusArePublished()
    {
        NdiRig rig;
        rig.cache->syncInputs();
        // Set before the source exists, so that no receive thread can be reading the flag
        // meanwhile.
        rig.sender->sendPicture = true;
        std::unique_ptr<MediaSource> source = rig.makeSource();
        QTRY_COMPARE(rig.item(rig.key).statusText, QString());
        rig.cache->update();
        // While the picture is not there yet, the right-hand side updates the cache and yields
        // false through the comma operator, so every retry looks at a refreshed cache.
        QTRY_VERIFY(rig.cache->image(rig.key).width() == 32 || (rig.cache->update(), false));
        QCOMPARE(rig.cache->image(rig.key).size(), QSize(32, 18));
        QCOMPARE(rig.cache->image(rig.key).pixel(5, 5), 0xFF20C040u);
        ndi::InputStatus status;
        QTRY_VERIFY(ndi::inputStatus(rig.key, &status) && status.state == ndi::ReceiverState::Receiving);
        QCOMPARE(status.sourceName, QStringLiteral("STUDIO (Cam 1)"));
        QCOMPARE(status.stats.width, 32);
        QCOMPARE(ndi::Discovery::instance().users(), 1);
        source.reset();
        // Checked without waiting: destroying the source must remove its status entry and its use
        // of discovery before it returns.
        QVERIFY(!ndi::inputStatus(rig.key, nullptr));
        QCOMPARE(ndi::Discovery::instance().users(), 0);
    }

    // Every way the runtime can be missing shows its own text on the input, and the source
    // stays alive without pictures or sound.
    void unavailableRuntimeShowsItsText_data()
    {
        // Each row builds its backend from the temporary folder, since the paths are known only at
        // run time. A %1 in the expected text stands for that folder and is filled in by the test.
        QTest::addColumn<BackendMaker>("make");
        QTest::addColumn<QString>("expected");
        QTest::addRow("1 built without NDI") << BackendMaker([](const QString &) {
            return ndi::makeNullBackend(false);
        }) << QStringLiteral("이 VASK는 NDI 지원 없이 빌드되었습니다");
        QTest::addRow("2 not switched on") << BackendMaker([](const QString &) {
            return ndi::makeNullBackend(true);
        }) << QStringLiteral("이 프로그램에서는 NDI를 켜지 않았습니다");
        QTest::addRow("3 file missing") << BackendMaker([](const QString &folder) {
            return ndi::runtime::makeBackend({folder + QStringLiteral("/missing/libndi.so.6")},
                                             std::make_unique<FakeLibrary>());
        }) << QStringLiteral("NDI 런타임 라이브러리 libndi.so.6을(를) 찾을 수 없습니다 (찾아본 폴더: %1/missing)");
        // Uses the real loader with two empty folders and expects both in the text, in search
        // order and separated by a comma.
        QTest::addRow("3 absent from every folder") << BackendMaker([](const QString &folder) {
            QDir(folder).mkpath(QStringLiteral("a"));
            QDir(folder).mkpath(QStringLiteral("b"));
            return ndi::runtime::makeBackend(
                platform::libraryCandidates(ndi::runtime::runtimeLibraryName(),
                                            {folder + QStringLiteral("/a"), folder + QStringLiteral("/b")}),
                ndi::runtime::makeSystemLibrary());
        }) << QStringLiteral("NDI 런타임 라이브러리 libndi.so.6을(를) 찾을 수 없습니다 (찾아본 폴더: %1/a, %1/b)");
        // The file does exist in this row and the ones after it, so the search succeeds and the
        // failure comes from a later step.
        QTest::addRow("4 not loadable") << BackendMaker([](const QString &folder) {
            auto library = std::make_unique<FakeLibrary>();
            library->loadError = QStringLiteral("invalid ELF header");
            return ndi::runtime::makeBackend({folder + QStringLiteral("/libndi.so.6")}, std::move(library));
        }) << QStringLiteral("NDI 런타임을 불러올 수 없습니다 (%1/libndi.so.6: invalid ELF header)");
        QTest::addRow("4 entry point missing") << BackendMaker([](const QString &folder) {
            auto library = std::make_unique<FakeLibrary>();
            library->missing << "NDIlib_recv_create_v3";
            return ndi::runtime::makeBackend({folder + QStringLiteral("/libndi.so.6")}, std::move(library));
        }) << QStringLiteral("NDI 런타임을 불러올 수 없습니다 (%1/libndi.so.6: no NDIlib_recv_create_v3)");
        QTest::addRow("5 CPU not supported") << BackendMaker([](const QString &folder) {
            auto library = std::make_unique<FakeLibrary>();
            library->cpuSupported = false;
            return ndi::runtime::makeBackend({folder + QStringLiteral("/libndi.so.6")}, std::move(library));
        }) << QStringLiteral("이 컴퓨터의 CPU는 NDI를 지원하지 않습니다");
        // The text quotes the version from stubVersion, so the version must have been read
        // although initialisation failed.
        QTest::addRow("6 cannot start") << BackendMaker([](const QString &folder) {
            auto library = std::make_unique<FakeLibrary>();
            library->initializes = false;
            return ndi::runtime::makeBackend({folder + QStringLiteral("/libndi.so.6")}, std::move(library));
        }) << QStringLiteral("NDI를 시작할 수 없습니다 (6.1.1 test)");
    }
    void unavailableRuntimeShowsItsText()
    {
        QFETCH(BackendMaker, make);
        QFETCH(QString, expected);
        QTemporaryDir folder;
        // An empty file is enough, because only its presence matters to the search; FakeLibrary
        // does not open it.
        QFile runtime(folder.filePath(QStringLiteral("libndi.so.6")));
        QVERIFY(runtime.open(QIODevice::WriteOnly));
        runtime.close();
        // Texts without a placeholder are left alone, since arg would print a warning for them.
        if (expected.contains(QLatin1String("%1")))
            expected = expected.arg(folder.path());
        NdiRig rig(make(folder.path()));
        std::unique_ptr<MediaSource> source = rig.makeSource();
        QTRY_COMPARE(rig.item(rig.key).statusText, expected);
        ndi::InputStatus status;
        QTRY_VERIFY(ndi::inputStatus(rig.key, &status) && status.state == ndi::ReceiverState::Unavailable);
        QCOMPARE(ndiStatusText(status.statusCode, status.statusText), expected);
        QCOMPARE(rig.sender->blocksTaken.load(), 0);
    }

    // Without the runtime in the folders searched (an empty folder, the real loader), the input and
    // the log name the library and the folders it was looked for in, and never ask for a reinstall.
    void absentRuntimeIsNamedOnTheInputAndInTheLog()
    {
        QTemporaryDir empty;
        // The folder passed in comes first and system paths follow it, so a runtime placed there
        // is preferred.
        const QStringList candidates = ndi::runtime::runtimeCandidates(empty.path());
        QCOMPARE(candidates.first(), empty.filePath(QStringLiteral("libndi.so.6")));
        QVERIFY(candidates.contains(QStringLiteral("/usr/lib/libndi.so.6")));
        const QString shown =
            QStringLiteral("NDI 런타임 라이브러리 libndi.so.6을(를) 찾을 수 없습니다 (찾아본 폴더: %1)").arg(empty.path());
        // Both expectations are registered before the source is made, because the warnings may
        // come as soon as it starts. Qt Test fails the function if either message does not appear.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("runtime not found (%1)")
                                                          .arg(empty.filePath(QStringLiteral("libndi.so.6")))));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^NDI input [-0-9a-f]+: NDI unavailable, code 3 \\(%1\\)$")
                                                    .arg(QRegularExpression::escape(
                                                        empty.filePath(QStringLiteral("libndi.so.6"))))));
        // Only the first candidate is passed on, so a runtime installed on the machine cannot turn
        // the result around.
        NdiRig rig(ndi::runtime::makeBackend({candidates.first()}, ndi::runtime::makeSystemLibrary()));
        std::unique_ptr<MediaSource> source = rig.makeSource();
        QTRY_COMPARE(rig.item(rig.key).statusText, shown);
        QVERIFY(!shown.contains(QStringLiteral("VASK")));
    }

    // The runtime is looked for once; a second status query gives the same answer and a missing
    // entry point unloads the library again.
    void runtimeIsLoadedOnce()
    {
        QTemporaryDir folder;
        QFile(folder.filePath(QStringLiteral("libndi.so.6"))).open(QIODevice::WriteOnly);
        auto library = std::make_unique<FakeLibrary>();
        library->missing << "NDIlib_initialize";
        // The backend owns the library from here on; this pointer lets the test look inside and is
        // valid only while the backend lives.
        FakeLibrary *raw = library.get();
        const std::shared_ptr<ndi::Backend> backend =
            ndi::runtime::makeBackend({folder.filePath(QStringLiteral("libndi.so.6"))}, std::move(library));
        ndi::Status first, second;
        QVERIFY(!backend->status(&first));
        QVERIFY(raw->unloaded);
        QVERIFY(first.text.endsWith(QStringLiteral(": no NDIlib_initialize")));
        // With the symbol back, a second attempt to load would succeed, so the same failure below
        // shows that the first answer was kept.
        raw->missing.clear();
        QVERIFY(!backend->status(&second));
        QCOMPARE(second, first);
        QVERIFY(!backend->createReceiver({}));
        QVERIFY(!backend->createFinder({}));
    }

    // No sender under the name: the receiver keeps trying and the input says so.
    void missingSenderIsReported()
    {
        auto backend = std::make_shared<FakeBackend>(std::make_shared<FakeSender>());
        backend->refuse = true;
        NdiRig rig(backend);
        std::unique_ptr<MediaSource> source = rig.makeSource();
        // Compared without waiting: the connecting text must be there as soon as the source is
        // made, before the receiver has given up on the name.
        QCOMPARE(rig.item(rig.key).statusText, QStringLiteral("NDI 소스에 연결하는 중: STUDIO (Cam 1)"));
        QTRY_COMPARE_WITH_TIMEOUT(rig.item(rig.key).statusText,
                                  QStringLiteral("NDI 소스를 찾을 수 없습니다: STUDIO (Cam 1)"), 8000);
        ndi::InputStatus status;
        QVERIFY(ndi::inputStatus(rig.key, &status));
        // At least two attempts show that the receiver goes on trying after it has reported the
        // sender as missing.
        QVERIFY(status.stats.reconnectAttempts >= 2);
    }

    // Discovery runs while NDI inputs exist: the engine's names come from it in order, and a
    // receiver finds its sender's address by name.
    void discoveryListsSourcesWhileInputsExist()
    {
        auto sender = std::make_shared<FakeSender>();
        auto backend = std::make_shared<FakeBackend>(sender);
        // Listed in the opposite order to the one expected below, so the test also shows that the
        // names are sorted.
        backend->network = {{QStringLiteral("STUDIO (Cam 1)"), QStringLiteral("10.0.0.7:5961")},
                            {QStringLiteral("Booth (Slides)"), QStringLiteral("10.0.0.8:5961")}};
        NdiRig rig(backend);
        // Written in lower case on purpose: a name typed with other capitals still has to find its
        // sender.
        rig.item(rig.key).media.ndiSource = QStringLiteral("studio (cam 1)");
        InputSourceManager manager(*rig.engine, *rig.cache, rig.audio.get(), nullptr, rig.engine->settings(),
                                   extraSourceKinds());
        QCOMPARE(ndi::Discovery::instance().users(), 1);
        QTRY_COMPARE(NdiSourceNames::in(rig.engine->services()),
                     (QStringList{QStringLiteral("Booth (Slides)"), QStringLiteral("STUDIO (Cam 1)")}));
        QCOMPARE(ndi::Discovery::instance().addressOf(QStringLiteral("booth (slides)")), QStringLiteral("10.0.0.8:5961"));
        // An input made now connects to the address discovery knows for its name.
        const QUuid second = rig.add(QStringLiteral("Booth"), InputKind::Ndi);
        rig.item(second).media.ndiSource = QStringLiteral("BOOTH (slides)");
        // The manager makes the source for the new input during this call, so the user count is
        // already 2 on the next line.
        rig.engine->markInputsChanged();
        QCOMPARE(ndi::Discovery::instance().users(), 2);
        // lastAddress is written while a receiver is being created, possibly on another thread, so
        // each poll reads it under the sender's mutex.
        QTRY_VERIFY([&] {
            QMutexLocker lock(&sender->mutex);
            return backend->lastAddress == QLatin1String("10.0.0.8:5961");
        }());
        rig.removeInput(second);
        rig.removeInput(rig.key);
        // Removing the last NDI input must end discovery at once and clear the engine's list of
        // names with it.
        QCOMPARE(ndi::Discovery::instance().users(), 0);
        QCOMPARE(NdiSourceNames::in(rig.engine->services()), QStringList());
    }

    void statusTexts()
    {
        // Code 0 has no text and neither does 7, the first code after the six cases tested above;
        // the extra text is not shown in their place.
        QCOMPARE(ndiStatusText(0, QStringLiteral("x")), QString());
        QCOMPARE(ndiStatusText(7, QStringLiteral("x")), QString());
        QCOMPARE(ndi::receiverStateName(ndi::ReceiverState::NoSource), QStringLiteral("NoSource"));
        QCOMPARE(ndi::receiverStateName(ndi::ReceiverState(9)), QString());
    }

    // The NDI names the engine's functions pick from come from discovery, and the service is
    // withdrawn with the manager.
    void engineAsksDiscoveryForNames()
    {
        MediaRig rig;
        {
            // The manager lives only in this inner block, so its destructor has run when the
            // service is looked up again below.
            InputSourceManager manager(*rig.engine, *rig.cache, rig.audio.get(), nullptr, rig.engine->settings(),
                                       extraSourceKinds());
            QVERIFY(rig.engine->services().find<NdiSourceNames>());
            QCOMPARE(NdiSourceNames::in(rig.engine->services()), QStringList());
        }
        QVERIFY(!rig.engine->services().find<NdiSourceNames>());
    }

    void sourceNameOrder()
    {
        QStringList names{QStringLiteral("B (x)"), QStringLiteral("a (y)"), QStringLiteral("A (x)"),
                          QStringLiteral("Studio")};
        std::sort(names.begin(), names.end(), ndi::sourceNameLess);
        // A name without a machine part comes first. The others go by machine regardless of
        // capitals, then by source: "a (y)" stands between "A (x)" and "B (x)", where a plain
        // comparison would put it last.
        QCOMPARE(names, (QStringList{QStringLiteral("Studio"), QStringLiteral("A (x)"), QStringLiteral("a (y)"),
                                     QStringLiteral("B (x)")}));
        QVERIFY(!ndi::splitSourceName(QStringLiteral("PC ()"), nullptr, nullptr));
    }

    // Conversion of the layouts the runtime delivers, with the colour rule's fixed points.
    void pictureConversion_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<quint32>("code");
        QTest::addColumn<int>("height");
        QTest::addColumn<quint32>("pixel");
        // Builds one group of two pixels that share their colour values and have the same
        // brightness.
        const auto uyvy = [](quint8 y, quint8 u, quint8 v) -> QByteArray {
            return QByteArray(1, char(u)) + char(y) + char(v) + char(y);
        };
        // Brightness runs from 16 for black to 235 for white; 255 lies above that range and has to
        // stop at white instead of wrapping round.
        QTest::addRow("UYVY black") << uyvy(16, 128, 128) << ndi::fourcc('U', 'Y', 'V', 'Y') << 1 << 0xFF000000u;
        QTest::addRow("UYVY white") << uyvy(235, 128, 128) << ndi::fourcc('U', 'Y', 'V', 'Y') << 1 << 0xFFFFFFFFu;
        QTest::addRow("UYVY clamped") << uyvy(255, 128, 128) << ndi::fourcc('U', 'Y', 'V', 'Y') << 1 << 0xFFFFFFFFu;
        // The alpha bytes follow the whole UYVY picture, one per pixel. The result is
        // premultiplied: white at alpha 128 becomes 0x80808080, and at alpha 0 all four parts are
        // 0.
        QTest::addRow("UYVA alpha 0") << uyvy(235, 128, 128) + QByteArray(2, '\0') << ndi::fourcc('U', 'Y', 'V', 'A')
                                      << 1 << 0x00000000u;
        QTest::addRow("UYVA alpha 128") << uyvy(235, 128, 128) + QByteArray(2, char(128))
                                        << ndi::fourcc('U', 'Y', 'V', 'A') << 1 << 0x80808080u;
        QTest::addRow("BGRA") << QByteArray("\x10\x20\x30\xFF\x10\x20\x30\xFF", 8) << ndi::fourcc('B', 'G', 'R', 'A')
                              << 1 << 0xFF302010u;
        // The same bytes as in the BGRA row, but with red first, so 0x10 lands in the red place.
        // The fourth byte is 0 here and must be ignored, giving an opaque pixel.
        QTest::addRow("RGBX") << QByteArray("\x10\x20\x30\x00\x10\x20\x30\x00", 8) << ndi::fourcc('R', 'G', 'B', 'X')
                              << 1 << 0xFF102030u;
    }
    void pictureConversion()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(quint32, code);
        QFETCH(int, height);
        QFETCH(quint32, pixel);
        ndi::VideoFrame frame;
        frame.width = 2;
        frame.height = height;
        frame.fourcc = code;
        frame.data = reinterpret_cast<const quint8 *>(bytes.constData());
        const QImage picture = ndi::convertVideoFrame(frame);
        QCOMPARE(picture.size(), QSize(2, 1));
        // Looks at the second pixel, so a conversion that handled only the first of each pair
        // would fail.
        QCOMPARE(reinterpret_cast<const quint32 *>(picture.constScanLine(0))[1], pixel);
    }

    void pictureConversionRefuses()
    {
        const QByteArray bytes(64, '\0');
        ndi::VideoFrame frame;
        // One BGRX row of this width would need 65540 bytes and only 64 exist, so the size has to
        // be refused before any pixel is read.
        frame.width = 16385;
        frame.height = 1;
        frame.fourcc = ndi::fourcc('B', 'G', 'R', 'X');
        frame.data = reinterpret_cast<const quint8 *>(bytes.constData());
        QVERIFY(ndi::convertVideoFrame(frame).isNull());
        frame.width = 2;
        frame.fourcc = ndi::fourcc('A', 'B', 'C', 'D');
        QVERIFY(ndi::convertVideoFrame(frame).isNull());
        QCOMPARE(ndi::fourccText(ndi::fourcc('U', 'Y', 'V', 'Y')), QStringLiteral("UYVY"));
        // A code that does not spell printable characters is shown as eight hex digits instead.
        QCOMPARE(ndi::fourccText(1), QStringLiteral("0x00000001"));
    }

    // Previews of network senders are made small where the picture arrives.
    void thumbnailsAreSmall()
    {
        const QImage big(1920, 1080, QImage::Format_RGB32);
        QCOMPARE(ndi::thumbnailPicture(big, QSize(256, 144)).size(), QSize(256, 144));
        // The height limits an upright picture: 144 / 1920 is 0.075, and 1080 times that gives a
        // width of 81.
        QCOMPARE(ndi::thumbnailPicture(QImage(1080, 1920, QImage::Format_RGB32), QSize(256, 144)).size(), QSize(81, 144));
        QVERIFY(ndi::thumbnailPicture(QImage(), QSize(256, 144)).isNull());
        // Only the small picture crosses to the page's thread, and never to a page that is gone.
        auto page = std::make_unique<QObject>();
        QList<QSize> arrived;
        const auto deliver = [&arrived](const QImage &small) { arrived << small.size(); };
        // The thread has ended before events are processed, so the delivery waits in the queue of
        // the page's thread; arrived is touched by this thread alone and needs no lock.
        std::thread([&] { ndi::postThumbnail(page.get(), big, QSize(256, 144), deliver); }).join();
        std::thread([&] { ndi::postThumbnail(page.get(), big, QSize(256, 144), deliver); }).join();
        QCoreApplication::processEvents();
        QCOMPARE(arrived, (QList<QSize>{QSize(256, 144), QSize(256, 144)}));
        // The page goes away between posting and processing, so this delivery must be dropped and
        // the count stays at 2.
        std::thread([&] { ndi::postThumbnail(page.get(), big, QSize(256, 144), deliver); }).join();
        page.reset();
        QCoreApplication::processEvents();
        QCOMPARE(arrived.size(), 2);
    }

    // A page closed while its sender keeps posting: nothing reaches it, nothing touches it.
    void thumbnailsOfAPageClosedMidStream()
    {
        const QImage small(64, 36, QImage::Format_RGB32);
        auto page = std::make_unique<QObject>();
        // Becomes null when the page is deleted, so the sender thread does not go on passing a
        // dangling pointer.
        const QPointer<QObject> target(page.get());
        std::atomic<int> delivered{0};
        std::atomic<bool> closed{false};
        std::thread sender([&] {
            for (int i = 0; i < 3000; ++i)
                ndi::postThumbnail(target, small, QSize(32, 18), [&](const QImage &) {
                    // Deliveries run on the page's thread, which is also the one that closes it,
                    // so none may be seen after closed is set.
                    QVERIFY(!closed);
                    ++delivered;
                });
        });
        // Waits for the first delivery, so the page is closed in the middle of the stream rather
        // than before it starts.
        while (delivered.load() == 0)
            QCoreApplication::processEvents();
        page.reset();
        closed = true;
        // The thread refers to variables of this function, so it must end before they do. Events
        // are processed once more afterwards to bring out any late delivery.
        sender.join();
        QCoreApplication::processEvents();
        QVERIFY(delivered.load() > 0);
    }
};

VASK_TEST_CLASS(NdiSourceTest)
#include "tst_ndisource.moc"
