// Which page host shows which web input: a process-wide table by input key, so that other parts
// of the program reach the page of an input without holding its source; and the browser profile
// folder of each input, so that cookies and storage never mix between inputs. GUI thread only.
#pragma once

#include <QString>
#include <QUuid>

namespace kelm {
struct InputItem;
}

namespace kelm::platform {
class WebHost;
}

namespace kelm::media {

// "WebView2/inputs/<key without braces>", relative to the application's local data folder.
QString webInputProfileFolder(const InputItem &item);
// Replaces any earlier entry of the input.
void registerWebHost(const InputItem &item, platform::WebHost *host);
// Null when the input has no entry or its host is gone.
platform::WebHost *webHostForInput(const QUuid &key);
// Removes the entry unless it names another host that still lives (a newer source's).
void unregisterWebHost(const QUuid &key, platform::WebHost *host);

} // namespace kelm::media
