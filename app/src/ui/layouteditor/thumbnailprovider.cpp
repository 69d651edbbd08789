#include "ui/layouteditor/thumbnailprovider.h"

namespace kelm::ui {
namespace {

InputThumbnailProvider &inputThumbnailProviderSlot()
{
    static InputThumbnailProvider provider;
    return provider;
}

} // namespace

void setInputThumbnailProvider(InputThumbnailProvider provider)
{
    inputThumbnailProviderSlot() = std::move(provider);
}

QImage inputThumbnail(const QUuid &input, const QSize &size)
{
    const InputThumbnailProvider &provider = inputThumbnailProviderSlot();
    if (!provider || input.isNull())
        return {};
    return provider(input, size);
}

} // namespace kelm::ui
