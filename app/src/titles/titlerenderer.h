// The title renderer: draws every element of a template, in list order, with a title's field
// values at one moment of its entrance or exit, into a transparent picture of the output size.
// The canvas is stretched to the output on each axis. No state of its own; any thread.
#pragma once

#include "core/kinds/titleservices.h"
#include "titles/titledocument.h"
#include "titles/titletemplate.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QSize>

class QPainter;

namespace kelm::titles {

// fps of 1 or less draws as 59.94.
QImage renderTitle(const TitleTemplate &titleTemplate, const TitleDocument &document, QSize size, qint64 nowMs,
                   const QDateTime &now, double fps);
// The painter maps canvas pixels to the device; its state is left as it was found.
void drawElement(QPainter &painter, const TitleElement &element, const TitleDocument &document, qint64 nowMs,
                 const QDateTime &now, double fps);
// The template at rest with its own texts, colours and pictures.
QImage renderThumbnail(const TitleTemplate &titleTemplate, QSize size);
// 0: draw every frame; > 0: the clock texts change every that many ms; -1: only on a change.
int refreshInterval(const TitleTemplate &titleTemplate, const TitleDocument &document);
// Rows of dark (true) modules; empty for an empty text or one too long for any version.
QList<QList<bool>> qrModules(const QString &text);

// The renderer the title sources and title functions reach through the engine's services.
Renderer rendererServices();

} // namespace kelm::titles
