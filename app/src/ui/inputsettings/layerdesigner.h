// The overlay the layers page lays over the window's live preview: it outlines every shown
// layer of the input, picks a layer with a press (the page's selected layer) and moves it, or
// with Shift resizes it from its top-left corner, by dragging; each drag step runs
// "SetLayer<n>Rectangle" through the page. Hidden while the page is. GUI thread.
#pragma once

#include <QPolygonF>
#include <QRectF>
#include <QWidget>

namespace kelm {
class Engine;
}

namespace kelm::ui {

class LayersTab;

class LayerDesigner : public QWidget
{
public:
    LayerDesigner(LayersTab *tab, Engine &engine, QWidget *preview);

    // Where the picture of the output lies on the designer.
    QRect canvasRect() const;
    // The outline of layer n in designer pixels; empty when it is not drawn.
    QPolygonF layerPolygon(int layer) const;

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool isDrawn(int layer) const;

    LayersTab *m_tab;
    Engine &m_engine;
    QWidget *m_preview;
    bool m_dragging = false;
    bool m_resize = false;
    QPointF m_press;
    QRectF m_startRect; // output pixels
};

} // namespace kelm::ui
