// What the window's production commands decide without a window: the recent list and the
// message after an opened preset. GUI thread.
#pragma once

#include "core/functionresult.h"

#include <QString>
#include <QStringList>

namespace kelm::ui {

inline constexpr int recentPresetLimit = 10;

// path first, every equal entry (exact, case-sensitive) removed, at most recentPresetLimit.
QStringList withRecentPreset(QStringList recent, const QString &path);

// "opened" with the file name, or the offline notice when the engine reported missing files.
QString presetOpenedMessage(const FunctionResult &result, const QString &path);

} // namespace kelm::ui
