// A connection to the PulseAudio server (or PipeWire's PulseAudio service) on a main loop that
// the owning thread runs itself: every callback runs on that thread, inside iterate(). Made,
// used and destroyed on one thread; only wakeup() may be called from others.
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <functional>

struct pa_context;
struct pa_mainloop;
struct pa_sink_input_info;

namespace kelm::platform {

// What a playback stream on the server says about itself.
struct PulseSinkInput
{
    quint32 index = 0;
    quint32 sink = 0;
    quint32 processId = 0; // "application.process.id"; 0 when the client did not say
    QString binary;        // "application.process.binary"
    QString name;          // "application.name"
};

PulseSinkInput pulseSinkInput(const pa_sink_input_info &info);

class PulseConnection
{
public:
    PulseConnection();
    ~PulseConnection();
    PulseConnection(const PulseConnection &) = delete;
    PulseConnection &operator=(const PulseConnection &) = delete;

    // Connects to the default server without starting one; false with *error when it refuses or
    // does not answer within timeoutMs (*timedOut then set).
    bool connect(const QString &clientName, int timeoutMs, QString *error, bool *timedOut = nullptr);
    // Runs the loop until done() answers true, the wait ends or the connection fails; true
    // when done() answered true.
    bool runUntil(const std::function<bool()> &done, int timeoutMs);
    // One pass of the loop: waits at most timeoutMs for something to do.
    void iterate(int timeoutMs);
    // Ends a wait of iterate() early. Any thread.
    void wakeup();

    // Whether the connection is up (it can fail later, when the server goes away).
    bool ready() const;
    // The server's text for the last error of the connection.
    QString lastError() const;

    pa_context *context() const { return m_context; }
    pa_mainloop *mainloop() const { return m_mainloop; }

private:
    pa_mainloop *m_mainloop = nullptr;
    pa_context *m_context = nullptr;
};

// The playback streams on the server, through a connection of the calling thread's own;
// empty with *error when the server cannot be reached within timeoutMs.
QList<PulseSinkInput> listPulseSinkInputs(int timeoutMs, QString *error = nullptr);

} // namespace kelm::platform
