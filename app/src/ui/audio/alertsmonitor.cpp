/*
 * A timer polls the engine four times a second, turns the louder master channel into dB and tracks
 * how long it has stayed below the set threshold. The result goes with the fade and recording
 * flags through a choice of at most one alert text, and a signal goes out only when that text
 * changes. The badge is drawn separately, from whatever text it is given.
 */
#include "ui/audio/alertsmonitor.h"

#include "core/engine.h"
#include "ui/theme/fonts.h"

#include <QCoreApplication>
#include <QPainter>
#include <cmath>

namespace kelm::ui {
namespace {

constexpr int kCheckMs = 250;
constexpr qint64 kQuietMs = 5000;

} // namespace

// Alerts are told apart by their translated text, so current has to be a text returned here. If
// volume and fade both hold and the fade text is on screen, it stays; once the fade ends, volume
// follows.
QString chooseAlert(const Settings &settings, bool volumeLow, bool fadeToBlack, bool recording, const QString &current)
{
    const QString volumeText = QCoreApplication::translate("Alerts", "볼륨 낮음");
    const QString fadeText = QCoreApplication::translate("Alerts", "페이드 투 블랙");
    const QString recordText = QCoreApplication::translate("Alerts", "녹화 안 함");
    const bool volume = settings.alertsVolume && volumeLow;
    const bool fade = settings.alertsFadeToBlack && fadeToBlack;
    const bool record = settings.alertsNoRecording && !recording;
    if ((current == volumeText && volume) || (current == fadeText && fade) || (current == recordText && record))
        return current;
    if (volume)
        return volumeText;
    if (fade)
        return fadeText;
    if (record)
        return recordText;
    return QString();
}

void drawAlertBadge(QPainter &painter, const QRect &picture, const QString &text)
{
    if (text.isEmpty())
        return;
    painter.save();
    painter.setFont(uiFont(20, true));
    const int w = std::min(painter.fontMetrics().horizontalAdvance(text) + 48, picture.width() - 20);
    const QRect badge(picture.center().x() - w / 2, picture.top() + 12, w, 40);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 208, 64), 2));
    painter.setBrush(QColor(176, 30, 30, 225));
    painter.drawRoundedRect(badge, 6, 6);
    painter.setPen(Qt::white);
    painter.drawText(badge, Qt::AlignCenter, text);
    painter.restore();
}

AlertsMonitor::AlertsMonitor(Engine &engine, QObject *parent)
    : QObject(parent)
    , m_engine(&engine)
{
    m_timer.setInterval(kCheckMs);
    connect(&m_timer, &QTimer::timeout, this, &AlertsMonitor::check);
    m_timer.start();
}

void AlertsMonitor::check()
{
    const SwitcherState &state = m_engine->state();
    const double level = std::max(state.masterMeterF1, state.masterMeterF2);
    // Full scale 1.0 gives 0 dB and 0.1 gives -20. Silence has no logarithm and becomes -200,
    // under the -90 that the settings page allows as the lowest threshold.
    const double db = level > 1e-7 ? 20.0 * std::log10(level) : -200.0;
    const qint64 now = m_engine->nowMs();
    bool volumeLow = false;
    if (db < m_engine->settings().alertsVolumeDb) {
        // The first low reading only notes the time, and a single reading at or above the
        // threshold starts the count anew. The time is kept even while the volume alert is
        // switched off.
        if (m_lowSince < 0)
            m_lowSince = now;
        else
            volumeLow = now - m_lowSince >= kQuietMs;
    } else {
        m_lowSince = -1;
    }
    const QString text = chooseAlert(m_engine->settings(), volumeLow, state.fadeToBlack, state.recording, m_text);
    if (text != m_text) {
        m_text = text;
        Q_EMIT alertChanged(text);
    }
}

} // namespace kelm::ui
