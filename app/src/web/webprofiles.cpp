/*
 * Hands out one shared browser profile per folder. The table holds weak pointers, so it keeps no
 * profile alive: pageProfile returns the live one or sets up a new one and records it.
 */
#include "web/webprofiles.h"

#include "web/virtualhost.h"

#include <QCryptographicHash>
#include <QDir>
#include <QHash>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace kelm::web {

namespace {

// Keys are compared as text, so two spellings of one folder would count as two;
// resolveProfileFolder cleans the path for this.
QHash<QString, std::weak_ptr<PageProfile>> &profiles()
{
    static QHash<QString, std::weak_ptr<PageProfile>> table;
    return table;
}

} // namespace

QString resolveProfileFolder(const QString &profileFolder, const QString &localDataFolder)
{
    if (profileFolder.isEmpty())
        return QDir::cleanPath(localDataFolder + QStringLiteral("/WebView2"));
    if (QDir::isAbsolutePath(profileFolder))
        return QDir::cleanPath(profileFolder);
    return QDir::cleanPath(localDataFolder + QLatin1Char('/') + profileFolder);
}

std::shared_ptr<PageProfile> pageProfile(const QString &folder, QString *error)
{
    // An expired entry locks to null just like a missing one, and the insert at the end replaces
    // it.
    if (std::shared_ptr<PageProfile> kept = profiles().value(folder).lock())
        return kept;
    if (!QDir().mkpath(folder)) {
        // The error is the folder that could not be made, not a reason.
        if (error)
            *error = folder;
        return nullptr;
    }
    // The storage name only has to differ between folders; the paths below are what counts.
    const QString storageName =
        QString::fromLatin1(QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
    auto *profile = new QWebEngineProfile(storageName);
    profile->setPersistentStoragePath(folder);
    profile->setCachePath(folder + QStringLiteral("/cache"));
    profile->settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    profile->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, true);
    auto *handler = new VirtualHostHandler(profile);
    profile->installUrlSchemeHandler(kVirtualHostScheme, handler);
    // The entry holds a raw pointer, so this deleter must delete the profile, which takes the
    // handler with it as its child.
    std::shared_ptr<PageProfile> made(new PageProfile{folder, profile, handler}, [](PageProfile *entry) {
        delete entry->profile;
        delete entry;
    });
    profiles().insert(folder, made);
    return made;
}

} // namespace kelm::web
