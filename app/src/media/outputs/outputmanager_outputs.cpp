// The multi-corder, the SRT and the external outputs, which run in their own objects.
#include "media/outputs/outputmanager.h"

#include "core/engine.h"
#include "core/settings.h"
#include "media/outputs/multicorder.h"
#include "media/outputs/srtoutputs.h"
#include "render/renderengine.h"

namespace kelm::media {

bool OutputManager::startMultiCorder(QString *error)
{
    return m_multiCorder->startMultiCorder(error);
}

void OutputManager::stopMultiCorder()
{
    m_multiCorder->stopMultiCorder();
}

QList<MultiCorderRow> OutputManager::multiCorderStatus() const
{
    return m_multiCorder->multiCorderStatus();
}

bool OutputManager::startSrtOutput(int n, QString *error)
{
    return m_srt->start(n, error);
}

void OutputManager::stopSrtOutput(int n)
{
    m_srt->stop(n);
}

bool OutputManager::startExternal(QString *error)
{
    QString problems;
    const Settings &settings = m_engine.settings();
    // A start can succeed and still leave problems: error goes with a refusal, while problems are
    // sent on as a message once the start has worked. The engine's flag is set only after success,
    // so a refused start leaves it as it was.
    if (!m_external.start(settings.outputs, settings.displayOutputSize, m_renderEngine.fps(), error, &problems))
        return false;
    if (!problems.isEmpty())
        Q_EMIT message(problems);
    m_engine.setExternalOutputActive(true);
    return true;
}

void OutputManager::stopExternal()
{
    // stop() stands first in the condition, so it runs whatever the engine's state says. If it
    // returns false, the flag is still cleared when the engine shows the external output as on.
    if (m_external.stop() || m_engine.state().external)
        m_engine.setExternalOutputActive(false);
}

} // namespace kelm::media
