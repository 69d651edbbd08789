// Pictures the media cache draws itself for inputs without a source, and the previews of the
// graphic picker. Safe on any thread.
#pragma once

#include "core/graphicscatalogue.h"

#include <QImage>
#include <QSize>

namespace kelm {

namespace graphics {
// A still of the selected graphic in the selection's colours, opaque premultiplied ARGB32;
// null for an empty size. An unknown id draws "studio.beams", invalid colours the default pair.
QImage renderGenerated(const Selection &selection, QSize size);
} // namespace graphics

} // namespace kelm
