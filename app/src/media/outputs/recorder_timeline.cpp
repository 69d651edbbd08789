// The recorder's frame sink and sound arrival: file frame indexes, the sound placed against the
// part's first picture, and the switch to the next part without a gap.
#include "media/outputs/recorder.h"

#include "core/engine.h"
#include "media/outputs/recorder_session.h"
#include "media/outputs/recordersources.h"
#include "media/outputs/soundhandoff.h"
#include "render/cpuframe.h"

#include <QDateTime>
#include <QFile>

#include <algorithm>
#include <cmath>

namespace kelm::media {

namespace {

constexpr double kSoundRate = 48000.0;
constexpr qint64 kTicksPerSecond = 10000000; // writer times: 100 ns units

// The writer time of a file frame on the writer's own rate, so its index comes back exactly.
qint64 writerTime(qint64 index, const MfMp4Writer::Config &c)
{
    // Rounding starts from the index itself, so no error adds up. At 60000/1001, indexes 0, 1 and
    // 2 give 0, 166833 and 333667.
    return std::llround(double(index) * double(kTicksPerSecond) * c.frameRateDen / c.frameRateNum);
}

qint64 samplesForFrames(qint64 frames, double f)
{
    // Sound frames that last as long as the given pictures at rate f, which must not be zero: 1800
    // pictures at 60 per second give 1440000.
    return std::llround(double(frames) * kSoundRate / f);
}

} // namespace

// Empties the sound queue into onAudio on the recorder's thread. Eight bytes make one sound frame,
// two 32-bit floats, and the QByteArray copies them, so a block can outlive the queue's buffer.
void Recorder::takeTappedSound()
{
    if (!m_sound || !m_current)
        return;
    const int id = m_current->recordingId;
    qint64 sampleTime = 0;
    const float *samples = nullptr;
    int frames = 0;
    while (m_sound->pop(&sampleTime, &samples, &frames))
        onAudio(id, QByteArray(reinterpret_cast<const char *>(samples), qsizetype(frames) * 8), sampleTime);
    // The queue's count is a running total, so just the increase since the last look is charged to
    // the part now recording.
    const qint64 dropped = m_sound->counts().framesDropped;
    if (m_current && dropped > m_soundDropsSeen) {
        m_current->droppedSamples += quint64(dropped - m_soundDropsSeen);
        m_soundDropsSeen = dropped;
    }
}

void Recorder::onFrame(const CpuFrame &frame)
{
    if (!m_active || !m_current)
        return;
    // Sound goes first, and the session pointer is fetched after it. Frames rejected below have
    // then still moved the waiting sound on.
    takeTappedSound();
    Session *s = m_current.get();
    // A rejected frame leaves lastRenderFrame alone, so the next good one counts it as a gap.
    if (frame.timeNs < s->startRenderNs || frame.image.isNull())
        return;
    const double f = m_sources->framesPerSecond();
    if (s->firstFrameNs < 0) {
        s->firstFrameNs = frame.timeNs;
        // The sample that belongs at file time zero. With the first picture 20 ms after the start
        // and an offset of 100 ms, it is startSample + 960 - 4800: older sound opens the file, and
        // the sound heard with the picture plays 100 ms later.
        s->audioOrigin = s->startSample + std::llround(double(frame.timeNs - s->startRenderNs) * kSoundRate / 1e9)
                       - qint64(s->audioOffsetMs) * 48;
        if (s->partFrames > 0)
            s->splitSample = s->audioOrigin + samplesForFrames(s->partFrames, f);
        // Until now the blocks could only wait; with audioOrigin set they can be written.
        drainAudio(*s, false);
    }
    // This may replace s with the next part, so everything below must work on s as it stands
    // afterwards.
    if (s->partFrames > 0)
        scheduleParts(s, frame.timeNs, f);

    // Frame number 13 after 10 makes a gap of 2.
    const qint64 gap = s->lastRenderFrame != 0 && s->lastRenderFrame + 1 < frame.frame
                     ? qint64(frame.frame - s->lastRenderFrame - 1)
                     : 0;
    s->skippedByRender += quint64(gap);
    s->lastRenderFrame = frame.frame;
    qint64 skipped = 0;
    const qint64 index = nextFrameIndex(s->index, frame.timeNs - s->firstFrameNs, f, &skipped);
    // Only jumps beyond the render gap count as timing, so no picture is counted twice: 3 skipped
    // indexes with a gap of 2 add 1.
    if (skipped - gap > 0)
        s->skippedByTiming += quint64(skipped - gap);

    // The duration reaches to the start of the next index, so neighbouring pictures meet without a
    // hole. A refused picture has used up its index, and the later ones keep their times.
    const qint64 time = writerTime(index, s->writerSettings);
    const qint64 end = writerTime(index + 1, s->writerSettings);
    if (s->writer->pushVideo(frame.image, time, end - time)) {
        ++s->framesWritten;
        ++m_fpsFrames;
    } else {
        ++s->droppedFrames;
    }
    if (m_fpsClock.elapsed() >= 1000) {
        m_fps = double(m_fpsFrames) * 1000.0 / double(m_fpsClock.restart());
        m_fpsFrames = 0;
        Q_EMIT statsChanged();
    }
}

// Runs before the frame gets its index and decides which part takes it. The session pointer comes
// by reference so that onFrame goes on with the new part after a switch.
void Recorder::scheduleParts(Session *&s, qint64 frameTimeNs, double f)
{
    // Works on a copy, because nextFrameIndex changes the state and the real call follows in
    // onFrame.
    FrameIndexState probe = s->index;
    const qint64 c = nextFrameIndex(probe, frameTimeNs - s->firstFrameNs, f);
    // The next file is opened three seconds ahead, or half a part ahead for short parts: with 3600
    // frames at 60 per second, from index 3420 on.
    const qint64 lead = std::min<qint64>(std::llround(f * 3), s->partFrames / 2);
    if (!m_next && c >= s->partFrames - lead && c < s->partFrames)
        prepareNext(s->partFrames - c);
    if (c < s->partFrames)
        return;
    // An m_previous still waiting for its sound blocks the switch, as there is room for just one
    // such part.
    if (m_next && m_next->ready && !m_previous) {
        switchToNext();
        s = m_current.get();
        return;
    }
    // The next file is not ready: this one runs a second longer.
    s->partFrames += std::llround(f);
    // The split has to move before the carried sound returns; otherwise drainAudio would cut the
    // same blocks off again.
    s->splitSample = s->audioOrigin + samplesForFrames(s->partFrames, f);
    s->returnCarried();
    drainAudio(*s, false);
    if (!m_next)
        prepareNext(std::llround(f));
}

void Recorder::onAudio(int recordingId, const QByteArray &block, qint64 sampleTime)
{
    if (m_active && m_current && m_current->recordingId == recordingId) {
        // After a switch a block goes to both parts: the old one cuts it at its split, the new one
        // skips what lies before its origin. The old part closes when its sound is complete, or
        // when a block starts over a second past the split.
        if (m_previous) {
            Session &p = *m_previous;
            p.pendingAudio.push_back({sampleTime, block});
            drainAudio(p, false);
            if (p.audioWritten >= p.splitSample || sampleTime > p.splitSample + 48000)
                closeSession(std::move(m_previous));
        }
        Session &s = *m_current;
        s.pendingAudio.push_back({sampleTime, block});
        if (s.audioOrigin >= 0) {
            drainAudio(s, false);
        } else {
            // Without a picture yet, the oldest blocks go first. A positive offset needs older
            // sound, so it raises the limit by one block per 10 ms: 500 ms allows 250.
            const size_t cap = size_t(200 + std::max(s.audioOffsetMs, 0) / 10);
            while (s.pendingAudio.size() > cap)
                s.pendingAudio.pop_front();
        }
        return;
    }
    // Sound too late for a part already closing is counted there as lost, if it lies before that
    // part's split.
    for (const SessionPtr &c : m_closing) {
        if (c->recordingId == recordingId && c->audioOrigin >= 0 && (c->splitSample < 0 || sampleTime < c->splitSample))
            c->droppedSamples += quint64(block.size() / 8);
    }
}

void Recorder::drainAudio(Session &s, bool final)
{
    s.drainAudio(final, [this, &s](const QByteArray &frames, qint64 position) { writeAudioAt(s, frames, position); });
}

void Recorder::writeAudioAt(Session &s, const QByteArray &frames, qint64 position)
{
    // Times count from the part's own origin: 480 samples past it are 100000 units, or 10 ms.
    // Filled-in silence comes through here too and is part of audioSamples.
    s.writer->pushAudio(frames, std::llround(double(position - s.audioOrigin) * double(kTicksPerSecond) / kSoundRate));
    s.audioSamples += quint64(frames.size() / 8);
}

void Recorder::prepareNext(qint64 framesAhead)
{
    const Session &s = *m_current;
    const double f = m_sources->framesPerSecond();
    // The session gets the time at which it should begin, not the present: 180 frames ahead at 60
    // per second is 3 seconds from now.
    SessionPtr n = createSession(QDateTime::currentDateTime().addMSecs(std::llround(double(framesAhead) * 1000.0 / f)));
    n->part = s.part + 1;
    n->note = s.note;
    // The encoder choice is taken over from the running part, so a fall back to software lasts.
    startWriter(*n, s.writerSettings.hardwareTransforms, &Recorder::nextWriterOpened);
    m_next = std::move(n);
}

void Recorder::nextWriterOpened(int serial, bool ok, const QString &error)
{
    // An answer for a session that has since been replaced or dropped is ignored by its serial.
    if (!m_next || m_next->serial != serial)
        return;
    Session &n = *m_next;
    if (ok) {
        n.encoderName = n.writer->encoderName();
        n.ready = true;
        return;
    }
    // The writer goes first because its destructor still finalizes the file; only then can the
    // file be removed.
    n.writer.reset();
    QFile::remove(n.path);
    if (n.writerSettings.hardwareTransforms) {
        n.note = QStringLiteral("Hardware encoder: %1").arg(error);
        Q_EMIT message(tr("하드웨어 인코더를 열 수 없어 다음 파일은 소프트웨어 인코더로 녹화합니다: %1").arg(error));
        startWriter(n, false, &Recorder::nextWriterOpened);
        return;
    }
    Q_EMIT message(tr("다음 녹화 파일을 열 수 없어 지금 파일에 이어서 녹화합니다: %1").arg(error));
    // With m_next empty, scheduleParts can try again while the current part runs on.
    m_next.reset();
}

void Recorder::switchToNext()
{
    const double f = m_sources->framesPerSecond();
    SessionPtr p = std::move(m_current);
    SessionPtr q = std::move(m_next);
    q->startRenderNs = p->startRenderNs;
    q->startSample = p->startSample;
    // The new part's zero is the planned boundary, not the arrival of the frame: 3600 frames at 60
    // per second put it 60 seconds after the old one. Lateness at the switch therefore doesn't
    // shift the timeline.
    q->firstFrameNs = p->firstFrameNs + std::llround(double(p->partFrames) * 1e9 / f);
    // The old split is the new origin, so the sound continues on the very next sample.
    q->audioOrigin = p->splitSample;
    q->splitSample = q->partFrames >= 1 ? p->splitSample + samplesForFrames(q->partFrames, f) : -1;
    q->lastRenderFrame = p->lastRenderFrame;
    q->started = QDateTime::currentDateTime();
    q->clock.start();
    q->pendingAudio = std::move(p->carryAudio);
    p->carryAudio.clear();
    p->ended = q->started;
    p->durationMs = p->clock.elapsed();
    m_current = std::move(q);
    Session &current = *m_current;
    writeSettingsLog();
    m_engine.setRecordingActive(true, current.path);
    drainAudio(current, false);
    // If sound up to the split is still on its way, the old part stays in m_previous and onAudio
    // closes it.
    if (p->audioWritten >= p->splitSample)
        closeSession(std::move(p));
    else
        m_previous = std::move(p);
    Q_EMIT message(tr("새 녹화 파일로 이어서 녹화합니다: %1").arg(current.path));
    Q_EMIT statsChanged();
}

} // namespace kelm::media
