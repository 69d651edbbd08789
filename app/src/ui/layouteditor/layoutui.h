// Small operations the layout and material widgets share: how an input is named in their lists,
// the column count and style header tiles of a preset grid, the descriptions of the box styles
// and which inputs may fill a box. GUI thread.
#pragma once

#include "core/inputnewsgraphics.h"

#include <QIcon>
#include <QList>
#include <QSize>
#include <QString>
#include <QUuid>

class QListView;

namespace kelm {
class Engine;
struct InputItem;
} // namespace kelm

namespace kelm::ui {

// "<number>  <title>" (two blanks); empty for an input that is not there.
QString inputListLabel(const Engine &engine, const QUuid &key);
// Whole grid cells across the viewport, at least 1.
int presetGridColumns(const QListView *view);
// The tile that opens a style group in a preset grid: an accent bar, an optional caption and the
// title in the largest bold size that fits (down to 8 px on tiles below 80 high, else 9 px).
QIcon styleHeaderIcon(const QString &caption, const QString &title, const QSize &size);
// The pixel size styleHeaderIcon draws the title in.
int styleHeaderTitlePixelSize(const QString &caption, const QString &title, const QSize &size);
// Translated; empty outside 0..3.
QString layoutStyleChoiceDescription(int index);

// Every input but `edited` and inputs that are news layouts themselves, in production order.
QList<const InputItem *> boxCandidateInputs(const Engine &engine, const QUuid &edited);
// The input layer slot `box` of the input holds; null past slot 9 or for a missing input.
QUuid boxInputKey(const Engine &engine, const QUuid &layoutInput, int box);
// The inputs a preset's boxes would show: for each box the next entry of `material` for a
// material box, else of `people`; null past the end of a list.
QList<QUuid> presetBoxInputs(const QList<news::LayoutBox> &boxes, const QList<QUuid> &material,
                             const QList<QUuid> &people);
// The layout of the input; an empty default layout when it is not there.
news::Layout layoutOf(const Engine &engine, const QUuid &key);

} // namespace kelm::ui
