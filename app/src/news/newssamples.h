// Built-in sample pictures for choosing a news look before any real content exists: a drawn
// camera picture, and a complete sample of the news graphics in one theme over it. Both paint
// the 1920x1080 design canvas scaled to the requested size; any thread that may paint.
#pragma once

#include "news/newstheme.h"

#include <QColor>
#include <QImage>
#include <QSize>

class QPainter;

namespace kelm::news {

// A person whose face is centred near (x, y), s the scale; the shoulders run below y 1080.
void paintSamplePerson(QPainter &painter, double x, double y, double s, const QColor &skin, const QColor &clothes);
// Kind 1 the street, 2 the green wall, any other kind the studio.
QImage paintSamplePhoto(QSize size, int kind);
// Program bug, topic, channel logo with LIVE, source credit, quote card, name tag, headline and
// ticker with fixed sample texts, over the studio picture or the theme's backdrop.
QImage renderSamplePreview(const NewsTheme &theme, QSize size, bool withPhoto);

} // namespace kelm::news
