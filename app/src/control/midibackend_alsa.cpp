// MIDI through the ALSA sequencer. Two sequencer clients: one whose input port is read by the
// reader thread alone, one that lists devices, makes every subscription and sends, on the GUI
// thread. The reader decodes each event and posts it to the GUI thread, where the device name is
// looked up; an input closed in the meantime drops its late messages.
#include "control/midibackend.h"
#include "core/corelog.h"
#include "platform/threadguard.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>

#include <alsa/asoundlib.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <thread>
#include <vector>

namespace kelm::control::midi {
namespace {

// The client and port numbers form the sequencer address used for subscribing and for matching
// events; the name serves to choose devices and need not be unique.
struct SeqPort
{
    QString name;
    int client = 0;
    int port = 0;
};

// Capabilities are seen from the other side: a readable port is one that others can take events
// from. So devices with readableCaps are our inputs, while our own output port is created with the
// same flags.
constexpr unsigned readableCaps = SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ;
constexpr unsigned writableCaps = SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE;

class AlsaMidi final : public Backend
{
public:
    AlsaMidi()
    {
        // Each step runs only if the one before succeeded, so rc keeps the first error for the
        // status text.
        int rc = snd_seq_open(&m_control, "default", SND_SEQ_OPEN_OUTPUT, SND_SEQ_NONBLOCK);
        if (rc >= 0)
            rc = snd_seq_open(&m_input, "default", SND_SEQ_OPEN_INPUT, SND_SEQ_NONBLOCK);
        if (rc >= 0)
            rc = setUp();
        if (rc < 0) {
            m_status =
                QCoreApplication::translate("ControlHub", "MIDI 장치를 쓸 수 없습니다: ALSA 시퀀서를 열지 못했습니다 (%1).")
                    .arg(QString::fromLocal8Bit(snd_strerror(rc)));
            // After this m_control is null and no reader runs, so port lists are empty and sending
            // does nothing.
            closeHandles();
            return;
        }
        // Started last, because the loop uses the input client, the wake descriptor and the
        // delivery object from its first pass.
        m_reader = std::thread(platform::guarded(lcProgram(), "MIDI reader", [this] { readLoop(); }));
    }

    ~AlsaMidi() override
    {
        // The reader sleeps in poll without a timeout, so it is woken through the eventfd. It must
        // be joined before the delivery object and the handles go, since it uses them until it
        // returns.
        if (m_reader.joinable()) {
            const eventfd_t one = 1;
            eventfd_write(m_wake, one);
            m_reader.join();
        }
        for (const SeqPort &port : std::as_const(m_inputs))
            subscribe(port.client, port.port, inputClient(), m_inputPort, false);
        for (const SeqPort &port : std::as_const(m_outputs))
            subscribe(snd_seq_client_id(m_control), m_outputPort, port.client, port.port, false);
        m_delivery.reset(); // posted deliveries go with it
        closeHandles();
    }

    QStringList inputNames() const override { return names(readableCaps); }
    QStringList outputNames() const override { return names(writableCaps); }

    void openInputs(const QStringList &names, Handler handler) override
    {
        for (const SeqPort &port : std::as_const(m_inputs))
            subscribe(port.client, port.port, inputClient(), m_inputPort, false);
        m_inputs.clear();
        m_handler = std::move(handler);
        // Ports sharing a wanted name are all opened, so two identical devices both deliver under
        // one name.
        for (const SeqPort &port : ports(readableCaps)) {
            if (names.contains(port.name) && subscribe(port.client, port.port, inputClient(), m_inputPort, true))
                m_inputs << port;
        }
    }

    void openOutputs(const QStringList &names) override
    {
        // Without a sequencer this is -1 but goes unused, as both port lists are then empty.
        const int self = m_control ? snd_seq_client_id(m_control) : -1;
        for (const SeqPort &port : std::as_const(m_outputs))
            subscribe(self, m_outputPort, port.client, port.port, false);
        m_outputs.clear();
        for (const SeqPort &port : ports(writableCaps)) {
            if (names.contains(port.name) && subscribe(self, m_outputPort, port.client, port.port, true))
                m_outputs << port;
        }
    }

