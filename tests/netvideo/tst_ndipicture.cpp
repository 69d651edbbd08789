#include "common/testmain.h"

#include "netvideo/ndipicture.h"

#include <QTest>
#include <algorithm>
#include <vector>

using namespace kelm;


namespace {

// The bytes a frame of the layout holds at the given stride, as a sender would lay it out.
qsizetype frameBytes(quint32 code, int width, int height, int stride)
{
    if (code == ndi::fourcc('U', 'Y', 'V', 'A'))
        return qsizetype(stride) * height + qsizetype(width) * height;
    if (code == ndi::fourcc('I', '4', '2', '0') || code == ndi::fourcc('Y', 'V', '1', '2'))
        return qsizetype(stride) * height + 2 * qsizetype(stride / 2) * ((height + 1) / 2);
    if (code == ndi::fourcc('N', 'V', '1', '2'))
        return qsizetype(stride) * height + qsizetype(stride) * ((height + 1) / 2);
    return qsizetype(stride) * height;
}

// A pixel as a picture of one or two pixels' width converts it (the narrow path, whose values the
// media tests check), in a picture of the given height so that the same coefficients apply.
quint32 narrowPixel(const quint8 *group, int width, int pixel, int height)
{
    std::vector<quint8> bytes(size_t(2 * width) * height, 0x80);
    std::copy(group, group + 2 * width, bytes.begin());
    ndi::VideoFrame frame;
    frame.width = width;
    frame.height = height;
    frame.fourcc = ndi::fourcc('U', 'Y', 'V', 'Y');
    frame.data = bytes.data();
    return reinterpret_cast<const quint32 *>(ndi::convertVideoFrame(frame).constScanLine(0))[pixel];
}

} // namespace

class NdiPictureTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A stride shorter than one row of the layout gives no picture rather than rows read into
    // each other and past the planes; the shortest stride allowed, with an odd width, reads only
    // the frame's own bytes (the buffers are exactly that long, so a read past them is caught).
    void stridesAndOddWidths_data()
    {
        QTest::addColumn<quint32>("code");
        QTest::addColumn<int>("rowBytes"); // the least stride for a width of 5
        QTest::addRow("UYVY") << ndi::fourcc('U', 'Y', 'V', 'Y') << 10;
        QTest::addRow("UYVA") << ndi::fourcc('U', 'Y', 'V', 'A') << 10;
        QTest::addRow("BGRA") << ndi::fourcc('B', 'G', 'R', 'A') << 20;
        QTest::addRow("BGRX") << ndi::fourcc('B', 'G', 'R', 'X') << 20;
        QTest::addRow("RGBA") << ndi::fourcc('R', 'G', 'B', 'A') << 20;
        QTest::addRow("RGBX") << ndi::fourcc('R', 'G', 'B', 'X') << 20;
        QTest::addRow("I420") << ndi::fourcc('I', '4', '2', '0') << 5;
        QTest::addRow("YV12") << ndi::fourcc('Y', 'V', '1', '2') << 5;
        QTest::addRow("NV12") << ndi::fourcc('N', 'V', '1', '2') << 5;
    }
    void stridesAndOddWidths()
    {
        QFETCH(quint32, code);
        QFETCH(int, rowBytes);
        const int width = 5;
        const int height = 3;
        for (int stride : {0, rowBytes, rowBytes + 3}) {
            const int used = stride > 0 ? stride : rowBytes;
            std::vector<quint8> bytes(size_t(frameBytes(code, width, height, used)), 0x80);
            ndi::VideoFrame frame;
            frame.width = width;
            frame.height = height;
            frame.fourcc = code;
            frame.lineStride = stride;
            frame.data = bytes.data();
            const QImage picture = ndi::convertVideoFrame(frame);
            QVERIFY2(picture.size() == QSize(width, height), qPrintable(QString::number(stride)));
        }
        std::vector<quint8> bytes(size_t(frameBytes(code, width, height, rowBytes)), 0x80);
        ndi::VideoFrame frame;
        frame.width = width;
        frame.height = height;
        frame.fourcc = code;
        frame.lineStride = rowBytes - 1;
        frame.data = bytes.data();
        QVERIFY(ndi::convertVideoFrame(frame).isNull());
    }

    // Noise through the wide path of a row (groups of eight pixels) converts exactly as the same
    // pixels do one pair at a time, extremes and clamping included; a row of 37 pixels also has
    // pairs and an odd last pixel after its groups.
    void uyvyWideEqualsNarrow_data()
    {
        QTest::addColumn<int>("height");
        QTest::addRow("BT.601") << 3;
        QTest::addRow("BT.709") << 720;
    }
    void uyvyWideEqualsNarrow()
    {
        QFETCH(int, height);
        const int width = 37;
        const int stride = 2 * width + 6;
        std::vector<quint8> bytes(size_t(stride) * height);
        quint32 seed = 12345;
        for (quint8 &byte : bytes) {
            seed = seed * 1664525u + 1013904223u;
            byte = quint8(seed >> 24);
        }
        bytes[0] = 255, bytes[1] = 255, bytes[2] = 0, bytes[3] = 0; // past both ends of the range
        ndi::VideoFrame frame;
        frame.width = width;
        frame.height = height;
        frame.fourcc = ndi::fourcc('U', 'Y', 'V', 'Y');
        frame.lineStride = stride;
        frame.data = bytes.data();
        const QImage picture = ndi::convertVideoFrame(frame);
        QCOMPARE(picture.size(), QSize(width, height));
        for (int i : {0, 1, height - 1}) {
            const quint8 *row = bytes.data() + size_t(i) * stride;
            const auto *out = reinterpret_cast<const quint32 *>(picture.constScanLine(i));
            for (int j = 0; j < width; ++j) {
                const bool last = j == width - 1;
                const quint32 expected = narrowPixel(row + 4 * (j / 2), last ? 1 : 2, last ? 0 : j % 2, height);
                if (out[j] != expected)
                    QFAIL(qPrintable(QStringLiteral("row %1 pixel %2: %3 instead of %4")
                                         .arg(i)
                                         .arg(j)
                                         .arg(out[j], 8, 16, QLatin1Char('0'))
                                         .arg(expected, 8, 16, QLatin1Char('0'))));
            }
        }
    }

    // One pixel wide planar pictures have no room for chroma at the shortest stride.
    void onePixelPlanar()
    {
        const std::vector<quint8> bytes(4, 0x80);
        for (quint32 code : {ndi::fourcc('I', '4', '2', '0'), ndi::fourcc('N', 'V', '1', '2')}) {
            ndi::VideoFrame frame;
            frame.width = 1;
            frame.height = 1;
            frame.fourcc = code;
            frame.data = bytes.data();
            QVERIFY(ndi::convertVideoFrame(frame).isNull());
            frame.lineStride = 2;
            QCOMPARE(ndi::convertVideoFrame(frame).size(), QSize(1, 1));
        }
    }
};

VASK_TEST_CLASS(NdiPictureTest)
#include "tst_ndipicture.moc"
