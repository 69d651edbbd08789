// The running play list: puts an entry on air with its start, transition and display, and moves
// on when the entry's time is up. GUI thread; the play list lives in the engine's state.
#pragma once

#include "core/functionresult.h"

#include <QString>

namespace kelm {

class Engine;
struct InputItem;
struct PlayList;

// "Normal", or "Overlay" and a channel 1-16, in exactly that case.
bool isPlayListDisplay(const QString &display);
// The selected list; the engine always holds at least one.
PlayList &selectedPlayList(Engine &engine);

// Puts entry n of the selected list on air; fails for an entry out of range or whose input was closed.
FunctionResult playListGoTo(Engine &engine, int n);
// Every engine tick after the trigger queue: learns a media length it waited for, or moves on.
void playListTick(Engine &engine, qint64 nowMs);
// Takes the running list's overlay entry off its channel and stops the runtime.
void endPlayList(Engine &engine);

} // namespace kelm
