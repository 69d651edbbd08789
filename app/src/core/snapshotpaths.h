// Where snapshot files go, and the only names a caller other than the operator may give.
#pragma once

#include <QString>

namespace kelm {

// The documents folder followed by "/VASK/Snapshots".
QString snapshotFolder();

// For calls that do not come from the operator: an empty value stays empty (a name is made
// later); otherwise it must be a bare file name, without or with the ".png" suffix, and becomes
// that name inside the snapshots folder. False with an error text for anything else.
bool callerSnapshotPath(const QString &value, QString *path, QString *error);

// Makes the folder a snapshot at `path` goes to (the snapshots folder for an empty path) and
// answers whether the file can be written there; false with an error text when it cannot.
bool prepareSnapshotTarget(const QString &path, QString *error);

} // namespace kelm
