// The two multiview layouts: names, tile geometry, drawing and the input under a point.
#include "render/outputframes.h"

#include "core/engine.h"
#include "render/cpucompositor.h"
#include "render/mediacache.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>
#include <cstring>

namespace kelm {

namespace {

// layoutRects has no case for this number, so it gets the same ten tiles as layout 0;
// paintMultiview is where it differs, by leaving out labels and meters.
constexpr int multiviewLegacyLayout = 4;

const OutputsConfig::MultiViewLayout &multiviewConfig(const Engine &engine, int multiview)
{
    return engine.settings().outputs.multiView[std::clamp(multiview, 0, 1)];
}

// Tiles are fractions of the picture, filled row by row; one size for both directions keeps the
// picture's proportions. With 4 columns, size 0.25 and top 0.5, tile 5 lies at x 0.25, y 0.75.
QList<QRectF> multiviewGrid(int columns, int count, double size, double top)
{
    QList<QRectF> tiles;
    for (int k = 0; k < count; ++k)
        tiles.append(QRectF((k % columns) * size, top + (k / columns) * size, size, size));
    return tiles;
}

// The strip takes share of the tile's height but at least 14 pixels: 0.14 of a 266 pixel tile
// gives about 37. Without text there is no strip either. The pen is left white.
void multiviewLabel(QPainter &painter, const QRectF &tile, const QString &text, double share, bool bottom)
{
    if (text.isEmpty())
        return;
    const double t = std::max(14.0, tile.height() * share);
    const QRectF strip(tile.left(), bottom ? tile.bottom() - t : tile.top(), tile.width(), t);
    painter.fillRect(strip, QColor(0, 0, 0, 170));
    painter.setPen(Qt::white);
    painter.drawText(strip.adjusted(6, 0, -6, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
}

// A tile's rectangle on whole pixels.
QRect pixelRect(const QRectF &r)
{
    return QRect(int(std::lround(r.x())), int(std::lround(r.y())), int(std::lround(r.width())), int(std::lround(r.height())));
}

// An opaque tile picture (RGB32 words are opaque premultiplied ARGB32 ones) copied row by row.
void copyTile(QImage &canvas, const QRect &place, const QImage &tile)
{
    // Clipping moves the start in both pictures alike: with place starting at x -3, pixel 3 of
    // each tile row lands in column 0. The tile must be at least as large as place, as its rows
    // are read unchecked.
    const QRect to = place & canvas.rect();
    for (int y = to.top(); y <= to.bottom(); ++y)
        std::memcpy(canvas.scanLine(y) + qsizetype(to.left()) * 4,
                    tile.constScanLine(y - place.top()) + qsizetype(to.left() - place.left()) * 4,
                    size_t(to.width()) * 4);
}

// Levels are linear amplitudes, shown on a scale from -60 to 0 dB. A level of 0.1 is -20 dB, which
// fills two thirds of the meter in green; 0.5 is just under -6 dB and so still yellow.
void multiviewMeters(QPainter &painter, const QRectF &tile, double left, double right)
{
    const double e = std::max(tile.width() / 60, 4.0);
    const double levels[2] = {left, right};
    for (int i = 0; i < 2; ++i) {
        const int n = 2 - i;
        const double level = levels[i];
        const double db = level > 0.000001 ? 20 * std::log10(level) : -100.0;
        const double fraction = std::clamp((db + 60) / 60, 0.0, 1.0);
        const QRectF meter(tile.right() - n * (e + 2) - 2, tile.top() + 4, e, tile.height() - 8);
        painter.fillRect(meter, QColor(0, 0, 0, 160));
        const QColor bar = db > -6 ? QColor(220, 50, 40) : db > -18 ? QColor(230, 200, 40) : QColor(60, 200, 80);
        const double h = fraction * meter.height();
        painter.fillRect(QRectF(meter.left(), meter.bottom() - h, meter.width(), h), bar);
    }
}

} // namespace

QStringList OutputFrames::layoutNames()
{
    return {tr("Preview / Output + 입력 8개"), tr("Preview / Output + 입력 14개"), tr("Preview / Output + 입력 2개"),
            tr("Output 한 화면"), tr("레거시 (+8, 제목·미터 없음)")};
}

QList<QRectF> OutputFrames::layoutRects(int layout)
{
    switch (layout) {
    case 1:
        return multiviewGrid(4, 16, 0.25, 0);
    case 2:
        return multiviewGrid(2, 4, 0.5, 0);
    case 3:
        // The null rectangle keeps index 0 for Preview, so that Output stays at index 1; the
        // drawing and the hit test skip it.
        return {QRectF(), QRectF(0, 0, 1, 1)};
    default: {
        QList<QRectF> tiles = {QRectF(0, 0, 0.5, 0.5), QRectF(0.5, 0, 0.5, 0.5)};
        tiles += multiviewGrid(4, 8, 0.25, 0.5);
        return tiles;
    }
    }
}

// A slot whose key belongs to an input fixes that tile; the others take the input numbers in turn,
// and a fixed tile uses up none of them. With three inputs, four tiles and the second slot set to
// input 3, the result is 1, 3, 2, 3. A 0 marks a tile left empty.
QList<int> OutputFrames::tileInputs(int multiview, int count) const
{
    const QStringList &slotKeys = multiviewConfig(m_engine, multiview).viewSlots;
    const int inputCount = int(m_engine.state().inputs.size());
    QList<int> numbers;
    int next = 1;
    for (int i = 0; i < count; ++i) {
        if (i < slotKeys.size() && !slotKeys.at(i).trimmed().isEmpty()) {
            const int number = m_engine.inputNumber(QUuid::fromString(slotKeys.at(i).trimmed()));
            if (number > 0) {
                numbers.append(number);
                continue;
            }
        }
        numbers.append(next <= inputCount ? next : 0);
        ++next;
    }
    return numbers;
}

// Preview and Output are composited afresh, inputs come from scaled copies kept between passes.
// image supplies the size and format and is then replaced, so its old content does not matter.
void OutputFrames::paintMultiview(int multiview, QImage &image)
{
    // Advanced before the tiles are fetched: tilePicture stamps each one with this number, and the
    // loop at the end drops those with an old stamp.
    ++m_multiviewPasses;
    const OutputsConfig::MultiViewLayout &config = multiviewConfig(m_engine, multiview);
    const Settings &settings = m_engine.settings();
    const SwitcherState &state = m_engine.state();
    const double W = image.width(), H = image.height();
    // Painted in the compositor's format, where Qt blends with its fast routines, and turned
    // into the output's byte order once when that differs.
    QImage canvas(image.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(QColor(16, 16, 16, 255));
    QPainter painter(&canvas);
    // The only pictures drawn here are tiles at their own size: Qt blits those only without
    // smooth sampling.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Gap between tiles and width of the border: 4 pixels at height 1080. Each tile is inset by
    // half of it and the pen straddles the edge, so the borders of neighbours meet.
    const double d = std::max(H / 270, 2.0);
    QFont font = painter.font();
    font.setPixelSize(std::max(10, int(H / 40)));
    font.setWeight(QFont::Bold);
    painter.setFont(font);

    const QList<QRectF> tiles = layoutRects(config.layout);
    const int pvpgm = config.inputsOnly ? 0 : 2;
    const QList<int> inputs = tileInputs(multiview, int(tiles.size()) - pvpgm);
    const bool legacy = config.layout == multiviewLegacyLayout;
    for (int j = 0; j < tiles.size(); ++j) {
        const QRectF &tile = tiles.at(j);
        if (tile.isNull())
            continue;
        const QRectF r(tile.x() * W + d / 2, tile.y() * H + d / 2, tile.width() * W - d, tile.height() * H - d);
        QString label;
        QColor border;
        if (j < pvpgm) {
            const bool preview = j == 0;
            const Scene scene = preview ? m_engine.previewScene() : m_engine.programScene();
            // Composited straight into its place on the canvas, which has the compositor's format.
            const QRect place = pixelRect(r) & canvas.rect();
            if (!place.isEmpty()) {
                // A window onto the canvas memory, owning no pixels, so it must not outlive the
                // canvas. At 1920x1080 the Output tile of layout 0 starts at 962, 2, which is 3848
                // bytes into row 2.
                QImage tilePart(canvas.bits() + qsizetype(place.y()) * canvas.bytesPerLine() + qsizetype(place.x()) * 4,
                                place.width(), place.height(), canvas.bytesPerLine(), canvas.format());
                m_compositor->paintScene(scene, tilePart);
            }
            const InputItem *shown = m_engine.findInput(preview ? state.preview : state.output);
            label = config.inputHeadings && shown ? shown->title
                                                  : (preview ? QStringLiteral("Preview") : QStringLiteral("Output"));
            border = preview ? settings.displayPreviewColour : settings.displayOutputColour;
            if (!preview && config.showMeters && !legacy)
                multiviewMeters(painter, r, state.masterMeterF1, state.masterMeterF2);
        } else {
            const int i = j - pvpgm;
            const int number = i < inputs.size() ? inputs.at(i) : 0;
            border = QColor(70, 70, 70, 255);
            const QUuid *key = number > 0 ? m_engine.inputKeyAt(number) : nullptr;
            const InputItem *input = key ? m_engine.findInput(*key) : nullptr;
            const QRect place = pixelRect(r);
            // The reference may point into m_tilePictures, where the next insertion can move it,
            // so the picture is copied out before another tile is fetched.
            const QImage *picture = input ? &tilePicture(*key, place.size()) : nullptr;
            if (picture && !picture->isNull())
                copyTile(canvas, place, *picture);
            else
                painter.fillRect(r, Qt::black);
            if (input) {
                label = QStringLiteral("%1 %2").arg(number).arg(input->title);
                if (*key == state.output)
                    border = settings.displayOutputColour;
                else if (*key == state.preview)
                    border = settings.displayPreviewColour;
            }
        }
        if (!legacy)
            multiviewLabel(painter, r, label, j < pvpgm ? 0.08 : 0.14, config.titlesBottom);
        // Set anew for every tile, because the label leaves a white pen; a brush would paint over
        // the picture.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(border, std::max(d, 2.0), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawRect(r);
        if (j == 1 && j < pvpgm)
            drawAlertBadge(painter, r, onAirAlertText(m_engine.onAirAlert));
    }
    // Qt copies the pixels of a picture that is still being painted; once the painter has ended,
    // image can simply share them.
    painter.end();
    image = canvas.format() == image.format() ? canvas : canvas.convertToFormat(image.format());
    for (auto it = m_tilePictures.begin(); it != m_tilePictures.end();) {
        // Two multiviews take turns: a tile neither showed in a few passes is gone.
        if (m_multiviewPasses - it->lastPass > 4)
            it = m_tilePictures.erase(it);
        else
            ++it;
    }
}

// Returns an entry of m_tilePictures or, without a picture or a size, the static null image, which
// paintMultiview turns into a black tile.
const QImage &OutputFrames::tilePicture(const QUuid &input, QSize size)
{
    static const QImage none;
    const QImage &picture = m_mediaCache.image(input);
    if (picture.isNull() || size.isEmpty())
        return none;
    TilePicture &tile = m_tilePictures[qMakePair(input, (quint64(size.width()) << 32) | quint64(size.height()))];
    tile.lastPass = m_multiviewPasses;
    const quint64 serial = m_mediaCache.serial(input);
    if (!tile.image.isNull() && tile.serial == serial && tile.sourceKey == picture.cacheKey())
        return tile.image;
    tile.serial = serial;
    tile.sourceKey = picture.cacheKey();
    // Input tiles show the cached picture as it is, scaled fast, once per new picture, and
    // always opaque (copied into the canvas as they are).
    const bool opaque = !picture.hasAlphaChannel();
    const QImage::Format format = opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    // The old buffer is written over when it fits and nobody shares it; painting into a shared one
    // would first copy pixels that are about to be replaced.
    if (tile.image.size() != size || tile.image.format() != format || !tile.image.isDetached())
        tile.image = QImage(size, format);
    // Transparent parts then show black, not the previous picture of a reused buffer. An opaque
    // picture covers the whole tile and needs no fill.
    if (!opaque)
        tile.image.fill(Qt::black);
    QPainter painter(&tile.image);
    painter.drawImage(QRect(QPoint(0, 0), size), picture);
    painter.end();
    return tile.image;
}

// Sizes follow the tile: 536 pixels high gives a text size of 38 and a badge 76 high. save and
// restore keep the caller's font and switched-off antialiasing for the remaining tiles.
void OutputFrames::drawAlertBadge(QPainter &painter, const QRectF &tile, const QString &text)
{
    if (text.isEmpty())
        return;
    painter.save();
    QFont font = painter.font();
    const int s = std::max(12, int(tile.height() / 14));
    font.setPixelSize(s);
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    const double advance = QFontMetricsF(font).horizontalAdvance(text);
    const double w = std::min(advance + 2.4 * s, tile.width() - 12);
    const QRectF badge(tile.center().x() - w / 2, tile.top() + 0.8 * s, w, 2.0 * s);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(255, 208, 64, 255), 2));
    painter.setBrush(QColor(176, 30, 30, 225));
    painter.drawRoundedRect(badge, 6, 6);
    painter.setPen(Qt::white);
    painter.drawText(badge, Qt::AlignCenter, text);
    painter.restore();
}

// Walks the tiles as paintMultiview does and has to stay in step with it, or a click would pick
// another input than the one shown. In layout 0 without slots, the point 0.3, 0.6 falls in tile 3,
// which is input 2.
int OutputFrames::inputAt(int multiview, QPointF point) const
{
    const OutputsConfig::MultiViewLayout &config = multiviewConfig(m_engine, multiview);
    const QList<QRectF> tiles = layoutRects(config.layout);
    const int pvpgm = config.inputsOnly ? 0 : 2;
    const QList<int> inputs = tileInputs(multiview, int(tiles.size()) - pvpgm);
    for (int j = 0; j < tiles.size(); ++j) {
        // A null tile would otherwise claim the point 0, 0.
        const QRectF &tile = tiles.at(j);
        // Edges count as inside, so a point on the border hits the first tile in layout order.
        if (tile.isNull() || point.x() < tile.left() || point.x() > tile.right() || point.y() < tile.top()
            || point.y() > tile.bottom())
            continue;
        if (j < pvpgm)
            return m_engine.inputNumber(j == 0 ? m_engine.state().preview : m_engine.state().output);
        const int i = j - pvpgm;
        return i < inputs.size() ? inputs.at(i) : 0;
    }
    return 0;
}

} // namespace kelm
