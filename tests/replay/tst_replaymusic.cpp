// Background music of replay playback: the manager follows the session's music file, hands the
// decoded samples to the player, switches the music off for a missing file or a folder, keeps
// the old music and says why when a file cannot be read, and forgets a decode that a newer
// choice replaced.
#include "common/testmain.h"
#include "replay/replaymanager.h"
#include "replay/replaymusic.h"
#include "replay/replayplayer.h"
#include "replayrig.h"

#include <QSignalSpy>
#include <QTest>

#include <condition_variable>
#include <mutex>

using namespace kelm;
using namespace kelm::replay;
using namespace replaytest;

namespace {

// Answers by file name: "slow..." waits until cancelled, "bad..." fails, anything else gives
// one second of stereo per character of its name.
class FakeMusicDecoder : public MusicDecoder
{
public:
    bool decode(const QString &path, qint64 maxSamples, const std::atomic_bool &cancel, std::vector<float> *samples,
                QString *error) override
    {
        const QString name = QFileInfo(path).completeBaseName();
        ++calls;
        if (name.startsWith(QLatin1String("slow"))) {
            while (!cancel.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ++cancelled;
            samples->assign(96000, 0.25f);
            return true;
        }
        if (name.startsWith(QLatin1String("bad"))) {
            *error = QStringLiteral("Invalid data found when processing input");
            return false;
        }
        samples->assign(size_t(std::min<qint64>(qint64(name.size()) * 96000, maxSamples)), 0.5f);
        return true;
    }
    std::atomic_int calls{0};
    std::atomic_int cancelled{0};
};

struct MusicRig : ReplayRig
{
    std::unique_ptr<ReplayManager> manager;
    std::shared_ptr<FakeMusicDecoder> decoder = std::make_shared<FakeMusicDecoder>();

    MusicRig()
    {
        addReplayInputs();
        manager = std::make_unique<ReplayManager>(*production.engine, renderEngine, *production.cache, outputs,
                                                  audioEngine);
        manager->setMusicDecoder(decoder);
    }
    QString file(const QString &name)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        return path;
    }
    void choose(const QString &path)
    {
        replay().options.musicFile = path;
        manager->syncSession();
    }
    ReplayPlayer &player() { return manager->player(); }
};

} // namespace

class ReplayMusicTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followsTheMusicOption()
    {
        MusicRig r;
        QSignalSpy messages(r.manager.get(), &ReplayManager::message);
        const QString music = r.file(QStringLiteral("goal.wav")); // four characters: four seconds
        r.choose(music);
        QTRY_COMPARE_WITH_TIMEOUT(r.player().musicFrames(), 4 * 48000, 20000);
        QCOMPARE(r.player().musicPath(), music);
        r.choose(music); // the same file again: not decoded again
        QCOMPARE(r.decoder->calls.load(), 1);

        // An unreadable file keeps the old music and says why.
        const QString bad = r.file(QStringLiteral("bad.mp3"));
        r.choose(bad);
        QTRY_COMPARE_WITH_TIMEOUT(messages.size(), 1, 20000);
        QCOMPARE(messages.at(0).at(0).toString(),
                 QCoreApplication::translate("kelm::replay::ReplayManager", "배경 음악을 읽을 수 없습니다: %1 (%2)")
                     .arg(QDir::toNativeSeparators(bad), QStringLiteral("Invalid data found when processing input")));
        QCOMPARE(r.player().musicPath(), music);
        QCOMPARE(r.player().musicFrames(), 4 * 48000);

        // A folder or a missing file switches the music off, without a message.
        for (const QString &off : {r.dir.path(), r.dir.filePath(QStringLiteral("missing.wav")), QString()}) {
            r.choose(music);
            QTRY_VERIFY_WITH_TIMEOUT(r.player().musicFrames() > 0, 20000);
            r.choose(off);
            QCOMPARE(r.player().musicFrames(), 0);
        }
        QCOMPARE(messages.size(), 1);

        // Switching the replay off forgets the music too.
        r.choose(music);
        QTRY_VERIFY_WITH_TIMEOUT(r.player().musicFrames() > 0, 20000);
        r.replay().hasInput = false;
        r.manager->syncSession();
        QCOMPARE(r.player().musicFrames(), 0);
    }

    // A decode that a newer choice replaced is cancelled and never reaches the player.
    void aNewerChoiceWins()
    {
        MusicRig r;
        r.choose(r.file(QStringLiteral("slow.wav")));
        QTRY_COMPARE_WITH_TIMEOUT(r.decoder->calls.load(), 1, 20000);
        const QString music = r.file(QStringLiteral("ab.wav"));
        r.choose(music);
        QTRY_COMPARE_WITH_TIMEOUT(r.player().musicFrames(), 2 * 48000, 20000);
        QCOMPARE(r.decoder->cancelled.load(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(r.player().musicPath(), music);
        QCOMPARE(r.player().musicFrames(), 2 * 48000);

        // Destroying the manager during a decode cancels and joins it.
        r.choose(r.file(QStringLiteral("slow2.wav")));
        QTRY_COMPARE_WITH_TIMEOUT(r.decoder->calls.load(), 3, 20000);
        r.manager.reset();
        QCOMPARE(r.decoder->cancelled.load(), 2);
    }

    // Without a decoder the music stays off and the operator is told.
    void withoutADecoder()
    {
        ReplayRig rig;
        rig.addReplayInputs();
        ReplayManager manager(*rig.production.engine, rig.renderEngine, *rig.production.cache, rig.outputs,
                              rig.audioEngine);
        QSignalSpy messages(&manager, &ReplayManager::message);
        const QString path = rig.dir.filePath(QStringLiteral("music.wav"));
        QFile(path).open(QIODevice::WriteOnly);
        rig.replay().options.musicFile = path;
        manager.syncSession();
        QTRY_COMPARE_WITH_TIMEOUT(messages.size(), 1, 20000);
        QCOMPARE(manager.player().musicFrames(), 0);
    }
};

VASK_TEST_CLASS(ReplayMusicTest)
#include "tst_replaymusic.moc"
