// 3D colour lookup tables from ".cube" text files and square LUT pictures, trilinear sampling,
// the strip picture the GPU samples, and the process-wide cache of loaded tables.
#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace kelm::video {

// One table entry padded to four floats (the fourth 0): one 32-byte load holds an entry and the
// next one along red.
struct alignas(16) LutEntry
{
    float value[4];
};

struct Lut3D
{
    int size = 0;      // N; 0 for a table that failed to load
    QList<float> data; // N^3 x 3 values, red fastest, blue slowest
    // data again as padded entries for the AVX2 form, made by loadLut (or buildEntries) and shared
    // by the copies; a table without them is sampled by the SSE2 form.
    std::shared_ptr<const std::vector<LutEntry>> entries;
    // Larger tables get no padded entries: a third more memory on hundreds of megabytes.
    static constexpr int kLargestPadded = 129;

    bool isValid() const { return size >= 2 && data.size() == qsizetype(size) * size * size * 3; }
    // Makes entries from data; after any change of data.
    void buildEntries();
    // rgb in/out; inputs are clamped to 0..1.
    void sample(float rgb[3]) const;
    // Moves count premultiplied RGBA pixels in place towards their sampled colour by t (0..1);
    // pixels without alpha stay. sample() per pixel, within rounding: with entries, on
    // processors with AVX2 and FMA, it interpolates along green, blue and red in turn.
    void blendPremultiplied(float *pixels, std::size_t count, float t) const;
};

// Reads a ".cube" file (by extension, any case) or a LUT picture. Any thread.
Lut3D loadLut(const QString &path, QString *error);
QImage lutStripImage(const Lut3D &lut);

struct LutLookup
{
    Lut3D lut;            // invalid when the file cannot be used or is still loading
    bool pending = false; // a load of this file is under way
};

// The cache lookup; with wait set, blocks until a load it needs has finished.
LutLookup findLut(const QString &path, bool wait);
// The cached table for path, current with the file's modification time. Never reads the file on
// the calling thread: a table not yet loaded is read on the global thread pool and an invalid
// table is returned until it is there. Any thread.
Lut3D cachedLut(const QString &path);
// Like cachedLut, but waits for the load (snapshots, tests, benchmarks).
Lut3D cachedLutWaiting(const QString &path);
// Grows whenever a load of a table or of an alpha-mask picture finishes, so pictures made while
// one was missing can be redone.
quint64 lutLoadGeneration();
// Advances lutLoadGeneration(); the alpha-mask loads call it.
void noteEffectFileLoaded();
// Most tables kept at once; the least recently used one is dropped past it.
inline constexpr int kLutCacheCapacity = 4;

// Inline so the LUT effect's picture loop has no call per pixel.
inline void Lut3D::sample(float rgb[3]) const
{
    if (!isValid())
        return;
    const int n = size;
    int i0[3], i1[3];
    float f[3];
    for (int c = 0; c < 3; ++c) {
        const float x = (n - 1) * std::clamp(rgb[c], 0.0f, 1.0f);
        i0[c] = std::min(int(x), n - 1); // x >= 0, so truncation is floor
        i1[c] = std::min(i0[c] + 1, n - 1);
        f[c] = x - float(i0[c]);
    }
    const float *table = data.constData();
    float result[3] = {0, 0, 0};
    for (int corner = 0; corner < 8; ++corner) {
        const int r = corner & 1 ? i1[0] : i0[0];
        const int g = corner & 2 ? i1[1] : i0[1];
        const int b = corner & 4 ? i1[2] : i0[2];
        const float weight = (corner & 1 ? f[0] : 1 - f[0]) * (corner & 2 ? f[1] : 1 - f[1])
                             * (corner & 4 ? f[2] : 1 - f[2]);
        const float *entry = table + ((std::size_t(b) * n + g) * n + r) * 3;
        for (int c = 0; c < 3; ++c)
            result[c] += weight * entry[c];
    }
    for (int c = 0; c < 3; ++c)
        rgb[c] = result[c];
}

} // namespace kelm::video
