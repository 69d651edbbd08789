/*
 * Passes an address only if it parses strictly as https without user info and its host equals one
 * of a fixed list.
 */
#include "comments/imagehosts.h"

#include <QUrl>
#include <array>

namespace kelm {

bool isAllowedRemoteImageHost(const QString &address)
{
    static constexpr std::array<const char *, 6> hosts = {"yt3.ggpht.com",  "yt4.ggpht.com", "yt3.googleusercontent.com",
                                                          "i.ytimg.com",    "i9.ytimg.com",  "lh3.googleusercontent.com"};
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || !url.userInfo().isEmpty())
        return false;
    const QString host = url.host().toLower();
    // Whole names are compared, so a longer host that merely contains a listed one gives false.
    for (const char *allowed : hosts) {
        if (host == QLatin1String(allowed))
            return true;
    }
    return false;
}

} // namespace kelm
