// Paints a drawing document onto a transparent picture of the output size and keeps the region
// that the last update changed, so that only that part needs to travel on. GUI thread.
#pragma once

#include <QImage>
#include <QRegion>
#include <QSize>

namespace kelm::livepen {

class Document;

class DrawingCompositor
{
public:
    explicit DrawingCompositor(QSize outputSize); // 1920x1080 when empty

    // Paints the document when it changed since the last update (always the first time); true
    // when the picture changed.
    bool update(const Document &document, qint64 nowMs);
    const QImage &image() const { return m_image; }
    const QRegion &changedRegion() const { return m_changed; }

private:
    QRegion strokeBounds(const Document &document) const;

    QImage m_image;
    QRegion m_drawn; // what the strokes on the picture cover
    QRegion m_changed;
    quint64 m_revision = 0; // of the document last painted; 0 before the first update
};

} // namespace kelm::livepen
