// The 128x72 tiles of the NDI and OMT source pages: a blank tile and the placeholders shown until
// a sender's first picture arrives. Any thread (the placeholders are built once per process).
#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <functional>

class QListWidget;

namespace kelm::ui {

inline constexpr QSize kSourceTileSize{128, 72};
// The source pages' thumbnail receivers: at most this many at once, each dropped after its first
// picture or after the wait.
inline constexpr int kMaxThumbnailReceivers = 8;
inline constexpr int kThumbnailWaitMs = 8000;
inline constexpr int kFirstSourceRefreshMs = 4000;

QPixmap blankThumbnail(const QColor &colour);
// A camera (NDI) and a screen (OMT) outlined on a grey tile.
QIcon cameraPlaceholderIcon();
QIcon screenPlaceholderIcon();
// The picture fitted into a black 128x72 tile, centred. GUI thread (QPixmap).
QIcon sourceTileIcon(const QImage &picture);
// The icon grid of a source page.
void setUpSourceList(QListWidget *list);
// From a receiving thread: the picture is cut down to 256x144 there and handed to deliver on the
// GUI thread; deliver checks that its page still exists.
void postSourceThumbnail(const QImage &picture, std::function<void(const QImage &)> deliver);

} // namespace kelm::ui
