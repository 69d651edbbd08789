// One input of the production. A plain value type: every record carries the settings of
// every kind, and `type` decides which are used.
#pragma once

#include <QList>
#include <QString>
#include <QUuid>

namespace kelm {

using InputType = int; // 0..29, see inputTypeName()

struct InputItem
{
    QUuid key;
    InputType type = 0;
    QString title;
};

} // namespace kelm
