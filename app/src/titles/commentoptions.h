// The settings of a Comments input as AddInput descriptions and SetCommentProperty spell them
// ("Key=value" or "Key,value"), and the video id of a live link. English messages. Any thread.
#pragma once

#include "core/inputcommentsettings.h"

#include <QString>

namespace kelm::comments {

// "YouTube Live Chat" for Chat mode, else "YouTube Super Chats".
QString defaultTitle(int mode);
// The error text, or empty when the option was applied; *placeGiven when it was Destination or Video.
QString applyCommentsOption(InputCommentSettings &settings, const QString &key, const QString &value,
                            bool *placeGiven = nullptr);
// The settings of a description after its type word ("Chat|Video=..."), or the error text.
QString parseCommentsDescription(const QString &rest, InputCommentSettings *settings);
// The 11-character id of a bare id, a short link or a watch, live, shorts, embed or /v/ link; else empty.
QString videoIdFromLink(const QString &text);
// "Comments need Destination=1-5 or Video=<live URL or video id>." when neither is set, else empty.
QString placeError(const InputCommentSettings &settings);

} // namespace kelm::comments
