// The 128x72 tiles of the NDI and OMT source pages: a blank tile and the placeholders shown until
// a sender's first picture arrives. Any thread (the placeholders are built once per process).
#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>

namespace kelm::ui {

inline constexpr QSize kSourceTileSize{128, 72};

QPixmap blankThumbnail(const QColor &colour);
// A camera (NDI) and a screen (OMT) outlined on a grey tile.
QIcon cameraPlaceholderIcon();
QIcon screenPlaceholderIcon();
// The picture fitted into a black 128x72 tile, centred. GUI thread (QPixmap).
QIcon sourceTileIcon(const QImage &picture);

} // namespace kelm::ui
