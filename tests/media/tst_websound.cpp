// The receiving side of a web page's own sound: its messages, malformed ones included, and the
// shared-buffer ring as the page writes it.
#include "audio/audioring.h"
#include "audio/audiotestsignals.h"
#include "common/testmain.h"
#include "media/websound.h"

#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <memory>
#include <vector>

using namespace kelm;
using namespace kelm::media;

namespace {

QString pcmMessage(const QByteArray &bytes)
{
    return pageAudioPrefix() + QStringLiteral("pcm:") + QString::fromLatin1(bytes.toBase64());
}

QByteArray samples16(std::initializer_list<qint16> values)
{
    QByteArray out;
    for (qint16 v : values) {
        char le[2];
        qToLittleEndian(v, le);
        out.append(le, 2);
    }
    return out;
}

using vasktest::plainRing;

// The page's side of the shared buffer: writes blocks as the page script does, samples first,
// the counter after them.
class PageBuffer
{
public:
    PageBuffer() : m_memory(size_t(kPageAudioBufferBytes / 4), 0u) {}

    void *memory() { return m_memory.data(); }

    void setCounter(quint32 frames) { m_memory[1] = qToLittleEndian(frames); }
    quint32 counter() const { return qFromLittleEndian(m_memory[1]); }

    // Frames whose left sample is their counter value (as a float) and whose right is its negative.
    void write(int frames)
    {
        quint32 w = counter();
        auto *data = reinterpret_cast<float *>(reinterpret_cast<char *>(m_memory.data()) + kPageAudioHeaderBytes);
        for (int i = 0; i < frames; ++i, ++w) {
            const quint32 at = w % quint32(kPageAudioRingFrames);
            data[2 * at] = float(w % 1000000u);
            data[2 * at + 1] = -float(w % 1000000u);
        }
        setCounter(w);
    }

private:
    std::vector<quint32> m_memory;
};

// The receiver on buffers the test owns, with every create and release call recorded.
struct BufferFixture
{
    std::vector<std::unique_ptr<PageBuffer>> made;
    QList<void *> released;
    QList<qint64> sizes;
    QStringList data;
    bool refuse = false;
    std::shared_ptr<audio::AudioRing> ring = plainRing();
    std::unique_ptr<BrowserPageAudio> audio;

    explicit BufferFixture(BrowserPageAudio::Reading reading = BrowserPageAudio::Reading::ByCaller)
    {
        BrowserPageAudio::SharedBuffers calls;
        calls.create = [this](qint64 size, const QString &json, bool writable) -> void * {
            sizes.append(writable ? size : -size);
            data.append(json);
            if (refuse)
                return nullptr;
            made.push_back(std::make_unique<PageBuffer>());
            return made.back()->memory();
        };
        calls.release = [this](void *memory) { released.append(memory); };
        audio = std::make_unique<BrowserPageAudio>(calls, ring, nullptr, reading);
    }

    bool ready(const QString &nonce) { return audio->handleMessage(pageAudioPrefix() + "ready:" + nonce); }
};

} // namespace

