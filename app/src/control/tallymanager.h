// Tally lamps on the digital pins of an Arduino board with Firmata firmware on a serial port.
// Every port that some input names is opened (57600 baud, written only); for tally numbers 1 to 16
// the pin table says which pin lights while an input with that number is on preview and which
// while it is on program. GUI thread: the engine's signals, the resend timer and all callers.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QUuid>
#include <functional>

class QSerialPort;

namespace kelm {
class Engine;
}

namespace kelm::control {

struct TallyPinPair
{
    int previewPin = 0; // 0: no pin
    int programPin = 0;
    bool operator==(const TallyPinPair &) const = default;
};

// One entry per input of the production: 0 none, 1 program, 2 preview (program wins); inputs
// past the tally string's first 1000 read 0.
QList<int> tallyStates(const Engine &engine);
// "#rrggbb" of the program colour for state 1, of the preview colour for 2, else "#1a3c75".
QString tallyColourName(int state, const QColor &program, const QColor &preview);

class TallyManager : public QObject
{
    Q_OBJECT

public:
    explicit TallyManager(Engine &engine, QObject *parent = nullptr);
    // Switches every lamp off.
    ~TallyManager() override;

    // The serial ports present now, in the system's order.
    static QStringList availablePorts();
    // Replaces the system's port list (tests); an empty function restores it.
    static void setPortLister(std::function<QStringList()> lister);

    // Sixteen rows, row i for tally number i + 1.
    static QList<TallyPinPair> defaultPins();
    static QList<TallyPinPair> legacyPins();
    // "p,q;p,q;..." with pins clamped to 0..69; empty text is the default table.
    static QList<TallyPinPair> parsePins(const QString &text);
    // Empty for the default table.
    static QString pinsToString(const QList<TallyPinPair> &pins);

    void setPins(const QList<TallyPinPair> &pins);
    // Opens the ports inputs name now and closes those none names any more.
    void syncPorts();
    // Writes each open port's lamp states when they changed.
    void refresh();
    // "Disabled", "Connected" or the port's error text.
    QString statusText(const QUuid &key) const;

Q_SIGNALS:
    void statusChanged();

private:
    struct Port
    {
        QPointer<QSerialPort> port;
        QString error;
        QByteArray lastSent;
    };

    void announcePins(QSerialPort &port) const;
    QByteArray digitalMessages(const QString &portName, const QList<int> &states) const;

    Engine &m_engine;
    QList<TallyPinPair> m_pins;
    QHash<QString, Port> m_ports;
    QTimer m_resendTimer;
};

} // namespace kelm::control
