#include "common/testmain.h"
#include "stillfixtures.h"

#include "media/imagesequencesource.h"

#include <QFile>
#include <QSemaphore>
#include <QTest>

using namespace kelm;
using namespace kelm::media;
using namespace mediatest;

namespace {

// An image sequence source on a rig, ticked by the test.
struct Sequence
{
    MediaRig rig;
    QUuid key;
    std::unique_ptr<ImageSequenceSource> source;

    Sequence(const QStringList &files, bool playing, bool loop = false, qint64 position = 0)
    {
        key = rig.add(QStringLiteral("seq"), InputKind::ImageSequence);
        InputItem &item = rig.item(key);
        item.listItems = files;
        item.playing = playing;
        item.loop = loop;
        item.position = position;
        item.duration = 4321;
        rig.cache->syncInputs();
        source = std::make_unique<ImageSequenceSource>(item, rig.context(), nullptr);
    }
    ~Sequence()
    {
        source.reset();
        settleDecodes();
    }
    const InputItem &item() { return rig.item(key); }
    // One render tick after every queued decode is done; the number shown afterwards.
    int tick()
    {
        settleDecodes();
        source->frameTick(item());
        return shownNumber(*rig.cache, key);
    }
};

// Holds every thread of the global pool until released, so that no decode can run.
class PoolBlocker
{
public:
    PoolBlocker()
    {
        m_threads = QThreadPool::globalInstance()->maxThreadCount();
        for (int i = 0; i < m_threads; ++i) {
            QThreadPool::globalInstance()->start([this] {
                m_started.release();
                m_release.acquire();
            });
        }
        m_started.acquire(m_threads);
    }
    ~PoolBlocker() { release(); }
    void release()
    {
        m_release.release(m_threads);
        m_threads = 0;
    }

private:
    int m_threads = 0;
    QSemaphore m_started;
    QSemaphore m_release;
};

} // namespace

class ImageSequenceSourceTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QStringList m_hundred;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_hundred = writeNumberedPictures(m_dir, 100);
        QVERIFY(!m_hundred.contains(QString()));
    }

    // One picture per tick in order, each reported as the position with the last index as the
    // duration; without loop the tick after the last picture completes the input, with loop the
    // sequence starts again at picture 0.
    void playsOnePicturePerTick_data()
    {
        QTest::addColumn<bool>("loop");
        QTest::addRow("once") << false;
        QTest::addRow("looping") << true;
    }
    void playsOnePicturePerTick()
    {
        QFETCH(bool, loop);
        Sequence seq(m_hundred, true, loop);
        for (int n = 0; n < 100; ++n) {
            QCOMPARE(seq.tick(), n);
            QCOMPARE(seq.item().position, qint64(n));
            QCOMPARE(seq.item().duration, qint64(99));
        }
        if (!loop) {
            QCOMPARE(seq.tick(), 99);
            QCOMPARE(seq.item().position, qint64(99));
            QVERIFY(seq.item().completed);
            QVERIFY(!seq.item().playing);
            QCOMPARE(seq.tick(), 99); // stopped: nothing advances
            return;
        }
        QVERIFY(!seq.item().completed);
        for (int n = 0; n < 5; ++n)
            QCOMPARE(seq.tick(), n);
    }

    // A picture that is not decoded in time keeps the previous one on screen; the sequence then
    // goes on with the late picture, not with the one after it.
    void latePictureIsWaitedFor()
    {
        Sequence seq(m_hundred, true);
        for (int n = 0; n < 3; ++n)
            QCOMPARE(seq.tick(), n);
        {
            PoolBlocker blocker;
            seq.source->seek(50);
            for (int i = 0; i < 5; ++i) {
                seq.source->frameTick(seq.item());
                QCOMPARE(shownNumber(*seq.rig.cache, seq.key), 2);
            }
            QCOMPARE(seq.item().position, qint64(2));
        }
        QCOMPARE(seq.tick(), 50);
        QCOMPARE(seq.tick(), 51);
    }

    // Seeks take picture indexes, clamped to the sequence, and show even while paused.
    void seekShowsTheClampedPicture_data()
    {
        QTest::addColumn<qint64>("to");
        QTest::addColumn<int>("shown");
        QTest::addRow("inside") << qint64(42) << 42;
        QTest::addRow("past the end") << qint64(150) << 99;
        QTest::addRow("before the start") << qint64(-5) << 0;
    }
    void seekShowsTheClampedPicture()
    {
        QFETCH(qint64, to);
        QFETCH(int, shown);
        Sequence seq(m_hundred, false, false, 7);
        QCOMPARE(seq.tick(), 7); // the record's position is the first picture
        QCOMPARE(seq.tick(), 7); // paused
        seq.source->seek(to);
        QCOMPARE(seq.tick(), shown);
        QCOMPARE(seq.item().position, qint64(shown));
        QCOMPARE(seq.tick(), shown);
    }

    void emptySequenceShowsNothing()
    {
        Sequence seq({}, true);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(seq.tick(), -1);
        seq.source->seek(3);
        QCOMPARE(seq.tick(), -1);
        QCOMPARE(seq.item().duration, qint64(4321)); // never reported
        QVERIFY(!seq.item().completed);
    }

    // A file that cannot be read shows transparent in its turn, and the sequence goes on.
    void unreadableFileShowsTransparent()
    {
        QTemporaryDir dir;
        QStringList files = writeNumberedPictures(dir, 3);
        QFile broken(files[1]);
        QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write("not a picture");
        broken.close();
        Sequence seq(files, true);
        QCOMPARE(seq.tick(), 0);
        QCOMPARE(seq.tick(), -2);
        QCOMPARE(seq.tick(), 2);
    }

    // Pictures of any size reach the cache fitted to the output size, bars where they do not reach.
    void picturesAreFittedToTheOutput()
    {
        QTemporaryDir dir;
        const QStringList files{writePicture(dir.filePath(QStringLiteral("a.png")), QSize(360, 360), numberedColour(9)),
                                writePicture(dir.filePath(QStringLiteral("b.png")), QSize(16, 9), numberedColour(10))};
        Sequence seq(files, true);
        QCOMPARE(seq.tick(), -2); // a square picture leaves the left edge transparent
        QCOMPARE(seq.rig.cache->image(seq.key).size(), QSize(64, 36));
        QCOMPARE(shownColour(*seq.rig.cache, seq.key, QPoint(32, 18)).red(), 9);
        QCOMPARE(seq.tick(), 10);
        QCOMPARE(shownColour(*seq.rig.cache, seq.key, QPoint(63, 35)).red(), 10);
    }

    // The cache of decoded pictures stays small however long the sequence plays.
    void decodedPicturesAreTrimmed()
    {
        Sequence seq(m_hundred, true, true);
        int most = 0;
        for (int n = 0; n < 150; ++n) {
            QCOMPARE(seq.tick(), n % 100);
            settleDecodes();
            most = std::max(most, seq.source->cachedPictures());
        }
        QVERIFY2(most <= 48 + 12, qPrintable(QString::number(most)));
    }
};

VASK_TEST_CLASS(ImageSequenceSourceTest)
#include "tst_imagesequencesource.moc"
