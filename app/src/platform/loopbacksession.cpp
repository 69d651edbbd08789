/*
 * Records each wanted playback stream through its own monitor stream and passes the mixed sound to
 * the frames callback. A session first subscribes to playback stream events and lists the streams
 * already there; both routes lead to onSinkInput, which asks for the stream's sink, and onSink
 * then opens the monitor. Samples go from onRead through the mixer to the callback. The maps tying
 * these asynchronous steps together carry no lock and belong to the capture thread. Ended streams
 * are only set aside by the callbacks and are released later from the run loop.
 */
#include "platform/loopbacksession.h"

#include "platform/loopbackmix.h"
#include "platform/processlookup.h"

#include <QCoreApplication>
#include <QHash>

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/stream.h>
#include <pulse/subscribe.h>

#include <cstring>
#include <vector>

namespace kelm::platform {

namespace {

// Spent separately on connecting and on the wait for the subscribe and list replies.
constexpr int kAnswerMs = 5000;
// A monitor stream the server keeps ending is given up after this many tries in a row.
constexpr int kMaxOpenFailures = 3;
// Two channels of 4-byte floats make 8 bytes, so a block of 480 frames is 3840 bytes.
constexpr int kFrameBytes = 2 * int(sizeof(float));

// Keeps references to the link and the frames callback, so both must outlive it. Its address is
// handed to libpulse as callback data, so it must stay where it was built.
class Session
{
public:
    Session(LoopbackSessionLink &link, int mode, quint32 target, const LoopbackFrames &onFrames)
        : m_link(link), m_mode(mode), m_target(target), m_onFrames(onFrames)
    {
    }

    // The body runs before the members are destroyed, so the streams are released while their
    // connection still exists.
    ~Session()
    {
        for (const Monitor &m : std::as_const(m_monitors))
            m_dead << m.stream;
        m_monitors.clear();
        reapDead();
    }

    // The result of activation is reported on success and failure alike, because the starting
    // thread waits for it. After a lost connection the loop goes on until stop is asked, and the
    // status text is set just once.
    void run()
    {
        m_link.attach(&m_connection);
        QString error;
        const bool active = activate(&error);
        m_link.activationDone(error);
        bool lost = false;
        while (active && !m_link.stopping()) {
            m_connection.iterate(200);
            reapDead();
            if (!lost && !m_connection.ready()) {
                lost = true;
                m_link.setStatus(QCoreApplication::translate("ProcessLoopback", "오디오 서버 연결이 끊어졌습니다 (%1)")
                                     .arg(m_connection.lastError()));
            }
        }
        // Must come before the session is destroyed: a stop request from another thread would
        // otherwise wake a connection that no longer exists.
        m_link.attach(nullptr);
    }

private:
    struct Monitor
    {
        pa_stream *stream = nullptr;
        quint32 sink = 0;
    };

