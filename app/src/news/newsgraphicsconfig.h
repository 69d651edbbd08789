// The news graphics configuration of a production, the user's defaults in
// "newsgraphics.json" and the process-wide default a new production starts from.
#pragma once

#include "news/outletentry.h"
#include "news/personentry.h"
#include "news/signwindow.h"

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace kelm::news {

struct NewsGraphicsConfig
{
    QString theme = QStringLiteral("vask.navy"); // id of a built-in news theme
    QColor accent;              // invalid: the theme's own accent
    int safeProfile = 0;        // 0 online, 1 broadcast
    SignWindow sign;
    QList<PersonEntry> people;
    bool typography = true;     // clean up text typed into the news editors
    bool warnNoSource = true;   // warn when an input without a source credit goes on air
    bool guides = false;        // run-time only, never stored
    QStringList guidePlaceholders; // run-time only, never stored
    QList<OutletEntry> outlets;

    // Resets to the defaults, then reads newsGraphicsPath(). A missing file is no error.
    // On failure the defaults stay and *error says why.
    bool load(QString *error);
};

// Applies a news graphics object onto *config, all or nothing; absent keys keep their values.
bool readNewsGraphicsConfig(const QJsonObject &object, NewsGraphicsConfig *config, QString *error = nullptr);
bool readSignWindow(const QJsonObject &object, SignWindow *sign, QString *error = nullptr);

QString newsGraphicsPath();

// Thread-safe: the process-wide copy is guarded by a mutex.
void setSharedNewsGraphicsConfig(const NewsGraphicsConfig &config);
NewsGraphicsConfig sharedNewsGraphicsConfig();

} // namespace kelm::news
