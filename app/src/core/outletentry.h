// One news outlet whose name and logo appear on quote cards and other news graphics.
#pragma once

#include <QByteArray>
#include <QString>

namespace kelm::news {

struct OutletEntry
{
    QString id;                 // "^[A-Za-z0-9_.-]{1,40}$"
    QString name;
    QString shortName;
    QByteArray logo;            // PNG bytes
    int shape = 0;              // 0 circle, 1 plain
};

} // namespace kelm::news
