// The status strip at the bottom of the main window: the transient message on the left; the
// recording text, the stream states, the network summary, the frame rate and the video format
// on the right. Clicking the network or a stream area asks the window for its details. GUI thread.
#pragma once

#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

namespace kelm {
class RenderEngine;
namespace platform::net {
class NetworkMonitor;
}
} // namespace kelm

namespace kelm::ui {

class StreamMonitor;

class StatusBarView : public QWidget
{
    Q_OBJECT

public:
    StatusBarView(RenderEngine *renderEngine, const QString &videoFormatLabel, QWidget *parent = nullptr);

    // Shows the text until the duration has passed; a newer message replaces it at once.
    void showMessage(const QString &text, int milliseconds);
    QString message() const { return m_message; }
    void setRecordingText(const QString &text);
    QString recordingText() const { return m_recordingText; }
    void setNetworkMonitor(platform::net::NetworkMonitor *monitor);
    void setStreamMonitor(StreamMonitor *monitor);
    void setShowNetwork(bool show);
    bool showsNetwork() const { return m_showNetwork; }
    void setGpuCpuAlerts(bool on);
    bool gpuCpuAlerts() const { return m_gpuCpuAlerts; }

Q_SIGNALS:
    void networkClicked();
    void streamClicked(int slot);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    RenderEngine *m_renderEngine = nullptr;
    QString m_videoFormat;
    QString m_message;
    QString m_recordingText;
    QTimer m_clearTimer;
    QTimer m_statsTimer;
    QPointer<platform::net::NetworkMonitor> m_networkMonitor;
    QPointer<StreamMonitor> m_streamMonitor;
    bool m_showNetwork = true;
    bool m_gpuCpuAlerts = false;
    QRect m_networkRect;
    QList<QPair<int, QRect>> m_streamRects;
};

} // namespace kelm::ui
