#include "render/gpu/rhivideo.h"

namespace kelm {

struct RhiVideo::State
{
    QRhi *rhi = nullptr; // borrowed; null while not initialised
    QHash<QUuid, Picture> results;
};

RhiVideo::RhiVideo() : d(std::make_unique<State>()) {}

RhiVideo::~RhiVideo()
{
    releaseResources();
}

bool RhiVideo::initialize(QRhi *rhi, QRhiBuffer *, int, QRhiSampler *, QString *)
{
    d->rhi = rhi;
    return true;
}

void RhiVideo::prepareFrame(QRhiResourceUpdateBatch *, const QHash<QUuid, SceneInput> &, const QList<QUuid> &,
                            const std::function<Raw(const QUuid &)> &, QSize)
{
    d->results.clear();
}

void RhiVideo::recordPasses(QRhiCommandBuffer *) {}

quint64 RhiVideo::pictureVersion(const QUuid &key) const
{
    return d->results.value(key).version;
}

QRhiShaderResourceBindings *RhiVideo::pictureBindings(const QUuid &) const
{
    return nullptr;
}

void RhiVideo::forgetTexture(QRhiTexture *) {}

void RhiVideo::releaseResources()
{
    d->results.clear();
    d->rhi = nullptr;
}

} // namespace kelm
