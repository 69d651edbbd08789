/*
 * Paints the elements of a title template over a transparent image, in list order, so later ones
 * lie on top. Drawing uses canvas coordinates, and one scale maps them to the output size.
 * drawElement does what the kinds share, which is field visibility, motion and clipping, and then
 * calls the function for the element's type inside a saved painter state, so those functions may
 * change the painter freely. refreshInterval works out from the same elements how soon the picture
 * changes by itself, and rendererServices bundles it all as callbacks.
 */
#include "titles/titlerenderer.h"

#include "core/formats/clocktext.h"
#include "core/inputitem.h"
#include "titles/titlecatalogue.h"
#include "titles/titleimage.h"
#include "titles/titlemotion.h"
#include "titles/titleticker.h"
#include "titles/titletext.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <qrcodegen.hpp>

#include <algorithm>
#include <array>

namespace kelm::titles {
namespace {

// Holds references, so it is valid only during the one draw call it is made for.
struct DrawArgs
{
    const TitleDocument &document;
    const TitleField *field; // the bound field, or null
    // Drives motion and ticker; the texts of elements are made with now instead.
    qint64 nowMs;
    const QDateTime &now;
    double fps;
};

using DrawFunction = void (*)(QPainter &, const TitleElement &, const DrawArgs &);

void drawShape(QPainter &p, const TitleElement &e, const DrawArgs &a)
{
    // A valid colour from the field replaces the fill and also switches the gradient off, as the
    // second colour belongs to the template's own fill.
    const bool fieldColour = a.field && a.field->colour.isValid();
    const QColor colour = fieldColour ? a.field->colour : e.fill;
    // Multiplied, because the painter already carries the motion's opacity: 0.5 from a fade and
    // 0.8 from the element give 0.4.
    p.setOpacity(p.opacity() * e.opacity);
    p.setPen(Qt::NoPen);
    if (e.fill2.isValid() && !fieldColour) {
        QLinearGradient gradient(e.rect.topLeft(), e.rect.bottomLeft());
        gradient.setColorAt(0.0, colour);
        gradient.setColorAt(1.0, e.fill2);
        p.setBrush(gradient);
    } else {
        p.setBrush(colour);
    }
    // Plain rectangles are drawn without smoothing, which keeps their edges hard.
    p.setRenderHint(QPainter::Antialiasing, e.radius > 0 || e.ellipse || !e.points.isEmpty());
    // Points win over ellipse, and ellipse over radius. Odd-even filling leaves holes where the
    // outline overlaps itself.
    if (!e.points.isEmpty())
        p.drawPolygon(e.points.constData(), int(e.points.size()), Qt::OddEvenFill);
    else if (e.ellipse)
        p.drawEllipse(e.rect);
    else if (e.radius > 0)
        p.drawRoundedRect(e.rect, e.radius, e.radius);
    else
        p.drawRect(e.rect);
}

void drawText(QPainter &p, const TitleElement &e, const DrawArgs &a)
{
    drawTextElement(p, e, a.document, a.field, elementText(e, a.field, a.now));
}

void drawTickerElement(QPainter &p, const TitleElement &e, const DrawArgs &a)
{
    drawTicker(p, e, a.field, elementText(e, a.field, a.now), a.nowMs, a.fps);
}

// The placeholder's font: the element's own, shrunk in 10 % steps until the text fits inside the
// picture's rectangle less 6 % on either side.
QFont placeholderFont(const TitleElement &e)
{
    QFont font = elementFont(e, nullptr);
    // Starts at a fifth of the height whatever size the element's font has: a height of 200 gives
    // 40, then 36, 32, 28 and so on.
    font.setPixelSize(std::max(10, int(e.rect.height() * 0.2)));
    font.setWeight(QFont::DemiBold);
    const QRectF measure = e.rect.adjusted(e.rect.width() * 0.06, 0, -e.rect.width() * 0.06, 0);
    for (int step = 0; step < 12; ++step) {
        const QRectF needed = QFontMetricsF(font).boundingRect(measure, Qt::AlignCenter | Qt::TextWordWrap, e.placeholder);
        // Half a pixel of tolerance absorbs rounding. Below 9 pixels, or after twelve steps, the
        // font is taken even if the text does not fit.
        if ((needed.width() <= measure.width() + 0.5 && needed.height() <= e.rect.height() + 0.5) || font.pixelSize() < 9)
            break;
        font.setPixelSize(std::max(8, int(font.pixelSize() * 0.9)));
    }
    return font;
}

void drawImage(QPainter &p, const TitleElement &e, const DrawArgs &a)
{
    // A bound field decides even when its text is empty; the element's own text counts only
    // without a field.
    const QImage picture = loadImage(a.field ? a.field->text : e.text);
    p.setOpacity(p.opacity() * e.opacity);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (e.circle) {
        QPainterPath ellipse;
        ellipse.addEllipse(e.rect);
        // Intersecting keeps the clip of a running wipe, which a plain setClipPath would replace.
        p.setClipPath(ellipse, Qt::IntersectClip);
    } else {
        p.setClipRect(e.rect, Qt::IntersectClip);
    }
    // The clip is already set, so the placeholder takes the same round or square shape as the
    // picture.
    if (picture.isNull()) {
        p.fillRect(e.rect, QColor(213, 219, 226));
        p.setFont(placeholderFont(e));
        p.setPen(QColor(107, 117, 128));
        p.drawText(e.rect, Qt::AlignCenter | Qt::TextWordWrap, e.placeholder);
        return;
    }
    // A picture of 400 x 200 in a square of 100 becomes 200 x 100 with cover, its sides cut off by
    // the clip, and 100 x 50 without.
    const QSizeF scaled = QSizeF(picture.size()).scaled(e.rect.size(), e.cover ? Qt::KeepAspectRatioByExpanding
                                                                               : Qt::KeepAspectRatio);
    QRectF target(QPointF(), scaled);
    target.moveCenter(e.rect.center());
    p.drawImage(target, picture);
}

void drawQr(QPainter &p, const TitleElement &e, const DrawArgs &a)
{
    p.setOpacity(p.opacity() * e.opacity);
    p.setPen(Qt::NoPen);
    p.setRenderHint(QPainter::Antialiasing, e.radius > 0);
    // The background is painted first and stays even when there is no code to draw.
    p.setBrush(e.fill);
    if (e.radius > 0)
        p.drawRoundedRect(e.rect, e.radius, e.radius);
    else
        p.drawRect(e.rect);
    const QList<QList<bool>> modules = qrModules((a.field ? a.field->text : e.text).trimmed());
    if (modules.isEmpty())
        return;
    const qsizetype n = modules.size();
    const double s = std::min(e.rect.width(), e.rect.height());
    // The eight extra modules are a quiet zone of four on each side, which scanners need. A code
    // of 21 modules on a side of 290 gives modules of 10 and a margin of 40.
    const double m = s / double(n + 8);
    const double left = e.rect.center().x() - s / 2.0 + 4 * m;
    const double top = e.rect.center().y() - s / 2.0 + 4 * m;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (qsizetype i = 0; i < n; ++i) {
        for (qsizetype j = 0; j < modules.at(i).size(); ++j) {
            if (modules.at(i).at(j))
                path.addRect(QRectF(left + j * m, top + i * m, m, m));
        }
    }
    // Smoothing would leave faint seams between neighbouring modules whose edges fall between two
    // pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillPath(path, e.color);
}

// The drawing of each element kind, by its type value. Pictures join this table from the
// picture store; until then a picture element draws nothing.
constexpr std::array<DrawFunction, 5> kDrawByType{
    drawShape,         // Shape
    drawText,          // Text
    drawImage,         // Image
    drawTickerElement, // Ticker
    drawQr,            // Qr
};

constexpr double kDefaultFps = 59.94;

QImage paintTitle(const TitleTemplate &t, const TitleDocument &document, QSize size, qint64 nowMs, const QDateTime &now,
                  double fps)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (image.isNull() || t.canvas.width() <= 0 || t.canvas.height() <= 0)
        return image; // a collapsed canvas has no mapping onto the output
    QPainter painter(&image);
    // Width and height scale separately, so an output of another shape stretches the title. A
    // canvas of 1920 x 1080 on 1280 x 720 gives 2/3 for both.
    painter.scale(double(size.width()) / t.canvas.width(), double(size.height()) / t.canvas.height());
    for (const TitleElement &e : t.elements)
        drawElement(painter, e, document, nowMs, now, fps);
    painter.end();
    return image;
}

} // namespace

