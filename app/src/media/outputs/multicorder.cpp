/*
 * Starts one encoding session per chosen source, with an optional WAV recorder beside it, and
 * follows each session through its opened, failed and finished signals. Sources started together
 * form a run, which sits in m_running while it records and moves to m_finishing when stopped, so a
 * new run can start while older files are still being closed. A run leaves m_finishing once each
 * of its sources is marked finished, and its timeline is written then from the files found on
 * disk. Signal handlers hold weak references to sources, so a late signal cannot reach into a
 * discarded run.
 */
#include "media/outputs/multicorder.h"

#include "core/engine.h"
#include "core/settings.h"
#include "core/streamservices.h"
#include "media/outputs/encodesession.h"
#include "media/ffmpeg/ffmpegloader.h"
#include "media/outputs/ffmpegrecordingconfig.h"
#include "media/outputs/libavoutput.h"
#include "media/outputs/multicordertimeline.h"
#include "media/outputs/wavrecorder.h"
#include "platform/atomicfile.h"
#include "render/renderengine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>

#include <algorithm>

namespace kelm::media {

// One recorded source and what is kept of it after its session is gone. It is held by shared
// pointer so that signal handlers can test through a weak one whether it still exists.
struct MultiCorder::Source
{
    QString source;
    QString name;
    QString file;
    // Owned by the MultiCorder as a QObject child, not by this struct. It turns null once the
    // session is deleted, so test it before use.
    QPointer<EncodeSession> session;
    std::unique_ptr<WavFileRecorder> wav;
    // Set when the open failed, when the stop found nothing to wait for, or when the file was
    // closed, with or without an error. A run is complete only when this is set for each source.
    bool finished = false;
    qint64 elapsedMs = 0;
    // Video packets written: read at the stop, then again at completion when the last ones are in.
    // The largest count of a run becomes the timeline's length.
    qint64 frames = 0;
};

struct MultiCorder::Run
{
    QDateTime start;
    // Render rate at the start, kept so that the timeline still matches the files if the
    // renderer's rate changes before they are complete.
    double frameRate = 0;
    std::vector<std::shared_ptr<Source>> sources;
};

namespace {

// Hyphens replace the colons of the time, which Windows file names cannot hold, and AP makes the
// hour run from 01 to 12: in an English locale 14:05:09 becomes "02-05-09 PM".
QString dateText(const QDateTime &start)
{
    return QLocale::system().toString(start, QStringLiteral("dd MMMM yyyy - hh-mm-ss AP"));
}

// The program output of an "Output" source text, clamped to 1..4; 0 for any other text.
int outputNumberOf(const QString &source)
{
    if (!source.startsWith(QLatin1String("Output")))
        return 0;
    // toInt gives 0 for text that is no number and the clamp lifts it to 1: "Output" gives 1,
    // "Output 3" gives 3, "Output 9" gives 4. Callers rely on the range when they index the output
    // settings with k - 1.
    return std::clamp(source.mid(6).trimmed().toInt(), 1, 4);
}

} // namespace

QString multiCorderFileNamePart(const QString &name)
{
    QString part = name;
    for (QChar &c : part) {
        // Replaced one for one, so the length stays the same: "Cam 1: A/B" becomes "Cam 1_ A_B".
        // 0xFFFE and 0xFFFF are Unicode noncharacters.
        if (QStringView(u"\\/:*?\"<>|").contains(c) || c.category() == QChar::Other_Control || c.unicode() >= 0xFFFE)
            c = QLatin1Char('_');
    }
    return part;
}

MultiCorder::MultiCorder(Engine &engine, RenderEngine &renderEngine, AudioEngine &audioEngine,
                         OutputFrames &outputFrames, QObject *parent)
    : QObject(parent), m_engine(engine), m_renderEngine(renderEngine), m_audioEngine(audioEngine),
      m_outputFrames(outputFrames)
{
    // Elapsed time and drop counts grow without a signal of their own, so listeners are told to
    // refresh once a second while a run records.
    m_statusTimer.setInterval(1000);
    connect(&m_statusTimer, &QTimer::timeout, this, &MultiCorder::multiCorderChanged);
}

MultiCorder::~MultiCorder()
{
    m_statusTimer.stop();
    std::vector<std::unique_ptr<Run>> runs = std::move(m_finishing);
    if (m_running)
        runs.push_back(std::move(m_running));
    // All sessions are asked to stop before the first one is waited for, so the files are finished
    // side by side and not one after another.
    std::vector<QPointer<EncodeSession>> sessions;
    for (const std::unique_ptr<Run> &run : runs) {
        for (const std::shared_ptr<Source> &source : run->sources) {
            if (source->wav)
                source->wav->stop();
            if (source->session) {
                // Cut the signals first, so that nothing emitted by the stop or the deletion calls
                // back into this object while it is torn down.
                source->session->disconnect(this);
                source->session->stop(true);
                sessions.push_back(source->session);
            }
        }
    }
    // Deleting a job whose finish was asked for waits for its trailer.
    for (const QPointer<EncodeSession> &session : sessions)
        delete session.data();
}

audio::AudioRoute MultiCorder::multiCorderAudioRoute(const QString &source, int k, const QUuid &input) const
{
    Q_UNUSED(source);
    const OutputsConfig &outputs = m_engine.settings().outputs;
    const OutputsConfig::MultiCorder &mc = outputs.multiCorder;
    const int channels = recordingAudioChannels(mc.format);
    // "None" wins over the sound settings of the single outputs too.
    if (mc.audio.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0)
        return audio::AudioRoute();
    // A program output is recorded with the sound set for that output; the multi-corder's own
    // choice below applies to input sources.
    if (k >= 1 && k <= 4)
        return audio::parseAudioRoute(outputs.net[size_t(k - 1)].audioChannels, channels);
    if (mc.audio.compare(QLatin1String("Input"), Qt::CaseInsensitive) == 0 && !input.isNull())
        return audio::inputAudioRoute(input, 0);
    return audio::parseAudioRoute(mc.audio, channels);
}

// The run is built in a local variable and moved to m_running last, so no refusal leaves a
// half-filled run behind.
bool MultiCorder::startMultiCorder(QString *error)
{
    auto refuse = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    if (m_running)
        // A second start would lose the running jobs: they could never be stopped.
        return refuse(QCoreApplication::translate("kelm::media::MultiCorder", "멀티코더가 이미 녹화 중입니다"));
    QString reason;
    if (!libavAvailable(&reason))
        return refuse(QCoreApplication::translate("kelm::media::MultiCorder", "멀티코더에 필요한 FFmpeg(LGPL) 라이브러리를 불러올 수 없습니다: %1").arg(reason));
    const Settings &settings = m_engine.settings();
    const OutputsConfig &outputs = settings.outputs;
    const OutputsConfig::MultiCorder &mc = outputs.multiCorder;
    if (mc.sources.isEmpty())
        return refuse(QCoreApplication::translate("kelm::media::MultiCorder", "멀티코더에서 녹화할 소스를 고르세요"));
    QString folder = mc.folder.trimmed();
    if (folder.isEmpty())
        folder = settings.effectiveRecordingFolder();
    if (!QDir().mkpath(folder))
        return refuse(QCoreApplication::translate("kelm::media::MultiCorder", "녹화 폴더를 만들 수 없습니다: %1").arg(folder));

    auto run = std::make_unique<Run>();
    run->start = QDateTime::currentDateTime();
    run->frameRate = m_renderEngine.fps();
    const QString date = dateText(run->start);
    const QString extension = recordingFileExtension(mc.format, mc.codec);
    const bool soundOn = mc.audio != QLatin1String("None");
    // Counts only the sources that resolve, so the file numbers have no gaps: with Output 1, a
    // removed input and Output 3, the names begin with MultiCorder1 and MultiCorder2.
    int count = 0;
    for (const QString &text : mc.sources) {
        auto source = std::make_shared<Source>();
        source->source = text;
        int k = outputNumberOf(text);
        QUuid input;
        if (k > 0) {
            source->name = QStringLiteral("Output %1").arg(k);
        } else {
            input = QUuid::fromString(text);
            const InputItem *item = input.isNull() ? nullptr : m_engine.findInput(input);
            // Text that is no id, or the id of an input that no longer exists, is passed over and
            // the remaining sources still record.
            if (!item)
                continue;
            source->name = item->title;
        }
        ++count;
        const QString base = QStringLiteral("MultiCorder%1 - %2 - %3")
                                 .arg(count)
                                 .arg(multiCorderFileNamePart(source->name), date);
        source->file = uniqueRecordingPath(folder, base, extension);
        EncodeConfig config = recordingEncodeConfig(mc.format, mc.codec, mc.quality, mc.videoBitrateMbps, mc.profile,
                                                    mc.hardwareEncoder, mc.audioKbps, soundOn,
                                                    settings.displayOutputSize, run->frameRate);
        config.target = source->file;
        auto *session = new EncodeSession(m_renderEngine, m_audioEngine, m_outputFrames, this);
        source->session = session;
        session->setAudioRoute(multiCorderAudioRoute(text, k, input));
        const std::weak_ptr<Source> weak = source;
        connect(session, &EncodeSession::opened, this, [this, weak](bool ok, const QString &text) {
            const std::shared_ptr<Source> s = weak.lock();
            // One source failing to open leaves the others recording, and the run stays active
            // until it is stopped. The finishMultiCorder call matters when the stop came before
            // this answer: the source may be the last one its run was waiting for.
            if (s && !ok) {
                s->finished = true;
                if (s->session)
                    s->session->deleteLater();
                Q_EMIT message(QCoreApplication::translate("kelm::media::MultiCorder", "멀티코더 %1을(를) 시작할 수 없습니다: %2").arg(s->name, text));
                finishMultiCorder();
            }
            Q_EMIT multiCorderChanged();
        });
        // An error during recording is only reported. The source is not marked finished here, so
        // its session still goes through the normal stop.
        connect(session, &EncodeSession::failed, this, [this, weak](const QString &text) {
            if (const std::shared_ptr<Source> s = weak.lock())
                Q_EMIT message(QCoreApplication::translate("kelm::media::MultiCorder", "멀티코더 %1 오류: %2").arg(s->name, text));
        });
        // Started after the connections are made, so that no early signal is missed.
        session->start(config, k, input);
        if (mc.wav)
            startWav(*source, k, input);
        run->sources.push_back(std::move(source));
    }
    if (run->sources.empty())
        return refuse(QCoreApplication::translate("kelm::media::MultiCorder", "멀티코더에서 녹화할 소스가 없습니다"));
    m_running = std::move(run);
    m_engine.setMultiCorderActive(true);
    m_statusTimer.start();
    Q_EMIT multiCorderChanged();
    return true;
}

void MultiCorder::startWav(Source &source, int k, const QUuid &input)
{
    const OutputsConfig &outputs = m_engine.settings().outputs;
    audio::AudioRoute route = multiCorderAudioRoute(source.source, k, input);
    // A bus route was parsed for the channel count of the recording format; the WAV file parses
    // the same text again for 16 channels. A route to a single input is kept as it is.
    if (route.input.isNull() && !route.buses.isEmpty())
        route = audio::parseAudioRoute(k >= 1 ? outputs.net[size_t(k - 1)].audioChannels : outputs.multiCorder.audio,
                                       16);
    if (route.isEmpty())
        return;
    auto recorder = std::make_unique<WavFileRecorder>(m_audioEngine);
    QString error;
    // Stored only after a successful start, so a non-null wav is a recorder that has to be
    // stopped.
    if (recorder->start(wavPathFor(source.file), route, &error))
        source.wav = std::move(recorder);
}

void MultiCorder::stopMultiCorder()
{
    if (!m_running) {
        m_engine.setMultiCorderActive(false);
        return;
    }
    m_statusTimer.stop();
    std::unique_ptr<Run> run = std::move(m_running);
    for (const std::shared_ptr<Source> &source : run->sources) {
        if (source->wav) {
            source->wav->stop();
            source->wav.reset();
        }
        EncodeSession *session = source->session;
        if (session && !source->finished) {
            // Saved now because the session is deleted when its file is complete, while the status
            // rows may still be asked for.
            source->elapsedMs = session->elapsedMs();
            source->frames = session->writer().stats().videoPackets;
            const std::weak_ptr<Source> weak = source;
            // Connected before the stop, so that its answer cannot be missed.
            connect(session, &EncodeSession::finished, this, [this, weak](bool ok, const QString &error) {
                if (const std::shared_ptr<Source> s = weak.lock())
                    completeSource(s, ok, error);
            });
            session->stop(true);
        } else {
            // No finished signal is to be waited for here; without the mark the run would never
            // count as complete.
            source->finished = true;
        }
    }
    m_finishing.push_back(std::move(run));
    m_engine.setMultiCorderActive(false);
    Q_EMIT multiCorderChanged();
    // Needed when no source is left to wait for: a run whose sources all failed to open gets no
    // later signal that would remove it from m_finishing.
    finishMultiCorder();
}

void MultiCorder::completeSource(const std::shared_ptr<Source> &source, bool ok, const QString &error)
{
    if (EncodeSession *session = source->session) {
        source->frames = session->writer().stats().videoPackets;
        session->deleteLater();
    }
    // A failed finish counts as finished too, or one bad file would hold back the timeline of the
    // others.
    source->finished = true;
    if (!ok)
        Q_EMIT message(QCoreApplication::translate("kelm::media::MultiCorder", "멀티코더 %1 마무리 오류: %2").arg(source->name, error));
    finishMultiCorder();
}

void MultiCorder::finishMultiCorder()
{
    bool changed = false;
    for (auto it = m_finishing.begin(); it != m_finishing.end();) {
        const Run &run = **it;
        const bool complete = std::all_of(run.sources.begin(), run.sources.end(),
                                          [](const std::shared_ptr<Source> &s) { return s->finished; });
        if (!complete) {
            ++it;
            continue;
        }
        QStringList files;
        qint64 longest = 0;
        for (const std::shared_ptr<Source> &source : run.sources) {
            // A source that never opened may have left no file. The clips all take the longest
            // count: files of 1790 and 1800 frames give a timeline of 1800.
            if (!QFileInfo::exists(source->file))
                continue;
            files << source->file;
            longest = std::max(longest, source->frames);
        }
        if (!files.isEmpty()) {
            const QString sequence = QStringLiteral("MultiCorder - Timeline - %1").arg(dateText(run.start));
            const QString path = QFileInfo(files.first()).dir().filePath(sequence + QStringLiteral(".xml"));
            platform::writeFileAtomically(path, multiCorderTimelineXml(sequence, files, longest, run.frameRate));
            Q_EMIT message(QCoreApplication::translate("kelm::media::MultiCorder", "멀티코더 파일 %1개를 저장했습니다").arg(files.size()));
        }
        // The run is destroyed here, so `run` must not be used after this line.
        it = m_finishing.erase(it);
        changed = true;
    }
    if (changed)
        Q_EMIT multiCorderChanged();
}

QList<MultiCorderRow> MultiCorder::multiCorderStatus() const
{
    QList<MultiCorderRow> rows;
    // A recording run comes first, otherwise the run stopped last, at the back of the list. Older
    // runs still finishing are not shown.
    const Run *run = m_running ? m_running.get() : (m_finishing.empty() ? nullptr : m_finishing.back().get());
    if (!run)
        return rows;
    for (const std::shared_ptr<Source> &source : run->sources) {
        MultiCorderRow row;
        row.source = source->source;
        row.name = source->name;
        row.file = source->file;
        row.running = m_running && !source->finished;
        if (row.running && source->session) {
            row.elapsedMs = source->session->elapsedMs();
            row.droppedFrames = source->session->writer().stats().framesDropped;
        } else {
            row.elapsedMs = source->elapsedMs;
        }
        rows << row;
    }
    return rows;
}

} // namespace kelm::media
