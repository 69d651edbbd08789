// The main window's geometry: every child of the central widget placed from the window size,
// the modes and the operator's size preferences, and the two drags that change them.
#include "ui/mainwindow.h"

#include "core/engine.h"
#include "ui/audio/audiomixerpanel.h"
#include "ui/inputbar/categorybar.h"
#include "ui/inputbar/inputbar.h"
#include "ui/main/footerbar.h"
#include "ui/main/topbar.h"
#include "ui/main/transitioncolumn.h"
#include "ui/monitor/monitorview.h"
#include "ui/replay/replaypanel.h"
#include "ui/statusbar/statusbarview.h"
#include "ui/statusbar/streamalerts.h"
#include "ui/theme/theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSettings>
#include <cmath>
#include <functional>

namespace kelm::ui {

namespace {

// Places the central widget's children, and turns two mouse drags into stored size preferences.
// Each drag step writes a preference and calls relayout(), which limits it to what the window
// allows and records the size actually used in m_monitorHeight or m_mixerWidth. The next drag step
// starts from that used size, and the end of a drag saves it to QSettings. relayout() works from
// top to bottom, since each band's position depends on the height chosen for the monitors above
// it. It does nothing until createMixerHandle() has run.
constexpr int kTopBarHeight = 28;
constexpr int kCategoryBarHeight = 24;
constexpr int kFooterHeight = 30;
constexpr int kStatusBarHeight = 22;
constexpr int kHandleWidth = 5;
constexpr int kMinMixerWidth = 22;
constexpr int kMaxMixerWidth = 480;

// A thin strip that turns mouse drags into pixel deltas of the pointer's global position.
class DragHandle : public QWidget
{
public:
    DragHandle(Qt::Orientation orientation, QWidget *parent)
        : QWidget(parent)
        , orientation(orientation)
    {
        setCursor(Qt::SizeHorCursor);
        setToolTip(QCoreApplication::translate("kelm::ui::MainWindow", "끌어서 오디오 믹서 폭 조절"));
    }

    std::function<void(int)> onDragged;
    std::function<void()> onReleased;
    const Qt::Orientation orientation;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        m_dragging = true;
        m_lastPosition = position(event);
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (!m_dragging)
            return;
        const int p = position(event);
        // The delta is measured from the previous move, not from the press, so the receiver has to
        // add it to its current size.
        if (p != m_lastPosition && onDragged)
            onDragged(p - m_lastPosition);
        m_lastPosition = p;
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Releasing another button during a left drag must not end the drag or save a size.
        if (event->button() != Qt::LeftButton || !m_dragging)
            return;
        m_dragging = false;
        if (onReleased)
            onReleased();
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), themeColours()[theme::WindowBackground]);
        if (orientation == Qt::Horizontal)
            painter.fillRect(QRect(width() / 2, 0, 1, height()), themeColours()[theme::Divider]);
    }

private:
    // Global coordinates are needed because relayout() moves this strip under the pointer during
    // the drag; local ones would shift with it and spoil the deltas.
    int position(const QMouseEvent *event) const
    {
        const QPointF global = event->globalPosition();
        return int(std::lround(orientation == Qt::Horizontal ? global.x() : global.y()));
    }

    bool m_dragging = false;
    int m_lastPosition = 0;
};

} // namespace

void MainWindow::createMixerHandle()
{
    connect(m_categoryBar, &CategoryBar::resizeDragged, this, [this](int dy) {
        // Starts from the height in use, not from the preference, so dragging past a limit builds
        // up no hidden surplus and reversing the pointer takes effect at once.
        m_monitorHeightPreference = m_monitorHeight + dy;
        relayout();
    });
    connect(m_categoryBar, &CategoryBar::resizeDragFinished, this, [this] {
        // Dragging to the full natural height stores -1, which means automatic: with a natural
        // height of 460, releasing at 460 stores -1 and releasing at 350 stores 350.
        m_monitorHeightPreference = m_monitorHeight < m_naturalMonitorHeight ? m_monitorHeight : -1;
        QSettings().setValue(QStringLiteral("window/monitorVideoHeight"), m_monitorHeightPreference);
    });
    auto *handle = new DragHandle(Qt::Horizontal, m_centralWidget);
    handle->setObjectName(QStringLiteral("mixerHandle"));
    handle->onDragged = [this](int d) {
        // The column sits at the right edge, so a move to the left widens it: width 300 and d =
        // -20 give 320.
        m_mixerWidthPreference = m_mixerWidth - d;
        relayout();
    };
    handle->onReleased = [this] {
        // Saves the width after relayout() has limited it, not the raw result of the last drag
        // step.
        m_mixerWidthPreference = m_mixerWidth;
        QSettings().setValue(QStringLiteral("window/mixerWidth"), m_mixerWidthPreference);
    };
    m_mixerHandle = handle;
}

