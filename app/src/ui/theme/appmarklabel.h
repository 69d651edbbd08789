// A label showing the application's wordmark in the bold UI font. GUI thread.
#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QWidget;

namespace kelm::ui {

// A new rich-text label owned by parent; screen readers get the name and word as plain text.
QLabel *wordmarkLabel(const QString &word, int pixelSize, const QColor &colour, QWidget *parent);

} // namespace kelm::ui
