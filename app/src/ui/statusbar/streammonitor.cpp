/*
 * Samples the stream slots and turns engine state into health verdicts, history and an event log.
 * Each tick() builds a snapshot per slot, lets that slot's StreamHealthRules judge it, then
 * compares the result with the slot's previous state and verdict to decide which events to log.
 * The rules remember samples and timers between ticks, so the times passed in should not run
 * backwards. The timer runs only while some slot's state is not 0; otherwise engine changes or
 * direct calls cause the ticks. Signals go out after the whole pass, when every slot is up to
 * date.
 */
#include "ui/statusbar/streammonitor.h"

#include "core/engine.h"

#include <QCoreApplication>

namespace kelm::ui {
namespace {

// These two must stay equal to the values documented at Info::state, because assess() switches on
// the same numbers as bare literals.
constexpr int kLiveState = 2;
constexpr int kReconnectingState = 3;

// Hours only from an hour on; below, the minutes with at least minuteDigits digits.
QString elapsedText(qint64 ms, int minuteDigits)
{
    // Negative times show as zero. With minuteDigits 1, 65,000 ms gives 1:05, with 2 it gives
    // 01:05; 3,725,000 ms gives 1:02:05 with either.
    ms = std::max<qint64>(ms, 0);
    const qint64 s = ms / 1000;
    if (s > 3599)
        return QStringLiteral("%1:%2:%3")
            .arg(ms / 3600000)
            .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
            .arg(s % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(s / 60, minuteDigits, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

// Returns a reference into streaming, so it is valid only as long as that object. The slot is not
// range-checked and must be a valid index.
const OutputsConfig::StreamQuality &effectiveStreamQuality(const OutputsConfig::Streaming &streaming, int slot)
{
    const OutputsConfig::StreamSlot &own = streaming.streamSlots[size_t(slot)];
    // Slot 0 is stream 1 itself, so its own flag is ignored.
    return slot > 0 && own.useStream1Quality ? streaming.streamSlots[0].quality : own.quality;
}

// The first two match by prefix, so any destination beginning with that name is shortened; the
// custom servers must match exactly.
QString streamPlatformName(const QString &destination)
{
    if (destination.startsWith(QLatin1String("YouTube")))
        return QStringLiteral("YouTube");
    if (destination.startsWith(QLatin1String("Facebook")))
        return QStringLiteral("Facebook");
    if (destination == QLatin1String("Custom RTMP Server"))
        return QStringLiteral("RTMP");
    if (destination == QLatin1String("Custom SRT Server"))
        return QStringLiteral("SRT");
    return destination;
}

QString formatStreamDuration(qint64 ms)
{
    return elapsedText(ms, 1);
}

QString formatStreamClock(qint64 ms)
{
    return elapsedText(ms, 2);
}

QString streamReasonText(int reason)
{
    // The reason number is the index here, so the order must follow the list at StreamHealth. The
    // macro only marks the texts for translation; its context must equal the one passed to
    // translate() below, or the lookup finds nothing.
    static const char *const texts[] = {
        QT_TRANSLATE_NOOP("kelm::ui::StreamStatusPanel", "정상"),
        QT_TRANSLATE_NOOP("kelm::ui::StreamStatusPanel", "연결 중"),
        QT_TRANSLATE_NOOP("kelm::ui::StreamStatusPanel", "보내는 속도가 만드는 속도를 못 따라감 (대기열이 3초 넘게 쌓임)"),
        QT_TRANSLATE_NOOP("kelm::ui::StreamStatusPanel", "최근 5초 안에 버린 프레임이 있음"),
        QT_TRANSLATE_NOOP("kelm::ui::StreamStatusPanel", "데이터가 나가지 않음 (4초 넘게 16 kb/s 미만)"),
        QT_TRANSLATE_NOOP("kelm::ui::StreamStatusPanel", "전송률이 목표의 80% 미만 (3초 넘게)"),
        QT_TRANSLATE_NOOP("kelm::ui::StreamStatusPanel", "다시 연결하는 중"),
        QT_TRANSLATE_NOOP("kelm::ui::StreamStatusPanel", "오류로 멈춤"),
    };
    if (reason < 0 || reason >= int(std::size(texts)))
        return QString();
    return QCoreApplication::translate("kelm::ui::StreamStatusPanel", texts[reason]);
}

// Forgets the live stretch. With m_firstLiveMs back at -1 the next live sample starts a new one,
// with a fresh settling time and drop baseline.
void StreamHealthRules::reset()
{
    m_samples.clear();
    m_firstLiveMs = -1;
    m_lowSince = -1;
    m_noDataSince = -1;
    m_lastDropAt = -1;
    m_lastDrops = 0;
    m_last = {};
}

// Judges one sample and updates the memory for the next. Any state but live has a fixed verdict
// and clears the memory, so each reconnect starts the live rules afresh.
StreamHealth StreamHealthRules::assess(const StreamMonitor::Info &info, qint64 nowMs, int targetKbps, bool strictCbr)
{
    switch (info.state) {
    case 0:
        reset();
        return {};
    case 1:
        reset();
        return m_last = {2, 1};
    case 3:
        reset();
        return m_last = {3, 6};
    case 4:
        reset();
        return m_last = {3, 7};
    default:
        break;
    }
    // Takes the running count of the first live sample as the baseline, so frames dropped earlier
    // do not count as a new drop.
    if (m_firstLiveMs < 0) {
        m_firstLiveMs = nowMs;
        m_lastDrops = info.droppedFrames;
    }
    m_samples.push_back({nowMs, info.queuedFrames, info.droppedFrames});
    // Keeps about 6 s, more than the 3 s the queue rule looks back, and at least two samples even
    // when ticks are far apart.
    while (m_samples.size() > 2 && m_samples.front().timeMs < nowMs - 6000)
        m_samples.pop_front();
    // A counter that restarts from 0 is not a drop; the baseline just follows it down.
    if (info.droppedFrames > m_lastDrops)
        m_lastDropAt = nowMs;
    m_lastDrops = info.droppedFrames;

    // A queue of 3 to 7 frames counts only when it has stood for the last 3 s without shrinking.
    bool queue = info.queuedFrames >= 8;
    // With one sample a second, queues of 4, 4, 5, 5 count: all are at least 3, the oldest is 3 s
    // back and 5 is not below 4. After 5, 5, 5, 4 the queue is draining and does not count.
    if (!queue && info.queuedFrames >= 3) {
        const Sample *first = nullptr;
        bool allHigh = true;
        for (const Sample &sample : m_samples) {
            if (sample.timeMs < nowMs - 3000)
                continue;
            if (!first)
                first = &sample;
            allHigh = allHigh && sample.queuedFrames >= 3;
        }
        // The current sample is already in the list, so a span of 2 s is required; otherwise a
        // single high sample would be enough.
        queue = allHigh && first && nowMs - first->timeMs >= 2000 && info.queuedFrames >= first->queuedFrames;
    }
    const bool drops = m_lastDropAt >= 0 && nowMs - m_lastDropAt < 5000;
    // Rates are not judged in the first 5 s of a live stretch, while the stream ramps up.
    const bool settled = nowMs - m_firstLiveMs >= 5000;
    bool noData = false;
    // A negative rate means no measurement and must not pass for no data. One sample outside the
    // condition restarts the 4 s, so this verdict comes 9 s after going live at the earliest.
    if (settled && info.bitrateKbps >= 0 && info.bitrateKbps < 16) {
        if (m_noDataSince < 0)
            m_noDataSince = nowMs;
        noData = nowMs - m_noDataSince >= 4000;
    } else {
        m_noDataSince = -1;
    }
    bool low = false;
    // A low rate means something only under strict CBR with a known target. For a target of 6160
    // kb/s the limit is 4928 kb/s, and the rate must stay below it for 3 s.
    if (settled && info.bitrateKbps >= 0 && strictCbr && targetKbps > 0 && info.bitrateKbps < 0.8 * targetKbps) {
        if (m_lowSince < 0)
            m_lowSince = nowMs;
        low = nowMs - m_lowSince >= 3000;
    } else {
        m_lowSince = -1;
    }
    // Several rules can hold at once; the first in this order gives the reason.
    m_last = queue ? StreamHealth{2, 2} : drops ? StreamHealth{2, 3} : noData ? StreamHealth{2, 4}
                                     : low    ? StreamHealth{2, 5}
                                              : StreamHealth{1, 0};
    return m_last;
}

StreamMonitor::StreamMonitor(Engine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_rules(std::make_unique<std::array<StreamHealthRules, slotCount>>())
{
    // tick() finds engine state, settings and rules through the index, so it must be set before
    // the first tick below.
    for (int i = 0; i < slotCount; ++i)
        m_slots[size_t(i)].index = i;
    m_clock.start();
    m_timer.setInterval(1000);
    // Both connections tick with -1, the monitor's own clock. The engine's signal is also what
    // notices a new stream while the timer is stopped.
    connect(&m_timer, &QTimer::timeout, this, [this] { tick(-1); });
    if (m_engine)
        connect(m_engine, &Engine::outputsChanged, this, [this] { tick(-1); });
    tick(-1);
}

// Defined here, where StreamHealthRules is complete; the class definition sees only its forward
// declaration.
StreamMonitor::~StreamMonitor() = default;

// Samples at once, so the slots show the new source without waiting for the timer. An empty
// provider returns to the engine's figures.
void StreamMonitor::setProvider(Provider provider)
{
    m_provider = std::move(provider);
    tick(-1);
}

QList<int> StreamMonitor::activeSlots() const
{
    QList<int> active;
    for (const Slot &s : m_slots) {
        // An error (state 4) counts as active too, which keeps the timer running while a slot is
        // stopped by one.
        if (s.lastState != 0)
            active << s.index;
    }
    return active;
}

QList<int> StreamMonitor::usedSlots() const
{
    QList<int> used;
    for (const Slot &s : m_slots) {
        if (s.used)
            used << s.index;
    }
    return used;
}

int StreamMonitor::reconnectAttempt(const Slot &slot)
{
    if (slot.lastState != kReconnectingState)
        return 0;
    // The base stands still during an outage, so the difference counts its attempts: base 4 and
    // counter 6 give attempt 2. At least 1, as the counter may not have risen yet.
    return std::max(1, slot.info.reconnects - slot.reconnectBase);
}

qint64 StreamMonitor::droppedInWindow(const Slot &slot, qint64 nowMs, qint64 windowMs)
{
    qint64 sum = 0;
    for (const HistoryPoint &point : slot.history) {
        // A point exactly windowMs old is left out: at 60,000 with a window of 10,000, only points
        // after 50,000 count.
        if (point.timeMs > nowMs - windowMs)
            sum += point.droppedDelta;
    }
    return sum;
}

QString StreamMonitor::slotTitle(const Slot &slot)
{
    return slot.label.isEmpty() ? slot.platform : QStringLiteral("%1 %2").arg(slot.platform, slot.label);
}

bool StreamMonitor::recordingActive() const
{
    if (!m_engine)
        return false;
    const SwitcherState &state = m_engine->state();
    return state.recording || state.secondRecording || state.multiCorder;
}

QDateTime StreamMonitor::wallTime(qint64 ms) const
{
    // The monotonic clock has no date, so the time is reckoned as a distance from the present: a
    // sample 5 s old gives the current date and time less 5 s.
    return QDateTime::currentDateTime().addMSecs(ms - now());
}

void StreamMonitor::tick(qint64 nowMs)
{
    const qint64 at = nowMs < 0 ? now() : nowMs;
    m_lastTickMs = at;
    QList<std::pair<int, qint64>> recoveries;
    const OutputsConfig::Streaming *streaming = m_engine ? &m_engine->settings().outputs.streaming : nullptr;
    for (Slot &slot : m_slots) {
        const int i = slot.index;
        // Without an engine, or with fewer streams than slots, the slot counts as off.
        const StreamChannelState *channel =
            m_engine && size_t(i) < m_engine->state().streams.size() ? &m_engine->state().streams[size_t(i)] : nullptr;
        const int engineState = channel ? channel->state : 0;
        const QString engineText = channel ? channel->text : QString();
        Info snapshot;
        if (m_provider) {
            snapshot = m_provider(i);
        } else {
            if (engineState >= 1 && engineState <= 3 && m_engine)
                snapshot.elapsedMs = m_engine->streamElapsedSeconds(i) * 1000;
            snapshot.lastError = engineText;
        }
        // The engine decides the state even when a provider supplies the rest, so a state set by
        // the provider is overwritten.
        snapshot.state = engineState;
        if (snapshot.lastError.isEmpty())
            snapshot.lastError = engineText;

        bool strictCbr = false;
        if (streaming) {
            const OutputsConfig::StreamQuality &quality = effectiveStreamQuality(*streaming, i);
            slot.targetKbps = quality.videoKbps + quality.audioKbps;
            slot.targetVideoKbps = quality.videoKbps;
            const OutputsConfig::StreamSlot &settings = streaming->streamSlots[size_t(i)];
            slot.destination = settings.destination;
            slot.platform = streamPlatformName(settings.destination);
            slot.label = settings.label;
            strictCbr = streaming->strictCbr;
        }

        // Targets were refreshed above, so a changed quality counts in this very sample.
        const StreamHealth verdict = (*m_rules)[size_t(i)].assess(snapshot, at, slot.targetKbps, strictCbr);
        const int prevState = slot.lastState;
        const StreamHealth prev = slot.lastHealth;
        // Stored before any event is logged, because eventText() reads the reason from lastHealth;
        // the local copies serve the comparisons below.
        slot.lastState = snapshot.state;
        slot.lastHealth = verdict;

        if (snapshot.state == 0) {
            if (prevState != 0) {
                addEvent(slot, at, 7);
                slot.changedAt = at;
            }
            slot.downSince = -1;
            // Only the state is reset. The other figures, the history and the log of the ended run
            // stay readable until the next one.
            slot.info.state = 0;
            continue;
        }
        // A new run clears history and counters, but the event log carries on across runs.
        if (prevState == 0) {
            slot.used = true;
            slot.startedAt = wallTime(at);
            slot.history.clear();
            slot.droppedTotal = 0;
            slot.lastDroppedCounter = 0;
            slot.reconnectBase = 0;
            slot.downSince = -1;
            if (snapshot.state == 1)
                addEvent(slot, at, 0);
        }
        slot.info = snapshot;
        // A counter below its last value has restarted, so all of it is new: 120 then 130 adds 10,
        // 120 then 5 adds 5.
        const qint64 dropped = snapshot.droppedFrames < slot.lastDroppedCounter
                                   ? snapshot.droppedFrames
                                   : snapshot.droppedFrames - slot.lastDroppedCounter;
        slot.lastDroppedCounter = snapshot.droppedFrames;
        slot.droppedTotal += dropped;

        const bool down = verdict.level == 3;
        const bool wasDown = prev.level == 3 && prevState != 0;
        const HistoryPoint point{at, snapshot.state == kLiveState ? snapshot.bitrateKbps : -1, dropped, down};
        // Two ticks with the same time share one point; their drops are summed so that
        // droppedInWindow() loses none.
        if (!slot.history.empty() && slot.history.back().timeMs == at) {
            HistoryPoint &last = slot.history.back();
            last.bitrateKbps = point.bitrateKbps;
            last.droppedDelta += dropped;
            last.down = down;
        } else {
            slot.history.push_back(point);
        }
        while (!slot.history.empty() && slot.history.front().timeMs < at - historyMs)
            slot.history.pop_front();
        // Follows the counter until an outage begins, then holds for reconnectAttempt().
        if (!down)
            slot.reconnectBase = snapshot.reconnects;
        if (verdict != prev || snapshot.state != prevState)
            slot.changedAt = at;

        // Connecting also has level 2 but is no instability, so reason 1 is excluded.
        const bool unstableNow = verdict.level == 2 && verdict.reason != 1;
        const bool wasUnstable = prev.level == 2 && prev.reason != 1 && prevState != 0;
        const int outageKind = verdict.reason == 7 ? 6 : 4;
        if (down) {
            if (!wasDown) {
                slot.downSince = at;
                addEvent(slot, at, outageKind);
            } else if (verdict.reason != prev.reason) {
                // Changing between reconnecting and error logs another event but keeps downSince,
                // so the outage is timed from its first sample.
                addEvent(slot, at, outageKind);
            }
        } else if (wasDown) {
            const qint64 downMs = slot.downSince < 0 ? 0 : at - slot.downSince;
            slot.downSince = -1;
            // Leaving an outage for connecting is not a recovery; the later change to live is then
            // logged as an ordinary start.
            if (snapshot.state == kLiveState) {
                addEvent(slot, at, 5, downMs);
                recoveries.append({i, downMs});
            }
        } else if (snapshot.state == kLiveState && prevState != kLiveState) {
            addEvent(slot, at, 1);
        }
        if (unstableNow && (!wasUnstable || verdict.reason != prev.reason))
            addEvent(slot, at, 2);
        else if (!unstableNow && wasUnstable && verdict.level == 1)
            addEvent(slot, at, 3);
    }

    if (!activeSlots().isEmpty()) {
        if (!m_timer.isActive())
            m_timer.start();
    } else {
        m_timer.stop();
    }
    Q_EMIT updated();
    // Sent after updated(), so receivers find all slots already at the new sample.
    for (const auto &[slot, downMs] : std::as_const(recoveries))
        Q_EMIT recovered(slot, downMs);
}

void StreamMonitor::addEvent(Slot &slot, qint64 nowMs, int kind, qint64 downMs)
{
    // The text is composed now and stored, so later changes of the error or reason do not alter
    // it.
    slot.events.append({nowMs, wallTime(nowMs), kind, eventText(slot, kind, downMs)});
    while (slot.events.size() > eventLimit)
        slot.events.removeFirst();
}

QString StreamMonitor::eventText(const Slot &slot, int kind, qint64 downMs) const
{
    const QString &error = slot.info.lastError;
    switch (kind) {
    case 0:
        return QCoreApplication::translate("kelm::ui::StreamMonitor", "연결 시작");
    case 1:
        return QCoreApplication::translate("kelm::ui::StreamMonitor", "송출 시작");
    case 2:
        return QCoreApplication::translate("kelm::ui::StreamMonitor", "불안정: %1").arg(streamReasonText(slot.lastHealth.reason));
    case 3:
        return QCoreApplication::translate("kelm::ui::StreamMonitor", "다시 안정됨");
    case 4:
        return error.isEmpty() ? QCoreApplication::translate("kelm::ui::StreamMonitor", "끊김 — 다시 연결 중") : QCoreApplication::translate("kelm::ui::StreamMonitor", "끊김 — 다시 연결 중 (%1)").arg(error);
    case 5:
        return QCoreApplication::translate("kelm::ui::StreamMonitor", "다시 연결됨 · 끊겨 있던 시간 %1").arg(formatStreamDuration(downMs));
    case 6:
        return error.isEmpty() ? QCoreApplication::translate("kelm::ui::StreamMonitor", "오류로 멈춤") : QCoreApplication::translate("kelm::ui::StreamMonitor", "오류로 멈춤 (%1)").arg(error);
    case 7:
        return QCoreApplication::translate("kelm::ui::StreamMonitor", "송출 정지");
    default:
        return QString();
    }
}

} // namespace kelm::ui
