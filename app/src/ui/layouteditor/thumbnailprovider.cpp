/*
 * The provider sits in a function-local static, built empty on first use, so a lookup made before
 * the program installs one finds a valid slot and yields a null image.
 */
#include "ui/layouteditor/thumbnailprovider.h"

namespace kelm::ui {

InputThumbnailProvider &inputThumbnailProvider()
{
    static InputThumbnailProvider provider;
    return provider;
}

void setInputThumbnailProvider(InputThumbnailProvider provider)
{
    inputThumbnailProvider() = std::move(provider);
}

QImage inputThumbnail(const QUuid &input, const QSize &size)
{
    const InputThumbnailProvider &provider = inputThumbnailProvider();
    if (!provider || input.isNull())
        return {};
    return provider(input, size);
}

} // namespace kelm::ui
