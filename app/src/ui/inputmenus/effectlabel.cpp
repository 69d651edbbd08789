#include "ui/inputmenus/effectlabel.h"

#include "replay/sessionconfig.h"

namespace kelm::ui {

// The replay session settings already hold the one table of effect labels (context "Effects").
QString effectLabel(const QString &name)
{
    return replay::transitionEffectLabel(name);
}

} // namespace kelm::ui
