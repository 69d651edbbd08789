/*
 * Drives tally lamps by keeping one entry per serial port that inputs name and writing pin states
 * to it. syncPorts() matches the entries to the inputs and ends in refresh(), which turns the
 * tally states into one block of bytes per port and writes it only if it differs from the last one
 * sent. Clearing lastSent is therefore how setPins() and the resend timer force a write. Pins are
 * announced as outputs before states are written to them.
 */
#include "control/tallymanager.h"

#include "api/tcpapiserver.h"
#include "core/engine.h"

#include <QSerialPort>
#include <QSerialPortInfo>
#include <QSet>
#include <map>

namespace kelm::control {
namespace {

constexpr int kTallyRows = 16;
constexpr int kTallyMaxPin = 69;
constexpr qint32 kTallyBaud = 57600;
constexpr int kTallyResendMs = 2500;

// A static inside the function exists from its first use on, so the lister can be set at any time;
// empty means the system's list.
std::function<QStringList()> &tallyPortLister()
{
    static std::function<QStringList()> lister;
    return lister;
}

QByteArray firmataPinOutput(int pin)
{
    QByteArray message(3, '\0');
    message[0] = char(0xF4);
    message[1] = char(pin & 0x7F);
    message[2] = char(0x01);
    return message;
}

// Data bytes carry seven bits, so the eight pins of a board port are split over two. Port 1 with
// mask 0x84 gives 0x91 0x04 0x01.
QByteArray firmataDigitalPort(int port, int mask)
{
    QByteArray message(3, '\0');
    message[0] = char(0x90 | (port & 0x0F));
    message[1] = char(mask & 0x7F);
    message[2] = char((mask >> 7) & 0x01);
    return message;
}

} // namespace

QList<int> tallyStates(const Engine &engine)
{
    // The TCP API's tally string is the one rule for program and preview.
    const QString tally = TcpApiServer::tallyString(engine);
    QList<int> states;
    states.reserve(engine.state().inputs.size());
    for (const QChar c : tally)
        states.append(c == QLatin1Char('1') ? 1 : c == QLatin1Char('2') ? 2 : 0);
    // Pads with 0 so that the list has an entry for each input, even where the tally string is
    // shorter.
    while (states.size() < engine.state().inputs.size())
        states.append(0);
    return states;
}

QString tallyColourName(int state, const QColor &program, const QColor &preview)
{
    if (state == 1)
        return program.name();
    if (state == 2)
        return preview.name();
    return QStringLiteral("#1a3c75");
}

TallyManager::TallyManager(Engine &engine, QObject *parent)
    : QObject(parent), m_engine(engine), m_pins(defaultPins())
{
    // Fires once, 2.5 s after the latest port was opened, and makes refresh() write the states
    // again although they have not changed.
    m_resendTimer.setSingleShot(true);
    m_resendTimer.setInterval(kTallyResendMs);
    connect(&m_resendTimer, &QTimer::timeout, this, [this] {
        for (Port &entry : m_ports)
            entry.lastSent.clear();
        refresh();
    });
    connect(&m_engine, &Engine::stateChanged, this, &TallyManager::refresh);
    connect(&m_engine, &Engine::inputsChanged, this, &TallyManager::syncPorts);
    syncPorts();
}

TallyManager::~TallyManager()
{
    for (auto it = m_ports.begin(); it != m_ports.end(); ++it) {
        if (!it->port)
            continue;
        // With no states given each input reads 0, so the block switches off all pins in the
        // table.
        it->port->write(digitalMessages(it.key(), {}));
        it->port->flush();
        it->port->close();
    }
}

QStringList TallyManager::availablePorts()
{
    if (tallyPortLister())
        return tallyPortLister()();
    QStringList names;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        names.append(info.portName());
    return names;
}

void TallyManager::setPortLister(std::function<QStringList()> lister)
{
    tallyPortLister() = std::move(lister);
}

QList<TallyPinPair> TallyManager::defaultPins()
{
    // Rows start as 0,0, meaning no pins. The loop fills the first six: row 0 gets preview 2 and
    // program 3, row 5 gets 12 and 13.
    QList<TallyPinPair> pins(kTallyRows);
    for (int i = 0; i < 6; ++i)
        pins[i] = {2 + 2 * i, 3 + 2 * i};
    return pins;
}

QList<TallyPinPair> TallyManager::legacyPins()
{
    // The same pins as the default table with preview and program swapped: row 0 is 3,2.
    QList<TallyPinPair> pins(kTallyRows);
    for (int i = 0; i < 6; ++i)
        pins[i] = {3 + 2 * i, 2 + 2 * i};
    return pins;
}

QList<TallyPinPair> TallyManager::parsePins(const QString &text)
{
    if (text.trimmed().isEmpty())
        return defaultPins();
    QList<TallyPinPair> pins;
    const QStringList rows = text.split(QLatin1Char(';'));
    for (const QString &row : rows) {
        if (pins.size() == kTallyRows)
            break;
        const QStringList parts = row.split(QLatin1Char(','));
        // Text that is no number, or a missing piece, becomes 0. "3,2;;80,x" gives 3,2 then 0,0
        // then 69,0, followed by thirteen rows of 0,0.
        const auto pin = [](const QString &piece) { return qBound(0, piece.trimmed().toInt(), kTallyMaxPin); };
        pins.append(TallyPinPair{pin(parts.value(0)), pin(parts.value(1))});
    }
    while (pins.size() < kTallyRows)
        pins.append(TallyPinPair());
    return pins;
}

QString TallyManager::pinsToString(const QList<TallyPinPair> &pins)
{
    // Matches parsePins(), which reads empty text as the default table.
    if (pins == defaultPins())
        return QString();
    QStringList rows;
    for (const TallyPinPair &pair : pins)
        rows.append(QStringLiteral("%1,%2").arg(pair.previewPin).arg(pair.programPin));
    return rows.join(QLatin1Char(';'));
}

void TallyManager::setPins(const QList<TallyPinPair> &pins)
{
    m_pins = pins;
    for (Port &entry : m_ports) {
        if (entry.port && entry.port->isOpen())
            announcePins(*entry.port);
        entry.lastSent.clear();
    }
    refresh();
}

void TallyManager::announcePins(QSerialPort &port) const
{
    for (const TallyPinPair &pair : m_pins) {
        if (pair.previewPin > 0)
            port.write(firmataPinOutput(pair.previewPin));
        if (pair.programPin > 0)
            port.write(firmataPinOutput(pair.programPin));
    }
}

QByteArray TallyManager::digitalMessages(const QString &portName, const QList<int> &states) const
{
    // State of each tally number on this port: program wins over preview, preview over none.
    QHash<int, int> numberStates;
    const QList<InputItem> &inputs = m_engine.state().inputs;
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        if (inputs.at(i).tallyComPort != portName)
            continue;
        const int s = states.value(i, 0);
        // Several inputs may share a number. The entry starts at 0 and program sticks once seen:
        // states 2, 0, 1 merge to 2, 2, 1.
        int &merged = numberStates[inputs.at(i).tallyNumber];
        if (merged != 1)
            merged = s == 1 ? 1 : (merged == 2 || s == 2) ? 2 : 0;
    }
    std::map<int, int> masks; // board port number -> mask of lit pins, every driven port present
    // Unlit pins are passed too, so their board port gets an entry and the off state is sent. Pin
    // 13 lit sets bit 5 of port 1, mask 32.
    const auto drive = [&masks](int pin, bool on) {
        int &mask = masks[pin / 8];
        if (on)
            mask |= 1 << (pin % 8);
    };
    for (int n = 1; n <= qMin<int>(kTallyRows, int(m_pins.size())); ++n) {
        const TallyPinPair &pair = m_pins.at(n - 1);
        const int t = numberStates.value(n, 0);
        if (pair.previewPin > 0)
            drive(pair.previewPin, t == 2);
        if (pair.programPin > 0)
            drive(pair.programPin, t == 1);
    }
    QByteArray block;
    // The map is ordered by port number, so equal states give equal bytes, which the comparison in
    // refresh() relies on.
    for (const auto &[port, mask] : masks)
        block += firmataDigitalPort(port, mask);
    return block;
}

