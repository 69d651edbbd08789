// The operator's people and outlet libraries follow the productions: whatever a production's
// news data gains is kept in them, so that it outlives the production. GUI thread.
#pragma once

#include "core/newsgraphicsconfig.h"

namespace kelm::news {

class OutletLibrary;
class PeopleLibrary;

// The production's people and outlets the libraries lack are appended, and a library that gained
// any is saved (a failed save is logged). The number appended to both.
int keepInLibraries(const NewsGraphicsConfig &config, PeopleLibrary &people, OutletLibrary &outlets);

} // namespace kelm::news
