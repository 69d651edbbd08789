/*
 * Runs CpuPictures::scenePicture against an in-memory picture source and checks when the cached
 * result is reused, redone or dropped. The tests change one thing at a time, such as the settings,
 * a file on disk or the frame count, then ask for the same key again and look at pixels, cache
 * keys or the entry count. Files read on the pool arrive some calls later, so those checks poll.
 * Eviction is driven by endFrame, which the test has to call after its requests.
 */
#include "common/testmain.h"
#include "render/framesource.h"
#include "render/video/cpupictures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;
using namespace kelm::video;

namespace {

// Pictures by key with serials that the test bumps by hand.
class FakePictureSource : public FrameSource
{
public:
    // One counter serves every key, so setting a picture again gives it a serial that no key has
    // had before.
    void set(const QUuid &key, const QImage &image) { m_images[key] = {image, ++m_next}; }
    const QImage &image(const QUuid &input) const override
    {
        // The result is a reference, so a missing key has to yield the member m_empty; a temporary
        // image would dangle.
        const auto it = m_images.constFind(input);
        return it == m_images.cend() ? m_empty : it->first;
    }
    // An unknown key yields a default pair and so serial 0, which no stored picture can have
    // because the counter is raised before its first use.
    quint64 serial(const QUuid &input) const override { return m_images.value(input).second; }
    QList<QUuid> keys() const override { return m_images.keys(); }
    QRectF contentRect(const QUuid &) const override { return QRectF(0, 0, 1, 1); }
    QRegion dirtyRegion(const QUuid &, quint64) const override { return {}; }

private:
    QHash<QUuid, std::pair<QImage, quint64>> m_images;
    QImage m_empty;
    quint64 m_next = 0;
};

QImage solid(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

} // namespace

class CpuPicturesProcessingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void processedOnceUntilSomethingChanges()
    {
        FakePictureSource source;
        const QUuid key = QUuid::createUuid();
        source.set(key, solid(QSize(16, 9), qRgba(200, 100, 50, 255)));
        CpuPictures pictures(source);
        QHash<QUuid, SceneInput> inputs;
        SceneInput entry;
        entry.adjust.rec601to709 = true;
        inputs.insert(key, entry);
        const QImage *first = pictures.scenePicture(key, inputs, {}, QSize(16, 9));
        QVERIFY(first);
        // The conversion moves all three channels (200 to 209, 100 to 107, 50 to 46), so an
        // unprocessed picture cannot pass.
        QCOMPARE(first->pixel(3, 3), qRgba(209, 107, 46, 255));
        // QImage gives altered or newly drawn pixels another cacheKey, so an equal key on the
        // second call shows that nothing was redrawn.
        const qint64 cacheKey = first->cacheKey();
        QCOMPARE(pictures.scenePicture(key, inputs, {}, QSize(16, 9))->cacheKey(), cacheKey);

        // Moving the input recomposes but keeps the processed pixels.
        inputs[key].position.zoomX = 0.5;
        // At half zoom the picture covers about x 4 to 12 and y 2 to 7 of the 16 by 9 output,
        // which leaves (0, 0) transparent and (8, 4) inside.
        inputs[key].position.zoomY = 0.5;
        const QImage *moved = pictures.scenePicture(key, inputs, {}, QSize(16, 9));
        QCOMPARE(qAlpha(moved->pixel(0, 0)), 0);
        QVERIFY(std::abs(qRed(moved->pixel(8, 4)) - 209) <= 2);

        // A colour change reprocesses.
        inputs[key].adjust.rec601to709 = false;
        QVERIFY(std::abs(qRed(pictures.scenePicture(key, inputs, {}, QSize(16, 9))->pixel(8, 4)) - 200) <= 2);
    }

    void noPictureNoLayersGivesNothingEvenWithAdjustments()
    {
        FakePictureSource source;
        CpuPictures pictures(source);
        const QUuid key = QUuid::createUuid();
        SceneInput entry;
        entry.adjust.saturation = 50;
        QHash<QUuid, SceneInput> inputs{{key, entry}};
        // The key was never given to the source, so there are no pixels for the saturation change
        // to work on.
        QCOMPARE(pictures.scenePicture(key, inputs, {}, QSize(16, 9)), nullptr);
    }

