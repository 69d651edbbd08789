/*
 * Ties the recorder, the player, the exporter and the recording index to one session folder taken
 * from the replay state. A replay or input change runs syncSession, which on a new folder closes
 * the recorder's files, points the index at the folder and opens a session log. Recordings reach
 * the replay clock through the index: a rescan finds the files, and publishTimeRange hands their
 * span to the module. startRecording and exportEvents need syncSession to have set the folder
 * first.
 */
#include "replay/replaymanager.h"
#include "core/engine.h"
#include "render/mediacache.h"
#include "render/outputframes.h"
#include "render/renderengine.h"
#include "replay/replaydiskwatch.h"
#include "replay/replayexporter.h"
#include "replay/replaymodule.h"
#include "replay/replaymultiview.h"
#include "replay/replaymusic.h"
#include "replay/replayplayer.h"
#include "replay/replayreader.h"
#include "replay/replayrecorder.h"
#include "replay/replaystore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSet>

#include <algorithm>
#include <limits>

namespace kelm::replay {

namespace {

// Assumed per recorded camera until the recorder has measured its rate.
constexpr int defaultMbitPerCamera = 43;
// Without the replay clock the newest recorded picture of each camera is the newest replay time.
constexpr qint64 replayNowUnknown = std::numeric_limits<qint64>::max();

// Divides the free bytes by what the cameras write each second. Two cameras at 43 Mbit/s write
// 10750000 bytes a second, so 107500000000 free bytes give 10000 seconds. The product is taken in
// double, so it cannot overflow an int.
qint64 secondsForRate(const FreeSpaceProbe &probe, const QString &folder, int cameras, int mbitPerCamera)
{
    if (folder.isEmpty() || cameras <= 0 || mbitPerCamera <= 0)
        return 0;
    const qint64 available = probe.availableBytes(folder);
    if (available <= 0)
        return 0;
    return qint64(double(available) / (double(cameras) * mbitPerCamera * 1000000.0 * 0.125));
}

int recordedCameraCount(const ReplaySessionConfig &session)
{
    return int(std::count_if(session.cameras.cbegin(), session.cameras.cend(), [](const ReplayCameraSource &camera) {
        return camera.kind == ReplayCameraSource::Input || camera.kind == ReplayCameraSource::Output;
    }));
}

} // namespace

// Gathers paths from the index and from name patterns, so that stream files the index does not
// list go too. A file that fails does not stop the rest; failures are counted and reported once.
bool deleteRecordingFiles(const QString &folder, QString *error)
{
    if (folder.isEmpty())
        return true;
    ReplayReader known(folder);
    known.rescan();
    QStringList paths = known.files();
    const QDir session(folder);
    for (const QString &name :
         session.entryList({QStringLiteral("stream-*.mjpg"), QStringLiteral("stream-*.wav")}, QDir::Files))
        paths << session.filePath(name);
    const QDir data(sessionDataFolder(folder));
    for (const QString &name : data.entryList({QStringLiteral("stream-*")}, QDir::Files))
        paths << data.filePath(name);

    // The index and the patterns can name the same file; one that cannot be deleted would
    // otherwise count twice in the message.
    QSet<QString> seen;
    int failed = 0;
    for (const QString &path : std::as_const(paths)) {
        const QString absolute = QFileInfo(path).absoluteFilePath();
        if (seen.contains(absolute))
            continue;
        seen.insert(absolute);
        if (QFileInfo::exists(absolute) && !QFile::remove(absolute))
            ++failed;
    }
    if (failed > 0) {
        if (error)
            *error = QStringLiteral("%1 recording file(s) could not be deleted.").arg(failed);
        return false;
    }
    return true;
}

qint64 recordSecondsForRate(const QString &folder, int cameras, int mbitPerCamera)
{
    return secondsForRate(StorageFreeSpace(), folder, cameras, mbitPerCamera);
}

ReplayManager::ReplayManager(Engine &engine, RenderEngine &renderEngine, MediaCache &mediaCache,
                             OutputFrames &outputs, media::AudioEngine &audioEngine, QObject *parent)
    : QObject(parent), m_engine(engine), m_outputs(outputs), m_module(engine.module<ReplayModule>()),
      m_reader(std::make_unique<ReplayReader>()),
      m_recorder(std::make_unique<ReplayRecorder>(engine, renderEngine, mediaCache, outputs, audioEngine)),
      m_player(std::make_unique<ReplayPlayer>(engine, renderEngine, mediaCache, audioEngine, *m_reader)),
      m_exporter(std::make_unique<ReplayExporter>()), m_music(std::make_unique<ReplayMusic>())
{
    if (m_module) {
        m_recorder->setClock([module = m_module] { return module->replayClockMs(); });
        m_player->setReplayNow([module = m_module] { return module->replayNowMs(); });
    }
    m_tickTimer.start();
    connect(&engine, &Engine::moduleChanged, this, [this](const ModuleChange &change) {
        if (change.is(replay::change::module, replay::change::changed))
            syncSession();
    });
    connect(&engine, &Engine::inputsChanged, this, &ReplayManager::syncSession);
    connect(&renderEngine, &RenderEngine::frameTick, this, &ReplayManager::onFrameTick);
    connect(m_recorder.get(), &ReplayRecorder::failed, this, &ReplayManager::onRecorderFailed);
    connect(m_recorder.get(), &ReplayRecorder::segmentsDeleted, this, &ReplayManager::onSegmentsDeleted);
    connect(m_exporter.get(), &ReplayExporter::progress, this, &ReplayManager::exportProgress);
    connect(m_exporter.get(), &ReplayExporter::finished, this, &ReplayManager::onExportFinished);
    // The player keeps the music it has until the new one is complete.
    connect(m_music.get(), &ReplayMusic::loaded, this,
            [this](const QString &path) { m_player->setMusic(path, m_music->takeSamples()); });
    connect(m_music.get(), &ReplayMusic::failed, this, [this](const QString &path, const QString &error) {
        emit message(tr("배경 음악을 읽을 수 없습니다: %1 (%2)").arg(QDir::toNativeSeparators(path), error));
    });
    outputs.setReplaySource([this, &mediaCache](QImage &image) {
        paintMultiview(m_engine, *m_player, mediaCache, m_module ? m_module->replayNowMs() : replayNowUnknown, image);
    });
    syncSession();
}

ReplayManager::~ReplayManager()
{
    // The multiview callback paints from the player, so it is taken out before the player goes.
    m_outputs.setReplaySource({});
    // The recorder's files are complete before the player and the index go; a running export
    // is cancelled and its thread joined first.
    m_recorder->stop();
    m_music.reset();
    m_exporter.reset();
    m_player.reset();
    m_recorder.reset();
    // The player was built with a reference to the index, which therefore goes last.
    m_reader.reset();
}

void ReplayManager::setFreeSpaceProbe(const FreeSpaceProbe *probe)
{
    m_freeSpace = probe;
    m_recorder->setFreeSpaceProbe(probe);
}

// Acts when the path differs from the last one, since syncSession calls this on unrelated changes
// as well. Without a replay input the path counts as empty, and the player gets no samples.
void ReplayManager::syncMusic()
{
    const ReplayState &replay = m_engine.state().replay;
    const QString path = replay.hasInput ? replay.options.musicFile : QString();
    if (path == m_musicPath)
        return;
    m_musicPath = path;
    m_music->cancel();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        m_player->setMusic(path, {});
    else
        m_music->load(path);
}

// Music is followed before the folder test, because that test returns early while the folder stays
// the same. The early return also keeps a recording alive: an input change can arrive in the
// middle of one, and going further would stop the recorder.
void ReplayManager::syncSession()
{
    syncMusic();
    const ReplayState &replay = m_engine.state().replay;
    const QString folder = replay.hasInput ? replay.session.folder : QString();
    if (folder == m_sessionFolder)
        return;
    // Ending a session on purpose goes through stopRecording first; this only closes the files.
    m_recorder->stop();
    m_sessionFolder = folder;
    m_logPath.clear();
    m_publishedFirst = -1;
    m_publishedLast = -1;
    m_sessionBytes = 0;
    m_reader->setFolder(folder);
    if (folder.isEmpty())
        return;
    const QDir session(folder);
    session.mkpath(QStringLiteral("data"));
    session.mkpath(QStringLiteral("music"));
    m_logPath = session.filePath(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HHmmss")) +
                                 QStringLiteral(".log"));
    // Append mode creates the log and keeps the content of one that already has this name. It is
    // closed at once; startRecording hands the path to the recorder.
    QFile log(m_logPath);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append))
        emit message(tr("리플레이 세션 로그를 만들 수 없습니다: %1").arg(QDir::toNativeSeparators(m_logPath)));
    log.close();
    m_reader->rescan();
    m_sessionBytes = m_reader->totalBytes();
    publishTimeRange();
}

