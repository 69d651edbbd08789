// A whole layout preset drawn small: background, boxes with their pictures or placeholders,
// borders and name-tag placeholders. For thumbnails and box maps; any thread that may paint.
#pragma once

#include "news/newstheme.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <functional>

class QPainter;

namespace kelm::news {

// The picture shown in box `index` (from 0); a null image draws the box's placeholder.
using LayoutPreviewPicture = std::function<QImage(int index)>;

// Draws the preset into `target` of the painter (the 1920x1080 canvas scaled to it); an unknown
// preset draws nothing. style: 0 bleed, 1 card, 2 margins. backgroundKind null: the preset's own
// default kind. marginsProfile: 0 auto, 1 standard, 2 tall.
void paintLayoutPreview(QPainter &painter, const QRectF &target, const QString &presetId, int style, int gap,
                        const NewsTheme &theme, const LayoutPreviewPicture &picture = {},
                        const int *backgroundKind = nullptr, int marginsProfile = 0);

} // namespace kelm::news
