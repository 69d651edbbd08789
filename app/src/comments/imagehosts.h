// Which outside picture addresses the comment feature may fetch: the video service's profile
// and thumbnail hosts, over HTTPS only. Pure function, any thread.
#pragma once

#include <QString>

namespace kelm {

bool isAllowedRemoteImageHost(const QString &address);

} // namespace kelm
