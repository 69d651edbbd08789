/*
 * Defines the categories that the rendering code logs under.
 */
#include "render/renderlog.h"

namespace kelm {

Q_LOGGING_CATEGORY(lcRender, "kelm.render")
Q_LOGGING_CATEGORY(lcRenderBench, "kelm.render.bench")
Q_LOGGING_CATEGORY(lcRenderLut, "kelm.render.lut")

} // namespace kelm
