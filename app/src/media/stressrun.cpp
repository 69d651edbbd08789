/*
 * Drives a load test as a loop of timer steps: start() writes the report head and sets up the
 * streams, nextStage() adds videos, beginMeasure() takes a baseline of the running counters and
 * endMeasure() writes the differences as one row, then goes back to nextStage() or ends the run.
 * While a window is open, sampleSecond() and onFrameRendered() fill the sample lists, gated by
 * m_measuring. Once the first stage is set up, driveActivity() keeps changing the preview, the
 * program and the headlines until finish(). After the last stage the same loop can go on as a
 * soak, in one-minute windows without new videos.
 */
#include "media/stressrun.h"

#include "core/engine.h"
#include "core/functionresult.h"
#include "core/version.h"
#include "media/ffmpeg/medialog.h"
#include "media/outputs/outputmanager.h"
#include "media/outputs/recorder.h"
#include "render/bench.h"
#include "render/renderengine.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QSysInfo>

#include <algorithm>
#include <cmath>

namespace kelm::media {
namespace {

const char *const kHeadlines = "한빛시, 대중교통 요금 내년까지 동결\n청년 주거 지원, 대상 확대냐 속도냐\n"
                               "시의회, 다음 달 2일부터 내년 예산안 심사\n새솔경제 조사, 3분기 가계 소비 0.8% 늘어";
// driveActivity() steps through these with a literal modulo of 6, so the number of entries and
// that literal must change together.
const char *const kTransitions[] = {"Fade", "Wipe", "CubeZoom", "Merge", "Slide", "Zoom"};
// The order must match the row built in endMeasure(). rec_fps, rec_drop and rec_encoder come from
// recordingGroup() as one string with two tabs in it.
const char *const kColumns[] = {"stage", "videos", "videos_playing", "fps", "fps_min_1s", "render_drop", "cpu_ms_avg",
                                "cpu_ms_p95", "cpu_ms_max", "gpu_ms_avg", "gpu_ms_p95", "vask_cores", "system_cpu_pct",
                                "mem_mb_avg", "mem_mb_max", "gpu_mem_mb", "rec_fps", "rec_drop", "rec_encoder",
                                "streams(fps/drop/kbps)", "verdict", "render_thread_pct",
                                "frame_ms(tick/receivers/poll/render[gpu wait]/present/after/between)"};

QString shortestNumber(double value)
{
    // The C locale keeps a point as the decimal sign whatever the system language is: 60.0 gives
    // "60" and 59.94 gives "59.94".
    return QLocale::c().toString(value, 'g', QLocale::FloatingPointShortest);
}

// The processor's model name from /proc/cpuinfo; empty when it has none.
QString processorName()
{
    QFile file(QStringLiteral("/proc/cpuinfo"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Files under /proc report a size of zero, so the whole content is read at once instead of
    // relying on the size. The first match is returned, though the file repeats the line for each
    // logical CPU.
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith("model name"))
            return QString::fromUtf8(line.mid(line.indexOf(':') + 1)).trimmed();
    }
    return {};
}

// The three drop counters of a recording.
qint64 recorderDrops(const Recorder::Info &info)
{
    return info.skippedByRender + info.skippedByTiming + info.droppedFrames;
}

double largest(const QList<double> &values)
{
    // max_element on an empty list would give the end iterator, which must not be read. The -1 is
    // printed as "-" by stressNumber().
    return values.isEmpty() ? -1.0 : *std::max_element(values.cbegin(), values.cend());
}

} // namespace

QString stressVerdict(const StressFigures &f, double strainRatio)
{
    // At 60 fps the average must reach 58.8 and the worst second 54.
    const bool renderOk = f.achieved >= f.fps * 0.98 && f.minFps >= f.fps * 0.9;
    // For 60 fps over 30 seconds, 1800 frames are due and the allowance is 9. Render and recording
    // drops are each held to it, while the streams share one allowance per stream: 18 drops in
    // total for two streams.
    const double allowance = f.fps * f.seconds * 0.005; // half a percent of the frames due
    bool deliveryOk = f.dropped <= allowance && f.recDrop <= allowance
                      && f.streamDrops <= std::max(1, f.streams) * allowance;
    // minStreamFps is the slowest stream's rate, so one weak stream is enough to lose the OK. At
    // 60 fps it must reach 57.
    if (f.streams > 0)
        deliveryOk = deliveryOk && f.minStreamFps >= f.fps * 0.95;
    if (renderOk && deliveryOk)
        return QStringLiteral("OK");
    // Only the average render rate separates these two. With a ratio of 0.85 at 60 fps, 51 or more
    // is STRAINED even when the drops or a stream spoiled the OK, and less is FAIL.
    return f.achieved >= f.fps * strainRatio ? QStringLiteral("STRAINED") : QStringLiteral("FAIL");
}

QString stressNumber(double value, int decimals)
{
    // Infinity and NaN also become "-", so a figure that could not be computed does not reach the
    // report as a number.
    if (value < 0 || !std::isfinite(value))
        return QStringLiteral("-");
    return QString::number(value, 'f', decimals);
}

QString frameClockReason(double strainRatio, double fps)
{
    // The ratio is shown as a whole percentage: 0.85 at 60 fps reads "under 85 % of 60 fps".
    return QStringLiteral("frame clock under %1 % of %2 fps").arg(qRound(strainRatio * 100)).arg(shortestNumber(fps));
}

StressRun::StressRun(Engine &engine, RenderEngine &renderEngine, Recorder *recorder, OutputManager *outputManager,
                     const Options &options, QObject *parent)
    : QObject(parent), m_engine(engine), m_render(renderEngine), m_recorder(recorder), m_outputs(outputManager),
      m_options(options)
{
    // Neither timer starts here: the activity timer waits for the end of the first stage's setup,
    // and the sample timer starts with each measuring window.
    m_activityTimer.setInterval(2000);
    m_sampleTimer.setInterval(1000);
    connect(&m_activityTimer, &QTimer::timeout, this, &StressRun::driveActivity);
    connect(&m_sampleTimer, &QTimer::timeout, this, &StressRun::sampleSecond);
    // Connected for the whole life of the object; onFrameRendered() itself drops the frames that
    // fall outside a window.
    connect(&m_render, &RenderEngine::frameRendered, this, &StressRun::onFrameRendered);
}

FunctionResult StressRun::run(const QString &function, const QString &input, const QString &value,
                              const QString &duration)
{
    return m_engine.executeFunction(function, input, value, duration, QString(), QString(), OriginApi);
}

bool StressRun::runPart(const QString &part, const QString &function, const QString &input, const QString &value,
                        const QString &duration)
{
    const FunctionResult result = run(function, input, value, duration);
    // A failure is noted and the run goes on. The return value lets a caller skip the calls that
    // depend on this one.
    if (!result.ok)
        noteMissing(part, function, result.message);
    return result.ok;
}

void StressRun::noteMissing(const QString &part, const QString &function, const QString &message)
{
    // The bracket ends the part's name, so "news bar (" does not match a line that starts with
    // "news bar overlay (". Calls such as the transitions repeat every two seconds, and this check
    // keeps them to one entry, with the message of the first failure.
    const QString noted = part + QStringLiteral(" (");
    for (const QString &line : std::as_const(m_missing)) {
        if (line.startsWith(noted))
            return;
    }
    m_missing << QStringLiteral("%1 (%2: %3)").arg(part, function, message);
    qCWarning(lcMedia, "load test: the production runs without its %s (%s: %s)", qUtf8Printable(part),
              qUtf8Printable(function), qUtf8Printable(message));
}

void StressRun::writeLine(const QString &line)
{
    qCInfo(lcMedia, "STRESS %s", qUtf8Printable(line));
    if (m_options.reportFile.isEmpty())
        return;
    // Opened and closed for each line, so the rows written so far are in the file while the test
    // is still running.
    QFile file(m_options.reportFile);
    if (file.open(QIODevice::Append | QIODevice::Text))
        file.write(line.toUtf8() + '\n');
}

void StressRun::start()
{
    // writeLine() appends, so an earlier report under the same name has to go before the first
    // line is written.
    if (!m_options.reportFile.isEmpty())
        QFile::remove(m_options.reportFile);
    const Settings &settings = m_engine.settings();
    writeLine(QStringLiteral("# VASK %1 stress %2")
                  .arg(appVersionString(), QDateTime::currentDateTime().toString(Qt::ISODate)));
    writeLine(QStringLiteral("# machine: %1 | %2 logical CPUs, %3 of them for this process | %4 | renderer %5")
                  .arg(processorName())
                  .arg(platform::machineCpuCount())
                  .arg(platform::allowedCpuCount())
                  .arg(QSysInfo::prettyProductName(),
                       m_render.compositor() ? m_render.compositor()->name() : QString()));
    const QString record = !m_options.record              ? QStringLiteral("off")
                           : settings.recordingHardwareEncoder ? QStringLiteral("MP4 hardware")
                                                               : QStringLiteral("MP4 software");
    writeLine(QStringLiteral("# master %1x%2 @ %3 fps | video %4 | record %5 | streams %6 (1080p H.264 6 Mbps) | "
                             "stage %7 s after %8 s")
                  .arg(settings.displayOutputSize.width())
                  .arg(settings.displayOutputSize.height())
                  .arg(shortestNumber(settings.displayFrameRate), m_options.video, record)
                  .arg(m_options.streams.size())
                  .arg(m_options.stageSeconds)
                  .arg(m_options.settleSeconds));
    QStringList header;
    for (const char *column : kColumns)
        header << QLatin1String(column);
    writeLine(header.join(QLatin1Char('\t')));
    // Must come before nextStage(), whose first stage calls StartStreaming with these settings.
    configureStreams();
    // Without its news bar the production is lighter than the one measured elsewhere: the calls
    // that need the bar are left out and every stage row is followed by what is missing.
    if (runPart(QStringLiteral("news bar"), QStringLiteral("AddInput"), QString(), QStringLiteral("NewsBar"))) {
        // Inputs are numbered from 1 and the new one is the last, so the count right after adding
        // is its number.
        m_newsBarInput = QString::number(m_engine.state().inputs.size());
        runPart(QStringLiteral("headlines"), QStringLiteral("HeadlinesSet"), m_newsBarInput,
                QString::fromUtf8(kHeadlines));
    }
    nextStage();
}

// Once the recording and the streams have opened: the encoders they actually use, which the
// settings alone cannot tell (a hardware encoder that does not open falls back to software).
void StressRun::writeEncoderLine()
{
    QStringList parts;
    if (m_options.record) {
        // A recording that did not start has no encoder to name and is listed as "none".
        const QString encoder = m_recorder && m_recorder->isRecording() ? m_recorder->currentInfo().encoder : QString();
        parts << QStringLiteral("record %1").arg(encoder.isEmpty() ? QStringLiteral("none") : encoder);
    }
    for (int i = 0; i < m_options.streams.size(); ++i) {
        const StreamStatus info = m_outputs ? m_outputs->streamInfo(i) : StreamStatus();
        parts << QStringLiteral("stream %1 %2").arg(i + 1).arg(info.encoder.isEmpty() ? QStringLiteral("none") : info.encoder);
    }
    writeLine(QStringLiteral("# encoders: %1").arg(parts.isEmpty() ? QStringLiteral("none") : parts.join(QLatin1String(" | "))));
}

void StressRun::configureStreams()
{
    if (m_options.streams.isEmpty())
        return;
    Settings settings = m_engine.settings();
    auto &streamSlots = settings.outputs.streaming.streamSlots;
    // Bounded by both lists: addresses beyond the available slots are not configured.
    for (int i = 0; i < std::min<int>(int(streamSlots.size()), int(m_options.streams.size())); ++i) {
        const QString &url = m_options.streams.at(i);
        // The text after the last slash becomes the stream key and the text before it the server
        // address: "server/app/key" gives "server/app" and "key".
        const qsizetype slash = url.lastIndexOf(QLatin1Char('/'));
        OutputsConfig::StreamSlot &slot = streamSlots[size_t(i)];
        slot.destination = QStringLiteral("Custom RTMP Server");
        slot.url = slash < 0 ? url : url.left(slash);
        slot.key = slash < 0 ? url : url.mid(slash + 1);
        // Each configured slot takes its quality from the first one, so the figures set below on
        // slot 0 hold for all of them.
        slot.useStream1Quality = true;
    }
    OutputsConfig::StreamQuality &quality = streamSlots[0].quality;
    quality.name = QStringLiteral("H264 1080p 6mbps AAC 160kbps");
    quality.width = 1920;
    quality.height = 1080;
    quality.videoKbps = 6000;
    quality.audioKbps = 160;
    quality.profile = QStringLiteral("High");
    quality.level = QStringLiteral("4.2");
    m_engine.applySettings(settings);
}

int StressRun::videoCount() const
{
    // Counts from the first video to the end of the input list, which holds as long as nothing but
    // videos is added after it. With the first video at 2 and 5 inputs, that makes 4 videos.
    return m_firstVideo < 1 ? 0 : int(m_engine.state().inputs.size()) - m_firstVideo + 1;
}

int StressRun::playingVideoCount() const
{
    int playing = 0;
    const QList<InputItem> &inputs = m_engine.state().inputs;
    // m_firstVideo is a number counted from 1 and the list index starts at 0, hence the minus one.
    // The loop does not run before a video has been added.
    for (qsizetype i = std::max(0, m_firstVideo - 1); m_firstVideo > 0 && i < inputs.size(); ++i)
        playing += inputs.at(i).playing ? 1 : 0;
    return playing;
}

void StressRun::nextStage()
{
    ++m_stage;
    int videos = videoCount();
    // A step is the total number of videos, not how many to add: steps 1, 2, 4 add one, one and
    // two. In the soak the target equals the present count, so the loop below adds nothing.
    const int target = m_soaking ? videos : m_options.steps.value(m_stage);
    while (videos < target) {
        // The clip is the operator's, named on the command line: it may lie in any folder.
        const FunctionResult added = m_engine.executeFunction(QStringLiteral("AddInput"), QString(),
                                                              QStringLiteral("Video|") + m_options.video, QString(),
                                                              QString(), QString(), OriginUser);
        // Unlike the other parts, a missing video ends the run, because the stage would no longer
        // have the load its row stands for.
        if (!added.ok) {
            finish(QStringLiteral("AddInput Video failed: %1").arg(added.message));
            return;
        }
        const QString number = QString::number(m_engine.state().inputs.size());
        // Set once, by the first video; the counts, the preview changes and the calls of the first
        // stage all start from this number.
        if (m_firstVideo == 0)
            m_firstVideo = int(m_engine.state().inputs.size());
        runPart(QStringLiteral("looping"), QStringLiteral("LoopOn"), number);
        // Every video plays for the whole stage, on air or not: the auto-pause option would
        // pause those the stage's own preview changes and transitions take off air.
        runPart(QStringLiteral("playing off air"), QStringLiteral("AutoPauseOff"), number);
        runPart(QStringLiteral("playback"), QStringLiteral("Play"), number);
        videos = videoCount();
    }
    // The program, overlays, recording and streams are set up once, in the first stage, and stay
    // on through the later ones. This follows the loop above because the calls need the first
    // video's number.
    if (m_stage == 0) {
        const QString first = QString::number(m_firstVideo);
        runPart(QStringLiteral("program video"), QStringLiteral("ActiveInput"), first);
        if (!m_newsBarInput.isEmpty())
            runPart(QStringLiteral("news bar overlay"), QStringLiteral("OverlayInput1In"), m_newsBarInput);
        // The overlay shows the same video that is on program, and only if its type could be set.
        if (runPart(QStringLiteral("picture-in-picture overlay"), QStringLiteral("SetOverlayType"), QString(),
                    QStringLiteral("2,PictureInPicture")))
            runPart(QStringLiteral("picture-in-picture overlay"), QStringLiteral("OverlayInput2In"), first);
        if (m_options.record) {
            // Uses run() rather than runPart(), since a failure here also gets its own line in the
            // report at once.
            const FunctionResult recording = run(QStringLiteral("StartRecording"));
            if (!recording.ok) {
                writeLine(QStringLiteral("# recording did not start: %1").arg(recording.message));
                noteMissing(QStringLiteral("recording"), QStringLiteral("StartRecording"), recording.message);
            }
        }
        if (!m_options.streams.isEmpty()) {
            const FunctionResult streaming = run(QStringLiteral("StartStreaming"));
            if (!streaming.ok) {
                writeLine(QStringLiteral("# streaming did not start: %1").arg(streaming.message));
                noteMissing(QStringLiteral("streaming"), QStringLiteral("StartStreaming"), streaming.message);
            }
        }
        m_activityTimer.start();
    }
    // New videos get the settle time to open before measuring starts. A soak window adds nothing
    // and is measured straight away.
    QTimer::singleShot(m_soaking ? 0 : m_options.settleSeconds * 1000, this, &StressRun::beginMeasure);
}

void StressRun::beginMeasure()
{
    if (m_finished)
        return;
    // Done in the first window only, after the settle time, when the encoders have had time to
    // open.
    if (!m_encodersNamed) {
        writeEncoderLine();
        m_encodersNamed = true;
    }
    m_cpuMs.clear();
    m_gpuMs.clear();
    m_memMb.clear();
    // A start value above any real rate. If no sample arrives, it stays there and the row shows
    // "-".
    m_minFps = 1e9;
    // The counters run on through the whole test, so each window stores their values here and
    // endMeasure() subtracts them. A figure added to the report from such a counter needs its own
    // start value here.
    m_startFrame = m_lastSampleFrame = m_render.frameNumber();
    m_startDropped = m_render.droppedFrames();
    if (m_recorder) {
        const Recorder::Info info = m_recorder->currentInfo();
        m_recStartFrames = info.framesWritten;
        m_recStartDrops = recorderDrops(info);
    }
    m_streamStartFrames.clear();
    m_streamStartDrops.clear();
    for (int i = 0; i < m_options.streams.size(); ++i) {
        const StreamStatus info = m_outputs ? m_outputs->streamInfo(i) : StreamStatus();
        m_streamStartFrames.append(info.videoPackets);
        m_streamStartDrops.append(info.framesDropped);
    }
    // The result is dropped on purpose: this call marks the start of the window for the sampler,
    // and the one in endMeasure() gives the figures.
    m_cpu.sample();
    m_phaseStartTicks = m_render.tickCount();
    m_phaseStart = m_render.phaseTotals();
    const CompositorStats stats = m_render.compositor() ? m_render.compositor()->stats() : CompositorStats();
    m_endFrameMsStart = stats.endFrameMsTotal;
    m_endFrameCountStart = stats.endFrameCount;
    m_threadMsStart = platform::threadCpuMs();
    m_stageClock.restart();
    m_measuring = true;
    m_sampleTimer.start();
    // Each soak window lasts 60 seconds, which is why the number of windows can be compared with
    // soakMinutes.
    QTimer::singleShot((m_soaking ? 60 : m_options.stageSeconds) * 1000, this, &StressRun::endMeasure);
}

void StressRun::sampleSecond()
{
    if (!m_measuring)
        return;
    const quint64 frame = m_render.frameNumber();
    // Frames since the last sample over the timer's interval in seconds: 57 frames at 1000 ms give
    // 57.0. Only the lowest rate of the window is kept.
    m_minFps = std::min(m_minFps, double(frame - m_lastSampleFrame) / (m_sampleTimer.interval() / 1000.0));
    m_lastSampleFrame = frame;
    m_memMb.append(platform::privateMemoryMb());
}

void StressRun::onFrameRendered(double cpuMs, double gpuMs)
{
    if (!m_measuring)
        return;
    m_cpuMs.append(cpuMs);
    // A negative time means there is no GPU figure for this frame; adding it would pull the
    // average down.
    if (gpuMs >= 0)
        m_gpuMs.append(gpuMs);
}

void StressRun::driveActivity()
{
    const int videos = videoCount();
    if (m_firstVideo < 1 || videos <= 0)
        return;
    runPart(QStringLiteral("preview changes"), QStringLiteral("PreviewInput"),
            QString::number(m_firstVideo + m_previewCount % videos));
    ++m_previewCount;
    const QString transition = QLatin1String(kTransitions[m_transitionCount % 6]);
    runPart(transition + QStringLiteral(" transitions"), transition, QString(), QString(), QStringLiteral("1000"));
    ++m_transitionCount;
    // The counter has already been raised, so the headline changes on every third call, about
    // every six seconds.
    if (m_transitionCount % 3 == 0 && !m_newsBarInput.isEmpty())
        runPart(QStringLiteral("headline changes"), QStringLiteral("HeadlineNext"), m_newsBarInput);
}

QString StressRun::recordingGroup(double seconds, double *recDrop) const
{
    *recDrop = 0;
    // The dashes keep the two tabs, so the columns after the recording stay in place. recDrop is
    // then 0 and does not affect the verdict.
    if (!m_recorder || !m_recorder->isRecording())
        return QStringLiteral("-\t-\t-");
    const Recorder::Info info = m_recorder->currentInfo();
    *recDrop = double(recorderDrops(info) - m_recStartDrops);
    return QStringLiteral("%1\t%2\t%3")
        .arg(QString::number(double(info.framesWritten - m_recStartFrames) / seconds, 'f', 1))
        .arg(qint64(*recDrop))
        .arg(info.encoder.isEmpty() ? QStringLiteral("?") : info.encoder);
}

QString StressRun::streamItems(double seconds, double *streamDrops, double *minStreamFps) const
{
    *streamDrops = 0;
    *minStreamFps = 1e9;
    QStringList items;
    for (int i = 0; i < m_options.streams.size(); ++i) {
        const StreamStatus info = m_outputs ? m_outputs->streamInfo(i) : StreamStatus();
        const qint64 sent = info.videoPackets - m_streamStartFrames.value(i);
        const qint64 lost = info.framesDropped - m_streamStartDrops.value(i);
        const double fps = double(sent) / seconds;
        *streamDrops += double(lost);
        // A stream that is not running counts as 0 fps whatever it sent earlier in the window, so
        // the verdict cannot be OK.
        const bool running = info.state != 0;
        *minStreamFps = std::min(*minStreamFps, running ? fps : 0.0);
        const QString error = !running && !info.statusText.isEmpty() ? QStringLiteral(" (%1)").arg(info.statusText)
                                                                     : QString();
        // One item looks like "59.9/2/6010 [encoder]": rate, drops in this window and present bit
        // rate, with the status text after it if the stream is not running.
        items << QStringLiteral("%1/%2/%3 [%4]%5")
                     .arg(QString::number(fps, 'f', 1))
                     .arg(lost)
                     .arg(qRound64(info.kbps))
                     .arg(info.encoder.isEmpty() ? QStringLiteral("?") : info.encoder, error);
    }
    return items.isEmpty() ? QStringLiteral("-") : items.join(QLatin1Char(' '));
}

QString StressRun::frameSplit() const
{
    const auto atLeastOne = [](quint64 n) { return n <= 1 ? quint64(1) : n; };
    // At least 1, so a window without a tick does not divide by zero.
    const quint64 ticks = atLeastOne(m_render.tickCount() - m_phaseStartTicks);
    const CompositorStats stats = m_render.compositor() ? m_render.compositor()->stats() : CompositorStats();
    const quint64 ended = atLeastOne(stats.endFrameCount - m_endFrameCountStart);
    const std::array<double, 7> now = m_render.phaseTotals();
    QStringList parts;
    // Each phase total is the growth within the window divided by its ticks: 3000 ms more over
    // 1500 ticks gives 2.00 ms per frame.
    for (size_t i = 0; i < now.size(); ++i)
        parts << QString::number((now[i] - m_phaseStart[i]) / double(ticks), 'f', 2);
    // Divided by the compositor's own count of ended frames rather than by the ticks. It stands in
    // brackets behind the fourth phase, the render.
    const QString gpuWait = QString::number((stats.endFrameMsTotal - m_endFrameMsStart) / double(ended), 'f', 2);
    return QStringLiteral("%1/%2/%3/%4[%5]/%6/%7/%8")
        .arg(parts[0], parts[1], parts[2], parts[3], gpuWait, parts[4], parts[5], parts[6]);
}

void StressRun::endMeasure()
{
    if (m_finished)
        return;
    m_measuring = false;
    m_sampleTimer.stop();
    // The measured length, not the planned one, because a busy GUI thread can fire the timer late.
    // The lower limit keeps the divisions below from meeting zero.
    const double seconds = std::max(1e-3, m_stageClock.elapsed() / 1000.0);
    const auto [procPct, sysPct] = m_cpu.sample();
    StressFigures figures;
    figures.fps = m_engine.settings().displayFrameRate;
    figures.seconds = seconds;
    figures.achieved = double(m_render.frameNumber() - m_startFrame) / seconds;
    figures.minFps = m_minFps;
    figures.dropped = double(m_render.droppedFrames() - m_startDropped);
    figures.streams = int(m_options.streams.size());
    // This call and the next also fill in the drops and the slowest stream's rate, so both must
    // run before the verdict is taken.
    const QString recording = recordingGroup(seconds, &figures.recDrop);
    const QString streams = streamItems(seconds, &figures.streamDrops, &figures.minStreamFps);
    const QString verdict = stressVerdict(figures, m_options.strainRatio);

    // Raises the soak counter as well, which the check for the end of the soak below relies on.
    // Stages are shown from 1.
    const QString label = m_soaking ? QStringLiteral("soak%1").arg(++m_soakCount) : QString::number(m_stage + 1);
    const double threadMs = platform::threadCpuMs();
    // Milliseconds over seconds times ten is a percentage: 15000 ms of CPU time in 30 seconds is
    // 50. Both readings come from the thread this object runs on; if either is negative, the
    // column shows "-".
    const double threadPct = m_threadMsStart >= 0 && threadMs >= 0 ? (threadMs - m_threadMsStart) / (seconds * 10) : -1;
    const CompositorStats stats = m_render.compositor() ? m_render.compositor()->stats() : CompositorStats();
    const double gpuMem = stats.videoMemoryUsed < 0 ? -1.0 : double(stats.videoMemoryUsed) / 1048576.0;
    const QStringList row = {
        label,
        QString::number(videoCount()),
        QString::number(playingVideoCount()),
        stressNumber(figures.achieved, 2),
        m_minFps > 1e8 ? QStringLiteral("-") : stressNumber(m_minFps, 1),
        stressNumber(figures.dropped, 0),
        stressNumber(average(m_cpuMs), 2),
        stressNumber(percentile(m_cpuMs, 0.95), 2),
        stressNumber(percentile(m_cpuMs, 1.0), 2),
        stressNumber(average(m_gpuMs), 2),
        stressNumber(percentile(m_gpuMs, 0.95), 2),
        // The sampler's share is of every CPU of the machine, whichever this process may use.
        stressNumber(procPct < 0 ? -1.0 : procPct / 100.0 * platform::machineCpuCount(), 2),
        stressNumber(sysPct, 1),
        stressNumber(average(m_memMb), 0),
        stressNumber(largest(m_memMb), 0),
        stressNumber(gpuMem, 0),
        recording,
        streams,
        verdict,
        stressNumber(threadPct, 1),
        frameSplit(),
    };
    writeLine(row.join(QLatin1Char('\t')));
    // The list is never cleared, so a part that failed once is named again after every later row.
    if (!m_missing.isEmpty())
        writeLine(QStringLiteral("# stage %1 could not add: %2").arg(label, m_missing.join(QStringLiteral("; "))));

    // In the soak only the number of windows ends the run; a rate under the strain ratio is
    // written in the row but does not stop it.
    if (m_soaking) {
        if (m_soakCount >= m_options.soakMinutes) {
            finish(QStringLiteral("soak done"));
            return;
        }
    } else if (figures.fps * m_options.strainRatio > figures.achieved) {
        // More videos would only add load, so the remaining stages and the soak are skipped. At 60
        // fps and a ratio of 0.85 this happens below 51.
        finish(frameClockReason(m_options.strainRatio, figures.fps));
        return;
    } else if (m_stage + 1 >= m_options.steps.size()) {
        if (m_options.soakMinutes < 1) {
            finish(QStringLiteral("all stages done"));
            return;
        }
        // The next call of nextStage() then keeps the videos as they are and opens the first soak
        // window without a settle time.
        m_soaking = true;
    }
    nextStage();
}

void StressRun::finish(const QString &reason)
{
    // Only the first reason is written, and finished() is emitted once.
    if (m_finished)
        return;
    m_finished = true;
    m_measuring = false;
    m_sampleTimer.stop();
    m_activityTimer.stop();
    writeLine(QStringLiteral("# end: %1").arg(reason));
    if (!m_options.streams.isEmpty())
        run(QStringLiteral("StopStreaming"));
    // The signal comes two seconds after the stop call, so whoever waits for it does not act while
    // the streams are only just being told to stop.
    QTimer::singleShot(2000, this, &StressRun::finished);
}

} // namespace kelm::media
