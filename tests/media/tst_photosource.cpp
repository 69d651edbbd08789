#include "common/testmain.h"
#include "stillfixtures.h"

#include "media/photosource.h"

#include <QTest>

using namespace kelm;
using namespace kelm::media;
using namespace mediatest;

namespace {

// A photo source over pictures 0 to 3 on a rig whose clock the test moves.
struct Photos
{
    MediaRig rig;
    QUuid key;
    std::unique_ptr<PhotosSource> source;

    Photos(const QStringList &files, const QString &effect, int effectMs)
    {
        rig.clock->setNowMs(1000);
        key = rig.add(QStringLiteral("photos"), InputKind::Photos);
        InputItem &item = rig.item(key);
        item.listItems = files;
        item.selected = 0;
        item.slideEffect = effect;
        item.slideEffectMs = effectMs;
        rig.cache->syncInputs();
        source = std::make_unique<PhotosSource>(item, rig.context(), nullptr);
    }
    void select(int index)
    {
        rig.item(key).selected = index;
        source->applyItem(rig.item(key));
    }
    // Moves the clock on by ms and runs one render tick.
    void tickAfter(qint64 ms)
    {
        rig.clock->setNowMs(rig.clock->nowMs() + ms);
        source->frameTick(rig.item(key));
    }
    int shown() { return shownNumber(*rig.cache, key); }
};

} // namespace

class PhotosSourceTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QStringList m_files;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Numbers far apart, so that a blend reads as something between them.
        for (int n : {0, 200, 40, 120})
            m_files << writePicture(m_dir.filePath(QStringLiteral("p%1.png").arg(n)), QSize(64, 36), numberedColour(n));
    }

    void firstSelectionShowsAtOnce()
    {
        Photos photos(m_files, QStringLiteral("Fade"), 500);
        QCOMPARE(photos.shown(), 0);
        QVERIFY(!photos.source->fading());
    }

    // How many 20 ms ticks (50 frames per second) a change of selection takes to show the new
    // picture exactly; a fade is a linear blend of the engine clock's time.
    void selectionChangeFades_data()
    {
        QTest::addColumn<QString>("effect");
        QTest::addColumn<int>("effectMs");
        QTest::addColumn<int>("ticks");
        QTest::addRow("cut") << "Cut" << 500 << 0;
        QTest::addRow("fade 500 ms") << "Fade" << 500 << 25;
        QTest::addRow("another effect name fades too") << "Wipe" << 500 << 25;
        QTest::addRow("fade 1 ms") << "Fade" << 1 << 1;
        QTest::addRow("fade 0 ms") << "Fade" << 0 << 0;
    }
    void selectionChangeFades()
    {
        QFETCH(QString, effect);
        QFETCH(int, effectMs);
        QFETCH(int, ticks);
        Photos photos(m_files, effect, effectMs);
        photos.select(1);
        int taken = 0;
        while (photos.shown() != 200 && taken < 100) {
            photos.tickAfter(20);
            ++taken;
            if (effectMs == 500 && taken == 10) {
                // 200 ms of 500: 40 % of the new picture over the old one.
                QVERIFY2(std::abs(photos.shown() - 80) <= 2, qPrintable(QString::number(photos.shown())));
            }
        }
        QCOMPARE(taken, ticks);
        QVERIFY(!photos.source->fading());
        photos.tickAfter(20);
        QCOMPARE(photos.shown(), 200);
    }

    // A new selection during a fade fades from the last selected picture, not from the blend.
    void newSelectionDuringAFadeStartsFromTheLastPicture()
    {
        Photos photos(m_files, QStringLiteral("Fade"), 500);
        photos.select(1);
        for (int i = 0; i < 5; ++i)
            photos.tickAfter(20);
        photos.select(2);
        photos.tickAfter(0);
        QCOMPARE(photos.shown(), 200);
        photos.tickAfter(500);
        QCOMPARE(photos.shown(), 40);
    }

    // Nothing drawn over the old picture leaves it as it is until the fade time is over.
    void selectionOutsideTheListEndsTransparent()
    {
        Photos photos(m_files, QStringLiteral("Fade"), 100);
        photos.select(9);
        photos.tickAfter(50);
        QCOMPARE(photos.shown(), 0);
        QVERIFY(photos.source->fading());
        photos.tickAfter(50);
        QCOMPARE(photos.shown(), -2);
    }

    // Records that change something else keep the picture without a new fade.
    void unchangedSelectionDoesNothing()
    {
        Photos photos(m_files, QStringLiteral("Fade"), 500);
        photos.rig.item(photos.key).title = QStringLiteral("renamed");
        photos.source->applyItem(photos.rig.item(photos.key));
        QVERIFY(!photos.source->fading());
        QCOMPARE(photos.shown(), 0);
    }

    void unreadablePictureShowsTransparent()
    {
        Photos photos({m_dir.filePath(QStringLiteral("missing.png"))}, QStringLiteral("Cut"), 0);
        QCOMPARE(photos.shown(), -2);
    }
};

VASK_TEST_CLASS(PhotosSourceTest)
#include "tst_photosource.moc"