    void rewrittenLutFileReprocesses()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("look.cube"));
        QVERIFY(QFile::copy(QStringLiteral(VASK_TEST_DATA "/invert.cube"), path));
        // The copy may inherit read-only permissions from the test data, and the rewrite below
        // needs to open it for writing.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        FakePictureSource source;
        const QUuid key = QUuid::createUuid();
        source.set(key, solid(QSize(8, 8), qRgba(200, 100, 50, 255)));
        CpuPictures pictures(source);
        SceneInput entry;
        VideoEffect lut;
        lut.type = 1;
        lut.file = path;
        lut.strength = 1.0;
        entry.effects << lut;
        QHash<QUuid, SceneInput> inputs{{key, entry}};
        // Without waiting, the table joins on a later frame once the pool has read it.
        QTRY_COMPARE(pictures.scenePicture(key, inputs, {}, QSize(8, 8))->pixel(1, 1), qRgba(55, 155, 205, 255));

        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
        // This table maps each corner of the colour cube to itself, red varying fastest, so the
        // expected result goes from the inverted colour back to the source colour.
        file.write("LUT_3D_SIZE 2\n0 0 0\n1 0 0\n0 1 0\n1 1 0\n0 0 1\n1 0 1\n0 1 1\n1 1 1\n");
        file.close();
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Setting the time 30 seconds ahead keeps the rewrite from sharing a timestamp with the
        // first version on a coarse file system clock. The earlier close comes first so that no
        // buffered write can reset the time.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(30), QFileDevice::FileModificationTime));
        file.close();
        // With waiting on, a single call must already show the new table, hence a plain compare
        // instead of polling.
        pictures.setWaitForLuts(true);
        QCOMPARE(pictures.scenePicture(key, inputs, {}, QSize(8, 8))->pixel(1, 1), qRgba(200, 100, 50, 255));
    }

    // The mask picture is read on the pool: the frame that asks first leaves the effect out,
    // and a later frame redoes the picture once the read has finished, without a new source
    // picture or new settings.
    void alphaMaskJoinsOnceRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mask.png"));
        QImage mask(3, 3, QImage::Format_ARGB32);
        mask.fill(qRgba(0, 0, 0, 0));
        QVERIFY(mask.save(path));
        FakePictureSource source;
        const QUuid key = QUuid::createUuid();
        source.set(key, solid(QSize(8, 8), qRgba(200, 100, 50, 255)));
        CpuPictures pictures(source);
        SceneInput entry;
        VideoEffect effect;
        effect.type = 2;
        effect.file = path;
        entry.effects << effect;
        QHash<QUuid, SceneInput> inputs{{key, entry}};
        // The macro repeats the whole expression until it matches or times out, so each attempt is
        // a new request. The mask has alpha 0 everywhere, which turns the opaque source fully
        // transparent.
        QTRY_COMPARE(pictures.scenePicture(key, inputs, {}, QSize(8, 8))->pixel(1, 1), qRgba(0, 0, 0, 0));
    }

    void unusedEntriesAreEvicted()
    {
        FakePictureSource source;
        const QUuid kept = QUuid::createUuid();
        const QUuid gone = QUuid::createUuid();
        source.set(kept, solid(QSize(64, 36), qRgba(10, 20, 30, 255)));
        source.set(gone, solid(QSize(64, 36), qRgba(10, 20, 30, 255)));
        CpuPictures pictures(source);
        SceneInput entry;
        entry.adjust.saturation = 20;
        entry.position.zoomX = 0.5;
        QHash<QUuid, SceneInput> inputs{{kept, entry}, {gone, entry}};
        const QSize small(32, 18); // smaller than the pictures, so each has a scaled entry too
        pictures.scenePicture(kept, inputs, {}, small);
        pictures.scenePicture(gone, inputs, {}, small);
        // Two inputs with three entries apiece.
        QCOMPARE(pictures.entryCount(), 6);
        inputs.remove(gone);
        // Stops one frame short of the lifetime, so the unused entries must still be there; the
        // single frame after the loop then removes them. Asking for the kept input in every frame
        // is what keeps its three entries alive.
        for (quint64 i = 0; i < CpuPictures::kEntryLifetimeFrames - 1; ++i) {
            pictures.scenePicture(kept, inputs, {}, small);
            pictures.endFrame();
        }
        QCOMPARE(pictures.entryCount(), 6);
        pictures.scenePicture(kept, inputs, {}, small);
        pictures.endFrame();
        QCOMPARE(pictures.entryCount(), 3);
        QVERIFY(pictures.scenePicture(kept, inputs, {}, small));
    }
};

VASK_TEST_CLASS(CpuPicturesProcessingTest)
#include "tst_cpupicturesprocessing.moc"
