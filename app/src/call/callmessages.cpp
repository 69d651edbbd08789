#include "call/callmessages.h"

#include "call/callvocabulary.h"
#include "core/inputcallsettings.h"

#include <QCoreApplication>
#include <QJsonDocument>

namespace kelm::call {
namespace {

constexpr int kReturnLabelLength = 60;

QString colourText(const QColor &colour)
{
    return colour.name(QColor::HexRgb);
}

} // namespace

std::optional<QJsonObject> readGuestFrame(QByteArrayView frame)
{
    if (frame.size() > kGuestFrameLimit)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(frame.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    QJsonObject message = document.object();
    const QJsonValue type = message.value(QLatin1String("t"));
    if (!type.isString() || type.toString().isEmpty())
        return std::nullopt;
    message.insert(QLatin1String("t"), type.toString().toLower());
    return message;
}

QString messageType(const QJsonObject &message)
{
    return message.value(QLatin1String("t")).toString();
}

QByteArray messageText(const QJsonObject &message)
{
    return QJsonDocument(message).toJson(QJsonDocument::Compact);
}

JoinRequest readJoinRequest(const QJsonObject &message)
{
    JoinRequest join;
    join.name = message.value(QLatin1String("name")).toString();
    join.password = message.value(QLatin1String("password")).toString().trimmed();
    join.room = message.value(QLatin1String("room")).toString().trimmed().toLower();
    join.role = message.value(QLatin1String("role")).toString().trimmed().toLower();
    return join;
}

QString guestDisplayName(const QString &name)
{
    const QString shown = name.simplified().left(kGuestNameLength);
    return shown.isEmpty() ? QCoreApplication::translate("kelm::call::CallService", "게스트") : shown;
}

QString guestChatText(const QJsonObject &message)
{
    return message.value(QLatin1String("text")).toString().trimmed().left(kGuestChatLength);
}

QJsonObject mediaSettingsObject(const InputCallSettings &settings, const QString &returnLabel)
{
    const QString resolution = settings.quality;
    const QString view = effectiveReturnSource(settings);
    const int kbps = settings.remoteBandwidth > 0 ? settings.remoteBandwidth : defaultRemoteKbps(resolution);
    return QJsonObject{
        {QStringLiteral("w"), resolutionWidth(resolution)},
        {QStringLiteral("h"), resolutionHeight(resolution)},
        {QStringLiteral("fps"), resolutionFrameRate(resolution)},
        {QStringLiteral("kbps"), kbps},
        {QStringLiteral("audio"), settings.remoteAudio},
        {QStringLiteral("ret"),
         QJsonObject{{QStringLiteral("enabled"), view != QLatin1String("None")},
                     {QStringLiteral("label"), returnLabel.left(kReturnLabelLength)},
                     {QStringLiteral("view"), view}}},
    };
}

QJsonObject tallyObject(const QString &state, const TallyColours &colours)
{
    return QJsonObject{
        {QStringLiteral("state"), state},
        {QStringLiteral("program"), colourText(colours.program)},
        {QStringLiteral("preview"), colourText(colours.preview)},
        {QStringLiteral("programText"), colourText(colours.programText)},
        {QStringLiteral("previewText"), colourText(colours.previewText)},
    };
}

QJsonObject joinedMessage(const JoinedReply &reply)
{
    QJsonObject message{
        {QStringLiteral("t"), QStringLiteral("joined")},
        {QStringLiteral("app"), reply.app},
        {QStringLiteral("host"), reply.app},
        {QStringLiteral("iceServers"), reply.iceServers},
        {QStringLiteral("maxKbps"), qMax(0, reply.maxKbps)},
        {QStringLiteral("lowLatency"), reply.lowLatency},
    };
    if (!reply.kind.isEmpty()) {
        message.insert(QStringLiteral("kind"), reply.kind);
        message.insert(QStringLiteral("title"), reply.title);
        message.insert(QStringLiteral("media"), reply.media);
        message.insert(QStringLiteral("icePolicy"), reply.relayOnly ? QStringLiteral("relay") : QStringLiteral("all"));
        message.insert(QStringLiteral("tally"), reply.tally);
    }
    return message;
}

QJsonObject errorMessage(const QString &code, const QString &message)
{
    QString text = message;
    if (code == QLatin1String("password"))
        text = QCoreApplication::translate("kelm::call::CallService", "비밀번호가 맞지 않습니다.");
    else if (code == QLatin1String("blocked"))
        text = QCoreApplication::translate("kelm::call::CallService", "비밀번호를 너무 많이 틀렸습니다. 1분 뒤에 다시 하세요.");
    return QJsonObject{{QStringLiteral("t"), QStringLiteral("error")},
                       {QStringLiteral("code"), code},
                       {QStringLiteral("message"), text}};
}

QJsonObject chatMessage(const QString &from, const QString &text)
{
    return QJsonObject{{QStringLiteral("t"), QStringLiteral("chat")},
                       {QStringLiteral("from"), from},
                       {QStringLiteral("text"), text}};
}

QJsonObject tallyMessage(const QJsonObject &tally)
{
    QJsonObject message = tally;
    message.insert(QStringLiteral("t"), QStringLiteral("tally"));
    return message;
}

QJsonObject configMessage(const QJsonObject &media)
{
    return QJsonObject{{QStringLiteral("t"), QStringLiteral("config")}, {QStringLiteral("media"), media}};
}

QJsonObject bareMessage(const char *type)
{
    return QJsonObject{{QStringLiteral("t"), QLatin1String(type)}};
}

} // namespace kelm::call
