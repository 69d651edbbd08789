// The texts of the function catalogue document that are translated in "FunctionCatalogue".
#pragma once

#include <QStringList>

namespace kelm::ui {

// Every distinct summary and parameter meaning of ":/spec/functions.json", once each.
QStringList functionCatalogueTexts();

} // namespace kelm::ui
