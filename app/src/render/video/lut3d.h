// 3D colour lookup tables from ".cube" text files and square LUT pictures, trilinear sampling,
// the strip picture the GPU samples, and the process-wide cache of loaded tables.
#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace kelm::video {

struct Lut3D
{
    int size = 0;      // N; 0 for a table that failed to load
    QList<float> data; // N^3 x 3 values, red fastest, blue slowest

    bool isValid() const { return size >= 2 && data.size() == qsizetype(size) * size * size * 3; }
    // rgb in/out; inputs are clamped to 0..1.
    void sample(float rgb[3]) const;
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
// Grows whenever a load finishes, so pictures made while a table was missing can be redone.
quint64 lutLoadGeneration();
// Most tables kept at once; the least recently used one is dropped past it.
inline constexpr int kLutCacheCapacity = 4;

} // namespace kelm::video
