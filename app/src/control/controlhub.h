// The one object through which control devices act on the production: MIDI controls and game
// controller buttons run the operator's shortcuts, activators send the production state back to
// MIDI lights, and it owns the PTZ manager and the tally manager as the engine's ControlDevices.
// `main` makes exactly one after the engine, hands it to the engine and takes it back before
// destroying it. GUI thread: every member, handler and timer.
#pragma once

#include "control/gamepad.h"
#include "control/midibackend.h"
#include "core/controlinterfaces.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

namespace kelm {
class Engine;
struct Settings;
struct Shortcut;
struct ActivatorDef;
}

namespace kelm::control {

class PtzManager;
class TallyManager;

// One light message to send: the output device's name and the message.
struct MidiFeedback
{
    QString device;
    midi::Message message;
};

class ControlHub final : public QObject, public ControlDevices
{
    Q_OBJECT

public:
    // Without a MIDI back end the hub has no MIDI devices; without a reader, no game controllers.
    ControlHub(Engine &engine, const Settings &settings, std::unique_ptr<midi::Backend> midi = {},
               std::unique_ptr<gamepad::Reader> gamepads = {}, QObject *parent = nullptr);
    ~ControlHub() override;

    // The process-wide hub; null before it is made and after it is gone.
    static ControlHub *instance();

    midi::Backend *midi() const { return m_midi.get(); }
    gamepad::Reader *gamepads() const { return m_gamepads.get(); }
    PtzManager *ptz() const { return m_ptz; }
    TallyManager *tally() const { return m_tally; }

    // Reopens every MIDI input and output named in the settings, sets the tally pins, starts or
    // stops the game-controller poll, then resends every light.
    void applySettings(const Settings &settings);

    // How many shortcuts ran: 0 for a captured control, a release or no match.
    int handleMidi(const QString &device, const midi::Message &message);
    int handleGamepad(const gamepad::Event &event);
    // The next pressed MIDI control or game-controller control goes to `callback` once, by name,
    // and runs nothing; replaces a pending capture; an empty callable cancels it.
    void captureNextControl(std::function<void(const QString &)> callback);

    void refreshActivatorFeedback() override;
    FunctionResult ptzCommand(const QUuid &input, const QString &function, double speed) override;
    PtzPosition ptzPosition(const QUuid &input) override;
    FunctionResult ptzMoveTo(const QUuid &input, const PtzPosition &position) override;

Q_SIGNALS:
    // Every message that reaches handleMidi, before anything else happens to it.
    void midiMessage(const QString &device, const kelm::control::midi::Message &message);

private:
    QList<Shortcut> matchingShortcuts(const std::function<bool(const Shortcut &)> &accepts) const;
    int runShortcuts(const QList<Shortcut> &matches, const std::function<QString(const Shortcut &)> &valueFor);
    void releaseShortcuts(const QList<Shortcut> &matches);
    QString midiValue(const Shortcut &shortcut, int value) const;
    void pollGamepads();
    // The light messages of every activator; without force only those that differ from the last
    // level sent to the same target, which it records.
    QList<MidiFeedback> feedbackMessages(bool force);
    double activatorValue(const ActivatorDef &activator) const;
    void sendFeedback(const QList<MidiFeedback> &items);
    void scheduleFeedback();

    Engine &m_engine;
    std::unique_ptr<midi::Backend> m_midi;
    std::unique_ptr<gamepad::Reader> m_gamepads;
    PtzManager *m_ptz = nullptr;
    TallyManager *m_tally = nullptr;
    std::function<void(const QString &)> m_learn;
    QStringList m_activatorDevices;
    QHash<QString, int> m_feedbackCache; // "device|kind|channel|number" to the level last sent
    QTimer m_pollTimer;                  // 16 ms, repeating
    QTimer m_feedbackTimer;              // 40 ms, single shot: bounds light passes to 25 a second
    std::array<gamepad::State, gamepad::slotCount> m_pads{};
};

// The function that stops what a PTZ move, zoom or focus shortcut started; empty for the rest.
QString ptzStopFunction(const QString &function);

} // namespace kelm::control
