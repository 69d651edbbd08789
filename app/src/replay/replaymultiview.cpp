/*
 * Draws the replay multiview into an image supplied by the caller, reading the engine state and
 * changing none of it. In quad mode the four channels fill the picture; otherwise channels A and B
 * take the upper half and the cameras the lower half in rows of four. Places are given as
 * fractions of the image and turned into pixels in one spot, so the layout suits any size. Channel
 * pictures come from the player, camera pictures from its thumbnails or from the live source.
 */
#include "replay/replaymultiview.h"

#include "core/engine.h"
#include "render/framesource.h"
#include "replay/replayplayer.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

namespace kelm::replay {

namespace {

const QColor background(12, 12, 12);
const QColor unmarked(70, 70, 70);
const QColor channelAAngle(60, 210, 110);
const QColor channelBAngle(29, 111, 196);

constexpr const char *channelNames[replayChannelCount] = {"A", "B", "C", "D"};

// Holds what the drawing steps share during one call of paintMultiview. It keeps references only
// and is filled by position, so the order of the fields must match the initialiser there.
struct Painter
{
    const Engine &engine;
    const ReplayState &replay;
    QPainter &painter;
    double width;
    double height;
    double border;

    QString sourceName(int camera) const
    {
        // Cameras count from 1 and the array from 0. A number out of range is clamped, so 0 reads
        // the first camera.
        const ReplayCameraSource &source = replay.session.cameras[size_t(std::clamp(camera, 1, replayCameraCount) - 1)];
        if (source.kind == ReplayCameraSource::Output)
            return QStringLiteral("Output %1").arg(source.output);
        if (source.kind == ReplayCameraSource::Input) {
            const InputItem *input = engine.findInput(source.input);
            return input ? input->title : QString();
        }
        return QString();
    }

    // The output is tested before the preview, so an input that is on both gets the output colour.
    // Channels C and D pass a null key and stay unmarked.
    QColor tally(const QUuid &outputKey) const
    {
        const SwitcherState &state = engine.state();
        if (!outputKey.isNull() && outputKey == state.output)
            return engine.settings().displayOutputColour;
        if (!outputKey.isNull() && outputKey == state.preview)
            return engine.settings().displayPreviewColour;
        return unmarked;
    }

    void tile(const QRectF &fraction, const QImage &picture, const QString &label, const QColor &outline)
    {
        // Half a border is left free on each side. At 1920 wide with a border of 4, a left half
        // tile spans 2 to 958 and the right one starts at 962, so their outlines meet at 960.
        const QRectF r(border / 2 + width * fraction.x(), border / 2 + height * fraction.y(),
                       width * fraction.width() - border, height * fraction.height() - border);
        // The black shows when there is no picture yet.
        painter.fillRect(r, Qt::black);
        if (!picture.isNull())
            painter.drawImage(r, picture);
        if (!replay.options.onlyVideoOnMultiView && !label.isEmpty()) {
            const QRectF bar(r.left(), r.top(), r.width(), std::max(0.1 * r.height(), 14.0));
            painter.fillRect(bar, QColor(0, 0, 0, 170));
            painter.setPen(Qt::white);
            painter.drawText(bar.adjusted(6, 0, -6, 0), Qt::AlignLeft | Qt::AlignVCenter, label);
        }
        // Without this, drawRect would fill the tile with the current brush and could cover the
        // picture.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(outline, std::max(border, 2.0), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawRect(r);
    }

    void channel(int e, const QRectF &fraction, const QImage &picture, const QUuid &outputKey)
    {
        const int camera = replay.channels[size_t(e)].camera;
        tile(fraction, picture,
             QStringLiteral("%1  %2 %3").arg(QLatin1String(channelNames[e])).arg(camera).arg(sourceName(camera)),
             tally(outputKey));
    }
};

} // namespace

void paintMultiview(const Engine &engine, ReplayPlayer &player, const FrameSource &live, qint64 replayNowMs,
                    QImage &image)
{
    // Painted before the check, so without a replay the caller gets a plain background instead of
    // old contents.
    image.fill(background);
    const ReplayState &replay = engine.state().replay;
    if (!replay.hasInput)
        return;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const double H = image.height();
    QFont font = painter.font();
    font.setPixelSize(std::max(int(H / 40), 10));
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    // The border grows with the height: 4 pixels at 1080, and no less than 2.
    Painter p{engine, replay, painter, double(image.width()), H, std::max(H / 270, 2.0)};

    if (replay.quadMode) {
        static const QRectF quad[replayChannelCount] = {QRectF(0, 0, 0.5, 0.5), QRectF(0.5, 0, 0.5, 0.5),
                                                        QRectF(0, 0.5, 0.5, 0.5), QRectF(0.5, 0.5, 0.5, 0.5)};
        const QUuid keys[replayChannelCount] = {replay.inputAKey, replay.inputBKey, QUuid(), QUuid()};
        for (int e = 0; e < replayChannelCount; ++e)
            p.channel(e, quad[e], player.channelImage(e), keys[e]);
        return;
    }

    p.channel(0, QRectF(0, 0, 0.5, 0.5), player.channelImage(0), replay.inputAKey);
    p.channel(1, QRectF(0.5, 0, 0.5, 0.5), player.channelImage(1), replay.inputBKey);
    const qint64 positionA = replay.channels[0].positionMs;
    // While channel A has no position, the angles show the newest time.
    const qint64 angleTime = positionA < 1 ? replayNowMs : positionA;
    for (int j = 1; j <= replayCameraCount; ++j) {
        const ReplayCameraSource &source = replay.session.cameras[size_t(j - 1)];
        QImage picture;
        // Recorded angles are shown only outside live mode. Otherwise an Input camera shows its
        // live picture, and an Output camera gets a label but no picture.
        if (replay.options.previewAllAngles && !replay.live && source.kind != ReplayCameraSource::None) {
            player.requestThumbnail(j, angleTime);
            picture = player.thumbnail(j);
        } else if (source.kind == ReplayCameraSource::Input) {
            picture = live.image(source.input);
        }
        // A camera used by both channels gets channel A's colour.
        const QColor outline = j == replay.channels[0].camera   ? channelAAngle
                               : j == replay.channels[1].camera ? channelBAngle
                                                                : unmarked;
        const QString name = p.sourceName(j);
        // The remainder gives the column and the whole division the row: a j of 6 lands in the
        // second column of the second row, at 0.25 and 0.75.
        p.tile(QRectF(((j - 1) % 4) * 0.25, 0.5 + ((j - 1) / 4) * 0.25, 0.25, 0.25), picture,
               name.isEmpty() ? QString() : QStringLiteral("%1 %2").arg(j).arg(name), outline);
    }
}

} // namespace kelm::replay
