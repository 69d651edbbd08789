// The program or preview monitor of the main window: a 24-px header (tally tag, input, badges,
// icons), a 2-px tally frame, the picture and the operator aids drawn over it, and the playback
// strip. The picture comes either from the compositor's own native window (the layers then reach
// it as one transparent overlay image) or, on the CPU path, from the compositor's last picture
// painted here on every rendered frame. GUI thread.
#pragma once

#include "ui/monitor/playbackbar.h"
#include "ui/theme/elidedtext.h"

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QStringList>
#include <QWidget>
#include <functional>

class QMenu;
class QWindow;

namespace kelm {
class Engine;
class RenderEngine;
class Compositor;
struct ScreenCoverage;
}

namespace kelm::ui {

class MonitorView : public QWidget
{
    Q_OBJECT

public:
    enum Kind { Preview = 0, Program = 1 };
    // Draws a tool's marks over the picture rectangle it is given.
    using OverlayPainter = std::function<void(QPainter &, const QRect &)>;

    MonitorView(Kind kind, Engine &engine, RenderEngine &renderEngine, QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    bool isProgram() const { return m_kind == Program; }

    // Widget coordinates.
    QRect videoArea() const;
    QRect pictureRect() const;      // 16:9 fitted into the video area, centred
    QRect bottomStripArea() const;  // the bottom rows of the video area (at most 28)
    bool hasPlayableInput() const { return m_playbackBar.hasPlayableInput(); } // the strip is in use
    QWindow *renderWindow() const;  // the compositor's window while it exists
    QStringList headerIconNames() const; // from the right
    QRect headerIconRect(const QString &name) const; // empty for a name this monitor does not show
    void setHeaderIconActive(const QString &name, bool on);
    QStringList activeIcons() const { return m_activeIcons; }
    QString hoveredIcon() const { return m_hoveredIcon; }

    void setGuide(const QString &guide);
    QString guide() const { return m_guide; }
    // "None" first, in the order of the guide menu.
    static QStringList guideNames();

    // A box in picture-relative units (0-1); an empty box removes it. An invalid colour draws
    // in the preview tally colour.
    void setHighlight(const QRectF &box, const QColor &colour, const QString &label);
    QRectF highlightRect() const { return m_highlightRect; }
    QColor highlightColour() const { return m_highlightColour; }
    QString highlightLabel() const { return m_highlightLabel; }
    // key changes whenever the painter's drawing changes; an empty painter removes it.
    void setOverlayPainter(OverlayPainter painter, const QString &key);
    // Window path: rebuilds the overlay image when something drawn over the picture changed.
    void refreshOverlay();

    // The header.
    static QString tallyTag(bool program);
    QString overlayBadgeText() const;
    static QColor badgeTextColour(const QColor &background);
    void showOverlayMenu();
    void turnOverlaysOff(const QList<int> &overlays);
    QRect timeBadgeRect() const { return m_timeBadgeRect; }
    QRect youTubeBadgeRect() const { return m_youTubeBadgeRect; }
    QRect overlayBadgeRect() const { return m_overlayBadgeRect; }
    // What the cached header shows and how often it was drawn into its pixmap.
    QString headerCacheKey() const { return m_headerKey; }
    int headerDrawings() const { return m_headerDrawings; }

    // The layers over the picture rectangle r.
    void paintFadeToBlackBanner(QPainter &painter, const QRect &r) const;
    void paintGuides(QPainter &painter, const QRect &r) const;
    void paintHighlight(QPainter &painter, const QRect &r) const;
    void paintCoverNotice(QPainter &painter, const QRect &r) const;
    QRect coverNoticeRect(const QRect &r) const;
    // which: 0 the off button, 1 the all-off button.
    QRect offButtonRect(const QRect &r, int which) const;
    QString coverMessage() const;
    // The badges' and the cover notice's tool tip at a widget point; empty elsewhere.
    QString toolTipText(const QPoint &point) const;

    // The menu of the overlay badge, built from the coverage of this screen; owned by the caller.
    QMenu *createOverlayMenu(QWidget *parent);

Q_SIGNALS:
    void headerIconClicked(const QString &which);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void paintHeader(QPainter &painter);
    void drawHeader(QPainter &painter);
    QString headerKey(qreal devicePixelRatio) const;
    void paintTallyFrame(QPainter &painter);
    const ScreenCoverage &coverage() const;
    Compositor *compositor() const;
    QString iconAt(const QPoint &point) const;
    void updateHeader();
    void runFunction(const QString &function);
    QString inputLabel(const QUuid &key) const;
    QRect headerIconRectAt(int index) const;
    void stripChanged();

    Kind m_kind;
    Engine &m_engine;
    RenderEngine &m_renderEngine;
    PlaybackBar m_playbackBar;
    QPointer<QWindow> m_monitorWindow;
    QWidget *m_container = nullptr;
    bool m_cachedFadeToBlack = false;
    QString m_guide = QStringLiteral("None");
    QString m_cachedGuide = QStringLiteral("None");
    QSize m_cachedPixelSize;
    QString m_alertText;
    QString m_cachedAlert;
    QString m_cachedPlaybackKey;
    QRectF m_highlightRect;
    QColor m_highlightColour;
    QString m_highlightLabel;
    QString m_cachedHighlightKey;
    QRect m_timeBadgeRect;
    QRect m_youTubeBadgeRect;
    ElidedText m_headerTitle;
    QPixmap m_headerPixmap;
    QString m_headerKey;
    int m_headerDrawings = 0;
    QRect m_overlayBadgeRect;
    QString m_cachedCoverKey;
    OverlayPainter m_overlayPainter;
    QString m_painterKey;
    QString m_cachedPainterKey;
    QStringList m_activeIcons;
    QString m_hoveredIcon;
};

} // namespace kelm::ui
