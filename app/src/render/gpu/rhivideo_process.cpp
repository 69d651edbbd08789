/*
 * Turns a raw source picture into a processed one on the GPU and reuses the earlier result while
 * its inputs stay the same. processPass() finds the state kept for a key and compares source,
 * fill, effect images and settings with those of the last run. On a difference it queues a
 * full-target quad with the numbers from processUniforms(), then hands the state to runEffects().
 * The new result gets a fresh version.
 */
#include "render/gpu/rhivideo.h"

#include "render/gpu/rhivideo_state.h"
#include "render/video/pixelsettingskey.h"
#include "render/video/processparams.h"

namespace kelm {

namespace {

void setProcessVector(RhiVideo::Vectors &p, int index, float x, float y, float z, float w)
{
    p[index * 4] = x;
    p[index * 4 + 1] = y;
    p[index * 4 + 2] = z;
    p[index * 4 + 3] = w;
}

float processFlag(bool on)
{
    return on ? 1.0f : 0.0f;
}

} // namespace

RhiVideo::Vectors RhiVideo::processUniforms(const SceneInput &input, QSize size, bool mattePresent)
{
    const video::ProcessParams q = video::makeProcessParams(input, size, mattePresent);
    // Zero-initialised, so whatever lies beyond vector 14 reaches the shader as 0.
    Vectors p{};
    setProcessVector(p, 0, q.invWidth, q.invHeight, q.sharpenAmount, processFlag(q.deinterlaceBlend));
    setProcessVector(p, 1, processFlag(q.premultiplied), processFlag(q.rec601to709), processFlag(q.ccEnabled), q.alpha);
    setProcessVector(p, 2, q.offset[0], q.offset[1], q.offset[2], q.saturation);
    setProcessVector(p, 3, q.blackLevel, q.stretch, q.lumaKey, processFlag(q.useMatte));
    for (int row = 0; row < 3; ++row)
        setProcessVector(p, 4 + row, q.colourMatrix[row * 3], q.colourMatrix[row * 3 + 1], q.colourMatrix[row * 3 + 2], 0);
    setProcessVector(p, 7, q.lift[0], q.lift[1], q.lift[2], q.ccSaturation);
    setProcessVector(p, 8, q.gammaExponent[0], q.gammaExponent[1], q.gammaExponent[2], processFlag(q.keyEnabled));
    setProcessVector(p, 9, q.gain[0], q.gain[1], q.gain[2], q.chromaDistance);
    // The fourth component of the hue rows would be idle, so it carries three scalars: vector 10
    // ends with the spill amount, 11 with the softness, 12 with the dominant channel.
    const float rowExtras[3] = {q.spillAmount, q.softness, float(q.dominantChannel)};
    for (int row = 0; row < 3; ++row)
        setProcessVector(p, 10 + row, q.hueMatrix[row * 3], q.hueMatrix[row * 3 + 1], q.hueMatrix[row * 3 + 2],
                         rowExtras[row]);
    setProcessVector(p, 13, q.keyColour[0], q.keyColour[1], q.keyColour[2], q.keyCb);
    setProcessVector(p, 14, q.tolerance[0], q.tolerance[1], q.tolerance[2], q.keyCr);
    return p;
}

RhiVideo::Picture RhiVideo::processPass(const QUuid &key, const SceneInput &input, const Raw &raw)
{
    // A reference into the hash: a new key yields a null pointer, and the assignment below stores
    // the state in the hash itself.
    ProcessState *&slot = d->processStates[key];
    if (!slot)
        slot = new ProcessState;
    ProcessState &state = *slot;
    state.lastUse = d->frameCounter;
    const Picture unprocessed{raw.texture, raw.version, false};

    const QSize size = raw.size.isEmpty() ? raw.texture->pixelSize() : raw.size;
    if (!ensureTarget(state.targets[0], size) || !ensureTarget(state.targets[1], size))
        return unprocessed;

    Raw fill;
    if (!input.key.keyFillInput.isNull())
        fill = d->raw(input.key.keyFillInput);
    const quint64 fillVersion = fill.texture ? fill.version : 0;

    QList<quint64> imageVersions;
    imageVersions.reserve(input.effects.size());
    // Skipped effects still append 0, so the list keeps one entry per effect and an image that
    // appears or is reloaded changes it.
    for (const VideoEffect &effect : input.effects) {
        const ImageEntry *image = effect.enabled && effect.type != 0 ? imageTexture(effect.file, effect.type == 1)
                                                                     : nullptr;
        imageVersions.append(image && image->texture ? image->version : 0);
    }
    const SceneInput processingKey = video::pixelSettingsKey(input);

    // An outputVersion of 0 means that no run has finished yet. A raw picture going from version 7
    // to 8 is enough to miss here.
    if (state.outputVersion != 0 && state.outputTexture && state.sourceTexture == raw.texture
        && state.sourceVersion == raw.version && state.fillVersion == fillVersion
        && state.effectImageVersions == imageVersions && state.processingKey == processingKey)
        return {state.outputTexture, state.outputVersion, true};

    Pass pass{state.targets[0].renderTarget, d->processPipeline, size, {}, state.targets[0].texture};
    // The shader's second texture slot must be bound even without a fill picture.
    QRhiTexture *aux = fill.texture ? fill.texture : d->dummyTexture;
    if (!addQuad(pass, bindingsFor(raw.texture, aux), kVideoFullTargetCorners, QRectF(0, 0, 1, 1),
                 processUniforms(input, size, fill.texture != nullptr)))
        return unprocessed;
    d->passes.append(pass);

    // The effect list stores its image versions before running, so it reads them from the state.
    state.effectImageVersions = imageVersions;
    // The process pass drew into targets[0], so the effects start from there; the index then
    // selects the output texture.
    int current = 0;
    runEffects(input, state, current, size);

    state.outputTexture = state.targets[current].texture;
    state.sourceTexture = raw.texture;
    state.sourceVersion = raw.version;
    state.fillVersion = fillVersion;
    state.processingKey = processingKey;
    state.outputVersion = nextVersion();
    return {state.outputTexture, state.outputVersion, true};
}

} // namespace kelm