void ReplayManager::onFrameTick()
{
    if (m_sessionFolder.isEmpty() || m_tickTimer.elapsed() < 500)
        return;
    m_tickTimer.restart();
    // While recording the player's own rescans keep the index fresh.
    if (!m_recorder->isRecording()) {
        m_reader->rescan();
        publishTimeRange();
    }
    // Runs on every fourth pass, so the size is summed about every two seconds. The count goes on
    // while recording too.
    if (++m_tickCount % 4 == 0)
        m_sessionBytes = m_reader->totalBytes();
}

// Sends the span when it differs from the last one sent, since the idle rescans come about twice a
// second. syncSession and deleteAll set the remembered values to -1 to force a new send.
void ReplayManager::publishTimeRange()
{
    if (!m_module || !m_engine.state().replay.hasInput)
        return;
    qint64 first = 0;
    qint64 last = 0;
    m_reader->timeRange(&first, &last);
    if (first == m_publishedFirst && last == m_publishedLast)
        return;
    m_publishedFirst = first;
    m_publishedLast = last;
    m_module->setReplayRecordedSpan(first, last);
}

void ReplayManager::refreshIndex()
{
    m_reader->rescan();
    publishTimeRange();
}

// The start time is read before the recorder starts, so the module does not get a time later than
// the start itself. The module is told after the recorder has started, so a failed start does not
// set the recording state.
bool ReplayManager::startRecording(QString *error)
{
    if (m_sessionFolder.isEmpty()) {
        if (error)
            *error = QStringLiteral("There is no replay session folder.");
        return false;
    }
    const qint64 start = m_module ? m_module->replayClockMs() : QDateTime::currentMSecsSinceEpoch();
    if (!m_recorder->start(m_logPath, error))
        return false;
    if (m_module)
        m_module->setReplayRecording(true, start, QString());
    return true;
}

