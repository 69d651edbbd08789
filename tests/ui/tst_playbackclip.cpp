// The monitors' playback strip on a real clip: ffmpeg makes a three-second video, the program's
// own media manager plays it, and presses and drags on the preview monitor play, seek and show
// its times; the program monitor shows only the time left.
#include "audio/audioengine.h"
#include "common/testmain.h"
#include "core/mediafn/mediafunctionsmodule.h"
#include "media/ffmpeg/ffmpegloader.h"
#include "media/mediamanager.h"
#include "monitorrig.h"
#include "ui/monitor/playbackbar.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace kelm;
using namespace kelm::ui;

namespace {

constexpr qint64 kClipMs = 3000;

// The monitor rig with the media functions and the program's media manager on a real mixer.
struct ClipRig : monitortest::MonitorRig
{
    std::unique_ptr<media::AudioEngine> audio = std::make_unique<media::AudioEngine>();
    std::unique_ptr<media::MediaManager> media;
    QUuid clip;

    ClipRig()
    {
        addModule<MediaFunctionsModule>();
        media = std::make_unique<media::MediaManager>(*engine, *cache, *audio, engine->settings());
    }
    ~ClipRig()
    {
        view.reset();
        media.reset();
    }
    const InputItem &item() const { return *engine->findInput(clip); }
};

} // namespace

class PlaybackClipTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_clip;

private Q_SLOTS:
    void initTestCase()
    {
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        if (ffmpeg.isEmpty())
            QSKIP("ffmpeg is not installed");
        media::setApplicationFilePath(QStringLiteral(VASK_BINARY));
        const QDeadlineTimer deadline(60000);
        while (media::libavStillLoading() && !deadline.hasExpired())
            QThread::msleep(20);
        QString why;
        if (!media::libavAvailable(&why))
            QSKIP(qPrintable(QStringLiteral("FFmpeg libraries not available: ") + why));
        m_clip = m_dir.filePath(QStringLiteral("clip.mp4"));
        QProcess make;
        make.start(ffmpeg, {"-v", "error", "-f", "lavfi", "-i", "testsrc=s=160x90:r=25:d=3", "-c:v", "libx264",
                            "-pix_fmt", "yuv420p", "-g", "5", m_clip});
        QVERIFY(make.waitForFinished(60000));
        QVERIFY2(make.exitCode() == 0, make.readAllStandardError().constData());
    }

    // Presses on the preview's strip play, restart and seek the clip; a drag past the end pins
    // the position at the clip's length and the release sends that exact position.
    void previewStripControlsTheClip()
    {
        ClipRig rig;
        QVERIFY(rig.call(QStringLiteral("AddInput"), {}, QStringLiteral("Video|") + m_clip).ok);
        rig.clip = rig.state().inputs.last().key;
        QTRY_VERIFY_WITH_TIMEOUT(rig.item().duration > 0, 20000);
        QVERIFY(qAbs(rig.item().duration - kClipMs) <= 100);
        rig.engine->mutableState().preview = rig.clip;
        MonitorView &view = rig.monitor(MonitorView::Preview, QSize(800, 480));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QRect strip = view.bottomStripArea();
        QList<FunctionCall> calls;
        connect(rig.engine.get(), &Engine::functionExecuted,
                [&calls](const FunctionCall &call, const FunctionResult &) { calls << call; });

        PlaybackBar bar(false, *rig.engine);
        QVERIFY(bar.hasPlayableInput());
        const QString key = rig.clip.toString(QUuid::WithoutBraces);
        const int y = strip.center().y();
        const int trackLeft = strip.left() + 67;
        // The track's right end: the knob offset reaches the track width at the clip's end.
        const qint64 half = bar.positionAt(trackLeft + 200, strip, rig.item().duration);
        QVERIFY(half > 0 && half < rig.item().duration);

        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(trackLeft + 200, y));
        QCOMPARE(calls.last().function, QStringLiteral("SetPosition"));
        QCOMPARE(calls.last().input, key);
        QCOMPARE(calls.last().value.toLongLong(), half);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(rig.item().position - half) <= 100, 10000);
        QCOMPARE(bar.stateKey(strip).section(QLatin1Char('|'), 2, 3),
                 QStringLiteral("%1|%2").arg(rig.item().position / 1000).arg(rig.item().duration / 1000));

        calls.clear();
        QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(trackLeft + 10, y));
        QTest::mouseMove(&view, QPoint(strip.right() + 50, y)); // past the track's end
        QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(strip.right() + 50, y));
        QVERIFY(calls.size() >= 2);
        QCOMPARE(calls.last().function, QStringLiteral("SetPosition"));
        QCOMPARE(calls.last().value.toLongLong(), rig.item().duration);

        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(strip.left() + 40, y)); // restart
        QCOMPARE(calls.last().function, QStringLiteral("Restart"));
        QTRY_COMPARE_WITH_TIMEOUT(rig.item().position, qint64(0), 10000);
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(strip.left() + 10, y)); // play
        QCOMPARE(calls.last().function, QStringLiteral("PlayPause"));
        QVERIFY(rig.item().playing);
        QTRY_VERIFY_WITH_TIMEOUT(rig.item().position >= 1000, 15000);
        QCOMPARE(bar.toolTipAt(QPoint(strip.left() + 10, y), strip), QStringLiteral("재생 / 일시 정지"));

        // The strip is drawn over the picture: the played part of the track is bright.
        const QImage shot = view.grab().toImage();
        const QColor played = shot.pixelColor(trackLeft + 2, strip.center().y());
        QVERIFY2(played.lightness() > 150, qPrintable(played.name()));
    }

    // The program monitor has no strip, only the time left, amber in the last ten seconds.
    void programShowsTheTimeLeft()
    {
        ClipRig rig;
        QVERIFY(rig.call(QStringLiteral("AddInput"), {}, QStringLiteral("Video|") + m_clip).ok);
        rig.clip = rig.state().inputs.last().key;
        QTRY_VERIFY_WITH_TIMEOUT(rig.item().duration > 0, 20000);
        rig.engine->mutableState().output = rig.clip;
        rig.engine->mutableState().preview = rig.clip;
        PlaybackBar program(true, *rig.engine);
        bool endingSoon = false;
        QCOMPARE(program.remainingText(&endingSoon), formatRemaining(rig.item().duration - rig.item().position));
        QVERIFY(endingSoon); // a three-second clip is always in its last ten seconds
        QVERIFY(!program.hasPlayableInput());
        QVERIFY(!program.mousePress(QPoint(10, 470), QRect(0, 452, 800, 28)));
        MonitorView &view = rig.monitor(MonitorView::Program, QSize(800, 480));
        view.grab();
        QVERIFY(!view.timeBadgeRect().isEmpty());
    }
};