    // Connects, then subscribes and lists in one wait. Returns true only when both replies are in,
    // the connection is ready and no stop was asked; otherwise *error holds the reason.
    bool activate(QString *error)
    {
        const QString noAnswer = QCoreApplication::translate("ProcessLoopback", "오디오 서버가 응답하지 않습니다");
        bool timedOut = false;
        QString why;
        if (!m_connection.connect(QStringLiteral("VASK loopback"), kAnswerMs, &why, &timedOut)) {
            *error = timedOut || m_link.stopping()
                         ? noAnswer
                         : QCoreApplication::translate("ProcessLoopback",
                                                       "프로세스 루프백을 시작할 수 없습니다 (%1, PulseAudio 또는 PipeWire 필요)")
                               .arg(why);
            return false;
        }
        pa_context *context = m_connection.context();
        // The callback is set before subscribing, and subscribing is requested before the list, so
        // a stream that starts in between is still noticed. One reported by both routes does no
        // harm, since onSinkInput leaves a monitor on the same sink alone.
        pa_context_set_subscribe_callback(
            context,
            [](pa_context *, pa_subscription_event_type_t event, uint32_t index, void *self) {
                static_cast<Session *>(self)->onEvent(event, index);
            },
            this);
        // Lives on this function's stack while two pending operations point to it, so neither may
        // still be running when the function returns.
        struct Steps
        {
            int subscribed = 0; // 1 done, -1 refused
            bool listed = false;
            Session *session = nullptr;
        } steps{0, false, this};
        pa_operation *subscribe = pa_context_subscribe(
            context, PA_SUBSCRIPTION_MASK_SINK_INPUT,
            [](pa_context *, int success, void *data) { static_cast<Steps *>(data)->subscribed = success ? 1 : -1; },
            &steps);
        pa_operation *list = pa_context_get_sink_input_info_list(
            context,
            [](pa_context *, const pa_sink_input_info *info, int eol, void *data) {
                auto *s = static_cast<Steps *>(data);
                // A non-zero eol marks the last call for this request, with no stream attached, so
                // the wait can end.
                if (eol != 0)
                    s->listed = true;
                else if (info)
                    s->session->onSinkInput(*info);
            },
            &steps);
        bool done = false;
        if (subscribe && list) {
            // A stop request also ends the wait, so stopping need not sit out the full time.
            done = m_connection.runUntil(
                [&steps, this] { return m_link.stopping() || (steps.subscribed != 0 && steps.listed); }, kAnswerMs);
        }
        for (pa_operation *op : {subscribe, list}) {
            if (!op)
                continue;
            // Neither may call back into the gone record of the steps.
            if (pa_operation_get_state(op) == PA_OPERATION_RUNNING)
                pa_operation_cancel(op);
            pa_operation_unref(op);
        }
        // A refusal or a dropped connection is reported with the connection's own error text. An
        // unfinished wait or a stop request falls through to the plain no-answer text below.
        if (!subscribe || !list || steps.subscribed < 0 || (done && !m_connection.ready())) {
            *error = QCoreApplication::translate("ProcessLoopback", "캡처를 시작할 수 없습니다 (%1)")
                         .arg(m_connection.lastError());
            return false;
        }
        if (!done || m_link.stopping()) {
            *error = noAnswer;
            return false;
        }
        return true;
    }

    // One value carries both the facility and the kind of event, so each is masked out before
    // comparing. Removal clears all records of the index, so a later stream with the same index
    // starts with no failures.
    void onEvent(pa_subscription_event_type_t event, quint32 index)
    {
        if ((event & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) != PA_SUBSCRIPTION_EVENT_SINK_INPUT)
            return;
        if ((event & PA_SUBSCRIPTION_EVENT_TYPE_MASK) == PA_SUBSCRIPTION_EVENT_REMOVE) {
            closeMonitor(index);
            m_waitingSink.remove(index);
            m_failures.remove(index);
            return;
        }
        // New streams and changes alike: a change may be a move to another sink.
        askSinkInput(index);
    }

    // The answer arrives later through the callback. If the stream has gone by then, no info comes
    // and nothing happens. Releasing the operation gives up only our reference and does not cancel
    // the request.
    void askSinkInput(quint32 index)
    {
        pa_operation *op = pa_context_get_sink_input_info(
            m_connection.context(), index,
            [](pa_context *, const pa_sink_input_info *info, int eol, void *self) {
                if (eol == 0 && info)
                    static_cast<Session *>(self)->onSinkInput(*info);
            },
            this);
        if (op)
            pa_operation_unref(op);
    }

    // Entry point for new, listed and changed streams, so it must bear repeated calls for one
    // index. Streams outside the wanted processes end here, and so do changes that leave a
    // monitored stream on its sink, such as a volume change. After a move the old monitor is
    // closed and a new one is prepared.
    void onSinkInput(const pa_sink_input_info &info)
    {
        const PulseSinkInput input = pulseSinkInput(info);
        if (!loopbackWants(m_mode, input.processId, m_target))
            return;
        const auto existing = m_monitors.constFind(input.index);
        if (existing != m_monitors.cend()) {
            if (existing->sink == input.sink)
                return;
            closeMonitor(input.index);
        }
        if (m_failures.value(input.index) >= kMaxOpenFailures)
            return;
        // Overwrites an earlier wait. If stream 7 moves from sink 1 to sink 2 before the first
        // answer, the entry becomes 7 -> 2, and the late answer for sink 1 no longer matches it.
        m_waitingSink.insert(input.index, input.sink);
        pa_operation *op = pa_context_get_sink_info_by_index(
            m_connection.context(), input.sink,
            [](pa_context *, const pa_sink_info *sink, int eol, void *self) {
                if (eol == 0 && sink)
                    static_cast<Session *>(self)->onSink(*sink);
            },
            this);
        if (op)
            pa_operation_unref(op);
    }

