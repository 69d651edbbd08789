// The middle of the layout editor: the edited layout at 16:9 with the live pictures of its
// boxes, each box numbered and labelled with its input, the selected box and the box under a
// drag outlined. A press selects a box; an input dropped on a box goes into it, media files
// dropped on a box become its material. Reads everything through its editor. GUI thread.
#pragma once

#include <QList>
#include <QRectF>
#include <QUuid>
#include <QWidget>
#include <functional>

class QMimeData;

namespace kelm {
class Engine;
}

namespace kelm::ui {

class LayoutEditor;

// What the box map asks of the material operations for drops of files: whether a drag carries
// media files it can take, and putting them on a box (engine, layout input, box from 0, the drag,
// the keys of the inputs it made) -> taken. Empty until the material widgets install them.
struct LayoutBoxFileDrop
{
    std::function<bool(const QMimeData *)> accepts;
    std::function<bool(Engine &, const QUuid &, int, const QMimeData *, QList<QUuid> *)> drop;
    // Opened over the map for the inputs a drop made, at a global position.
    std::function<void(Engine &, const QList<QUuid> &, QWidget *, const QPoint &)> showSourcePopup;
};
void setLayoutBoxFileDrop(LayoutBoxFileDrop hooks);

class LayoutBoxMap : public QWidget
{
    Q_OBJECT

public:
    explicit LayoutBoxMap(LayoutEditor *editor);

    QSize sizeHint() const override { return QSize(512, 288); }
    QRectF canvasRect() const;
    // Empty when n is not a box of the layout.
    QRectF boxRect(int n) const;
    // The last box containing the point, -1 for none.
    int boxAt(const QPointF &point) const;
    int hoverBox() const { return m_hoverBox; }
    // A drop at the point: an input key into the box, else files as its material.
    bool dropMime(const QPointF &point, const QMimeData *mime);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void setHoverBox(int n);

    LayoutEditor *m_editor;
    int m_hoverBox = -1;
};

} // namespace kelm::ui
