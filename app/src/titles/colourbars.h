// The colour bar test picture of colour bar inputs, drawn at any size. Any thread.
#pragma once

#include <QImage>
#include <QSize>

namespace kelm::titles {

// 75 % bars between grey side columns, full-strength and reference patches, a grey ramp and a
// black-level row; premultiplied ARGB32 of that size, all black (nothing drawn) when either
// side is 0 or less.
QImage colourBars(QSize size);

} // namespace kelm::titles
