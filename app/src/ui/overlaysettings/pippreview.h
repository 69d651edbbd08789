// The picture-in-picture rectangle inside a 16:9 frame: dragging moves it, Shift+dragging
// resizes it. Pan and zoom in the overlay settings' units (pan half-frames, y up). GUI thread.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QWidget>

namespace kelm::ui {

class PipPreview : public QWidget
{
    Q_OBJECT

public:
    explicit PipPreview(QWidget *parent = nullptr);

    void setGeometryValues(double zoomX, double zoomY, double panX, double panY);
    void setActive(bool active);
    bool isActive() const { return m_active; }
    // The largest 16:9 rectangle in 70% of the widget, centred.
    QRectF frameRect() const;

Q_SIGNALS:
    void moved(double panX, double panY);
    void resized(double zoomX, double zoomY);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    double m_zoomX = 0.5;
    double m_zoomY = 0.5;
    double m_panX = 0.4;
    double m_panY = 0.4;
    bool m_active = false;
    QPointF m_pressPoint;
    double m_startA = 0.0; // pan or zoom pair at the press
    double m_startB = 0.0;
};

} // namespace kelm::ui
