// Which addresses a stream input may open: only the protocols of its stream type reach the
// decoder, never file:, pipe:, concat: and the like. Any thread.
#pragma once

#include "core/inputstreamsettings.h"

#include <QString>

namespace kelm {

// The schemes an address of the "URL" stream type may name: network protocols only.
bool isStreamUrlScheme(const QString &scheme);
// Empty when a stream input with these settings may open its address, else why not.
QString streamAddressRefusal(const InputStreamSettings &settings);

} // namespace kelm
