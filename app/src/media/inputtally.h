// Tally of one input as network video senders are told it. GUI thread (reads the production state).
#pragma once

#include <QUuid>

namespace kelm {
struct SwitcherState;
}

namespace kelm::media {

struct InputTally
{
    bool preview = false;
    bool program = false;
};

// Program: the program input, the target of a running transition, or on an overlay channel on
// the program; preview: the preview input, or on an overlay channel shown on preview.
InputTally inputTally(const SwitcherState &state, const QUuid &key);

} // namespace kelm::media
