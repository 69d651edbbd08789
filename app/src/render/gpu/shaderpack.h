// Reads the compiled shader packages (".qsb" resources) of the GPU compositor and its picture
// pipeline. GUI thread.
#pragma once

#include <QString>
#include <QtGui/private/qshader_p.h>

namespace kelm {

// An invalid shader when the resource cannot be opened or read. The environment variable
// VASK_MISSING_SHADER may name one resource path that is then treated as missing, so that the
// fall-back of a build without its shaders can be tried.
QShader loadShader(const QString &path);

} // namespace kelm
