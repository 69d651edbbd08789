// A per-input trigger: when an event happens to the input, run a function after a delay.
// Also the shared event vocabulary.
#pragma once

#include <QString>
#include <QStringList>

namespace kelm {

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

    friend bool operator==(const InputTrigger &, const InputTrigger &) = default;
};

namespace control {

const QStringList &triggerEventNames(); // nineteen names

// The listed spelling of an event name (ignoring case and surrounding blanks, with the old
// video-call names mapped), or an empty text.
QString canonicalTriggerEvent(const QString &text);

bool isTimedTriggerEvent(const QString &event);
int audioMeterTriggerDb(const QString &event); // -6, -12, -18, else 0

} // namespace control
} // namespace kelm
