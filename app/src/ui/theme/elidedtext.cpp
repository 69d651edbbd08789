/*
 * Re-measures only when one of the four inputs differs from the previous call, and returns a
 * reference whose text the next differing call overwrites.
 */
#include "ui/theme/elidedtext.h"

#include <QFontMetrics>

namespace kelm::ui {

const QString &ElidedText::elided(const QString &text, const QFont &font, Qt::TextElideMode mode, int width)
{
    if (width != m_width || mode != m_mode || text != m_text || font != m_font) {
        m_text = text;
        m_font = font;
        m_mode = mode;
        m_width = width;
        m_elided = QFontMetrics(font).elidedText(text, mode, width);
        ++m_measurements;
    }
    return m_elided;
}

} // namespace kelm::ui
