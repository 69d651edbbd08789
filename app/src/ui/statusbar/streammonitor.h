// The shared health monitor of the five stream slots: once a second while any slot is in use it
// takes a snapshot of each slot (from the output side's provider, else the engine), judges it,
// keeps 61 s of rate and drop history and a log of the last 200 events, and announces each
// tick and each recovery from an outage. The status panel, status bar, alerts and health
// window read its slots after every updated(). GUI thread.
#pragma once

#include "core/outputsconfig.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <deque>
#include <functional>
#include <memory>

namespace kelm {
class Engine;
}

namespace kelm::ui {

// level 0 off, 1 good, 2 unstable, 3 down; reason 0 none, 1 connecting, 2 queue, 3 drops,
// 4 no data, 5 low rate, 6 reconnecting, 7 stopped by an error.
struct StreamHealth
{
    int level = 0;
    int reason = 0;
    bool operator==(const StreamHealth &) const = default;
};

// The quality a slot streams with: stream 1's when the slot follows it.
const OutputsConfig::StreamQuality &effectiveStreamQuality(const OutputsConfig::Streaming &streaming, int slot);
// "YouTube", "Facebook", "RTMP", "SRT", else the destination itself.
QString streamPlatformName(const QString &destination);
// "1:05" below an hour, "1:00:00" from an hour on.
QString formatStreamDuration(qint64 ms);
// The same with two-digit minutes below an hour: "01:05".
QString formatStreamClock(qint64 ms);
// The operator's words for a health reason; empty for an unknown one.
QString streamReasonText(int reason);

class StreamHealthRules;

class StreamMonitor : public QObject
{
    Q_OBJECT

public:
    static constexpr int slotCount = 5;
    static constexpr int eventLimit = 200;
    static constexpr qint64 historyMs = 61000;

    struct Info
    {
        int state = 0;            // 0 off, 1 connecting, 2 live, 3 reconnecting, 4 error
        double bitrateKbps = -1;  // -1 unless live
        qint64 droppedFrames = 0; // a running count that may start again from 0
        int queuedFrames = 0;
        qint64 elapsedMs = 0;
        int reconnects = 0;
        qint64 retryInMs = -1; // -1: none scheduled
        QString encoder;
        QString url;
        QString lastError;
    };
    using Provider = std::function<Info(int slot)>;

    struct HistoryPoint
    {
        qint64 timeMs = 0;
        double bitrateKbps = -1;
        qint64 droppedDelta = 0;
        bool down = false;
    };

    struct Event
    {
        qint64 timeMs = 0;
        QDateTime at;
        int kind = 0;
        QString text;
    };

    struct Slot
    {
        int index = 0;
        int lastState = 0;
        StreamHealth lastHealth;
        Info info;
        int targetKbps = 0;
        int targetVideoKbps = 0;
        QString destination;
        QString platform;
        QString label;
        bool used = false;
        QDateTime startedAt;
        qint64 downSince = -1;
        qint64 changedAt = 0;
        int reconnectBase = 0;
        qint64 droppedTotal = 0;
        qint64 lastDroppedCounter = 0;
        std::deque<HistoryPoint> history;
        QList<Event> events;
    };

    StreamMonitor(Engine *engine, QObject *parent = nullptr);
    ~StreamMonitor() override;

    void setProvider(Provider provider);
    // One look at every slot; a negative time means now on the monitor's clock.
    void tick(qint64 nowMs = -1);

    const Slot &slot(int index) const { return m_slots.at(size_t(std::clamp(index, 0, slotCount - 1))); }
    // The last snapshot of a slot.
    const Info &info(int index) const { return slot(index).info; }
    QList<int> activeSlots() const;
    QList<int> usedSlots() const;
    // The time of the last sample on the monitor's own clock, the clock of every time in a slot.
    qint64 sampleTime() const { return m_lastTickMs; }
    static int reconnectAttempt(const Slot &slot);
    static qint64 droppedInWindow(const Slot &slot, qint64 nowMs, qint64 windowMs);
    static QString slotTitle(const Slot &slot);
    bool recordingActive() const;
    QDateTime wallTime(qint64 ms) const;
    qint64 now() const { return m_clock.elapsed(); }
    bool isTicking() const { return m_timer.isActive(); }

Q_SIGNALS:
    void updated();
    void recovered(int slot, qlonglong downMs);

private:
    void addEvent(Slot &slot, qint64 nowMs, int kind, qint64 downMs = 0);
    QString eventText(const Slot &slot, int kind, qint64 downMs) const;

    Engine *m_engine;
    Provider m_provider;
    std::unique_ptr<std::array<StreamHealthRules, slotCount>> m_rules;
    std::array<Slot, slotCount> m_slots;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastTickMs = 0;
};

// The verdict rules of one slot, with what they remember between ticks.
class StreamHealthRules
{
public:
    StreamHealth assess(const StreamMonitor::Info &info, qint64 nowMs, int targetKbps, bool strictCbr);
    void reset();

private:
    struct Sample
    {
        qint64 timeMs;
        int queuedFrames;
        qint64 droppedFrames;
    };
    std::deque<Sample> m_samples;
    qint64 m_firstLiveMs = -1;
    qint64 m_lowSince = -1;
    qint64 m_noDataSince = -1;
    qint64 m_lastDropAt = -1;
    qint64 m_lastDrops = 0;
    StreamHealth m_last;
};

} // namespace kelm::ui
