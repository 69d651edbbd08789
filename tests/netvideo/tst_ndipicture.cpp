#include "common/testmain.h"

#include "netvideo/ndipicture.h"

#include <QTest>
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
