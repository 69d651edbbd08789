/*
 * Builds FFmpeg frames by hand, passes them through the picture converter and checks the raw frame
 * that comes out: its format, size, timestamp, pixels, and whether it still points at the source
 * planes. The frames are made through the function table from libavApi(), so initTestCase has to
 * find the libraries first, and a skip there skips the whole class. Each test calls setTarget()
 * with the announced size and the output size before it converts, because the two together decide
 * the size and the bars of the result.
 */
#include "common/testmain.h"
#include "mediafixture.h"

#include "media/ffmpeg/decodedpicture.h"

#include <QTest>
#include <algorithm>
#include <cstring>

using namespace kelm;
using namespace kelm::media;

namespace {

// A decoded-looking frame: luma 200 all over (or opaque grey for RGBA), neutral chroma.
FramePtr makeFrame(AVPixelFormat format, QSize size)
{
    const FfmpegApi &av = *libavApi();
    FramePtr frame(av.av_frame_alloc());
    frame->format = format;
    frame->width = size.width();
    frame->height = size.height();
    // Alignment 0 leaves the row alignment to FFmpeg, so a row can be longer than the picture is
    // wide. That is why the fills below and lumaAt() go by linesize or stride and not by width.
    if (av.av_frame_get_buffer(frame.get(), 0) < 0)
        return {};
    const AVPixFmtDescriptor *desc = av.av_pix_fmt_desc_get(format);
    for (int p = 0; p < 4 && frame->data[p]; ++p) {
        // Negating before and after the shift rounds the chroma height up: 5 rows with a shift of
        // 1 give 3, where a plain 5 >> 1 would give 2. Planes of RGB formats keep the full height.
        const int rows = p == 0 || (desc->flags & AV_PIX_FMT_FLAG_RGB) ? size.height()
                                                                        : -((-size.height()) >> desc->log2_chroma_h);
        const int level = p == 0 || (desc->flags & AV_PIX_FMT_FLAG_RGB) ? 200 : 128;
        if (desc->comp[0].depth > 8) {
            auto *words = reinterpret_cast<quint16 *>(frame->data[p]);
            // linesize counts bytes, so it is halved for 16-bit words. The level is scaled to the
            // depth: 200 in 10 bits becomes 200 << 2 = 800.
            std::fill(words, words + size_t(frame->linesize[p]) / 2 * size_t(rows), quint16(level << (desc->comp[0].depth - 8)));
        } else {
            std::memset(frame->data[p], level, size_t(frame->linesize[p]) * size_t(rows));
        }
    }
    return frame;
}

// Reads one byte per sample, so it suits 8-bit luma planes only; the tests call it only after
// isYuv().
int lumaAt(const RawFrame &frame, int x, int y)
{
    return frame.planes[0].data[size_t(y) * size_t(frame.planes[0].stride) + size_t(x)];
}

} // namespace

class DecodedPictureTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        if (!mediatest::libavReady(&why))
            QSKIP(qPrintable(QStringLiteral("FFmpeg not available: ") + why));
    }

    // Whatever size a frame really has, the raw frame has the announced one (with bars to the
    // output's aspect) and is made by reading only the frame's own rows; 4:2:0 frames of the
    // announced size are shared as they are.
    void framesBecomeRawFrames_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QSize>("frameSize");
        QTest::addColumn<QSize>("announced");
        QTest::addColumn<int>("rawFormat");
        QTest::addColumn<QSize>("rawSize");
        QTest::addColumn<bool>("shared");
        const QSize hd(128, 72);
        QTest::addRow("yuv420p as announced") << int(AV_PIX_FMT_YUV420P) << hd << hd << int(RawPixelFormat::I420) << hd << true;
        QTest::addRow("nv12 as announced") << int(AV_PIX_FMT_NV12) << hd << hd << int(RawPixelFormat::Nv12) << hd << true;
        QTest::addRow("smaller than announced") << int(AV_PIX_FMT_YUV420P) << QSize(64, 36) << hd << int(RawPixelFormat::I420) << hd << false;
        QTest::addRow("larger than announced") << int(AV_PIX_FMT_NV12) << QSize(256, 144) << hd << int(RawPixelFormat::I420) << hd << false;
        QTest::addRow("taller than announced") << int(AV_PIX_FMT_YUV420P) << QSize(128, 300) << hd << int(RawPixelFormat::I420) << hd << false;
        QTest::addRow("yuv444p") << int(AV_PIX_FMT_YUV444P) << hd << hd << int(RawPixelFormat::I420) << hd << false;
        QTest::addRow("10-bit 4:2:0") << int(AV_PIX_FMT_YUV420P10LE) << hd << hd << int(RawPixelFormat::I420) << hd << false;
        QTest::addRow("rgba keeps alpha") << int(AV_PIX_FMT_RGBA) << hd << hd << int(RawPixelFormat::Bgra8888) << hd << false;
        // 72 rows at 16:9 need 72 * 16 / 9 = 128 columns, so 32 columns of bars are added to the
        // 96 of the picture.
        QTest::addRow("4:3 gets bars") << int(AV_PIX_FMT_YUV420P) << QSize(96, 72) << QSize(96, 72) << int(RawPixelFormat::I420) << hd << false;
    }
    void framesBecomeRawFrames()
    {
        QFETCH(int, format);
        QFETCH(QSize, frameSize);
        QFETCH(QSize, announced);
        QFETCH(int, rawFormat);
        QFETCH(QSize, rawSize);
        QFETCH(bool, shared);
        DecodedPictureConverter converter;
        converter.setTarget(announced, QSize(1920, 1080));
        FramePtr frame = makeFrame(AVPixelFormat(format), frameSize);
        QVERIFY(frame);
        const RawFrame raw = converter.convert(frame.get(), 1234);
        QVERIFY(raw.isValid());
        QCOMPARE(int(raw.format), rawFormat);
        QCOMPARE(raw.size, rawSize);
        QCOMPARE(raw.timestampNs, qint64(1234));
        // Equal plane pointers mean that the pixels were not copied; a scaled or converted frame
        // must have a plane of its own.
        QCOMPARE(raw.planes[0].data == frame->data[0], shared);
        if (raw.isYuv()) {
            QVERIFY(std::abs(lumaAt(raw, rawSize.width() / 2, rawSize.height() / 2) - 200) <= 2);
            // True only for the 4:3 row, where 128 > 96. Luma 16 is black in limited-range video.
            if (rawSize.width() > announced.width())
                QCOMPARE(lumaAt(raw, 1, rawSize.height() / 2), 16); // a black bar
        }
        // The frame's buffers stay with the raw frame after the decoder lets go of them.
        frame.reset();
        QVERIFY(raw.isValid());
        if (raw.isYuv())
            QVERIFY(lumaAt(raw, rawSize.width() / 2, rawSize.height() / 2) > 0);
    }

    // The frame gets a format and a size but no buffers, so there are no planes to read and the
    // converter has to answer with an invalid frame.
    void hardwareFramesAreRefused()
    {
        DecodedPictureConverter converter;
        converter.setTarget(QSize(64, 36), QSize(64, 36));
        FramePtr frame(libavApi()->av_frame_alloc());
        frame->format = AV_PIX_FMT_VAAPI;
        frame->width = 64;
        frame->height = 36;
        QVERIFY(!converter.convert(frame.get(), 0).isValid());
    }
};

VASK_TEST_CLASS(DecodedPictureTest)
#include "tst_decodedpicture.moc"
