// What one multi-box layout input shows on a frame, as the layout layers draw it: name tags,
// background kind and fade, box rectangles and framing guides. Units are 1920x1080 pixels.
#pragma once

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>
#include <QUuid>

namespace kelm::news {

struct LayoutTag
{
    int box = -1; // the box (from 0) that the tag names
    int kind = 0; // 0 person, 1 remote, 2 material
    QRectF rect;
    QString name;
    QString line;
    int nameSize = 34;
    int lineSize = 24;
    bool twoLines = false;
    double nameWidth = 0.0;
    double hScale = 1.0;
    double opacity = 1.0;
    double inFast = 1.0; // entrance progresses 0..1; 1 when not entering
    double inSlow = 1.0;
    double inLate = 1.0;

    // Numbers and texts exactly, the rectangle fuzzily.
    bool operator==(const LayoutTag &other) const;
};

struct FramingGuide
{
    bool isPerson = true;
    bool compact = false;
    double eyeLine = 0.0;
    double headSize = 0.0;
    double centreX = 0.0;
    double lookRoom = 0.0;
    qint32 lookSide = 0; // 1 box left of the frame centre, -1 right, 0 centred
    QRectF box;
    QRectF framing;

    bool operator==(const FramingGuide &other) const;
};

struct LayoutFrameState
{
    QList<LayoutTag> tags;
    QRectF tagArea;          // bounding rectangle of the tags
    bool animating = false;  // tags still moving in or out
    qint32 background = 1;   // 0 none, 1 graphic, 2 blur, 3 studio, 4 solid
    qint32 fadingFrom = 0;   // the background kind fading out
    QColor colour;           // the layout's own background colour; invalid when none
    bool fading = false;
    bool dividers = false;
    QList<QRectF> boxRects;
    QList<FramingGuide> framingGuides;

    // Every member; rectangles fuzzily.
    bool operator==(const LayoutFrameState &other) const;
};

// Kinds 0 "graphic", 1 "solid", 2 "tint", 3 "tags", 4 "guides"; null for any other kind.
QUuid layoutLayerId(const QUuid &input, int kind);
// The name-based key of a layer the layout makes: the name, "/", the input key without braces.
QUuid layoutLayerId(const QString &name, const QUuid &input);

} // namespace kelm::news
