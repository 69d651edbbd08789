// The texts of the live-pen page resources that are translated in "WebController".
#pragma once

#include <QStringList>

namespace kelm::control {

// Every "{{tr:…}}" and "{{trjs:…}}" key of the live-pen page, script and style sheet.
QStringList livePenWebTexts();

} // namespace kelm::control
