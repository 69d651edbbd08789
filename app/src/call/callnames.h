// Display names of call inputs that preset files need for their automatic titles.
#pragma once

#include <QString>

namespace kelm::call {

QString serviceBrandName();                    // the application name and " CONNECT"
QString sourceDisplayName(const QString &kind); // the automatic title of a remote device input

} // namespace kelm::call
