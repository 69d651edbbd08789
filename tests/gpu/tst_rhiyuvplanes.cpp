#include "common/testmain.h"
#include "gpufixture.h"
#include "render/rawframefixture.h"
#include "render/renderfixture.h"
#include "render/video/rawpicture.h"

#include <QRandomGenerator>

using namespace kelm;
using namespace gputest;
using namespace rendertest;

namespace {

// A 4:2:0 frame of noise (every luma and chroma code, out-of-range ones too) with rows padded
// by pad bytes of 0xEE, so that a pixel read from the wrong place, a neighbour's chroma or the
// padding shows.
RawFrame noiseFrame(RawPixelFormat format, QSize size, YuvMatrix matrix, bool fullRange, int pad, quint32 seed)
{
    RawFrame frame;
    frame.format = format;
    frame.size = size;
    frame.matrix = matrix;
    frame.fullRange = fullRange;
    auto bytes = std::make_shared<QByteArray>();
    QList<qsizetype> offsets;
    for (int p = 0; p < frame.planeCount(); ++p) {
        frame.planes[p].stride = frame.planeRowBytes(p) + pad;
        offsets << bytes->size();
        bytes->append(QByteArray(qsizetype(frame.planes[p].stride) * frame.planeRows(p), char(0xEE)));
    }
    QRandomGenerator random(seed);
    uchar *base = reinterpret_cast<uchar *>(bytes->data());
    for (int p = 0; p < frame.planeCount(); ++p) {
        frame.planes[p].data = base + offsets[p];
        for (int row = 0; row < frame.planeRows(p); ++row) {
            uchar *line = base + offsets[p] + qsizetype(row) * frame.planes[p].stride;
            for (int i = 0; i < frame.planeRowBytes(p); ++i)
                line[i] = uchar(random.bounded(256));
        }
    }
    frame.storage = std::move(bytes);
    return frame;
}

// Frames by key with the CPU's picture of each; counts the reads of the pictures, which the GPU
// compositor must not need for a frame it draws from the planes.
class PlaneSource : public FrameSource
{
public:
    QUuid add(const RawFrame &frame)
    {
        const QUuid key = QUuid::createUuid();
        m_order << key;
        put(key, frame);
        return key;
    }
    void put(const QUuid &key, const RawFrame &frame)
    {
        m_frames[key] = frame;
        m_pictures[key] = video::pictureFromRawFrame(frame);
        m_serials[key] = ++m_last;
    }
    void putPicture(const QUuid &key, const QImage &picture)
    {
        m_frames.remove(key);
        m_pictures[key] = picture;
        m_serials[key] = ++m_last;
    }
    int pictureReads(const QUuid &key) const { return m_reads.value(key); }

    const QImage &image(const QUuid &input) const override
    {
        ++m_reads[input];
        const auto it = m_pictures.constFind(input);
        return it == m_pictures.cend() ? m_empty : *it;
    }
    quint64 serial(const QUuid &input) const override { return m_serials.value(input); }
    QList<QUuid> keys() const override { return m_order; }
    QRectF contentRect(const QUuid &) const override { return QRectF(0, 0, 1, 1); }
    QRegion dirtyRegion(const QUuid &, quint64) const override { return QRegion(); }
    RawFrame rawFrame(const QUuid &input) const override { return m_frames.value(input); }

private:
    QHash<QUuid, RawFrame> m_frames;
    QHash<QUuid, QImage> m_pictures;
    QHash<QUuid, quint64> m_serials;
    mutable QHash<QUuid, int> m_reads;
    QList<QUuid> m_order;
    quint64 m_last = 0;
    QImage m_empty;
};

QString differenceText(const QImage &expected, const QImage &got, int *difference)
{
    QPoint where;
    *difference = largestChannelDifference(expected.convertToFormat(QImage::Format_RGBA8888_Premultiplied),
                                           got.convertToFormat(QImage::Format_RGBA8888_Premultiplied), &where);
    return QStringLiteral("largest difference %1 at %2,%3").arg(*difference).arg(where.x()).arg(where.y());
}

QImage cpuProgramOf(FrameSource *source, QSize size, const Scene &scene)
{
    CpuCompositor cpu(source, size);
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    cpu.paintScene(scene, picture);
    return picture;
}

// A Video input of the production with one frame handed to its cache.
QUuid addPlanesInput(Production &p, const RawFrame &frame)
{
    InputItem video = colourInput(QStringLiteral("Camera"), QColor());
    video.type = InputKind::Video;
    p.engine->mutableState().inputs << video;
    p.cache->syncInputs();
    if (!p.cache->setFrame(video.key, frame))
        return QUuid();
    p.cache->update();
    return video.key;
}

RawFrame splitPlanesFrame(RawPixelFormat format, QSize size)
{
    const int half = size.width() / 4;
    return rawtest::yuvFrame(format, size, [half](int bx, int) { return bx < half ? rawtest::kRed709 : rawtest::kBlue709; });
}

RawFrame solidPlanesFrame(RawPixelFormat format, QSize size, rawtest::Yuv colour)
{
    return rawtest::yuvFrame(format, size, [colour](int, int) { return colour; });
}

} // namespace

