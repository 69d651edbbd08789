// The texts of the web controller's page resources that are translated in "WebController".
#pragma once

#include <QStringList>

namespace kelm::control {

// Every "{{tr:…}}" and "{{trjs:…}}" key of the ":/web/" pages and of the pages made in code.
QStringList webControllerTexts();

} // namespace kelm::control
