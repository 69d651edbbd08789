// A stand-in for the VMX codec library with the entry points the receiver resolves: a "frame" is
// four bytes B, G, R, A that every pixel takes. Its preview is an eighth of each side rounded
// up, as a real codec may do, so that a receiver that sizes the picture itself writes past it.
#include <cstdint>
#include <cstring>

namespace {

struct Instance
{
    int width;
    int height;
    unsigned char pixel[4];
};

int fill(Instance *instance, unsigned char *rows, int stride, int width, int height, bool alpha)
{
    if (!instance || !rows || stride < width * 4)
        return 1;
    for (int y = 0; y < height; ++y) {
        unsigned char *row = rows + std::intptr_t(y) * stride;
        for (int x = 0; x < width; ++x) {
            std::memcpy(row + 4 * x, instance->pixel, 4);
            if (!alpha)
                row[4 * x + 3] = 0xFF;
        }
    }
    return 0;
}

int previewSide(int side)
{
    return (side + 7) / 8;
}

} // namespace

extern "C" {

struct VmxSize
{
    int width;
    int height;
};

// Only the profile the receiver asks for is made.
__attribute__((visibility("default"))) void *VMX_Create(VmxSize size, int profile, int)
{
    if (profile != 166 || size.width < 1 || size.height < 1)
        return nullptr;
    return new Instance{size.width, size.height, {0, 0, 0, 0xFF}};
}

__attribute__((visibility("default"))) void VMX_Destroy(void *instance)
{
    delete static_cast<Instance *>(instance);
}

__attribute__((visibility("default"))) int VMX_LoadFrom(void *instance, const unsigned char *data, int size)
{
    if (!instance || !data || size < 4)
        return 1;
    std::memcpy(static_cast<Instance *>(instance)->pixel, data, 4);
    return 0;
}

__attribute__((visibility("default"))) VmxSize VMX_GetPreviewSize(void *instance)
{
    const auto *self = static_cast<Instance *>(instance);
    return VmxSize{previewSide(self->width), previewSide(self->height)};
}

__attribute__((visibility("default"))) int VMX_DecodeBGRA(void *instance, unsigned char *rows, int stride)
{
    auto *self = static_cast<Instance *>(instance);
    return fill(self, rows, stride, self->width, self->height, true);
}

__attribute__((visibility("default"))) int VMX_DecodeBGRX(void *instance, unsigned char *rows, int stride)
{
    auto *self = static_cast<Instance *>(instance);
    return fill(self, rows, stride, self->width, self->height, false);
}

__attribute__((visibility("default"))) int VMX_DecodePreviewBGRA(void *instance, unsigned char *rows, int stride)
{
    auto *self = static_cast<Instance *>(instance);
    return fill(self, rows, stride, previewSide(self->width), previewSide(self->height), true);
}

__attribute__((visibility("default"))) int VMX_DecodePreviewBGRX(void *instance, unsigned char *rows, int stride)
{
    auto *self = static_cast<Instance *>(instance);
    return fill(self, rows, stride, previewSide(self->width), previewSide(self->height), false);
}

} // extern "C"
