// The signalling messages between a participant's page (guest, phone camera, screen, another
// switcher) and this switcher: one compact JSON object a WebSocket text frame, its type under
// "t". Reading drops what is not an object; writing gives the objects the pages expect.
// Free functions without state; safe from any thread.
#pragma once

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace kelm {
struct InputCallSettings;
}

namespace kelm::call {

// The LAN server's limit for one incoming frame.
inline constexpr qsizetype kGuestFrameLimit = 262144;
inline constexpr int kGuestNameLength = 40;
inline constexpr int kGuestChatLength = 2000;

// The object of a text frame with a string type, its type lower-cased; nothing for a frame
// that is too long, no JSON, not an object, or without a type.
std::optional<QJsonObject> readGuestFrame(QByteArrayView frame);
QString messageType(const QJsonObject &message);
QByteArray messageText(const QJsonObject &message); // compact UTF-8 JSON

// What a "join" asks for; role is empty for a call guest, else "cam", "screen" or "remote".
struct JoinRequest
{
    QString name; // as the guest gave it; guestDisplayName makes the shown one
    QString password;
    QString room;
    QString role;
};
JoinRequest readJoinRequest(const QJsonObject &message);
// Simplified and cut to 40 characters; the translated "게스트" when nothing is left.
QString guestDisplayName(const QString &name);
// A guest's "chat" line, trimmed and cut to 2000 characters; empty lines are ignored.
QString guestChatText(const QJsonObject &message);

// The picture, sound and return view a remote input's device is asked for. `returnLabel` is
// what the device shows with its return picture ("PGM", "PVW", an input's title, or empty).
QJsonObject mediaSettingsObject(const InputCallSettings &settings, const QString &returnLabel);
// The remote input's tally: "program", "preview" or "off", and the operator's colours.
struct TallyColours
{
    QColor program;
    QColor preview;
    QColor programText;
    QColor previewText;
};
QJsonObject tallyObject(const QString &state, const TallyColours &colours);

// The answer to a good "join". A remote input adds kind, title, media, ICE policy and tally.
struct JoinedReply
{
    QString app;
    QJsonArray iceServers;
    int maxKbps = 0;
    bool lowLatency = false;
    // Only for a remote input:
    QString kind;
    QString title;
    QJsonObject media;
    bool relayOnly = false;
    QJsonObject tally;
};
QJsonObject joinedMessage(const JoinedReply &reply);
// "password" or "blocked" with their translated texts; other codes carry the message given.
QJsonObject errorMessage(const QString &code, const QString &message = QString());
QJsonObject chatMessage(const QString &from, const QString &text);
QJsonObject tallyMessage(const QJsonObject &tally);
QJsonObject configMessage(const QJsonObject &media);
// "replaced", "ended", "reconnect", "bye", "restart", "hangup": the messages without fields.
QJsonObject bareMessage(const char *type);

} // namespace kelm::call
