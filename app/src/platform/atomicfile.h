// Whole-file replacement: a reader sees either the old content or the new, never a part.
#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

namespace kelm::platform {

// Writes data to a temporary file beside path and renames it over path. The folder is made
// when missing. permissions, when not 0, are set on the new file before any byte is written.
bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error = nullptr,
                         QFileDevice::Permissions permissions = {});

} // namespace kelm::platform
