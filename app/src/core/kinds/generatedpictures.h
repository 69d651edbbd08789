// The pictures of generated-graphic inputs, which the media cache draws through their maker, and
// the previews of the graphic picker. Safe on any thread.
#pragma once

#include "core/graphicscatalogue.h"
#include "core/inputpictures.h"

#include <QImage>
#include <QSize>

namespace kelm {

namespace graphics {
// A still of the selected graphic in the selection's colours, opaque premultiplied ARGB32;
// null for an empty size. An unknown id draws "studio.beams", invalid colours the default pair.
QImage renderGenerated(const Selection &selection, QSize size);
// The maker of Graphic inputs: at once a sixth-size still scaled up, then the full-size one.
InputPictureMaker graphicPictureMaker();
} // namespace graphics

} // namespace kelm
