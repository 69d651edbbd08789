/*
 * Builds the two online helpers, the call relay client with its device directory and the comment
 * service, and hands ownership to the caller; each is fully configured before its start().
 */
#include "app/onlinewiring.h"

#include "app/i18n.h"
#include "comments/commentservice.h"
#include "comments/youtubeauth.h"
#include "core/settings.h"
#include "ui/theme/fonts.h"

#include <QSettings>

namespace kelm::startup {

CallRelay startCallRelay(const Settings &settings)
{
    CallRelay relay;
    // With the relay switched off both pointers stay null.
    if (!settings.callRelay)
        return relay;
    relay.client = std::make_unique<call::RelayClient>();
    relay.client->setPinnedCertificates(
        call::parseCertificatePins(QSettings().value(QStringLiteral("call/relayCertSha256")).toString()));
    // Keeps working through the client's raw pointer, so the client has to exist first.
    relay.directory = std::make_unique<call::DeviceDirectory>(relay.client.get());
    relay.client->setDeviceListWanted(true);
    call::logRelayStates(*relay.client);
    relay.client->start(settings.callRelayUrl, settings.callRelayKey, QByteArray());
    return relay;
}

std::unique_ptr<comments::CommentService> startCommentService(Engine &engine)
{
    auto service = std::make_unique<comments::CommentService>(engine);
    service->setLanguage(i18n::currentLanguage());
    // Passes the functions themselves, whereas setLanguage above gets the value of this moment.
    service->auth()->setPageLook({i18n::currentWebLanguage, ui::webFontStack});
    service->start();
    return service;
}

} // namespace kelm::startup
