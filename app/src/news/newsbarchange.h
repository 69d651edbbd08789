// How new settings replace a News Bar input's live ones: the live run-time part (change times,
// measured widths, resolved lines) stays, so animations and measurements continue. GUI thread.
#pragma once

#include "core/quotesettings.h"

namespace kelm::news {

// `next` becomes the live record with the live run-time part; the change times of what differs
// (current headline, headlineIn, breaking, topic, ticker lines, content, look) are set to nowMs
// and the revision is raised.
void replaceNewsBarSettings(NewsBarSettings &live, const NewsBarSettings &next, qint64 nowMs);

// A staged copy goes on air as replaceNewsBarSettings puts it, keeping the live headlineIn and
// breaking and the live current headline by id (by its index, clamped, when the copy lacks it).
void applyStagedNewsBar(NewsBarSettings &live, const NewsBarSettings &staged, qint64 nowMs);

} // namespace kelm::news
