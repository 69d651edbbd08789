#include "livepen/document.h"

#include <cmath>

namespace kelm::livepen {

void Document::setAspectRatio(double ratio)
{
    if (!std::isfinite(ratio) || ratio <= 0.05 || ratio >= 20.0 || ratio == m_aspect)
        return;
    m_aspect = ratio;
    ++m_revision;
}

void Document::addStroke(const Stroke &stroke)
{
    m_strokes.append(stroke);
    ++m_revision;
}

void Document::clear()
{
    if (m_strokes.isEmpty())
        return;
    m_strokes.clear();
    ++m_revision;
}

bool Document::expireLaser(qint64 nowMs)
{
    const qint64 oldest = nowMs - kLaserLifeMs;
    bool changed = false;
    for (qsizetype i = m_strokes.size() - 1; i >= 0; --i) {
        Stroke &stroke = m_strokes[i];
        if (stroke.tool != kLaserTool)
            continue;
        qsizetype stale = 0;
        while (stale < stroke.pointTimes.size() && stroke.pointTimes.at(stale) < oldest)
            ++stale;
        if (stale == 0)
            continue;
        changed = true;
        if (stale >= stroke.points.size()) {
            m_strokes.removeAt(i);
            continue;
        }
        stroke.points.remove(0, stale);
        stroke.pointTimes.remove(0, stale);
    }
    if (changed)
        ++m_revision;
    return changed;
}

} // namespace kelm::livepen
