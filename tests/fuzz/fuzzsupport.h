// What every fuzz target shares: one Qt application for the whole process, and the outside
// input as Qt text. Each target is a plain libFuzzer entry point; the replay program runs
// the same sources under other names.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace kelm { class Engine; }

namespace vaskfuzz {

// Idempotent. Qt's own messages are dropped, and the home and XDG folders point into a
// private temporary folder, so a call that writes files cannot reach the user's.
void setUp();

inline QByteArray bytesOf(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// A fresh engine on a manual clock with three blank inputs, as the API tests start.
std::unique_ptr<kelm::Engine> makeEngine();

} // namespace vaskfuzz
