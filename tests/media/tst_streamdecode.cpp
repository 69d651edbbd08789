/*
 * Checks two conversions for decoded streams: sound frames of many sample formats into interleaved
 * floats, and time stamps in a stream's time base into milliseconds. The sound frames are made in
 * memory from a small formula, and the expected floats are computed from that same formula, so no
 * media file is needed. Without a usable libav the whole class is skipped, which the frame builder
 * relies on.
 */
#include "common/testmain.h"
#include "mediafixture.h"

#include "media/ffmpeg/streamdecode.h"

#include <QTest>

#include <cmath>

using namespace kelm::media;

namespace {

// The test value of channel c at sample i, exactly representable in every sample format.
double testValue(int c, int i)
{
    // Channel c covers (4c + 1)/64 to (4c + 4)/64, so no two channels share a value and swapped
    // channels are noticed. Channel 1 at sample 3 gives 2/16 - 3/64 = 5/64; the twelfth channel
    // peaks at 0.75, below full scale.
    return (c + 1) / 16.0 - (i % 4) / 64.0;
}

// The index counts samples, not bytes. A value of 0.0625 is stored as 136 in unsigned 8-bit, whose
// silence is 128, and as 2048 in 16-bit. Values must stay below 1, which would overflow the
// integer formats. A format not listed is left unwritten.
void storeSample(AVSampleFormat format, uint8_t *base, size_t index, double v)
{
    switch (format) {
    case AV_SAMPLE_FMT_U8:
    case AV_SAMPLE_FMT_U8P: base[index] = uint8_t(std::lround(v * 128 + 128)); break;
    case AV_SAMPLE_FMT_S16:
    case AV_SAMPLE_FMT_S16P: reinterpret_cast<int16_t *>(base)[index] = int16_t(std::lround(v * 32768)); break;
    case AV_SAMPLE_FMT_S32:
    case AV_SAMPLE_FMT_S32P: reinterpret_cast<int32_t *>(base)[index] = int32_t(std::llround(v * 2147483648.0)); break;
    case AV_SAMPLE_FMT_FLT:
    case AV_SAMPLE_FMT_FLTP: reinterpret_cast<float *>(base)[index] = float(v); break;
    case AV_SAMPLE_FMT_DBL:
    case AV_SAMPLE_FMT_DBLP: reinterpret_cast<double *>(base)[index] = v; break;
    default: break;
    }
}

bool isPlanar(AVSampleFormat format)
{
    // Relies on the order of libav's enum, where the planar formats from U8P to DBLP are
    // consecutive. The 64-bit integer formats come after them and count as packed here.
    return format >= AV_SAMPLE_FMT_U8P && format <= AV_SAMPLE_FMT_DBLP;
}

// A frame of `samples` samples per channel holding testValue in every channel.
FramePtr soundFrame(AVSampleFormat format, int channels, int samples)
{
    const FfmpegApi &av = *libavApi();
    FramePtr frame(av.av_frame_alloc());
    // Format, sample count and channel layout must be set before the buffer is requested, as its
    // size is worked out from them.
    frame->format = format;
    frame->nb_samples = samples;
    frame->sample_rate = 48000;
    av.av_channel_layout_default(&frame->ch_layout, channels);
    if (av.av_frame_get_buffer(frame.get(), 0) < 0)
        return nullptr;
    for (int c = 0; c < channels; ++c) {
        for (int i = 0; i < samples; ++i) {
            // Planar sound has one plane per channel, reached through extended_data because data
            // holds only eight pointers. Packed sound is one plane: in stereo, channel 1 of sample
            // 2 is at 2 * 2 + 1 = 5.
            if (isPlanar(format))
                storeSample(format, frame->extended_data[c], size_t(i), testValue(c, i));
            else
                storeSample(format, frame->extended_data[0], size_t(i) * size_t(channels) + size_t(c), testValue(c, i));
        }
    }
    return frame;
}

} // namespace

class StreamDecodeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        if (!mediatest::libavReady(&why))
            QSKIP(qPrintable(why));
    }

    // Every sample format we read, planar and packed, gives the same interleaved floats; more
    // than eight channels keep the first eight.
    void interleavesSound_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("taken");
        QTest::addRow("unsigned 8-bit stereo") << int(AV_SAMPLE_FMT_U8) << 2 << 2;
        QTest::addRow("16-bit packed 5.1") << int(AV_SAMPLE_FMT_S16) << 6 << 6;
        QTest::addRow("16-bit planar stereo") << int(AV_SAMPLE_FMT_S16P) << 2 << 2;
        QTest::addRow("32-bit packed mono") << int(AV_SAMPLE_FMT_S32) << 1 << 1;
        QTest::addRow("float planar 5.1") << int(AV_SAMPLE_FMT_FLTP) << 6 << 6;
        // The reader must still step over 12 values per sample although it keeps 8.
        QTest::addRow("float packed, 12 channels") << int(AV_SAMPLE_FMT_FLT) << 12 << 8;
        QTest::addRow("float planar, 12 channels") << int(AV_SAMPLE_FMT_FLTP) << 12 << 8;
        QTest::addRow("double packed stereo") << int(AV_SAMPLE_FMT_DBL) << 2 << 2;
        QTest::addRow("double planar stereo") << int(AV_SAMPLE_FMT_DBLP) << 2 << 2;
        QTest::addRow("64-bit integers are not read") << int(AV_SAMPLE_FMT_S64) << 2 << 0;
    }
    void interleavesSound()
    {
        QFETCH(int, format);
        QFETCH(int, channels);
        QFETCH(int, taken);
        const int samples = 37;
        const FramePtr frame = soundFrame(AVSampleFormat(format), channels, samples);
        QVERIFY(frame);
        // Starts with a stale value, so the size check shows that old content is replaced, and
        // that it is cleared when the format is not read.
        std::vector<float> out{1.0f};
        QCOMPARE(interleaveStreamSound(frame.get(), out), taken);
        QCOMPARE(out.size(), size_t(taken) * size_t(taken ? samples : 0));
        for (int i = 0; i < samples && taken; ++i) {
            // The output is spaced by the channels taken: with 12 in and 8 kept, sample 1 starts
            // at index 8.
            for (int c = 0; c < taken; ++c)
                QCOMPARE(out[size_t(i * taken + c)], float(testValue(c, i)));
        }
    }

    void soundWithoutSamplesIsSkipped()
    {
        const FramePtr frame = soundFrame(AV_SAMPLE_FMT_FLT, 2, 16);
        QVERIFY(frame);
        std::vector<float> out;
        // The 16 samples are still there; the zero rate alone makes the frame yield nothing.
        frame->sample_rate = 0;
        QCOMPARE(interleaveStreamSound(frame.get(), out), 0);
        QVERIFY(out.empty());
    }

    void timeStampsInMilliseconds_data()
    {
        QTest::addColumn<qint64>("stamp");
        QTest::addColumn<int>("num");
        QTest::addColumn<int>("den");
        QTest::addColumn<qint64>("ms");
        QTest::addRow("90 kHz") << qint64(900000) << 1 << 90000 << qint64(10000);
        QTest::addRow("milliseconds") << qint64(1) << 1 << 1000 << qint64(1);
        // 2^34 / 90 is 190887435.4, so the fraction is dropped. The stamp must not wrap at 33
        // bits, nor pass through a 32-bit value.
        QTest::addRow("past 2^33 ticks of 90 kHz") << (qint64(1) << 34) << 1 << 90000 << qint64(190887435);
        // A missing time stamp becomes -1 instead of being scaled like a number.
        QTest::addRow("none") << qint64(AV_NOPTS_VALUE) << 1 << 90000 << qint64(-1);
    }
    void timeStampsInMilliseconds()
    {
        QFETCH(qint64, stamp);
        QFETCH(int, num);
        QFETCH(int, den);
        QFETCH(qint64, ms);
        QCOMPARE(streamTimeMs(stamp, AVRational{num, den}), ms);
    }
};

VASK_TEST_CLASS(StreamDecodeTest)
#include "tst_streamdecode.moc"