void TallyManager::refresh()
{
    if (m_ports.isEmpty())
        return;
    const QList<int> states = tallyStates(m_engine);
    for (auto it = m_ports.begin(); it != m_ports.end(); ++it) {
        if (!it->port || !it->port->isOpen())
            continue;
        const QByteArray block = digitalMessages(it.key(), states);
        if (block == it->lastSent)
            continue;
        it->port->write(block);
        it->lastSent = block;
    }
}

void TallyManager::syncPorts()
{
    QSet<QString> named;
    for (const InputItem &input : m_engine.state().inputs) {
        if (!input.tallyComPort.isEmpty())
            named.insert(input.tallyComPort);
    }
    bool changed = false;
    for (auto it = m_ports.begin(); it != m_ports.end();) {
        if (named.contains(it.key())) {
            ++it;
            continue;
        }
        if (it->port) {
            // Turns the lamps off while the port is still open; flush() pushes the bytes out
            // before close().
            it->port->write(digitalMessages(it.key(), {}));
            it->port->flush();
            it->port->close();
            it->port->deleteLater();
        }
        it = m_ports.erase(it);
        changed = true;
    }
    for (const QString &name : std::as_const(named)) {
        // A port that failed to open keeps its entry too, with a null port and the error text, so
        // it is not tried again while inputs still name it.
        if (m_ports.contains(name))
            continue;
        Port entry;
        auto *port = new QSerialPort(name, this);
        port->setBaudRate(kTallyBaud);
        if (port->open(QIODevice::ReadWrite)) {
            port->setBaudRate(kTallyBaud);
            announcePins(*port);
            entry.port = port;
            m_resendTimer.start();
        } else {
            entry.error = port->errorString();
            delete port;
        }
        m_ports.insert(name, entry);
        changed = true;
    }
    if (changed)
        Q_EMIT statusChanged();
    // Runs even when no port changed, because an input's tally number or position may have.
    refresh();
}

QString TallyManager::statusText(const QUuid &key) const
{
    const InputItem *input = m_engine.findInput(key);
    if (!input || input->tallyComPort.isEmpty())
        return QStringLiteral("Disabled");
    // A port without an entry yields an empty one, which reads as "Disabled" below.
    const Port entry = m_ports.value(input->tallyComPort);
    if (!entry.error.isEmpty())
        return entry.error;
    return entry.port && entry.port->isOpen() ? QStringLiteral("Connected") : QStringLiteral("Disabled");
}

} // namespace kelm::control