    void send(const QString &device, const Message &message) override
    {
        const QByteArray bytes = messageBytes(message);
        if (bytes.isEmpty() || !m_control)
            return;
        snd_seq_event_t event;
        snd_seq_ev_clear(&event);
        // Drops any state left by an earlier message, so each one is encoded on its own.
        snd_midi_event_reset_encode(m_encoder);
        const long used = snd_midi_event_encode(m_encoder, reinterpret_cast<const unsigned char *>(bytes.constData()),
                                                bytes.size(), &event);
        // Sends only if the encoder took all the bytes and they made a complete event: a
        // three-byte note on must give used == 3 and a type other than NONE.
        if (used != bytes.size() || event.type == SND_SEQ_EVENT_NONE)
            return;
        snd_seq_ev_set_source(&event, m_outputPort);
        // Direct events bypass the sequencer queues and are delivered at once. The same event
        // serves every output, with only the destination changed in the loop.
        snd_seq_ev_set_direct(&event);
        for (const SeqPort &port : std::as_const(m_outputs)) {
            if (!device.isEmpty() && device != port.name)
                continue;
            snd_seq_ev_set_dest(&event, port.client, port.port);
            // Non-blocking: a device that does not keep up loses the message, the GUI never waits.
            snd_seq_event_output_direct(m_control, &event);
        }
    }

