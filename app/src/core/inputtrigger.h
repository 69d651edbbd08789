// A per-input trigger: when an event happens to the input, run a function after a delay.
// Also the shared event vocabulary.
#pragma once

#include <QString>
#include <QStringList>
#include <QUuid>

namespace kelm {

class Engine;

struct InputTrigger
{
    QString event = QStringLiteral("OnCompletion"); // canonical name, control::triggerEventNames()
    QString function = QStringLiteral("Fade");
    QString input;     // empty: the preview input
    int duration = 500; // ms
    int delay = 0;      // ms, 0..30000
    QString value;
    int mix = 1;        // 1 the main mix; n > 1 secondary mix n - 1
    bool enabled = true;
    int time = 0;       // ms, for the timed events
    // Runtime, never stored: 1 when a call that began at the API made the trigger, else 0 (the
    // operator, and every trigger read from a file). Its calls then never run code as the operator.
    int creatorOrigin = 0;

    friend bool operator==(const InputTrigger &, const InputTrigger &) = default;
};

// One trigger waiting in the engine's queue; `trigger` is a copy taken when the event fired.
struct TriggerQueueEntry
{
    qint64 due = 0; // engine clock ms
    QUuid source;
    QString event;  // canonical name
    InputTrigger trigger;
};

// Per-input state of the per-tick playback and meter checks.
struct TriggerWatch
{
    qint64 lastPositionMs = -1; // -1: no position seen yet
    bool armedDb6 = true;
    bool armedDb12 = true;
    bool armedDb18 = true;
};

namespace control {

const QStringList &triggerEventNames(); // nineteen names

// The listed spelling of an event name (ignoring case and surrounding blanks, with the old
// video-call names mapped), or an empty text.
QString canonicalTriggerEvent(const QString &text);

bool isTimedTriggerEvent(const QString &event);
int audioMeterTriggerDb(const QString &event); // -6, -12, -18, else 0

// Reads "key=value&..." (percent escapes decoded) onto `trigger`, which holds the defaults.
// Only a successful parse writes it; otherwise `error` says why.
bool parseTriggerDefinition(const QString &text, InputTrigger &trigger, QString &error);

// The definition text parseTriggerDefinition reads back: "Trigger=..&Function=..&..", every
// value percent-encoded from UTF-8; "Time" only when it is above 0.
QString triggerDefinition(const InputTrigger &trigger);

// True for the events the engine raises today; the call, Zoom and replay events wait for their features.
bool isImplementedTriggerEvent(const QString &event);

// A target named by the number of an existing input becomes that input's key (text without
// braces), so moving or removing other inputs leaves the trigger on the same input. The preview,
// numbers without an input, names and keys stay as written.
void bindTriggerTarget(const Engine &engine, InputTrigger &trigger);

// The 1-based number of the input a trigger target names by key, else 0.
int triggerTargetNumber(const Engine &engine, const QString &target);

} // namespace control
} // namespace kelm