// The recorder stops first, so its files are complete when refreshIndex looks for them and the
// last pictures count in the published span.
void ReplayManager::stopRecording()
{
    m_recorder->stop();
    if (m_module)
        m_module->setReplayRecording(false, 0, QString());
    refreshIndex();
}

void ReplayManager::setExportEncoders(std::shared_ptr<ExportEncoderFactory> encoders)
{
    m_encoders = std::move(encoders);
}

void ReplayManager::setMusicDecoder(std::shared_ptr<MusicDecoder> decoder)
{
    m_music->setDecoder(std::move(decoder));
}

bool ReplayManager::isExporting() const
{
    return m_exporter->isRunning();
}

// The job carries copies of the session, the events and the options, so later edits in the replay
// state do not reach a running export. Progress and the end arrive through the exporter's signals.
bool ReplayManager::exportEvents(const QList<ReplayEvent> &events, const ReplayExportOptions &options, QString *error)
{
    if (m_sessionFolder.isEmpty()) {
        if (error)
            *error = QStringLiteral("There is no replay session folder.");
        return false;
    }
    const ReplayState &replay = m_engine.state().replay;
    ExportJob job;
    job.sessionFolder = m_sessionFolder;
    job.session = replay.session;
    job.events = events;
    job.folder = options.folder;
    job.name = options.name;
    job.quality = options.quality;
    job.audioSource = options.audioSource;
    job.audioChannels = options.audioChannels;
    job.separate = options.separate;
    job.idDigits = replay.options.idDigits;
    job.encoders = m_encoders;
    if (!m_exporter->start(job, error))
        return false;
    emit message(tr("리플레이 이벤트 %1개를 내보내는 중...").arg(events.size()));
    return true;
}

void ReplayManager::onExportFinished(bool ok, const QString &text, const QStringList &)
{
    emit exportFinished(ok, text);
    emit message(ok ? tr("리플레이 내보내기 완료: %1").arg(text) : tr("리플레이 내보내기 실패: %1").arg(text));
}

// Refuses while recording or exporting, as both work with the files that would go.
bool ReplayManager::deleteAll(QString *error)
{
    if (m_recorder->isRecording()) {
        if (error)
            *error = QStringLiteral("Stop the replay recording before Delete All.");
        return false;
    }
    if (m_exporter->isRunning()) {
        if (error)
            *error = QStringLiteral("Wait for the export to finish before Delete All.");
        return false;
    }
    const bool ok = deleteRecordingFiles(m_sessionFolder, error);
    // The index is reset even if some files could not be deleted. The next idle pass rescans and
    // publishes what is left, because the sent span is back at -1.
    m_reader->setFolder(m_sessionFolder);
    m_publishedFirst = -1;
    m_publishedLast = -1;
    m_sessionBytes = 0;
    return ok;
}

// Before a rate is measured at least one camera is assumed, so a session without recorded cameras
// still gives a figure. A measured rate is not multiplied by the cameras: 60000000000 free bytes
// at 20000000 bytes a second give 3000 seconds.
qint64 ReplayManager::remainingRecordSeconds() const
{
    const StorageFreeSpace volumes;
    const FreeSpaceProbe &probe = m_freeSpace ? *m_freeSpace : volumes;
    const double rate = m_recorder->bytesPerSecond();
    if (rate <= 0.0) {
        const int cameras = std::max(recordedCameraCount(m_engine.state().replay.session), 1);
        return secondsForRate(probe, m_sessionFolder, cameras, defaultMbitPerCamera);
    }
    if (m_sessionFolder.isEmpty())
        return 0;
    const qint64 available = probe.availableBytes(m_sessionFolder);
    return available > 0 ? qint64(double(available) / rate) : 0;
}

// Ends the recording state with the failure text, then rescans so that pictures written before the
// failure count in the published span.
void ReplayManager::onRecorderFailed(const QString &text)
{
    if (m_module)
        m_module->setReplayRecording(false, 0, text);
    refreshIndex();
    emit message(text);
}

// The oldest files are gone, so the index is set up anew before the rescan, and the start of the
// published span can move forward.
void ReplayManager::onSegmentsDeleted()
{
    m_reader->setFolder(m_sessionFolder);
    refreshIndex();
    emit message(tr("디스크 공간이 부족해 가장 오래된 리플레이 녹화를 지웠습니다."));
}

} // namespace kelm::replay
