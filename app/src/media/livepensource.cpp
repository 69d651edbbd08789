/*
 * Keeps a canvas in step with the live-pen document stored under the input's key. Each tick sets
 * the document's aspect ratio, expires what is out of date, updates the canvas and writes to the
 * media cache only if the update reports a change. Apart from the ticks, the runtime can ask for
 * an input's background through a callback that is installed in the constructor and removed in the
 * destructor.
 */
#include "media/livepensource.h"

#include "core/engine.h"
#include "core/scene.h"
#include "livepen/livepencanvas.h"
#include "livepen/livepenmodule.h"
#include "media/mediasource.h"
#include "render/mediacache.h"
#include "render/video/cpupictures.h"

namespace kelm::media {
namespace {

class LivePenSource final : public ExtraSource
{
public:
    LivePenSource(const InputItem &item, const MediaContext &context, QObject *parent)
        : ExtraSource(item, context, parent), m_canvas(context.outputSize)
    {
        // The callback captures this source, and the same pointer is the key by which the
        // destructor removes it.
        if (livepen::Runtime *runtime = livePen())
            runtime->installBackgroundProvider(this, [this](const QUuid &input) { return background(input); });
    }

    // The provider reads this source's engine and media cache: it must not stay behind.
    ~LivePenSource() override
    {
        if (livepen::Runtime *runtime = livePen())
            runtime->removeBackgroundProvider(this);
    }

    void frameTick(const InputItem &) override
    {
        livepen::Runtime *runtime = livePen();
        // A runtime is found only through an engine, so past this check context().engine is not
        // null either.
        if (!runtime || !context().mediaCache)
            return;
        livepen::Document &document = runtime->document(key());
        const QSize size = context().outputSize;
        // Guards the division: 1920 by 1080 gives about 1.78, while a height of 0 leaves the
        // document's ratio as it was.
        if (size.height() > 0)
            document.setAspectRatio(double(size.width()) / size.height());
        // One time serves both calls, and expiry comes first so that the canvas is updated from
        // what is left.
        const qint64 now = context().engine->nowMs();
        document.expire(now);
        if (m_canvas.update(document, now))
            context().mediaCache->setImageRegion(key(), m_canvas.image(), m_canvas.dirtyRegion());
    }

private:
    // Looked up on each call instead of being kept; null without an engine or without the live-pen
    // module.
    livepen::Runtime *livePen() const
    {
        auto *module = context().engine ? context().engine->module<livepen::LivePenModule>() : nullptr;
        return module ? &module->runtime() : nullptr;
    }

    // The input's processed picture as the preview scene shows it, a copy of its own.
    QImage background(const QUuid &input) const
    {
        if (!context().mediaCache)
            return QImage();
        // The engine needs no check here, since the provider is installed only when livePen()
        // found a runtime through it.
        const Scene scene = context().engine->previewScene();
        video::CpuPictures pictures(*context().mediaCache);
        // An output size with a side of 0 or less counts as empty and is replaced by 1920 by 1080,
        // so the picture always has a usable size.
        const QSize size = context().outputSize.isEmpty() ? QSize(1920, 1080) : context().outputSize;
        pictures.setTargetSize(size);
        return pictures.inputPicture(input, scene.inputs, scene.mirroredInputs, size).copy();
    }

    livepen::LivePenCanvas m_canvas;
};

} // namespace

MediaSource *createLivePenSource(const InputItem &item, const SourceSetup &setup, QObject *parent)
{
    return new LivePenSource(item, setup.context, parent);
}

} // namespace kelm::media
