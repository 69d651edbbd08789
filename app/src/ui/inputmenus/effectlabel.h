// The display label of a transition effect name, for every chooser of a transition effect: the
// chooser shows the label and keeps the name as the item's data.
#pragma once

#include <QString>

namespace kelm::ui {

// The label of a known effect name (exact, case-sensitive), "스팅어 N" for a stinger name, else
// the name unchanged. Translated in the context "Effects".
QString effectLabel(const QString &name);

} // namespace kelm::ui
