// The news graphics configuration of a production, and the process-wide default.
#pragma once

#include <QString>

namespace kelm::news {

struct NewsGraphicsConfig
{
    bool load(QString *error); // from newsGraphicsPath()
};

QString newsGraphicsPath();
void setSharedNewsGraphicsConfig(const NewsGraphicsConfig &config);
NewsGraphicsConfig sharedNewsGraphicsConfig();

} // namespace kelm::news
