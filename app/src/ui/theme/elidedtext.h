// A text shortened to a width, measured again only when the text, font, width or mode change,
// so that repaints of an unchanged label cost no text measuring. GUI thread.
#pragma once

#include <QFont>
#include <QString>

namespace kelm::ui {

class ElidedText
{
public:
    const QString &elided(const QString &text, const QFont &font, Qt::TextElideMode mode, int width);
    int measurements() const { return m_measurements; }

private:
    QString m_text;
    QFont m_font;
    Qt::TextElideMode m_mode = Qt::ElideRight;
    int m_width = -1;
    QString m_elided;
    int m_measurements = 0;
};

} // namespace kelm::ui