class TestWebSound : public QObject
{
    Q_OBJECT

private slots:
    // Every message with the prefix is taken, used or dropped; anything else is passed on.
    void messages_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("frames");
        const QString p = pageAudioPrefix();
        const QByteArray twoFrames = samples16({1, 2, 3, 4});
        QTest::addRow("pcm two frames") << pcmMessage(twoFrames) << true << 2;
        QTest::addRow("pcm empty") << p + "pcm:" << true << 0;
        QTest::addRow("pcm six bytes") << pcmMessage(samples16({1, 2, 3})) << true << 0;
        QTest::addRow("pcm odd byte count") << pcmMessage(QByteArray(5, '\x01')) << true << 0;
        QTest::addRow("pcm invalid character") << p + "pcm:AAAA*AAA" << true << 0;
        QTest::addRow("pcm blank inside") << p + "pcm:AAAA AAA=" << true << 0;
        QTest::addRow("pcm not latin-1") << p + QString::fromUtf8("pcm:AAA가") << true << 0;
        QTest::addRow("pcm cut short") << p + "pcm:AAAAA" << true << 0;
        QTest::addRow("log line") << p + "log:mode:worklet" << true << 0;
        QTest::addRow("unknown kind") << p + "volume:3" << true << 0;
        QTest::addRow("nothing after prefix") << p << true << 0;
        QTest::addRow("prefix later in text") << "x" + pcmMessage(twoFrames) << false << 0;
        QTest::addRow("without the control character") << QString("kelm-audio:pcm:") + twoFrames.toBase64() << false << 0;
        QTest::addRow("other case") << QChar(1) + QString("KELM-audio:pcm:") + twoFrames.toBase64() << false << 0;
        QTest::addRow("player message") << QString(R"({"event":"ready"})") << false << 0;
        QTest::addRow("empty") << QString() << false << 0;
    }

    void messages()
    {
        QFETCH(QString, message);
        QFETCH(bool, taken);
        QFETCH(int, frames);
        auto ring = plainRing();
        BrowserPageAudio audio(BrowserPageAudio::SharedBuffers{}, ring, nullptr);
        QCOMPARE(audio.handleMessage(message), taken);
        QCOMPARE(ring->stats().written, qint64(frames));
    }

    // 16-bit samples become floats by / 32768, left before right, little-endian.
    void pcmSamples()
    {
        auto ring = plainRing();
        BrowserPageAudio audio(BrowserPageAudio::SharedBuffers{}, ring, nullptr);
        QVERIFY(audio.handleMessage(pcmMessage(samples16({qint16(-32768), 32767, 0, 1, -1, 16384}) + samples16({0, 0}))));
        const std::vector<float> got = vasktest::drainAll(*ring);
        const std::vector<float> want{-1.0f, 32767.0f / 32768.0f, 0.0f, 1.0f / 32768.0f, -1.0f / 32768.0f, 0.5f, 0.0f, 0.0f};
        QCOMPARE(got, want);
        // Without a ring (no audio engine) messages are still taken.
        BrowserPageAudio silent(BrowserPageAudio::SharedBuffers{}, nullptr, nullptr);
        QVERIFY(silent.handleMessage(pcmMessage(samples16({1, 2}))));
    }

    // "ready" asks for a writable 384064-byte buffer described by the exact JSON the page checks.
    void readyMakesBuffer()
    {
        BufferFixture f;
        QVERIFY(f.ready("k3x9"));
        QCOMPARE(f.sizes, QList<qint64>{384064});
        QCOMPARE(f.data, QStringList{R"({"kind":"kelm-page-audio","nonce":"k3x9","frames":48000})"});
        QCOMPARE(f.audio->reader().buffer, f.made.at(0)->memory());
        QVERIFY(!f.audio->reader().primed);
    }

    // A host without shared memory: one line, and the page's messages keep the sound going.
    void noSharedBuffer()
    {
        BufferFixture f;
        f.refuse = true;
        QTest::ignoreMessage(QtInfoMsg, "Web Browser sound: no shared buffer, the page sends messages instead");
        QVERIFY(f.ready("abc"));
        QVERIFY(!f.audio->reader().buffer);
        f.audio->reader().poll();
        QVERIFY(f.audio->handleMessage(pcmMessage(samples16({1, 2}))));
        QCOMPARE(f.ring->stats().written, qint64(1));
    }

    // The reader primes on its first look at a buffer, then copies exactly what the page added,
    // across the end of the ring and across the counter's wrap at 2^32.
    void readerCopies_data()
    {
        QTest::addColumn<quint32>("start");
        QTest::addColumn<int>("frames");
        QTest::addRow("from zero") << 0u << 960;
        QTest::addRow("across the ring's end") << quint32(kPageAudioRingFrames - 100) << 960;
        QTest::addRow("across the counter's wrap") << quint32(0xFFFFFFFFu - 300) << 2048;
        QTest::addRow("a whole ring") << 12345u << kPageAudioRingFrames;
    }

    void readerCopies()
    {
        QFETCH(quint32, start);
        QFETCH(int, frames);
        BufferFixture f;
        QVERIFY(f.ready("n1"));
        PageBuffer &page = *f.made.at(0);
        page.setCounter(start);
        page.write(500); // there before the reader primes: never copied
        BrowserPageAudio::Reader &reader = f.audio->reader();
        reader.poll();
        QVERIFY(reader.primed);
        QCOMPARE(f.ring->stats().written, qint64(0));
        page.write(frames);
        reader.poll();
        const std::vector<float> got = vasktest::drainAll(*f.ring);
        QCOMPARE(got.size(), size_t(frames) * 2);
        quint32 w = start + 500;
        for (int i = 0; i < frames; ++i, ++w) {
            if (got[size_t(2 * i)] != float(w % 1000000u) || got[size_t(2 * i + 1)] != -float(w % 1000000u))
                QFAIL(qPrintable(QString("frame %1 of %2 is wrong").arg(i).arg(frames)));
        }
        reader.poll();
        QCOMPARE(f.ring->stats().written, qint64(frames)); // nothing new, nothing copied
    }

    // A reader that fell more than a ring behind keeps only the newest 100 ms.
    void laggingReaderSkipsAhead()
    {
        BufferFixture f;
        QVERIFY(f.ready("n1"));
        PageBuffer &page = *f.made.at(0);
        f.audio->reader().poll();
        page.write(2 * 48000); // two seconds
        f.audio->reader().poll();
        const std::vector<float> got = vasktest::drainAll(*f.ring);
        QCOMPARE(got.size(), size_t(4800) * 2);
        QCOMPARE(got.front(), float(2 * 48000 - 4800));
        QCOMPARE(got.back(), -float(2 * 48000 - 1));
    }

    // A new document asks again: the old buffer is released, the new one starts unprimed, so
    // its first poll copies nothing even though the new page already counted frames.
    void secondReadySwapsBuffer()
    {
        BufferFixture f;
        QVERIFY(f.ready("first"));
        f.audio->reader().poll();
        f.made.at(0)->write(960);
        f.audio->reader().poll();
        QCOMPARE(f.ring->stats().written, qint64(960));
        QVERIFY(f.ready("second"));
        QCOMPARE(f.released, QList<void *>{f.made.at(0)->memory()});
        QCOMPARE(f.audio->reader().buffer, f.made.at(1)->memory());
        f.made.at(1)->setCounter(700000);
        f.made.at(1)->write(960);
        f.audio->reader().poll();
        QCOMPARE(f.ring->stats().written, qint64(960));
        f.made.at(1)->write(480);
        f.audio->reader().poll();
        QCOMPARE(f.ring->stats().written, qint64(960 + 480));
    }

    // The reader thread empties the buffer by itself, and destruction joins it.
    void readerThreadDelivers()
    {
        BufferFixture f(BrowserPageAudio::Reading::Thread);
        QVERIFY(f.ready("t"));
        PageBuffer &page = *f.made.at(0);
        BrowserPageAudio::Reader &reader = f.audio->reader();
        QTRY_VERIFY_WITH_TIMEOUT([&reader] { QMutexLocker lock(&reader.mutex); return reader.primed; }(), 2000);
        for (int block = 0; block < 10; ++block) {
            QMutexLocker lock(&reader.mutex); // the page writes while the reader may copy
            page.write(960);
        }
        QTRY_COMPARE_WITH_TIMEOUT(f.ring->stats().written, qint64(9600), 2000);
        f.audio.reset();
    }
};

VASK_TEST_CLASS(TestWebSound)
#include "tst_websound.moc"
