/*
 * Runs the operator's shortcuts from MIDI and game-controller input and sends engine state back as
 * light messages. On the way in, handleMidi and handleGamepad offer a control to a pending capture
 * first, then collect the matching shortcuts and run or release them through the engine. On the
 * way out, engine signals arm one timer, whose pass evaluates the activators and sends only levels
 * that differ from m_feedbackCache. Changed settings or definitions skip that timer and resend
 * everything.
 */
#include "control/controlhub.h"
#include "platform/decimaltext.h"

#include "api/activators.h"
#include "control/activatordefs.h"
#include "control/controlnames.h"
#include "control/midivalues.h"
#include "control/ptzmanager.h"
#include "control/tallymanager.h"
#include "core/engine.h"
#include "core/settings.h"
#include "core/valueparsing.h"

namespace kelm::control {
namespace {

ControlHub *g_controlHub = nullptr;

// A hub made without the system's MIDI: no devices, nothing sent.
class NoMidiDevices final : public midi::Backend
{
public:
    QStringList inputNames() const override { return {}; }
    QStringList outputNames() const override { return {}; }
    void openInputs(const QStringList &, midi::Handler) override {}
    void openOutputs(const QStringList &) override {}
    void send(const QString &, const midi::Message &) override {}
    QString statusText() const override { return {}; }
};

QStringList deviceList(const QString &text)
{
    // Empty parts are skipped, so "A||B" gives two names and an empty setting gives none.
    return text.split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

} // namespace

QString ptzStopFunction(const QString &function)
{
    const QString name = function.toLower();
    // "PTZMoveUp" gives "PTZMoveStop", in any letter case. The stop itself and the "virtual" moves
    // give an empty text, so letting go of their control runs nothing.
    if (name.startsWith(QLatin1String("ptzmove")))
        return name == QLatin1String("ptzmovestop") || name.contains(QLatin1String("virtual"))
                   ? QString()
                   : QStringLiteral("PTZMoveStop");
    if (name == QLatin1String("ptzzoomin") || name == QLatin1String("ptzzoomout"))
        return QStringLiteral("PTZZoomStop");
    if (name == QLatin1String("ptzfocusnear") || name == QLatin1String("ptzfocusfar"))
        return QStringLiteral("PTZFocusStop");
    return {};
}

ControlHub::ControlHub(Engine &engine, const Settings &settings, std::unique_ptr<midi::Backend> midi,
                       std::unique_ptr<gamepad::Reader> gamepads, QObject *parent)
    : QObject(parent), m_engine(engine), m_midi(std::move(midi)), m_gamepads(std::move(gamepads))
{
    // From here until the destructor m_midi is not null, so the other methods use it unchecked.
    // m_gamepads may stay null and is tested where it is used.
    if (!m_midi)
        m_midi = std::make_unique<NoMidiDevices>();
    // Both managers must exist before applySettings runs at the end, because it sets the tally
    // pins.
    m_ptz = new PtzManager(engine, this);
    m_tally = new TallyManager(engine, this);
    g_controlHub = this;

    // Only the interval is set here; applySettings decides whether the poll runs.
    m_pollTimer.setInterval(16);
    connect(&m_pollTimer, &QTimer::timeout, this, &ControlHub::pollGamepads);
    m_feedbackTimer.setSingleShot(true);
    m_feedbackTimer.setInterval(40);
    connect(&m_feedbackTimer, &QTimer::timeout, this, [this] { sendFeedback(feedbackMessages(false)); });
    connect(&engine, &Engine::stateChanged, this, &ControlHub::scheduleFeedback);
    connect(&engine, &Engine::metersChanged, this, &ControlHub::scheduleFeedback);
    // An edited list bypasses the 40 ms timer and the cache, so every light is sent again at once.
    connect(&engine, &Engine::activatorsChanged, this, [this] { refreshActivatorFeedback(); });

    applySettings(settings);
}

ControlHub::~ControlHub()
{
    // A hub made later may have taken the pointer over, and it must not be cleared by the end of
    // an earlier one.
    if (g_controlHub == this)
        g_controlHub = nullptr;
    // Both timers' handlers use the back ends released below, so they stop first.
    m_pollTimer.stop();
    m_feedbackTimer.stop();
    m_learn = nullptr;
    // Its handler calls back into this hub: it goes first, closing every port.
    m_midi.reset();
    m_gamepads.reset();
}

ControlHub *ControlHub::instance()
{
    return g_controlHub;
}

void ControlHub::applySettings(const Settings &settings)
{
    m_midi->openInputs(deviceList(settings.controllersMidiInputs),
                       [this](const QString &device, const midi::Message &message) { handleMidi(device, message); });
    // The names are kept as well as opened, because an activator without a device of its own sends
    // to all of them.
    m_activatorDevices = deviceList(settings.activatorsDevices);
    m_midi->openOutputs(m_activatorDevices);
    m_tally->setPins(TallyManager::parsePins(settings.tallyArduinoPins));
    // A reader with a non-empty status text is not polled, just as a missing one is not.
    if (settings.controllersGamepad && m_gamepads && m_gamepads->statusText().isEmpty())
        m_pollTimer.start();
    else
        m_pollTimer.stop();
    // This comes after openOutputs, so the lights are resent to the devices just chosen.
    refreshActivatorFeedback();
}

void ControlHub::captureNextControl(std::function<void(const QString &)> callback)
{
    m_learn = std::move(callback);
}

int ControlHub::handleMidi(const QString &device, const midi::Message &message)
{
    Q_EMIT midiMessage(device, message);
    const QString name = midiControlName(message);
    if (name.isEmpty())
        return 0;
    if (m_learn) {
        // A NoteOff leaves the capture pending, so letting go of a key that was already down is
        // not taken for the operator's choice. It runs nothing either.
        if (message.kind != midi::NoteOff) {
            // The capture is emptied before the call, so the callback may request another one
            // without losing it.
            const auto learn = std::exchange(m_learn, nullptr);
            learn(name);
        }
        return 0;
    }
    // Keys are compared as parsed controls, and a key that does not parse matches nothing.
    const QList<Shortcut> matches = matchingShortcuts([&message](const Shortcut &shortcut) {
        MidiControl control;
        return parseMidiControl(shortcut.key, control) && control.matches(message);
    });
    if (matches.isEmpty())
        return 0;
    switch (message.kind) {
    case midi::NoteOff:
        releaseShortcuts(matches);
        return 0;
    case midi::NoteOn:
        // A note runs the shortcut with its stored value; how hard the key was struck is not
        // passed on.
        return runShortcuts(matches, [](const Shortcut &shortcut) { return shortcut.value; });
    default: // ControlChange: the only other kind a control fits
        return runShortcuts(matches,
                            [this, &message](const Shortcut &shortcut) { return midiValue(shortcut, message.value); });
    }
}

int ControlHub::handleGamepad(const gamepad::Event &event)
{
    if (m_learn) {
        // As with MIDI, a release during a capture is swallowed and the capture goes on waiting.
        if (event.pressed) {
            const auto learn = std::exchange(m_learn, nullptr);
            learn(event.name);
        }
        return 0;
    }
    const QList<Shortcut> matches = matchingShortcuts([&event](const Shortcut &shortcut) {
        return shortcut.key.compare(event.name, Qt::CaseInsensitive) == 0;
    });
    if (matches.isEmpty())
        return 0;
    if (!event.pressed) {
        releaseShortcuts(matches);
        return 0;
    }
    return runShortcuts(matches, [&event](const Shortcut &shortcut) {
        // The amount is used only for a PTZ function without a stored value; a value the operator
        // entered wins.
        if (shortcut.value.isEmpty() && shortcut.function.startsWith(QLatin1String("PTZ"), Qt::CaseInsensitive))
            return formatDecimal(event.value, 3); // the stick's amount is the camera's speed
        return shortcut.value;
    });
}

QList<Shortcut> ControlHub::matchingShortcuts(const std::function<bool(const Shortcut &)> &accepts) const
{
    // The matches are copies, so a shortcut that changes the engine's list while running does not
    // disturb the loop over them.
    QList<Shortcut> matches;
    bool productionBinds = false;
    for (const Shortcut &shortcut : std::as_const(m_engine.shortcuts)) {
        if (accepts(shortcut)) {
            matches << shortcut;
            productionBinds = productionBinds || shortcut.inPreset;
        }
    }
    // A control bound in the open production overrides every global binding of it.
    if (productionBinds)
        matches.removeIf([](const Shortcut &shortcut) { return !shortcut.inPreset; });
    // With two global bindings and one of the production on the same control, only the last is
    // returned.
    return matches;
}

int ControlHub::runShortcuts(const QList<Shortcut> &matches,
                             const std::function<QString(const Shortcut &)> &valueFor)
{
    for (Shortcut shortcut : matches) {
        // This changes the loop's copy; the stored binding keeps its own value.
        shortcut.value = valueFor(shortcut);
        m_engine.executeShortcut(shortcut, OriginUser); // the operator's own hardware
    }
    // This counts the shortcuts handed to the engine, whatever came of them.
    return int(matches.size());
}

void ControlHub::releaseShortcuts(const QList<Shortcut> &matches)
{
    for (Shortcut shortcut : matches) {
        const QString stop = ptzStopFunction(shortcut.function);
        if (stop.isEmpty())
            continue;
        // The copy keeps its other fields, the input among them, so the stop is aimed where the
        // start was. The start's value does not go with it.
        shortcut.function = stop;
        shortcut.value.clear();
        m_engine.executeShortcut(shortcut, OriginUser);
    }
}

QString ControlHub::midiValue(const Shortcut &shortcut, int value) const
{
    MidiControl control;
    // The result needs no check: handleMidi passes only shortcuts whose key already parsed in
    // matchingShortcuts.
    parseMidiControl(shortcut.key, control);
    if (control.type.startsWith(QLatin1String("JogWheel"))) {
        // A jog wheel gives a step rather than a position, so the step is added to the present
        // level and the sum is bounded.
        const int step = jogWheelDelta(control.type, value);
        const QString function = shortcut.function.toLower();
        if (function == QLatin1String("setvolume")) {
            // A shortcut without an input means "0". At volume 99 a step of 3 gives 100, not 102;
            // if the input is not found, the base is 0.
            const QUuid key =
                m_engine.resolveInput(shortcut.input.isEmpty() ? QStringLiteral("0") : shortcut.input);
            const InputItem *input = key.isNull() ? nullptr : m_engine.findInput(key);
            return formatDecimal(qBound(0.0, step + (input ? input->volume : 0.0), 100.0), 2);
        }
        if (function == QLatin1String("setmastervolume"))
            return formatDecimal(qBound(0.0, step + m_engine.state().masterVolume, 100.0), 2);
        if (function == QLatin1String("setfader"))
            return QString::number(qBound(0, step + m_engine.state().fader, 255));
        // Other functions get the bare signed step, even when the shortcut stores a value.
        return QString::number(step);
    }
    // A stored value wins over the control's position; only an empty one lets the number through.
    if (shortcut.value.isEmpty())
        return midiValueText(shortcut.function, value);
    return shortcut.value;
}

void ControlHub::pollGamepads()
{
    if (!m_gamepads)
        return;
    for (int slot = 0; slot < gamepad::slotCount; ++slot) {
        gamepad::State current;
        m_gamepads->readState(slot, current);
        // The new reading becomes the next pass's baseline before any shortcut runs.
        const gamepad::State previous = std::exchange(m_pads[size_t(slot)], current);
        // The first pass after a disconnect still goes on, because the previous reading was
        // connected and the change must reach diffEvents.
        if (!current.connected && !previous.connected)
            continue;
        // Slots count from 0 here, but diffEvents is given numbers from 1.
        for (const gamepad::Event &event : gamepad::diffEvents(slot + 1, previous, current))
            handleGamepad(event);
    }
}

// Whatever cannot be evaluated counts as 0, which activatorMessages turns into a dark light.
double ControlHub::activatorValue(const ActivatorDef &activator) const
{
    if (activator.event == QLatin1String("Default"))
        return 0.0;
    QString name = activator.event;
    if (activatorEventTakesInput(activator.event) && !activator.input.isEmpty()) {
        int n = 0;
        // The text is either an input's number or its id; for an id the present number is asked
        // for on each pass.
        if (activator.inputByNumber)
            parseInteger(activator.input, &n);
        else
            n = m_engine.inputNumber(QUuid(activator.input));
        if (n <= 0)
            return 0.0; // the input is gone: the light goes dark rather than keep a stale state
        // "InputPlaying" on input 3 is asked for as "InputPlaying 3".
        name += QStringLiteral(" %1").arg(n);
    }
    const QString reply = activatorReply(m_engine, name);
    if (!reply.startsWith(QLatin1String("ACTS OK")))
        return 0.0;
    double value = 0.0;
    // The value is the last word of the reply, so a reply ending in " 0.5" gives 0.5.
    if (!parseNumber(reply.section(QLatin1Char(' '), -1), &value))
        return 0.0;
    return value;
}

QList<MidiFeedback> ControlHub::feedbackMessages(bool force)
{
    QList<MidiFeedback> items;
    for (const ActivatorDef &activator : std::as_const(m_engine.activators)) {
        // "None" leaves its lights alone, whereas "Default" has the value 0 and darkens them.
        if (activator.event == QLatin1String("None"))
            continue;
        const QStringList devices =
            activator.device.isEmpty() ? m_activatorDevices : QStringList{activator.device};
        const QList<midi::Message> messages =
            activatorMessages(activator.control, activator.channel, activator.noteFrom, activator.noteTo,
                              activator.type, activatorValue(activator));
        for (const midi::Message &message : messages) {
            for (const QString &device : devices) {
                // The key names one light on one device; the level stays out of it, as that is
                // what the cache compares.
                const QString key = QStringLiteral("%1|%2|%3|%4")
                                        .arg(device)
                                        .arg(message.kind)
                                        .arg(message.channel)
                                        .arg(message.data1);
                // Levels run from 0 to 127, so the -1 for an unknown light differs from them all
                // and its first message goes out.
                if (!force && m_feedbackCache.value(key, -1) == message.value)
                    continue;
                // The level is recorded before it is sent, so the caller must send the whole
                // returned list, or the cache would hide the missing lights.
                m_feedbackCache.insert(key, message.value);
                items << MidiFeedback{device, message};
            }
        }
    }
    return items;
}

void ControlHub::sendFeedback(const QList<MidiFeedback> &items)
{
    for (const MidiFeedback &item : items)
        m_midi->send(item.device, item.message);
}

void ControlHub::refreshActivatorFeedback()
{
    // Forcing alone would resend the lights but keep entries for those no activator drives any
    // more.
    m_feedbackCache.clear();
    sendFeedback(feedbackMessages(true));
}

void ControlHub::scheduleFeedback()
{
    // A running timer is not restarted, since steady meter changes would then postpone the pass
    // for as long as they lasted. Signals within the 40 ms share one pass.
    if (!m_engine.activators.isEmpty() && !m_feedbackTimer.isActive())
        m_feedbackTimer.start();
}

// The PTZ calls need no null test, because the constructor makes m_ptz before instance() can
// return this hub.
FunctionResult ControlHub::ptzCommand(const QUuid &input, const QString &function, double speed)
{
    return m_ptz->command(input, function, speed);
}

ControlDevices::PtzPosition ControlHub::ptzPosition(const QUuid &input)
{
    return m_ptz->position(input);
}

FunctionResult ControlHub::ptzMoveTo(const QUuid &input, const PtzPosition &position)
{
    return m_ptz->moveToPosition(input, position);
}

} // namespace kelm::control
