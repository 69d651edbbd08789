// The on-air alert: the most pressing of master sound too low for five seconds, fade to black on,
// and the production not recording, each only when switched on in the settings ("alerts/...").
// The alert on screen keeps its place while its own condition holds. GUI thread, in the tick.
#pragma once

#include <QString>

namespace kelm {

struct Settings;
struct SwitcherState;

enum OnAirAlertKind : int { AlertNone = 0, AlertLowVolume = 1, AlertFadeToBlack = 2, AlertNotRecording = 3 };

// The translated name in the context "Alerts"; empty for 0 and unknown numbers.
QString alertName(int alert);

class OnAirAlert
{
public:
    // Recomputes the alert at nowMs (engine clock); true when it changed.
    bool update(const Settings &settings, const SwitcherState &state, qint64 nowMs);
    int alert() const { return m_alert; }

private:
    int m_alert = AlertNone;
    qint64 m_lowSince = -1; // engine ms since the master is below the threshold; -1 while it is not
};

} // namespace kelm
