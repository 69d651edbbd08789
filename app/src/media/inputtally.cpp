/*
 * Works out an input's tally by comparing its key with the output, the preview, a running
 * transition's target and the overlay channels; both flags can be set at once.
 */
#include "media/inputtally.h"

#include "core/switcherstate.h"

namespace kelm::media {

InputTally inputTally(const SwitcherState &state, const QUuid &key)
{
    InputTally tally;
    // A null key would equal any slot whose key is null too, and so report a tally for no input.
    if (key.isNull())
        return tally;
    tally.program = key == state.output || (state.transition.running && key == state.transition.to);
    tally.preview = key == state.preview;
    for (const OverlayChannel &channel : state.overlays) {
        if (channel.input != key)
            continue;
        // Or-ed, so a channel can add a tally but never clears one found earlier.
        tally.program = tally.program || channel.state == 1;
        tally.preview = tally.preview || channel.state == 2;
    }
    return tally;
}

} // namespace kelm::media