VASK_TEST_CLASS(PlaybackClipTest)

// The strip's edge cases on inputs whose times the test sets.
class PlaybackStripTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formatHmsDropsPartialSeconds_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::addRow("negative") << qint64(-5) << "00:00:00";
        QTest::addRow("just under a second") << qint64(999) << "00:00:00";
        QTest::addRow("an hour, a minute, a second") << qint64(3661000) << "01:01:01";
        QTest::addRow("hundred hours") << qint64(360000000) << "100:00:00";
    }
    void formatHmsDropsPartialSeconds()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(formatHms(ms), text);
        QCOMPARE(formatRemaining(ms), QLatin1Char('-') + text);
    }

    // Only playable kinds get a strip; presses elsewhere in the strip are taken but run nothing.
    void stripOnlyForPlayableKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("strip");
        QTest::addRow("video") << int(InputKind::Video) << true;
        QTest::addRow("photos") << int(InputKind::Photos) << true;
        QTest::addRow("image") << int(InputKind::Image) << false;
        QTest::addRow("colour") << int(InputKind::Colour) << false;
        QTest::addRow("capture") << int(InputKind::Capture) << false;
    }
    void stripOnlyForPlayableKinds()
    {
        QFETCH(int, kind);
        QFETCH(bool, strip);
        monitortest::MonitorRig rig;
        rig.engine->mutableState().preview = rig.addInput(QStringLiteral("Clip"), kind);
        rig.input(4).duration = 60000;
        int calls = 0;
        connect(rig.engine.get(), &Engine::functionExecuted, [&calls] { ++calls; });
        PlaybackBar bar(false, *rig.engine);
        const QRect area(0, 452, 800, 28);
        QCOMPARE(bar.hasPlayableInput(), strip);
        QCOMPARE(bar.mousePress(QPoint(58, 466), area), strip); // between restart and track
        QCOMPARE(bar.toolTipAt(QPoint(10, 466), area).isEmpty(), !strip);
        QCOMPARE(bar.stateKey(area).isEmpty(), !strip);
        QCOMPARE(calls, 0);
    }

    // A track squeezed below 20 px keeps 20; positions are pinned to the track's ends.
    void narrowTrackKeepsItsWidth()
    {
        monitortest::MonitorRig rig;
        PlaybackBar bar(false, *rig.engine);
        const QRect narrow(0, 0, 80, 28);
        QCOMPARE(bar.positionAt(67 + 10, narrow, 60000), qint64(30000));
        QCOMPARE(bar.positionAt(-100, narrow, 60000), qint64(0));
        QCOMPARE(bar.positionAt(5000, narrow, 60000), qint64(60000));
    }

    // Between the forced sends of press and release a drag sends at most every 100 ms, and the
    // knob follows the drag, not the input.
    void dragSendsSparinglyAndEndsExactly()
    {
        monitortest::MonitorRig rig;
        const QUuid clip = rig.addInput(QStringLiteral("Clip"), InputKind::Video);
        rig.input(4).duration = 60000;
        rig.engine->mutableState().preview = clip;
        QList<qint64> sent;
        connect(rig.engine.get(), &Engine::functionExecuted, [&sent](const FunctionCall &call, const FunctionResult &) {
            if (call.function == QLatin1String("SetPosition"))
                sent << call.value.toLongLong();
        });
        PlaybackBar bar(false, *rig.engine);
        const QRect area(0, 452, 800, 28);
        QVERIFY(bar.mousePress(QPoint(100, 466), area));
        for (int x = 101; x < 140; ++x)
            QVERIFY(bar.mouseMove(QPoint(x, 466), area));
        QCOMPARE(bar.shownPosition(), bar.positionAt(139, area, 60000));
        QVERIFY(sent.size() <= 2); // the press, and perhaps one move on a slow machine
        QVERIFY(bar.mouseRelease());
        QCOMPARE(sent.last(), bar.positionAt(139, area, 60000));
        QVERIFY(!bar.mouseRelease());
        // Once the input is gone a move during a drag is not the strip's.
        QVERIFY(bar.mousePress(QPoint(100, 466), area));
        rig.engine->mutableState().inputs.removeLast();
        rig.engine->mutableState().preview = QUuid();
        QVERIFY(!bar.mouseMove(QPoint(120, 466), area));
        QVERIFY(bar.mouseRelease());
    }
};

VASK_TEST_CLASS(PlaybackStripTest)
#include "tst_playbackclip.moc"
