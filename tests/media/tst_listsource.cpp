#include "common/testmain.h"
#include "filefixtures.h"
#include "stillfixtures.h"

#include "audio/audioring.h"
#include "audio/mixer.h"
#include "core/enginemodule.h"
#include "media/filesource.h"
#include "media/inputsourcemanager.h"
#include "media/listsource.h"
#include "media/sourcekinds.h"

#include <QPointer>
#include <QTest>

using namespace kelm;
using namespace kelm::media;
using namespace mediatest;

namespace {

// Moves a list to its next entry when the entry ends, round to the first when the list loops,
// as the engine's list handling does.
class ListAdvancer : public EngineModule
{
public:
    using EngineModule::EngineModule;
    QString name() const override { return QStringLiteral("list advancer"); }
    bool mediaCompleted(InputItem &input) override
    {
        ++completions;
        if (input.type != InputKind::VideoList)
            return false;
        int next = input.selected + 1;
        if (next >= input.listItems.size()) {
            if (!input.loop)
                return false;
            next = 0;
        }
        input.selected = next;
        engine().markChanged(true);
        return true;
    }
    int completions = 0;
};

// A list input served by the input source manager with the program's own kinds.
struct ListRig
{
    MediaRig rig;
    ListAdvancer &advancer = rig.addModule<ListAdvancer>();
    std::unique_ptr<InputSourceManager> manager;
    QUuid key;

    ListRig(const QStringList &entries, bool playing, bool loop)
    {
        key = rig.add(QStringLiteral("list"), InputKind::VideoList);
        InputItem &item = rig.item(key);
        item.listItems = entries;
        item.playing = playing;
        item.loop = loop;
        rig.cache->syncInputs();
        manager = std::make_unique<InputSourceManager>(*rig.engine, *rig.cache, rig.audio.get(), nullptr,
                                                       rig.engine->settings(), extraSourceKinds());
    }
    ~ListRig() { manager.reset(); }
    ListSource *list() { return qobject_cast<ListSource *>(manager->sources().source(key)); }
    void select(int index)
    {
        rig.item(key).selected = index;
        rig.engine->markChanged(true);
    }
    // The frame number drawn in the picture the cache holds; -2 transparent, -1 none.
    int shownCounter()
    {
        rig.cache->update();
        const QImage &picture = rig.cache->image(key);
        if (picture.width() < 16)
            return -1;
        return picture.pixelColor(picture.width() / 2, picture.height() / 2).alpha() == 0 ? -2 : readCounter(picture);
    }
};

} // namespace

class ListSourceTest : public QObject
{
    Q_OBJECT

    FileFixtures m_files;
    QTemporaryDir m_dir;
    QString m_picture;

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        if (!libavReady(&why))
            QSKIP(qPrintable(QStringLiteral("FFmpeg not available: ") + why));
        QVERIFY2(m_files.make(&why), qPrintable(why));
        m_picture = writePicture(m_dir.filePath(QStringLiteral("still.png")), QSize(64, 36), numberedColour(77));
        QVERIFY(!m_picture.isEmpty());
    }

    // A video entry plays through an inner file source, a picture entry shows without one, and
    // coming back to the video makes a new inner source; the same entry again keeps it.
    void entriesSwitchBetweenPlayerAndStill()
    {
        ListRig lr({m_files.path("counter30.mp4"), m_picture}, false, false);
        ListSource *list = lr.list();
        QVERIFY(list);
        QPointer<FileSource> first = list->inner();
        QVERIFY(first);
        QCOMPARE(first->key(), lr.key);
        lr.rig.item(lr.key).volume = 50; // another field: the same player goes on
        lr.rig.engine->markChanged(true);
        QCOMPARE(list->inner(), first.data());

        lr.select(1);
        QVERIFY(!first);
        QVERIFY(!list->inner());
        QCOMPARE(shownNumber(*lr.rig.cache, lr.key), 77);

        lr.select(0);
        QVERIFY(list->inner());
        QTRY_VERIFY_WITH_TIMEOUT(lr.shownCounter() == 0, 10000); // paused: the first picture
        lr.select(5);
        QVERIFY(!list->inner());
        QCOMPARE(lr.shownCounter(), -2);
    }

    // The inner player of a looping list never loops: the end of the entry reaches the engine,
    // which moves the list on, round to the first entry; pictures and sound are the list's.
    void listAdvancesAndLoops()
    {
        ListRig lr({m_files.path("counter30.mp4"), m_picture}, true, true);
        QVERIFY(lr.list());
        const std::shared_ptr<audio::AudioRing> ring = lr.list()->ring();
        QVERIFY(ring);
        QCOMPARE(ring, lr.list()->inner()->ring());
        QTRY_VERIFY_WITH_TIMEOUT(lr.shownCounter() >= 10, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(ring->stats().fill > 0, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(lr.rig.item(lr.key).selected, 1, 10000);
        QCOMPARE(lr.advancer.completions, 1);
        QVERIFY(!lr.list()->inner());
        QCOMPARE(shownNumber(*lr.rig.cache, lr.key), 77);
        QCOMPARE(lr.list()->ring(), ring); // one strip for the list's life

        // The still ends when the engine says so (its slide timer); the list wraps to the video.
        InputItem &item = lr.rig.item(lr.key);
        QVERIFY(lr.advancer.mediaCompleted(item));
        QCOMPARE(item.selected, 0);
        QVERIFY(lr.list()->inner());
        QTRY_VERIFY_WITH_TIMEOUT(lr.shownCounter() >= 10, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(lr.rig.item(lr.key).selected, 1, 10000);
    }

    // Seeks reach the inner player; a still ignores them.
    void seekGoesToTheInnerPlayer()
    {
        ListRig lr({m_files.path("counter30.mp4"), m_picture}, false, false);
        QTRY_VERIFY_WITH_TIMEOUT(lr.shownCounter() == 0, 10000);
        Q_EMIT lr.rig.engine->mediaSeekRequested(lr.key, 1000);
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(lr.shownCounter() - 30) <= 1, 10000);
        lr.select(1);
        Q_EMIT lr.rig.engine->mediaSeekRequested(lr.key, 500);
        QCOMPARE(shownNumber(*lr.rig.cache, lr.key), 77);
    }

    // A damaged entry reports through its player; the list stays and plays the next entry.
    void damagedEntryShowsTheFileText()
    {
        ListRig lr({m_files.path("damaged.mp4"), m_picture}, true, false);
        QTRY_COMPARE_WITH_TIMEOUT(lr.rig.item(lr.key).statusText, QStringLiteral("파일을 열 수 없음"), 10000);
        lr.select(1);
        QCOMPARE(shownNumber(*lr.rig.cache, lr.key), 77);
    }

    // Removing the input retires its strip in the mixer.
    void removingTheListRetiresItsStrip()
    {
        ListRig lr({m_files.path("counter30.mp4")}, false, false);
        audio::Mixer &mixer = lr.rig.audio->mixer();
        const auto hasStrip = [&mixer, &lr] {
            const QList<audio::InputAudioStats> stats = mixer.statistics();
            return std::any_of(stats.cbegin(), stats.cend(),
                               [&lr](const audio::InputAudioStats &s) { return s.input == lr.key; });
        };
        QVERIFY(hasStrip());
        lr.rig.removeInput(lr.key);
        QVERIFY(!lr.list());
        for (int i = 0; i < 10; ++i) // the retired strip fades out over a few passes
            mixer.mixPass(audio::blockFrames);
        QVERIFY(!hasStrip());
    }
};

VASK_TEST_CLASS(ListSourceTest)
#include "tst_listsource.moc"
