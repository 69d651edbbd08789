/*
 * Converts NV12 and I420 frames to RGB on the GPU. initialize() builds the shared pipeline,
 * sampler and vertex buffer, and upload() then keeps a set of plane textures, uniforms and a
 * render target per key, records the transfers in the caller's batch and queues the key.
 * recordPasses() draws the queued keys and empties the queue, so it has to follow the submission
 * of that batch. The per-key sets are rebuilt when the target, format or size changes, and the
 * targets themselves belong to the caller.
 */
#include "render/gpu/rhiyuv.h"

#include "render/gpu/shaderpack.h"

#include <QMatrix4x4>
#include <QtGui/private/qrhi_p.h>
#include <array>
#include <cstring>

namespace kelm {

namespace {

constexpr int kYuvUniformBytes = 320; // clipCorr (64) + 16 vectors, as video.vert declares
constexpr int kYuvVertexBytes = 24;   // x, y, z, w, u, v

// The whole target, triangle-strip order: top-left, top-right, bottom-left, bottom-right.
constexpr std::array<float, 24> kYuvQuad{-1, 1, 0.5f, 1, 0, 0, 1, 1, 0.5f, 1, 1, 0,
                                          -1, -1, 0.5f, 1, 0, 1, 1, -1, 0.5f, 1, 1, 1};

// The rows of the matrix from 8-bit codes read as 0..1 to RGB 0..1, offsets in the fourth column.
std::array<float, 12> yuvMatrixRows(YuvMatrix matrix, bool fullRange)
{
    // The two luma weights define the standard; green is the remainder, so the three sum to 1. Any
    // matrix value other than Bt601 is treated as BT.709.
    const double kr = matrix == YuvMatrix::Bt601 ? 0.299 : 0.2126;
    const double kb = matrix == YuvMatrix::Bt601 ? 0.114 : 0.0722;
    const double kg = 1.0 - kr - kb;
    // Limited range puts luma in codes 16 to 235 and chroma in 16 to 240, hence the spans 219 and
    // 224. Code 235 gives 235/255 * 255/219 - 16/219 = 1, and code 16 gives 0.
    const double yScale = fullRange ? 1.0 : 255.0 / 219.0;
    const double yOffset = (fullRange ? 0.0 : 16.0) / 255.0;
    const double cScale = fullRange ? 1.0 : 255.0 / 224.0;
    // Neutral chroma is code 128, which reads as 128/255 and not exactly 0.5.
    const double half = 128.0 / 255.0;
    const double rv = 2.0 * (1.0 - kr) * cScale;
    const double gu = -2.0 * kb * (1.0 - kb) / kg * cScale;
    const double gv = -2.0 * kr * (1.0 - kr) / kg * cScale;
    const double bu = 2.0 * (1.0 - kb) * cScale;
    const double y0 = -yOffset * yScale;
    // The fourth column folds the luma offset and the chroma centring into one constant per row.
    // For limited BT.709 red, rv is about 1.793 and the constant about -0.073 - 1.793 * 0.502 =
    // -0.973, so neutral chroma cancels out and leaves grey.
    return {float(yScale), 0.0f, float(rv), float(y0 - rv * half),
            float(yScale), float(gu), float(gv), float(y0 - (gu + gv) * half),
            float(yScale), float(bu), 0.0f, float(y0 - bu * half)};
}

// Deletes in argument order and nulls the caller's own pointers, so a second call on the same
// members does nothing. Callers list bindings before the textures and buffers they refer to.
template<typename... T>
void deleteYuvResources(T *&...resources)
{
    ((delete resources, resources = nullptr), ...);
}

// Rounds up so that an odd last column or row keeps its chroma sample: 5 x 3 luma gives 3 x 2
// chroma.
QSize chromaSize(QSize size)
{
    return QSize((size.width() + 1) / 2, (size.height() + 1) / 2);
}

} // namespace

RhiYuvConverter::~RhiYuvConverter()
{
    releaseResources();
}

bool RhiYuvConverter::takes(const RawFrame &frame, QSize outputSize)
{
    return (frame.format == RawPixelFormat::Nv12 || frame.format == RawPixelFormat::I420) && frame.isValid()
           && frame.size.width() <= outputSize.width() && frame.size.height() <= outputSize.height();
}

bool RhiYuvConverter::initialize(QRhi *rhi, QRhiRenderPassDescriptor *descriptor)
{
    // Makes a repeated call start from nothing, also when the device has changed.
    releaseResources();
    if (!rhi || !descriptor || !rhi->isTextureFormatSupported(QRhiTexture::R8)
        || !rhi->isTextureFormatSupported(QRhiTexture::RG8))
        return false;
    const QShader vertex = loadShader(QStringLiteral(":/shaders/video.vert.qsb"));
    const QShader fragment = loadShader(QStringLiteral(":/shaders/yuv.frag.qsb"));
    if (!vertex.isValid() || !fragment.isValid())
        return false;
    m_rhi = rhi;
    m_descriptor = descriptor;
    m_sampler = rhi->newSampler(QRhiSampler::Nearest, QRhiSampler::Nearest, QRhiSampler::None,
                                QRhiSampler::ClampToEdge, QRhiSampler::ClampToEdge);
    // The 1 x 1 texture and this uniform buffer exist to give the pipeline a complete binding
    // layout. Drawing uses the per-key bindings from ensurePlanes(), which must keep the same
    // slots, types and stages to stay compatible with it.
    m_layoutTexture = rhi->newTexture(QRhiTexture::R8, QSize(1, 1));
    m_layoutUniforms = rhi->newBuffer(QRhiBuffer::Dynamic, QRhiBuffer::UniformBuffer, kYuvUniformBytes);
    m_vertices = rhi->newBuffer(QRhiBuffer::Immutable, QRhiBuffer::VertexBuffer, int(sizeof(kYuvQuad)));
    if (!m_sampler->create() || !m_layoutTexture->create() || !m_layoutUniforms->create() || !m_vertices->create()) {
        releaseResources();
        return false;
    }
    m_layout = rhi->newShaderResourceBindings();
    const auto stages = QRhiShaderResourceBinding::VertexStage | QRhiShaderResourceBinding::FragmentStage;
    const auto fragmentStage = QRhiShaderResourceBinding::FragmentStage;
    m_layout->setBindings({QRhiShaderResourceBinding::uniformBuffer(0, stages, m_layoutUniforms),
                           QRhiShaderResourceBinding::sampledTexture(1, fragmentStage, m_layoutTexture, m_sampler),
                           QRhiShaderResourceBinding::sampledTexture(2, fragmentStage, m_layoutTexture, m_sampler),
                           QRhiShaderResourceBinding::sampledTexture(3, fragmentStage, m_layoutTexture, m_sampler)});
    m_layout->create();

    m_pipeline = rhi->newGraphicsPipeline();
    m_pipeline->setTopology(QRhiGraphicsPipeline::TriangleStrip);
    m_pipeline->setShaderStages({{QRhiShaderStage::Vertex, vertex}, {QRhiShaderStage::Fragment, fragment}});
    QRhiVertexInputLayout layout;
    layout.setBindings({{quint32(kYuvVertexBytes)}});
    // The texture coordinate starts at byte 16, after the four position floats, which together
    // with its two floats makes the 24-byte stride.
    layout.setAttributes({{0, 0, QRhiVertexInputAttribute::Float4, 0}, {0, 1, QRhiVertexInputAttribute::Float2, 16}});
    m_pipeline->setVertexInputLayout(layout);
    m_pipeline->setShaderResourceBindings(m_layout);
    m_pipeline->setRenderPassDescriptor(descriptor);
    if (!m_pipeline->create()) {
        releaseResources();
        return false;
    }
    return true;
}

void RhiYuvConverter::deletePlanes(Planes &planes)
{
    deleteYuvResources(planes.bindings, planes.renderTarget, planes.uniforms, planes.textures[0], planes.textures[1],
                       planes.textures[2]);
    planes = Planes();
}

// Drops the key from the queue too, so a frame uploaded but not yet drawn is abandoned.
void RhiYuvConverter::forget(const QUuid &key)
{
    auto it = m_planes.find(key);
    if (it == m_planes.end())
        return;
    deletePlanes(*it);
    m_planes.erase(it);
    m_queued.removeAll(key);
}

void RhiYuvConverter::releaseResources()
{
    for (Planes &planes : m_planes)
        deletePlanes(planes);
    m_planes.clear();
    m_queued.clear();
    deleteYuvResources(m_pipeline, m_layout, m_layoutUniforms, m_layoutTexture, m_sampler, m_vertices);
    // The next vertex buffer starts empty, so the quad has to be uploaded again.
    m_verticesUploaded = false;
    m_rhi = nullptr;
    m_descriptor = nullptr;
}

bool RhiYuvConverter::ensurePlanes(Planes &planes, const RawFrame &frame, QRhiTexture *target)
{
    // The bindings are created last, so their presence marks a complete set. The target is
    // compared as well because the render target is attached to that very texture.
    if (planes.bindings && planes.target == target && planes.format == frame.format && planes.size == frame.size)
        return true;
    deletePlanes(planes);
    const bool nv12 = frame.format == RawPixelFormat::Nv12;
    const QSize chroma = chromaSize(frame.size);
    planes.textures[0] = m_rhi->newTexture(QRhiTexture::R8, frame.size);
    planes.textures[1] = m_rhi->newTexture(nv12 ? QRhiTexture::RG8 : QRhiTexture::R8, chroma);
    if (!nv12)
        planes.textures[2] = m_rhi->newTexture(QRhiTexture::R8, chroma);
    for (QRhiTexture *texture : planes.textures) {
        if (texture && !texture->create()) {
            deletePlanes(planes);
            return false;
        }
    }
    planes.uniforms = m_rhi->newBuffer(QRhiBuffer::Dynamic, QRhiBuffer::UniformBuffer, kYuvUniformBytes);
    planes.renderTarget = m_rhi->newTextureRenderTarget({QRhiColorAttachment(target)});
    // Shares the descriptor the pipeline was built with, which is what lets one pipeline draw into
    // the render targets of all keys.
    planes.renderTarget->setRenderPassDescriptor(m_descriptor);
    if (!planes.uniforms->create() || !planes.renderTarget->create()) {
        deletePlanes(planes);
        return false;
    }
    // NV12 has no third plane, so its interleaved chroma texture fills slot 3 as well and the
    // layout stays the same for both formats.
    QRhiTexture *v = nv12 ? planes.textures[1] : planes.textures[2];
    const auto stages = QRhiShaderResourceBinding::VertexStage | QRhiShaderResourceBinding::FragmentStage;
    const auto fragmentStage = QRhiShaderResourceBinding::FragmentStage;
    planes.bindings = m_rhi->newShaderResourceBindings();
    planes.bindings->setBindings(
        {QRhiShaderResourceBinding::uniformBuffer(0, stages, planes.uniforms),
         QRhiShaderResourceBinding::sampledTexture(1, fragmentStage, planes.textures[0], m_sampler),
         QRhiShaderResourceBinding::sampledTexture(2, fragmentStage, planes.textures[1], m_sampler),
         QRhiShaderResourceBinding::sampledTexture(3, fragmentStage, v, m_sampler)});
    if (!planes.bindings->create()) {
        deletePlanes(planes);
        return false;
    }
    planes.target = target;
    planes.format = frame.format;
    planes.size = frame.size;
    return true;
}

QByteArray RhiYuvConverter::planeBytes(const RawFrame &frame, int plane, int rowBytes)
{
    const RawPlane &source = frame.planes[plane];
    const int rows = frame.planeRows(plane);
    // Rows starting on four-byte boundaries are read in place; others are packed into such rows,
    // the alignment every back end reads uploads with.
    if (source.stride % 4 == 0) {
        // The last row counts without its padding, as the source need not hold bytes past it. With
        // a stride of 2048, 540 rows and 1920 bytes per row this is 2048 * 539 + 1920 = 1105792.
        // The array only points at the frame's memory.
        const qsizetype bytes = qsizetype(source.stride) * (rows - 1) + rowBytes;
        return QByteArray::fromRawData(reinterpret_cast<const char *>(source.data), bytes);
    }
    // Rounds up to a multiple of four: 5 bytes become 8. The padding stays uninitialised, since
    // the texture width never reaches it.
    const int stride = (rowBytes + 3) & ~3;
    QByteArray packed(qsizetype(stride) * rows, Qt::Uninitialized);
    for (int row = 0; row < rows; ++row)
        std::memcpy(packed.data() + qsizetype(row) * stride, source.data + qsizetype(row) * source.stride,
                    size_t(rowBytes));
    return packed;
}

bool RhiYuvConverter::upload(QRhiResourceUpdateBatch *batch, const QUuid &key, const RawFrame &frame,
                             QRhiTexture *target)
{
    if (!m_pipeline || !target || !frame.isValid() || target->pixelSize() != frame.size)
        return false;
    Planes &planes = m_planes[key];
    if (!ensurePlanes(planes, frame, target)) {
        // Removes the entry that the lookup above may have just inserted. If the key was still
        // queued, recordPasses() finds no entry and skips it.
        m_planes.remove(key);
        return false;
    }
    if (!m_verticesUploaded) {
        batch->uploadStaticBuffer(m_vertices, kYuvQuad.data());
        m_verticesUploaded = true;
    }
    // Needed because planeBytes() may return a view of the frame's memory, which the batch reads
    // later.
    planes.held = frame;
    const bool nv12 = frame.format == RawPixelFormat::Nv12;
    for (int p = 0; p < frame.planeCount(); ++p) {
        // An NV12 chroma texel is a pair of bytes. A 1919-pixel frame has 960 chroma texels, so
        // 1920 bytes per row.
        const int texelBytes = nv12 && p == 1 ? 2 : 1;
        const int rowBytes = planes.textures[p]->pixelSize().width() * texelBytes;
        const QByteArray bytes = planeBytes(frame, p, rowBytes);
        QRhiTextureSubresourceUploadDescription description;
        description.setData(bytes);
        // Must make the same choice as planeBytes(): the source stride for rows read in place, the
        // rounded one for packed rows.
        const int stride = frame.planes[p].stride % 4 == 0 ? frame.planes[p].stride : (rowBytes + 3) & ~3;
        description.setDataStride(quint32(stride));
        batch->uploadTexture(planes.textures[p], QRhiTextureUploadDescription({0, 0, description}));
    }

    // Floats 0 to 15 hold the clip matrix, 16 to 18 the frame size and the format switch (0 for
    // NV12, 1 for I420), and 20 to 31 the three matrix rows. Float 19 is padding, which makes the
    // rows start on a four-float boundary.
    std::array<float, kYuvUniformBytes / 4> u{};
    QMatrix4x4 clipCorr = m_rhi->clipSpaceCorrMatrix();
    // The picture's top row goes to the texture's first row, as in an uploaded picture.
    if (m_rhi->isYUpInFramebuffer())
        clipCorr.scale(1.0f, -1.0f, 1.0f);
    std::memcpy(u.data(), clipCorr.constData(), 16 * sizeof(float));
    u[16] = float(frame.size.width());
    u[17] = float(frame.size.height());
    u[18] = nv12 ? 0.0f : 1.0f;
    const std::array<float, 12> rows = yuvMatrixRows(frame.matrix, frame.fullRange);
    std::memcpy(u.data() + 20, rows.data(), sizeof(rows));
    batch->updateDynamicBuffer(planes.uniforms, 0, kYuvUniformBytes, u.data());
    // A key uploaded twice before recordPasses() is still drawn once.
    if (!m_queued.contains(key))
        m_queued.append(key);
    return true;
}

void RhiYuvConverter::recordPasses(QRhiCommandBuffer *cb)
{
    for (const QUuid &key : std::as_const(m_queued)) {
        const auto it = m_planes.constFind(key);
        if (it == m_planes.constEnd() || !it->renderTarget)
            continue;
        const QSize size = it->size;
        cb->beginPass(it->renderTarget, QColor(0, 0, 0, 255), {1.0f, 0});
        cb->setGraphicsPipeline(m_pipeline);
        cb->setViewport(QRhiViewport(0, 0, float(size.width()), float(size.height())));
        cb->setShaderResources(it->bindings);
        const QRhiCommandBuffer::VertexInput input(m_vertices, 0);
        cb->setVertexInput(0, 1, &input);
        cb->draw(4);
        // Handed to endPass(), so the smaller levels are built from the finished picture and not
        // from the previous one.
        QRhiResourceUpdateBatch *mips = m_rhi->nextResourceUpdateBatch();
        mips->generateMips(it->target);
        cb->endPass(mips);
    }
    m_queued.clear();
}

} // namespace kelm
