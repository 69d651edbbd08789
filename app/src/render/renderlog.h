// The log categories of rendering.
// The log file gives each category's lines the tag of its table in app/log.cpp. Any thread.
#pragma once

#include <QLoggingCategory>

namespace kelm {

Q_DECLARE_LOGGING_CATEGORY(lcRender)      // "kelm.render": which compositor and device draw
Q_DECLARE_LOGGING_CATEGORY(lcRenderBench) // "kelm.render.bench": the benchmark report
Q_DECLARE_LOGGING_CATEGORY(lcRenderLut)   // "kelm.render.lut": LUTs the GPU cannot take

} // namespace kelm
