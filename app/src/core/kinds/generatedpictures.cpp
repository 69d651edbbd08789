/*
 * Paints the pictures of generated graphics from nothing but a selection and a size.
 * renderGenerated settles the colours into a Scheme, picks a generator by id and lets it paint on
 * a scaled canvas, so the generators never deal with pixels. graphicPictureMaker wraps this for
 * Graphic inputs as an identity text, a quick small picture and a full one. The work is done on
 * local objects and a constant table, with no state kept between calls.
 */
#include "core/kinds/generatedpictures.h"

#include "core/inputitem.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace kelm {

namespace graphics {
namespace {

// Drawn on a canvas 1080 units high and as wide as the picture's aspect asks.
struct Scheme
{
    QColor primary;
    QColor secondary;
    QColor deep; // the primary darkened, for the far and lower parts
};

using Generator = void (*)(QPainter &, double width, const Scheme &);

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

// A glow of the colour at alpha that fades out to transparent along the gradient.
void fillFading(QPainter &p, const QRectF &area, QGradient &gradient, const QColor &colour, int alpha)
{
    // The stops are added to the caller's gradient, so each call needs a freshly made one.
    gradient.setColorAt(0, withAlpha(colour, alpha));
    gradient.setColorAt(1, withAlpha(colour, 0));
    p.fillRect(area, gradient);
}

// Covers the whole canvas, so a generator must call it before drawing anything else.
void backdrop(QPainter &p, double w, const Scheme &s)
{
    QLinearGradient g(0, 0, 0, 1080);
    g.setColorAt(0, s.primary);
    g.setColorAt(1, s.deep);
    p.fillRect(QRectF(0, 0, w, 1080), g);
}

void studioBeams(QPainter &p, double w, const Scheme &s)
{
    backdrop(p, w, s);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
        // Centres the beams in seven equal columns: on a canvas 1920 wide they stand at about 137,
        // 411 and so on up to 1783.
        const double x = w * (i + 0.5) / 7;
        QLinearGradient beam(0, 0, 0, 820);
        beam.setColorAt(0, withAlpha(s.secondary, i % 2 ? 70 : 110));
        beam.setColorAt(1, withAlpha(s.secondary, 0));
        p.setBrush(beam);
        // Each beam widens from 36 units at the top to 240 at 820, the height where its gradient
        // has faded out and the floor glow begins.
        p.drawPolygon(QPolygonF({QPointF(x - 18, 0), QPointF(x + 18, 0), QPointF(x + 120, 820), QPointF(x - 120, 820)}));
    }
    QLinearGradient floor(0, 820, 0, 1080);
    fillFading(p, QRectF(0, 820, w, 260), floor, s.secondary, 90);
}

void studioGrid(QPainter &p, double w, const Scheme &s)
{
    backdrop(p, w, s);
    p.setPen(QPen(withAlpha(s.secondary, 120), 3));
    const double horizon = 560;
    // The same index is spaced 40 units at the horizon and 260 at the bottom edge, which makes the
    // lines fan out from the middle. The outer ones end beyond the canvas and are clipped.
    for (int i = -12; i <= 12; ++i)
        p.drawLine(QPointF(w / 2 + i * 40, horizon), QPointF(w / 2 + i * 260, 1080));
    for (int i = 1; i <= 9; ++i) {
        // Squaring crowds the lines near the horizon and spreads them towards the viewer: i = 1
        // gives about 566, i = 3 about 618 and i = 9 exactly 1080.
        const double y = horizon + (1080 - horizon) * std::pow(i / 9.0, 2);
        p.drawLine(QPointF(0, y), QPointF(w, y));
    }
    QRadialGradient haze(w / 2, horizon, w / 2);
    fillFading(p, QRectF(0, 0, w, 1080), haze, s.secondary, 80);
}

void newsWaves(QPainter &p, double w, const Scheme &s)
{
    backdrop(p, w, s);
    p.setPen(Qt::NoPen);
    for (int band = 0; band < 4; ++band) {
        QPainterPath path;
        const double base = 520 + band * 110;
        path.moveTo(0, 1080);
        for (int x = 0; x <= 48; ++x) {
            const double px = w * x / 48;
            // Dividing by w keeps one and a half waves across any picture width. The band term
            // shifts each wave so that they don't run parallel; the first one swings between 460
            // and 580.
            path.lineTo(px, base + 60 * std::sin(px / w * 6.283 * 1.5 + band * 0.9));
        }
        // Closes the shape along the bottom edge, so the fill covers everything below the wave.
        path.lineTo(w, 1080);
        path.closeSubpath();
        p.setBrush(band % 2 ? withAlpha(s.secondary, 70) : withAlpha(s.primary.lighter(130), 110));
        p.drawPath(path);
    }
}

void sportsStripes(QPainter &p, double w, const Scheme &s)
{
    p.fillRect(QRectF(0, 0, w, 1080), s.deep);
    p.setPen(Qt::NoPen);
    // Stripes lean 648 units to the left on their way down, so those that start right of the
    // canvas can still enter it at the bottom; hence the loop runs past w. Odd negative indices
    // give -1 for i % 2, which still counts as true, so the colours alternate throughout.
    for (int i = -4; i * 220 < w + 1080; ++i) {
        const double x = i * 220;
        p.setBrush(i % 2 ? s.secondary : s.primary);
        p.drawPolygon(QPolygonF({QPointF(x, 0), QPointF(x + 110, 0), QPointF(x + 110 - 1080 * 0.6, 1080),
                                 QPointF(x - 1080 * 0.6, 1080)}));
    }
    QLinearGradient shade(0, 0, 0, 1080);
    shade.setColorAt(0, QColor(0, 0, 0, 40));
    shade.setColorAt(1, QColor(0, 0, 0, 150));
    p.fillRect(QRectF(0, 0, w, 1080), shade);
}

// By catalogue id; the first row is the fallback.
const struct
{
    const char *id;
    Generator draw;
} kGenerators[] = {
    {"studio.beams", studioBeams},
    {"studio.grid", studioGrid},
    {"news.waves", newsWaves},
    {"sports.stripes", sportsStripes},
};

} // namespace

