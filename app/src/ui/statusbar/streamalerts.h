// Stream alerts: the controller that turns stream health into an alert level, the band that
// shows an active alert across the window, and the toast that reports a recovered stream.
// GUI thread.
#pragma once

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <array>

namespace kelm::ui {

class PanelButton;
class StreamMonitor;

class StreamAlerts : public QObject
{
    Q_OBJECT

public:
    StreamAlerts(StreamMonitor &monitor, QObject *parent = nullptr);

    // 0 no alert, 1 a stream reconnects, 2 a stream failed.
    int level() const { return m_level; }
    // The slot that the alert is about; -1 without an alert.
    int alertSlot() const { return m_slot; }
    QString alertText() const { return m_text; }

Q_SIGNALS:
    void levelChanged(int level);
    void recovered(int slot, const QString &text);

private:
    void evaluate();

    StreamMonitor &m_monitor;
    std::array<int, 5> m_lastStates{};
    int m_level = 0;
    int m_slot = -1;
    QString m_text;
};

class StreamAlertBand : public QWidget
{
    Q_OBJECT

public:
    StreamAlertBand(StreamAlerts &alerts, QWidget *parent = nullptr);

Q_SIGNALS:
    void shownChanged(bool shown);
    void lowerBitrateClicked(int slot);
    void detailsClicked(int slot);
    void stopClicked(int slot);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    StreamAlerts &m_alerts;
    bool m_shown = false;
    PanelButton *m_lowerButton = nullptr;
    PanelButton *m_detailsButton = nullptr;
    PanelButton *m_stopButton = nullptr;
};

class StreamToast : public QLabel
{
    Q_OBJECT

public:
    explicit StreamToast(QWidget *parent = nullptr);

    // Shows the text for 6000 ms.
    void showText(const QString &text);

private:
    QTimer m_hideTimer;
};

} // namespace kelm::ui
