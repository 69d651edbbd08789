// Helpers shared by the tests of the Video function group. Test thread only.
#pragma once

#include "common/enginerig.h"

#include <QFile>
#include <QStringList>

namespace kelm::testing {

// The function names listed in a text file, one a line, blank lines left out.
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

// The inputs and the revision before a call, to show that a refused call changed nothing.
struct ProductionBefore
{
    QList<InputItem> inputs;
    qint64 revision = 0;

    explicit ProductionBefore(const EngineRig &rig) : inputs(rig.state().inputs), revision(rig.engine->revision()) {}
    bool unchanged(const EngineRig &rig) const
    {
        return rig.state().inputs == inputs && rig.engine->revision() == revision;
    }
};

} // namespace kelm::testing
