// The built-in virtual sets: drawn studio backgrounds made of named layers, some of which other
// inputs fill (a screen on the wall, the desk). Any thread.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

namespace kelm {

struct VirtualSetLayer
{
    QString name;
    QRectF rect; // fractions of the frame
    QColor top;  // vertical gradient from top to bottom
    QColor bottom;
};

struct VirtualSet
{
    QString id;
    QString name;
    QColor wallTop;
    QColor wallBottom;
    QList<VirtualSetLayer> layers; // drawn in order, first at the back
};

const QList<VirtualSet> &builtInVirtualSets();
// The built-in set with the id (trimmed, exact), or null.
const VirtualSet *findVirtualSet(const QString &id);
// The set at the size (premultiplied ARGB32), the layers named in `filled` left transparent.
QImage renderVirtualSet(const VirtualSet &set, QSize size, const QStringList &filled);

} // namespace kelm
