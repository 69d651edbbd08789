// The scripts a page host puts into its pages, and how script results come back as JSON.
#pragma once

#include <QString>
#include <QVariant>

namespace kelm::web {

// The page bridge, run first in every document: window.chrome.webview with postMessage
// (to the program) and "message" events (from it), over the page's web channel. Documents
// without the channel (sub-frames) get no bridge.
QString pageBridgeScript();
// Adds css as a style element once the document is parsed; empty for a blank css.
QString styleScript(const QString &css);
// Hands message to the page as a "message" event of window.chrome.webview.
QString deliverMessageScript(const QString &message);
// The JSON text of a script's last value; an invalid value (undefined, null, or a script that
// threw) is "null".
QString scriptResultJson(const QVariant &value);

} // namespace kelm::web
