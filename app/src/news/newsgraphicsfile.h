// The user's news graphics defaults in "newsgraphics.json" and the process-wide default a new
// production starts from.
#pragma once

#include "core/newsgraphicsconfig.h"

#include <QJsonObject>
#include <QString>

namespace kelm::news {

// Resets *config to the defaults, then reads newsGraphicsPath(). A missing file is no error.
// On failure the defaults stay and *error says why.
bool loadNewsGraphicsConfig(NewsGraphicsConfig *config, QString *error);

// Applies a news graphics object onto *config, all or nothing; absent keys keep their values.
bool readNewsGraphicsConfig(const QJsonObject &object, NewsGraphicsConfig *config, QString *error = nullptr);
bool readSignWindow(const QJsonObject &object, SignWindow *sign, QString *error = nullptr);

QString newsGraphicsPath();

// Thread-safe: the process-wide copy is guarded by a mutex.
void setSharedNewsGraphicsConfig(const NewsGraphicsConfig &config);
NewsGraphicsConfig sharedNewsGraphicsConfig();

} // namespace kelm::news
