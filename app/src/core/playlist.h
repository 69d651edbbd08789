// The production's play lists.
#pragma once

#include <QList>
#include <QString>
#include <QUuid>

namespace kelm {

struct PlayListItem
{
    QUuid input;
    bool startEnabled = true;   // the start position is used
    qint64 start = 0;           // ms
    qint64 duration = 0;        // ms; 0 means the input's own length
    QString transition = QStringLiteral("Cut"); // or "Stinger%1"
    int transitionDuration = 500; // ms
    QString display = QStringLiteral("Normal"); // or "Overlay%1"
};

struct PlayList
{
    QString name = QStringLiteral("Default");
    QList<PlayListItem> items;
    bool loop = false;
    bool beginFromSelected = false;
    bool clearOverlays = false;
    bool manual = false;
};

} // namespace kelm