void MainWindow::relayout()
{
    // The handle is dereferenced below without another check, so its creation is what switches the
    // layout on.
    if (!m_mixerHandle)
        return;
    const int W = m_centralWidget->width();
    const int H = m_centralWidget->height();
    const int tw = m_basicMode ? 130 : 230;
    m_topBar->setGeometry(0, 0, W, kTopBarHeight);

    const bool alertActive = m_streamAlerts && m_streamAlerts->level() != 0;
    if (m_alertBand) {
        m_alertBand->setGeometry(0, 29, W, 42);
        m_alertBand->setVisible(alertActive);
    }
    // The band covers rows 29 to 70, which leaves one free row before the monitors at 72; without
    // it they start one row below the 28 px top bar.
    const int y0 = alertActive ? 72 : 29;

    const int tileH = m_inputBar->tileHeight();
    const int minBar = std::max(tileH + 8, 166);
    // Basic mode hides the status bar, so its height goes to the content.
    const int Hs = m_basicMode ? H : H - kStatusBarHeight;
    // The monitor height at which the input bar gets exactly minBar. The 30 is the footer; the 60
    // is 28 px added to each monitor's height, 30 down to the lower area and 2 above the footer,
    // matching the sums further down.
    const int avail = Hs - 30 - minBar - y0 - 60;
    // Height of a 16:9 picture when two share the width: W = 1920 and tw = 230 give (1920 - 286) /
    // 2 = 817, hence 460.
    const int byWidth = int(std::lround(std::max((W - tw - 56) / 2, 160) * 9.0 / 16.0));
    // In a very low window the 90 px minimum wins, and the input bar shrinks below minBar instead.
    const int natural = std::max(std::min(avail, byWidth), 90);
    m_naturalMonitorHeight = natural;
    // A manual height cannot go below 248, unless the natural height is itself smaller.
    const int floor = std::min(natural, 248);

    int mh = natural;
    if (m_monitorHeightPreference > 0) {
        // With natural = 460, a preference of 200 gives 248, 300 stays 300 and 500 gives 460. The
        // preference itself is not changed, so a larger window can honour it again.
        mh = natural < m_monitorHeightPreference ? natural : std::max(m_monitorHeightPreference, floor);
    } else {
        // The monitors give up at most 12 px when that lets one more row of tiles fit.
        const int rowH = tileH + InputBar::tileGap;
        const int space = Hs - 30 - natural - y0 - 60;
        const int rows = std::max((space - 2) / rowH, 1) + 1;
        // With rowH = 100 and space = 295, two rows fit, rows becomes 3 and excess is 7; the
        // monitors lose 7 px and the 302 px then hold three rows plus 2 px.
        const int excess = rows * rowH - space + 2;
        if (excess >= 1 && excess <= 12 && natural - excess >= floor)
            mh = natural - excess;
    }
    m_monitorHeight = mh;

    const int vw = int(std::lround(mh * 16.0 / 9.0));
    const int mw = vw + 4;
    const int mhh = mh + 28;
    const int x0 = std::max(0, (W - (2 * mw + 32) - tw) / 2);
    const int x1 = x0 + mw + 16;
    if (m_previewMonitor)
        m_previewMonitor->setGeometry(x0, y0, mw, mhh);
    m_transitionColumn->setGeometry(x1, y0, tw, mhh + 4);
    if (m_programMonitor)
        m_programMonitor->setGeometry(x1 + tw + 16, y0, mw, mhh);
    m_topBar->setDisplayCentre(x1 + tw / 2);
    // Must follow the placing of the program monitor, whose geometry the toast is aligned to.
    placeStreamToast();

    m_categoryBar->setGeometry(0, y0 + mhh + 4, W, kCategoryBarHeight);
    const int lowerTop = y0 + mhh + 30;
    const int lowerH = std::max(0, Hs - 30 - lowerTop - 2);

    const bool replayShown = m_replayPanel && m_replayPanelShown && replayAvailable();
    // m_mixerVisible governs the whole column. While the mixer floats, only the replay panel can
    // keep the column open.
    const bool columnShown = m_mixerVisible && (replayShown || !m_mixerDetached);
    int cw = 0;
    if (columnShown) {
        // The upper limit is raised to at least the lower one because std::clamp requires ordered
        // bounds. W = 600 allows 22 to 300. A hidden column leaves m_mixerWidth untouched, so the
        // last width survives.
        cw = std::clamp(m_mixerWidthPreference, kMinMixerWidth, std::max(kMinMixerWidth, std::min(W / 2, kMaxMixerWidth)));
        m_mixerWidth = cw;
    }
    // A floating panel belongs to the mixer window, so its geometry and visibility are left alone
    // here.
    if (!m_mixerDetached) {
        m_mixerPanel->setVisible(m_mixerVisible && !replayShown);
        m_mixerPanel->setGeometry(W - cw, lowerTop, cw, lowerH);
    }
    if (m_replayPanel) {
        m_replayPanel->setGeometry(W - cw, lowerTop, cw, lowerH);
        m_replayPanel->setVisible(columnShown && replayShown);
    }
    m_mixerHandle->setVisible(columnShown);
    m_mixerHandle->setGeometry(W - cw - kHandleWidth, lowerTop, kHandleWidth, lowerH);
    // With the column shown, 1 + 4 px equal kHandleWidth, so the input bar ends exactly where the
    // handle begins.
    m_inputBar->setGeometry(0, lowerTop, W - (columnShown ? 1 : 0) - cw - 4, lowerH);

    m_footerBar->setGeometry(0, Hs - kFooterHeight, W, kFooterHeight);
    m_statusBar->setGeometry(0, Hs, W, kStatusBarHeight);
    m_statusBar->setVisible(!m_basicMode);
}

void MainWindow::placeStreamToast()
{
    if (!m_streamToast || !m_programMonitor)
        return;
    const QSize s = m_streamToast->sizeHint();
    const QRect r = m_programMonitor->geometry();
    // A toast wider than the monitor is aligned to its left edge instead of starting further left.
    const int x = std::max(r.left(), r.right() - 9 - s.width());
    m_streamToast->setGeometry(x, r.top() + 32, s.width(), s.height());
    m_streamToast->raise();
}

bool MainWindow::replayAvailable() const
{
    return m_engine.state().replay.hasInput;
}

} // namespace kelm::ui
