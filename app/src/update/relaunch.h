// The hand-over record that an update leaves for the copy the installer starts afterwards.
#pragma once

#include <QString>
#include <QStringList>

namespace kelm::update {

// <local application data>/update/relaunch.json
QString relaunchFilePath();

// Reads and deletes the record. Accepted when its "written" time lies between 60 s ahead and
// maxAgeSeconds ago (a missing or invalid time counts as 1 s ahead); then previousVersion gets
// "from" and arguments is replaced by "args". False also when the file cannot be opened.
bool readRelaunch(const QString &path, qint64 maxAgeSeconds, QString *previousVersion, QStringList *arguments);

// Writes {"from", "to", "args", "written" (UTC now)} as a whole, making the folder when missing.
bool writeRelaunch(const QString &path, const QString &from, const QString &to, const QStringList &arguments);

// The program's arguments worth keeping: without the program path and without "--updated".
QStringList relaunchArguments(const QStringList &arguments);

} // namespace kelm::update
