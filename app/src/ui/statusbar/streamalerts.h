// Stream alerts: the controller that picks the one stream problem worth the operator's eye (the
// worst slot, held a moment, dismissable while only unstable), the band that shows it across the
// window with its actions, and the toast that reports a stream back from an outage. GUI thread.
#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

#include <array>

class QPushButton;

namespace kelm::ui {

class StreamMonitor;

class StreamAlerts : public QObject
{
    Q_OBJECT

public:
    struct Alert
    {
        int kind = 0; // 0 none, 1 unstable, 2 down
        int slot = -1;
        int others = 0; // further slots of the same severity
        QString title;
        QString detail;
        QString toolTip;
        int recommendedKbps = 0; // a suggested video rate for an unstable stream
        bool operator==(const Alert &) const = default;
    };

    // The monitor outlives the controller.
    StreamAlerts(StreamMonitor &monitor, QObject *parent = nullptr);

    const Alert &alert() const { return m_alert; }
    // The kind of the alert on show: 0 none, 1 unstable, 2 down.
    int level() const { return m_alert.kind; }
    const StreamMonitor &monitor() const { return m_monitor; }

    void evaluate();
    // Hides an unstable alert and every other unstable slot until their level changes.
    void dismissCurrent();

    // The operator's words for a reason code; "정상" for anything unknown.
    static QString reasonText(int reason);
    // "다시 연결 중 (n번째 시도)", with the seconds to the next attempt when one is scheduled.
    static QString reconnectStatus(const StreamMonitor &monitor, int slot);
    // A video rate three quarters of the given one, in steps of 500 kb/s, at least 500.
    static int recommendedKbps(int videoKbps);

Q_SIGNALS:
    void bandChanged();
    void recovered(int slot, const QString &text);

private:
    int countedSeverity(int slot) const;
    Alert buildAlert(int slot, int others) const;
    QString downStatus(int slot) const;
    void announceRecovery(int slot, qlonglong downMs);

    struct Dismissal
    {
        bool dismissed = false;
        int level = 0;
    };

    StreamMonitor &m_monitor;
    Alert m_alert;
    qint64 m_raisedAt = -1;
    std::array<Dismissal, 5> m_dismissals{};
};

// 0 nothing to say, 1 unstable (not merely connecting), 2 down; 0 for a slot that is off.
int streamAlertSeverity(int streamState, int level, int reason);

class StreamAlertBand : public QWidget
{
    Q_OBJECT

public:
    // Owners create it hidden and show it on shownChanged.
    StreamAlertBand(StreamAlerts &alerts, QWidget *parent = nullptr);

    void refresh();
    void layoutButtons();
    bool isAlertShown() const { return m_shown; }
    // The x where the band's texts end, left of the buttons.
    int textRight() const { return m_textRight; }

Q_SIGNALS:
    void shownChanged(bool shown);
    void lowerBitrateClicked(int slot);
    void detailsClicked(int slot);
    void stopClicked(int slot);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPushButton *makeButton(const QString &text, const char *objectName);
    QColor accent() const;
    QColor bandColour() const;

    StreamAlerts &m_alerts;
    QPushButton *m_lowerButton = nullptr;
    QPushButton *m_detailsButton = nullptr;
    QPushButton *m_stopButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    bool m_shown = false;
    int m_styledKind = -1;
    int m_textRight = 0;
};

class StreamToast : public QWidget
{
    Q_OBJECT

public:
    explicit StreamToast(QWidget *parent = nullptr);

    // Shows the text for 6000 ms from now; a newer text replaces it and starts the time again.
    void showText(const QString &text);
    QString text() const { return m_text; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QString m_text;
    QTimer m_hideTimer;
};

} // namespace kelm::ui