QImage renderGenerated(const Selection &selection, QSize size)
{
    if (size.isEmpty())
        return QImage();
    const Selection fallback = defaultSettings();
    Scheme scheme;
    // Each colour falls back on its own, so a valid primary can be paired with the default
    // secondary.
    scheme.primary = selection.primary.isValid() ? selection.primary.toRgb() : fallback.primary;
    scheme.secondary = selection.secondary.isValid() ? selection.secondary.toRgb() : fallback.secondary;
    // Alpha is forced to opaque because the generators lay down the scheme's colours as solid
    // grounds and set their own transparency.
    scheme.primary.setAlpha(255);
    scheme.secondary.setAlpha(255);
    scheme.deep = scheme.primary.darker(260);
    // Stays in force when no row matches the id.
    Generator draw = kGenerators[0].draw;
    for (const auto &row : kGenerators) {
        if (selection.graphicId.compare(QLatin1String(row.id), Qt::CaseInsensitive) == 0)
            draw = row.draw;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps the 1080-unit canvas to the real height. For 1280x720 the scale is 2/3 and the
    // generator gets a width of 1920, so the drawing looks the same at every size of one aspect.
    const double scale = size.height() / 1080.0;
    painter.scale(scale, scale);
    draw(painter, size.width() / scale, scheme);
    return image;
}

namespace {

// An invalid colour draws the default pair, so it must not read as black.
QString colourKey(const QColor &colour)
{
    return colour.isValid() ? colour.name(QColor::HexArgb) : QStringLiteral("none");
}

Selection selectionOf(const InputItem &input)
{
    return Selection{input.graphicStyle, input.graphicPalette, input.graphicPrimary, input.graphicSecondary};
}

} // namespace

InputPictureMaker graphicPictureMaker()
{
    InputPictureMaker maker;
    // Must include every input field that selectionOf hands to the drawing; a field left out could
    // change without the identity changing.
    maker.identity = [](const InputItem &input) -> QString {
        return input.graphicStyle + QLatin1Char('|') + input.graphicPalette + QLatin1Char('|')
               + colourKey(input.graphicPrimary) + QLatin1Char('|') + colourKey(input.graphicSecondary);
    };
    maker.quick = [](const InputItem &input, QSize outputSize) -> QImage {
        // An output of 1920x1080 is drawn at 320x180, a thirty-sixth of the pixels. The lower
        // limits keep the small picture from rounding down to nothing for tiny outputs.
        const QSize small(std::max(16, qRound(outputSize.width() / 6.0)),
                          std::max(9, qRound(outputSize.height() / 6.0)));
        // The aspect is ignored because rounding and the limits can shift it slightly, and the
        // result must have exactly the output size.
        return renderGenerated(selectionOf(input), small)
            .scaled(outputSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    maker.full = [](const InputItem &input, QSize outputSize) -> QImage {
        return renderGenerated(selectionOf(input), outputSize);
    };
    return maker;
}

} // namespace graphics
} // namespace kelm
