// Pictures the media cache draws itself for inputs without a source. Safe on any thread.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace kelm {

namespace graphics {
// The generated graphic of that id, premultiplied ARGB32; null for an empty size.
QImage renderGenerated(const QString &id, QSize size);
} // namespace graphics

} // namespace kelm
