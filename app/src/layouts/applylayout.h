// The one step every layout change ends in: the layout input's ten layer slots written from a
// new layout (sources by box class, framing, cover or contain, card borders), the layout stored,
// and, for a positive duration, the change planned as slot motions, leaving pictures and a
// background fade. GUI thread, inside a function call; it never refuses.
#pragma once

#include "core/inputnewsgraphics.h"

#include <QList>
#include <QString>
#include <QUuid>

namespace kelm {
class Engine;
struct InputItem;
} // namespace kelm

namespace kelm::news {

class LayoutRuntime;
struct NewsTheme;

struct PairKey
{
    QUuid key;    // the shown input; null when none
    QString name; // the person shown
};

// For each new box the old entry it continues, or -1: the same input, then the same person,
// then an empty box for an empty box; each old entry taken once.
QList<int> pairBoxes(const QList<PairKey> &oldKeys, const QList<PairKey> &newKeys);

// `keepBox`: the box whose source the caller has just set (0-9), or -1; it gets no entrance and
// an old picture in its place dissolves there.
void applyLayout(Engine &engine, LayoutRuntime &runtime, const NewsTheme &theme, InputItem &input,
                 const Layout &layout, int durationMs, int keepBox);

} // namespace kelm::news