    // One answer serves all streams waiting for that sink; a second answer for the same sink then
    // finds nobody waiting. The indexes are collected first because the second loop removes
    // entries from the map being searched.
    void onSink(const pa_sink_info &sink)
    {
        QList<quint32> ready;
        for (auto it = m_waitingSink.cbegin(); it != m_waitingSink.cend(); ++it) {
            if (it.value() == sink.index)
                ready << it.key();
        }
        for (quint32 input : ready) {
            m_waitingSink.remove(input);
            if (!m_monitors.contains(input))
                openMonitor(input, sink.index, sink.monitor_source);
        }
    }

    // Records the sink's monitor, restricted to that one playback stream (never the sink's
    // whole monitor, which would carry our own output too).
    void openMonitor(quint32 input, quint32 sink, quint32 monitorSource)
    {
        // The server converts to this one format, so streams of any rate or channel count can be
        // added sample by sample.
        static const pa_sample_spec spec{PA_SAMPLE_FLOAT32LE, 48000, 2};
        pa_channel_map map;
        pa_channel_map_init_stereo(&map);
        pa_stream *stream = pa_stream_new(m_connection.context(), "VASK loopback", &spec, &map);
        if (!stream) {
            ++m_failures[input];
            return;
        }
        pa_buffer_attr attr;
        // All bits set is libpulse's "let the server choose" value for each of these fields. Only
        // the fragment size is then fixed, at 480 x 8 = 3840 bytes.
        std::memset(&attr, 0xff, sizeof attr);
        attr.fragsize = uint32_t(LoopbackMix::kBlockFrames * kFrameBytes); // 10 ms
        pa_stream_set_state_callback(
            stream, [](pa_stream *s, void *self) { static_cast<Session *>(self)->onStreamState(s); }, this);
        pa_stream_set_read_callback(
            stream, [](pa_stream *s, size_t, void *self) { static_cast<Session *>(self)->onRead(s); }, this);
        const QByteArray source = QByteArray::number(monitorSource);
        // The restriction to one playback stream has to be set before connecting. With the
        // don't-move flag the server may not shift the recording to another source, so following a
        // stream to a new sink means opening a new monitor. After a failure the stream goes to the
        // dead list without being registered, so onStreamState does not count it again.
        if (pa_stream_set_monitor_stream(stream, input) < 0
            || pa_stream_connect_record(stream, source.constData(), &attr,
                                        pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE))
                   < 0) {
            ++m_failures[input];
            m_dead << stream;
            return;
        }
        m_monitors.insert(input, Monitor{stream, sink});
        m_mix.addStream(input);
    }

    // Can run inside the stream's own state callback, so the stream is only put aside for
    // reapDead. Its samples still queued in the mixer are dropped. Does nothing for an index
    // without a monitor.
    void closeMonitor(quint32 input)
    {
        const auto it = m_monitors.find(input);
        if (it == m_monitors.end())
            return;
        m_dead << it->stream;
        m_monitors.erase(it);
        m_mix.removeStream(input);
    }

    void onStreamState(pa_stream *stream)
    {
        const pa_stream_state_t state = pa_stream_get_state(stream);
        const quint32 input = pa_stream_get_monitor_stream(stream);
        // Reaching ready clears the count, so tries are counted from the last monitor that worked.
        if (state == PA_STREAM_READY) {
            m_failures.remove(input);
            return;
        }
        if (PA_STREAM_IS_GOOD(state))
            return;
        const auto it = m_monitors.constFind(input);
        // A stream already closed or replaced is ignored, so closing a monitor on purpose neither
        // counts as a failure nor opens another.
        if (it == m_monitors.cend() || it->stream != stream)
            return;
        // The server ends a playback stream's monitor when the stream moves to another sink:
        // ask again, and a stream that still exists gets a new monitor.
        closeMonitor(input);
        // Counted before asking again, because onSinkInput checks this number and stops asking
        // once it reaches 3.
        ++m_failures[input];
        if (m_connection.ready())
            askSinkInput(input);
    }

