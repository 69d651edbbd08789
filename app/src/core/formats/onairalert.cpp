/*
 * Picks one alert number from the master meters and the switcher state. Each update turns the
 * louder meter into decibels, times how long it has been low, then chooses among the conditions
 * that hold.
 */
#include "core/formats/onairalert.h"

#include "core/settings.h"
#include "core/switcherstate.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace kelm {
namespace {

constexpr qint64 kAlertQuietMs = 5000;

} // namespace

QString alertName(int alert)
{
    switch (alert) {
    case AlertLowVolume:
        return QCoreApplication::translate("Alerts", "볼륨 낮음");
    case AlertFadeToBlack:
        return QCoreApplication::translate("Alerts", "페이드 투 블랙");
    case AlertNotRecording:
        return QCoreApplication::translate("Alerts", "녹화 안 함");
    }
    return QString();
}

bool OnAirAlert::update(const Settings &settings, const SwitcherState &state, qint64 nowMs)
{
    const double level = std::max(state.masterMeterF1, state.masterMeterF2);
    // A level of 0.1 gives -20 dB; near silence gets a fixed -200, since the logarithm of zero is
    // not finite.
    const double db = level > 1e-7 ? 20.0 * std::log10(level) : -200.0;
    bool lowForLong = false;
    if (db < settings.alertsVolumeDb) {
        // Timing runs even while the volume alert is switched off. Low since 1000 counts from 6000
        // on; one tick at or above the threshold restarts it.
        if (m_lowSince < 0)
            m_lowSince = nowMs;
        lowForLong = nowMs - m_lowSince >= kAlertQuietMs;
    } else {
        m_lowSince = -1;
    }

    // Indexed by OnAirAlertKind, so the order must match the enum.
    const bool holds[] = {
        false,
        settings.alertsVolume && lowForLong,
        settings.alertsFadeToBlack && state.fadeToBlack,
        settings.alertsNoRecording && !state.recording,
    };
    int next = m_alert > AlertNone && m_alert <= AlertNotRecording && holds[m_alert] ? m_alert : AlertNone;
    for (int alert = AlertLowVolume; alert <= AlertNotRecording && next == AlertNone; ++alert) {
        if (holds[alert])
            next = alert;
    }
    if (next == m_alert)
        return false;
    m_alert = next;
    return true;
}

} // namespace kelm
