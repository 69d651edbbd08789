// The position page's overlay on the settings window's live preview: the operator drags the
// picture of the page's slot (pan), its corners (zoom) and its edges (crop). Every step of a drag
// is sent at once through the page, so the program follows live; Esc returns to the values of the
// press. GUI thread.
#pragma once

#include "ui/position/positiongeometry.h"

#include <QPointer>
#include <QWidget>

namespace kelm::ui {

class PositionTab;

class PositionDesigner : public QWidget
{
    Q_OBJECT

public:
    enum Zone {
        NoZone = 0,
        MoveZone = 1,
        TopLeftCorner = 2,
        TopRightCorner = 3,
        BottomRightCorner = 4,
        BottomLeftCorner = 5,
        LeftEdge = 6,
        TopEdge = 7,
        RightEdge = 8,
        BottomEdge = 9,
    };

    // A hidden child of preview covering it; the tab keeps it in a guarded pointer.
    PositionDesigner(PositionTab *tab, QWidget *preview);

    DesignerGeometry currentGeometry() const;
    QRectF canvasRect() const;
    // The zone under a point in designer pixels.
    int hitTest(QPointF point) const;
    int dragZone() const { return m_dragZone; }
    // The magenta guide lines the last drag step hit, -1 for none.
    QPointF guides() const { return QPointF(m_guideX, m_guideY); }
    // The one-line key hint drawn at the bottom left.
    static QString hintText();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyDrag(QPointF pointer, Qt::KeyboardModifiers modifiers);
    // Sends every field of `position` that differs from the record.
    void commitPosition(const InputPosition &position);
    void resetSnap();
    void updateCursor(QPointF point);
    // What the overlay draws from the engine; an engine change repaints only when it differs.
    struct Drawn
    {
        DesignerGeometry geometry;
        bool onProgram = false;
        bool operator==(const Drawn &) const = default;
    };
    Drawn currentDrawn() const;

    PositionTab *m_tab;
    QPointer<QWidget> m_preview;
    int m_dragZone = NoZone;
    DesignerGeometry m_snapshot;
    QPointF m_press; // canvas units
    QPointF m_snapDelta;
    double m_guideX = -1.0;
    double m_guideY = -1.0;
    Drawn m_drawn;
};

} // namespace kelm::ui
