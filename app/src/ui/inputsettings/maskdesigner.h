// The masks overlay on the input settings window's live preview: a press on empty picture draws a
// new rectangle, a press on a mask selects and moves it, with Shift resizes it. Every step of a
// drag stores the masks through the news source page. GUI thread.
#pragma once

#include "core/inputnewsgraphics.h"

#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QWidget>

namespace kelm::ui {

class NewsSourceTab;

class MaskDesigner : public QWidget
{
public:
    // A hidden child of preview covering it.
    MaskDesigner(NewsSourceTab *tab, QWidget *preview);

    QRectF canvasRect() const;
    // A mask rect (picture fractions) in designer pixels.
    QRectF toWidget(const QRectF &rect) const;
    // A designer point in picture fractions, each clamped to 0..1.
    QPointF toPicture(QPointF point) const;
    QList<news::SourceMask> currentMasks() const;
    // The mask under a point in designer pixels, -1 for none.
    int hitTest(QPointF point) const;
    bool isDrawing() const { return m_drawing; }
    bool isDragging() const { return m_dragging; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    NewsSourceTab *m_tab;
    QPointer<QWidget> m_preview;
    bool m_dragging = false;
    bool m_resizing = false;
    bool m_drawing = false;
    QPointF m_pressPoint;
    QPointF m_currentPoint;
    QRectF m_startRect;
};

} // namespace kelm::ui
