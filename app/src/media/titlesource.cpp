#include "media/titlesource.h"

#include "core/engine.h"
#include "core/kinds/titleservices.h"
#include "media/sourcepictures.h"

#include <QDateTime>

namespace kelm::media {

TitleSource::TitleSource(const InputItem &item, const MediaContext &context, double frameRate, QObject *parent)
    : ExtraSource(item, context, parent), m_frameRate(frameRate)
{
}

TitleSource::Content TitleSource::contentOf(const InputItem &item)
{
    return Content{item.titleFields, item.titleAnimation, item.titleAnimationRun};
}

void TitleSource::frameTick(const InputItem &item)
{
    if (item.renderPaused && m_rendered)
        return;
    QString error;
    const titles::TemplatePtr found = titles::findTemplate(item, &error);
    // An empty error: the template file is still being read, and is asked for again next frame.
    if (!found && !error.isEmpty()) {
        // Finding the template later does not clear the text: the next status replaces it.
        if (!m_errorShown) {
            m_errorShown = true;
            setStatusText(error);
        }
        return;
    }
    if (!found)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    const qint64 period = titles::redrawPeriodMs(*found, item);
    const qint64 imageRevision = titles::pictureRevision();
    Content content = contentOf(item);
    bool draw = !(m_rendered && content == m_lastContent && period != 0 && imageRevision == m_lastImageRevision);
    m_lastImageRevision = imageRevision;
    const qint64 slot = period > 0 ? now.toMSecsSinceEpoch() / period : 0;
    if (period > 0 && slot != m_lastPeriod)
        draw = true;
    if (!draw)
        return;
    m_lastPeriod = slot;
    m_lastContent = std::move(content);
    m_rendered = true;
    ++m_drawings;
    const qint64 clockMs = context().engine ? context().engine->nowMs() : 0;
    const QImage picture = titles::renderTitle(*found, item, context().outputSize, clockMs, now, m_frameRate);
    // A drawing of another size than the output is fitted rather than trusted.
    publishPicture(*this, picture.isNull() || picture.size() == context().outputSize
                              ? picture
                              : fitToOutput(picture, context().outputSize));
}

MediaSource *createTitleSource(const InputItem &item, const SourceSetup &setup, QObject *parent)
{
    // Without a renderer there is nothing to draw with; the next sync after its installation makes one.
    if (!titles::rendererInstalled())
        return nullptr;
    return new TitleSource(item, setup.context, setup.frameRate, parent);
}

} // namespace kelm::media
