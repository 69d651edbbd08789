/*
 * Keeps two pictures and publishes either the current one or a blend of both. applyItem() loads a
 * newly selected file and, when a fade is due, leaves the publishing to frameTick(), which works
 * out each step from the engine clock; a non-null m_previousPicture is what marks the fade as
 * running.
 */
#include "media/photosource.h"

#include "core/engine.h"
#include "media/sourcepictures.h"

#include <QPainter>
#include <algorithm>

namespace kelm::media {

namespace {

qint64 engineNowMs(const MediaContext &context)
{
    return context.engine ? context.engine->nowMs() : 0;
}

} // namespace

PhotosSource::PhotosSource(const InputItem &item, const MediaContext &context, QObject *parent)
    : ExtraSource(item, context, parent)
{
    applyItem(item);
}

void PhotosSource::applyItem(const InputItem &item)
{
    const QString wanted = item.listItems.value(item.selected);
    if (wanted == m_currentFile)
        return;
    // A change during a fade starts the next one from the full picture, not from the blend last
    // shown.
    m_previousPicture = m_currentPicture;
    // An empty wanted file gives the transparent picture through fitToOutput's null case.
    m_currentPicture = wanted.isEmpty() ? fitToOutput(QImage(), context().outputSize)
                                        : loadScaledPicture(wanted, context().outputSize);
    m_currentFile = wanted;
    m_fadeMs = item.slideEffect == QLatin1String("Cut") ? 0 : item.slideEffectMs;
    m_fadeStartMs = engineNowMs(context());
    // The first picture has nothing to fade from and is published at once.
    if (m_previousPicture.isNull() || m_fadeMs <= 0) {
        m_previousPicture = QImage();
        publishPicture(*this, m_currentPicture);
    }
}

void PhotosSource::frameTick(const InputItem &)
{
    if (m_previousPicture.isNull())
        return;
    const double span = m_fadeMs < 2 ? 1.0 : double(m_fadeMs);
    // 125 ms into a 500 ms fade, x is 0.25.
    const double x = double(engineNowMs(context()) - m_fadeStartMs) / span;
    if (x >= 1.0) {
        m_previousPicture = QImage();
        publishPicture(*this, m_currentPicture);
        return;
    }
    // A copy, because the next tick blends from the untouched old picture again.
    QImage blend = m_previousPicture.copy();
    QPainter painter(&blend);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(std::clamp(x, 0.0, 1.0));
    painter.drawImage(0, 0, m_currentPicture);
    painter.end();
    publishPicture(*this, blend);
}

MediaSource *createPhotosSource(const InputItem &item, const SourceSetup &setup, QObject *parent)
{
    return new PhotosSource(item, setup.context, parent);
}

} // namespace kelm::media
