// Browser profiles by folder: cookies, storage and cache of the pages that use one folder.
// Hosts with the same folder share one profile object (two engines on one folder would spoil
// it); the profile goes when its last page has gone. GUI thread only.
#pragma once

#include <QString>
#include <memory>

class QWebEngineProfile;

namespace kelm::web {

class VirtualHostHandler;

// Empty: <localData>/WebView2; relative: <localData>/<folder>; absolute: unchanged.
QString resolveProfileFolder(const QString &profileFolder, const QString &localDataFolder);

struct PageProfile
{
    QString folder;
    QWebEngineProfile *profile = nullptr;
    VirtualHostHandler *virtualHosts = nullptr; // owned by the profile
};

// The profile of an absolute folder, made (with the folder) on first use; null with *error when
// the folder cannot be made. Release every page of the profile before dropping the pointer.
std::shared_ptr<PageProfile> pageProfile(const QString &folder, QString *error);

} // namespace kelm::web
