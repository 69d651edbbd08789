/*
 * Holds the event vocabulary of input triggers and the lookups over it. canonicalTriggerEvent
 * turns loosely typed text into a listed spelling; the other lookups compare exactly, case
 * included, so they need its result and not the raw text. None of them reports an error: a name
 * they don't know gives an empty text, false or 0.
 */
#include "core/inputtrigger.h"

namespace kelm::control {

const QStringList &triggerEventNames()
{
    static const QStringList names = {
        QStringLiteral("OnCompletion"),
        QStringLiteral("OnTransitionIn"),
        QStringLiteral("OnTransitionOut"),
        QStringLiteral("OnOverlayIn"),
        QStringLiteral("OnOverlayOut"),
        QStringLiteral("OnAudioMeterDB6"),
        QStringLiteral("OnAudioMeterDB12"),
        QStringLiteral("OnAudioMeterDB18"),
        QStringLiteral("OnCountdownCompleted"),
        QStringLiteral("OnCountdownTime"),
        QStringLiteral("OnCountdownRemaining"),
        QStringLiteral("OnCallConnected"),
        QStringLiteral("OnCallDisconnected"),
        QStringLiteral("OnZoomActiveSpeaker"),
        QStringLiteral("OnZoomActiveSpeakerWhileInOutput"),
        QStringLiteral("OnZoomActiveSpeakerSelf"),
        QStringLiteral("OnPlaybackTime"),
        QStringLiteral("OnPlaybackRemaining"),
        QStringLiteral("OnReplayEventsCompleted"),
    };
    return names;
}

QString canonicalTriggerEvent(const QString &text)
{
    const QString name = text.trimmed();
    // The old names are mapped before the loop because the list doesn't contain them; the loop
    // alone would return an empty text for them.
    if (name.compare(QLatin1String("OnVideoCallConnected"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("OnCallConnected");
    if (name.compare(QLatin1String("OnVideoCallDisconnected"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("OnCallDisconnected");
    for (const QString &listed : triggerEventNames()) {
        if (name.compare(listed, Qt::CaseInsensitive) == 0)
            return listed;
    }
    return QString();
}

// These events also need the trigger's `time` to say when they are due. OnCountdownCompleted is
// not among them, as its moment is the end of the countdown itself.
bool isTimedTriggerEvent(const QString &event)
{
    return event == QLatin1String("OnPlaybackTime") || event == QLatin1String("OnPlaybackRemaining")
           || event == QLatin1String("OnCountdownTime")
           || event == QLatin1String("OnCountdownRemaining");
}

// 0 can stand for "not a meter event" because the real thresholds are all negative.
int audioMeterTriggerDb(const QString &event)
{
    if (event == QLatin1String("OnAudioMeterDB6"))
        return -6;
    if (event == QLatin1String("OnAudioMeterDB12"))
        return -12;
    if (event == QLatin1String("OnAudioMeterDB18"))
        return -18;
    return 0;
}

} // namespace kelm::control

namespace kelm::control {

// A subset of triggerEventNames() with 13 of its 19 names. An event that becomes available must be
// added here in exactly the listed spelling, since contains() is case-sensitive.
bool isImplementedTriggerEvent(const QString &event)
{
    static const QStringList implemented = {
        QStringLiteral("OnCompletion"),        QStringLiteral("OnTransitionIn"),
        QStringLiteral("OnTransitionOut"),     QStringLiteral("OnOverlayIn"),
        QStringLiteral("OnOverlayOut"),        QStringLiteral("OnAudioMeterDB6"),
        QStringLiteral("OnAudioMeterDB12"),    QStringLiteral("OnAudioMeterDB18"),
        QStringLiteral("OnPlaybackTime"),      QStringLiteral("OnPlaybackRemaining"),
        QStringLiteral("OnCountdownCompleted"), QStringLiteral("OnCountdownTime"),
        QStringLiteral("OnCountdownRemaining"),
    };
    return implemented.contains(event);
}

} // namespace kelm::control
