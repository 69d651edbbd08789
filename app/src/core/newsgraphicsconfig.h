// The news graphics configuration of a production. Reading it from "newsgraphics.json" and the
// process-wide default a new production starts from are the news area's (news/newsgraphicsfile.h).
#pragma once

#include "core/outletentry.h"
#include "core/personentry.h"
#include "core/signwindow.h"

#include <QColor>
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
};

} // namespace kelm::news
