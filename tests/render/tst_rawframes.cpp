/*
 * Checks the path of a raw video frame from its bytes to a drawn picture. The first group of tests
 * calls video::pictureFromRawFrame directly and looks at colours, chroma placement, equality of
 * wide and narrow conversion, buffer sharing and refusal of bad frames. The later group hands
 * frames to the cache of a Production through setFrame, calls update to make them current, and
 * reads the result back with image. An input's type is set and passed on with syncInputs before
 * its first frame, because a change of kind drops what the input held. The last test paints such
 * inputs through CpuCompositor and samples the target.
 */
#include "common/testmain.h"
#include "rawframefixture.h"
#include "renderfixture.h"

#include "core/rawframe.h"
#include "render/cpucompositor.h"
#include "render/video/rawpicture.h"

#include <QTest>
#include <algorithm>
#include <QThread>
#include <cstring>

using namespace kelm;
using namespace rendertest;

using namespace rawtest;

// Qt Test runs the private slots in order of declaration and calls a slot once for each row of the
// slot with the same name plus _data. The Q_OBJECT macro in a .cpp file needs the moc output
// included after the class, which is why the file ends with that include.
class RawFramesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Known colours in each matrix and range, through every YUV layout.
    void yuvGoldenPixels_data()
    {
        // Column names and types must match the QFETCH calls in the test slot, and each row must
        // stream its values in the order of the columns. A mismatch shows up when the test runs,
        // not when it is compiled.
        QTest::addColumn<int>("matrix");
        QTest::addColumn<bool>("fullRange");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("u");
        QTest::addColumn<int>("v");
        QTest::addColumn<QColor>("expected");
        const int bt601 = int(YuvMatrix::Bt601), bt709 = int(YuvMatrix::Bt709);
        // Studio range puts black at 16 and white at 235, with chroma neutral at 128. So grey is
        // (126 - 16) * 255 / 219 = 128.08, which rounds to 128, and a luma of 4 gives about -14,
        // which has to be clamped to 0 instead of wrapping to a bright value.
        QTest::addRow("709 studio white") << bt709 << false << 235 << 128 << 128 << QColor(255, 255, 255);
        QTest::addRow("709 studio black") << bt709 << false << 16 << 128 << 128 << QColor(0, 0, 0);
        QTest::addRow("709 studio grey") << bt709 << false << 126 << 128 << 128 << QColor(128, 128, 128);
        QTest::addRow("709 studio below black clamps") << bt709 << false << 4 << 128 << 128 << QColor(0, 0, 0);
        QTest::addRow("709 studio red") << bt709 << false << kRed709.y << kRed709.u << kRed709.v << QColor(255, 0, 0);
        QTest::addRow("709 studio blue") << bt709 << false << kBlue709.y << kBlue709.u << kBlue709.v << QColor(0, 0, 255);
        QTest::addRow("709 studio green") << bt709 << false << kGreen709.y << kGreen709.u << kGreen709.v
                                          << QColor(0, 255, 0);
        QTest::addRow("601 studio red") << bt601 << false << 81 << 90 << 240 << QColor(255, 0, 0);
        QTest::addRow("601 studio white") << bt601 << false << 235 << 128 << 128 << QColor(255, 255, 255);
        // In full range luma spans 0 to 255 without an offset. Blue has luma 0.0722 * 255 = 18.4,
        // so 18, and its U of 255.5 is cut to 255. Converted back, that gives a blue of about 254,
        // so the comparison needs some tolerance.
        QTest::addRow("709 full blue") << bt709 << true << 18 << 255 << 116 << QColor(0, 0, 255);
        QTest::addRow("601 full green") << bt601 << true << 150 << 44 << 21 << QColor(0, 255, 0);
        QTest::addRow("601 full black") << bt601 << true << 0 << 128 << 128 << QColor(0, 0, 0);
    }
    void yuvGoldenPixels()
    {
        QFETCH(int, matrix);
        QFETCH(bool, fullRange);
        QFETCH(int, y);
        QFETCH(int, u);
        QFETCH(int, v);
        QFETCH(QColor, expected);
        // Rows of 38 go sixteen pixels at a time where the processor can, then one by one.
        for (const QSize size : {QSize(6, 4), QSize(38, 4)})
        for (RawPixelFormat format : kYuvFormats) {
            // The lambda ignores its coordinates, so the frame is one flat colour. A wrong pixel
            // then points at the matrix, the range or the change from sixteen-pixel steps to
            // single ones (38 is 2 * 16 + 6), not at chroma placement.
            RawFrame frame = yuvFrame(format, size, [&](int, int) { return Yuv{y, u, v}; });
            frame.matrix = YuvMatrix(matrix);
            frame.fullRange = fullRange;
            const QImage picture = video::pictureFromRawFrame(frame);
            QCOMPARE(picture.size(), size);
            QCOMPARE(picture.format(), QImage::Format_RGB32);
            for (int py = 0; py < size.height(); ++py) {
                for (int px = 0; px < size.width(); ++px) {
                    QVERIFY2(pixelNear(picture, px, py, expected, 2),
                             qPrintable(formatName(format) + QLatin1Char(' ') + describePixel(picture, px, py)));
                    QCOMPARE(qAlpha(picture.pixel(px, py)), 255);
                }
            }
        }
    }

    // Each chroma sample colours exactly its own pixels; odd sizes and padded rows read only
    // the samples that belong to the picture.
    void chromaSamplesColourTheirOwnPixels_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("pad");
        // The odd sizes leave a last chroma column that serves a single pixel: at width 7, x = 6
        // uses cell 3 alone. Padding makes the stride longer than the row, so code that steps by
        // width instead of stride drifts into wrong samples from the second row on. Width 37 adds
        // five leftover pixels after two steps of sixteen.
        for (RawPixelFormat format : kYuvFormats) {
            QTest::addRow("%s even", qPrintable(formatName(format))) << int(format) << QSize(8, 6) << 0;
            QTest::addRow("%s odd, padded rows", qPrintable(formatName(format))) << int(format) << QSize(7, 5) << 13;
            QTest::addRow("%s wide, odd, padded rows", qPrintable(formatName(format))) << int(format) << QSize(37, 5) << 5;
        }
    }
    void chromaSamplesColourTheirOwnPixels()
    {
        QFETCH(int, format);
        QFETCH(QSize, size);
        QFETCH(int, pad);
        const QList<Yuv> cells = {kRed709, kBlue709, kGreen709, kWhite};
        const QList<QColor> colours = {QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 255, 0), QColor(255, 255, 255)};
        // Cells that touch sideways or up and down get different colours, so chroma shifted by one
        // sample or one row is noticed. Cell (1, 0) is blue, (0, 1) is blue too, and (1, 1) is
        // green.
        const auto index = [](int bx, int by) { return (bx + by) % 4; };
        const RawFrame frame = yuvFrame(RawPixelFormat(format), size, [&](int bx, int by) { return cells[index(bx, by)]; }, pad);
        QVERIFY(frame.isValid());
        const QImage picture = video::pictureFromRawFrame(frame);
        QCOMPARE(picture.size(), size);
        // Yuyv and Uyvy halve chroma only across, so each row has its own samples, while the other
        // layouts share them between two rows. Pixel (5, 3) therefore belongs to cell (2, 3),
        // index 1, blue, in a packed frame, and to cell (2, 1), index 3, white, in the others.
        const bool packed422 = RawPixelFormat(format) == RawPixelFormat::Yuyv || RawPixelFormat(format) == RawPixelFormat::Uyvy;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const QColor &want = colours[index(x / 2, packed422 ? y : y / 2)];
                QVERIFY2(pixelNear(picture, x, y, want, 2), qPrintable(describePixel(picture, x, y)));
            }
        }
    }

    // Wide rows go through wider lanes (row pairs sharing their chroma, and a large picture
    // written past the caches) than narrow ones: every pixel of a busy frame matches the same
    // pixels converted sixteen columns at a time.
    void wideRowsMatchNarrowSlices_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("matrix");
        QTest::addColumn<bool>("fullRange");
        QTest::addColumn<QSize>("size");
        // Both widths are multiples of 16 (6 and 40 slices), which the test slot relies on: its
        // last slice would otherwise reach beyond the end of the row.
        const QSize small(96, 7), large(640, 433); // odd heights: the last row has no partner
        QTest::addRow("NV12 709 studio") << int(RawPixelFormat::Nv12) << int(YuvMatrix::Bt709) << false << small;
        QTest::addRow("I420 709 studio") << int(RawPixelFormat::I420) << int(YuvMatrix::Bt709) << false << small;
        QTest::addRow("NV12 601 full") << int(RawPixelFormat::Nv12) << int(YuvMatrix::Bt601) << true << small;
        QTest::addRow("I420 601 full") << int(RawPixelFormat::I420) << int(YuvMatrix::Bt601) << true << small;
        QTest::addRow("NV12 709 studio, large") << int(RawPixelFormat::Nv12) << int(YuvMatrix::Bt709) << false << large;
        QTest::addRow("I420 601 full, large") << int(RawPixelFormat::I420) << int(YuvMatrix::Bt601) << true << large;
        QTest::addRow("YUYV 709 studio") << int(RawPixelFormat::Yuyv) << int(YuvMatrix::Bt709) << false << small;
        QTest::addRow("UYVY 601 full") << int(RawPixelFormat::Uyvy) << int(YuvMatrix::Bt601) << true << small;
        QTest::addRow("YUYV 601 full, large") << int(RawPixelFormat::Yuyv) << int(YuvMatrix::Bt601) << true << large;
        QTest::addRow("UYVY 709 studio, large") << int(RawPixelFormat::Uyvy) << int(YuvMatrix::Bt709) << false << large;
    }
    void wideRowsMatchNarrowSlices()
    {
        QFETCH(int, format);
        QFETCH(int, matrix);
        QFETCH(bool, fullRange);
        QFETCH(QSize, size);
        RawFrame frame = RawFrame::allocate(RawPixelFormat(format), size);
        // A fixed seed gives the same noise on each run, so a failure can be repeated. The
        // unsigned arithmetic wraps modulo 2^32 by design, and the top byte is taken because the
        // low bits of such a generator repeat after short periods.
        quint32 seed = 12345;
        for (int p = 0; p < frame.planeCount(); ++p) {
            uchar *bytes = frame.mutablePlane(p);
            // The fill covers the full stride, any padding included. The noise also holds luma
            // below 16 and above 235, so the studio rows exercise clamping as well.
            for (qsizetype i = 0; i < qsizetype(frame.planes[p].stride) * frame.planeRows(p); ++i) {
                seed = seed * 1664525u + 1013904223u;
                bytes[i] = uchar(seed >> 24);
            }
        }
        frame.matrix = YuvMatrix(matrix);
        frame.fullRange = fullRange;
        const QImage whole = video::pictureFromRawFrame(frame);
        QCOMPARE(whole.size(), size);
        const bool nv12 = RawPixelFormat(format) == RawPixelFormat::Nv12;
        const bool packed = frame.planeCount() == 1;
        // Each slice is a view 16 pixels wide into the same planes: the pointers move and the
        // strides stay those of the full frame, so stepping down a row still lands in the right
        // column.
        for (int left = 0; left < size.width(); left += 16) {
            RawFrame slice = frame;
            slice.size = QSize(16, size.height());
            // At left = 32 a packed frame moves 64 bytes, two per pixel. Otherwise luma moves 32
            // bytes, the interleaved NV12 chroma also 32 (16 pairs of two bytes), and each I420
            // chroma plane 16. Since left is a multiple of 16, a slice never starts in the middle
            // of a chroma pair.
            slice.planes[0].data += packed ? 2 * left : left;
            if (!packed) {
                slice.planes[1].data += nv12 ? left : left / 2;
                if (!nv12)
                    slice.planes[2].data += left / 2;
            }
            const QImage part = video::pictureFromRawFrame(slice);
            QCOMPARE(part.size(), slice.size);
            for (int y = 0; y < size.height(); ++y) {
                const auto *narrow = reinterpret_cast<const quint32 *>(part.constScanLine(y));
                const auto *wide = reinterpret_cast<const quint32 *>(whole.constScanLine(y)) + left;
                // The 32-bit pixels are compared whole and without tolerance, so both ways of
                // converting must round alike. x is the first differing column in the slice, or 16
                // when the row matches.
                const int x = int(std::mismatch(narrow, narrow + 16, wide).first - narrow);
                // The x < 16 checks keep the message from reading a seventeenth pixel when the row
                // matches. In the last slice that pixel would lie past the end of the row in both
                // pictures.
                QVERIFY2(x == 16, qPrintable(QStringLiteral("%1, %2: %3 against %4")
                                                 .arg(left + x)
                                                 .arg(y)
                                                 .arg(x < 16 ? wide[x] : 0, 8, 16)
                                                 .arg(x < 16 ? narrow[x] : 0, 8, 16)));
            }
        }
    }

    // Packed frames are drawn from the source's own buffer, which lives as long as the picture.
    void packedFramesShareTheSourceBuffer_data()
    {
        QTest::addColumn<int>("imageFormat");
        QTest::addColumn<int>("rawFormat");
        QTest::addRow("BGRA") << int(QImage::Format_ARGB32) << int(RawPixelFormat::Bgra8888);
        QTest::addRow("BGRA premultiplied") << int(QImage::Format_ARGB32_Premultiplied)
                                            << int(RawPixelFormat::Bgra8888Premultiplied);
        QTest::addRow("RGBA") << int(QImage::Format_RGBA8888) << int(RawPixelFormat::Rgba8888);
        QTest::addRow("RGBX") << int(QImage::Format_RGBX8888) << int(RawPixelFormat::Rgbx8888);
        QTest::addRow("other formats are converted") << int(QImage::Format_RGB888)
                                                     << int(RawPixelFormat::Bgra8888Premultiplied);
    }
    void packedFramesShareTheSourceBuffer()
    {
        QFETCH(int, imageFormat);
        QFETCH(int, rawFormat);
        QImage source(5, 3, QImage::Format(imageFormat));
        source.fill(QColor(10, 200, 30));
        QImage picture;
        {
            // The frame lives only in this block, so the picture has to keep the pixels alive by
            // itself once the block ends.
            const RawFrame frame = RawFrame::fromImage(source);
            QCOMPARE(int(frame.format), rawFormat);
            QVERIFY(frame.isValid());
            picture = video::pictureFromRawFrame(frame);
            // RGB888 is left out because fromImage converts it, so its pixels sit in a new buffer.
            // constBits is used because bits() would detach a shared image and change the address
            // being compared.
            if (imageFormat != QImage::Format_RGB888)
                QCOMPARE(picture.constBits(), source.constBits());
        }
        source = QImage(); // only the picture holds the buffer now
        // This reads the last pixel of the 5 by 3 picture after the frame and the source are gone.
        // The tolerance is 0 because no colour matrix is involved.
        QVERIFY(pixelNear(picture, 4, 2, QColor(10, 200, 30), 0));
    }

    // Each row names one fault, and its number selects the case in the test slot that spoils a
    // single field of an otherwise valid 4 by 4 I420 frame.
    void invalidFramesAreRefused_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addRow("no format") << 0;
        QTest::addRow("empty size") << 1;
        QTest::addRow("stride shorter than a row") << 2;
        QTest::addRow("missing chroma plane") << 3;
        QTest::addRow("absurd size") << 4;
    }
    void invalidFramesAreRefused()
    {
        QFETCH(int, fault);
        RawFrame frame = RawFrame::allocate(RawPixelFormat::I420, QSize(4, 4));
        QVERIFY(frame.isValid());
        // A chroma row of a picture 4 pixels wide takes 2 bytes, so a stride of 1 is too short.
        // Plane 2 is the second chroma plane, which I420 cannot do without. The default case
        // enlarges the size while the planes keep their 4 by 4 allocation.
        switch (fault) {
        case 0: frame.format = RawPixelFormat::Invalid; break;
        case 1: frame.size = QSize(0, 4); break;
        case 2: frame.planes[1].stride = 1; break;
        case 3: frame.planes[2].data = nullptr; break;
        default: frame.size = QSize(100000, 4); break;
        }
        QVERIFY(!frame.isValid());
        QVERIFY(video::pictureFromRawFrame(frame).isNull());
        Production p({QColor(1, 2, 3)}, QSize(8, 8));
        // The serial is taken before the refused setFrame and compared after update, so a bad
        // frame must neither replace the current content nor make it look changed.
        const quint64 before = p.cache->serial(p.key(1));
        QVERIFY(!p.cache->setFrame(p.key(1), frame));
        p.cache->update();
        QCOMPARE(p.cache->serial(p.key(1)), before);
    }

    // A YUV frame is converted on the thread that hands it in, once: the cache holds no raw
    // buffer afterwards, and the GUI thread only takes the finished picture over.
    void yuvFrameIsConvertedOnTheDeliveringThread()
    {
        Production p({QColor(1, 2, 3)}, QSize(8, 6));
        p.input(1).type = InputKind::Video;
        p.cache->syncInputs();
        // A weak pointer watches the frame's storage without keeping it alive, so it expires only
        // if neither the cache nor anything else kept a reference.
        std::weak_ptr<const void> buffer;
        bool taken = false;
        QThread *deliverer = QThread::create([&] {
            RawFrame frame = yuvFrame(RawPixelFormat::Nv12, QSize(8, 6), [](int, int) { return kRed709; });
            buffer = frame.storage;
            taken = p.cache->setFrame(p.key(1), frame);
        });
        deliverer->start();
        // The thread writes to locals captured by reference, so it must have finished before taken
        // and buffer are read. A successful wait also makes its writes visible here.
        QVERIFY(deliverer->wait(30000));
        delete deliverer;
        QVERIFY(taken);
        QVERIFY(buffer.expired()); // the source's buffer went back as setFrame returned
        // The serial is read after setFrame has returned, so the rise checked below has to come
        // from update.
        const quint64 before = p.cache->serial(p.key(1));
        p.cache->update();
        QVERIFY(p.cache->serial(p.key(1)) > before);
        QVERIFY(p.cache->solidSize(p.key(1)).isEmpty());
        // The rectangle is in fractions, not pixels: the 8 by 6 frame fills it from 0 to 1 both
        // ways.
        QCOMPARE(p.cache->contentRect(p.key(1)), QRectF(0, 0, 1, 1));
        const QImage &first = p.cache->image(p.key(1));
        QCOMPARE(first.format(), QImage::Format_RGB32);
        QVERIFY(pixelNear(first, 7, 5, QColor(255, 0, 0), 2));
        // Asking for the image again gives the same buffer, so reading it neither converts nor
        // copies.
        QCOMPARE(p.cache->image(p.key(1)).constBits(), first.constBits());
        // 8 * 6 pixels of 4 bytes make 192, the size of one finished picture with nothing counted
        // for the raw frame.
        QCOMPARE(p.cache->pictureBytes(), qint64(8 * 6 * 4));
    }

    // A frame larger than the output is shrunk as it is converted, keeping its shape.
    void largeYuvFrameIsFittedIntoTheOutput()
    {
        Production p({QColor(1, 2, 3)}, QSize(8, 6));
        p.input(1).type = InputKind::Video;
        p.cache->syncInputs();
        QVERIFY(p.cache->setFrame(p.key(1), yuvFrame(RawPixelFormat::I420, QSize(32, 12), [](int, int) { return kBlue709; })));
        p.cache->update();
        const QImage &picture = p.cache->image(p.key(1));
        // The smaller of 8 / 32 and 6 / 12 decides the scale, so 32 by 12 shrinks by a quarter to
        // 8 by 3 and the height is not stretched to 6.
        QCOMPARE(picture.size(), QSize(8, 3));
        QCOMPARE(picture.format(), QImage::Format_RGB32);
        QVERIFY2(pixelNear(picture, 4, 1, QColor(0, 0, 255), 3), qPrintable(describePixel(picture, 4, 1)));
    }

    // Pictures of earlier frames are written over only when nobody else holds them.
    void convertedPictureIsReusedOnlyWhenFree()
    {
        Production p({QColor(1, 2, 3)}, QSize(8, 6));
        p.input(1).type = InputKind::Video;
        p.cache->syncInputs();
        const auto hand = [&p](const Yuv &colour) {
            p.cache->setFrame(p.key(1), yuvFrame(RawPixelFormat::Nv12, QSize(8, 6), [&](int, int) { return colour; }));
        };
        // The picture is returned by value, so a caller who stores it shares the cache's buffer
        // and counts as a holder. Returning a reference would defeat the test.
        const auto show = [&](const Yuv &colour) {
            hand(colour);
            p.cache->update();
            return p.cache->image(p.key(1));
        };
        // The returned image dies at the end of this statement, leaving the cache as red's holder.
        // The pointer is kept as an address to compare and must not be read through.
        const uchar *first = show(kRed709).constBits();
        const QImage blue = show(kBlue709); // red is still shown while blue is converted
        QVERIFY(blue.constBits() != first);
        const QImage green = show(kGreen709); // red was let go: green is written into it
        QCOMPARE(green.constBits(), first);
        const QImage white = show(kWhite); // `blue` and `green` are still held
        QVERIFY(white.constBits() != blue.constBits() && white.constBits() != green.constBits());
        // The held pictures are checked after white was converted, which shows that later frames
        // did not write into them.
        QVERIFY(pixelNear(blue, 3, 3, QColor(0, 0, 255), 2));
        QVERIFY(pixelNear(green, 3, 3, QColor(0, 255, 0), 2));
        QVERIFY(pixelNear(white, 3, 3, QColor(255, 255, 255), 2));
    }

    // Frames and pictures handed in before one update: the last one wins.
    void lastHandedPictureWins()
    {
        Production p({QColor(1, 2, 3)}, QSize(4, 4));
        p.input(1).type = InputKind::Video;
        p.cache->syncInputs();
        QImage green(4, 4, QImage::Format_ARGB32_Premultiplied);
        green.fill(QColor(0, 255, 0));
        p.cache->setFrame(p.key(1), yuvFrame(RawPixelFormat::I420, QSize(4, 4), [](int, int) { return kBlue709; }));
        p.cache->setImage(p.key(1), green);
        p.cache->update();
        QVERIFY(pixelNear(p.cache->image(p.key(1)), 1, 1, QColor(0, 255, 0), 0));
        // The same two calls in reverse order: now the YUV frame comes last and must replace the
        // image.
        p.cache->setImage(p.key(1), green);
        p.cache->setFrame(p.key(1), yuvFrame(RawPixelFormat::I420, QSize(4, 4), [](int, int) { return kBlue709; }));
        p.cache->update();
        QVERIFY(pixelNear(p.cache->image(p.key(1)), 1, 1, QColor(0, 0, 255), 2));
        // An input that changes kind drops the frame it held.
        p.cache->setFrame(p.key(1), yuvFrame(RawPixelFormat::I420, QSize(4, 4), [](int, int) { return kRed709; }));
        p.cache->update();
        p.input(1).type = InputKind::Colour;
        p.cache->syncInputs();
        // No update is called after syncInputs, so the change of kind alone must bring back the
        // input's own colour in place of the red frame.
        QVERIFY(pixelNear(p.cache->image(p.key(1)), 1, 1, QColor(1, 2, 3), 0));
    }

    // The CPU compositor draws NV12 and I420 inputs with their colours in place, full screen
    // and scaled into a corner.
    void cpuCompositorDrawsYuvInputs_data()
    {
        QTest::addColumn<int>("format");
        QTest::addRow("NV12") << int(RawPixelFormat::Nv12);
        QTest::addRow("I420") << int(RawPixelFormat::I420);
    }
    void cpuCompositorDrawsYuvInputs()
    {
        QFETCH(int, format);
        const QSize out(64, 36);
        Production p({QColor(0, 0, 0)}, out);
        const QUuid key = addSplitYuvInput(p, RawPixelFormat(format), out);
        QVERIFY(!key.isNull());

        // The compositor gets a bare pointer while p owns the cache. It is declared after p and so
        // destroyed before it.
        CpuCompositor compositor(p.cache.get(), out);
        Scene scene;
        scene.input = key;
        QImage target(out, QImage::Format_ARGB32_Premultiplied);
        compositor.paintScene(scene, target);
        // The three sample points lie well inside the red left, blue right and white bottom areas,
        // away from edges where neighbouring colours could mix.
        QVERIFY2(pixelNear(target, 10, 10, QColor(255, 0, 0), 2), qPrintable(describePixel(target, 10, 10)));
        QVERIFY2(pixelNear(target, 50, 10, QColor(0, 0, 255), 2), qPrintable(describePixel(target, 50, 10)));
        QVERIFY2(pixelNear(target, 30, 33, QColor(255, 255, 255), 2), qPrintable(describePixel(target, 30, 33)));

        // Scaled into the right half through the picture pipeline.
        SceneInput small;
        small.position.zoomX = 0.5;
        small.position.zoomY = 0.5;
        small.position.panX = 0.5;
        // The placement is stored under the input's key. The first paint had no entry for it, and
        // the input filled the output.
        scene.inputs.insert(key, small);
        compositor.paintScene(scene, target);
        // At half size the picture spans x from 32 to 63, so x = 38 shows source column 12, red,
        // and x = 60 shows column 56, blue.
        QVERIFY2(pixelNear(target, 38, 12, QColor(255, 0, 0), 3), qPrintable(describePixel(target, 38, 12)));
        QVERIFY2(pixelNear(target, 60, 12, QColor(0, 0, 255), 3), qPrintable(describePixel(target, 60, 12)));
        // The target still holds the full-screen picture from the first paint, so exact black here
        // means the uncovered left half was painted over.
        QVERIFY2(pixelNear(target, 10, 18, QColor(0, 0, 0), 0), qPrintable(describePixel(target, 10, 18)));
    }
};

VASK_TEST_CLASS(RawFramesTest)
#include "tst_rawframes.moc"