void drawElement(QPainter &painter, const TitleElement &element, const TitleDocument &document, qint64 nowMs,
                 const QDateTime &now, double fps)
{
    const TitleField *field = boundField(document, element.field);
    if (field && !field->visible)
        return;
    // The type value is the index into kDrawByType, so the table must keep the order of the enum.
    // A value beyond the table draws nothing.
    const auto type = size_t(element.type);
    if (type >= kDrawByType.size() || !kDrawByType[type])
        return;
    const ElementMotion motion = elementMotion(element, document.phase, document.phaseStartMs, nowMs);
    if (motion.hidden || motion.opacity <= 0.001)
        return;
    painter.save();
    painter.setOpacity(painter.opacity() * motion.opacity);
    // Set before the offset and the scaling, because the clip is given in canvas pixels and must
    // not move with the element.
    if (!motion.clip.isNull())
        painter.setClipRect(motion.clip, Qt::IntersectClip);
    painter.translate(motion.offset);
    if (motion.scaleX != 1.0 || motion.scaleY != 1.0) {
        // Moving to the origin, scaling and moving back keeps that point in place: with the origin
        // at x = 100 and a scale of 0.5, x = 300 lands on 200.
        painter.translate(motion.origin);
        // The lower bound keeps the transformation invertible, which a scale of 0 would not be.
        painter.scale(std::max(motion.scaleX, 0.001), std::max(motion.scaleY, 0.001));
        painter.translate(-motion.origin);
    }
    if (element.type == TitleElementType::Text || element.type == TitleElementType::Ticker)
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    kDrawByType[type](painter, element, DrawArgs{document, field, nowMs, now, fps > 1.0 ? fps : kDefaultFps});
    painter.restore();
}

