/*
 * Turns a telestrator's document into a picture once per frame and lends the runtime a way to
 * fetch other inputs' pictures. Each tick goes from the runtime's document through the canvas to
 * the media context's picture store. The background provider is tied to the source's lifetime,
 * with the source's own address as its owner key.
 */
#include "livepen/livepensource.h"

#include "core/engine.h"
#include "core/scene.h"
#include "livepen/livepencanvas.h"
#include "livepen/livepenmodule.h"
#include "render/video/cpupictures.h"
#include "sources/mediasource.h"
#include "sources/picturesink.h"

namespace kelm::livepen {

namespace {

class LivePenSource final : public media::ExtraSource
{
public:
    LivePenSource(const InputItem &item, const media::MediaContext &context, QObject *parent)
        : media::ExtraSource(item, context, parent), m_canvas(context.outputSize)
    {
        if (Runtime *runtime = livePen())
            runtime->installBackgroundProvider(this, [this](const QUuid &input) { return background(input); });
    }

    // The provider reads this source's engine and media cache: it must not stay behind.
    ~LivePenSource() override
    {
        if (Runtime *runtime = livePen())
            runtime->removeBackgroundProvider(this);
    }

    void frameTick(const InputItem &) override
    {
        Runtime *runtime = livePen();
        if (!runtime || !context().pictures)
            return;
        Document &document = runtime->document(key());
        const QSize size = context().outputSize;
        if (size.height() > 0)
            document.setAspectRatio(double(size.width()) / size.height());
        const qint64 now = context().engine->nowMs();
        // Expiring comes before painting, so that strokes whose time is up are already missing
        // from this frame.
        document.expire(now);
        // The canvas answers whether anything changed; an unchanged drawing costs no upload.
        if (m_canvas.update(document, now))
            context().pictures->setImageRegion(key(), m_canvas.image(), m_canvas.dirtyRegion());
    }

private:
    Runtime *livePen() const
    {
        auto *module = context().engine ? context().engine->module<LivePenModule>() : nullptr;
        return module ? &module->runtime() : nullptr;
    }

    // The input's processed picture as the preview scene shows it, a copy of its own.
    QImage background(const QUuid &input) const
    {
        if (!context().pictures)
            return QImage();
        const Scene scene = context().engine->previewScene();
        video::CpuPictures pictures(context().pictures->publishedPictures());
        // Without an output size the picture is made at 1920x1080, so that the provider still has
        // a size to render to.
        const QSize size = context().outputSize.isEmpty() ? QSize(1920, 1080) : context().outputSize;
        pictures.setTargetSize(size);
        // The renderer is local to this call, so the result is detached from it before it is
        // returned.
        return pictures.inputPicture(input, scene.inputs, scene.mirroredInputs, size).copy();
    }

    LivePenCanvas m_canvas;
};

} // namespace

media::MediaSource *createLivePenSource(const InputItem &item, const media::SourceSetup &setup, QObject *parent)
{
    return new LivePenSource(item, setup.context, parent);
}

} // namespace kelm::livepen
