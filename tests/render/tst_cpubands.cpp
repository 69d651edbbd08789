// The CPU compositor paints a scene in row bands on the thread pool. These tests hold the banded
// pictures to those of one pass on one thread, pixel for pixel, and check that a preview with
// nothing new in it is left as it is.
#include "common/testmain.h"
#include "render/cpucompositor.h"
#include "renderfixture.h"

#include <QTest>
#include <QThreadPool>

using namespace kelm;
using namespace rendertest;

namespace {

// Real pictures (input 5, and 4 replaced by one) drawn every way that samples them.
QList<std::pair<const char *, SolidScene>> sampledPictureScenes()
{
    return {
        {"fade between pictures with a picture in picture over it",
         [](const SolidInputs &in) {
             Scene s;
             s.input = in.key(5);
             s.target = in.key(4);
             s.effect = QStringLiteral("Fade");
             s.position = 0.41;
             SceneItem item = overlayItem(in.key(5), QRectF(0.45, 0.05, 0.5, 0.5));
             item.borderColour = QColor(20, 40, 250);
             item.borderThickness = 3;
             s.items << item;
             return s;
         }},
        {"translucent picture over a colour, faded in",
         [](const SolidInputs &in) {
             SceneItem item = overlayItem(in.key(5), QRectF(0.1, 0.2, 0.8, 0.6));
             item.effect = QStringLiteral("Fade");
             item.level = 0.63;
             return sceneWith(in.key(1), item);
         }},
        {"picture rotated, zoomed and cropped",
         [](const SolidInputs &in) {
             SceneInput si;
             si.position.zoomX = 0.83;
             si.position.zoomY = 0.61;
             si.position.panX = -0.07;
             si.position.panY = 0.19;
             si.position.rotateZ = -23;
             si.position.cropX1 = 0.11;
             si.position.cropY1 = 0.07;
             si.position.cropX2 = 0.93;
             return placedScene(in.key(2), in.key(5), si);
         }},
        {"picture wiping in over a translucent colour",
         [](const SolidInputs &in) {
             Scene s;
             s.input = in.key(2);
             s.target = in.key(5);
             s.effect = QStringLiteral("Wipe");
             s.position = 0.53;
             return s;
         }},
        {"cube zoom turning a picture away from another",
         [](const SolidInputs &in) {
             Scene s;
             s.input = in.key(5);
             s.target = in.key(4);
             s.effect = QStringLiteral("CubeZoom");
             s.position = 0.37;
             s.items << overlayItem(in.key(2), QRectF(0.05, 0.6, 0.3, 0.3));
             return s;
         }},
        {"cube turning a colour away from a picture",
         [](const SolidInputs &in) {
             Scene s;
             s.input = in.key(2);
             s.target = in.key(5);
             s.effect = QStringLiteral("Cube");
             s.position = 0.62;
             return s;
         }},
        {"secondary mix of a picture fading to a colour under an overlay",
         [](const SolidInputs &in) {
             Scene s;
             s.input = in.mix;
             s.subMixes << SceneSubMix{in.mix, in.key(5), in.key(4), 0.29, QStringLiteral("Fade")};
             s.items << overlayItem(in.key(2), QRectF(0.05, 0.6, 0.3, 0.3));
             return s;
         }},
    };
}

QList<std::pair<const char *, SolidScene>> bandScenes()
{
    return solidInputScenes() << sampledPictureScenes();
}

// Opaque pictures under keys of their own, handed out as they are.
struct PreviewPictures : FrameSource
{
    QHash<QUuid, QImage> pictures;
    QHash<QUuid, quint64> serials;

    QUuid add(const QColor &colour, QSize size = QSize(80, 45))
    {
        const QUuid key = QUuid::createUuid();
        pictures[key] = QImage(size, QImage::Format_ARGB32_Premultiplied);
        pictures[key].fill(colour);
        serials[key] = 1;
        return key;
    }
    const QImage &image(const QUuid &input) const override
    {
        const auto found = pictures.constFind(input);
        return found != pictures.cend() ? found.value() : empty;
    }
    quint64 serial(const QUuid &input) const override { return serials.value(input); }
    QList<QUuid> keys() const override { return pictures.keys(); }
    QRectF contentRect(const QUuid &) const override { return QRectF(0, 0, 1, 1); }
    QRegion dirtyRegion(const QUuid &, quint64) const override { return QRegion(); }

    QImage empty;
};

// Paints a scene the way the compositor does it with bands, or in one pass.
struct BandedPaint
{
    QImage program;
    QImage preview;
};

BandedPaint paintWithBands(const SolidInputs &in, const Scene &scene, QSize size, int bandRows)
{
    CpuCompositor compositor(in.p.cache.get(), size);
    compositor.setBandRows(bandRows);
    compositor.render(scene, scene, 1, 0);
    return {compositor.cpuImage(false)->copy(), compositor.cpuImage(true)->copy()};
}

} // namespace

class CpuBandsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Several bands even on a small machine, so band edges fall inside what is drawn.
        QThreadPool::globalInstance()->setMaxThreadCount(std::max(6, QThread::idealThreadCount()));
    }

    void bandsPaintTheOnePassPicture_data()
    {
        QTest::addColumn<int>("scene");
        QTest::addColumn<QSize>("size");
        const auto scenes = bandScenes();
        for (int i = 0; i < scenes.size(); ++i) {
            for (const QSize size : {SolidInputs::kCacheSize, QSize(250, 141), QSize(1280, 720)})
                QTest::addRow("%s at %dx%d", scenes.at(i).first, size.width(), size.height()) << i << size;
        }
    }
    void bandsPaintTheOnePassPicture()
    {
        QFETCH(int, scene);
        QFETCH(QSize, size);
        SolidInputs in;
        const Scene drawn = bandScenes().at(scene).second(in);
        const BandedPaint once = paintWithBands(in, drawn, size, 0);
        // Bands of a few rows (as many as the pool runs) and of the compositor's own height.
        for (const int rows : {3, CpuCompositor::kBandRows}) {
            const BandedPaint banded = paintWithBands(in, drawn, size, rows);
            QString difference = pictureDifference(once.program, banded.program);
            QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("program, %1 rows: %2").arg(rows).arg(difference)));
            difference = pictureDifference(once.preview, banded.preview);
            QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("preview, %1 rows: %2").arg(rows).arg(difference)));
        }
    }

    // A preview whose scene and pictures are unchanged is not painted again; any change to
    // either is, even a picture written in place where only its serial tells.
    void previewRepaintsOnlyWhatChanged_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<QColor>("shown");
        QTest::addRow("nothing") << 0 << true << QColor(90, 160, 220);
        QTest::addRow("the overlay's picture replaced") << 1 << false << QColor(0, 90, 250);
        QTest::addRow("the overlay's picture written in place") << 2 << false << QColor(250, 250, 0);
        QTest::addRow("another input on the overlay") << 3 << false << QColor(200, 30, 40);
        QTest::addRow("the overlay moved") << 4 << false << QColor(0, 0, 0);
    }
    void previewRepaintsOnlyWhatChanged()
    {
        QFETCH(int, change);
        QFETCH(bool, repeat);
        QFETCH(QColor, shown);
        PreviewPictures source;
        const QUuid overlay = source.add(QColor(90, 160, 220));
        const QUuid other = source.add(QColor(200, 30, 40));
        const QUuid under = source.add(Qt::black);
        uchar *const overlayBits = source.pictures[overlay].bits();
        Scene preview = sceneWith(under, overlayItem(overlay, QRectF(0.5, 0, 0.5, 0.5)));
        Scene program;
        program.input = other;
        CpuCompositor compositor(&source, QSize(160, 90));
        compositor.render(program, preview, 1, 0);
        compositor.render(program, preview, 2, 0);
        QCOMPARE(compositor.previewRepeats(), quint64(1));
        QVERIFY(pixelNear(*compositor.cpuImage(true), 120, 20, QColor(90, 160, 220), 1));

        switch (change) {
        case 1:
            source.pictures[overlay] = QImage(source.pictures[overlay].size(), QImage::Format_ARGB32_Premultiplied);
            source.pictures[overlay].fill(QColor(0, 90, 250));
            ++source.serials[overlay];
            break;
        case 2:
            // As a decoder writing into the picture it handed out: the same QImage, a new serial.
            for (qsizetype i = 0; i < source.pictures[overlay].sizeInBytes() / 4; ++i)
                reinterpret_cast<QRgb *>(overlayBits)[i] = qRgb(250, 250, 0);
            ++source.serials[overlay];
            break;
        case 3:
            preview.items.first().input = other;
            break;
        case 4:
            preview.items.first().destination = QRectF(0, 0.5, 0.5, 0.5);
            break;
        default:
            break;
        }
        compositor.render(program, preview, 3, 0);
        QCOMPARE(compositor.previewRepeats(), quint64(repeat ? 2 : 1));
        const QImage &image = *compositor.cpuImage(true);
        QVERIFY2(pixelNear(image, 120, 20, shown, 1), qPrintable(describePixel(image, 120, 20)));
        // The same picture as a fresh compositor paints.
        CpuCompositor fresh(&source, QSize(160, 90));
        fresh.render(program, preview, 1, 0);
        const QString difference = pictureDifference(*fresh.cpuImage(true), image);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // A picture drawn scaled onto whole pixels frame after frame is blitted from a copy at its
    // drawn size: the same pixels as drawing it scaled, and never a stale copy once it changes.
    void scaledPictureCopiesKeepThePixels()
    {
        PreviewPictures source;
        const QUuid under = source.add(QColor(30, 30, 30), QSize(160, 90));
        const QUuid inset = source.add(Qt::transparent, QSize(203, 117));
        uchar *const insetBits = source.pictures[inset].bits();
        const auto paintInset = [&](int hue) {
            const QImage &picture = source.pictures[inset];
            for (int y = 0; y < picture.height(); ++y) {
                auto *line = reinterpret_cast<QRgb *>(insetBits + y * picture.bytesPerLine());
                for (int x = 0; x < picture.width(); ++x)
                    line[x] = qPremultiply(QColor::fromHsv((hue + x * 7 + y * 3) % 360, 200, (x * y) % 256,
                                                           x % 5 == 0 ? 120 : 255)
                                               .rgba());
            }
            ++source.serials[inset];
        };
        paintInset(0);
        Scene program = sceneWith(under, overlayItem(inset, QRectF(0.5, 0, 0.5, 0.5))); // 80x45 of 160x90
        // Off whole pixels the copy would move the samples: such a draw stays scaled.
        Scene between = sceneWith(under, overlayItem(inset, QRectF(0.25, 0.25, 0.5, 0.5)));
        CpuCompositor compositor(&source, QSize(160, 90));
        const auto expectFreshPicture = [&](const Scene &scene, const char *when) {
            CpuCompositor fresh(&source, QSize(160, 90));
            fresh.render(scene, Scene(), 1, 0);
            const QString difference = pictureDifference(*fresh.cpuImage(false), *compositor.cpuImage(false));
            QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(when), difference)));
        };
        compositor.render(program, Scene(), 1, 0);
        QCOMPARE(compositor.scaledBlits(), quint64(0)); // first seen: drawn scaled
        for (quint64 frame = 2; frame <= 3; ++frame) {
            compositor.render(program, Scene(), frame, 0);
            expectFreshPicture(program, "from the copy");
        }
        QCOMPARE(compositor.scaledBlits(), quint64(2));

        paintInset(90); // written in place, as a decoder does: only the serial tells
        compositor.render(program, Scene(), 4, 0);
        expectFreshPicture(program, "after the picture changed");
        compositor.render(program, Scene(), 5, 0);
        expectFreshPicture(program, "from the new copy");
        QCOMPARE(compositor.scaledBlits(), quint64(3));

        for (quint64 frame = 6; frame <= 7; ++frame)
            compositor.render(between, Scene(), frame, 0);
        expectFreshPicture(between, "between pixels");
        QCOMPARE(compositor.scaledBlits(), quint64(3));
    }

    // A scene that is one opaque picture at the output's size hands that picture out instead of
    // copying it; the next scene that needs painting never paints into the input's picture.
    void wholePictureIsSharedAndNeverPaintedInto_data()
    {
        QTest::addColumn<int>("format");
        QTest::addRow("premultiplied") << int(QImage::Format_ARGB32_Premultiplied);
        QTest::addRow("32-bit RGB") << int(QImage::Format_RGB32);
    }
    void wholePictureIsSharedAndNeverPaintedInto()
    {
        QFETCH(int, format);
        PreviewPictures source;
        const QSize size(160, 90);
        const QUuid whole = source.add(QColor(10, 120, 200), size);
        source.pictures[whole] = source.pictures[whole].convertToFormat(QImage::Format(format));
        const QUuid inset = source.add(QColor(250, 40, 0), QSize(80, 45));
        const QImage original = source.pictures[whole].copy();
        const uchar *const bits = source.pictures[whole].constBits();
        CpuCompositor compositor(&source, size);
        QList<CpuFrame> held; // as a writer queue holds the pictures it was handed
        compositor.setFrameCallback([&](const CpuFrame &frame) { held << frame; });
        Scene alone;
        alone.input = whole;
        const Scene covered = sceneWith(whole, overlayItem(inset, QRectF(0.5, 0, 0.5, 0.5)));
        compositor.render(alone, alone, 1, 0);
        for (const bool preview : {false, true}) {
            const QImage &shown = *compositor.cpuImage(preview);
            QCOMPARE(shown.constBits(), bits);
            QCOMPARE(shown.format(), QImage::Format_ARGB32_Premultiplied);
            QVERIFY(pixelNear(shown, 20, 20, QColor(10, 120, 200), 0));
        }
        for (quint64 frame = 2; frame <= 4; ++frame) {
            compositor.render(frame % 2 ? alone : covered, frame % 2 ? alone : covered, frame, 0);
            CpuCompositor fresh(&source, size);
            fresh.render(frame % 2 ? alone : covered, frame % 2 ? alone : covered, 1, 0);
            for (const bool preview : {false, true}) {
                const QString difference = pictureDifference(fresh.cpuImage(preview)->convertToFormat(QImage::Format_ARGB32_Premultiplied),
                                                             compositor.cpuImage(preview)->convertToFormat(QImage::Format_ARGB32_Premultiplied));
                QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("frame %1: %2").arg(frame).arg(difference)));
            }
            QVERIFY2(source.pictures[whole] == original, "the input's picture was painted over");
        }
        QCOMPARE(held.size(), 4);
        QCOMPARE(held.at(0).image.constBits(), bits);
        QVERIFY(held.at(1).image.constBits() != bits);
    }
};

VASK_TEST_CLASS(CpuBandsTest)
#include "tst_cpubands.moc"