    // Empties the stream's buffer, one fragment per round. The samples point into libpulse's
    // memory and are valid only until the drop, so they are mixed first.
    void onRead(pa_stream *stream)
    {
        const quint32 input = pa_stream_get_monitor_stream(stream);
        while (pa_stream_readable_size(stream) > 0) {
            const void *data = nullptr;
            size_t bytes = 0;
            // Zero bytes means the buffer is empty, and then there is nothing to drop. No data
            // with a length above zero is a hole, which does have to be dropped.
            if (pa_stream_peek(stream, &data, &bytes) < 0 || bytes == 0)
                return;
            const int frames = int(bytes / kFrameBytes);
            const float *samples = nullptr;
            if (data) {
                // The server's blocks are frame aligned; copy in the case they ever are not.
                if (reinterpret_cast<quintptr>(data) % alignof(float) == 0) {
                    samples = static_cast<const float *>(data);
                } else {
                    m_unaligned.resize(size_t(frames) * 2);
                    std::memcpy(m_unaligned.data(), data, size_t(frames) * kFrameBytes);
                    samples = m_unaligned.data();
                }
            }
            // A hole in the stream (no data) is silence of its length.
            m_mix.push(input, samples, frames, [this](const float *block, int count) {
                // Asked for each block, since one push can deliver several and a stop may arrive
                // between them.
                if (!m_link.stopping() && m_onFrames)
                    m_onFrames(block, count);
            });
            pa_stream_drop(stream);
        }
    }

    // Called from the run loop and the destructor, outside stream callbacks. The callbacks are
    // removed first, so disconnecting cannot lead back into onStreamState while the list is being
    // walked.
    void reapDead()
    {
        for (pa_stream *stream : std::as_const(m_dead)) {
            pa_stream_set_state_callback(stream, nullptr, nullptr);
            pa_stream_set_read_callback(stream, nullptr, nullptr);
            if (PA_STREAM_IS_GOOD(pa_stream_get_state(stream)))
                pa_stream_disconnect(stream);
            pa_stream_unref(stream);
        }
        m_dead.clear();
    }

    LoopbackSessionLink &m_link;
    const int m_mode;
    const quint32 m_target;
    const LoopbackFrames &m_onFrames;
    PulseConnection m_connection; // destroyed after every stream is gone
    LoopbackMix m_mix;
    QHash<quint32, Monitor> m_monitors;   // by playback stream index
    QHash<quint32, quint32> m_waitingSink; // playback stream -> the sink whose monitor is asked for
    QHash<quint32, int> m_failures;        // monitor streams ended in a row, by playback stream
    QList<pa_stream *> m_dead;             // ended streams, freed outside their own callbacks
    // Kept between reads so that its memory is reused.
    std::vector<float> m_unaligned;
};

} // namespace

// Process 0 means unknown and is in no tree: with mode 1 such a stream is left out, with mode 0 it
// is captured. A target of 0 likewise gives an empty tree, so mode 1 captures nothing and mode 0
// everything.
bool loopbackWants(int mode, quint32 streamProcessId, quint32 target)
{
    const bool inTree = streamProcessId != 0 && target != 0 && processInTree(streamProcessId, target);
    return mode == LoopbackCapture::kIncludeTree ? inTree : !inTree;
}

// Blocks until the link says stop or activation fails. An id outside 1 to 4294967295 becomes 0, so
// -1 is not mistaken for a large process number.
void runLoopbackSession(LoopbackSessionLink &link, int mode, qint64 processId, const LoopbackFrames &onFrames)
{
    const quint32 target = processId > 0 && processId <= 0xffffffffLL ? quint32(processId) : 0;
    Session session(link, mode, target, onFrames);
    session.run();
}

} // namespace kelm::platform
