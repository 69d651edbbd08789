// The application's mark (a violet rounded square with a white dot and two white rings),
// painted instead of shipped as a picture so it stays sharp at every size and pixel ratio, and
// its wordmark (the application name, then a feature word in the mark's violet) as rich text.
// GUI thread for the pixmap; the painting and the text on any thread.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QRectF>
#include <QString>

class QPainter;

namespace kelm::ui {

// The violet of the mark's top-left corner and of the wordmark's word.
inline const QColor kAppMarkViolet = QColor(133, 91, 251);

// Paints the mark into rect (meant to be square); the painter's state is kept.
void paintAppMark(QPainter *painter, const QRectF &rect);
// The mark at size x size logical pixels for that pixel ratio (at least 1), on transparent.
QPixmap appMarkPixmap(int size, qreal devicePixelRatio);
// The application name in colour, one blank, then word in the mark's violet; both escaped.
QString wordmarkHtml(const QString &word, const QColor &colour);

} // namespace kelm::ui
