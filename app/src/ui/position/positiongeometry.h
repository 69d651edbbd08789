// What the preview position tool can move and where its visible content lies, whether an input
// is seen on program, the magnet, the axis lock and the pan arithmetic. Picture units: (0, 0) is
// the top left and (1, 1) the bottom right of the output picture. Read-only; GUI thread.
#pragma once

#include "core/inputposition.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QUuid>
#include <optional>

class QPainter;

namespace kelm {
class Engine;
struct InputItem;
}

namespace kelm::ui::positiontool {

struct Target
{
    QUuid ownerKey;       // the input whose position record a drag changes
    int index = 0;        // 0 the owner's own position, 1..10 a layer slot
    QUuid shownKey;       // the input the label names
    int overlayChannel = 0; // 1..16 for an overlay channel, else 0
    QRectF content;       // visible content, picture units
    QRectF frame;         // what pan units refer to, picture units
    bool locked = false;  // the owner is seen on program

    bool isEmpty() const { return ownerKey.isNull(); }
    bool sameAs(const Target &other) const
    {
        return ownerKey == other.ownerKey && index == other.index && overlayChannel == other.overlayChannel;
    }
};

struct Snap
{
    double dx = 0.0;
    double dy = 0.0;
    double guideX = -1.0; // -1 when that axis did not snap
    double guideY = -1.0;
};

QPointF lockAxis(QPointF delta);
QList<double> snapTargets();
// Shift that pulls the nearest of the three coordinates onto a magnet line within threshold;
// guide receives that line and is left alone when nothing came near enough.
double snapAxis(double first, double centre, double last, double threshold, double &guide);
Snap snapDelta(const QRectF &rect, QPointF delta, double thresholdX, double thresholdY);
InputPosition panFromDelta(const InputPosition &start, QPointF delta, const QRectF &frame);

QRectF contentRect(const Engine &engine, const InputItem &input);
QRectF placeContent(const InputPosition &position, const QRectF &content);
QRectF mapFromUnit(const QRectF &frame, const QRectF &r);

bool isOnProgram(const Engine &engine, const QUuid &key);
// frame in pixels; guides in picture units, -1 for none.
void drawGuides(QPainter &painter, const QRectF &picture, double guideX, double guideY);
QList<Target> collectTargets(const Engine &engine);
std::optional<InputPosition> positionOf(const Engine &engine, const Target &target);

} // namespace kelm::ui::positiontool

namespace kelm::ui {

// The canvas of the settings window's designers: the output size fitted into the designer less
// 8 pixels each way and centred, in whole pixels as the live preview draws it; empty for an empty
// output. Designer geometry is in 0..1 units of it.
QRectF designerCanvasRect(QSize designer, QSize output);
// A designer point in canvas units; (0, 0) when the canvas is empty.
QPointF toCanvas(const QRectF &canvas, QPointF point);
// A rectangle in canvas units in designer pixels.
QRectF fromCanvas(const QRectF &canvas, const QRectF &r);

// What the position designer shows of one slot, in 0..1 canvas units, computed from the record.
struct DesignerGeometry
{
    InputPosition position; // of the slot; defaults when none was found
    QRectF baseRect;        // the visible part of the source picture in its own units
    QRectF pictureRect;     // baseRect placed on the canvas: carries the zoom handles
    QRectF visibleRect;     // the slot's rectangle less its crop: carries the crop handles
    bool valid = false;

    friend bool operator==(const DesignerGeometry &, const DesignerGeometry &) = default;
};

// Slot 0 is the input's own picture, 1..10 its layer slots; invalid for a missing input and for
// a layer slot that names none.
DesignerGeometry designerGeometry(const Engine &engine, const QUuid &key, int slot);

} // namespace kelm::ui
