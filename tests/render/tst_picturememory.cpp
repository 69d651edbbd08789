// The store of picture blocks: a freed block serves the next picture of its size and no other,
// and no block is ever held by two pictures at once, also when many threads take and free.
#include "common/testmain.h"
#include "render/video/floatimage.h"
#include "render/video/picturememory.h"

#include <QTest>
#include <QtConcurrent/QtConcurrentRun>
#include <cstdint>
#include <vector>

using namespace kelm::video;

class PictureMemoryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freedBlockServesTheNextPictureOfItsSize()
    {
        const std::size_t floats = std::size_t(1920) * 1080 * 4;
        const float *first = nullptr;
        {
            FloatImage image;
            image.pixels.resize(floats);
            first = image.pixels.data();
            QCOMPARE(reinterpret_cast<std::uintptr_t>(first) % 64, std::uintptr_t(0));
            image.pixels[floats - 1] = 0.25f;
        }
        FloatImage other;
        other.pixels.resize(floats + 4);
        QVERIFY(other.pixels.data() != first);
        FloatImage same;
        same.pixels.resize(floats);
        QCOMPARE(same.pixels.data(), first);
        QCOMPARE(same.pixels[floats - 1], 0.25f); // handed on as it was, not cleared
        // Asked for zeros, a kept block is cleared.
        same = FloatImage();
        FloatImage zeros;
        zeros.pixels.resize(floats, 0.0f);
        QCOMPARE(zeros.pixels[floats - 1], 0.0f);
    }

    // More large blocks than the store keeps: the oldest go back to the system, and every
    // block, kept or new, is whole to its last byte.
    void largeBlocksOverflowTheStore()
    {
        const std::size_t bytes = (std::size_t(5) << 20) + 3;
        for (int round = 0; round < 2; ++round) {
            std::vector<unsigned char *> blocks;
            for (int i = 0; i < 20; ++i) {
                auto *block = static_cast<unsigned char *>(takePictureBlock(bytes));
                QCOMPARE(reinterpret_cast<std::uintptr_t>(block) % 64, std::uintptr_t(0));
                block[0] = block[bytes - 1] = static_cast<unsigned char>(i);
                blocks.push_back(block);
            }
            for (int i = 0; i < 20; ++i) {
                QCOMPARE(int(blocks[i][bytes - 1]), i);
                givePictureBlock(blocks[i], bytes);
            }
        }
    }

    void blocksAreNeverShared()
    {
        const auto worker = [](int id) {
            for (int round = 0; round < 200; ++round) {
                const std::size_t bytes = (std::size_t(1) << 20) * (1 + (id + round) % 3);
                auto *block = static_cast<int *>(takePictureBlock(bytes));
                const std::size_t ints = bytes / sizeof(int);
                for (std::size_t i = 0; i < ints; i += 1024)
                    block[i] = id;
                for (std::size_t i = 0; i < ints; i += 1024)
                    if (block[i] != id)
                        return false;
                givePictureBlock(block, bytes);
            }
            return true;
        };
        QList<QFuture<bool>> workers;
        for (int id = 0; id < 8; ++id)
            workers << QtConcurrent::run(worker, id);
        for (QFuture<bool> &w : workers)
            QVERIFY(w.result());
    }
};

VASK_TEST_CLASS(PictureMemoryTest)
#include "tst_picturememory.moc"
