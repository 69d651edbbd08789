// The two menus of an input tile, built for one right press and deleted after it: the picture
// menu (per-kind entries, playback rate, AI audio and layout submenus) and the Settings button's
// tile menu (virtual input, mix controls, snapshot, move). GUI thread.
#pragma once

#include <QUuid>

class QMenu;
class QWidget;

namespace kelm {
class Engine;
struct InputItem;
} // namespace kelm

namespace kelm::ui {

// The rate spin box row and six preset rates, each sending SetRate for the input.
QMenu *buildPlaybackRateMenu(QWidget *parent, Engine &engine, const InputItem &input);
// Null when nothing has entries for the input. plays: a media input that plays.
QMenu *buildPictureMenu(QWidget *tile, Engine &engine, const InputItem &input, bool plays);
// Null when key names no input.
QMenu *buildTileMenu(QWidget *tile, Engine &engine, const QUuid &key);

} // namespace kelm::ui
