// One running transition of a secondary mix (a Mix input), advanced by the engine tick.
#pragma once

#include <QString>
#include <QUuid>

namespace kelm {

struct MixTransition
{
    QUuid mix;          // key of the Mix input
    QUuid from;         // the mix's active input when it started
    QUuid to;
    QString effect;
    qint64 start = 0;   // engine clock ms
    int duration = 0;   // ms
    double progress = 0.0; // 0 to 1
};

} // namespace kelm
