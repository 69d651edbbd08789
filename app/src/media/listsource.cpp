#include "media/listsource.h"

#include "core/inputitem.h"
#include "core/addinputfiles.h"
#include "media/filesource.h"
#include "media/sourcepictures.h"

namespace kelm::media {

ListSource::ListSource(const InputItem &item, const MediaContext &context, QObject *parent)
    : ExtraSource(item, context, parent)
{
    // The list holds the input's strip for its whole life, so that switching entries keeps one
    // strip and one ring, and the strip is retired when the list goes.
    registerAudio(item.title);
    applyItem(item);
}

ListSource::~ListSource()
{
    delete m_inner;
    m_inner = nullptr;
}

void ListSource::applyItem(const InputItem &item)
{
    const QString wanted = item.listItems.value(item.selected);
    InputItem unlooped = item;
    unlooped.loop = false;
    if (!m_applied || wanted != m_currentFile) {
        m_applied = true;
        delete m_inner; // stops its player now
        m_inner = nullptr;
        m_currentFile = wanted;
        if (wanted.isEmpty()) {
            publishPicture(*this, QImage());
        } else if (isPictureFile(wanted)) {
            publishPicture(*this, loadScaledPicture(wanted, context().outputSize));
        } else {
            unlooped.file = wanted;
            m_inner = new FileSource(unlooped, context(), this);
        }
    }
    if (m_inner)
        m_inner->applyItem(unlooped);
}

void ListSource::seek(qint64 positionMs)
{
    if (m_inner)
        m_inner->seek(positionMs);
}

MediaSource *createListSource(const InputItem &item, const SourceSetup &setup, QObject *parent)
{
    return new ListSource(item, setup.context, parent);
}

} // namespace kelm::media
