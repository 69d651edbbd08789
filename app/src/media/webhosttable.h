// Which page host belongs to which web input: a profile folder per input (cookies, storage and
// sign-ins never mix between inputs) and a process-wide table from input key to the live host,
// so that other parts of the program reach an input's page without holding its source.
// GUI thread only.
#pragma once

#include "core/inputitem.h"
#include "platform/webhost.h"

#include <QUuid>

namespace kelm::media {

// "WebView2/inputs/<key>" (key without braces), relative: the host puts it under the
// application's local data folder. The same input always gets the same folder.
QString webInputProfileFolder(const InputItem &item);
// Replaces any earlier entry of the item's key.
void registerWebHost(const InputItem &item, platform::WebHost *host);
// Null when there is no entry or its host is gone.
platform::WebHost *webHostForInput(const QUuid &key);
// Leaves the entry in place when it refers to another host that is still alive (a newer source
// of the same input registered its own in between).
void unregisterWebHost(const QUuid &key, platform::WebHost *host);

} // namespace kelm::media
