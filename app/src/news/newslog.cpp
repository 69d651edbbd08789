#include "news/newslog.h"

namespace kelm {

Q_LOGGING_CATEGORY(lcNews, "kelm.news")

} // namespace kelm
