// The fixed colours of the monitors' badges, notices and guides.
#pragma once

#include <QColor>

namespace kelm::ui::monitorcolours {

inline const QColor nearBlack(11, 13, 15);
inline const QColor orange(238, 136, 14);
inline const QColor red(255, 45, 61);
inline const QColor darkGrey(58, 65, 72);

} // namespace kelm::ui::monitorcolours