    QString statusText() const override { return m_status; }

private:
    int setUp()
    {
        snd_seq_set_client_name(m_control, "VASK");
        snd_seq_set_client_name(m_input, "VASK input");
        m_outputPort = snd_seq_create_simple_port(m_control, "out", readableCaps,
                                                  SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
        if (m_outputPort < 0)
            return m_outputPort;
        m_inputPort = snd_seq_create_simple_port(m_input, "in", writableCaps,
                                                 SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
        if (m_inputPort < 0)
            return m_inputPort;
        int rc = snd_midi_event_new(16, &m_encoder);
        if (rc < 0)
            return rc;
        m_wake = eventfd(0, EFD_CLOEXEC);
        // Negated to fit ALSA's convention of negative error codes, which the constructor tests
        // for and passes to snd_strerror.
        if (m_wake < 0)
            return -errno;
        // Belongs to the thread that constructs the back end, which is where queued calls posted
        // to it will run.
        m_delivery = std::make_unique<QObject>();
        return 0;
    }

    // Works after a partly completed setUp, since each handle is tested first, and resetting them
    // makes a second call harmless. The reader must not be running.
    void closeHandles()
    {
        if (m_encoder)
            snd_midi_event_free(m_encoder);
        if (m_input)
            snd_seq_close(m_input);
        if (m_control)
            snd_seq_close(m_control);
        if (m_wake >= 0)
            close(m_wake);
        m_encoder = nullptr;
        m_input = m_control = nullptr;
        m_wake = -1;
    }

    int inputClient() const { return m_input ? snd_seq_client_id(m_input) : -1; }

    // Made through the control client for both directions, as a connection tool would.
    bool subscribe(int senderClient, int senderPort, int destClient, int destPort, bool on)
    {
        if (!m_control)
            return false;
        snd_seq_port_subscribe_t *subscription = nullptr;
        snd_seq_port_subscribe_alloca(&subscription);
        const snd_seq_addr_t sender{static_cast<unsigned char>(senderClient), static_cast<unsigned char>(senderPort)};
        const snd_seq_addr_t dest{static_cast<unsigned char>(destClient), static_cast<unsigned char>(destPort)};
        snd_seq_port_subscribe_set_sender(subscription, &sender);
        snd_seq_port_subscribe_set_dest(subscription, &dest);
        // False when the sequencer refuses, for instance because the device has gone; the open
        // methods then leave that port out of their lists.
        return (on ? snd_seq_subscribe_port(m_control, subscription)
                   : snd_seq_unsubscribe_port(m_control, subscription)) >= 0;
    }

    // Every other client's exported ports that have the capabilities, in client and port order.
    QList<SeqPort> ports(unsigned caps) const
    {
        QList<SeqPort> list;
        if (!m_control)
            return list;
        const int self = snd_seq_client_id(m_control);
        const int reader = inputClient();
        snd_seq_client_info_t *client = nullptr;
        snd_seq_port_info_t *port = nullptr;
        snd_seq_client_info_alloca(&client);
        snd_seq_port_info_alloca(&port);
        // The query returns the next client above the given number, so -1 starts before client 0.
        // The port query below restarts the same way for each client.
        snd_seq_client_info_set_client(client, -1);
        while (snd_seq_query_next_client(m_control, client) >= 0) {
            const int id = snd_seq_client_info_get_client(client);
            // Skipping both of our own clients keeps the program from listing its own ports and
            // connecting to itself.
            if (id == SND_SEQ_CLIENT_SYSTEM || id == self || id == reader)
                continue;
            snd_seq_port_info_set_client(port, id);
            snd_seq_port_info_set_port(port, -1);
            while (snd_seq_query_next_port(m_control, port) >= 0) {
                const unsigned have = snd_seq_port_info_get_capability(port);
                // All requested bits are needed: a port with READ but not SUBS_READ cannot be
                // subscribed to and is passed over.
                if ((have & caps) != caps || (have & SND_SEQ_PORT_CAP_NO_EXPORT))
                    continue;
                list << SeqPort{QString::fromUtf8(snd_seq_port_info_get_name(port)), id,
                             snd_seq_port_info_get_port(port)};
            }
        }
        return list;
    }

    QStringList names(unsigned caps) const
    {
        QStringList list;
        for (const SeqPort &port : ports(caps))
            list << port.name;
        return list;
    }

    // Reader thread: touches only the input client, the wake descriptor and the delivery object's
    // event queue.
    void readLoop()
    {
        const int count = snd_seq_poll_descriptors_count(m_input, POLLIN);
        // One slot more than ALSA needs, for the wake descriptor at the end: with one ALSA
        // descriptor, fds[0] is ALSA's and fds[1] is the wake.
        std::vector<pollfd> fds(size_t(count) + 1);
        snd_seq_poll_descriptors(m_input, fds.data(), unsigned(count), POLLIN);
        fds[size_t(count)] = pollfd{m_wake, POLLIN, 0};
        snd_midi_event_t *decoder = nullptr;
        if (snd_midi_event_new(64, &decoder) < 0)
            return;
        snd_midi_event_no_status(decoder, 1); // every message with its own status byte
        for (;;) {
            if (poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR)
                break;
            if (fds[size_t(count)].revents)
                break;
            snd_seq_event_t *event = nullptr;
            // Empties the queue before polling again; the client is non-blocking, so the call
            // returns a negative code once nothing is waiting.
            while (snd_seq_event_input(m_input, &event) >= 0 && event) {
                unsigned char bytes[64];
                snd_midi_event_reset_decode(decoder);
                const long size = snd_midi_event_decode(decoder, bytes, sizeof bytes, event);
                // Events with no MIDI form decode to less than one byte, and 0xF0 begins a system
                // exclusive message, which is not a short message.
                if (size < 1 || bytes[0] == 0xF0)
                    continue;
                // Missing data bytes are passed as 0: a program change decodes to two bytes, so
                // its third is 0.
                const Message message = messageFromBytes(bytes[0], size > 1 ? bytes[1] : 0, size > 2 ? bytes[2] : 0);
                if (message.kind == Other)
                    continue;
                // The event lies in ALSA's buffer and is valid only until the next read, so the
                // address is copied for the queued call.
                const int client = event->source.client;
                const int port = event->source.port;
                QMetaObject::invokeMethod(
                    m_delivery.get(), [this, client, port, message] { deliver(client, port, message); },
                    Qt::QueuedConnection);
            }
        }
        snd_midi_event_free(decoder);
    }

    void deliver(int client, int port, const Message &message)
    {
        if (!m_handler)
            return;
        for (const SeqPort &input : std::as_const(m_inputs)) {
            if (input.client == client && input.port == port) {
                // The handler may reopen the inputs, replacing itself and the port list.
                const Handler handler = m_handler;
                const QString name = input.name;
                handler(name, message);
                // The loop must end here: if the handler reopened the inputs, the list being
                // walked has changed.
                return;
            }
        }
    }

    snd_seq_t *m_control = nullptr;
    snd_seq_t *m_input = nullptr;
    int m_outputPort = -1;
    int m_inputPort = -1;
    snd_midi_event_t *m_encoder = nullptr;
    int m_wake = -1;
    std::unique_ptr<QObject> m_delivery; // on the GUI thread: the context of every delivery
    std::thread m_reader;
    // Both port lists and the handler are used on the GUI thread alone, so they need no lock; the
    // reader passes addresses instead of looking up names.
    QList<SeqPort> m_inputs;
    QList<SeqPort> m_outputs;
    Handler m_handler;
    QString m_status;
};

} // namespace

std::unique_ptr<Backend> createBackend()
{
    return std::make_unique<AlsaMidi>();
}

} // namespace kelm::control::midi