QImage renderTitle(const TitleTemplate &titleTemplate, const TitleDocument &document, QSize size, qint64 nowMs,
                   const QDateTime &now, double fps)
{
    return paintTitle(titleTemplate, document, size, nowMs, now, fps > 1.0 ? fps : kDefaultFps);
}

QImage renderThumbnail(const TitleTemplate &titleTemplate, QSize size)
{
    // No input item is needed here: the template's default fields supply the contents.
    TitleDocument document;
    document.fields = titleTemplate.defaultFields();
    return paintTitle(titleTemplate, document, size, 0, QDateTime::currentDateTime(), kDefaultFps);
}

int refreshInterval(const TitleTemplate &titleTemplate, const TitleDocument &document)
{
    // The result is 0 while something moves continuously, -1 when no visible element changes with
    // time, and otherwise the shortest period in milliseconds.
    if (document.phase != 0)
        return 0;
    int result = -1;
    for (const TitleElement &e : titleTemplate.elements) {
        const TitleField *field = boundField(document, e.field);
        if (field && !field->visible)
            continue;
        const QString text = field ? field->text : e.text;
        // A ticker bound to a field with speed 0 stands still, and one without text shows nothing
        // that moves, so neither forces a constant redraw.
        if (e.type == TitleElementType::Ticker && !text.isEmpty() && (!field || field->tickerSpeed > 0))
            return 0;
        if (e.type != TitleElementType::Text)
            continue;
        const int period = placeholderRefreshIntervalMs(text);
        // Periods of 60000 and 1000 give 1000, so the fastest text sets the pace.
        if (period > 0)
            result = result < 0 ? period : std::min(result, period);
    }
    return result;
}

QList<QList<bool>> qrModules(const QString &text)
{
    QList<QList<bool>> rows;
    if (text.isEmpty())
        return rows;
    // Kept in a variable because encodeText reads through a pointer into it.
    const QByteArray utf8 = text.toUtf8();
    try {
        const qrcodegen::QrCode code = qrcodegen::QrCode::encodeText(utf8.constData(), qrcodegen::QrCode::Ecc::MEDIUM);
        const int n = code.getSize();
        rows.reserve(n);
        for (int y = 0; y < n; ++y) {
            QList<bool> row(n);
            // Rows are the outer list, so a module is found as rows[y][x], the order in which
            // drawQr walks them.
            for (int x = 0; x < n; ++x)
                row[x] = code.getModule(x, y);
            rows.append(row);
        }
    } catch (const std::exception &) {
        rows.clear(); // longer than version 40 holds
    }
    return rows;
}

Renderer rendererServices()
{
    Renderer r;
    // Frame ticks and functions ask on the GUI thread: a template file is read on the thread pool.
    r.findTemplate = [](const InputItem &title, QString *error) { return findReadTemplate(title.titleTemplate, error); };
    r.render = [](const TitleTemplate &t, const InputItem &title, QSize size, qint64 nowMs, const QDateTime &now,
                  double fps) { return renderTitle(t, documentOf(title), size, nowMs, now, fps); };
    r.redrawPeriodMs = [](const TitleTemplate &t, const InputItem &title) -> qint64 {
        return refreshInterval(t, documentOf(title));
    };
    // The number changes when a picture arrives, which tells the caller that a title drawn with a
    // placeholder is due again.
    r.pictureRevision = [] { return imageGeneration(); };
    r.defaultFields = [](const TitleTemplate &t) { return t.defaultFields(); };
    r.animationLengthMs = [](const TitleTemplate &t, int kind) {
        // The same numbering as the phase in elementMotion: 1 is the entrance, any other value the
        // exit.
        return kind == 1 ? t.inAnimationLength() : t.outAnimationLength();
    };
    r.hasTicker = [](const TitleTemplate &t) {
        return std::any_of(t.elements.cbegin(), t.elements.cend(),
                           [](const TitleElement &e) { return e.type == TitleElementType::Ticker; });
    };
    return r;
}

} // namespace kelm::titles
