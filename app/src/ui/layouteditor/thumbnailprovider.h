// The process-wide source of input pictures for the layout and material widgets; the program
// installs one that asks the render engine. GUI thread.
#pragma once

#include <QImage>
#include <QSize>
#include <QUuid>
#include <functional>

namespace kelm::ui {

using InputThumbnailProvider = std::function<QImage(const QUuid &input, const QSize &size)>;

// Replaces the provider; an empty one makes every thumbnail null.
void setInputThumbnailProvider(InputThumbnailProvider provider);
// The slot itself; empty until the program installs a provider.
InputThumbnailProvider &inputThumbnailProvider();
// Null without a provider or for a null key.
QImage inputThumbnail(const QUuid &input, const QSize &size);

} // namespace kelm::ui
