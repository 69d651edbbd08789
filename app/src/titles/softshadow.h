// The blurred drop shadow under title texts: rasterised in device pixels, blurred with three box
// passes and kept in a small process-wide cache of the most recently used shadows. The cache
// leaves the painter's translation out of its key, so a text that only moves reuses its shadow.
// Any thread: the cache takes its own lock for lookups and insertions only.
#pragma once

#include <QColor>
#include <QPointF>
#include <QString>

class QPainter;
class QPainterPath;

namespace kelm::titles {

inline constexpr int kSoftShadowCacheEntries = 49;

// path and offset in canvas pixels; key names everything that shaped the path; blur is the
// radius in canvas pixels.
void drawSoftShadow(QPainter &painter, const QPainterPath &path, const QString &key, double blur, const QPointF &offset,
                    const QColor &colour);
// Three passes of a (2r + 1) box over every row, then every column; values outside count 0.
void boxBlurAlpha(int *alpha, int width, int height, int radius);

// For tests and benchmarks: how many shadows are cached, and how many were built since start.
int softShadowCacheSize();
int softShadowBuilds();
void clearSoftShadowCache();

} // namespace kelm::titles