// NV12 and I420 frames go to the GPU as their planes and are converted there into the pixels the
// CPU conversion makes of them; other frames keep the picture path.
class RhiYuvPlanesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void planesDrawLikeTheCpuPicture_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("matrix");
        QTest::addColumn<bool>("fullRange");
        QTest::addColumn<int>("pad");
        for (const RawPixelFormat format : {RawPixelFormat::Nv12, RawPixelFormat::I420}) {
            const QString name = rawtest::formatName(format);
            QTest::addRow("%s 1918x1078 BT.709 limited", qPrintable(name))
                << int(format) << QSize(1918, 1078) << int(YuvMatrix::Bt709) << false << 0;
            QTest::addRow("%s 1918x1078 BT.601 full", qPrintable(name))
                << int(format) << QSize(1918, 1078) << int(YuvMatrix::Bt601) << true << 0;
            // Odd sides: the last column and row have chroma of their own; rows of any length.
            QTest::addRow("%s 641x361 BT.709 full, padded rows", qPrintable(name))
                << int(format) << QSize(641, 361) << int(YuvMatrix::Bt709) << true << 3;
            QTest::addRow("%s 333x187 BT.601 limited, padded rows", qPrintable(name))
                << int(format) << QSize(333, 187) << int(YuvMatrix::Bt601) << false << 64;
        }
    }
    void planesDrawLikeTheCpuPicture()
    {
        QFETCH(int, format);
        QFETCH(QSize, size);
        QFETCH(int, matrix);
        QFETCH(bool, fullRange);
        QFETCH(int, pad);
        PlaneSource source;
        const QUuid key = source.add(noiseFrame(RawPixelFormat(format), size, YuvMatrix(matrix), fullRange, pad, 7));
        Scene scene;
        scene.input = key;
        QImage got;
        {
            const auto gpu = startGpu(&source, size);
            if (!gpu)
                QSKIP("no GPU device");
            QVERIFY(gpu->drawsYuvPlanes());
            got = gpuProgram(*gpu, scene, scene, 1);
        }
        QCOMPARE(source.pictureReads(key), 0);
        const QImage expected = cpuProgramOf(&source, size, scene);
        int difference = 0;
        const QString text = differenceText(expected, got, &difference);
        QVERIFY2(difference >= 0 && difference <= 2, qPrintable(text));
    }

    // One input whose frames change format and size: each frame is drawn whole and right,
    // whichever way the previous one went.
    void inputChangesBetweenPlanesAndPictures()
    {
        const QSize out(96, 54);
        PlaneSource source;
        const QUuid key = source.add(splitPlanesFrame(RawPixelFormat::Nv12, out));
        Scene scene;
        scene.input = key;
        const auto gpu = startGpu(&source, out);
        if (!gpu)
            QSKIP("no GPU device");
        const auto check = [&](quint64 frame, const QColor &left, const QColor &right) {
            const QImage got = gpuProgram(*gpu, scene, scene, frame);
            return pixelNear(got, 10, 27, left, 3) && pixelNear(got, 85, 27, right, 3);
        };
        const QColor red(255, 0, 0), blue(0, 0, 255), green(0, 255, 0);
        QVERIFY(check(1, red, blue));
        QCOMPARE(source.pictureReads(key), 0);

        source.putPicture(key, solidPicture(out, green, QImage::Format_RGB32));
        QVERIFY(check(2, green, green));
        const int reads = source.pictureReads(key);
        QVERIFY(reads > 0);

        // A smaller I420 frame is stretched over the output like its picture.
        source.put(key, splitPlanesFrame(RawPixelFormat::I420, QSize(48, 28)));
        QVERIFY(check(3, red, blue));
        // A YUYV frame has no planes to read: its picture is uploaded.
        source.put(key, splitPlanesFrame(RawPixelFormat::Yuyv, out));
        QVERIFY(check(4, red, blue));
        QVERIFY(source.pictureReads(key) > reads);
        const int afterYuyv = source.pictureReads(key);
        source.put(key, splitPlanesFrame(RawPixelFormat::Nv12, out));
        QVERIFY(check(5, red, blue));
        // A frame larger than the output is shrunk by its source: the compositor takes the picture.
        source.put(key, splitPlanesFrame(RawPixelFormat::Nv12, QSize(192, 108)));
        QVERIFY(check(6, red, blue));
        QVERIFY(source.pictureReads(key) > afterYuyv);
        QCOMPARE(gpu->inputUploadCount(key), quint64(6));
    }

    // With the GPU compositor drawing the program, the cache leaves NV12 and I420 frames
    // unconverted but for one in kRefreshFrames; a CPU reader of a picture still gets the current
    // frame's, converted off the GUI thread, and frames are converted while it keeps reading.
    void cacheConvertsOnlyForCpuReaders()
    {
        const QSize out(96, 54);
        const QColor red(255, 0, 0), green(0, 255, 0);
        Production p({}, out);
        p.cache->setGpuPlanePath(true);
        // A new input's first frame is converted: a reader's first picture is never a stand-in.
        const QUuid key = addPlanesInput(p, splitPlanesFrame(RawPixelFormat::Nv12, out));
        QVERIFY(!key.isNull());
        QCOMPARE(p.cache->convertedFrames(), quint64(1));
        for (int i = 1; i < MediaCache::kRefreshFrames; ++i) {
            QVERIFY(p.cache->setFrame(key, solidPlanesFrame(RawPixelFormat::Nv12, out, rawtest::kGreen709)));
            p.cache->update();
        }
        QCOMPARE(p.cache->convertedFrames(), quint64(1));
        QVERIFY(p.cache->rawFrame(key).isValid());
        Scene scene;
        scene.input = key;
        {
            const auto gpu = startGpu(p.cache.get(), out);
            if (!gpu)
                QSKIP("no GPU device");
            const QImage got = gpuProgram(*gpu, scene, scene, 1);
            QVERIFY2(pixelNear(got, 10, 27, green, 3), qPrintable(describePixel(got, 10, 27)));
        }
        QCOMPARE(p.cache->convertedFrames(), quint64(1));
        QVERIFY(p.cache->setFrame(key, solidPlanesFrame(RawPixelFormat::Nv12, out, rawtest::kGreen709)));
        QCOMPARE(p.cache->convertedFrames(), quint64(2));
        p.cache->update();

        // A read finds the picture of an earlier frame; the conversion it asks for ends in a
        // changed() signal with the current frame's picture.
        QVERIFY(p.cache->setFrame(key, splitPlanesFrame(RawPixelFormat::I420, out)));
        QCOMPARE(p.cache->convertedFrames(), quint64(2));
        p.cache->update();
        QSignalSpy changed(p.cache.get(), &MediaCache::changed);
        const quint64 before = p.cache->serial(key);
        QVERIFY(pixelNear(p.cache->image(key), 10, 27, green, 3));
        p.cache->update();
        QTRY_VERIFY_WITH_TIMEOUT(pixelNear(p.cache->image(key), 10, 27, red, 3), 10000);
        QVERIFY(changed.count() > 0);
        QVERIFY(p.cache->serial(key) > before);
        QCOMPARE(p.cache->image(key).size(), out);

        // While the reader keeps reading, frames are converted as they come.
        QVERIFY(p.cache->setFrame(key, solidPlanesFrame(RawPixelFormat::Nv12, out, rawtest::kGreen709)));
        QCOMPARE(p.cache->convertedFrames(), quint64(3));
        p.cache->update();
        QVERIFY(p.cache->rawFrame(key).isValid());
        QVERIFY(pixelNear(p.cache->image(key), 10, 27, green, 3));

        // Once nobody has read it for a while, frames stay planes only again.
        for (quint64 i = 0; i <= MediaCache::kDemandUpdates; ++i)
            p.cache->update();
        QVERIFY(p.cache->setFrame(key, splitPlanesFrame(RawPixelFormat::Nv12, out)));
        QCOMPARE(p.cache->convertedFrames(), quint64(3));
    }

    void cacheConvertsWhatTheGpuDoesNotDraw_data()
    {
        QTest::addColumn<bool>("gpuPlanes");
        QTest::addColumn<int>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("converted");
        const QSize out(96, 54);
        QTest::addRow("CPU compositor, NV12") << false << int(RawPixelFormat::Nv12) << out << true;
        QTest::addRow("CPU compositor, I420") << false << int(RawPixelFormat::I420) << out << true;
        QTest::addRow("GPU, NV12") << true << int(RawPixelFormat::Nv12) << out << false;
        QTest::addRow("GPU, smaller I420") << true << int(RawPixelFormat::I420) << QSize(33, 17) << false;
        QTest::addRow("GPU, YUYV") << true << int(RawPixelFormat::Yuyv) << out << true;
        QTest::addRow("GPU, UYVY") << true << int(RawPixelFormat::Uyvy) << out << true;
        QTest::addRow("GPU, NV12 wider than the output") << true << int(RawPixelFormat::Nv12) << QSize(98, 54) << true;
        QTest::addRow("GPU, I420 taller than the output") << true << int(RawPixelFormat::I420) << QSize(96, 56) << true;
    }
    void cacheConvertsWhatTheGpuDoesNotDraw()
    {
        QFETCH(bool, gpuPlanes);
        QFETCH(int, format);
        QFETCH(QSize, size);
        QFETCH(bool, converted);
        Production p({}, QSize(96, 54));
        p.cache->setGpuPlanePath(gpuPlanes);
        // The first frame is converted in any case; the next only where the GPU does not draw it.
        const QUuid key = addPlanesInput(p, splitPlanesFrame(RawPixelFormat(format), size));
        QVERIFY(!key.isNull());
        QVERIFY(p.cache->setFrame(key, splitPlanesFrame(RawPixelFormat(format), size)));
        p.cache->update();
        QCOMPARE(p.cache->convertedFrames(), quint64(converted ? 2 : 1));
        // A frame the GPU draws stays beside its picture, for the planes' reader; any other
        // goes back to its source at once.
        QCOMPARE(p.cache->rawFrame(key).isValid(), !converted);
        if (!converted)
            QCOMPARE(p.cache->rawFrame(key).size, size);
        if (converted) {
            QVERIFY(!p.cache->image(key).isNull());
            QVERIFY(pixelNear(p.cache->image(key), 2, 2, QColor(255, 0, 0), 3));
        }
        // A picture handed in afterwards has no frame behind it.
        p.cache->setImage(key, solidPicture(QSize(96, 54), Qt::green));
        p.cache->update();
        QVERIFY(!p.cache->rawFrame(key).isValid());
    }

    // An input that starts again (another file) shows a stand-in until its next frame, which is
    // converted whatever the count of frames left to the GPU.
    void restartedInputConvertsItsNextFrame()
    {
        const QSize out(96, 54);
        Production p({}, out);
        p.cache->setGpuPlanePath(true);
        const QUuid key = addPlanesInput(p, splitPlanesFrame(RawPixelFormat::Nv12, out));
        QVERIFY(p.cache->setFrame(key, splitPlanesFrame(RawPixelFormat::Nv12, out)));
        p.cache->update();
        QCOMPARE(p.cache->convertedFrames(), quint64(1));
        for (InputItem &input : p.engine->mutableState().inputs) {
            if (input.key == key)
                input.file = QStringLiteral("/media/other.mp4");
        }
        p.cache->syncInputs();
        QVERIFY(!p.cache->rawFrame(key).isValid());
        QVERIFY(p.cache->setFrame(key, solidPlanesFrame(RawPixelFormat::Nv12, out, rawtest::kGreen709)));
        QCOMPARE(p.cache->convertedFrames(), quint64(2));
        p.cache->update();
        QVERIFY(pixelNear(p.cache->image(key), 10, 27, QColor(0, 255, 0), 3));
    }

    // The thumbnail reader counts as a CPU reader too.
    void thumbnailsAskForPictures()
    {
        const QSize out(96, 54);
        Production p({}, out);
        p.cache->setGpuPlanePath(true);
        const QUuid key = addPlanesInput(p, splitPlanesFrame(RawPixelFormat::Nv12, out));
        QVERIFY(p.cache->setFrame(key, solidPlanesFrame(RawPixelFormat::Nv12, out, rawtest::kGreen709)));
        p.cache->update();
        QCOMPARE(p.cache->convertedFrames(), quint64(1));
        QVERIFY(pixelNear(p.cache->scaledImage(key, QSize(48, 27)), 40, 13, QColor(0, 0, 255), 3));
        p.cache->update();
        QTRY_VERIFY_WITH_TIMEOUT(pixelNear(p.cache->scaledImage(key, QSize(48, 27)), 40, 13, QColor(0, 255, 0), 3),
                                 10000);
    }
};

VASK_TEST_CLASS(RhiYuvPlanesTest)
#include "tst_rhiyuvplanes.moc"
