// Lists of names kept in text files beside the tests (function censuses), one a line.
#pragma once

#include <QFile>
#include <QStringList>

namespace kelm::testing {

// The names listed in a text file, one a line, blank lines left out; empty when it cannot be read.
inline QStringList readNameList(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList names;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (!line.trimmed().isEmpty())
            names << QString::fromUtf8(line.trimmed());
    }
    return names;
}

} // namespace kelm::testing
