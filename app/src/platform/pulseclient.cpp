/*
 * Wraps a PulseAudio context and its main loop so that asynchronous requests can be waited for
 * with a time limit. No thread is started here: the library's callbacks run inside iterate, on the
 * thread that calls it, so a request advances only while runUntil or iterate is being called. The
 * stream listing shows the pattern: connect, issue the request, run until its callback reports the
 * end, then release the operation.
 */
#include "platform/pulseclient.h"

#include <QElapsedTimer>

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <pulse/operation.h>
#include <pulse/proplist.h>
#include <pulse/subscribe.h>

namespace kelm::platform {

namespace {

QString propertyText(const pa_proplist *list, const char *key)
{
    const char *value = list ? pa_proplist_gets(list, key) : nullptr;
    return value ? QString::fromUtf8(value) : QString();
}

} // namespace

PulseSinkInput pulseSinkInput(const pa_sink_input_info &info)
{
    PulseSinkInput out;
    out.index = info.index;
    out.sink = info.sink;
    bool number = false;
    const quint32 id = propertyText(info.proplist, PA_PROP_APPLICATION_PROCESS_ID).toUInt(&number);
    // The id arrives as text set by the client; a missing or unreadable one becomes 0, which
    // audioApplicationsOf skips.
    out.processId = number ? id : 0;
    out.binary = propertyText(info.proplist, PA_PROP_APPLICATION_PROCESS_BINARY);
    out.name = propertyText(info.proplist, PA_PROP_APPLICATION_NAME);
    return out;
}

PulseConnection::PulseConnection() : m_mainloop(pa_mainloop_new()) {}

PulseConnection::~PulseConnection()
{
    if (m_context) {
        // The callbacks go first, because disconnecting changes the state and could otherwise call
        // into an owner being destroyed. The context uses the loop's API, so the loop is freed
        // last.
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
    }
    if (m_mainloop)
        pa_mainloop_free(m_mainloop);
}

bool PulseConnection::connect(const QString &clientName, int timeoutMs, QString *error, bool *timedOut)
{
    if (timedOut)
        *timedOut = false;
    // One attempt per object: the context stays set after a failure too, so a retry needs a new
    // PulseConnection.
    if (!m_mainloop || m_context) {
        if (error)
            *error = QString::fromUtf8(pa_strerror(PA_ERR_INVALID));
        return false;
    }
    m_context = pa_context_new(pa_mainloop_get_api(m_mainloop), clientName.toUtf8().constData());
    if (!m_context) {
        if (error)
            *error = QString::fromUtf8(pa_strerror(PA_ERR_INTERNAL));
        return false;
    }
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        if (error)
            *error = lastError();
        return false;
    }
    const bool settled = runUntil(
        [this] {
            const pa_context_state_t state = pa_context_get_state(m_context);
            return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
        },
        timeoutMs);
    if (ready())
        return true;
    // A refused connection also settles the wait, so this is true only when the time ran out.
    if (timedOut)
        *timedOut = !settled;
    if (error)
        *error = lastError();
    return false;
}

bool PulseConnection::runUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (m_context && !PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context)))
            return done();
        const qint64 left = timeoutMs - waited.elapsed();
        if (left <= 0)
            return false;
        // Waits in slices of at most 100 ms: a limit of 250 ms gives about 100, 100 and 50 when
        // nothing happens, with done asked again after each.
        iterate(int(qMin<qint64>(left, 100)));
    }
    return true;
}

void PulseConnection::iterate(int timeoutMs)
{
    if (!m_mainloop)
        return;
    // The library takes microseconds and would wait without limit on a negative value, hence the
    // clamp to 0.
    if (pa_mainloop_prepare(m_mainloop, qMax(0, timeoutMs) * 1000) < 0)
        return;
    if (pa_mainloop_poll(m_mainloop) < 0)
        return;
    pa_mainloop_dispatch(m_mainloop);
}

void PulseConnection::wakeup()
{
    if (m_mainloop)
        pa_mainloop_wakeup(m_mainloop);
}

bool PulseConnection::ready() const
{
    return m_context && pa_context_get_state(m_context) == PA_CONTEXT_READY;
}

QString PulseConnection::lastError() const
{
    return QString::fromUtf8(pa_strerror(m_context ? pa_context_errno(m_context) : PA_ERR_INTERNAL));
}

QList<PulseSinkInput> listPulseSinkInputs(int timeoutMs, QString *error)
{
    PulseConnection connection;
    if (!connection.connect(QStringLiteral("VASK application list"), timeoutMs, error))
        return {};
    struct Listing
    {
        QList<PulseSinkInput> found;
        bool done = false;
    } listing;
    pa_operation *op = pa_context_get_sink_input_info_list(
        connection.context(),
        [](pa_context *, const pa_sink_input_info *info, int eol, void *data) {
            // A zero eol brings one stream; any other value ends the listing and carries no
            // stream.
            auto *l = static_cast<Listing *>(data);
            if (eol != 0)
                l->done = true;
            else if (info)
                l->found << pulseSinkInput(*info);
        },
        &listing);
    if (!op) {
        if (error)
            *error = connection.lastError();
        return {};
    }
    const bool finished = connection.runUntil([&listing] { return listing.done; }, timeoutMs);
    // A listing cut short must not call back into the gone record.
    if (pa_operation_get_state(op) == PA_OPERATION_RUNNING)
        pa_operation_cancel(op);
    pa_operation_unref(op);
    if (!finished) {
        if (error)
            *error = connection.lastError();
        return {};
    }
    return listing.found;
}

} // namespace kelm::platform
