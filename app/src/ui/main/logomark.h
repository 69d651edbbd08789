// The product's logo mark: a violet rounded square with a white dot and two rings. Any thread
// that owns the painter.
#pragma once

#include <QRectF>

class QPainter;

namespace kelm::ui {

void paintLogoMark(QPainter &painter, const QRectF &r);

} // namespace kelm::ui
