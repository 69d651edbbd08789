// The Korean texts of the built-in titles that are translated in "BuiltinTitles".
#pragma once

#include <QStringList>

namespace kelm::titles {

QStringList builtinTitleTexts();

} // namespace kelm::titles
