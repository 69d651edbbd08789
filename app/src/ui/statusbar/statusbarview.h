// The 22 px bar along the bottom of the main window, drawn by hand: the video format, frame rate,
// render and GPU times, GPU memory and CPU load, a GPU/CPU warning after five slow seconds, the
// recording text and a transient message on the left; the stream chips and the network link
// cells on the right. A chip asks for the stream health window of its slot, the network area for the
// network window. GUI thread.
#pragma once

#include "platform/cpuloadsampler.h"
#include "ui/statusbar/statuslinks.h"
#include "ui/statusbar/streamchips.h"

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
    ~StatusBarView() override;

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

    // The "GPU 경고" / "CPU 경고" text, empty while alerts are off or nothing is over its limit.
    QString warningText() const;
    // One second's figures: the render time in ms and the machine's CPU load in percent.
    void takeSample(double renderMs, double totalCpu);

    // Left by the last paint: the chips drawn, their layout and hit rectangles.
    const QList<StreamChips::Chip> &chips() const { return m_chips; }
    const StreamChips::Layout &chipLayout() const { return m_chipLayout; }
    const QList<QRect> &chipRects() const { return m_chipRects; }
    QRect networkArea() const { return m_networkArea; }
    // Left by the last paint: the live link cells drawn, their layout and hit rectangles.
    const QList<netui::StatusLinkCell> &links() const { return m_links; }
    const netui::StatusLinkLayout &linkLayout() const { return m_linkLayout; }
    const QList<QRect> &linkRects() const { return m_linkRects; }

Q_SIGNALS:
    void networkClicked();
    void streamClicked(int slot);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void sampleSecond();
    int chipAt(const QPoint &point) const;
    int linkAt(const QPoint &point) const;
    // The monitor polls on the bar's behalf only while its link cells can be on screen.
    void updateNetworkWatch();
    void paintLinks(QPainter &painter, int x, int reserve);

    RenderEngine *m_renderEngine = nullptr;
    QString m_videoFormat;
    platform::CpuLoadSampler m_cpuSampler;
    double m_processCpu = 0;
    double m_totalCpu = 0;
    QTimer m_refreshTimer;
    QTimer m_messageTimer;
    QString m_message;
    QString m_recordingText;
    QString m_rendererToolTip;
    bool m_gpuCpuAlerts = false;
    int m_slowRenderSeconds = 0;
    int m_highCpuSeconds = 0;
    double m_lastRenderMs = 0;
    QPointer<platform::net::NetworkMonitor> m_networkMonitor;
    bool m_showNetwork = true;
    QRect m_networkArea;
    QList<netui::StatusLinkCell> m_links;
    netui::StatusLinkLayout m_linkLayout;
    int m_lastLinkMode = 0;
    QList<QRect> m_linkRects;
    int m_hoveredLink = -1;
    QPointer<StreamMonitor> m_streamMonitor;
    QList<StreamChips::Chip> m_chips;
    StreamChips::Layout m_chipLayout;
    int m_lastChipMode = 0;
    QList<QRect> m_chipRects;
    QRect m_chipsArea;
    int m_hoveredChip = -1;
};

} // namespace kelm::ui
