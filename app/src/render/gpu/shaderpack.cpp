/*
 * Loads a serialized shader; on failure the returned QShader is invalid, which
 * RhiYuvConverter::initialize() tests before it creates any resources.
 */
#include "render/gpu/shaderpack.h"

#include <QFile>

namespace kelm {

QShader loadShader(const QString &path)
{
    const QString pretendMissing = qEnvironmentVariable("VASK_MISSING_SHADER").trimmed();
    if (!pretendMissing.isEmpty() && pretendMissing == path)
        return QShader();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QShader();
    return QShader::fromSerialized(file.readAll());
}

} // namespace kelm
